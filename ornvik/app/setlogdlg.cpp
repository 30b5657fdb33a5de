/*
 * Maps three check boxes to the low three bits of m_nLogFlags in one exchange that serves both
 * directions.
 */
#include "setlogdlg.h"
#include "framework/gui/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CSetLogDlg, CDialogDefault)

namespace {
const CDialogTemplateRegistration kTemplate({CSetLogDlg::IDD,
                                             "Set Log",
                                             160,
                                             80,
                                             {
                                                 {DlgItemKind::CheckBox, CSetLogDlg::IDC_GENERAL, "General Logging", 10, 8, 140, 12},
                                                 {DlgItemKind::CheckBox, CSetLogDlg::IDC_DCC, "DCC Commands and Errors", 10, 24, 140, 12},
                                                 {DlgItemKind::CheckBox, CSetLogDlg::IDC_MPDATA, "MP Capture", 10, 40, 140, 12},
                                                 {DlgItemKind::DefPushButton, IDOK, "OK", 26, 60, 50, 14},
                                                 {DlgItemKind::PushButton, IDCANCEL, "Cancel", 84, 60, 50, 14},
                                             }});
}  // namespace

CSetLogDlg::CSetLogDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CSetLogDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    const int boxes[] = {IDC_GENERAL, IDC_DCC, IDC_MPDATA};
    // The position in boxes is the bit number: flags of 5 tick the first and third boxes, and
    // unticking the first gives 4 on OK.
    for (int bit = 0; bit < 3; ++bit) {
        // When loading, DDX_Check only reads checked, so the same bit is put back below; when
        // saving, it overwrites checked with the box's state.
        int checked = (m_nLogFlags >> bit) & 1;
        DDX_Check(pDX, boxes[bit], checked);
        // Bits above 2 pass through: 13 with all three boxes cleared becomes 8.
        m_nLogFlags = checked ? m_nLogFlags | (1 << bit) : m_nLogFlags & ~(1 << bit);
    }
}
