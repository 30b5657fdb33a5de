/*
 * Makes Qt widgets behave as message-driven windows. An event filter in CWndImpl turns Qt events
 * into messages with packed parameters, and Dispatch hands them to the object's WindowProc, which
 * routes commands and notifications separately and looks up the rest in the message map before it
 * falls back on virtual handlers. The widget carries its object's address in a property while the
 * object holds a guarded pointer to the widget; Bind and Unbind keep the two in step. Posted
 * messages travel as Qt events, and a message sent from another thread runs on the window's thread
 * while the sender waits.
 */
#include "wnd.h"
#include <QPushButton>
#include "dialog.h"
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <vector>
#include "framework/core/trace.h"
#include "keyboard.h"
#include "modal.h"
#include "wndimpl.h"
#include "winapp.h"
#include "wndtimers.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {
const char* const kWndProperty = "ornvikWnd";
// Callers compare two readings to see whether anything happened in between; the value itself has
// no meaning.
std::atomic<std::uint64_t> g_activity{0};
// A stack with the innermost modal window at the back. The guarded pointers turn null when a
// window is deleted without having been popped.
std::vector<QPointer<QWidget>> g_modalWindows;
// The widget the framework last gave the focus: a window that is not active yet keeps it for later.
QPointer<QWidget> g_lastFocus;

// The first class that matches decides where the text lives; check boxes and radio buttons are
// covered by QAbstractButton. A widget of none of these classes gives its window title.
QString WidgetText(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return w->windowTitle();
}

void SetWidgetText(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Without an edit field the text can only come from the list, so the call changes nothing.
        if (c->isEditable()) c->setEditText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
    else w->setWindowTitle(text);
}

UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    UINT f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
    if (mods & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

// A child control search that does not enter other windows (modeless dialogs are Qt children too).
QWidget* FindControl(QWidget* root, const QString& name) {
    // Searches level by level, so of two controls with the same name the one nearer to the root is
    // found.
    std::vector<QWidget*> level{root};
    while (!level.empty()) {
        std::vector<QWidget*> next;
        for (QWidget* w : level) {
            for (QObject* o : w->children()) {
                auto* c = qobject_cast<QWidget*>(o);
                if (!c || c->isWindow()) continue;
                if (c->objectName() == name) return c;
                next.push_back(c);
            }
        }
        level.swap(next);
    }
    return nullptr;
}

// Lists a widget's object ahead of those of its children; DestroyWindow relies on that order when
// it walks the list backwards. Unlike FindControl this enters child windows too, because Qt
// deletes them along with their parent.
void CollectBound(QWidget* w, std::vector<CWnd*>& out) {
    if (CWnd* c = CWnd::FromHandlePermanent(w)) out.push_back(c);
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o)) CollectBound(c, out);
}

// Applies what an update handler decides to a real control at once. UpdateDialogControls makes one
// on the stack for each numbered control, so the plain pointer has to last just for that one
// update.
class ControlCmdUI : public CCmdUI {
public:
    explicit ControlCmdUI(QWidget* w) : m_widget(w) {}
    void Enable(BOOL bOn) override {
        CCmdUI::Enable(bOn);
        m_widget->setEnabled(bOn);
    }
    void SetCheck(int nCheck) override {
        CCmdUI::SetCheck(nCheck);
        // Plain push buttons ignore the mark. Any non-zero value sets a full check; the partial
        // state is not reachable this way.
        if (auto* b = qobject_cast<QAbstractButton*>(m_widget); b && b->isCheckable()) b->setChecked(nCheck != 0);
    }
    void SetText(const char* text) override { SetWidgetText(m_widget, ToQt(text)); }

private:
    QWidget* m_widget;
};
}  // namespace

// Registered with Qt at the first call and constant from then on. The initialization of a local
// static is thread-safe, which matters because messages may be posted from other threads.
QEvent::Type CWndMessageEvent::Type() {
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void AfxNoteActivity() { ++g_activity; }
std::uint64_t AfxActivityCount() { return g_activity.load(); }

void AfxPushModalWindow(QWidget* window) { g_modalWindows.emplace_back(window); }
// Searches from the top and removes a single entry: the given window, or an entry whose window has
// been deleted if that is met first.
void AfxPopModalWindow(QWidget* window) {
    for (auto it = g_modalWindows.end(); it != g_modalWindows.begin();) {
        --it;
        if (*it == window || it->isNull()) {
            g_modalWindows.erase(it);
            return;
        }
    }
}
// Entries of deleted windows are dropped from the top first, so the result is a living window or
// null.
QWidget* AfxTopModalWindow() {
    while (!g_modalWindows.empty() && g_modalWindows.back().isNull()) g_modalWindows.pop_back();
    return g_modalWindows.empty() ? nullptr : g_modalWindows.back().data();
}

// Takes away one layer per call, an open popup before the modal window. Without force a dialog is
// merely asked through reject, which a CDialogWidget turns into an IDCANCEL command for its
// handlers to answer; with force it is ended directly. The result says that there was something to
// cancel, not that it is gone.
bool AfxCancelTopModalWindow(bool force) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    QWidget* top = AfxTopModalWindow();
    if (!top) return false;
    auto* dialog = qobject_cast<QDialog*>(top);
    if (!dialog)
        top->close();
    else if (!force)
        dialog->reject();
    else if (auto* owner = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(top)))
        owner->EndDialog(IDCANCEL);
    else
        dialog->done(IDCANCEL);
    return true;
}

// Starts at the widget itself and climbs. Plain Qt containers without an object are passed over,
// so a control inside nested layout widgets still reaches its dialog.
CWnd* AfxFindOwnerWnd(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (CWnd* c = CWnd::FromHandlePermanent(w)) return c;
    return nullptr;
}

void AfxNotifyParent(QWidget* control, UINT code) {
    CWnd* parent = AfxFindOwnerWnd(control->parentWidget());
    if (!parent) return;
    // A control's number is its Qt object name: "1001" gives 1001, a name that is no number gives
    // 0. The widget passed in lParam is what lets OnCommand tell a control from a menu.
    UINT id = control->objectName().toUInt();
    parent->Impl()->Dispatch(WM_COMMAND, MAKEWPARAM(WORD(id), WORD(code)), LPARAM(control));
}

