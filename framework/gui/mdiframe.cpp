/*
 * Runs the main window of a multiple-document program on top of QMdiArea, together with the child
 * frames that each hold one view of a document. A child builds its window inside the frame's area,
 * sizes and places it, creates the view and attaches it to the document. Activation, closing and
 * area signals all lead to OnUpdateFrameMenu, which brings menu, active view, accelerators and
 * title into line with the current child. Commands travel the other way, from the frame through
 * the active child to its view, then back outwards until one handles them.
 */
#include "mdiframe.h"
#include <algorithm>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QVBoxLayout>
#include "docapp.h"
#include "docids.h"
#include "doctemplate.h"
#include "docview.h"
#include "wndimpl.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND(ID_WINDOW_CASCADE, OnWindowCascade)
    ON_COMMAND(ID_WINDOW_TILE_HORZ, OnWindowTile)
    ON_COMMAND(ID_WINDOW_ARRANGE, OnWindowArrange)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
END_MESSAGE_MAP()

namespace {
// The zero margins let the content fill the client widget edge to edge; the layout belongs to the
// client and resizes the content with it.
void FillWithLayout(QWidget* client, QWidget* content) {
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}
}  // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd) {
    // Stored before anything else because OnUpdateFrameMenu falls back to this id for the
    // accelerators.
    m_nIDResource = nIDResource;
    CString title = AfxGetAppName();
    if (!Create(nullptr, title.c_str(), dwDefaultStyle, CRect(0, 0, 1000, 720), pParentWnd, 0)) return FALSE;
    if (m_defaultMenu.LoadMenu(nIDResource)) SetMenu(&m_defaultMenu);
    LoadAccelTable(nIDResource);
    OnUpdateFrameMenu();
    return TRUE;
}

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT) {
    m_mdiArea = new QMdiArea(GetClientWidget());
    FillWithLayout(GetClientWidget(), m_mdiArea);
    // A null window leaves m_pLastActive as it was, so losing the activation does not forget the
    // child last used. The area is the context object, so the connection ends with it.
    QObject::connect(m_mdiArea, &QMdiArea::subWindowActivated, m_mdiArea, [this](QMdiSubWindow* sub) {
        if (sub) m_pLastActive = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(sub->widget()));
        OnUpdateFrameMenu();
    });
    return 0;
}

// Moves the area down by raising the top margin of the layout made in OnCreate; a negative height
// counts as 0.
void CMDIFrameWnd::SetClientTopBand(int height) {
    if (QLayout* layout = GetClientWidget() ? GetClientWidget()->layout() : nullptr)
        layout->setContentsMargins(0, std::max(height, 0), 0, 0);
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const {
    std::vector<CMDIChildWnd*> out;
    if (!m_mdiArea) return out;
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
        if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(sub->widget()))) out.push_back(child);
    return out;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    if (!m_mdiArea) return nullptr;
    // Without the focus (offscreen, or another program in front) the area has no active window; the
    // one it would activate still counts.
    if (QMdiSubWindow* sub = m_mdiArea->currentSubWindow())
        if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(sub->widget()))) return child;
    // m_pLastActive is only compared with the children still in the area, not dereferenced. If it
    // is not among them, the last child in the list is taken.
    const std::vector<CMDIChildWnd*> children = GetChildFrames();
    for (CMDIChildWnd* c : children)
        if (c == m_pLastActive) return c;
    return children.empty() ? nullptr : children.back();
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pChild) {
    if (!pChild || !m_mdiArea) return;
    m_pLastActive = pChild;
    if (QWidget* w = pChild->GetSafeHwnd())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            sub->show();
            // The position chosen at creation is applied after show and then dropped, so a later
            // activation leaves the child where the user moved it.
            if (pChild->m_firstPosition) sub->move(*pChild->m_firstPosition);
            pChild->m_firstPosition.reset();
            m_mdiArea->setActiveSubWindow(sub);
        }
    OnUpdateFrameMenu();
}

