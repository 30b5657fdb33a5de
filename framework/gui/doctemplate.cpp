/*
 * Opens documents of one type: OpenDocumentFile creates the document from its runtime class,
 * attaches it, builds a child frame around it, and then loads the file or starts an empty
 * document. The open documents stand in m_docs; AttachDocument enters them, and a document's
 * destructor takes itself out through RemoveDocument. Names, filter and extension are cut out of
 * one string on demand.
 */
#include "doctemplate.h"
#include <algorithm>
#include "framework/core/trace.h"
#include "docview.h"
#include "mdiframe.h"
#include "winapp.h"

CDocTemplate::CDocTemplate(UINT nIDResource, const char* lpszDocString, const CRuntimeClass* pDocClass,
                           const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_strDocStrings(lpszDocString ? lpszDocString : ""), m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() {
    // The loop walks a copy, and each back pointer is cleared before the delete, so that
    // ~CDocument does not call RemoveDocument on a template that is being destroyed.
    const std::vector<CDocument*> docs = m_docs;
    for (CDocument* d : docs) {
        d->m_pDocTemplate = nullptr;
        delete d;
    }
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
    rString.Empty();
    size_t start = 0;
    // Part n starts after the nth line break: filterExt is 4, so four breaks are skipped. A part
    // that is missing and one that is empty both give FALSE and an empty rString.
    for (int i = 0; i < int(index); ++i) {
        start = m_strDocStrings.find('\n', start);
        if (start == CString::npos) return FALSE;
        ++start;
    }
    const size_t end = m_strDocStrings.find('\n', start);
    rString = m_strDocStrings.substr(start, end == CString::npos ? CString::npos : end - start);
    return !rString.empty();
}

CString CDocTemplate::GetFilter() const {
    CString name, ext;
    if (!GetDocString(name, filterName) || !GetDocString(ext, filterExt)) return CString();
    return name + "|*" + ext + "||";
}

void CDocTemplate::AttachDocument(CDocument* pDoc) {
    pDoc->m_pDocTemplate = this;
    m_docs.push_back(pDoc);
}

CString CDocTemplate::NextUntitledTitle() {
    CString name;
    // The count goes up at each call and never back, so a number is not used twice, even when the
    // new document then fails.
    if (!GetDocString(name, fileNewName)) GetDocString(name, docName);
    if (name.empty()) name = "Untitled";
    name.AppendFormat("%d", ++m_nUntitledCount);
    return name;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) { m_docs.erase(std::remove(m_docs.begin(), m_docs.end(), pDoc), m_docs.end()); }

CMDIChildWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc) {
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!mdi || !m_pFrameClass || !m_pViewClass) return nullptr;
    auto* frame = dynamic_cast<CMDIChildWnd*>(m_pFrameClass->CreateObject());
    if (!frame) {
        TRACE("The child frame class %s cannot be created\n", m_pFrameClass->m_lpszClassName);
        return nullptr;
    }
    if (!frame->CreateInFrame(mdi, pDoc, m_pViewClass, m_nIDResource)) return nullptr;  // deletes itself
    return frame;
}

CDocument* CDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) {
    auto* doc = m_pDocClass ? dynamic_cast<CDocument*>(m_pDocClass->CreateObject()) : nullptr;
    if (!doc) {
        TRACE("The document class cannot be created\n");
        return nullptr;
    }
    AttachDocument(doc);
    CMDIChildWnd* frame = CreateNewFrame(doc);
    if (!frame) {
        // No frame was made, so a plain delete is enough; the destructor takes the document out of
        // m_docs.
        delete doc;
        return nullptr;
    }
    if (lpszPathName && *lpszPathName) {
        if (!doc->OnOpenDocument(lpszPathName)) {
            // The frame exists by now, so the document has to go through OnCloseDocument, which
            // also deletes it; doc is dangling afterwards.
            doc->OnCloseDocument();
            return nullptr;
        }
        doc->SetPathName(lpszPathName);
    } else {
        doc->SetTitle(NextUntitledTitle().c_str());
        if (!doc->OnNewDocument()) {
            doc->OnCloseDocument();
            return nullptr;
        }
    }
    // The first update comes after loading, so the views see the finished contents.
    for (CView* v : doc->GetViews()) v->OnInitialUpdate();
    if (bMakeVisible) {
        frame->ShowWindow(SW_SHOW);
        frame->MDIActivate();
    }
    return doc;
}