LRESULT AfxNotifyParent(QWidget* control, NMHDR* header) {
    // A control without an object gets a temporary wrapper here, so handlers have a sender to work
    // with. The header is only lent to the parent for the length of the call.
    header->hwndFrom = CWnd::FromHandle(control);
    header->idFrom = control->objectName().toUInt();
    CWnd* parent = AfxFindOwnerWnd(control->parentWidget());
    if (!parent) return 0;
    return parent->Impl()->Dispatch(WM_NOTIFY, header->idFrom, LPARAM(header));
}

// CWndImpl

CWndImpl::~CWndImpl() { Unbind(); }

// Ties object and widget together. An owned widget is deleted by the CWnd destructor, an attached
// one is not. A temporary binding, as FromHandle makes it, installs no event filter, so such a
// wrapper turns no Qt events into messages.
void CWndImpl::Bind(QWidget* widget, bool owned, bool temporary) {
    m_widget = widget;
    m_owned = owned;
    m_temporary = temporary;
    widget->setProperty(kWndProperty, QVariant::fromValue<quintptr>(quintptr(m_owner)));
    m_destroyed = QObject::connect(widget, &QObject::destroyed, this, [this] {
        // A wrapper goes when its widget goes. Its deletion is queued because this code runs
        // inside an object the wrapper owns.
        if (m_temporary) {
            CWnd* wrapper = m_owner;
            if (QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [wrapper] { delete wrapper; }, Qt::QueuedConnection);
            return;
        }
        WindowGone();
    });
    if (!temporary) widget->installEventFilter(this);
    QWidget* client = m_owner->GetClientWidget();
    // Size and mouse events are taken from the client area, so a separate client widget is
    // filtered as well. It is remembered so that Unbind removes the filter from the very widget
    // that got it.
    if (!temporary && client && client != widget) {
        client->installEventFilter(this);
        m_filteredClient = client;
    }
    // From here on messages are accepted. Other threads read the flag, hence the lock.
    std::lock_guard lock(m_postMutex);
    m_exists = true;
}

// Undoes Bind and can be repeated; without a widget just the closing work is left. The connection
// is cut first, so a widget deleted afterwards no longer calls back here.
void CWndImpl::Unbind() {
    QObject::disconnect(m_destroyed);
    if (m_widget) {
        m_widget->removeEventFilter(this);
        // The property is cleared only while it still names this object, as the widget may have
        // been bound to another one.
        if (m_widget->property(kWndProperty).value<quintptr>() == quintptr(m_owner))
            m_widget->setProperty(kWndProperty, QVariant());
    }
    if (m_filteredClient) m_filteredClient->removeEventFilter(this);
    m_filteredClient = nullptr;
    m_widget = nullptr;
    WindowGone();
}

// The flag falls before the timers and the site are closed, so other threads can post nothing more
// in the meantime. The inner block releases the mutex before those calls run.
void CWndImpl::WindowGone() {
    {
        std::lock_guard lock(m_postMutex);
        m_exists = false;
    }
    CWndTimers::Instance().KillAll(m_owner);
    if (m_site) m_site->Close();
}

LRESULT CWndImpl::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    AfxNoteActivity();
    // Fetched before the handler runs, because a handler may destroy the window and this object
    // with it. After WindowProc only local values are used.
    QPointer<QWidget> top = m_widget ? m_widget->window() : nullptr;
    LRESULT result = m_owner->WindowProc(message, wParam, lParam);
    // A repaint changes no command's state: it is no reason to update them, as in the framework's own loop.
    // A timer's tick updates only the bars: a popup's items are updated when it opens, a key's command
    // when it is pressed, so an idle window that ticks walks no menus.
    if (top && message != WM_PAINT)
        if (CWnd* topWnd = CWnd::FromHandlePermanent(top)) topWnd->Impl()->ScheduleIdleUpdate(message != WM_TIMER);
    return result;
}

// Check and post share one lock, so the window cannot be marked as gone between them. True means
// queued, not handled: a message still waiting when the window goes is dropped.
bool CWndImpl::PostToWindow(UINT message, WPARAM wParam, LPARAM lParam) {
    std::lock_guard lock(m_postMutex);
    if (!m_exists) return false;
    QCoreApplication::postEvent(this, new CWndMessageEvent(message, wParam, lParam));
    return true;
}

namespace {
// Holds the extent of the update in progress; it is set for one OnIdleUpdate call and then returns
// to true.
bool g_idleWithMenus = true;
}  // namespace

bool AfxIdleUpdateWithMenus() { return g_idleWithMenus; }

// Requests made before the queued call runs merge into one: the first queues it and later ones can
// only widen it. A timer tick followed by a key press gives a single update that includes menus.
void CWndImpl::ScheduleIdleUpdate(bool withMenus) {
    m_idleMenus = m_idleMenus || withMenus;
    if (m_idlePending) return;
    m_idlePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The request is cleared before the update runs, so a message dispatched during the
            // update can ask for the next one.
            m_idlePending = false;
            g_idleWithMenus = m_idleMenus;
            m_idleMenus = false;
            if (m_widget) m_owner->OnIdleUpdate();
            g_idleWithMenus = true;
        },
        Qt::QueuedConnection);
}

bool CWndImpl::event(QEvent* e) {
    if (e->type() != CWndMessageEvent::Type()) return QObject::event(e);
    auto* m = static_cast<CWndMessageEvent*>(e);
    // Without a widget the event is consumed and no handler sees it.
    if (m_widget) Dispatch(m->m_message, m->m_wParam, m->m_lParam);
    return true;
}

