// The placing of the main window's child windows and the display commands.
#include "mainwndlayout.h"
#include <algorithm>
#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>
#include "displaymode.h"
#include "mainwnd.h"
#include "ornvik.h"
#include "ornvik/model/systemstate.h"

namespace {
// ComputePaneLayout asks this so that, of the bars docked at the top, only the ribbon and those
// listed in kToolBarIds push the panes down.
bool IsToolBar(UINT id) {
    return std::find(std::begin(MainWnd::kToolBarIds), std::end(MainWnd::kToolBarIds), id) !=
           std::end(MainWnd::kToolBarIds);
}

// Which bars take part: the ribbon in every mode, the Pimora bar only in its mode, the rest only outside it.
bool Counts(const CLayoutInput& in, const CLayoutBar& bar) {
    // A floating bar lies over the panes instead of beside them, so it takes no room.
    if (!bar.visible || bar.edge == CLayoutBar::Floating) return false;
    switch (bar.id) {
    case kLayoutRibbon: return in.ribbon;
    case kLayoutPimBar: return in.pimora;
    case kLayoutFullDro: return !in.pimora && in.fullDro;
    case kLayoutSurfaceTools: return !in.pimora && in.surfaceTools;
    default: return !in.pimora;
    }
}
}  // namespace

// Works only on the numbers in its input and touches no window. R is the right limit of the panes,
// T their top, P their height and S the left edge of the surface tools when docked right, 0 when
// they are not. The bars narrow R and raise T first; the status window, the strip and the panes
// then share what is left.
CLayoutResult ComputePaneLayout(const CLayoutInput& in) {
    CLayoutResult out;
    const int W = in.width;
    int R = W, T = 0, S = 0;
    bool resultsOnly = in.resultsOnly;
    if (in.pimora) resultsOnly = true;
    for (const CLayoutBar& bar : in.bars) {
        if (!Counts(in, bar)) continue;
        if (bar.id == kLayoutPimBar) {
            // Only the width counts here: a bar 200 wide in a client of 1000 gives R = 800,
            // wherever its rectangle lies.
            if (bar.edge == CLayoutBar::Right) R = W - bar.rect.Width();
        } else if (bar.id == kLayoutRibbon) {
            if (bar.edge == CLayoutBar::Top) T = std::max(T, int(bar.rect.bottom));
        } else if (bar.edge == CLayoutBar::Right) {
            // The leftmost of the right-hand bars sets the limit, so the order of the bars in the
            // list does not matter.
            R = std::min(R, int(bar.rect.left));
            if (bar.id == kLayoutSurfaceTools) S = bar.rect.left;
        } else if (bar.edge == CLayoutBar::Top && IsToolBar(bar.id)) {
            T = std::max(T, int(bar.rect.bottom));
        }
    }
    // Comes after the loop but before any width is chosen, because both the strip and the panes
    // depend on the final flag.
    if (!in.pimora && in.fullDro) resultsOnly = true;

    // The status window sits directly on top of the status bar, and its upper edge is the bottom
    // limit of the panes.
    const int statusTop = in.height - in.statusBarHeight - StatusWnd::kHeight;
    out.status = CRect(0, statusTop, W, statusTop + StatusWnd::kHeight);
    // The panes reach two pixels under the top bars: a lowest bar edge of 60 gives T = 58. Without
    // a top bar T stays 0 and never goes negative.
    T = T >= 2 ? T - 2 : 0;
    int P = statusTop - T;
    // Kept from before the strip takes its share: beside the results, the graphics use the full
    // height.
    const int T0 = T, P0 = P;
    // The same two-pixel overlap on the right: W = 1000 with a bar starting at 900 gives R = 902.
    // Above W - 2 the limit is W itself, so the panes do not run past the client area.
    if (!in.pimora) R = R > W - 2 ? W : R + 2;

    // With the Pimora display or the surface tools docked right, the strip gets no new place and
    // LayoutPanes leaves it where it is.
    if (!in.pimora && S == 0) {
        const int stripWidth = resultsOnly ? R : in.quickZoom ? W / 10 : W / 2;
        out.strip = CRect(0, T, stripWidth, T + in.stripHeight);
        out.stripPlaced = true;
        // A hidden strip is still given its rectangle but costs the results no height. A visible
        // one of 12 turns T = 58, P = 702 into T = 70, P = 690; the bottom stays at 760.
        if (in.stripVisible) {
            T += in.stripHeight;
            P -= in.stripHeight;
        }
    }
    if (resultsOnly) {
        out.results = CRect(0, T, R, T + P);
    } else if (S > 0) {
        // The surface tools leave the results no width: the graphics run from the left edge up to
        // the tools.
        out.graphicsShown = true;
        out.results = CRect(0, T, 0, T + P);
        out.graphics = CRect(0, T0, S, T0 + P0);
    } else {
        const int column = in.quickZoom ? W / 10 : W / 2;
        // From here R is the width of the graphics, no longer a position. With W = 1000 and R =
        // 902 the column is 500 and R becomes 402, so the graphics span 500 to 902.
        R -= column;
        out.graphicsShown = true;
        out.results = CRect(0, T, column, T + P);
        out.graphics = CRect(column, T0, column + R, T0 + P0);
    }
    out.resultsOnly = resultsOnly;
    return out;
}

