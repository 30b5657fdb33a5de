/*
 * Lets the operator type a cartesian or polar repeat pattern and turns the text into a
 * GeometryArraySpec; a separate function computes the position of one item of a polar pattern. The
 * dialog's strings and m_nMode are the shared state: the handlers pull them from the controls,
 * change the mode and labels, then push them back. GetArraySpec reads those members and not the
 * controls, so it relies on the transfer that Validate makes when OK is pressed. m_nFeatureType
 * must be set before the operator picks a method, as it decides whether polar is accepted.
 */
#include "geometryarray.h"
#include <cmath>
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CGeometryArrayDlg, CDialogDefault)

namespace {
using D = CGeometryArrayDlg;
constexpr UINT kIdsNoPolar = 1403, kIdsAngle = 1093, kIdsX = 1039, kIdsY = 1040, kIdsZ = 1041;
constexpr double kPi = 3.14159265358979323846;

const CDialogTemplateRegistration kTemplate({D::IDD, "ORN-Plus\xc2\xa9 ~ Geometry Array Builder", 200, 110, {
    {DlgItemKind::LText, D::IDC_LABEL_X, "X:", 10, 8, 50, 10},
    {DlgItemKind::LText, D::IDC_LABEL_Y, "Y:", 70, 8, 50, 10},
    {DlgItemKind::LText, D::IDC_LABEL_Z, "Z:", 130, 8, 50, 10},
    {DlgItemKind::Edit, D::IDC_X, "", 10, 20, 55, 12},
    {DlgItemKind::Edit, D::IDC_Y, "", 70, 20, 55, 12},
    {DlgItemKind::Edit, D::IDC_Z, "", 130, 20, 55, 12},
    {DlgItemKind::LText, -1, "Number of Items:", 10, 42, 60, 10},
    {DlgItemKind::Edit, D::IDC_ITEMS, "", 72, 40, 40, 12},
    {DlgItemKind::GroupBox, -1, "Select Method", 10, 58, 100, 40},
    {DlgItemKind::RadioButton, D::IDC_CARTESIAN, "Cartesian", 16, 70, 60, 10, WS_GROUP},
    {DlgItemKind::RadioButton, D::IDC_POLAR, "Polar", 16, 84, 60, 10},
    {DlgItemKind::DefPushButton, IDOK, "OK", 130, 64, 55, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 130, 84, 55, 14},
}});

// The indexes of the in-plane pair and of the normal coordinate.
struct PlaneAxes {
    int first, second, normal;
};
// The pairs run in cyclic order, so plane 2 takes Z before X and a positive angle turns
// counterclockwise about the positive normal in each plane. Any value other than 1 or 2 counts as
// XY.
PlaneAxes AxesOf(int plane) {
    switch (plane) {
    case 1: return {1, 2, 0};
    case 2: return {2, 0, 1};
    default: return {0, 1, 2};
    }
}
}  // namespace

bool ArrayAppliesTo(const GeometryArraySpec& pattern, int kind) {
    return pattern.mode == 0.0 || kind == kKindPoint || kind == kKindCircle;
}

// Item 0 gives back the typed position. For example, typed (3, 4, 5) in plane 0 with a step of 90
// and item 1 has radius 5 and angle 53.13 + 90 degrees, which gives (-4, 3, 5).
void PolarArrayPosition(const double typed[3], int plane, double angleStepDegrees, int item, double out[3]) {
    const PlaneAxes axes = AxesOf(plane);
    // The pair is copied before out is written, so typed and out may be the same array.
    const double pair[2] = {typed[axes.first], typed[axes.second]};
    const double radius = VecNorm(pair, 2);
    const double angle = Angle2D(pair) + item * angleStepDegrees * kPi / 180.0;
    out[axes.first] = radius * std::cos(angle);
    out[axes.second] = radius * std::sin(angle);
    out[axes.normal] = typed[axes.normal];
}

BEGIN_MESSAGE_MAP(CGeometryArrayDlg, CDialogDefault)
    ON_BN_CLICKED(IDC_CARTESIAN, OnCartesianClicked)
    ON_BN_CLICKED(IDC_POLAR, OnPolarClicked)
END_MESSAGE_MAP()