// Sees events before the widget does. Returning false lets Qt go on with the event, true ends it;
// a close, an accepted file drag or drop and a wheel turn that a handler took are ended here.
// Checks against the window or its client keep one event from being reported for both.
bool CWndImpl::eventFilter(QObject* watched, QEvent* e) {
    QWidget* w = m_widget;
    if (!w) return false;
    QWidget* client = m_owner->GetClientWidget();
    bool onWidget = watched == w;
    bool onClient = watched == client;
    switch (e->type()) {
    case QEvent::Close:
        if (!onWidget) return false;
        // Qt must not close the widget on its own: WM_CLOSE decides, and its default is
        // DestroyWindow.
        e->ignore();
        Dispatch(WM_CLOSE, 0, 0);
        return true;
    case QEvent::Resize:
        if (onClient) {
            // The state is asked of the window, but the size sent is that of the client area.
            UINT kind = w->isMaximized() ? SIZE_MAXIMIZED : w->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
            Dispatch(WM_SIZE, kind, MAKELPARAM(client->width(), client->height()));
        }
        return false;
    case QEvent::Move:
        if (onWidget) Dispatch(WM_MOVE, 0, MAKELPARAM(w->x(), w->y()));
        return false;
    case QEvent::Show:
    case QEvent::Hide:
        if (onWidget) Dispatch(WM_SHOWWINDOW, e->type() == QEvent::Show ? TRUE : FALSE, 0);
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (onWidget) Dispatch(e->type() == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        if (!onClient) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint p = me->position().toPoint();
        // Qt gives the buttons as they are after the event, so releasing the left button alone
        // carries no MK_LBUTTON.
        UINT flags = MouseFlags(me->buttons(), me->modifiers());
        bool right = me->button() == Qt::RightButton;
        UINT msg = WM_MOUSEMOVE;
        // A right double click is reported as one more right press.
        if (e->type() == QEvent::MouseButtonPress) msg = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        else if (e->type() == QEvent::MouseButtonRelease) msg = right ? WM_RBUTTONUP : WM_LBUTTONUP;
        else if (e->type() == QEvent::MouseButtonDblClick) msg = right ? WM_RBUTTONDOWN : WM_LBUTTONDBLCLK;
        // Without this test a middle press would go out as a left one. Moves are let through,
        // since Qt names no button for them.
        if (msg != WM_MOUSEMOVE && me->button() != Qt::LeftButton && !right) return false;
        Dispatch(msg, flags, MAKELPARAM(p.x(), p.y()));
        return false;
    }
    case QEvent::Wheel: {
        if (!onClient) return false;
        auto* we = static_cast<QWheelEvent*>(e);
        QPoint g = we->globalPosition().toPoint();
        UINT flags = MouseFlags(we->buttons(), we->modifiers());
        // The turn goes into the high word as a signed value: a usual notch back is -120, stored
        // as 0xFF88 and read again through SHORT in WindowProc. The position is in screen
        // coordinates, unlike that of the other mouse messages.
        return Dispatch(WM_MOUSEWHEEL, MAKEWPARAM(WORD(flags), WORD(SHORT(we->angleDelta().y()))),
                        MAKELPARAM(g.x(), g.y())) != 0;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!onWidget && !onClient) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        UINT vk = AfxVirtualKeyFromQt(ke->key());
        if (e->type() == QEvent::KeyRelease) {
            if (vk) Dispatch(WM_KEYUP, vk, 1);
            return false;
        }
        // A key without a virtual-key code sends no WM_KEYDOWN, but it can still deliver its
        // character below.
        if (vk) Dispatch(WM_KEYDOWN, vk, 1);
        QString text = ke->text();
        // Control characters are held back, so Enter and Backspace arrive as keys and not as
        // WM_CHAR.
        if (!text.isEmpty() && text[0].unicode() >= 0x20) Dispatch(WM_CHAR, text[0].unicode(), 1);
        return false;
    }
    case QEvent::ContextMenu: {
        if (!onClient && !onWidget) return false;
        auto* ce = static_cast<QContextMenuEvent*>(e);
        // WindowProc casts wParam back to a CWnd, so it must hold the object and not the widget.
        // The position is in screen coordinates.
        Dispatch(WM_CONTEXTMENU, WPARAM(m_owner), MAKELPARAM(ce->globalPos().x(), ce->globalPos().y()));
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        if (!m_acceptFiles) return false;
        auto* de = static_cast<QDropEvent*>(e);
        if (!de->mimeData()->hasUrls()) return false;
        de->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        if (!m_acceptFiles) return false;
        auto* de = static_cast<QDropEvent*>(e);
        // Only local files are taken; a drop of nothing but web addresses is left to Qt.
        std::vector<CString> paths;
        for (const QUrl& url : de->mimeData()->urls())
            if (url.isLocalFile()) paths.push_back(FromQt(url.toLocalFile()));
        if (paths.empty()) return false;
        de->acceptProposedAction();
        m_owner->DropFiles(paths);
        return true;
    }
    default: return false;
    }
}

void CWndWidget::paintEvent(QPaintEvent*) { m_owner->Impl()->Dispatch(WM_PAINT, 0, 0); }