// A bar command needs two entries, one for its check mark and one for the toggle. The handlers
// find the bar by the id, so a new bar must be known to BarOf as well.
BEGIN_MESSAGE_MAP(CMainWndLayout, CCmdTarget)
    ON_UPDATE_COMMAND_UI(308, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(310, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(312, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(314, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(316, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(336, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(879, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(2435, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI(3627, OnUpdateToggleBar)
    ON_COMMAND_EX_RANGE(308, 308, OnToggleBar)
    ON_COMMAND_EX_RANGE(310, 310, OnToggleBar)
    ON_COMMAND_EX_RANGE(312, 312, OnToggleBar)
    ON_COMMAND_EX_RANGE(314, 314, OnToggleBar)
    ON_COMMAND_EX_RANGE(316, 316, OnToggleBar)
    ON_COMMAND_EX_RANGE(336, 336, OnToggleBar)
    ON_COMMAND_EX_RANGE(879, 879, OnToggleBar)
    ON_COMMAND_EX_RANGE(2435, 2435, OnToggleBar)
    ON_COMMAND_EX_RANGE(3627, 3627, OnToggleBar)
    ON_COMMAND_RANGE(ID_VIEW_BOTH_PANES, ID_VIEW_BOTH_PANES, OnResultsLayout)
    ON_COMMAND_RANGE(ID_VIEW_RESULTS_ONLY_PANE, ID_VIEW_RESULTS_ONLY_PANE, OnResultsLayout)
    ON_COMMAND_RANGE(ID_TOGGLE_RESULTS_ONLY, ID_TOGGLE_RESULTS_ONLY, OnResultsLayout)
    ON_COMMAND_RANGE(ID_ZOOM_IN, ID_ZOOM_OUT, OnViewZoom)
    ON_COMMAND_RANGE(ID_ZOOM_FIT, ID_ZOOM_FIT, OnViewZoom)
    ON_COMMAND_RANGE(ID_REDRAW, ID_REDRAW, OnViewZoom)
    ON_COMMAND_RANGE(ID_ZOOM_WINDOW, ID_ZOOM_WINDOW, OnViewZoom)
    ON_COMMAND_RANGE(ID_SELECT_WINDOW, ID_SELECT_WINDOW, OnViewZoom)
    ON_COMMAND_RANGE(ID_HITS_ON, ID_HITS_OFF, OnDisplayHits)
    ON_COMMAND_RANGE(ID_DISPLAY_HITS, ID_DISPLAY_HITS, OnDisplayHits)
END_MESSAGE_MAP()

CWnd* CMainWndLayout::BarOf(UINT id) const {
    // The toolbars come first; the switch only handles bars that are separate members of the main
    // window. An unknown id gives null, which the callers test for.
    for (int i = 0; i < MainWnd::TB_COUNT; ++i)
        if (MainWnd::kToolBarIds[i] == id) return &m_wnd.m_Toolbars[i];
    switch (id) {
    case kLayoutPimBar: return &m_wnd.m_PimBar;
    case kLayoutRibbon: return &m_wnd.m_MotorBar;
    case kLayoutFullDro: return &m_wnd.m_FullDroBar;
    case kLayoutSurfaceTools: return &m_wnd.m_CadEditBar;
    case kLayoutMeasureButtons: return &m_wnd.m_MeasureBar;
    default: return nullptr;
    }
}

CLayoutInput CMainWndLayout::CollectLayoutInput() const {
    CLayoutInput in;
    QWidget* client = m_wnd.GetClientWidget();
    auto* frame = qobject_cast<QMainWindow*>(m_wnd.GetSafeHwnd());
    // The input then keeps its width of 0, which LayoutPanes takes as nothing to lay out.
    if (!client || !frame) return in;
    in.width = client->width();
    in.height = client->height();
    auto inClient = [client](const QWidget* w) {
        // The bars are not children of the client widget, so both positions are taken in the
        // common window and subtracted.
        const QPoint at = w->mapTo(client->window(), QPoint(0, 0)) - client->mapTo(client->window(), QPoint(0, 0));
        return CRect(at.x(), at.y(), at.x() + w->width(), at.y() + w->height());
    };
    // Only the part that reaches into the client area counts: a client height of 800 and a status
    // bar top at 780 give 20, while a bar wholly below the client gives 0.
    if (const QWidget* status = m_wnd.m_StatusBar.GetSafeHwnd(); status && status->isVisible())
        in.statusBarHeight = std::max(0, in.height - int(inClient(status).top));
    const CMMflags& flags = systemState.machineFlags;
    in.pimora = IsPimoraDisplay();
    in.fullDro = flags.TestBits(CMMflags::FullDro);
    in.quickZoom = flags.TestBits(CMMflags::OnGraphic);
    in.ribbon = m_wnd.Settings().m_bMotionRibbon != FALSE;
    in.surfaceTools = m_wnd.m_CadEditBar.IsWindowVisible() != FALSE;
    in.resultsOnly = m_wnd.Settings().m_bResultsOnly != FALSE;
    in.stripVisible = m_wnd.m_Stagera.IsWindowVisible() != FALSE;
    const UINT ids[] = {kLayoutPimBar, kLayoutRibbon, kLayoutFullDro, kLayoutSurfaceTools, kLayoutMeasureButtons,
                        879, 2435, 308, 310, 312, 314, 316};
    for (UINT id : ids) {
        const CWnd* bar = BarOf(id);
        const QWidget* w = bar ? bar->GetSafeHwnd() : nullptr;
        if (!w) continue;
        CLayoutBar b;
        b.id = id;
        // Asks whether the bar would show once the frame does, so a frame that is still hidden
        // gets the same layout.
        b.visible = w->isVisibleTo(frame);
        b.rect = inClient(w);
        Qt::ToolBarArea toolArea = Qt::NoToolBarArea;
        Qt::DockWidgetArea dockArea = Qt::NoDockWidgetArea;
        bool floating = false;
        if (auto* tb = qobject_cast<const QToolBar*>(w)) {
            floating = tb->isFloating();
            toolArea = frame->toolBarArea(const_cast<QToolBar*>(tb));
        } else if (auto* dock = qobject_cast<const QDockWidget*>(w)) {
            floating = dock->isFloating();
            dockArea = frame->dockWidgetArea(const_cast<QDockWidget*>(dock));
        }
        // Floating is tested first and overrules the area. Bars docked left or at the bottom, and
        // widgets that are neither toolbar nor dock, end as Other.
        b.edge = floating                                                                ? CLayoutBar::Floating
                 : toolArea == Qt::TopToolBarArea || dockArea == Qt::TopDockWidgetArea     ? CLayoutBar::Top
                 : toolArea == Qt::RightToolBarArea || dockArea == Qt::RightDockWidgetArea ? CLayoutBar::Right
                                                                                          : CLayoutBar::Other;
        in.bars.push_back(b);
    }
    return in;
}

void CMainWndLayout::LayoutPanes() {
    const CLayoutInput in = CollectLayoutInput();
    if (in.width <= 0) return;
    const CLayoutResult out = ComputePaneLayout(in);
    // The flag goes back into the settings, so a value forced by the Pimora mode or the full
    // read-out is what the next layout starts from.
    m_wnd.Settings().m_bResultsOnly = out.resultsOnly;
    // Every paint lays out: a window already in place is left alone, so that the layout paints nothing.
    auto place = [](CWnd& wnd, const CRect& to) {
        if (!wnd.IsWindow()) return;
        QWidget* w = wnd.GetSafeHwnd();
        const QRect target(int(to.left), int(to.top), to.Width(), to.Height());
        if (w->geometry() != target) wnd.MoveWindow(to, FALSE);
    };
    place(m_wnd.m_StatusWnd, out.status);
    if (out.stripPlaced) place(m_wnd.m_Stagera, out.strip);
    place(m_wnd.m_ResultWin, out.results);
    CGraphicWin& graphics = m_wnd.m_GraphicWin;
    if (graphics.IsWindow()) {
        // True exactly when the window's state differs from the wanted one, so ShowWindow is
        // called only for a change. SW_SHOWNA shows it without activating it.
        if (graphics.GetSafeHwnd()->isHidden() == out.graphicsShown)
            graphics.ShowWindow(out.graphicsShown ? SW_SHOWNA : SW_HIDE);
        if (out.graphicsShown) place(graphics, out.graphics);
    }
}

BOOL CMainWndLayout::OnToggleBar(UINT nID) {
    if (CWnd* bar = BarOf(nID)) {
        // The order matters: the bar changes, RecalcLayout docks the bars anew, and only then can
        // LayoutPanes read their new places. The refresh draws the graphics at their new size.
        m_wnd.ShowControlBar(bar, !bar->IsWindowVisible(), FALSE);
        m_wnd.RecalcLayout();
        LayoutPanes();
        m_wnd.m_GraphicWin.OnRefresh();
    }
    return TRUE;
}

void CMainWndLayout::OnUpdateToggleBar(CCmdUI* pCmdUI) {
    const CWnd* bar = BarOf(pCmdUI->m_nID);
    // An id that BarOf does not know leaves its menu item disabled and unchecked.
    pCmdUI->Enable(bar != nullptr);
    pCmdUI->SetCheck(bar && bar->IsWindowVisible() ? 1 : 0);
}

void CMainWndLayout::OnResultsLayout(UINT nID) {
    BOOL& resultsOnly = m_wnd.Settings().m_bResultsOnly;
    // Two commands set a fixed state and the third flips it. LayoutPanes may still turn the flag
    // back on, as it does in the Pimora mode when both panes are asked for.
    resultsOnly = nID == ID_VIEW_BOTH_PANES ? FALSE : nID == ID_VIEW_RESULTS_ONLY_PANE ? TRUE : !resultsOnly;
    m_wnd.RecalcLayout();
    LayoutPanes();
    m_wnd.UpdateWindow();
    m_wnd.m_GraphicWin.OnRefresh();
}

void CMainWndLayout::OnViewZoom(UINT nID) {
    CGraphicWin& graphics = m_wnd.m_GraphicWin;
    switch (nID) {
    case ID_ZOOM_IN: graphics.ZoomIn(); break;
    case ID_ZOOM_OUT: graphics.ZoomOut(); break;
    case ID_REDRAW: graphics.OnRedraw(); break;
    // The zoom or the selection happens on the next clicks in the graphics window.
    case ID_ZOOM_WINDOW:
    case ID_SELECT_WINDOW: graphics.StartWindowMode(nID); break;
    // Of the ids mapped to this handler, only ID_ZOOM_FIT gets here.
    default: graphics.OnZoomFit(); break;
    }
}

void CMainWndLayout::OnDisplayHits(UINT nID) {
    BYTE& hits = systemState.displayHits;
    // Any value other than ID_HITS_ON and ID_HITS_OFF flips the flag, and a nonzero flag of any
    // size becomes 0. The result is stored in the profile at once.
    hits = nID == ID_HITS_ON ? 1 : nID == ID_HITS_OFF ? 0 : BYTE(!hits);
    COrnvikApp::WriteProfileBool("SYSTEM SETTINGS", "Display Hits", hits);
    m_wnd.m_GraphicWin.OnRefresh();
}
