#include "pimrefspheresizedlg.h"
#include <cmath>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(PimRefSphereSizeDlg, CDialogDefault)

namespace {
constexpr const char* kSection = "PROBE SYSTEM";
constexpr const char* kKey = "Ref Sphere";
constexpr UINT kInvalidEntry = 156;

const CDialogTemplateRegistration kTemplate(
    {PimRefSphereSizeDlg::IDD,
     "Ornvik Pim. - Reference Sphere Size",
     186,
     94,
     {
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "Please enter the size of the reference sphere in the box below.",
          7, 7, 172, 20},
         {DlgItemKind::Edit, PimRefSphereSizeDlg::IDC_DIAMETER, "", 60, 34, 66, 13},
         {DlgItemKind::DefPushButton, IDOK, "OK", 36, 70, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 100, 70, 50, 14},
     }});
}  // namespace

PimRefSphereSizeDlg::PimRefSphereSizeDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void PimRefSphereSizeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DIAMETER, m_strDiameter);
}

BOOL PimRefSphereSizeDlg::OnInitDialog() {
    m_dUnitFactor = systemState.generalFlags.TestBits(Bitflags::Metric) ? 25.4 : 1.0;
    const double diameter = AfxGetProfile().GetProfileDouble(kSection, kKey, 1.0);
    m_strDiameter = FormatFixed5(diameter * m_dUnitFactor, displayPrecision);
    CDialogDefault::OnInitDialog();
    UpdateData(FALSE);
    return TRUE;
}

void PimRefSphereSizeDlg::OnOK() {
    UpdateData(TRUE);
    const char* text = m_strDiameter.c_str();
    char* end = nullptr;
    const double typed = std::strtod(text, &end);
    if (end == text || !std::isfinite(typed) || typed <= 0.0) {
        AfxMessageBox(AfxLoadString(kInvalidEntry).c_str(), MB_OK | MB_ICONEXCLAMATION);
        FocusAndSelectAll(IDC_DIAMETER);
        return;
    }
    AfxGetProfile().WriteProfileDouble(kSection, kKey, typed / m_dUnitFactor);
    EndDialog(IDOK);
}