// Qt calls this for the Escape key too. It does not end the dialog by itself but acts as a click
// on Cancel, so the handler of IDCANCEL decides.
void CDialogWidget::reject() { m_owner->Impl()->Dispatch(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

void CDialogWidget::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    m_owner->Impl()->Dispatch(WM_PAINT, 0, 0);
}

// CWnd

CWnd::CWnd() : m_impl(std::make_unique<CWndImpl>(this)) {}

CWnd::~CWnd() {
    // Widget and ownership are noted first because Unbind clears the pointer. Unbinding before the
    // delete keeps the dying widget from calling into an object that is being destroyed.
    QPointer<QWidget> w = m_impl->m_widget;
    bool owned = m_impl->m_owned;
    m_impl->Unbind();
    if (w && owned) delete w.data();
}

void CWnd::AttachOwned(QWidget* widget, UINT nID) {
    if (nID) widget->setObjectName(QString::number(nID));
    m_impl->Bind(widget, true, false);
}

BOOL CWnd::Create(const char*, const char* lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID) {
    if (m_impl->m_widget) return FALSE;
    QWidget* parent = pParentWnd ? pParentWnd->GetClientWidget() : nullptr;
    auto* w = new CWndWidget(this, parent);
    // Visibility and disabling are left out of the stored style: GetStyle reads them from the
    // widget, and a stored copy would go stale.
    m_impl->m_style = dwStyle & ~(WS_VISIBLE | WS_DISABLED);
    if (!parent || (dwStyle & WS_POPUP)) w->setWindowFlags(Qt::Window);
    // For a window the rectangle's corner is that of its frame and the place is fitted to the
    // screen. A child takes the rectangle unchanged, relative to its parent's client area.
    if (w->isWindow()) AfxPlaceWindow(w, QPoint(rect.left, rect.top), QSize(rect.right - rect.left, rect.bottom - rect.top));
    else w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (lpszWindowName) w->setWindowTitle(ToQt(lpszWindowName));
    AttachOwned(w, nID);
    if (dwStyle & WS_DISABLED) w->setEnabled(false);
    CREATESTRUCT cs{int(rect.left), int(rect.top), int(rect.right - rect.left), int(rect.bottom - rect.top),
                    dwStyle, lpszWindowName, nID};
    // Sent while the widget is bound but still hidden, so a handler can add controls before the
    // first showing. A result of -1 refuses the window. The record lives on the stack and must not
    // be kept.
    if (Impl()->Dispatch(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (dwStyle & WS_VISIBLE) w->show();
    return TRUE;
}

BOOL CWnd::Attach(QWidget* widget) {
    if (!widget || m_impl->m_widget) return FALSE;
    CWnd* previous = FromHandlePermanent(widget);
    if (previous && previous != this) {
        // A temporary wrapper gives way; a bound object does not.
        if (!previous->m_impl->m_temporary) return FALSE;
        // The wrapper is cut off from the widget before the new binding, so its later end leaves
        // that binding alone. Its deletion is queued, since callers further up may still be using
        // the pointer they got from FromHandle.
        QObject::disconnect(previous->m_impl->m_destroyed);
        previous->m_impl->m_widget = nullptr;
        CWnd* wrapper = previous;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [wrapper] { delete wrapper; }, Qt::QueuedConnection);
    }
    // The widget is not owned: it stays when this object goes.
    m_impl->Bind(widget, false, false);
    return TRUE;
}

// Hands the widget back alive. The destructor then finds no widget to delete, so an owned one
// becomes the caller's.
QWidget* CWnd::Detach() {
    QWidget* w = m_impl->m_widget;
    m_impl->Unbind();
    return w;
}

// Fails if the parent has no window, if no control bears the number, or if the control is already
// bound to a lasting object.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent || !pParent->IsWindow()) return FALSE;
    QWidget* w = FindControl(pParent->GetClientWidget(), QString::number(nID));
    return w ? Attach(w) : FALSE;
}

BOOL CWnd::DestroyWindow() {
    QPointer<QWidget> w = m_impl->m_widget;
    if (!w) return FALSE;
    std::vector<CWnd*> tree;
    CollectBound(w, tree);
    // Handlers may delete objects of the tree. The guarded pointers turn null then, and the passes
    // below skip them.
    std::vector<QPointer<CWndImpl>> impls;
    for (CWnd* c : tree) impls.emplace_back(c->m_impl.get());
    // Parents hear of the end before their children, while the widgets still exist. WindowProc is
    // called directly, so no idle update is queued for a window about to go.
    for (auto& impl : impls)
        if (impl && impl->m_widget) impl->m_owner->WindowProc(WM_DESTROY, 0, 0);
    for (auto& impl : impls)
        if (impl && impl->m_site) impl->m_site->Close();
    // Temporary wrappers are left out and stay bound: the destroyed signal of their widget queues
    // their deletion.
    std::vector<CWnd*> survivors;
    for (auto& impl : impls)
        if (impl && !impl->m_temporary) survivors.push_back(impl->m_owner);
    // Unbinding all of them first keeps the delete below, which takes the child widgets too, from
    // reaching these objects through Qt signals.
    for (CWnd* c : survivors) c->m_impl->Unbind();
    delete w.data();
    // The program ends with its main window.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    // Children first: a window that deletes itself takes its member windows with it.
    for (auto it = survivors.rbegin(); it != survivors.rend(); ++it) (*it)->PostNcDestroy();
    return TRUE;
}

HWND CWnd::GetSafeHwnd() const { return m_impl->m_widget.data(); }

// Reads the back pointer that Bind stored in the widget; a widget without one gives null. Wrappers
// made by FromHandle store it as well, so they are found here while they live.
CWnd* CWnd::FromHandlePermanent(HWND widget) {
    if (!widget) return nullptr;
    return reinterpret_cast<CWnd*>(widget->property(kWndProperty).value<quintptr>());
}

// A widget without an object gets a temporary wrapper, and later calls for that widget return the
// same one. It goes with the widget and is not the caller's to delete.
CWnd* CWnd::FromHandle(HWND widget) {
    if (!widget) return nullptr;
    if (CWnd* c = FromHandlePermanent(widget)) return c;
    CWnd* wrapper = AfxMakeWrapperFor(widget);
    wrapper->m_impl->Bind(widget, false, true);
    return wrapper;
}

QWidget* CWnd::GetClientWidget() const { return m_impl->m_widget; }

CWnd* CWnd::GetParent() const {
    QWidget* w = m_impl->m_widget;
    return w ? AfxFindOwnerWnd(w->parentWidget()) : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
    QWidget* w = m_impl->m_widget;
    return w ? FromHandle(w->window()) : nullptr;
}

// Follows the order of Qt's child list and passes over child windows such as dialogs. With
// siblings A, B and C, the one after C and the one before A are null.
CWnd* CWnd::GetWindow(UINT nCmd) const {
    QWidget* w = m_impl->m_widget;
    if (!w) return nullptr;
    auto widgets = [](QObject* parent) {
        std::vector<QWidget*> out;
        for (QObject* o : parent->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) out.push_back(c);
        return out;
    };
    if (nCmd == GW_CHILD) {
        auto children = widgets(GetClientWidget());
        return children.empty() ? nullptr : FromHandle(children.front());
    }
    if (!w->parentWidget() || w->isWindow()) return nullptr;
    auto siblings = widgets(w->parentWidget());
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] != w) continue;
        if (nCmd == GW_HWNDNEXT) return i + 1 < siblings.size() ? FromHandle(siblings[i + 1]) : nullptr;
        if (nCmd == GW_HWNDPREV) return i > 0 ? FromHandle(siblings[i - 1]) : nullptr;
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const {
    QWidget* w = m_impl->m_widget;
    return w ? w->objectName().toInt() : 0;
}

