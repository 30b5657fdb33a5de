/*
 * Offers three axis buttons, each captioned with a coordinate or the reason there is none, and
 * returns the pick as a character code. One of the set-up methods must run before DoModal, since
 * it fills the captions and enabled flags that OnInitDialog copies to the buttons. The pick is
 * also written to the shared systemState.approachDir1, so showing this dialog can change state
 * beyond its own members.
 */
#include "selectaxisdlg.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CSelectAxisDlg, CDialogDefault)

namespace {
constexpr UINT kIdsNotAvailable = 1257, kIdsParallel = 1307, kIdsExceedsLimit = 1157;
// Indexed by axis in the order X, Y, Z; the codes do not rise with the index, so they cannot be
// computed from it.
constexpr char kAxisCodes[3] = {'6', '9', '8'};
constexpr const char* kAxisTexts[3] = {"&X", "&Y", "&Z"};

const CDialogTemplateRegistration kTemplate(
    {CSelectAxisDlg::IDD,
     "Select Axis",
     180,
     96,
     {
         {DlgItemKind::LText, CDialogDefault::IDC_NOTE, "", 7, 7, 166, 20},
         {DlgItemKind::PushButton, CSelectAxisDlg::IDC_AXIS_X, "&X Axis", 7, 32, 166, 14},
         {DlgItemKind::PushButton, CSelectAxisDlg::IDC_AXIS_Y, "&Y Axis", 7, 50, 166, 14},
         {DlgItemKind::PushButton, CSelectAxisDlg::IDC_AXIS_Z, "&Z Axis", 7, 68, 166, 14},
         {DlgItemKind::CText, -1, "< X, Y, Z  ,Enter, Esc >", 7, 85, 166, 9},
         // Enter and Esc work through them; they are not meant to be seen.
         {DlgItemKind::PushButton, IDOK, "OK", 0, 0, 1, 1},
         {DlgItemKind::PushButton, IDCANCEL, "Cancel", 1, 0, 1, 1},
     }});

// The axis normal to a working plane, -1 for a 3-D feature.
int NormalAxis(char plane) {
    switch (plane) {
    case '2': case 'A': return 2;
    case '4': case 'C': return 1;
    case '6': case 'B': return 0;
    default: return -1;
    }
}

// A coordinate in the display unit at the display precision.
CString AxisValue(const double* p, int axis) {
    DWORD units = systemState.generalFlags.GetWord();
    // The stored value is scaled by the unit factor before formatting, and the precision is
    // clamped first because it sets the number of printed decimals.
    return FormatString("%.*lf", ClampPrecision(displayPrecision), p[axis] * GetUnitFactor(&units));
}
}  // namespace

BEGIN_MESSAGE_MAP(CSelectAxisDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_AXIS_X, OnAxisX)
    ON_BN_CLICKED(IDC_AXIS_Y, OnAxisY)
    ON_BN_CLICKED(IDC_AXIS_Z, OnAxisZ)
END_MESSAGE_MAP()

CSelectAxisDlg::CSelectAxisDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CSelectAxisDlg::SetupForPoint(const double* p, const double* d, const CString& note, bool showValues) {
    m_strNote = note;
    for (int axis = 0; axis < 3; ++axis) {
        // The comparison with zero is exact, so a tiny rounding remainder disables the axis too.
        // With d = (0, 0, 1), X and Y are enabled and Z is not.
        m_bEnabled[axis] = d[axis] == 0.0;
        m_strCaption[axis] = kAxisTexts[axis];
        if (showValues)
            m_strCaption[axis] += " = " + (d[axis] == 0.0 ? AxisValue(p, axis) : AfxLoadString(kIdsExceedsLimit));
    }
}

void CSelectAxisDlg::SetupForFeature(const double* p, const double* d, bool showValues) {
    const int normal = NormalAxis(systemState.workingPlane);
    for (int axis = 0; axis < 3; ++axis) {
        // Only the normal axis is disabled here; unlike in SetupForPoint, the direction changes
        // just the caption. In plane '2' with d = (1, 0, 0), Z is disabled, X reads as parallel
        // but stays enabled, and Y shows its value.
        m_bEnabled[axis] = axis != normal;
        m_strCaption[axis] = kAxisTexts[axis];
        if (axis == normal)
            m_strCaption[axis] += " = " + AfxLoadString(kIdsNotAvailable);
        else if (showValues)
            m_strCaption[axis] += " = " + (d[axis] == 0.0 ? AxisValue(p, axis) : AfxLoadString(kIdsParallel));
    }
}

void CSelectAxisDlg::SetChoices(const char* const captions[3]) {
    for (int axis = 0; axis < 3; ++axis) {
        // The captions are the caller's, but the answer still comes back as '6', '9' or '8' for
        // the first, second and third choice.
        m_bEnabled[axis] = true;
        m_strCaption[axis] = captions[axis];
    }
}

BOOL CSelectAxisDlg::OnInitDialog() {
    const int ids[3] = {IDC_AXIS_X, IDC_AXIS_Y, IDC_AXIS_Z};
    for (int axis = 0; axis < 3; ++axis)
        if (CWnd* button = GetDlgItem(ids[axis])) {
            // An empty caption leaves the template's text in place. The enabled flags start as
            // false, so without a set-up call no button can be pressed.
            if (!m_strCaption[axis].IsEmpty()) button->SetWindowText(m_strCaption[axis].c_str());
            button->EnableWindow(m_bEnabled[axis]);
        }
    return CDialogDefault::OnInitDialog();
}

void CSelectAxisDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
}

void CSelectAxisDlg::Choose(int axis) {
    m_cAxis = kAxisCodes[axis];
    systemState.approachDir1 = m_cAxis;
    // DoModal therefore returns the character code, 54, 57 or 56, and not IDOK; callers must not
    // test an axis choice against IDOK.
    EndDialog(m_cAxis);
}

void CSelectAxisDlg::OnOK() {
    // Enter arrives here through the tiny OK button. Both copies of the choice are cleared
    // together, so GetAxis and the shared direction character agree that no axis was picked.
    m_cAxis = 0;
    systemState.approachDir1 = 0;
    CDialogDefault::OnOK();
}
