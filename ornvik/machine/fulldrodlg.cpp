/*
 * Runs the large read-out bar, which shows position minus zero offset for X, Y, Z and, on machines
 * with the rotary flag, the angle. The class only reads m_dPosition and m_dRotary, so they have to
 * be set before UpdateValues is called. Create builds the controls before it sets fonts and texts,
 * and OnZero changes one offset and redraws. The precisions come from the profile in the
 * constructor, and the destructor writes the linear one back.
 */
#include "fulldrodlg.h"
#include <QFont>
#include <QWidget>
#include <cmath>
#include "framework/core/profile.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/systemstate.h"
#include "droformat.h"

IMPLEMENT_DYNAMIC(CFullDroDlg, CDialogBar)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CFullDroDlg::IDD,
     "Full DRO",
     150,
     200,
     {
         {DlgItemKind::GroupBox, -1, "X", 2, 2, 146, 46},
         {DlgItemKind::RText, CFullDroDlg::IDC_X, "0.000", 6, 12, 138, 22},
         {DlgItemKind::CheckBox, CFullDroDlg::IDC_ZERO_X, "Zero X", 6, 35, 40, 10},
         {DlgItemKind::GroupBox, -1, "Y", 2, 50, 146, 46},
         {DlgItemKind::RText, CFullDroDlg::IDC_Y, "0.000", 6, 60, 138, 22},
         {DlgItemKind::CheckBox, CFullDroDlg::IDC_ZERO_Y, "Zero Y", 6, 83, 40, 10},
         {DlgItemKind::GroupBox, -1, "Z", 2, 98, 146, 46},
         {DlgItemKind::RText, CFullDroDlg::IDC_Z, "0.000", 6, 108, 138, 22},
         {DlgItemKind::CheckBox, CFullDroDlg::IDC_ZERO_Z, "Zero Z", 6, 131, 40, 10},
         {DlgItemKind::GroupBox, CFullDroDlg::IDC_R_FRAME, "R", 2, 146, 146, 46},
         {DlgItemKind::RText, CFullDroDlg::IDC_R, "0.000", 6, 156, 138, 22},
         {DlgItemKind::CheckBox, CFullDroDlg::IDC_ZERO_R, "Zero R", 6, 179, 40, 10},
     }});

constexpr int kRows[3] = {CFullDroDlg::IDC_X, CFullDroDlg::IDC_Y, CFullDroDlg::IDC_Z};
constexpr int kValueFontHeight = 72;
constexpr double kPi = 3.14159265358979323846;
}  // namespace

CFullDroDlg::CFullDroDlg() {
    const CProfile& profile = AfxGetProfile();
    m_nAnglePrecision = DroPrecision(profile.GetProfileInt("SYSTEM SETTINGS", "Full DRO ang", 3));
    m_nPrecision = DroPrecision(profile.GetProfileInt("SYSTEM SETTINGS", "Full DRO Dec", 3));
    // The default -1 marks a missing entry, which counts as part coordinates just like a stored 0.
    const int mcs = profile.GetProfileInt("SYSTEM SETTINGS", "Full DRO in MCS", -1);
    m_bMcs = mcs != -1 && mcs != 0;
}

CFullDroDlg::~CFullDroDlg() { AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Full DRO Dec", m_nPrecision); }

BOOL CFullDroDlg::Create(CWnd* pParentWnd, UINT nStyle) {
    if (!CDialogBar::Create(pParentWnd, IDD, nStyle, IDD)) return FALSE;
    // The fonts and texts need the child controls, which exist only once the base class has
    // created the bar.
    SetFonts();
    UpdateValues(false);
    return TRUE;
}

void CFullDroDlg::SetFonts() {
    QFont font("Arial");
    font.setPixelSize(kValueFontHeight);
    font.setBold(true);
    for (int id : {int(IDC_X), int(IDC_Y), int(IDC_Z), int(IDC_R)})
        if (CWnd* item = GetDlgItem(id)) item->GetSafeHwnd()->setFont(font);
    // The machine flag decides the visibility of the rotary value, frame and button together;
    // UpdateValues tests the same flag before it writes the angle.
    const bool rotary = systemState.machineFlags.TestBits(CMMflags::RotaryAxis);
    for (int id : {int(IDC_R), int(IDC_R_FRAME), int(IDC_ZERO_R)})
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(rotary ? SW_SHOW : SW_HIDE);
}

void CFullDroDlg::UpdateValues(bool raw) {
    // Offsets are kept in the unit of m_dPosition and subtracted before scaling: 3.0 less 1.0
    // inches shows as 50.800 in metric with precision 3. With raw set, the difference is shown
    // unscaled.
    const double factor = raw ? 1.0 : DisplayUnitFactor();
    for (int axis = 0; axis < 3; ++axis)
        SetDlgItemText(kRows[axis],
                       FormatString("%.*lf", m_nPrecision, (m_dPosition[axis] - m_dZero[axis]) * factor).c_str());
    if (!systemState.machineFlags.TestBits(CMMflags::RotaryAxis)) return;
    // The loops bring the angle into 0 to 360 degrees: 10 with an offset of 30 gives -20 and shows
    // as 340. A full 360 stays, since the upper test is strict.
    double angle = (m_dRotary - m_dRotaryZero) * kPi / 180.0;
    while (angle < 0.0) angle += 2.0 * kPi;
    while (angle > 2.0 * kPi) angle -= 2.0 * kPi;
    SetDlgItemText(IDC_R, FormatDroAngle(angle * 180.0 / kPi, m_nAnglePrecision).c_str());
}

// A row with an offset loses it; otherwise the row's current value becomes its offset.
void CFullDroDlg::OnZero(UINT nID) {
    // This is a reference, so the assignment below changes the member itself. An id that matches
    // none of the tests selects Z, here and in the choice of the current value, and the two chains
    // must stay in step.
    double& zero = nID == IDC_ZERO_R ? m_dRotaryZero
                   : nID == IDC_ZERO_X ? m_dZero[0]
                   : nID == IDC_ZERO_Y ? m_dZero[1]
                                       : m_dZero[2];
    const double current = nID == IDC_ZERO_R ? m_dRotary
                           : nID == IDC_ZERO_X ? m_dPosition[0]
                           : nID == IDC_ZERO_Y ? m_dPosition[1]
                                               : m_dPosition[2];
    // An offset of 0.0 means not zeroed. At 5.0 the first click stores 5.0 and the row shows 0;
    // the next click clears it and the row shows 5.0 again.
    zero = zero != 0.0 ? 0.0 : current;
    UpdateValues(false);
}
