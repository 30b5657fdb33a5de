/*
 * Computes the runout of a plane about a cylinder's axis at a given radius, and runs the dialog
 * that sets it up. The features are found by number; PrepareDatum and LoadFeatures copy the axis
 * and the normal into members, and ComputeRunout works from those copies, so they must be loaded
 * first, which Validate does. The fields show radius and tolerance in display units, while the
 * settings, the runout and the values left after OK are in inches. Calculate and OK take the same
 * path: read the fields, validate, compute and double.
 */
#include "runoutcylplane.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "framework/core/profile.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/controls.h"
#include "ornvik/geometry/math.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CRunoutCylPlane, CDialogDefault)

namespace {
using R = CRunoutCylPlane;
using K = DlgItemKind;
const CDialogTemplateRegistration kTemplate(
    {R::IDD,
     "Runout - Cylinder (Datum) / Plane",
     250,
     183,
     {
         {K::GroupBox, -1, "Step 1 - Choose Cylinder", 7, 7, 236, 30},
         {K::Edit, R::IDC_CYLINDER, "", 14, 18, 36, 13, WS_TABSTOP},
         {K::LText, R::IDC_CYLINDER_TEXT, "", 56, 20, 120, 10},
         {K::PushButton, R::IDC_CHOOSE_CYLINDER, "Choose &Cyl", 182, 17, 54, 14},
         {K::GroupBox, -1, "Step 2 - Choose Plane", 7, 41, 236, 30},
         {K::Edit, R::IDC_PLANE, "", 14, 52, 36, 13, WS_TABSTOP},
         {K::LText, R::IDC_PLANE_TEXT, "", 56, 54, 120, 10},
         {K::PushButton, R::IDC_CHOOSE_PLANE, "Choose &Plane", 182, 51, 54, 14},
         {K::GroupBox, -1, "Step 3 - RunOut at: (Radius)", 7, 75, 116, 30},
         {K::Edit, R::IDC_RADIUS, "", 14, 86, 100, 13, WS_TABSTOP},
         {K::GroupBox, -1, "Step 4 - Allowable Tolerance Zone", 127, 75, 116, 30},
         {K::Edit, R::IDC_TOLERANCE, "", 134, 86, 60, 13, WS_TABSTOP},
         {K::PushButton, R::IDC_CLEAR_TOL, "Clear &Tol", 198, 85, 40, 14},
         {K::GroupBox, -1, "Reported Results", 7, 109, 236, 46},
         {K::LText, -1, "Actual :", 14, 122, 50, 10},
         {K::CheckBox, R::IDC_AUTO_PE, "Auto &PE", 70, 121, 60, 10, WS_TABSTOP},
         {K::LText, -1, "Quick Check :", 14, 138, 50, 10},
         {K::LText, R::IDC_RESULT, "", 70, 138, 100, 10},
         {K::PushButton, R::IDC_CALCULATE, "Calculate", 182, 134, 54, 14},
         {K::DefPushButton, IDOK, "OK", 7, 162, 50, 14},
         {K::PushButton, IDCANCEL, "Cancel", 193, 162, 50, 14},
     }});

constexpr const char* kTagDefaults = "Tag Defaults";
constexpr const char* kRunoutPe = "Runout PE";
constexpr const char* kTolerance = "TOLERANCE";
constexpr const char* kRunout = "Runout";
constexpr double kDefaultTolerance = 0.001;
// Compared with squared lengths, so a vector of up to 1e-12 counts as having no direction.
constexpr double kShortSquared = 1e-24;
constexpr double kParallelDegrees = 0.0001;
constexpr int kDescriptionLength = 30;

double SquaredLength(const double* v) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; }
}  // namespace

BEGIN_MESSAGE_MAP(CRunoutCylPlane, CDialogDefault)
    ON_BN_CLICKED(IDC_CHOOSE_CYLINDER, OnChooseCylinder)
    ON_BN_CLICKED(IDC_CHOOSE_PLANE, OnChoosePlane)
    ON_BN_CLICKED(IDC_CALCULATE, OnCalculate)
    ON_BN_CLICKED(IDC_CLEAR_TOL, OnClearTolerance)
    ON_EN_KILLFOCUS(IDC_CYLINDER, OnCylinderKillFocus)
    ON_EN_KILLFOCUS(IDC_PLANE, OnPlaneKillFocus)
END_MESSAGE_MAP()

CRunoutCylPlane::CRunoutCylPlane(CWnd* pParent) : CDialogDefault(IDD, pParent) {}

void CRunoutCylPlane::SetFeatures(int cylinderId, int planeId) {
    m_nCylinderId = cylinderId;
    m_nPlaneId = planeId;
}

