// The right-click menus of the main window's bars.
#include "mainwndbarmenus.h"
#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>
#include "framework/core/profile.h"
#include "framework/gui/menu.h"
#include "displaymode.h"
#include "mainwnd.h"
#include "toolbarconfigdlg.h"
#include "ornvik/model/systemstate.h"

namespace {
// Builds the right-click menus of the frame's bars, shows the one that fits the display mode, and
// runs the dialog that shows or hides the bars. An application-wide event filter turns a right
// press on a bar into a WM_RBUTTONDOWN message for PreTranslateMessage, which picks the menu
// through MenuOfMode and sends its commands to the main window. OnToolBarStatus fills the dialog
// from the bars' present state and applies the answer; the FullDro flag it writes decides which
// menu the next press gets.
constexpr UINT kDiagnosticTools = 2829, kHistoryTools = 3627;
constexpr const char* kSystem = "SYSTEM SETTINGS";

// The read-out decimals, in the Pimora and both full read-out menus.
const std::vector<MENUITEMDEF> kDroPrecision = {
    {MF_POPUP, 0, "Digital Readout Precision"},
    {MF_STRING, 40215, "2"},
    {MF_STRING, 40216, "3"},
    {MF_STRING, 40217, "4"},
    {MF_STRING, 40218, "5"},
    {MF_END, 0, nullptr},
};

// Appends the parts in order and does not check nesting, so a popup opened in one part must be
// closed by an MF_END in the same or a later part.
std::vector<MENUITEMDEF> Join(std::initializer_list<std::vector<MENUITEMDEF>> parts) {
    std::vector<MENUITEMDEF> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The bar toggles both full read-out menus start with, then their read-out controls.
std::vector<MENUITEMDEF> FullDroMenu(UINT frameCommand, const char* frameText) {
    return Join({{
                     {MF_POPUP, 0, "FullDRO Controls"},
                     {MF_STRING, 310, "Feature Measurement"},
                     {MF_STRING, 316, "Editing Tools"},
                     {MF_STRING, 312, "Construction"},
                     {MF_STRING, 308, "PCS Controls"},
                     {MF_STRING, 314, "Part Program Run"},
                     {MF_SEPARATOR, 0, nullptr},
                 },
                 kDroPrecision,
                 {
                     {MF_POPUP, 0, "DRO Angle Precision"},
                     {MF_STRING, 382, "2"},
                     {MF_STRING, 383, "3"},
                     {MF_STRING, 384, "4"},
                     {MF_END, 0, nullptr},
                     {MF_POPUP, 0, "Zero Axis"},
                     {MF_STRING, 5219, "X"},
                     {MF_STRING, 5220, "Y"},
                     {MF_STRING, 5658, "Z"},
                     {MF_STRING, 27, "A"},
                     {MF_END, 0, nullptr},
                     {MF_SEPARATOR, 0, nullptr},
                     {MF_STRING, frameCommand, frameText},
                     {MF_END, 0, nullptr},
                 }});
}

const CMenuRegistration kToolBarStatus(CMainWndBarMenus::IDR_TOOL_BAR_STATUS, {
    {MF_POPUP, 0, "Tool Bar Status"},
    {MF_STRING, 310, "Feature Measurement"},
    {MF_STRING, 316, "Editing Tools"},
    {MF_STRING, 312, "Construction"},
    {MF_STRING, 308, "PCS Controls"},
    {MF_STRING, 879, "Graphic View Tools"},
    {MF_STRING, 2435, "Graphic Edit Tools"},
    {MF_STRING, 314, "Part Program Run"},
    {MF_STRING, kHistoryTools, "History Tools"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, kDiagnosticTools, "Diagnostic Tools"},
    {MF_END, 0, nullptr},
});
// Built during static initialisation, which follows the order of definition within a file:
// kDroPrecision must stay defined above this, or an unfinished vector would be copied.
const CMenuRegistration kPimoraControls(CMainWndBarMenus::IDR_PIMORA_CONTROLS,
                                        Join({{{MF_POPUP, 0, "Pimora Controls"}},
                                              kDroPrecision,
                                              {
                                                  {MF_POPUP, 0, "Digital Readout Height"},
                                                  {MF_STRING, 40219, "Small"},
                                                  {MF_STRING, 40220, "Medium"},
                                                  {MF_STRING, 40221, "Large"},
                                                  {MF_END, 0, nullptr},
                                                  {MF_END, 0, nullptr},
                                              }}));
const CMenuRegistration kFullDroMcs(CMainWndBarMenus::IDR_FULL_DRO_MCS, FullDroMenu(40234, "Always use MCS"));
const CMenuRegistration kFullDroPcs(CMainWndBarMenus::IDR_FULL_DRO_PCS, FullDroMenu(40235, "Use PCS"));

class BarPressFilter : public QObject {
public:
    explicit BarPressFilter(CMainWndBarMenus& menus) : m_menus(menus) {}

    // Sees the events of every object in the application, so anything that is not a widget on a
    // bar is let through first. The press itself is also passed on, so the bar still receives it;
    // only the context-menu event is swallowed.
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !m_menus.IsOnBar(w)) return false;
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            // The position is relative to the watched widget, so that same widget must go into
            // msg.hwnd: PreTranslateMessage converts the point to screen coordinates from it.
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            MSG msg;
            msg.hwnd = CWnd::FromHandle(w);
            msg.message = WM_RBUTTONDOWN;
            msg.wParam = MK_RBUTTON;
            msg.lParam = MAKELPARAM(p.x(), p.y());
            m_menus.PreTranslateMessage(&msg);
            return false;
        }
        // The frame's own menu of bars would follow the press: the bars' menu has been shown instead.
        return e->type() == QEvent::ContextMenu;
    }

