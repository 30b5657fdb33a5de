/*
 * Shows the program's steps with a feature number of 1 or more in a list, next to a field for a
 * name. The constructor only keeps the pointer to the step list. OnInitDialog lets the base class
 * create and attach the controls, then sets up the columns and has FillList read the steps.
 */
#include "pcscomponentnamedlg.h"
#include "framework/core/coll.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/enttp.h"

IMPLEMENT_DYNAMIC(CPcsComponentNameDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CPcsComponentNameDlg::IDD,
     "PCS Component Name",
     300,
     190,
     {
         {DlgItemKind::ListView, CPcsComponentNameDlg::IDC_FEATURES, "", 7, 7, 286, 120},
         {DlgItemKind::LText, -1, "Name", 7, 134, 30, 9},
         {DlgItemKind::Edit, CPcsComponentNameDlg::IDC_NAME, "", 40, 132, 60, 12},
         {DlgItemKind::LText, CPcsComponentNameDlg::IDC_HELP_TEXT, "", 7, 150, 286, 18},
         {DlgItemKind::DefPushButton, IDOK, "OK", 180, 170, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 240, 170, 50, 14},
     }});
}  // namespace

// Only the pointer is stored, so the step list must still exist when the dialog opens.
CPcsComponentNameDlg::CPcsComponentNameDlg(const CObList* steps, CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_steps(steps) {}

BOOL CPcsComponentNameDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 50);
    m_list.InsertColumn(1, "Feat No.", LVCFMT_LEFT, 60);
    m_list.InsertColumn(2, "Description", LVCFMT_LEFT, 160);
    SetDlgItemText(IDC_HELP_TEXT, AfxLoadString(IDS_HELP_TEXT).c_str());
    FillList();
    return result;
}

void CPcsComponentNameDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FEATURES, m_list);
    DDX_Text(pDX, IDC_NAME, m_strName);
}

void CPcsComponentNameDlg::FillList() {
    m_list.DeleteAllItems();
    // The list is cleared first, so a null step list leaves it empty.
    if (!m_steps) return;
    for (POSITION pos = m_steps->GetHeadPosition(); pos;) {
        const auto* f = static_cast<const ent_tp*>(m_steps->GetNext(pos));
        // Skipped steps leave no gap, because the row comes from the item count: feature numbers
        // 0, 1, 2 give rows 0 and 1 for the last two.
        if (f->featureNumber < 1) continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), "");
        // The unique id ties the row to its step without depending on the row's position.
        m_list.SetItemData(row, DWORD_PTR(f->GetUniqueId()));
        m_list.SetItemText(row, 1, f->GetNumberText().c_str());
        m_list.SetItemText(row, 2, f->GetDescription(true, true, false, 0, false, false).c_str());
    }
}
