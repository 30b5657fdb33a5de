// The modeless program-step viewer of an automatic run, "Ornvik - Current Program Step": the steps of the
// run's master program, the step being run selected, and Goto to run the program up to a chosen step.
#pragma once
#include <functional>
#include "framework/gui/dialog.h"

class MainObject;

class CProgStepViewer : public CDialog {
    DECLARE_DYNAMIC(CProgStepViewer)
public:
    enum { IDD = 5820, IDC_STEPS = 5230, IDC_GOTO = 1000 };
    // Posted to the parent by OK and Cancel: the parent saves the placement and destroys the viewer.
    static constexpr UINT ID_CLOSE_VIEWER = 2861;
    static constexpr const char* kPlacementSection = "Settings";
    static constexpr const char* kPlacementKey = "ProgStepViewer";

    // What the viewer asks of the main window: the program to list and the run up to a step (by unique
    // id).
    struct Host {
        std::function<const MainObject*()> program;
        std::function<void(int uniqueId)> runToStep;
    };

    explicit CProgStepViewer(Host host) : CDialog(IDD), m_host(std::move(host)) {}

    // Nothing for a missing or empty program; else one entry per numbered step, its unique id as data.
    void Fill();
    void SelectStep(int uniqueId);
    int GetCount() const;
    CString GetStepText(int index) const;
    int GetSelectedStep() const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void OnGoto();
    DECLARE_MESSAGE_MAP()

private:
    Host m_host;
};