void CWnd::SetDlgCtrlID(int nID) {
    if (QWidget* w = m_impl->m_widget) w->setObjectName(QString::number(nID));
}

// Looks at all levels below the client area, not just at direct children. Null when no control
// bears the number.
CWnd* CWnd::GetDlgItem(int nID) const {
    QWidget* client = GetClientWidget();
    if (!client) return nullptr;
    return FromHandle(FindControl(client, QString::number(nID)));
}

void CWnd::SetWindowText(const char* text) {
    if (QWidget* w = m_impl->m_widget) SetWidgetText(w, ToQt(text));
}

void CWnd::GetWindowText(CString& text) const {
    QWidget* w = m_impl->m_widget;
    text = w ? FromQt(WidgetText(w)) : CString();
}

int CWnd::GetWindowTextLength() const {
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemText(int nID, const char* text) {
    if (CWnd* c = GetDlgItem(nID)) c->SetWindowText(text);
    else TRACE("SetDlgItemText: no control %d", nID);
}

int CWnd::GetDlgItemText(int nID, CString& text) const {
    text.Empty();
    if (CWnd* c = GetDlgItem(nID)) c->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT value, BOOL bSigned) {
    // The same 32 bits read differently: 0xFFFFFFFF is shown as -1 when signed and as 4294967295
    // when unsigned.
    SetDlgItemText(nID, bSigned ? FormatString("%d", int(value)).c_str() : FormatString("%u", value).c_str());
}

// Takes digits only, after trimming, with a leading minus in signed mode. Empty text, a plus sign
// or a trailing letter fails and gives 0; as 0 is also a valid number, only pTrans tells the two
// apart.
UINT CWnd::GetDlgItemInt(int nID, BOOL* pTrans, BOOL bSigned) const {
    CString text;
    GetDlgItemText(nID, text);
    text.Trim();
    const char* p = text.c_str();
    bool negative = false;
    if (bSigned && *p == '-') {
        negative = true;
        ++p;
    }
    bool ok = *p != 0;
    unsigned long long v = 0;
    for (; *p && ok; ++p) {
        if (*p < '0' || *p > '9') ok = false;
        else v = v * 10 + unsigned(*p - '0');
        // Tested after each digit, so even a very long text ends the loop before 64 bits overflow.
        // The signed limit admits 2147483648 because -2147483648 needs it; the check after the
        // loop refuses it without the minus.
        if (v > (bSigned ? 0x80000000ull : 0xFFFFFFFFull)) ok = false;
    }
    if (ok && bSigned && !negative && v > 0x7FFFFFFFull) ok = false;
    if (pTrans) *pTrans = ok;
    if (!ok) return 0;
    // A negative number comes back as its 32-bit pattern: -5 is 0xFFFFFFFB, and a cast to int
    // restores it.
    return negative ? UINT(-static_cast<long long>(v)) : UINT(v);
}

void AfxSetButtonCheck(QAbstractButton* b, UINT nCheck) {
    if (auto* box = qobject_cast<QCheckBox*>(b)) {
        box->setCheckState(nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked
                           : nCheck                    ? Qt::Checked
                                                       : Qt::Unchecked);
        return;
    }
    // Checking a button, or clearing one that is already clear, works directly even in an
    // exclusive set.
    if (nCheck || !b->isChecked()) {
        b->setChecked(nCheck != 0);
        return;
    }
    // An exclusive radio button cannot be unchecked as such.
    QButtonGroup* group = b->group();
    // Qt refuses to clear the checked button of an exclusive set, so exclusivity is lifted both in
    // the group and among siblings while the check is removed.
    bool autoExclusive = b->autoExclusive();
    if (group) group->setExclusive(false);
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(autoExclusive);
    if (group) group->setExclusive(true);
}

void CWnd::CheckDlgButton(int nID, UINT nCheck) {
    CWnd* c = GetDlgItem(nID);
    if (auto* b = c ? qobject_cast<QAbstractButton*>(c->GetSafeHwnd()) : nullptr) AfxSetButtonCheck(b, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nID) const {
    CWnd* c = GetDlgItem(nID);
    auto* b = c ? qobject_cast<QAbstractButton*>(c->GetSafeHwnd()) : nullptr;
    if (!b) return 0;
    if (auto* box = qobject_cast<QCheckBox*>(b))
        return box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE : box->isChecked() ? BST_CHECKED : 0;
    return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// Numbers without a button are passed over. For 10 to 12 with 11, button 10 is cleared, 11 checked
// and 12 cleared; a choice outside the range leaves all of them clear.
void CWnd::CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck) {
    for (int id = nIDFirst; id <= nIDLast; ++id) CheckDlgButton(id, id == nIDCheck ? BST_CHECKED : BST_UNCHECKED);
}

// The first checked button in number order wins; 0 means that none is checked.
int CWnd::GetCheckedRadioButton(int nIDFirst, int nIDLast) const {
    for (int id = nIDFirst; id <= nIDLast; ++id)
        if (IsDlgButtonChecked(id)) return id;
    return 0;
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    QWidget* w = m_impl->m_widget;
    if (!w) return FALSE;
    // This attribute is the control's own setting, whereas isEnabled is also false when just a
    // parent is disabled. The result is the state before the call: TRUE if it was disabled.
    BOOL wasDisabled = w->testAttribute(Qt::WA_ForceDisabled);
    w->setEnabled(bEnable);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    QWidget* w = m_impl->m_widget;
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    QWidget* w = m_impl->m_widget;
    if (!w) return FALSE;
    // A child that is shown inside a hidden parent counts as visible here; IsWindowVisible takes
    // the parents into account.
    BOOL wasVisible = !w->isHidden();
    switch (nCmdShow) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOWMAXIMIZED: w->showMaximized(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED: w->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (w->isWindow()) w->showNormal();
        else w->show();
        break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->show();
        break;
    default: w->show(); break;
    }
    // A window that appears needs its commands' state, as after any message; the frame of a floating
    // bar is the window it floats over.
    if (!wasVisible && nCmdShow != SW_HIDE) {
        QWidget* top = w->isWindow() && w->parentWidget() ? w->parentWidget()->window() : w->window();
        if (CWnd* frame = CWnd::FromHandlePermanent(top)) frame->Impl()->ScheduleIdleUpdate(false);
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    QWidget* w = m_impl->m_widget;
    return w && w->isVisible();
}

BOOL CWnd::IsIconic() const {
    QWidget* w = m_impl->m_widget;
    return w && w->isMinimized();
}

BOOL CWnd::IsZoomed() const {
    QWidget* w = m_impl->m_widget;
    return w && w->isMaximized();
}

CWnd* CWnd::SetFocus() {
    CWnd* previous = GetFocus();
    if (QWidget* w = m_impl->m_widget) {
        w->setFocus(Qt::OtherFocusReason);
        // Kept for GetFocus, since Qt names no focus widget while none of the program's windows is
        // active.
        g_lastFocus = w;
    }
    return previous;
}

// Asks for the actual focus first, then for the focus inside the top modal window, then for the
// widget last given the focus, provided it is still visible. Null when all three fail.
CWnd* CWnd::GetFocus() {
    QWidget* w = QApplication::focusWidget();
    if (!w)
        if (QWidget* modal = AfxTopModalWindow()) w = modal->focusWidget();
    if (!w && g_lastFocus && g_lastFocus->isVisible()) w = g_lastFocus;
    return FromHandle(w);
}

void CWnd::BringWindowToTop() {
    if (QWidget* w = m_impl->m_widget) w->window()->raise();
}

// For a window, the position is that of its frame while the size is without the frame, as Qt's
// move and resize define them. A child is placed within its parent.
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    QWidget* w = m_impl->m_widget;
    if (!w) return;
    w->move(x, y);
    w->resize(nWidth, nHeight);
    if (bRepaint) w->update();
}

void CWnd::MoveWindow(const RECT& rect, BOOL bRepaint) {
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, bRepaint);
}

// The window to be placed behind is ignored, so the stacking order stays. The first two flags are
// exclusions: with no flags the window is both moved and resized.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags) {
    QWidget* w = m_impl->m_widget;
    if (!w) return FALSE;
    if (!(nFlags & SWP_NOMOVE)) w->move(x, y);
    if (!(nFlags & SWP_NOSIZE)) w->resize(cx, cy);
    if (nFlags & SWP_HIDEWINDOW) w->hide();
    if (nFlags & SWP_SHOWWINDOW) {
        if (nFlags & SWP_NOACTIVATE) w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->show();
    }
    return TRUE;
}