private:
    CMainWndBarMenus& m_menus;
};
}  // namespace

BEGIN_MESSAGE_MAP(CMainWndBarMenus, CCmdTarget)
    ON_COMMAND(ID_TOOL_BAR_STATUS, OnToolBarStatus)
END_MESSAGE_MAP()

CMainWndBarMenus::CMainWndBarMenus(MainWnd& wnd, CMachinePart& machine) : m_wnd(wnd), m_machine(machine) {
    if (qApp) {
        m_filter = std::make_unique<BarPressFilter>(*this);
        qApp->installEventFilter(m_filter.get());
    }
}

// Destroying the filter object also takes it off the application, so no explicit removal is
// needed.
CMainWndBarMenus::~CMainWndBarMenus() = default;

bool CMainWndBarMenus::IsOnBar(QWidget* widget) const { return BarOf(widget) != nullptr; }

// Climbs from the widget to the nearest tool bar, dock widget or status bar, and accepts it only
// if it is a direct child of the frame. A button on a frame tool bar yields that bar; a tool bar
// nested inside a dock widget ends the search with null, as does a widget in another window.
QWidget* CMainWndBarMenus::BarOf(QWidget* widget) const {
    QWidget* top = m_wnd.GetSafeHwnd();
    if (!top || !widget) return nullptr;
    for (QWidget* p = widget; p && p != top; p = p->parentWidget())
        if (qobject_cast<QToolBar*>(p) || qobject_cast<QDockWidget*>(p) || qobject_cast<QStatusBar*>(p))
            return p->parentWidget() == top ? p : nullptr;
    return nullptr;
}

// The Pimora display wins over the full read-out, but only if its menu is registered; otherwise
// the choice falls through to the other modes.
UINT CMainWndBarMenus::MenuOfMode() const {
    if (IsPimoraDisplay() && AfxFindMenu(IDR_PIMORA_CONTROLS)) return IDR_PIMORA_CONTROLS;
    if (systemState.machineFlags.TestBits(CMMflags::FullDro))
        return AfxGetProfile().GetProfileInt(kSystem, "Full DRO in MCS", 0) ? IDR_FULL_DRO_MCS
                                                                                      : IDR_FULL_DRO_PCS;
    return IDR_TOOL_BAR_STATUS;
}

// Returns FALSE on every path, even after showing a menu, so the message is never reported as
// consumed.
BOOL CMainWndBarMenus::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg || pMsg->message != WM_RBUTTONDOWN || !pMsg->hwnd) return FALSE;
    if (!BarOf(pMsg->hwnd->GetSafeHwnd())) return FALSE;
    CPoint at(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
    pMsg->hwnd->ClientToScreen(&at);
    const UINT id = MenuOfMode();
    CMenu menu;
    if (!menu.LoadMenu(id)) return FALSE;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return FALSE;
    // The item is added at each press, after loading, so its tick shows whether the ribbon is
    // visible now.
    if (id == IDR_TOOL_BAR_STATUS && m_wnd.Settings().IsDccMode())
        popup->AppendMenu(MF_STRING | (m_wnd.m_MotorBar.IsWindowVisible() ? MF_CHECKED : MF_UNCHECKED), ID_MOTION_RIBBON,
                          "Motion Control Ribbon");
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, &m_wnd);
    return FALSE;
}

