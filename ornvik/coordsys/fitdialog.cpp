#include "fitdialog.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CFitDialog, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CFitDialog::IDD,
     "Fit features",
     100,
     141,
     {
         {DlgItemKind::CText, CDialogDefault::IDC_NOTE2, "Select Fit Feature", 5, 4, 90, 9},
         {DlgItemKind::GroupBox, -1, "", 5, 14, 90, 92},
         {DlgItemKind::RadioButton, CFitDialog::IDC_LINE, "&Line", 12, 22, 70, 10, WS_GROUP},
         {DlgItemKind::RadioButton, CFitDialog::IDC_LINE + 1, "&Circle", 12, 34, 70, 10},
         {DlgItemKind::RadioButton, CFitDialog::IDC_LINE + 2, "&Plane", 12, 46, 70, 10},
         {DlgItemKind::RadioButton, CFitDialog::IDC_LINE + 3, "C&ylinder", 12, 58, 70, 10},
         {DlgItemKind::RadioButton, CFitDialog::IDC_LINE + 4, "C&one", 12, 70, 70, 10},
         {DlgItemKind::RadioButton, CFitDialog::IDC_LINE + 5, "&Sphere", 12, 82, 70, 10},
         {DlgItemKind::RadioButton, CFitDialog::IDC_SURFACE, "S&urface", 12, 94, 70, 10, WS_DISABLED},
         {DlgItemKind::CText, CDialogDefault::IDC_NOTE, "Select the Feature\nto be Constructed.", 5, 108, 90, 16},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 25, 124, 50, 14},
     }});

constexpr UINT kTips[7] = {1057, 1068, 1069, 1070, 1071, 1085, 1086};
}  // namespace

BEGIN_MESSAGE_MAP(CFitDialog, CDialogDefault)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_LINE, IDC_LINE + 5, OnChoice)
END_MESSAGE_MAP()

CFitDialog::CFitDialog(std::function<void(int)> construct, std::function<void()> cancelled)
    : CDialogDefault(IDD, nullptr), m_construct(std::move(construct)), m_cancelled(std::move(cancelled)) {}

BOOL CFitDialog::OnInitDialog() {
    m_nChoice = 0;
    const BOOL result = CDialogDefault::OnInitDialog();
    if (CWnd* surface = GetDlgItem(IDC_SURFACE)) surface->EnableWindow(FALSE);
    for (int i = 0; i < 7; ++i)
        if (CWnd* button = GetDlgItem(IDC_LINE + i)) m_toolTip.AddTool(button, AfxLoadString(kTips[i]).c_str());
    return result;
}

void CFitDialog::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_LINE, m_nChoice);
}

void CFitDialog::OnChoice(UINT nID) {
    const int choice = int(nID) - IDC_LINE;
    EndDialog(IDOK);
    if (choice == 0) systemState.workingPlane = 0;
    m_construct(choice);
}

void CFitDialog::OnCancel() {
    m_cancelled();
    CDialogDefault::OnCancel();
}