void CWnd::GetWindowRect(RECT* rect) const {
    QWidget* w = m_impl->m_widget;
    if (!w) {
        *rect = RECT{};
        return;
    }
    // In screen coordinates, a window is measured with its frame and a child by its own area. The
    // far edges are computed from the size because QRect::right is one less: x 10 with width 5
    // ends at 15, not 14.
    QRect r = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    *rect = CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

void CWnd::GetClientRect(RECT* rect) const {
    QWidget* c = GetClientWidget();
    *rect = c ? CRect(0, 0, c->width(), c->height()) : CRect();
}

void CWnd::ScreenToClient(POINT* pt) const {
    QWidget* c = GetClientWidget();
    if (!c) return;
    QPoint p = c->mapFromGlobal(QPoint(pt->x, pt->y));
    pt->x = p.x();
    pt->y = p.y();
}

// The two corners are converted separately; for a mere shift of origin the size stays the same.
void CWnd::ScreenToClient(RECT* rect) const {
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *rect = CRect(a.x, a.y, b.x, b.y);
}

void CWnd::ClientToScreen(POINT* pt) const {
    QWidget* c = GetClientWidget();
    if (!c) return;
    QPoint p = c->mapToGlobal(QPoint(pt->x, pt->y));
    pt->x = p.x();
    pt->y = p.y();
}

void CWnd::ClientToScreen(RECT* rect) const {
    POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *rect = CRect(a.x, a.y, b.x, b.y);
}

// Marks the area for a later paint from the event loop, where several marks can merge into one.
// UpdateWindow paints without waiting.
void CWnd::Invalidate(BOOL) {
    if (QWidget* c = GetClientWidget()) c->update();
}

void CWnd::InvalidateRect(const RECT* rect, BOOL) {
    QWidget* c = GetClientWidget();
    if (!c) return;
    if (rect) c->update(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
    else c->update();
}

void CWnd::UpdateWindow() {
    if (QWidget* c = GetClientWidget(); c && c->isVisible()) c->repaint();
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    QWidget* w = m_impl->m_widget;
    if (!w) return;
    QRect area;
    QWidget* owner = pAlternateOwner ? pAlternateOwner->GetSafeHwnd() : w->parentWidget();
    if (owner) area = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    else if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
    // Worked out in screen coordinates. An owner at (100, 100) of 400 by 300 has its centre at
    // (299, 249), so a window of 200 by 100 goes to (199, 199). A child's position is then
    // converted to its parent's coordinates.
    QPoint topLeft = area.center() - QPoint(w->width() / 2, w->height() / 2);
    w->move(w->isWindow() || !w->parentWidget() ? topLeft : w->parentWidget()->mapFromGlobal(topLeft));
}

namespace {
// Before its first showing a window has no frame yet: the style's title bar and border stand in for it.
QMargins FrameMarginsOf(QWidget* window) {
    if (window->isVisible() && window->windowHandle()) return window->windowHandle()->frameMargins();
    const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(border, title + border, border, border);
}
}  // namespace

void AfxPlaceWindow(QWidget* window, const QPoint& frameTopLeft, const QSize& clientSize) {
    // The middle of the window picks the screen, so one whose corner hangs over an edge stays
    // where most of it lies. A point on no screen falls back on the window's own or the primary
    // one.
    QScreen* screen = QGuiApplication::screenAt(frameTopLeft + QPoint(clientSize.width() / 2, clientSize.height() / 2));
    if (!screen) screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->resize(clientSize);
        window->move(frameTopLeft);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMarginsOf(window);
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    // Shrunk to the room left by the frame first and grown to the minimum size last, so on a small
    // screen the minimum wins.
    const QSize client = clientSize.boundedTo(room).expandedTo(window->minimumSize());
    const int outerWidth = client.width() + frame.left() + frame.right();
    const int outerHeight = client.height() + frame.top() + frame.bottom();
    // The added 1 makes up for QRect::right naming the last pixel. On an area from 0 to 1919 a
    // window 800 wide may start between 0 and 1120, so 1500 becomes 1120. The inner maximum keeps
    // the range valid for a window wider than the area, which then starts at the left edge.
    const QPoint at(std::clamp(frameTopLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - outerWidth)),
                    std::clamp(frameTopLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outerHeight)));
    window->resize(client);
    window->move(at);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* wp) const {
    QWidget* w = m_impl->m_widget;
    if (!w || !wp) return FALSE;
    *wp = WINDOWPLACEMENT{};
    // Minimized is asked first because a window can be minimized and maximized at once.
    wp->showCmd = w->isMinimized()   ? SW_SHOWMINIMIZED
                  : w->isMaximized() ? SW_SHOWMAXIMIZED
                  : w->isHidden()    ? SW_HIDE
                                     : SW_SHOWNORMAL;
    wp->ptMinPosition = POINT{-1, -1};
    wp->ptMaxPosition = POINT{-1, -1};
    // The normal geometry is the one a maximized or minimized window returns to. When Qt has none,
    // the current geometry stands in.
    QRect r = w->isWindow() ? w->normalGeometry() : w->geometry();
    if (!r.isValid()) r = w->geometry();
    // A window is placed by its frame's corner, as AfxPlaceWindow takes it back.
    if (w->isWindow()) r.moveTopLeft(r.topLeft() - (w->geometry().topLeft() - w->pos()));
    // The corner is the frame's but width and height are the client area's, the same mix that
    // AfxPlaceWindow expects, so a stored placement does not grow with each round.
    wp->rcNormalPosition = CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* wp) {
    QWidget* w = m_impl->m_widget;
    if (!w || !wp) return FALSE;
    const RECT& r = wp->rcNormalPosition;
    // The window returns to normal first, so the rectangle sets its normal place and not that of a
    // maximized or minimized window.
    if (w->isWindow() && (w->isMaximized() || w->isMinimized())) w->showNormal();
    if (w->isWindow()) AfxPlaceWindow(w, QPoint(r.left, r.top), QSize(r.right - r.left, r.bottom - r.top));
    else w->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    switch (wp->showCmd) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOWMAXIMIZED: w->showMaximized(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        // Minimizing on top of the maximized state lets the window come back maximized.
        if (wp->flags & WPF_RESTORETOMAXIMIZED) w->showMaximized();
        w->showMinimized();
        break;
    default: ShowWindow(int(wp->showCmd)); break;
    }
    return TRUE;
}

