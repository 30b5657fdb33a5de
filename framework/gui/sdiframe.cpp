/*
 * Runs an application with one main frame, one view and one document that is reused.
 * CSingleDocTemplate makes the document and has the frame build its view on the first open; later
 * opens load into the same pair. Commands try the view before the frame, and closing goes through
 * the document, which may refuse.
 */
#include "sdiframe.h"
#include <QVBoxLayout>
#include <QWidget>
#include "framework/core/trace.h"
#include "docview.h"
#include "winapp.h"

IMPLEMENT_DYNAMIC(CSingleDocFrame, CFrameWnd)

namespace {
constexpr UINT kPaneFirst = 0xE900;
}  // namespace

BOOL CSingleDocFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd) {
    return Create(nullptr, AfxGetAppName(), dwDefaultStyle, CRect(0, 0, 1000, 720), pParentWnd, nIDResource);
}

// pDoc must not be null. The view joins the document only once its window exists, so a failed
// creation leaves the document and m_pView as they were.
BOOL CSingleDocFrame::CreateView(CDocument* pDoc, const CRuntimeClass* pViewClass) {
    auto* view = pViewClass ? dynamic_cast<CView*>(pViewClass->CreateObject()) : nullptr;
    if (!view || !view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), this, kPaneFirst)) {
        TRACE("The view of the single-document frame cannot be created\n");
        delete view;
        return FALSE;
    }
    auto* layout = new QVBoxLayout(GetClientWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view->GetSafeHwnd());
    pDoc->AddView(view);
    m_pView = view;
    return TRUE;
}

CDocument* CSingleDocFrame::GetActiveDocument() const { return m_pView ? m_pView->GetDocument() : nullptr; }

void CSingleDocFrame::OnUpdateFrameTitle() {
    CDocument* doc = GetActiveDocument();
    CString title = doc ? doc->GetTitle() : CString();
    // A document titled Notes gives Notes, a dash and the application's name; without a title the
    // name stands alone.
    SetWindowText((title.empty() ? CString(AfxGetAppName()) : title + " - " + AfxGetAppName()).c_str());
}

BOOL CSingleDocFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    if (m_pView && m_pView->OnCmdMsg(nID, nCode, pExtra)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra);
}

bool CSingleDocFrame::HasCommandHandler(UINT nID) const {
    return (m_pView && m_pView->HasCommandHandler(nID)) || CFrameWnd::HasCommandHandler(nID);
}

BOOL CSingleDocFrame::DestroyWindow() {
    // Cleared before the base call so that commands and title updates during the teardown do not
    // reach a view being destroyed.
    m_pView = nullptr;
    return CFrameWnd::DestroyWindow();
}

void CSingleDocFrame::OnClose() {
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->SaveModified()) return;
    // Closing the document destroys this frame with it.
    if (doc) doc->OnCloseDocument();
    else DestroyWindow();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
    auto* frame = dynamic_cast<CSingleDocFrame*>(AfxGetMainWnd());
    if (!frame) return nullptr;
    CDocument* doc = GetDocuments().empty() ? nullptr : GetDocuments().front();
    // Asked before anything is loaded: a refusal keeps the document as it is.
    if (doc && !doc->SaveModified()) return nullptr;
    if (!doc) {
        doc = GetDocClass() ? dynamic_cast<CDocument*>(GetDocClass()->CreateObject()) : nullptr;
        if (!doc) {
            TRACE("The document class cannot be created\n");
            return nullptr;
        }
        AttachDocument(doc);
        if (!frame->CreateView(doc, GetViewClass())) {
            delete doc;
            return nullptr;
        }
    }
    bool opened = true;
    if (lpszPathName && *lpszPathName) {
        opened = doc->OnOpenDocument(lpszPathName);
        if (opened) doc->SetPathName(lpszPathName);
    }
    // A file that fails to open leaves a new untitled document in the frame, yet the caller gets
    // null.
    if (!opened || !lpszPathName || !*lpszPathName) {
        doc->SetTitle(NextUntitledTitle().c_str());
        if (!doc->OnNewDocument()) opened = false;
    }
    for (CView* v : doc->GetViews()) v->OnInitialUpdate();
    if (bMakeVisible) frame->ShowWindow(SW_SHOW);
    return opened ? doc : nullptr;
}
