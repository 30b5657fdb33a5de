// The quick view's commands of the main window: one feature's quick view, picked in the graphics window or
// asked by number, and the test views of the System menu; and the motion-map check before a run.
#pragma once
#include <functional>
#include <utility>
#include "framework/gui/cmdtarget.h"

class CCmdUI;
class CFeatureHost;
class CGraphicSelection;
class CPcsTable;
class CWnd;
class MainObject;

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

    // A feature's quick view is of the single pick when there is one; the listing is refreshed after it.
    CQuickViewPart(CFeatureHost& host, const CGraphicSelection& picks, std::function<void()> refreshList)
        : m_host(host), m_picks(picks), m_refreshList(std::move(refreshList)) {}

    void OnQuickInfo();
    void OnTestMotionMap();
    void OnSavedDefaults();
    void OnViewStylusDatabase();
    void OnInspectionDbStats();

    // The silent test of the program's motion map before a run: true when it has no warnings. Otherwise
    // the operator is told, OK opens the test's viewer, and the run must not start.
    static bool CheckMotionMapBeforeRun(const MainObject* program, const CPcsTable& pcs, CWnd* parent);

protected:
    void OnUpdateNotDuringRun(CCmdUI* pCmdUI);
    void OnUpdateInspectionDbStats(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void ShowReport(int mode, int verbose = 0);

    CFeatureHost& m_host;
    const CGraphicSelection& m_picks;
    std::function<void()> m_refreshList;
};