// Takes the radius in inches and keeps it in display units, ready for the field; ComputeRunout
// divides the factor out again.
void CRunoutCylPlane::SetRadius(double value, double factor) {
    m_dRadius = value * factor;
    m_dUnitFactor = factor;
}

const ent_tp* CRunoutCylPlane::Feature(int id, int kind) const {
    // Yields null for number 0, without a program, for an unknown number and for a feature of
    // another kind, so callers need just one test.
    const ent_tp* f = id != 0 && program ? program->FindFeatureById(id) : nullptr;
    return f && f->kind == kind ? f : nullptr;
}

int CRunoutCylPlane::PrepareDatum() {
    const ent_tp* cylinder = Feature(m_nCylinderId, kKindCylinder);
    if (!cylinder) return 0;
    // The axis keeps its full length, end less start; ComputeRunout divides that length out. On
    // failure the previous axis stays in place, so the return value has to be checked.
    VecSub(m_dDatumAxis, cylinder->block.cylinder.axisEnd, cylinder->block.cylinder.axisStart, 3);
    return 1;
}

int CRunoutCylPlane::LoadFeatures() {
    const ent_tp* plane = Feature(m_nPlaneId, kKindPlane);
    if (!plane) return 0;
    VecCopy(m_dPlaneNormal, plane->block.plane.normal, 3);
    return 1;
}

// Returns the radius times the sine of the tilt between axis and normal, in inches; callers double
// it for the full runout. It converts m_dRadius in place, so each call needs the radius in display
// units again, from UpdateData(TRUE) or SetRadius. A second call without that would divide by the
// factor twice.
double CRunoutCylPlane::ComputeRunout() {
    // Inches before anything else: a square plane must not leave the radius in display units, which the
    // recorded step keeps for every later run.
    m_dRadius /= m_dUnitFactor;
    const double* a = m_dDatumAxis;
    double n[3];
    VecCopy(n, m_dPlaneNormal, 3);
    // Without a direction there is nothing to tilt (Validate refuses it; a replay may still meet it).
    if (SquaredLength(a) <= kShortSquared || SquaredLength(n) <= kShortSquared) return 0.0;
    // The angle folded into 0 to 90 degrees: a normal against the axis is as square as one along it.
    const double cosine = std::min(1.0, std::fabs(VecDot(a, n, 3)) / std::sqrt(SquaredLength(a) * SquaredLength(n)));
    // Tilts under the limit count as square: at a radius of 10 this drops at most about 0.0000175.
    // The cap at 1.0 above matters because rounding can lift the cosine past 1, where acos gives
    // NaN.
    if (std::acos(cosine) * 180.0 / std::numbers::pi < kParallelDegrees) return 0.0;
    VecNormalize(n, n, 3);
    double p[3], cross[3];
    VecScale(p, m_dRadius, n, 3);
    VecCross(cross, p, a, 3);
    // The cross product is as long as radius times axis length times sine, so dividing by the axis
    // length leaves radius times sine. With radius 2, an axis 5 long and a tilt of 30 degrees, 5 /
    // 5 gives 1, doubled by the caller to 2.
    return std::sqrt(SquaredLength(cross) / SquaredLength(a));
}

void CRunoutCylPlane::FocusField(int id) {
    CWnd* field = GetDlgItem(id);
    if (!field) return;
    field->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(field)) edit->SetSel(0, -1);
}

// Loads both features as well as checking them, and on failure puts the focus on the first field
// at fault. A return of 1 means that axis, normal and radius are ready for ComputeRunout.
int CRunoutCylPlane::Validate() {
    // A cylinder whose axis points coincide, or a plane without a normal, has no direction to compare.
    if (!PrepareDatum() || SquaredLength(m_dDatumAxis) <= kShortSquared) {
        FocusField(IDC_CYLINDER);
        return 0;
    }
    if (!LoadFeatures() || SquaredLength(m_dPlaneNormal) <= kShortSquared) {
        FocusField(IDC_PLANE);
        return 0;
    }
    if (m_dRadius == 0.0) {
        FocusField(IDC_RADIUS);
        return 0;
    }
    return 1;
}

void CRunoutCylPlane::ShowCylinder() {
    // Looked up without regard to kind, so a number that belongs to something other than a
    // cylinder still shows what it is; Validate is what refuses it.
    const ent_tp* any = m_nCylinderId != 0 && program ? program->FindFeatureById(m_nCylinderId) : nullptr;
    m_strCylinder = any ? any->GetDescription(true, false, false, kDescriptionLength, false, true) : CString();
    if (IsWindow()) {
        SetDlgItemText(IDC_CYLINDER_TEXT, m_strCylinder.c_str());
        SetDlgItemInt(IDC_CYLINDER, UINT(m_nCylinderId));
    }
}

