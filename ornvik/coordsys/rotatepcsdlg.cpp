/*
 * Takes one rotation angle in degrees for the X, Y or Z axis. Typing in one edit empties the other
 * two, and after OK GetRotation turns the texts into an axis index and an angle. ShowStep goes the
 * opposite way and fills the texts from a recorded step in radians. Both flip the sign for Y, so a
 * change to one has to be matched in the other.
 */
#include "rotatepcsdlg.h"
#include <cstdlib>
#include <numbers>
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/model/enttp.h"

IMPLEMENT_DYNAMIC(CRotatePcsDlg, CPcsValuesDlg)

namespace {
const CDialogTemplateRegistration kTemplate(
    {CRotatePcsDlg::IDD,
     "Rotate PCS Axis",
     186,
     120,
     {
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE2, "Enter Rotation value in Degrees \nnext to the Axis of Rotation",
          7, 7, 172, 18},
         {DlgItemKind::LText, -1, "X Axis", 7, 31, 40, 9},
         {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_X, "", 50, 29, 80, 12},
         {DlgItemKind::LText, -1, "Y Axis", 7, 47, 40, 9},
         {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_Y, "", 50, 45, 80, 12},
         {DlgItemKind::LText, -1, "Z Axis", 7, 63, 40, 9},
         {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_Z, "", 50, 61, 80, 12},
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 78, 172, 18},
         {DlgItemKind::DefPushButton, IDOK, "OK", 40, 100, 50, 14},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 96, 100, 50, 14},
     }});
}  // namespace

BEGIN_MESSAGE_MAP(CRotatePcsDlg, CPcsValuesDlg)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_EDIT_X, IDC_EDIT_Z, OnAngleChange)
END_MESSAGE_MAP()

CRotatePcsDlg::CRotatePcsDlg(CWnd* pParent) : CPcsValuesDlg(IDD, pParent) {}

BOOL CRotatePcsDlg::OnInitDialog() {
    m_strNote = AfxLoadString(IDS_ONE_AXIS);
    SetHelpTopic(IDD);
    return CPcsValuesDlg::OnInitDialog();
}

void CRotatePcsDlg::OnAngleChange(UINT nID) {
    // SetDlgItemText below raises EN_CHANGE again for the edits being emptied. Without this guard
    // their handler would empty the edit the user is typing in.
    if (m_bEmptying) return;
    OnUpdateEdit(nID);
    // Only one axis can carry an angle.
    m_bEmptying = true;
    for (UINT id : {UINT(IDC_EDIT_X), UINT(IDC_EDIT_Y), UINT(IDC_EDIT_Z)})
        if (id != nID) SetDlgItemText(int(id), "");
    m_bEmptying = false;
    m_strNote = AfxLoadString(IDS_ONE_AXIS);
    SetDlgItemText(IDC_NOTE, m_strNote.c_str());
}

bool CRotatePcsDlg::GetRotation(int& axis, double& angle) const {
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        const double value = std::atof(m_strValue[i].c_str());
        // Empty and zero texts both count as no angle; if all three do, axis and angle stay
        // untouched.
        if (value == 0.0) continue;
        axis = i;
        // An entry of 30 beside the Y axis gives axis 1 and angle -30.
        angle = i == 1 ? -value : value;
        any = true;
    }
    return any;
}

void CRotatePcsDlg::ShowStep(const ent_tp& step) {
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    const double* v = step.location;
    for (CString& text : m_strValue) text.Empty();
    // The first non-zero value wins and the other texts stay empty; a step of zeros shows
    // 0.00000000 at Z. A Y value of minus pi/6 shows as 30.00000000.
    if (v[0] != 0.0)
        m_strValue[0] = FormatString("%5.*lf", 8, v[0] * kDegrees);
    else if (v[1] != 0.0)
        m_strValue[1] = FormatString("%5.*lf", 8, -v[1] * kDegrees);
    else
        m_strValue[2] = FormatString("%5.*lf", 8, v[2] * kDegrees);
}
