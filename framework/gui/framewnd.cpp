/*
 * Builds the frame on a QMainWindow with a client widget in the centre and a host widget that
 * holds the current menu bar. Menu actions and accelerators both end in Dispatch as WM_COMMAND,
 * and OnCmdMsg offers a command to each target in turn until one takes it. UpdateCmdUI runs the
 * update handlers over the menu bar and the visible bars, and popups are also updated as they
 * open. Create has a fixed order: the window is attached before the tip filter, the menu and
 * WM_CREATE, which all need its handle.
 */
#include "framewnd.h"
#include <algorithm>
#include <QApplication>
#include <QDockWidget>
#include <QHelpEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <map>
#include "framework/core/stringtable.h"
#include "actioncmdui.h"
#include "dialogbar.h"
#include "framecommands.h"
#include "rebar.h"
#include "toolbar.h"
#include "winapp.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

namespace {
// The map is built on first use, so a static CAcceleratorRegistration in another source file can
// fill it before main, whatever the order of initialisation.
std::map<UINT, std::vector<ACCEL>>& AccelTables() {
    static std::map<UINT, std::vector<ACCEL>> tables;
    return tables;
}

// Every command item sends its command to the frame; opening a popup runs the update handlers. The
// connections belong to the context, so that connecting again replaces only the frame's own.
void ConnectMenu(QWidget* menu, CFrameWnd* frame, QObject* context) {
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction* a = actions[i];
        if (QMenu* popup = a->menu()) {
            QObject::disconnect(popup, &QMenu::aboutToShow, context, nullptr);
            QObject::connect(popup, &QMenu::aboutToShow, context, [frame, popup, i] {
                // The wrapper lives only for this call, so a handler must not keep the menu
                // pointer it receives.
                CMenu wrapper;
                wrapper.Attach(popup);
                frame->OnInitMenuPopup(&wrapper, UINT(i), FALSE);
                wrapper.Detach();
            });
            // Submenus are connected recursively; a popup's own action sends no command.
            ConnectMenu(popup, frame, context);
            continue;
        }
        // Without this, connecting a menu again would add a second connection and one click would
        // run the command twice.
        QObject::disconnect(a, &QAction::triggered, context, nullptr);
        QObject::connect(a, &QAction::triggered, context, [frame, a] {
            // The id is read when the item is triggered, so a later change of the action's command
            // takes effect. A high word of 0 marks a menu command; accelerators send 1.
            if (UINT id = AfxActionCommand(a)) frame->Impl()->Dispatch(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
        });
    }
}
// Tips of the controls inside the frame's dialog bars and status bar, asked of the frame by control id.
class BarToolTips : public QObject {
public:
    // Being a child of the frame's widget, the filter is deleted with it, and Qt then drops it
    // from the application. The frame must therefore have its widget already.
    explicit BarToolTips(CFrameWnd* frame) : QObject(frame->GetSafeHwnd()), m_frame(frame) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        // Installed on the application, the filter sees the events of every object, so all but tip
        // requests leave at once.
        if (e->type() != QEvent::ToolTip) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* top = m_frame->GetSafeHwnd();
        if (!w || !top || !top->isAncestorOf(w)) return false;
        QWidget* bar = nullptr;
        // The walk goes on up to the frame, so with nested bars the outermost one is kept.
        for (QWidget* p = w; p && p != top; p = p->parentWidget())
            if (qobject_cast<QDockWidget*>(p) || qobject_cast<QStatusBar*>(p)) bar = p;
        // A tip over the bar's own surface is left to the bar.
        if (!bar || bar == w) return false;
        UINT id = 0;
        // Takes the nearest numeric object name from the control upwards, since toUInt gives 0 for
        // other names. An unnamed edit inside a combo box named "1001" thus yields 1001.
        for (QWidget* p = w; p && p != bar && !id; p = p->parentWidget()) id = p->objectName().toUInt();
        CString text;
        if (id && m_frame->OnToolTipText(id, text) && !text.IsEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), ToQt(text), w);
        else
            QToolTip::hideText();
        // Consumed even without a text, so the control shows no tip of its own instead.
        return true;
    }

private:
    CFrameWnd* m_frame;
};
}  // namespace

bool AfxRegisterAccelerators(UINT nIDResource, std::vector<ACCEL> table) {
    // The first table registered under an id stays; a duplicate is dropped and reported as false.
    return AccelTables().emplace(nIDResource, std::move(table)).second;
}