void CMDIFrameWnd::OnUpdateFrameMenu() {
    CMDIChildWnd* active = MDIGetActive();
    CMenu* menu = nullptr;
    if (active && active->GetResourceID()) {
        const UINT id = active->GetResourceID();
        auto it = m_docMenus.find(id);
        if (it == m_docMenus.end()) {
            auto loaded = std::make_unique<CMenu>();
            // A failed load is kept as a null entry, so the id is not tried again at each update
            // and the default menu serves instead.
            if (!loaded->LoadMenu(id)) loaded.reset();
            it = m_docMenus.emplace(id, std::move(loaded)).first;
        }
        menu = it->second.get();
    }
    if (!menu && m_defaultMenu.GetSafeHmenu()) menu = &m_defaultMenu;
    if (menu && menu != GetMenu()) SetMenu(menu);
    if (CView* now = active ? active->GetActiveView() : nullptr; now != m_pActiveView) {
        CView* old = m_pActiveView;
        // Set before the two calls, so an update started from inside OnActivateView sees no change
        // and does not notify again. The old view hears first, then the new one.
        m_pActiveView = now;
        if (old) old->OnActivateView(FALSE, now, old);
        if (now) now->OnActivateView(TRUE, now, old);
    }
    LoadAccelTable(active && active->GetResourceID() && AfxFindAccelerators(active->GetResourceID())
                       ? active->GetResourceID()
                       : m_nIDResource);
    if (auto* app = dynamic_cast<CDocWinApp*>(AfxGetApp())) app->UpdateRecentFileMenu();
    OnUpdateFrameTitle();
}

void CMDIFrameWnd::OnUpdateFrameTitle() {
    CString title = AfxGetAppName();
    if (CMDIChildWnd* active = MDIGetActive())
        if (CDocument* doc = active->GetActiveDocument(); doc && !doc->GetTitle().empty())
            title += " - " + doc->GetTitle();
    if (QWidget* w = GetSafeHwnd()) w->setWindowTitle(ToQt(title));
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    if (CMDIChildWnd* active = MDIGetActive(); active && active->OnCmdMsg(nID, nCode, pExtra)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra);
}

// Follows the same route as OnCmdMsg; keep the two in step, or a command's reported handler will
// not match its delivery.
bool CMDIFrameWnd::HasCommandHandler(UINT nID) const {
    if (CMDIChildWnd* active = MDIGetActive(); active && active->HasCommandHandler(nID)) return true;
    return CFrameWnd::HasCommandHandler(nID);
}

void CMDIFrameWnd::OnClose() {
    auto* app = dynamic_cast<CDocWinApp*>(AfxGetApp());
    if (app && !app->SaveAllModified()) return;
    // Documents close while the frame still exists, since each child's DestroyWindow calls back
    // into it.
    if (app) app->CloseAllDocuments();
    DestroyWindow();
}

void CMDIFrameWnd::OnWindowCascade() {
    if (m_mdiArea) m_mdiArea->cascadeSubWindows();
}

void CMDIFrameWnd::OnWindowTile() {
    if (m_mdiArea) m_mdiArea->tileSubWindows();
}

void CMDIFrameWnd::OnWindowArrange() {
    if (m_mdiArea) m_mdiArea->tileSubWindows();
}

void CMDIFrameWnd::OnWindowNew() {
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active ? active->GetActiveDocument() : nullptr;
    if (!doc || !doc->GetDocTemplate()) return;
    if (CMDIChildWnd* frame = doc->GetDocTemplate()->CreateNewFrame(doc)) {
        // Only the view in the new frame gets its initial update; the document's other views keep
        // their state.
        for (CView* v : doc->GetViews())
            if (v->GetParentFrame() == frame) v->OnInitialUpdate();
        frame->SetWindowText(doc->GetTitle().c_str());
        frame->ShowWindow(SW_SHOW);
        frame->MDIActivate();
    }
}

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() = default;