CGeometryArrayDlg::CGeometryArrayDlg(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CGeometryArrayDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LABEL_X, m_strLabelX);
    DDX_Text(pDX, IDC_LABEL_Y, m_strLabelY);
    DDX_Text(pDX, IDC_LABEL_Z, m_strLabelZ);
    DDX_Text(pDX, IDC_X, m_strX);
    DDX_Text(pDX, IDC_Y, m_strY);
    DDX_Text(pDX, IDC_Z, m_strZ);
    DDX_Text(pDX, IDC_ITEMS, m_strItems);
    // The radio index is the mode itself: 0 for Cartesian, 1 for Polar. It follows the order of
    // the buttons in the template.
    DDX_Radio(pDX, IDC_CARTESIAN, m_nMode);
}

BOOL CGeometryArrayDlg::OnInitDialog() {
    // The label strings must be ready before the base class makes the first transfer to the
    // controls.
    UpdateLabels();
    return CDialogDefault::OnInitDialog();
}

// Sets the label strings but does not show them; the caller has to follow with UpdateData(FALSE).
// In polar mode the X entry holds the angle step, and the Y and Z entries are hidden and disabled
// but keep their text.
void CGeometryArrayDlg::UpdateLabels() {
    const bool polar = m_nMode == 1;
    m_strLabelX = AfxLoadString(polar ? kIdsAngle : kIdsX);
    m_strLabelY = polar ? CString() : AfxLoadString(kIdsY);
    m_strLabelZ = polar ? CString() : AfxLoadString(kIdsZ);
    for (int id : {int(IDC_Y), int(IDC_Z)})
        if (CWnd* entry = GetDlgItem(id)) {
            entry->EnableWindow(!polar);
            entry->ShowWindow(polar ? SW_HIDE : SW_SHOW);
        }
}

bool CGeometryArrayDlg::Validate() {
    UpdateData(TRUE);
    if (m_strX.empty() || m_strItems.empty()) return false;
    // Polar mode needs just the X entry and the item count, so the hidden Y and Z may be empty.
    return m_nMode == 1 || (!m_strY.empty() && !m_strZ.empty());
}

void CGeometryArrayDlg::OnOK() {
    if (Validate()) EndDialog(IDOK);
}

void CGeometryArrayDlg::OnCartesian() {
    // Fetches the typed text first, as the UpdateData(FALSE) below would otherwise overwrite it
    // with older member values.
    UpdateData(TRUE);
    m_nMode = 0;
    UpdateLabels();
    UpdateData(FALSE);
}

void CGeometryArrayDlg::OnPolar() {
    UpdateData(TRUE);
    GeometryArraySpec polar;
    polar.mode = 1.0;
    if (ArrayAppliesTo(polar, m_nFeatureType)) {
        m_nMode = 1;
    } else {
        AfxMessageBox(AfxLoadString(kIdsNoPolar).c_str(), MB_OK | MB_ICONEXCLAMATION, kIdsNoPolar);
        // A refused polar choice falls back to cartesian, and the transfer below moves the radio
        // button back with it.
        m_nMode = 0;
    }
    UpdateLabels();
    UpdateData(FALSE);
}

// Fills just the fields of the current mode; the angle step or the offsets of the other mode keep
// what the caller had in them.
bool CGeometryArrayDlg::GetArraySpec(GeometryArraySpec& pattern) {
    if (m_nMode == 1) {
        pattern.angleStep = std::atof(m_strX.c_str());
    } else {
        const DWORD flags = systemState.generalFlags.GetWord();
        const double factor = GetUnitFactor(&flags);
        // Dividing by the unit factor turns display units into inches: with a factor of 25.4, a
        // typed 50.8 is stored as 2.0. The polar angle is in degrees and is not scaled.
        pattern.offset[0] = std::atof(m_strX.c_str()) / factor;
        pattern.offset[1] = std::atof(m_strY.c_str()) / factor;
        pattern.offset[2] = std::atof(m_strZ.c_str()) / factor;
    }
    // atoi stops at the first character that is not a digit, so "3.7" gives 3 items and text
    // without a leading number gives 0.
    pattern.items = std::atoi(m_strItems.c_str());
    pattern.mode = m_nMode == 1 ? 1.0 : 0.0;
    return true;
}
