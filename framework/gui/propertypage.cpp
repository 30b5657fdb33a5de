/*
 * Gives a sheet's page its default answers, which let every move, Apply and Cancel through unless
 * UpdateData fails, and passes changes of state on to the sheet.
 */
#include "propertypage.h"
#include "framework/core/stringtable.h"
#include "dlgtemplate.h"
#include "propertysheet.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

BOOL CPropertyPage::CreatePage(QWidget* container) {
    if (!CreateDialogWindow(container, true)) return FALSE;
    m_bFirstSetActive = true;
    m_bModified = FALSE;
    InitDialog();
    return TRUE;
}

BOOL CPropertyPage::OnSetActive() {
    // The first activation follows CreatePage, whose InitDialog has just run, so only later ones
    // refill the controls from the members.
    if (m_bFirstSetActive) m_bFirstSetActive = false;
    else UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

LRESULT CPropertyPage::OnWizardBack() { return 0; }

LRESULT CPropertyPage::OnWizardNext() { return 0; }

BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL bChanged) {
    // The flag is stored before the sheet is told, because the sheet reads IsModified of its pages
    // to decide on Apply.
    m_bModified = bChanged;
    if (m_pSheet) m_pSheet->SetModified(bChanged);
}

void CPropertyPage::CancelToClose() {
    if (m_pSheet) m_pSheet->CancelToClose();
}

// A caption set by SetCaption wins, then the string resource, then the template's caption; with
// none of them it is empty.
CString CPropertyPage::GetCaption() const {
    if (!m_strCaption.empty()) return m_strCaption;
    if (m_nIDCaption) return AfxLoadString(m_nIDCaption);
    const CDialogTemplate* tpl = AfxFindDialogTemplate(m_nIDTemplate);
    return tpl && tpl->caption ? CString(tpl->caption) : CString();
}
