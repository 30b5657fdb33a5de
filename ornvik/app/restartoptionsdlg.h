// What the operator does once a run has ended: run the program again, run it from a step, begin a new
// inspection, or print the report first.
#pragma once
#include "framework/gui/dialog.h"

class MainWnd;

class CRestartOptionsDlg : public CDialog {
    DECLARE_DYNAMIC(CRestartOptionsDlg)
public:
    enum {
        IDD = 390,
        IDC_PRINT_TEXT = 5310,
        IDC_CONCISE_TEXT = 642,
        IDC_RERUN_TEXT = 5495,
        IDC_RUN_STEPS_TEXT = 5496,
        IDC_NEW_TEXT = 5497,
        IDC_RESTART = 5492,
        IDC_RUN_STEPS = 5493,
        IDC_NEW = 5494,
        IDC_PRINT = 57607,
        IDC_CONCISE = 1000,
        IDC_NEXT_GAGE = 5779,
        IDC_GAGE_TEXT = 2039,
    };
    // What the main window does once the dialog has closed.
    enum Choice { kNone, kRestart, kRunSteps, kNew, kNextGaugeRun };
    static constexpr const char* kPlacementSection = "Settings";
    static constexpr const char* kPlacementKey = "Restart";

    CRestartOptionsDlg(MainWnd& wnd, const CString& programName);

    BOOL OnInitDialog() override;
    void OnCancel() override;
    Choice GetChoice() const { return m_choice; }

protected:
    void OnRestart();
    void OnRunSteps();
    void OnNew();
    void OnPrint();
    void OnConcise();
    void OnNextGaugeRun();
    DECLARE_MESSAGE_MAP()

private:
    void EndSingleStep();
    void ShowGaugeStudy();
    // Every close stores where the dialog stood.
    void Close(int result);

    MainWnd& m_wnd;
    CString m_programName;
    Choice m_choice = kNone;
};
