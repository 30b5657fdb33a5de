// How the main window places its four child windows (status window, table-control strip, results and
// graphics) in what the docked bars leave free, and the display commands that change that arrangement.
#pragma once
#include <vector>
#include "framework/gui/cmdtarget.h"
#include "framework/gui/wintypes.h"

class MainWnd;
class CWnd;

// One bar as the layout sees it, in client coordinates of the main window.
struct CLayoutBar {
    enum Edge { Floating, Top, Right, Other };
    UINT id = 0;
    bool visible = false;
    Edge edge = Other;
    CRect rect;
};

struct CLayoutInput {
    int width = 0, height = 0;
    int statusBarHeight = 0;  // the part of the status bar inside the client area
    bool pimora = false, fullDro = false, quickZoom = false, ribbon = false, surfaceTools = false;
    bool resultsOnly = false;
    bool stripVisible = false;
    int stripHeight = 12;
    std::vector<CLayoutBar> bars;
};

struct CLayoutResult {
    CRect status, strip, results, graphics;
    bool stripPlaced = false;
    bool graphicsShown = false;
    bool resultsOnly = false;  // the flag after the layout: the Pimora mode and the full read-out force it
};

// The bars' ids as the layout tests them.
enum : UINT {
    kLayoutPimBar = 336, kLayoutRibbon = 840, kLayoutFullDro = 792, kLayoutSurfaceTools = 3572,
    kLayoutMeasureButtons = 227,
};

CLayoutResult ComputePaneLayout(const CLayoutInput& in);

class CMainWndLayout : public CCmdTarget {
public:
    enum : UINT {
        ID_VIEW_BOTH_PANES = 230,
        ID_VIEW_RESULTS_ONLY_PANE = 40222,
        ID_TOGGLE_RESULTS_ONLY = 10146,
        ID_ZOOM_IN = 10136,
        ID_ZOOM_OUT = 10137,
        ID_ZOOM_FIT = 10139,
        ID_ZOOM_WINDOW = 40271,
        ID_REDRAW = 40272,
        ID_SELECT_WINDOW = 732,
        ID_HITS_ON = 228,
        ID_HITS_OFF = 229,
        ID_DISPLAY_HITS = 10176,
    };

    explicit CMainWndLayout(MainWnd& wnd) : m_wnd(wnd) {}

    // Places the status window, the strip, the results and the graphics among the bars as they are now.
    void LayoutPanes();
    CLayoutInput CollectLayoutInput() const;

    BOOL OnToggleBar(UINT nID);
    // The framework's bar check: the item of a bar is checked while the bar shows.
    void OnUpdateToggleBar(CCmdUI* pCmdUI);
    void OnResultsLayout(UINT nID);
    void OnViewZoom(UINT nID);
    void OnDisplayHits(UINT nID);

private:
    CWnd* BarOf(UINT id) const;

    MainWnd& m_wnd;

    DECLARE_MESSAGE_MAP()
};
