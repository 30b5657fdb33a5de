// The "DCC Options" dialog: the motion settings used where a path says nothing else (speeds, over-travel,
// stand-off, blending) and the joystick back-off, shown in the display unit.
#pragma once
#include "ornvik/ui/cdialogdefault.h"

class CStagera;

// The "DCC Settings" keys of the profile; doubles are written with 8 decimals.
double GetDccSetting(const char* key, double def);
void WriteDccSetting(const char* key, double value);

class CDccOptionsDlg : public CDialogDefault {
    DECLARE_DYNAMIC(CDccOptionsDlg)
public:
    enum {
        IDD = 267,
        IDC_TRAVERSE = 2039,
        IDC_PROBING = 2040,
        IDC_OVERTRAVEL = 2041,
        IDC_STANDOFF = 2042,
        IDC_BACKOFF = 2043,
        IDC_BLENDING = 5048,
        IDC_SHOW_INTERFACE = 5049,
        IDC_SWITCH_BACKOFF = 1000,
    };
    static constexpr double kFineBackOff = 0.02;

    // The table control's window is what "Show Motion Interface Data" shows; the parent is redrawn with it.
    CDccOptionsDlg(CStagera& stagera, CWnd* parent);

    // In inches, as the settings hold them; the dialog shows them times the unit factor.
    double m_dTraverseSpeed = 10.0;
    double m_dProbingSpeed = 0.2;
    double m_dOverTravel = 0.1;
    double m_dStandOff = 0.2;
    double m_dBackOff = 0.2;
    int m_bBlending = 0;

    // Only the controllers that take a back-off show it; elsewhere it is neither saved nor sent.
    bool ShowsBackOff() const { return m_bShowBackOff; }
    // The value "&BackOff" switches to, in inches.
    double SwitchedBackOff() const;
    void OnSwitchBackOff();
    void OnShowInterface();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    CStagera& m_stagera;
    bool m_bShowBackOff = false;
    double m_dOpenedBackOff = 0.2;
    // As shown: the settings times the unit factor.
    double m_shown[5] = {};
};
