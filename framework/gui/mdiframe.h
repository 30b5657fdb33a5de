// The multiple-document frame: a main frame whose client area holds the child frames of the open
// documents. Commands go to the active child frame (its view, then its document) first, then to the
// main frame and the application; the menu is the active document type's, or the frame's own.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <QPoint>
#include "framewnd.h"

class CDocument;
class CMDIChildWnd;
class CView;
class QMdiArea;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // The frame with the menu and accelerators of nIDResource (the menu shown with no document open).
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW, CWnd* pParentWnd = nullptr);
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CMDIChildWnd* pChild);
    std::vector<CMDIChildWnd*> GetChildFrames() const;
    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    // The children's area starts this many pixels below the client's top, leaving a band there for a
    // window the frame places itself.
    void SetClientTopBand(int height);
    // The active document's menu, or the frame's own, and the title "program - document".
    void OnUpdateFrameMenu();
    void OnUpdateFrameTitle();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    bool HasCommandHandler(UINT nID) const override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    // Asks every document to save first; a refusal keeps the program open.
    void OnClose() override;
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    void OnWindowNew();

    DECLARE_MESSAGE_MAP()

private:
    friend class CMDIChildWnd;
    QMdiArea* m_mdiArea = nullptr;
    UINT m_nIDResource = 0;
    CMenu m_defaultMenu;
    std::map<UINT, std::unique_ptr<CMenu>> m_docMenus;
    CMDIChildWnd* m_pLastActive = nullptr;
    // The view last told it became active.
    CView* m_pActiveView = nullptr;
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // A child frame in the MDI frame, with a view of the class for the document.
    BOOL CreateInFrame(CMDIFrameWnd* pFrame, CDocument* pDoc, const CRuntimeClass* pViewClass, UINT nIDResource);
    CView* GetActiveView() const { return m_pView; }
    CDocument* GetActiveDocument() const;
    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    UINT GetResourceID() const { return m_nIDResource; }
    void MDIActivate();
    BOOL DestroyWindow() override;

    // The view (then its document) first, then the child frame itself; the main frame does the rest.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    bool HasCommandHandler(UINT nID) const override;

protected:
    void OnClose() override;
    void PostNcDestroy() override;

private:
    friend class CMDIFrameWnd;
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    CView* m_pView = nullptr;
    UINT m_nIDResource = 0;
    // Where the child goes when first shown: the area places a child anew at its first showing.
    std::optional<QPoint> m_firstPosition;
};