// The visible, disabled and child bits are worked out from the widget at each call, so they also
// follow changes made directly through Qt.
DWORD CWnd::GetStyle() const {
    QWidget* w = m_impl->m_widget;
    DWORD style = m_impl->m_style;
    if (w && !w->isHidden()) style |= WS_VISIBLE;
    if (w && w->testAttribute(Qt::WA_ForceDisabled)) style |= WS_DISABLED;
    if (w && !w->isWindow()) style |= WS_CHILD;
    return style;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT) {
    DWORD before = GetStyle();
    // The bits that GetStyle derives are not stored: visibility and disabling are applied to the
    // widget below, and the child bit depends on whether the widget is a window.
    m_impl->m_style = (m_impl->m_style & ~dwRemove) | (dwAdd & ~(WS_VISIBLE | WS_DISABLED | WS_CHILD));
    if (dwRemove & WS_VISIBLE) ShowWindow(SW_HIDE);
    if (dwAdd & WS_VISIBLE) ShowWindow(SW_SHOWNA);
    if (dwRemove & WS_DISABLED) EnableWindow(TRUE);
    if (dwAdd & WS_DISABLED) EnableWindow(FALSE);
    // Adding a style that was already set changes nothing and gives FALSE.
    return before != GetStyle();
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_impl->PostToWindow(message, wParam, lParam) ? TRUE : FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    {
        std::lock_guard lock(m_impl->m_postMutex);
        // The lock covers just the check. It is released before Dispatch because a handler that
        // posts to this window takes the same mutex.
        if (!m_impl->m_exists) return 0;
    }
    // On the window's own thread the call must be direct: a blocking queued call to oneself would
    // wait forever.
    if (QThread::currentThread() == m_impl->thread()) return m_impl->Dispatch(message, wParam, lParam);
    LRESULT result = 0;
    // The sender sleeps until the window's thread has run the message, which keeps the captured
    // references valid. That thread has to be processing events and must not be waiting for the
    // sender in turn.
    QMetaObject::invokeMethod(
        m_impl.get(),
        [&] {
            if (m_impl->m_widget) result = m_impl->Dispatch(message, wParam, lParam);
        },
        Qt::BlockingQueuedConnection);
    return result;
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* c = GetDlgItem(nID);
    return c ? c->SendMessage(message, wParam, lParam) : 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Commands and notifications are matched by identifier and code as well as by message, so they
    // leave before the plain map lookup.
    if (message == WM_COMMAND) return OnCommand(wParam, lParam) ? 0 : DefWindowProc(message, wParam, lParam);
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, &result) ? result : DefWindowProc(message, wParam, lParam);
    AfxCallArgs args;
    args.wParam = wParam;
    args.lParam = lParam;
    args.result = &result;
    // A map entry takes precedence over the virtual handler below, and its result is what the
    // sender gets.
    if (DispatchToMap(message, 0, args)) return result;
    // The halves are read with their sign, so a point left of or above the window stays negative.
    CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_CREATE: return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_TIMER: OnTimer(wParam); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SIZE: OnSize(UINT(wParam), pt.x, pt.y); return 0;
    case WM_MOVE: OnMove(pt.x, pt.y); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_SHOWWINDOW: OnShowWindow(BOOL(wParam), UINT(lParam)); return 0;
    case WM_SETFOCUS: OnSetFocus(reinterpret_cast<CWnd*>(wParam)); return 0;
    case WM_KILLFOCUS: OnKillFocus(reinterpret_cast<CWnd*>(wParam)); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown(UINT(wParam), pt); return 0;
    case WM_LBUTTONUP: OnLButtonUp(UINT(wParam), pt); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(UINT(wParam), pt); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(UINT(wParam), pt); return 0;
    case WM_RBUTTONUP: OnRButtonUp(UINT(wParam), pt); return 0;
    case WM_MOUSEMOVE: OnMouseMove(UINT(wParam), pt); return 0;
    case WM_MOUSEWHEEL: return OnMouseWheel(LOWORD(wParam), SHORT(HIWORD(wParam)), pt);
    case WM_KEYDOWN: OnKeyDown(UINT(wParam), UINT(lParam & 0xFFFF), 0); return 0;
    case WM_KEYUP: OnKeyUp(UINT(wParam), UINT(lParam & 0xFFFF), 0); return 0;
    case WM_CHAR: OnChar(UINT(wParam), UINT(lParam & 0xFFFF), 0); return 0;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<QWidget*>(lParam)));
        return 0;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<QWidget*>(lParam)));
        return 0;
    case WM_CONTEXTMENU: OnContextMenu(reinterpret_cast<CWnd*>(wParam), pt); return 0;
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return 0;
    default: return DefWindowProc(message, wParam, lParam);
    }
}

