/*
 * Asks for the point distance and the point count of a traced line, with the last used values
 * preset. OnInitDialog reads both from the profile and writes them into the edits as text; OnOK
 * parses that text back, limits it, stores it and hands it to the host. The distance stays in
 * inches in the member, the profile and the host, and its text alone is in display units.
 */
#include "ornvik/autofeature/orntracerdlg.h"
#include <algorithm>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/math.h"
#include "ornvik/autofeature/scandialoghost.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(COrnTracerDlg, CDialogDefault)

namespace {
constexpr const char* kSection = "OrnTracer";

using D = COrnTracerDlg;
const CDialogTemplateRegistration kTemplate(
    {D::IDD,
     "OrnTracer",
     230,
     150,
     {
         {DlgItemKind::GroupBox, -1, "Default Characteristics", 7, 7, 216, 62},
         {DlgItemKind::LText, -1, "Target Distance Between Points:", 14, 21, 130, 10},
         {DlgItemKind::Edit, D::IDC_DISTANCE, "", 150, 19, 66, 12},
         {DlgItemKind::LText, -1, "Maximum Data Points per Line:", 14, 37, 130, 10},
         {DlgItemKind::Edit, D::IDC_COUNT, "", 150, 35, 66, 12},
         {DlgItemKind::LText, -1, "Data Points Range 3 - 32767", 14, 53, 200, 10},
         {DlgItemKind::LText, -1,
          "Toggle Probe activation using the <Space> bar.\n\nTerminate capture using the <F5> function key\nor the "
          "<Space> bar..",
          7, 75, 216, 44},
         {DlgItemKind::DefPushButton, IDOK, "OK", 55, 128, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 125, 128, 50, 14},
     }});
}  // namespace

COrnTracerDlg::COrnTracerDlg(CScanDialogHost& host, CWnd* pParent) : CDialogDefault(IDD, pParent), m_host(host) {}

void COrnTracerDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DISTANCE, m_strDistance);
    DDX_Text(pDX, IDC_COUNT, m_strCount);
}

BOOL COrnTracerDlg::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    m_dDistance = AfxGetProfile().GetProfileDouble(kSection, "Radial", 0.25);
    m_nCount = AfxGetProfile().GetProfileInt(kSection, "Count", 50);
    // A display precision outside 1 to 20 falls back to one decimal.
    const int precision = displayPrecision >= 1 && displayPrecision <= 20 ? displayPrecision : 1;
    m_strDistance = FormatString("%.*lf", precision, m_dDistance * GetUnitFactor(nullptr));
    m_strCount = FormatString("%d", m_nCount);
    UpdateData(FALSE);
    return TRUE;
}

void COrnTracerDlg::OnOK() {
    UpdateData(TRUE);
    // What is no number counts as 0 and so takes the least value.
    const double typed = std::atof(m_strDistance.c_str());
    // The limit applies after the conversion to inches: with a factor of 25.4, a typed 6.35 gives
    // 0.25, and 0.1 gives 0.0039, which is raised to 0.01.
    m_dDistance = std::max(typed / GetUnitFactor(nullptr), kMinDistance);
    // Clamped as long long before the cast, so 3000000000 becomes 32767 instead of overflowing
    // int.
    m_nCount = int(std::clamp<long long>(std::atoll(m_strCount.c_str()), kMinCount, 32767));
    AfxGetProfile().WriteProfileDouble(kSection, "Radial", m_dDistance);
    AfxGetProfile().WriteProfileInt(kSection, "Count", m_nCount);
    m_host.SetTracer(m_dDistance, m_nCount);
    EndDialog(IDOK);
}
