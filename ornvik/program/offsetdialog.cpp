#include "ornvik/program/offsetdialog.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(COffsetDialog, CDialogDefault)

namespace {
using D = COffsetDialog;
const CDialogTemplateRegistration kTemplate({D::IDD, "Library Offset", 170, 128, {
    {DlgItemKind::LText, -1, "X Offset :", 7, 9, 60, 9},
    {DlgItemKind::Edit, D::IDC_X, "", 70, 7, 90, 12},
    {DlgItemKind::LText, -1, "Y Offset :", 7, 25, 60, 9},
    {DlgItemKind::Edit, D::IDC_Y, "", 70, 23, 90, 12},
    {DlgItemKind::LText, -1, "Z Offset :", 7, 41, 60, 9},
    {DlgItemKind::Edit, D::IDC_Z, "", 70, 39, 90, 12},
    {DlgItemKind::LText, -1, "No. in Pattern :", 7, 57, 60, 9},
    {DlgItemKind::Edit, D::IDC_PATTERN, "", 70, 55, 40, 12},
    {DlgItemKind::CheckBox, D::IDC_AUTO_UPDATE, "Auto OrnLib Update.", 7, 74, 150, 10},
    {DlgItemKind::CheckBox, D::IDC_METRIC, "Offsets are in Metric Values", 7, 88, 150, 10},
    {DlgItemKind::DefPushButton, IDOK, "OK", 30, 107, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 90, 107, 50, 14},
}});
}  // namespace

BEGIN_MESSAGE_MAP(COffsetDialog, CDialogDefault)
END_MESSAGE_MAP()

COffsetDialog::COffsetDialog(CWnd* pParent)
    : CDialogDefault(IDD, pParent), m_bMetric(systemState.generalFlags.TestBits(Bitflags::Metric) ? TRUE : FALSE) {}

BOOL COffsetDialog::OnInitDialog() {
    const BOOL result = CDialogDefault::OnInitDialog();
    const struct {
        int id;
        UINT tip;
    } tips[] = {{IDC_X, IDS_OFFSET_TIP}, {IDC_Y, IDS_OFFSET_TIP}, {IDC_Z, IDS_OFFSET_TIP},
                {IDC_PATTERN, IDS_PATTERN_TIP}, {IDC_METRIC, IDS_METRIC_TIP}};
    for (const auto& t : tips)
        if (CWnd* item = GetDlgItem(t.id)) m_toolTip.AddTool(item, AfxLoadString(t.tip).c_str());
    return result;
}

void COffsetDialog::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_X, m_dOffset[0]);
    DDX_Text(pDX, IDC_Y, m_dOffset[1]);
    DDX_Text(pDX, IDC_Z, m_dOffset[2]);
    DDX_Text(pDX, IDC_PATTERN, m_nPattern);
    DDX_Check(pDX, IDC_AUTO_UPDATE, m_bAutoUpdate);
    DDX_Check(pDX, IDC_METRIC, m_bMetric);
}

void COffsetDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    if (m_nPattern < 1) return;
    const double factor = m_bMetric ? 25.4 : 1.0;
    for (double& d : m_dOffset) d /= factor;
    EndDialog(IDOK);
}
