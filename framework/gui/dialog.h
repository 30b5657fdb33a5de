// The framework dialog: built from its template, run modally through the modal seam or modeless,
// with data exchange between its members and its controls.
#pragma once
#include "ddx.h"
#include "wnd.h"

class CMenu;
struct CDialogTemplate;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Creates the dialog, OnInitDialog, then the responder or the user; destroys it and returns the
    // code given to EndDialog (-1 when it cannot be created).
    virtual INT_PTR DoModal();
    // Modeless: created and initialised; shown when the template is WS_VISIBLE.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Exchanges the data (UpdateData(FALSE)) and returns TRUE to put the focus on the first control.
    virtual BOOL OnInitDialog();
    // UpdateData(TRUE), then EndDialog(IDOK) when it succeeded.
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);
    // FALSE (after telling the user and focusing the control) when a control holds a bad value.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    void MapDialogRect(RECT* rect) const;
    // A menu bar above the controls (the caller's menu): its commands reach the dialog as WM_COMMAND,
    // opening a popup sends WM_INITMENUPOPUP, highlighting an item and closing WM_MENUSELECT.
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetMenu() const { return m_pMenu; }

    UINT GetTemplateID() const { return m_nIDTemplate; }
    // The code of the last EndDialog.
    int GetModalResult() const { return m_nModalResult; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnIdleUpdate() override;
    // Builds the widget from the template: a top-level dialog, or a child for a property page.
    BOOL CreateDialogWindow(QWidget* parent, bool asChild);
    // OnInitDialog and the initial focus.
    void InitDialog();

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    // The template's hosted controls; false when one cannot be created.
    bool CreateHostedControls(const CDialogTemplate& tpl);

    int m_nModalResult = -1;
    bool m_bEnded = false;
    CMenu* m_pMenu = nullptr;
};
