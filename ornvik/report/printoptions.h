// "Report Control Center": which features the printed report holds (all, the tagged ones, the SPC-tagged
// ones, the results out of tolerance), printed at once or attached to the part program as a step.
#pragma once
#include <functional>
#include "ornvik/ui/cdialogdefault.h"

class CViewRefreshForDialogs;

class CPrintOptions : public CDialogDefault {
    DECLARE_DYNAMIC(CPrintOptions)
public:
    enum {
        IDD = 252,
        IDC_PRINT_REPORT = 152,
        IDC_ATTACH_STEP = 153,
        IDC_FULL_REPORT = 5048,
        IDC_PRINT_TAGS = 5049,
        IDC_OUT_OF_TOLERANCE = 5050,
        IDC_SPC_TAGS = 5051,
    };

    // The results list follows the choices through views, when there are any.
    CPrintOptions(CWnd* pParent, CViewRefreshForDialogs* views);

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // The command whose program step records the three tag choices (the full report without any).
    static UINT StepCommand(bool printTags, bool outOfTolerance, bool spcTags);

    // Prints the results list as it is filtered now; unset, "&Print Report" is disabled.
    std::function<void()> print;
    // Active only while the option word asks for tool tips.
    const CToolTipCtrl& GetToolTips() const { return m_toolTip; }

    BOOL m_bAttach = FALSE;
    int m_nFullReport = 0, m_nPrintTags = 0, m_nOutOfTolerance = 0, m_nSpcTags = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFullReport();
    void OnTagChoice();
    void OnPrintReport();
    void OnAttachStep();

    DECLARE_MESSAGE_MAP()

private:
    // The report mode flags from the boxes; the results list follows them.
    void ApplyChoices();
    void RefillResults();

    CViewRefreshForDialogs* m_views;
};
