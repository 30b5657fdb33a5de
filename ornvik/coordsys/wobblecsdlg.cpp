/*
 * Asks for a PCS number, one of its three axes and whether to activate the result, and leaves the
 * answers in public members for the caller. DoDataExchange moves them between controls and
 * members, while an edit of the number looks the system up in the table and proposes an axis
 * straight away. The table is held by reference and only read, so it must outlive the dialog.
 */
#include "wobblecsdlg.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/pcs.h"

IMPLEMENT_DYNAMIC(CWobbleCsDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CWobbleCsDlg::IDD,
     "Wobble Coordinate System",
     200,
     132,
     {
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 7, 186, 18},
         {DlgItemKind::LText, -1, "PCS Number ->", 7, 32, 60, 9},
         {DlgItemKind::Edit, CWobbleCsDlg::IDC_PCS_NUMBER, "", 70, 30, 40, 12},
         {DlgItemKind::GroupBox, -1, "Choose Axis", 7, 48, 186, 28},
         {DlgItemKind::RadioButton, CWobbleCsDlg::IDC_AXIS_X, "X Axis", 14, 60, 50, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CWobbleCsDlg::IDC_AXIS_Y, "Y Axis", 74, 60, 50, 10},
         {DlgItemKind::RadioButton, CWobbleCsDlg::IDC_AXIS_Z, "Z Axis", 134, 60, 50, 10},
         {DlgItemKind::CheckBox, CWobbleCsDlg::IDC_ACTIVATE, "Activate on < Accept >", 7, 84, 120, 10},
         {DlgItemKind::DefPushButton, IDOK, "< Accept >", 40, 108, 55, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 105, 108, 55, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CWobbleCsDlg, CDialogDefault)
    ON_EN_CHANGE(IDC_PCS_NUMBER, OnPcsNumberChange)
    ON_EN_SETFOCUS(IDC_PCS_NUMBER, OnPcsNumberFocus)
END_MESSAGE_MAP()

CWobbleCsDlg::CWobbleCsDlg(const CPcsTable& pcs, CWnd* pParent) : CDialogDefault(IDD, pParent), m_pcs(pcs) {}

BOOL CWobbleCsDlg::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    SetNoteText(UINT(IDS_NOTE));
    const struct {
        int id;
        UINT tip;
    } tips[] = {{IDC_ACTIVATE, IDS_TIP_ACTIVATE},
                {IDC_AXIS_X, IDS_TIP_AXIS},
                {IDC_AXIS_Y, IDS_TIP_AXIS},
                {IDC_AXIS_Z, IDS_TIP_AXIS},
                {IDC_PCS_NUMBER, IDS_TIP_PCS_NUMBER}};
    // An item that is not in the window is passed over, so the list may name more controls than
    // the template creates.
    for (const auto& t : tips)
        if (CWnd* item = GetDlgItem(t.id)) m_toolTip.AddTool(item, AfxLoadString(t.tip).c_str());
    return result;
}

void CWobbleCsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PCS_NUMBER, m_nPcsNumber);
    DDX_Radio(pDX, IDC_AXIS_X, m_nAxis);
    DDX_Check(pDX, IDC_ACTIVATE, m_bActivate);
}

void CWobbleCsDlg::OnPcsNumberFocus() { SetNoteText(UINT(IDS_NOTE)); }

// The axis the system was levelled on is the likely rotary axis; the machine system proposes X.
void CWobbleCsDlg::OnPcsNumberChange() {
    // Read from the control, because m_nPcsNumber is only brought up to date by a data exchange.
    // Empty or non-numeric text gives 0 from atoi.
    CString text;
    GetDlgItemText(IDC_PCS_NUMBER, text);
    const std::int16_t slot = m_pcs.Find(std::atoi(text.c_str()));
    const int primary = slot >= 1 ? m_pcs.records[slot].primary : 0;
    // A primary outside 0 to 2 falls back to X; a primary of 1 checks Y and clears the other two.
    // This happens at each edit, so an axis picked by hand lasts only until the number changes
    // again.
    m_nAxis = primary >= 0 && primary <= 2 ? primary : 0;
    // The ids 1001, 1002 and 381 do not form a range, so the buttons are listed and set one by
    // one.
    const int buttons[3] = {IDC_AXIS_X, IDC_AXIS_Y, IDC_AXIS_Z};
    for (int i = 0; i < 3; ++i) CheckDlgButton(buttons[i], i == m_nAxis ? BST_CHECKED : BST_UNCHECKED);
}