// Closing is the one message with a default action. A handler for WM_CLOSE that does not pass it
// on here keeps the window open.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) DestroyWindow();
    return 0;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Menus and accelerators (no control in lParam) are plain commands.
    int code = lParam ? int(SHORT(HIWORD(wParam))) : CN_COMMAND;
    return OnCmdMsg(LOWORD(wParam), code, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return FALSE;
    // The sending control's own object may take the notification first; the parent's map is tried
    // if it declines. A window that is its own sender skips this step.
    if (header->hwndFrom && header->hwndFrom != this &&
        header->hwndFrom->OnChildNotify(WM_NOTIFY, header->idFrom, lParam, pResult))
        return TRUE;
    AfxCallArgs args;
    args.id = UINT(header->idFrom);
    args.lParam = lParam;
    args.extra = header;
    args.result = pResult;
    return DispatchToMap(WM_NOTIFY, header->code, args);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult) {
    if (message != WM_NOTIFY) return FALSE;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    AfxCallArgs args;
    args.id = UINT(header->idFrom);
    args.lParam = lParam;
    args.extra = header;
    args.result = pResult;
    // The separate message number keeps a control's entries for its own notifications apart from
    // those for notifications of its children.
    return DispatchToMap(WM_REFLECT_NOTIFY, header->code, args);
}

// Returns 0 and starts nothing while there is no window. Timers belong to this object, and
// WindowGone kills those still running.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*) {
    if (!m_impl->m_widget) return 0;
    return CWndTimers::Instance().Set(this, nIDEvent, nElapse);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return CWndTimers::Instance().Kill(this, nIDEvent); }

void CWnd::DragAcceptFiles(BOOL bAccept) {
    // The event filter goes by this flag, while Qt delivers drag events only to widgets that
    // accept drops, hence both settings.
    m_impl->m_acceptFiles = bAccept;
    if (QWidget* c = GetClientWidget()) c->setAcceptDrops(bAccept);
    if (QWidget* w = m_impl->m_widget) w->setAcceptDrops(bAccept);
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
    QWidget* client = GetClientWidget();
    if (!client) return;
    for (QWidget* c : client->findChildren<QWidget*>()) {
        // findChildren goes through all levels and into owned dialogs, whose controls belong to a
        // window of their own.
        if (c->window() != client->window()) continue;
        bool ok = false;
        UINT id = c->objectName().toUInt(&ok);
        // A control without a numeric name, or with number 0, stands for no command.
        if (!ok || !id) continue;
        ControlCmdUI ui(c);
        ui.m_nID = id;
        // Only a push button stands for a command; a field, a list or a text without a handler stays usable.
        ui.DoUpdate(pTarget, bDisableIfNoHandler && qobject_cast<QPushButton*>(c) != nullptr);
    }
}

// The last call in DestroyWindow, made when the widget is gone and the object unbound, so an
// override may delete the object.
void CWnd::PostNcDestroy() {}
// Runs from the event loop after messages have been handled; AfxIdleUpdateWithMenus tells an
// override whether menus are due as well.
void CWnd::OnIdleUpdate() {}
// An override that returns -1 makes Create destroy the window again and report failure.
int CWnd::OnCreate(LPCREATESTRUCT) { return 0; }
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnPaint() {}
void CWnd::OnSize(UINT, int, int) {}
void CWnd::OnMove(int, int) {}
void CWnd::OnClose() { DefWindowProc(WM_CLOSE, 0, 0); }
void CWnd::OnDestroy() {}
void CWnd::OnShowWindow(BOOL, UINT) {}
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnRButtonDown(UINT, CPoint) {}
void CWnd::OnRButtonUp(UINT, CPoint) {}
void CWnd::OnMouseMove(UINT, CPoint) {}
// FALSE passes the turn on to Qt, so the widget under the pointer can still scroll by itself.
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return FALSE; }
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnKeyUp(UINT, UINT, UINT) {}
void CWnd::OnChar(UINT, UINT, UINT) {}
void CWnd::OnHScroll(UINT, UINT, CWnd*) {}
void CWnd::OnVScroll(UINT, UINT, CWnd*) {}
void CWnd::OnContextMenu(CWnd*, CPoint) {}
void CWnd::OnDropFiles(HDROP) {}
