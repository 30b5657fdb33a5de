// A page of a property sheet: a dialog template shown inside the sheet, told when it is activated,
// left, applied or cancelled, and asked where a wizard goes next.
#pragma once
#include "dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    // The caption (tab text) is the string nIDCaption, else the template's caption.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    // Each activation after the first exchanges the members into the controls; FALSE refuses it.
    virtual BOOL OnSetActive();
    // Exchanges the controls into the members; FALSE keeps the page.
    virtual BOOL OnKillActive();
    // OK or Apply of the sheet: OnOK, then TRUE; FALSE keeps the sheet open on this page.
    virtual BOOL OnApply();
    // Cancel of the sheet: OnCancel.
    virtual void OnReset();
    // FALSE refuses the Cancel.
    virtual BOOL OnQueryCancel();
    // 0 the previous (next) page, -1 stay, else the template id of the page to show.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // FALSE keeps the wizard open.
    virtual BOOL OnWizardFinish();
    void OnOK() override;
    void OnCancel() override;

    // Enables the sheet's Apply button.
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }
    void CancelToClose();
    // A caption set here is the tab text in place of the string's or the template's.
    void SetCaption(const CString& caption) { m_strCaption = caption; }
    CString GetCaption() const;
    CPropertySheet* GetParentSheet() const { return m_pSheet; }

private:
    friend class CPropertySheet;
    // Builds the page's controls inside the sheet and runs OnInitDialog.
    BOOL CreatePage(QWidget* container);

    UINT m_nIDCaption = 0;
    CString m_strCaption;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bFirstSetActive = true;
    BOOL m_bModified = FALSE;
};