const std::vector<ACCEL>* AfxFindAccelerators(UINT nIDResource) {
    auto it = AccelTables().find(nIDResource);
    // The pointer remains valid while further tables are registered, because map nodes do not
    // move.
    return it == AccelTables().end() ? nullptr : &it->second;
}

CFrameWnd::CFrameWnd() : m_standardCommands(std::make_unique<CFrameStandardCommands>(*this)) {}

// Defaulted here, where CFrameStandardCommands is a complete type, as its unique_ptr requires.
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       UINT nIDMenu) {
    if (IsWindow()) return FALSE;
    QWidget* parent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    auto* window = new QMainWindow(parent);
    window->setWindowFlags(Qt::Window);
    m_client = new CWndWidget(this, window);
    window->setCentralWidget(m_client);
    // Menus come and go inside a host the window keeps, so that the window never deletes a menu.
    m_menuHost = new QWidget(window);
    auto* hostLayout = new QVBoxLayout(m_menuHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    window->setMenuWidget(m_menuHost);
    AfxPlaceWindow(window, QPoint(rect.left, rect.top), QSize(rect.right - rect.left, rect.bottom - rect.top));
    if (lpszWindowName) window->setWindowTitle(ToQt(lpszWindowName));
    AttachOwned(window, 0);
    qApp->installEventFilter(new BarToolTips(this));
    if (nIDMenu) {
        m_ownMenu = std::make_unique<CMenu>();
        // A menu that cannot be loaded does not fail the creation, and the accelerators under the
        // same id are still tried.
        if (m_ownMenu->LoadMenu(nIDMenu)) SetMenu(m_ownMenu.get());
        LoadAccelTable(nIDMenu);
    }
    CREATESTRUCT cs{int(rect.left), int(rect.top), int(rect.right - rect.left), int(rect.bottom - rect.top),
                    dwStyle, lpszWindowName, 0};
    // Sent once menu and accelerators are in place and before the window is shown, so the handler
    // can use both. A result of -1 destroys the window and fails the creation.
    if (Impl()->Dispatch(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (dwStyle & WS_VISIBLE) window->show();
    return TRUE;
}

QWidget* CFrameWnd::GetClientWidget() const { return m_client ? m_client : CWnd::GetClientWidget(); }

QMenuBar* CFrameWnd::MenuBar() const {
    // The bar is searched for on each call instead of being remembered, so no pointer is left
    // behind when a menu is deleted.
    return m_menuHost ? m_menuHost->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

BOOL CFrameWnd::SetMenu(CMenu* pMenu) {
    if (!m_menuHost) return FALSE;
    // A null menu gives a null bar, which takes the current one off the frame.
    auto* bar = pMenu ? qobject_cast<QMenuBar*>(pMenu->GetSafeHmenu()) : nullptr;
    QMenuBar* old = MenuBar();
    if (old && old != bar) {
        m_menuHost->layout()->removeWidget(old);
        old->hide();
        // Detached from the host, the old bar is no longer deleted with the window and stays with
        // its CMenu.
        old->setParent(nullptr);
    }
    m_pMenu = pMenu;
    if (bar && bar != old) {
        bar->setParent(m_menuHost);
        m_menuHost->layout()->addWidget(bar);
        bar->show();
    }
    // Also done when the same bar is set again, to reach items added since.
    if (bar) ConnectMenu(bar, this, m_menuHost);
    UpdateCmdUI();
    return TRUE;
}

void CFrameWnd::DrawMenuBar() {
    // Items added to the menu after SetMenu send no command until this reconnects them.
    if (QMenuBar* bar = MenuBar()) ConnectMenu(bar, this, m_menuHost);
    UpdateCmdUI();
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource) {
    const std::vector<ACCEL>* table = AfxFindAccelerators(nIDResource);
    if (!table) return FALSE;
    SetAccelTable(*table);
    return TRUE;
}

void CFrameWnd::SetAccelTable(std::vector<ACCEL> table) {
    m_accel = std::move(table);
    // Kept apart from the vector so that an empty table still counts as a table and GetAccelTable
    // returns it.
    m_bHasAccel = true;
}

void CFrameWnd::DestroyAccelTable() {
    m_accel.clear();
    m_bHasAccel = false;
}

void CFrameWnd::ShowControlBar(CWnd* pBar, BOOL bShow, BOOL) {
    if (pBar) pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

void CFrameWnd::RecalcLayout() {
    if (QWidget* w = GetSafeHwnd()) w->updateGeometry();
}

void CFrameWnd::UpdateCmdUI() {
    QWidget* w = GetSafeHwnd();
    if (!w) return;
    if (QMenuBar* bar = MenuBar()) {
        std::vector<QAction*> actions;
        // When this is off, items inside popups wait for OnInitMenuPopup; commands placed directly
        // on the menu bar are updated in either case.
        if (AfxIdleUpdateWithMenus())
            for (QMenu* popup : bar->findChildren<QMenu*>())
                for (QAction* a : popup->actions())
                    if (AfxActionCommand(a)) actions.push_back(a);
        for (QAction* a : bar->actions())
            if (AfxActionCommand(a)) actions.push_back(a);
        for (QAction* a : actions) {
            CActionCmdUI ui({a});
            ui.m_nID = AfxActionCommand(a);
            ui.DoUpdate(this, m_bAutoMenuEnable);
        }
    }
    // A hidden bar is brought up to date when it is shown again, as the framework's own bars are.
    for (QToolBar* tb : w->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(tb)); bar && tb->isVisibleTo(w))
            bar->UpdateButtons(this, m_bAutoMenuEnable);
    for (QDockWidget* dock : w->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (auto* bar = dynamic_cast<CDialogBar*>(CWnd::FromHandlePermanent(dock)); bar && dock->isVisibleTo(w))
            bar->UpdateDialogControls(this, m_bAutoMenuEnable);
        else if (auto* rebar = dynamic_cast<CReBar*>(CWnd::FromHandlePermanent(dock)); rebar && dock->isVisibleTo(w))
            rebar->UpdateBands(this, m_bAutoMenuEnable != FALSE);
}

void CFrameWnd::OnIdleUpdate() { UpdateCmdUI(); }

BOOL CFrameWnd::OnToolTipText(UINT nControlId, CString& text) {
    // FALSE leaves the text untouched, and the filter then hides the tip.
    if (!nControlId || !AfxHasString(nControlId)) return FALSE;
    text = AfxLoadString(nControlId);
    return TRUE;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
    if (!bSysMenu && pPopupMenu) pPopupMenu->UpdatePopupItems(this, m_bAutoMenuEnable);
}

void CFrameWnd::AddCommandPart(CCmdTarget* part) {
    // Null and repeated parts are ignored, so a part is asked once and keeps its first place in
    // the order.
    if (part && std::find(m_commandParts.begin(), m_commandParts.end(), part) == m_commandParts.end())
        m_commandParts.push_back(part);
}

void CFrameWnd::RemoveCommandPart(CCmdTarget* part) { std::erase(m_commandParts, part); }

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    // The order is the precedence: the frame's own map, the parts, the standard commands, the
    // application. The first to return TRUE ends the routing.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra)) return TRUE;
    for (CCmdTarget* part : m_commandParts)
        if (part->OnCmdMsg(nID, nCode, pExtra)) return TRUE;
    if (m_standardCommands->OnCmdMsg(nID, nCode, pExtra)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app ? app->OnCmdMsg(nID, nCode, pExtra) : FALSE;
}

bool CFrameWnd::HasCommandHandler(UINT nID) const {
    // Must walk the same chain as OnCmdMsg. A target asked only there would leave its commands
    // looking unhandled, and automatic enabling greys those.
    if (CWnd::HasCommandHandler(nID)) return true;
    for (const CCmdTarget* part : m_commandParts)
        if (part->HasCommandHandler(nID)) return true;
    if (m_standardCommands->HasCommandHandler(nID)) return true;
    CWinApp* app = AfxGetApp();
    return app && app->HasCommandHandler(nID);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (!m_bHasAccel || !pMsg) return FALSE;
    UINT cmd = AfxFindAccelerator(m_accel, *pMsg);
    if (!cmd) return FALSE;
    // A key does nothing for a command its update handler disables.
    CCmdUI state;
    // A bare CCmdUI stands for no item and merely collects the enabled state that the update
    // handlers give.
    state.m_nID = cmd;
    state.DoUpdate(this, m_bAutoMenuEnable);
    if (state.m_bEnabled) Impl()->Dispatch(WM_COMMAND, MAKEWPARAM(WORD(cmd), 1), 0);
    // The key is used up even when the command is disabled, so it does not reach the focused
    // control as typing.
    return TRUE;
}
