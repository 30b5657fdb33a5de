// "CMM Charteristics": the in-position zone, the point dwell, the vector reverse, the rotary axis, the
// repeat count of the automatic run and the machine interface.
#pragma once
#include "systemoptionpage.h"

class DefaultCMMPage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(DefaultCMMPage)
public:
    enum {
        IDD = 4030,
        IDC_INTERFACE = 1000,
        IDC_DWELL_HELP = 1001,
        IDC_INPOSITION_HELP = 1002,
        IDC_ROTARY_HELP = 1003,
        IDC_CLEAR = 1004,
        IDC_DWELL = 5022,
        IDC_VECTOR = 5048,
        IDC_ROTARY = 5049,
        IDC_HELP_TEXT = 5147,
        IDC_SHOW_MODE = 5324,
        IDC_INPOSITION = 5491,
        IDC_VECTOR_HELP = 5810,
        IDC_SHOW_MODE_VALUE = 5890,
        IDC_INTERFACE_NAME = 5891,
    };
    DefaultCMMPage() : CSystemOptionsPage(IDD) {}

    // Before the sheet opens: every value of the page, with the main window's vector-reverse flag.
    void LoadSettings(BOOL vector);
    // The in-position zone, the vector flag, the rotary axis and the point dwell to the profile and memory.
    void SaveSettings();

    BOOL OnSetActive() override;
    BOOL OnApply() override;

    void OnInterface();
    void OnShowMode();
    void OnClear();

    double m_dInPosition = 1.0;  // in display units
    CString m_strDwell;
    BOOL m_bVector = FALSE;
    int m_bRotary = 0;
    CString m_strShowMode;
    CString m_strInterface;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void ShowHelp(UINT stringId);
    void StoreShowMode(int count);
    void OnInPositionHelp() { ShowHelp(2519); }
    void OnDwellHelp() { ShowHelp(2518); }
    void OnVectorHelp() { ShowHelp(2533); }
    void OnRotaryHelp() { ShowHelp(2714); }
    void OnChange() { SetModified(); }
};
