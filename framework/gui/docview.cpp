/*
 * Keeps a document's data, file and views in step. Loading and saving both pass through a memory
 * file and Serialize, so the disk is read or written as a whole. Commands reach a view first and
 * then its document, whose Save, Save As and Close handlers end in DoSave or OnCloseDocument.
 * Document and view point at each other: AddView and RemoveView change both sides, and either
 * destructor may come first only if the link has been undone. Documents and views delete
 * themselves, so both must be created with new.
 */
#include "docview.h"
#include <algorithm>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "dc.h"
#include "docapp.h"
#include "docids.h"
#include "doctemplate.h"
#include "filedialog.h"
#include "framewnd.h"
#include "mdiframe.h"
#include "msgbox.h"
#include "sdiframe.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument() {
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
    DeleteContents();
    try {
        // The file is read whole before Serialize starts, and a failed read ends in the same
        // handlers as damaged data.
        CMemFile file(ReadWholeFile(lpszPathName));
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        ar.Close();
    } catch (CArchiveException& e) {
        // The archive reads a copy in memory, which has no name: the message names the file.
        if (e.m_strFileName.empty()) e.m_strFileName = lpszPathName;
        // Whatever Serialize had filled in before the exception is dropped before the message
        // appears.
        DeleteContents();
        AfxReportError(e);
        return FALSE;
    } catch (const CException& e) {
        DeleteContents();
        AfxReportError(e);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* lpszPathName) {
    try {
        CMemFile file;
        {
            // The archive is closed and gone before the bytes are taken from the memory file. If
            // Serialize throws, the file on disk has not been touched and the document stays
            // modified.
            CArchive ar(&file, CArchive::store);
            Serialize(ar);
            ar.Close();
        }
        WriteFileAtomically(lpszPathName, file.Data().data(), file.Data().size());
    } catch (const CException& e) {
        AfxReportError(e);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // Destroying the last frame would close the document again: the views are let go first.
    std::vector<CFrameWnd*> frames;
    // Several views can share one frame; each frame is listed once, or it would be destroyed
    // twice.
    for (CView* v : m_views)
        if (CFrameWnd* f = v->GetParentFrame(); f && std::find(frames.begin(), frames.end(), f) == frames.end())
            frames.push_back(f);
    // With the pointer cleared, ~CView no longer calls RemoveView on this document while its frame
    // goes down.
    for (CView* v : m_views) v->m_pDocument = nullptr;
    m_views.clear();
    for (CFrameWnd* f : frames) f->DestroyWindow();
    // Called here because a call from ~CDocument would no longer reach a derived class's override.
    // After the delete, no caller may touch the document.
    DeleteContents();
    delete this;
}

void CDocument::DeleteContents() {}

BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    CString name = m_strPathName.empty() ? m_strTitle : PathFileName(m_strPathName);
    CString prompt;
    prompt.Format("Save changes to %s?", name.c_str());
    switch (AfxMessageBox(prompt.c_str(), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    // A failed save or a cancelled file dialog returns FALSE as well, so the document stays open
    // and no changes are lost.
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    // With views in frames A and B, closing A finds the view in B and asks nothing; closing B
    // afterwards finds no other frame and asks.
    for (CView* v : m_views)
        if (v->GetParentFrame() != pFrame) return TRUE;
    return SaveModified();
}

void CDocument::SetTitle(const char* lpszTitle) {
    m_strTitle = lpszTitle ? lpszTitle : "";
    for (CView* v : m_views)
        if (CFrameWnd* f = v->GetParentFrame()) f->SetWindowText(m_strTitle.c_str());
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd())) frame->OnUpdateFrameTitle();
    else if (auto* single = dynamic_cast<CSingleDocFrame*>(AfxGetMainWnd())) single->OnUpdateFrameTitle();
}

void CDocument::SetPathName(const char* lpszPathName, BOOL bAddToMRU) {
    m_strPathName = lpszPathName ? lpszPathName : "";
    SetTitle(PathFileName(m_strPathName).c_str());
    if (auto* app = dynamic_cast<CDocWinApp*>(AfxGetApp()); app && bAddToMRU) app->AddToRecentFileList(m_strPathName.c_str());
}

void CDocument::AddView(CView* pView) {
    // A view is listed at most once, so adding it again changes nothing.
    if (!pView || std::find(m_views.begin(), m_views.end(), pView) != m_views.end()) return;
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
    if (pView && pView->m_pDocument == this) pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // The copy keeps the loop valid when an OnUpdate adds or removes a view.
    const std::vector<CView*> views = m_views;
    for (CView* v : views)
        if (v != pSender) v->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.empty() ? nullptr : m_strPathName.c_str()); }

// An empty or null path brings up the save dialog. The path and title change only after a
// successful write, and only with bReplace; without it they stay as they were.
BOOL CDocument::DoSave(const char* lpszPathName, BOOL bReplace) {
    CString path = lpszPathName ? lpszPathName : "";
    if (path.empty()) {
        CString ext, filter;
        if (m_pDocTemplate) {
            m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt);
            filter = m_pDocTemplate->GetFilter();
        }
        CString suggested = m_strTitle;
        // "Untitled1" with the extension ".txt" is suggested as "Untitled1.txt"; a title that
        // already has a dot is left alone.
        if (!ext.empty() && suggested.Find('.') < 0) suggested += ext;
        // The dialog adds the dot itself, so a leading dot is skipped: ".txt" is passed as "txt".
        CFileDialog dlg(FALSE, ext.empty() ? nullptr : ext.c_str() + (ext[0] == '.' ? 1 : 0), suggested.c_str(),
                        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.empty() ? nullptr : filter.c_str());
        if (dlg.DoModal() != IDOK) return FALSE;
        path = dlg.GetPathName();
    }
    if (!OnSaveDocument(path.c_str())) return FALSE;
    if (bReplace) SetPathName(path.c_str());
    return TRUE;
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }

void CDocument::OnFileClose() {
    if (SaveModified()) OnCloseDocument();
}

CView::CView() = default;

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra)) return TRUE;
    return m_pDocument ? m_pDocument->OnCmdMsg(nID, nCode, pExtra) : FALSE;
}

// Has to follow the same route as OnCmdMsg, or the answer would not match where the command really
// goes.
bool CView::HasCommandHandler(UINT nID) const {
    return CWnd::HasCommandHandler(nID) || (m_pDocument && m_pDocument->HasCommandHandler(nID));
}

CFrameWnd* CView::GetParentFrame() const {
    // Climbs the parents, since the view may sit in other windows inside the frame.
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* f = dynamic_cast<CFrameWnd*>(w)) return f;
    return nullptr;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    // No print info is passed, so an override can tell painting from printing by a null pInfo.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::PostNcDestroy() { delete this; }
