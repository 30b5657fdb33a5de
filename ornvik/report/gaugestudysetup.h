// Dialog 902: sets up a gauge R&R study of the current part program (operators, trials, parts and the
// operators' names), shows the active study's state and stops it.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"

class CGaugeStudySetup : public CDialogDefault {
    DECLARE_DYNAMIC(CGaugeStudySetup)
public:
    enum {
        IDD = 902,
        IDC_OPERATORS = 5743, IDC_TRIALS = 5744, IDC_PARTS = 5745, IDC_TOTAL = 5655,
        IDC_NAME1 = 5025, IDC_NAME2 = 2040, IDC_NAME3 = 2041,
        IDC_VIEW_REPORT = 1000, IDC_START_OVER = 1001,
        IDC_CURRENT_GROUP = 5131, IDC_CURRENT_OPER = 2042, IDC_CURRENT_PART = 2049, IDC_CURRENT_TRIAL = 2050,
        IDC_OPER_LABEL = 2048, IDC_PART_LABEL = 2051, IDC_TRIAL_LABEL = 2052,
    };

    explicit CGaugeStudySetup(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Operators x parts must reach 15; a refusal plays the error sound and shows the red hint 833.
    bool ValidateRunCounts();
    bool CountCheckFailed() const { return m_bCountFailed; }

    CString m_strFileName;  // the program's file name with extension; empty for a never-saved program
    // The main window's probe sound (0 when it played nothing) and system sound.
    std::function<int(int)> playProbeSound;
    std::function<void(const char*)> playSystemSound;

protected:
    void OnOK() override;
    void OnStartOver();
    void OnOperatorsChanged();
    void OnTrialsChanged() { ShowTotal(); }
    void OnPartsChanged() { ValidateRunCounts(); }
    void OnNameFocus() { ShowHint(834); }
    DECLARE_MESSAGE_MAP()

private:
    int Selected(int id) const;
    void ShowTotal();
    void ShowHint(UINT id);
    void ApplyColours();

    bool m_bCountFailed = false;
};
