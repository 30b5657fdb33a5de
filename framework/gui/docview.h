// Documents and their views: a document holds the data and is saved and loaded through the archive; each
// view shows it in a child frame and routes the commands it does not handle to its document.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "cmdtarget.h"
#include "wnd.h"

class CArchive;
class CDC;
class CDocTemplate;
class CFrameWnd;
class CPrintInfo;
class CView;
class QImage;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    // A new, empty document: DeleteContents and not modified.
    virtual BOOL OnNewDocument();
    // Reads the file through Serialize; a damaged file gives its message, and the document is left empty.
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    // Writes through Serialize so that the file on disk is either the old or the new one, whole.
    virtual BOOL OnSaveDocument(const char* lpszPathName);
    // Destroys the document's frames and the document itself.
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    // TRUE when the document may be closed: unmodified, or saved or discarded at the user's answer.
    virtual BOOL SaveModified();
    // The last frame of the document asks SaveModified; other frames close freely.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // The title becomes the file name; bAddToMRU puts the path into the recent-file list.
    virtual void SetPathName(const char* lpszPathName, BOOL bAddToMRU = TRUE);
    virtual BOOL IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_views; }
    // OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // Save, Save As and Close.
    BOOL DoFileSave();
    virtual BOOL DoSave(const char* lpszPathName, BOOL bReplace = TRUE);

protected:
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocTemplate;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
    // Repaints by default.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view first, then its document.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    bool HasCommandHandler(UINT nID) const override;
    CFrameWnd* GetParentFrame() const;

    // Printing, in this order: OnPreparePrinting (the dialog, or the default printer when direct),
    // OnBeginPrinting, then per page OnPrepareDC, OnPrint with the page's drawing rectangle, and at the
    // end OnEndPrinting. FALSE when the user cancelled or the printer could not print.
    BOOL PrintView(BOOL bDirect);
    // The pages as PrintView prints them, drawn into images at dpi; FALSE when the view prepares none.
    BOOL PreviewPages(std::vector<QImage>& pages, int dpi = 100);
    // The main frame's active view changes: bActivate on the view that becomes active, then not on the other.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // Sets the DC up for drawing; when printing, a view without a page count stops after page 1.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);

protected:
    // The page range first (SetMinPage, SetMaxPage), then DoPreparePrinting.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // The print dialog, or the default printer when direct; FALSE when cancelled or none.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // OnDraw by default.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // For ID_FILE_PRINT in a derived view's message map.
    void OnFilePrint() { PrintView(FALSE); }
    // For ID_FILE_PRINT_PREVIEW: the pages in the preview window, which prints them when asked.
    void OnFilePrintPreview();

    void OnPaint() override;
    // The view belongs to its frame and goes with it.
    void PostNcDestroy() override;

private:
    friend class CDocument;
    // The pages onto the context: 1 printed, 0 a page failed, -1 the document did not start.
    int RunPages(CDC& dc, CPrintInfo& info, const CString& title);
    CDocument* m_pDocument = nullptr;
};
