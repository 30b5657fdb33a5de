/*
 * Builds the main window's three bars and turns a choice in either Quick Select box into a
 * command. Each box entry carries a number as its item data; the change handlers copy that number
 * into a member of the bar and then post the command, so the command's handler reads the member,
 * not the box.
 */
#include "mainfrm.h"
#include "framework/core/trace.h"
#include "framework/gui/messages.h"
#include "resource.h"

namespace ornrepro {

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CQuickSelect, CDialogBar)
    ON_CBN_SELCHANGE(IDC_FEATURE_LIST, OnSelChangeFeature)
    ON_CBN_SELCHANGE(IDC_ATTRIBUTE_LIST, OnSelChangeAttribute)
END_MESSAGE_MAP()

namespace {
const UINT kIndicators[] = {ID_SEPARATOR, IDS_STATUS_PANE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
}  // namespace

BOOL CQuickSelect::Create(CWnd* pParentWnd) {
    if (!CDialogBar::Create(pParentWnd, IDD_QUICK_SELECT, CBRS_TOP, IDD_QUICK_SELECT)) return FALSE;
    // The dialog template has already made both boxes; this ties them to the members and fails if
    // either control is not found.
    return m_cbFeature.SubclassDlgItem(IDC_FEATURE_LIST, this) && m_cbAttribute.SubclassDlgItem(IDC_ATTRIBUTE_LIST, this);
}

CComboBox* CQuickSelect::Combo(UINT nID) {
    return nID == IDC_FEATURE_LIST ? &m_cbFeature : nID == IDC_ATTRIBUTE_LIST ? &m_cbAttribute : nullptr;
}

int CQuickSelect::AddComboString(UINT nID, const CString& text, DWORD data) {
    CComboBox* box = Combo(nID);
    // An unknown box or one without a window ends up as a refused text does, with a negative
    // index.
    int index = box && box->IsWindow() ? box->AddString(text.c_str()) : CB_ERR;
    if (index < 0) return -1;
    box->SetItemData(index, data);
    return index;
}

void CQuickSelect::ResetCombo(UINT nID) {
    if (CComboBox* box = Combo(nID); box && box->IsWindow()) box->ResetContent();
}

int CQuickSelect::SetComboSel(UINT nID, int index) {
    CComboBox* box = Combo(nID);
    return box && box->IsWindow() ? box->SetCurSel(index) : CB_ERR;
}

DWORD CQuickSelect::GetComboData(UINT nID, int index) {
    CComboBox* box = Combo(nID);
    return box && box->IsWindow() ? DWORD(box->GetItemData(index)) : 0;
}

void CQuickSelect::OnSelChangeFeature() {
    const int sel = m_cbFeature.GetCurSel();
    if (sel < 0) return;
    m_nSelFeature = DWORD(m_cbFeature.GetItemData(sel));
    // The member is set first because the command's handler reads it. Posting lets the box finish
    // its notification before the report is recomputed.
    PostMessage(WM_COMMAND, ID_QUICK_FEATURE, 0);
}

void CQuickSelect::OnSelChangeAttribute() {
    const int sel = m_cbAttribute.GetCurSel();
    if (sel < 0) return;
    m_nSelAttribute = DWORD(m_cbAttribute.GetItemData(sel));
    PostMessage(WM_COMMAND, ID_QUICK_ATTRIBUTE, 0);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // Returning -1 from here makes the creation of the whole window fail.
    if (!m_wndToolBar.CreateEx(this, 0, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        TRACE("Failed to create toolbar\n");
        return -1;
    }
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(kIndicators, int(sizeof kIndicators / sizeof kIndicators[0]))) {
        TRACE("Failed to create status bar\n");
        return -1;
    }
    if (!m_wndQuickSelect.Create(this)) {
        TRACE("Failed to create palettebar Quick Select\n");
        return -1;
    }
    return 0;
}

}  // namespace ornrepro
