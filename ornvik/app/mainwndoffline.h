// The main window's off-line mode on the CAD model, its diagnostic menu, and the commands greyed while an
// automatic run replays a program.
#pragma once
#include "framework/gui/cmdtarget.h"

class MainWnd;
class CRunStatus;

class CMainWndOffline : public CCmdTarget {
public:
    enum : UINT {
        ID_TOGGLE_OFFLINE = 10154,
        ID_DIAGNOSTIC_TOOLS = 2829,
        ID_NO_OP = 40027,
        ID_FEATURE_TAG = 40052,
        kOfflineKeys = 2619,
        kReEngageText = 1222,
        kTakeOfflineText = 1223,
    };
    // The top-level menu the diagnostic-tools flag keeps, titled so in the menu resources.
    static constexpr const char* kDiagnosticMenuTitle = "Diangostic Tools";

    CMainWndOffline(MainWnd& wnd, const CRunStatus& run) : m_wnd(wnd), m_run(run) {}

    // Command 10154: off line the keys are table 2619 and the bars show their from-CAD buttons; back on
    // line the menu is rebuilt with its own keys.
    void OnToggleOffline();
    void OnUpdateToggleOffline(CCmdUI* pCmdUI);
    // Command 2829: the diagnostic menu shown or taken away.
    void OnToggleDiagnosticTools();
    // Removes the diagnostic menu from the menu bar unless the flag is set; every menu rebuild calls it.
    void TrimDiagnosticMenu();
    void OnUpdateNotDuringRun(CCmdUI* pCmdUI);
    void OnNoOp() {}

    bool m_bDiagnosticTools = false;

private:
    MainWnd& m_wnd;
    const CRunStatus& m_run;

    DECLARE_MESSAGE_MAP()
};