void CMainWndBarMenus::OnToolBarStatus() {
    CProfile& profile = AfxGetProfile();
    CMMflags& flags = systemState.machineFlags;
    CToolBar* bars = m_wnd.m_Toolbars;
    auto shown = [](CWnd& bar) { return bar.IsWindowVisible() ? 1 : 0; };
    // Kept because the flag is overwritten below, while the graphic bar still has to be handled by
    // whether the full read-out was on before.
    const bool fullDroBefore = flags.TestBits(CMMflags::FullDro);
    CToolBarConfigDlg dlg(&m_wnd);
    dlg.m_bFullDro = shown(m_wnd.m_FullDroBar);
    dlg.m_bPimBar = shown(m_wnd.m_PimBar);
    // With the full read-out on, the graphic bar is hidden and its visibility says nothing, so the
    // remembered GrFull value is used and shown as the indeterminate state instead of a plain
    // tick.
    dlg.m_nGraphicView = fullDroBefore ? (profile.GetProfileInt(kSystem, "GrFull", 1) ? BST_INDETERMINATE : 0)
                                       : shown(bars[MainWnd::TB_GRAPHIC]);
    dlg.m_bGraphicEdit = fullDroBefore ? 0 : shown(bars[MainWnd::TB_CADEDIT]);
    dlg.m_bPcs = shown(bars[MainWnd::TB_PCS]);
    dlg.m_bFeatures = shown(bars[MainWnd::TB_FEATURES]);
    dlg.m_bConstruct = shown(bars[MainWnd::TB_CONSTRUCT]);
    dlg.m_bEdit = shown(bars[MainWnd::TB_EDIT]);
    dlg.m_bPartProgram = shown(bars[MainWnd::TB_AUTORUN]);
    dlg.m_bInterfaceStrip = shown(m_wnd.m_Stagera);
    dlg.m_bMotionRibbon = shown(m_wnd.m_MotorBar);
    dlg.m_bDccCapable = m_wnd.Settings().m_bDccAvailable != FALSE;
    if (dlg.DoModal() != IDOK) return;

    const std::pair<int, int> toolBars[] = {
        {MainWnd::TB_CONSTRUCT, dlg.m_bConstruct}, {MainWnd::TB_AUTORUN, dlg.m_bPartProgram},
        {MainWnd::TB_EDIT, dlg.m_bEdit},           {MainWnd::TB_FEATURES, dlg.m_bFeatures},
        {MainWnd::TB_PCS, dlg.m_bPcs},             {MainWnd::TB_GRAPHIC, dlg.m_nGraphicView},
        {MainWnd::TB_CADEDIT, dlg.m_bGraphicEdit},
    };
    // The graphic choice may be indeterminate, which is non-zero and so counts as shown. The last
    // argument asks for no delay, so the visibility read further down is already the new one.
    for (const auto& [bar, show] : toolBars) m_wnd.ShowControlBar(&bars[bar], show != 0, FALSE);
    m_wnd.ShowControlBar(&m_wnd.m_PimBar, dlg.m_bPimBar, FALSE);
    m_wnd.ShowControlBar(&m_wnd.m_MotorBar, dlg.m_bMotionRibbon, FALSE);
    m_wnd.Settings().m_bMotionRibbon = dlg.m_bMotionRibbon != 0;
    m_wnd.ShowControlBar(&m_wnd.m_FullDroBar, dlg.m_bFullDro, FALSE);
    m_wnd.ShowControlBar(&m_wnd.m_Stagera, dlg.m_bInterfaceStrip, FALSE);
    if (dlg.m_bFullDro) m_machine.GiveWayToFullDro();
    flags.SetBits(CMMflags::FullDro, dlg.m_bFullDro != 0);
    CToolBar& graphicBar = bars[MainWnd::TB_GRAPHIC];
    if (!dlg.m_bFullDro) {
        m_wnd.ShowControlBar(&m_wnd.m_FullDroBar, FALSE, FALSE);
        m_wnd.Settings().m_bResultsOnly = profile.GetProfileInt(kSystem, "Display", 0) != 0;
        // On leaving the full read-out the remembered value decides, overriding what the loop
        // above did with the graphic bar.
        if (fullDroBefore) m_wnd.ShowControlBar(&graphicBar, profile.GetProfileInt(kSystem, "GrFull", 1) != 0, FALSE);
    } else {
        m_wnd.ShowControlBar(&m_wnd.m_FullDroBar, TRUE, FALSE);
        // Must come before the bar is hidden, or 0 would be stored each time. With the graphic box
        // indeterminate the loop shows the bar, 1 is stored here, and the next line hides it;
        // leaving the full read-out later brings it back.
        profile.WriteProfileInt(kSystem, "GrFull", graphicBar.IsWindowVisible() ? 1 : 0);
        m_wnd.ShowControlBar(&graphicBar, FALSE, FALSE);
        m_wnd.ShowControlBar(&bars[MainWnd::TB_CADEDIT], FALSE, FALSE);
    }
    // Layout comes after the last bar change, and the views are arranged after it, in the space
    // the bars leave.
    m_wnd.RecalcLayout();
    m_wnd.ArrangeViews();
    m_wnd.Invalidate();
}
