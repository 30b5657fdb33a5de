/*
 * Gives the option pages their tool tips, the record of the start page and the colours of
 * validated fields. A derived page names its fields once and then reports a state for each; the
 * state map feeds both the painting and the check that sends the operator to a bad field. Tips
 * need the page's window, so pages create them on activation.
 */
#include "systemoptionpage.h"
#include <cassert>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/ui/ctlcolor.h"

IMPLEMENT_DYNAMIC(CSystemOptionsPage, CPropertyPageDefault)

MainWnd* CSystemOptionsPage::Frame() { return dynamic_cast<MainWnd*>(AfxGetMainWnd()); }

BOOL CSystemOptionsPage::OnKillActive() {
    if (!CPropertyPageDefault::OnKillActive()) return FALSE;
    CPropertySheet* sheet = GetParentSheet();
    assert(sheet && "a system-options page lives in a property sheet");
    // The index is that of the sheet's active page, stored only once the base class has agreed to
    // the change.
    if (sheet && m_bWritesStartPage)
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "default page", sheet->GetActiveIndex());
    return TRUE;
}

BOOL CSystemOptionsPage::PreTranslateMessage(MSG* pMsg) {
    // The tip control sees mouse messages only if they are passed on before normal dispatch.
    m_toolTips.RelayEvent(pMsg);
    return CPropertyPageDefault::PreTranslateMessage(pMsg);
}

// Showing leaves value untouched, but saving reads the text: 1.23456 shown as "1.235" comes back
// as 1.235.
void DDX_Formatted(CDataExchange* pDX, int id, double& value, const CString& shown) {
    if (pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, id, value);
    } else if (CWnd* control = pDX->PrepareCtrl(id)) {
        control->SetWindowText(shown.c_str());
    }
}

void CSystemOptionsPage::CreateToolTips(const std::vector<int>& ids) {
    CreateToolTips(ids, std::vector<UINT>(ids.begin(), ids.end()));
}

void CSystemOptionsPage::CreateToolTips(const std::vector<int>& ids, const std::vector<UINT>& texts) {
    m_toolTips.Create(this);
    m_toolTips.Activate(TRUE);
    // The lists are matched by place, and entries beyond the shorter one are ignored.
    for (size_t i = 0; i < ids.size() && i < texts.size(); ++i)
        if (CWnd* control = GetDlgItem(ids[i])) m_toolTips.AddTool(control, texts[i]);
}

void CSystemOptionsPage::SetToolTip(int id, UINT text) {
    if (CWnd* control = GetDlgItem(id)) m_toolTips.UpdateTipText(AfxLoadString(text).c_str(), control);
}

// A field without an entry counts as unchanged, so emptying the map resets them all.
int CSystemOptionsPage::GetFieldState(int id) const {
    auto it = m_states.find(id);
    return it == m_states.end() ? kUnchanged : it->second;
}

void CSystemOptionsPage::SetValidatedFields(std::vector<int> ids) { m_validated = std::move(ids); }

void CSystemOptionsPage::SetFieldState(int id, int state) {
    // Spares the field a repaint when repeated reports bring no change.
    if (GetFieldState(id) == state) return;
    // Stored before the repaint, because the colour handler reads the state from the map.
    m_states[id] = state;
    ApplyFieldColors();
    if (CWnd* field = GetDlgItem(id)) {
        field->Invalidate(TRUE);
        field->UpdateWindow();
    }
}

void CSystemOptionsPage::ClearFieldStates() {
    m_states.clear();
    ApplyFieldColors();
    for (int id : m_validated)
        if (CWnd* field = GetDlgItem(id)) {
            field->Invalidate(TRUE);
            field->UpdateWindow();
        }
}

bool CSystemOptionsPage::CheckFields() {
    for (int id : m_validated) {
        if (GetFieldState(id) != kInvalid) continue;
        AfxMessageBox(AfxLoadString(IDS_FORM_ERRORS).c_str(), MB_OK | MB_ICONEXCLAMATION);
        // OK finds the error on a page not shown: the operator is taken to it.
        if (CPropertySheet* sheet = GetParentSheet(); sheet && sheet->GetActivePage() != this) sheet->SetActivePage(this);
        // Only after the page is shown can its field take the focus. The whole text is selected so
        // that typing replaces it.
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) {
            GotoDlgCtrl(edit);
            edit->SetSel(0, -1);
        }
        return false;
    }
    return true;
}

void CSystemOptionsPage::ApplyFieldColors() {
    // Static because painting uses the brushes after this function has returned; all pages share
    // them.
    static CBrush unchanged(AfxGetWindowColor());
    static CBrush changed(RGB(0, 255, 0));
    static CBrush invalid(RGB(255, 0, 0));
    AfxApplyCtlColors(this, [this](CDC* pDC, CWnd* pWnd, UINT kind) -> CBrush* {
        CBrush* brush = OnCtlColor(pDC, pWnd, kind);
        const int id = pWnd && pWnd != this ? pWnd->GetDlgCtrlID() : 0;
        if (std::find(m_validated.begin(), m_validated.end(), id) == m_validated.end()) return brush;
        const int state = GetFieldState(id);
        if (state == kUnchanged) return &unchanged;
        // Lets the coloured brush show behind the text.
        pDC->SetBkMode(TRANSPARENT);
        return state == kChanged ? &changed : &invalid;
    });
}