void CRunoutCylPlane::ShowPlane() {
    const ent_tp* any = m_nPlaneId != 0 && program ? program->FindFeatureById(m_nPlaneId) : nullptr;
    m_strPlane = any ? any->GetDescription(true, false, false, kDescriptionLength, false, true) : CString();
    if (IsWindow()) {
        SetDlgItemText(IDC_PLANE_TEXT, m_strPlane.c_str());
        SetDlgItemInt(IDC_PLANE, UINT(m_nPlaneId));
    }
}

// The tolerance is stored in inches, so it must be divided by the unit factor before writing and
// multiplied after reading.
void CRunoutCylPlane::ExchangeSettings(int write) {
    CProfile& profile = AfxGetProfile();
    if (write) {
        profile.WriteProfileInt(kTagDefaults, kRunoutPe, m_bAutoPe);
        profile.WriteProfileDouble(kTolerance, kRunout, m_dTolerance);
        return;
    }
    m_bAutoPe = profile.GetProfileInt(kTagDefaults, kRunoutPe, 0) != 0;
    m_dTolerance = profile.GetProfileDouble(kTolerance, kRunout, kDefaultTolerance);
}

BOOL CRunoutCylPlane::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    ExchangeSettings(0);
    // The default of 0.001 inch appears as 0.0254 with a factor of 25.4. This must come before
    // UpdateData fills the fields.
    m_dTolerance *= m_dUnitFactor;
    UpdateData(FALSE);
    for (int id : {int(IDC_CHOOSE_CYLINDER), int(IDC_CHOOSE_PLANE)})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(chooseFeature != nullptr);
    FocusField(IDC_CYLINDER);
    // FALSE tells the framework that the focus is already set; TRUE would let it move the focus to
    // the first tab stop itself.
    return FALSE;
}

void CRunoutCylPlane::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CYLINDER, m_nCylinderId);
    DDX_Text(pDX, IDC_PLANE, m_nPlaneId);
    DDX_Text(pDX, IDC_RADIUS, m_dRadius);
    DDX_Text(pDX, IDC_TOLERANCE, m_dTolerance);
    DDX_Text(pDX, IDC_RESULT, m_strResult);
    DDX_Text(pDX, IDC_CYLINDER_TEXT, m_strCylinder);
    DDX_Text(pDX, IDC_PLANE_TEXT, m_strPlane);
    DDX_Check(pDX, IDC_AUTO_PE, m_bAutoPe);
}

void CRunoutCylPlane::OnChooseCylinder() {
    // An id of 0 means nothing was chosen, and the present cylinder stays.
    if (const int id = chooseFeature ? chooseFeature(kKindCylinder, this) : 0) {
        m_nCylinderId = id;
        ShowCylinder();
    }
}

void CRunoutCylPlane::OnChoosePlane() {
    if (const int id = chooseFeature ? chooseFeature(kKindPlane, this) : 0) {
        m_nPlaneId = id;
        ShowPlane();
    }
}

void CRunoutCylPlane::OnCylinderKillFocus() {
    // Unreadable text ends the handler here, before the lookup and the description are touched.
    if (!UpdateData(TRUE)) return;
    PrepareDatum();
    ShowCylinder();
}

void CRunoutCylPlane::OnPlaneKillFocus() {
    if (!UpdateData(TRUE)) return;
    LoadFeatures();
    ShowPlane();
}

void CRunoutCylPlane::OnCalculate() {
    if (!UpdateData(TRUE) || !Validate()) return;
    m_dRunout = 2.0 * ComputeRunout();
    const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
    const int decimals = ClampPrecision(metric ? metricPrecision[0] : inchPrecision[0]);
    // The member stays in inches; just the text is converted, with the decimals of the unit system
    // in force.
    m_strResult = FormatString("%5.*lf", decimals, m_dRunout * m_dUnitFactor);
    SetDlgItemText(IDC_RESULT, m_strResult.c_str());
}

void CRunoutCylPlane::OnClearTolerance() {
    // Takes in what was typed in the other fields first, as the UpdateData(FALSE) below rewrites
    // them all from the members.
    UpdateData(TRUE);
    m_dTolerance = 0.0;
    UpdateData(FALSE);
}

void CRunoutCylPlane::OnOK() {
    if (!UpdateData(TRUE) || !Validate()) return;
    // Computed afresh, so the result fits the final fields even if Calculate was not pressed or
    // something was changed after it.
    m_dRunout = 2.0 * ComputeRunout();
    m_dTolerance /= m_dUnitFactor;
    ExchangeSettings(1);
    // Closes directly: reading the fields once more would put display units back over the radius
    // and tolerance just converted to inches.
    EndDialog(IDOK);
}
