// The framework window over a Qt widget: control ids, texts, states, geometry, messages, timers,
// dropped files and hosted controls. Messages reach WindowProc on the user-interface thread.
#pragma once
#include <initializer_list>
#include <memory>
#include "framework/core/cstring.h"
#include "cmdtarget.h"
#include "messages.h"
#include "variant.h"

class CWndImpl;
class COleControlSite;
struct CDropFiles;
using HDROP = CDropFiles*;

struct CREATESTRUCT {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = 0;
    const char* lpszName = nullptr;
    UINT nID = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// GetWindow relations.
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_CHILD = 5;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // A plain child window (WS_CHILD with a parent) or a top-level window; WS_VISIBLE shows it.
    virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID);
    // Binds this object to an existing widget (not owned); false when it is bound already.
    BOOL Attach(QWidget* widget);
    QWidget* Detach();
    // Binds this object to the control with that id of the parent.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Sends WM_DESTROY to this window and its child windows, deletes the widget, then PostNcDestroy.
    virtual BOOL DestroyWindow();

    HWND GetSafeHwnd() const;
    bool IsWindow() const { return GetSafeHwnd() != nullptr; }
    // The object of a widget: its bound object, or one made for it that lives as long as the widget,
    // of the control class that fits the widget (CButton, CEdit, CListCtrl, ...).
    static CWnd* FromHandle(HWND widget);
    // The bound object only, or nullptr.
    static CWnd* FromHandlePermanent(HWND widget);
    // Where this window's child windows live (a frame's client area).
    virtual QWidget* GetClientWidget() const;

    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT nCmd) const;
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int nID);
    CWnd* GetDlgItem(int nID) const;

    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, const char* text);
    int GetDlgItemText(int nID, CString& text) const;
    void SetDlgItemInt(int nID, UINT value, BOOL bSigned = TRUE);
    // The number in the control; *pTrans (when given) says whether the text was one.
    UINT GetDlgItemInt(int nID, BOOL* pTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nID, UINT nCheck);
    UINT IsDlgButtonChecked(int nID) const;
    void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck);
    int GetCheckedRadioButton(int nIDFirst, int nIDLast) const;

    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    // Returns whether the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void BringWindowToTop();

    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    // Screen coordinates.
    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    void ScreenToClient(POINT* pt) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* pt) const;
    void ClientToScreen(RECT* rect) const;
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL bErase = TRUE);
    void UpdateWindow();
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* wp) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* wp);
    DWORD GetStyle() const;
    // WS_VISIBLE and WS_DISABLED act on the window; other bits are kept for the window's own use.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    // Any thread. Queued behind earlier messages; false when the window does not exist.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Any thread; another thread waits until the user-interface thread has handled it.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The message map first (ON_MESSAGE), then the built-in handlers below.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Keyboard messages pass here, innermost window first, before the focused control sees them.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // WM_COMMAND: LOWORD(wParam) the id, HIWORD(wParam) the notification code.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: lParam is the NMHDR*.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Timers run on the event loop; while CClock is manual (at SetTimer) they follow Advance instead.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Through the modal seam, like AfxMessageBox.
    int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = 0);
    // Files dropped onto the window then reach OnDropFiles.
    void DragAcceptFiles(BOOL bAccept = TRUE);
    // Delivers a drop of these files as a drop from the desktop does.
    void DropFiles(const std::vector<CString>& paths);

    // Runs the update handlers of the target for every child control that has an id.
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

    // Hosting: creates the control of the class identifier from its registered library in place of
    // this window. False on failure, with GetControlError and GetControlErrorText telling why.
    BOOL CreateControl(const char* classId, const char* lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID);
    COleControlSite* GetControlSite() const;
    int GetControlError() const;
    CString GetControlErrorText() const;
    // S_OK or a failure code; without a control nothing is called and the result stays empty.
    LONG InvokeHelper(DISPID dispid, WORD wFlags, const COleVariantArray& args, COleVariant* pResult);
    COleVariant InvokeMethod(DISPID dispid, std::initializer_list<COleVariant> args = {});
    COleVariant GetProperty(DISPID dispid);
    LONG SetProperty(DISPID dispid, const COleVariant& value);
    // A hosted control's event (ON_EVENT entries with the control's id); FALSE when none handled it.
    virtual BOOL OnControlEvent(UINT nID, DISPID dispid, const COleVariantArray& args);

    CWndImpl* Impl() const { return m_impl.get(); }

protected:
    // Called after the widget is gone; a window that deletes itself does it here.
    virtual void PostNcDestroy();
    // Idle command updates after each handled message (menus, tool bars, dialog controls).
    virtual void OnIdleUpdate();
    // Offers a control its own notification first; true when it handled it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // After the widget exists, before it is shown; -1 fails the creation.
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnPaint();
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnClose();
    virtual void OnDestroy();
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    virtual void OnContextMenu(CWnd* pWnd, CPoint pos);
    virtual void OnDropFiles(HDROP hDropInfo);

    // Binds a widget made by this object (owned: deleted with the window).
    void AttachOwned(QWidget* widget, UINT nID);

private:
    friend class CWndImpl;
    std::unique_ptr<CWndImpl> m_impl;
};

// The object of the program's main window, or nullptr.
CWnd* AfxGetMainWnd();
