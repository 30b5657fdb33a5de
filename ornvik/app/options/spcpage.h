// "SPC Formats": the layout of the SPC export and, for the comma-delimited layout, its optional columns.
#pragma once
#include "systemoptionpage.h"

class DefaultSPCPage : public CSystemOptionsPage {
    DECLARE_DYNCREATE(DefaultSPCPage)
public:
    enum {
        IDD = 786,
        IDC_HELP = 5147,
        IDC_EXTENDED = 5679,
        IDC_COMMA = 5680,
        IDC_OPTIONS_GROUP = 5685,
        IDC_FILE_NAME = 5686,
        IDC_DATE_TIME = 5687,
        IDC_SERIAL = 5688,
        IDC_FIXTURES = 5689,
        IDC_ONE_PLUS = 5048,
        IDC_RESULTS_ONLY = 40222,
    };
    enum Format { kExtended = 0, kCommaDelimited = 1 };
    // "SPC Opt001" to "SPC Opt006" in key order.
    static constexpr int kSwitches = 6;
    static const int kSwitchIds[kSwitches];

    DefaultSPCPage() : CSystemOptionsPage(IDD) {}

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void LoadSettings();

    int m_nFormat = kCommaDelimited;
    int m_bSwitches[kSwitches] = {};
    CString m_strHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void ExtendedStep();
    void CommaDelimitedStep();
    void ResultsOnlyStep();
    void ShowOptions(bool show);
    // The steps run on activation change nothing the operator did.
    bool m_bActivating = false;
    bool m_toolTipsMade = false;
};
