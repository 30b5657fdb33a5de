// The main window's editing aids outside the Modify dialogs: the permanent deletion of one feature with
// the renumbering of the rest, the program-step viewer of automatic runs and its setting, and the
// run-state integers that the run start and the program-ready window set.
#pragma once
#include <memory>
#include "framework/gui/cmdtarget.h"

class CFeatureHost;
class MainWnd;
class CProgStepViewer;

class CMainWndEditCommands : public CCmdTarget {
public:
    enum : UINT {
        ID_PROG_STEP_VIEWER = 2860,
    };

    CMainWndEditCommands(MainWnd& wnd, CFeatureHost& document);
    ~CMainWndEditCommands() override;

    // Command 2811: asks for the number, then DeleteFeatNo.
    void OnDeletePermanently();
    // The steps removed, above 0 on success; 0 when the feature cannot go or the operator declines.
    int DeleteFeatNo(int number);

    // Command 2860: opens the viewer, or refills the open one.
    void OnProgStepViewer();
    // Stores the placement and destroys the viewer; nothing while it is closed.
    void CloseProgStepViewer();
    CProgStepViewer* GetProgStepViewer() const { return m_pViewer.get(); }
    // Command 2859, "Use Prog Viewer".
    void OnToggleProgViewerUse();

    // Index 0 to 3 sets that run-state integer; 4 clears all four.
    void SetRunFlag(int index, int value);

private:
    // The viewer's Goto: the run from the step of the master program with that unique id.
    void RunToStep(int masterId);

    MainWnd& m_wnd;
    CFeatureHost& m_document;
    std::unique_ptr<CProgStepViewer> m_pViewer;

    DECLARE_MESSAGE_MAP()
};
