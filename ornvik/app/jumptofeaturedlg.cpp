/*
 * Shows the range from 1 to the feature count and closes with OK only for a number within it.
 * OnInitDialog sets the limits that OnOK tests, and m_nResult is written just before the dialog
 * ends with IDOK, so it means something only after that answer.
 */
#include "jumptofeaturedlg.h"
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CJumpToFeatureDlg, CDialogDefault)

namespace {
constexpr UINT kNumberTip = 33;

const CDialogTemplateRegistration kTemplate(
    {CJumpToFeatureDlg::IDD,
     "Jump To Feature Number",
     160,
     62,
     {
         {DlgItemKind::LText, 0, "Feature Number:", 7, 9, 62, 10},
         {DlgItemKind::Edit, CJumpToFeatureDlg::IDC_NUMBER, "", 70, 7, 38, 13},
         {DlgItemKind::LText, 0, "Range:", 7, 26, 30, 10},
         {DlgItemKind::LText, CJumpToFeatureDlg::IDC_LOWEST, "", 40, 26, 24, 10},
         {DlgItemKind::LText, 0, "to", 66, 26, 12, 10},
         {DlgItemKind::LText, CJumpToFeatureDlg::IDC_HIGHEST, "", 80, 26, 24, 10},
         {DlgItemKind::DefPushButton, IDOK, "OK", 112, 7, 40, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 112, 25, 40, 14},
     }});
}  // namespace

CJumpToFeatureDlg::CJumpToFeatureDlg(CWnd* pParent, int featureCount)
    : CDialogDefault(IDD, pParent), m_nFeatureCount(featureCount) {}

BOOL CJumpToFeatureDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_nLowest = 1;
    // With no features the range reads 1 to 0 and no entry can pass OnOK.
    m_nHighest = m_nFeatureCount;
    if (CWnd* edit = GetDlgItem(IDC_NUMBER)) m_toolTip.AddTool(edit, AfxLoadString(kNumberTip).c_str());
    m_toolTip.Activate(systemState.machineFlags.TestBits(CMMflags::ToolTips));
    SetDlgItemText(IDC_NUMBER, m_strNumber.c_str());
    SetDlgItemInt(IDC_LOWEST, UINT(m_nLowest));
    SetDlgItemInt(IDC_HIGHEST, UINT(m_nHighest));
    return TRUE;
}

void CJumpToFeatureDlg::OnOK() {
    GetDlgItemText(IDC_NUMBER, m_strNumber);
    char* end = nullptr;
    const long n = std::strtol(m_strNumber.c_str(), &end, 10);
    // When end still equals the start, no digits were read, as with "abc" or an empty field. The
    // range is tested on the long, before the cast to int, so a huge entry is refused instead of
    // wrapping into the range.
    if (end != m_strNumber.c_str() && n > 0 && n <= m_nHighest) {
        m_nResult = int(n);
        EndDialog(IDOK);
        return;
    }
    FocusAndSelectAll(IDC_NUMBER);
}