// On failure the object destroys itself, so it must come from new and the caller must not touch it
// after FALSE.
BOOL CMDIChildWnd::CreateInFrame(CMDIFrameWnd* pFrame, CDocument* pDoc, const CRuntimeClass* pViewClass,
                                 UINT nIDResource) {
    if (!pFrame || !pFrame->m_mdiArea || !pDoc) {
        delete this;
        return FALSE;
    }
    m_pMDIFrame = pFrame;
    m_nIDResource = nIDResource;
    if (!Create(nullptr, pDoc->GetTitle().c_str(), WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0)) {
        delete this;
        return FALSE;
    }
    QMdiSubWindow* sub = pFrame->m_mdiArea->addSubWindow(GetSafeHwnd());
    // A new child takes three quarters of the client area, as a default-placed one does; before the frame
    // is laid out its area is the frame's.
    QSize area = pFrame->m_mdiArea->viewport()->size();
    if (!pFrame->GetSafeHwnd()->isVisible()) area = pFrame->GetSafeHwnd()->size();
    sub->resize(std::max(area.width() * 3 / 4, 200), std::max(area.height() * 3 / 4, 150));
    // Each new child one title height below and right of the last, back at the corner when it would
    // leave the area: the area's own placing puts a child beside the others, past the frame's edge.
    const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    // The list already holds the new child, hence the minus one. With a 30 pixel step and a 1000
    // by 700 area, a child is 750 by 525: five others put it at 150,150, while six would reach 180
    // + 525 = 705, so it goes to 0,0.
    const int others = int(pFrame->m_mdiArea->subWindowList().size()) - 1;
    QPoint at(step * others, step * others);
    if (at.x() + sub->width() > area.width() || at.y() + sub->height() > area.height()) at = QPoint(0, 0);
    sub->move(at);
    m_firstPosition = at;
    auto* view = pViewClass ? dynamic_cast<CView*>(pViewClass->CreateObject()) : nullptr;
    if (!view || !view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), this, AFX_IDW_PANE_FIRST)) {
        delete view;
        // The child is in the area by now, so DestroyWindow is used to remove the sub window too.
        DestroyWindow();
        return FALSE;
    }
    FillWithLayout(GetClientWidget(), view->GetSafeHwnd());
    pDoc->AddView(view);
    m_pView = view;
    return TRUE;
}

CDocument* CMDIChildWnd::GetActiveDocument() const { return m_pView ? m_pView->GetDocument() : nullptr; }

void CMDIChildWnd::MDIActivate() {
    if (m_pMDIFrame) m_pMDIFrame->MDIActivate(this);
}

// Tries the view, then this frame's own handlers, calling CCmdTarget directly and so bypassing
// CFrameWnd's version.
BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    if (m_pView && m_pView->OnCmdMsg(nID, nCode, pExtra)) return TRUE;
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra);
}

bool CMDIChildWnd::HasCommandHandler(UINT nID) const {
    return (m_pView && m_pView->HasCommandHandler(nID)) || CCmdTarget::HasCommandHandler(nID);
}

void CMDIChildWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    // The document can refuse the close, which leaves the frame open.
    if (doc && !doc->CanCloseFrame(this)) return;
    const bool last = doc && doc->GetViews().size() <= 1;
    if (last) doc->OnCloseDocument();  // destroys this frame
    else DestroyWindow();
}

BOOL CMDIChildWnd::DestroyWindow() {
    QWidget* w = GetSafeHwnd();
    // The QPointer turns null if the base call already destroys the sub window, which prevents a
    // second delete.
    QPointer<QMdiSubWindow> sub = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
    CMDIFrameWnd* frame = m_pMDIFrame;
    // The frame's pointers to this child and its view are cleared first, so the update below
    // cannot notify a destroyed view.
    if (frame && frame->m_pLastActive == this) frame->m_pLastActive = nullptr;
    if (frame && m_pView && frame->m_pActiveView == m_pView) frame->m_pActiveView = nullptr;
    m_pView = nullptr;
    const BOOL done = CFrameWnd::DestroyWindow();
    if (sub) delete sub.data();
    // PostNcDestroy deletes this object, so only locals are used after the base call. The update
    // picks the next child's menu and title.
    if (frame && frame->IsWindow()) frame->OnUpdateFrameMenu();
    return done;
}

void CMDIChildWnd::PostNcDestroy() { delete this; }
