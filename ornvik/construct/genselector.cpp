/*
 * Fills a sorted list box with math functions and shows the syntax and explanation of the
 * highlighted one. The members that choose the groups must be set before the dialog opens, because
 * OnInitDialog reads them once. Each entry carries its command as item data, and OnSelChange looks
 * that up in a fixed table and keeps m_nCommand in step with the cursor. Cancelling does not reset
 * m_nCommand, so a caller must go by the dialog's result first.
 */
#include "genselector.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/commandids.h"
#include "ornvik/ui/windowfont.h"
#include "constructids.h"

IMPLEMENT_DYNAMIC(CGenSelector, CDialog)

namespace {
constexpr int kGroupBasic = 802;

const CDialogTemplateRegistration kTemplate({CGenSelector::IDD, "Dialog", 230, 150, {
    {DlgItemKind::ListBox, CGenSelector::IDC_FUNCTIONS, "", 7, 7, 150, 70, LBS_SORT},
    {DlgItemKind::DefPushButton, IDOK, "OK", 170, 7, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 170, 25, 50, 14},
    {DlgItemKind::LText, CGenSelector::IDC_SYNTAX, "", 7, 84, 216, 12},
    {DlgItemKind::LText, CGenSelector::IDC_EXPLANATION, "", 7, 100, 216, 42},
}});

// The command is the lookup key, since two rows share the same syntax text; explanation is a
// string table id.
struct Function {
    UINT command;
    const char* syntax;
    UINT explanation;
};
constexpr Function kFunctions[] = {
    {ID_MATH_AVERAGE, "Average(Feat1, Feat2.....)", 807},
    {ID_MATH_MINIMUM, "Minimum(Feat1, Feat2.....)", 809},
    {ID_MATH_MAXIMUM, "Maximum(Feat1, Feat2.....)", 808},
    {ID_MATH_SPREAD, "Spread(Feat1, Feat2.....)", 810},
    {ID_MATH_DIAMETER_AVERAGING, "Average(Feat1, Feat2.....)", 2458},
    {ID_STYLUS_SIZE_UPDATE, "Stylus ReCalc(Feat1, Feat2.....)", 2728},
};

const Function* FindFunction(UINT command) {
    for (const Function& f : kFunctions)
        if (f.command == command) return &f;
    return nullptr;
}
}  // namespace

BEGIN_MESSAGE_MAP(CGenSelector, CDialog)
    ON_LBN_SELCHANGE(IDC_FUNCTIONS, OnSelChange)
    ON_LBN_DBLCLK(IDC_FUNCTIONS, OnDblClk)
END_MESSAGE_MAP()

CGenSelector::CGenSelector(CWnd* pParent) : CDialog(IDD, pParent) {}

// The command id doubles as the string id of the list text. The list sorts itself, so the item
// data goes to the index AddString returned, not to the end of the list.
void CGenSelector::AddFunction(UINT command) {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_FUNCTIONS));
    if (!list) return;
    const int index = list->AddString(AfxLoadString(command).c_str());
    if (index >= 0) list->SetItemData(index, command);
}

void CGenSelector::AddFunctionGroup(int group) {
    switch (group == 0 ? kGroupBasic : group) {
    case kGroupBasic:
        for (UINT command : {ID_MATH_AVERAGE, ID_MATH_MINIMUM, ID_MATH_MAXIMUM, ID_MATH_SPREAD}) AddFunction(command);
        break;
    case ID_MATH_DIAMETER_AVERAGING: AddFunction(ID_MATH_DIAMETER_AVERAGING); break;
    case ID_STYLUS_SIZE_UPDATE: AddFunction(ID_STYLUS_SIZE_UPDATE); break;
    default: break;
    }
}

BOOL CGenSelector::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_FUNCTIONS))) list->ResetContent();
    SetDlgItemText(IDC_SYNTAX, "");
    SetDlgItemText(IDC_EXPLANATION, "");
    SetWindowText("Select Math Function");
    AddFunctionGroup(m_nGroup);
    if (m_bAllowDiameterAveraging) AddFunctionGroup(ID_MATH_DIAMETER_AVERAGING);
    if (m_bAllowStylusUpdate) AddFunctionGroup(ID_STYLUS_SIZE_UPDATE);
    // Row 0 is the first name in sort order, not the first one added. Setting the cursor from code
    // sends no selection message, hence the direct call to OnSelChange.
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_FUNCTIONS))) list->SetCurSel(0);
    OnSelChange();
    m_boldFont.CreateFont(14, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    SetWindowFont(GetDlgItem(IDC_SYNTAX), m_boldFont);
    return TRUE;
}

void CGenSelector::OnSelChange() {
    const auto* list = static_cast<CListBox*>(GetDlgItem(IDC_FUNCTIONS));
    const int index = list ? list->GetCurSel() : -1;
    // With no row selected or a command outside the table, function is null: m_nCommand becomes 0
    // and both texts are cleared.
    const Function* function = index >= 0 ? FindFunction(UINT(list->GetItemData(index))) : nullptr;
    m_nCommand = function ? int(function->command) : 0;
    SetDlgItemText(IDC_SYNTAX, function ? function->syntax : "");
    SetDlgItemText(IDC_EXPLANATION, function ? AfxLoadString(function->explanation).c_str() : "");
}

// The first click of the double click has already moved the cursor and so updated m_nCommand.
void CGenSelector::OnDblClk() { EndDialog(IDOK); }
