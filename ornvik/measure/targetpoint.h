// "Target Information": the axis on which a measured feature must reach a target value, the value, the
// band it must come within and the tries it has; what feature targeting repeats a point by. Lengths come in
// inches with the feature's unit factor and go back in inches.
#pragma once
#include "framework/gui/gdiobjects.h"
#include "ornvik/ui/inlinemathdlg.h"

class CTargetPoint : public CInlineMathDlg {
    DECLARE_DYNAMIC(CTargetPoint)
public:
    enum : int {
        IDD = 3531,
        IDC_USE_TARGET = 5048,
        IDC_AXIS_X = 5021,
        IDC_AXIS_Y = 5035,
        IDC_AXIS_Z = 5036,
        IDC_TARGET = 5022,
        IDC_BAND = 2644,
        IDC_RETRIES = 5024,
    };
    static constexpr int kHelpTopic = 3531;
    static constexpr int kMaxRetries = 10;

    explicit CTargetPoint(CWnd* pParent = nullptr);

    // Before the dialog opens: target and band in inches, shown multiplied by the unit factor.
    void SetTarget(int useTarget, int retries, int axis, double target, double band, double unitFactor);

    int m_nUseTarget = 0;
    int m_nAxis = 2;  // 0 X, 1 Y, 2 Z
    CString m_strTarget;
    CString m_strBand;
    int m_nRetries = 5;
    double m_dTarget = 0.0;  // inches once the dialog has closed with OK
    double m_dBand = 0.001;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBandKillFocus();
    void OnRetriesKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    // Display units, with the length display precision plus four decimals.
    void SetLengthTexts(double target, double band);
    void ShowValues();
    void ReadValues();
    void CheckBand();
    void CheckRetries();
    // The error fields red, the others as the framework draws them.
    void ColourFields();

    bool m_bBandError = false;
    bool m_bRetriesError = false;
    CBrush m_errorBrush;
    CBrush m_fieldBrush;
};
