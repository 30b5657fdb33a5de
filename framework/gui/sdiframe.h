// The single-document program: one document at a time, shown in the one view that fills the main frame.
// File New and Open reuse that document and view; commands reach the view (then its document) first,
// then the frame and the application.
#pragma once
#include "doctemplate.h"
#include "framewnd.h"

class CDocument;
class CView;

class CSingleDocFrame : public CFrameWnd {
    DECLARE_DYNAMIC(CSingleDocFrame)
public:
    // The frame with the menu and accelerators of nIDResource.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = nullptr);
    // The view of the class on the document, filling the client area.
    BOOL CreateView(CDocument* pDoc, const CRuntimeClass* pViewClass);
    CView* GetActiveView() const { return m_pView; }
    CDocument* GetActiveDocument() const;
    // "document - program".
    void OnUpdateFrameTitle();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    bool HasCommandHandler(UINT nID) const override;
    BOOL DestroyWindow() override;

protected:
    // The document may refuse; then the program stays open.
    void OnClose() override;

private:
    CView* m_pView = nullptr;
};

class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    // The one document, new (no path) or read from the file, in the main frame's view; null when the
    // current document refused to go, or the file could not be read (the document is then new and empty).
    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;
};
