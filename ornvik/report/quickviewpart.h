// The quick view's commands of the main window: one feature's quick view, picked in the graphics window or
// asked by number, and the test views of the System menu; and the motion-map check before a run.
#pragma once
#include "framework/gui/cmdtarget.h"

class CCmdUI;
class CResultHost;
class CWnd;
class MainObject;
class ResultWin;

class CQuickViewPart : public CCmdTarget {
public:
    enum : UINT {
        ID_QUICK_INFO = 945,
        ID_TEST_MOTION_MAP = 2478,
        ID_SAVED_DEFAULTS = 2524,
        ID_VIEW_STYLUS_DATABASE = 2532,
        ID_INSPECTION_DB_STATS = 2878,
        kIdsMotionMapWarnings = 2503,
    };

    CQuickViewPart(CResultHost& host, ResultWin& results) : m_host(host), m_results(results) {}

    void OnQuickInfo();
    void OnTestMotionMap();
    void OnSavedDefaults();
    void OnViewStylusDatabase();
    void OnInspectionDbStats();

    // The silent test of the program's motion map before a run: true when it has no warnings. Otherwise
    // the operator is told, OK opens the test's viewer, and the run must not start.
    static bool CheckMotionMapBeforeRun(const MainObject* program, CWnd* parent);

protected:
    void OnUpdateNotDuringRun(CCmdUI* pCmdUI);
    void OnUpdateInspectionDbStats(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void ShowReport(int mode, int verbose = 0);

    CResultHost& m_host;
    ResultWin& m_results;
};
