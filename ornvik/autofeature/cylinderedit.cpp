// The automatic cylinder: its parameters, its frame and axis, the recorded step and the measurement now.
#include "cylinderedit.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "autofeaturehost.h"
#include "dialogmarks.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/hotkey.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/placement.h"
#include "offlineip.h"
#include "ornvik/geometry/clearance.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CCylinderEdit, CSliceEditor)

namespace {
constexpr const char* kSection = "Auto Features";
constexpr const char* kSystemSettings = "SYSTEM SETTINGS";
constexpr UINT kIdsMeasureCylinder = 958;
// kKeySlices serves twice: as a plain attribute it holds the slice count, and as an indexed one a
// flag per slice, where 1 means removed.
constexpr int kKeySlices = 998, kKeySweepStart = 1001, kKeySweepStop = 1002, kKeyDirection = 999,
              kKeyApplyTolerance = 1022;
constexpr double kDegree = std::numbers::pi / 180.0;

using K = DlgItemKind;
using C = CCylinderEdit;
CDialogTemplate Template() {
    CDialogTemplate t{C::IDD, "ORN-Plus\xC2\xA9 ~ Auto-Cylinder Parameters", 470, 292, {}};
    t.items.insert(t.items.end(), {
        {K::LText, -1, "End Pt. 1", 7, 9, 40, 8},
        {K::Edit, C::IDC_END1_X, "", 50, 7, 42, 12},
        {K::Edit, C::IDC_END1_Y, "", 95, 7, 42, 12},
        {K::Edit, C::IDC_END1_Z, "", 140, 7, 42, 12},
        {K::LText, -1, "End Pt. 2", 7, 24, 40, 8},
        {K::Edit, C::IDC_END2_X, "", 50, 22, 42, 12},
        {K::Edit, C::IDC_END2_Y, "", 95, 22, 42, 12},
        {K::Edit, C::IDC_END2_Z, "", 140, 22, 42, 12},
        {K::LText, C::IDC_SIZE_LABEL, "Diameter", 7, 40, 40, 8},
        {K::Edit, C::IDC_SIZE, "", 50, 38, 42, 12},
        {K::RadioButton, C::IDC_RADIUS, "Radius", 100, 39, 45, 10, WS_GROUP},
        {K::RadioButton, C::IDC_DIAMETER, "Diameter", 150, 39, 50, 10},
        {K::LText, -1, "Hits", 7, 56, 40, 8},
        {K::Edit, C::IDC_HITS, "", 50, 54, 42, 12},
        {K::LText, -1, "No. Of Slices", 7, 71, 42, 8},
        {K::Edit, C::IDC_SLICES, "", 50, 69, 42, 12},
    });
    C::AddSweepRows(t.items, 84);
    t.items.insert(t.items.end(), {
        {K::LText, -1, "Length", 7, 116, 40, 8},
        {K::Edit, C::IDC_LENGTH, "", 50, 114, 42, 12},
        {K::LText, -1, "I, J, K", 7, 131, 40, 8},
        {K::Edit, C::IDC_AXIS_I, "", 50, 129, 42, 12, ES_READONLY},
        {K::Edit, C::IDC_AXIS_J, "", 95, 129, 42, 12, ES_READONLY},
        {K::Edit, C::IDC_AXIS_K, "", 140, 129, 42, 12, ES_READONLY},
        {K::ComboBox, C::IDC_REPORT_MODE, "", 7, 144, 88, 60, CBS_DROPDOWNLIST | CBS_SORT},
        {K::Edit, C::IDC_REPORT_X, "", 100, 144, 42, 12},
        {K::Edit, C::IDC_REPORT_Y, "", 145, 144, 42, 12},
        {K::Edit, C::IDC_REPORT_Z, "", 190, 144, 42, 12},
    });
    C::AddSenseRows(t.items, 162);
    t.items.insert(t.items.end(), {
        {K::CheckBox, C::IDC_AUTO_RECALC, "Auto Recalc", 7, 204, 60, 10},
        {K::CheckBox, C::IDC_DRAW_STYLUS, "Draw Stylus", 80, 204, 60, 10},
        {K::CheckBox, C::IDC_APPLY_TOL, "Apply Tolerance", 150, 204, 70, 10},
    });
    C::AddSliceListRows(t.items);
    t.items.insert(t.items.end(), {
        {K::Picture, C::IDC_PICTURE, "", 240, 112, 222, 130},
        {K::LText, C::IDC_NOTE, "", 7, 218, 225, 8},
        {K::LText, C::IDC_NOTE2, "", 7, 229, 225, 8},
        {K::LText, C::IDC_WARNING, "", 7, 240, 225, 8},
        {K::DefPushButton, IDOK, "OK", 7, 252, 50, 14},
        {K::PushButton, IDCANCEL, "Cancel", 60, 252, 50, 14},
        {K::PushButton, C::IDC_EXECUTE, "E&xecute/Close", 113, 252, 60, 14},
        {K::PushButton, C::IDC_REVIEW, "&Review", 176, 252, 50, 14},
        {K::PushButton, C::IDC_CREATE_PATH, "&Create Path", 229, 252, 55, 14},
        {K::PushButton, C::IDC_DEFAULTS, "&Defaults", 287, 252, 50, 14},
        {K::PushButton, C::IDC_UPDATE, "&Update", 340, 252, 50, 14, WS_DISABLED},
        {K::PushButton, C::IDC_OFFLINE_IP, "&Offline IP", 7, 270, 50, 14},
        {K::PushButton, C::IDC_CLEAR_ALL, "C&lear All", 60, 270, 45, 14},
        {K::PushButton, C::IDC_TOGGLE_SLICE, "<Delete>/Add", 108, 270, 55, 14},
        {K::PushButton, C::IDC_ALL_AROUND, "&All Around", 166, 270, 50, 14},
        {K::PushButton, C::IDC_AUTO_ADJUST, "&Probe Auto Adjust Clearance", 219, 270, 105, 14},
        {K::PushButton, C::IDC_ENTRY_IP, "Add &Entry IP", 327, 270, 45, 14},
        {K::PushButton, C::IDC_EXIT_IP, "Add Exit &IP", 375, 270, 45, 14},
        {K::PushButton, C::IDC_CLEARANCE_CS, "&Clearance CS", 405, 252, 58, 14},
    });
    return t;
}
const CDialogTemplateRegistration kTemplate(Template());

const CMenuRegistration kMenu(C::IDR_MENU, {
    {MF_POPUP, 0, "&DCC Settings"},
    {MF_STRING, C::ID_STANDOFF, "Standoff Distance"},
    {MF_STRING, C::ID_OVERTRAVEL, "Over Travel Distance"},
    {MF_END, 0, nullptr},
});

// Does not report bad input: text that starts with no number gives 0, and "12x" gives 12.
double Text(const CString& text) { return std::atof(text.c_str()); }
double Norm(const double* v) { return VecNorm(v, 3); }
double Dot(const double* a, const double* b) { return VecDot(a, b, 3); }
// The index of the component of largest magnitude; the first wins a tie.
int LargestIndex(const double* v) {
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(v[i]) > std::fabs(v[k])) k = i;
    return k;
}
// X perpendicular to the axis, nearest the reference, and Y completing the frame.
bool OrthonormalFrame(const double* axis, const double* reference, double* x, double* y) {
    const double n = Norm(axis);
    if (n <= 0.0) return false;
    const double a[3] = {axis[0] / n, axis[1] / n, axis[2] / n};
    // Removing the part of the reference that lies along the axis leaves x perpendicular to it.
    // Axis (0,0,2) with reference (1,0,1): a is (0,0,1), d is 1, x becomes (1,0,0) and y, as a
    // cross x, (0,1,0).
    const double d = Dot(reference, a);
    for (int i = 0; i < 3; ++i) x[i] = reference[i] - d * a[i];
    const double m = Norm(x);
    // A reference along the axis leaves almost nothing, and dividing by that would give a
    // direction made of rounding error. The limit grows with a long reference. The caller must
    // then ignore x.
    if (m <= 1e-12 * std::max(1.0, Norm(reference))) return false;
    for (int i = 0; i < 3; ++i) x[i] /= m;
    VecCross(y, a, x, 3);
    return true;
}
// The crossing of the line p + t d with the plane through o normal to n; false when they are parallel.
bool LinePlane(const double* p, const double* d, const double* o, const double* n, double* out) {
    const double dn = Dot(d, n);
    // The limit is scaled by both lengths, so neither vector has to be a unit vector, and a zero
    // vector counts as parallel, which keeps a zero dn out of the division.
    if (std::fabs(dn) <= 1e-12 * Norm(d) * Norm(n)) return false;
    const double w[3] = {o[0] - p[0], o[1] - p[1], o[2] - p[2]};
    const double t = Dot(w, n) / dn;
    for (int i = 0; i < 3; ++i) out[i] = p[i] + t * d[i];
    return true;
}
// A value outside 1 to 20 falls back to one decimal rather than to the nearest limit: 25 gives 1,
// not 20.
int Precision() { return displayPrecision >= 1 && displayPrecision <= 20 ? displayPrecision : 1; }

}  // namespace

CCylinderEdit::CCylinderEdit(CAutoFeatureHost& host, CWnd* pParent) : CSliceEditor(IDD, host, pParent) {
    m_dStopAngle = 270.0;
    m_dUnitFactor = 1.0;
    // -1 means no entry or exit IP; AddEntryExitIps acts on an index of 0 or more.
    m_nEntryIp = m_nExitIp = -1;
    m_nGeneratorCommand = kCylinderGenerator;
}

CCylinderEdit::~CCylinderEdit() = default;

// Members hold unscaled lengths and texts hold scaled ones: 1.5 at a factor of 25.4 shows as 38.1.
// ReadEndPoints and ValidateParams divide by the same factor, so it must not be zero.
CString CCylinderEdit::FormatLength(double inches) const {
    return FormatString("%.*f", Precision(), inches * m_dUnitFactor);
}

int CCylinderEdit::ActiveClearanceCs() const { return m_host.ActiveClearanceCs(); }

std::int16_t CCylinderEdit::StepStylus() const { return std::int16_t(m_nStylus); }

int CCylinderEdit::KeptSlices() const { return KeptSliceCount(m_skip, m_nLevels); }

// Derives length, axis, plane and the direction copies from the two end points, so it has to run
// after any change to them and before SetupLocalFrame, which uses m_dAxisMachine.
void CCylinderEdit::ComputeAxis() {
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = m_dEnd2[i] - m_dEnd1[i];
    m_dLength = Norm(v);
    // The last argument is 0 for a direction, which must not pick up the origin of the PCS, and 1
    // for a point. The result is not brought to unit length here, so its users divide by its norm.
    GetHost().Features().pcs.PcsToMcs(m_dAxisMachine, v, std::int16_t(m_nSlot), 0);
    const int k = LargestIndex(v);
    // The plane is the one the axis crosses most squarely: mostly X gives 1 (YZ), mostly Y gives 2
    // (ZX), mostly Z gives 0 (XY). ShowPlane, ComputeCrossings and PlaneCode use the same
    // numbering.
    static constexpr int kPlaneOfAxis[3] = {1, 2, 0};
    m_nPlane = kPlaneOfAxis[k];
    if (v[k] < 0.0) m_dLength = -m_dLength;
    if (IsWindow()) ShowPlane();
    // m_dLength may be negative by now, so the norm is taken again. End points (0,0,0) and
    // (0,0,-2) give length -2 and axis (0,0,-1); dividing by the length would turn the axis round.
    // Coincident points give a zero axis.
    const double n = Norm(v);
    for (int i = 0; i < 3; ++i) {
        m_dAxis[i] = n > 0.0 ? v[i] / n : 0.0;
        m_dDirectionPcs[i] = m_dAxis[i];
        m_dDirectionMachine[i] = m_dAxisMachine[i];
        m_strAxis[i] = FormatString("%.*f", Precision(), m_dAxis[i]);
    }
}

void CCylinderEdit::ShowPlane() {
    static constexpr int kRadio[3] = {IDC_PLANE_XY, IDC_PLANE_YZ, IDC_PLANE_ZX};
    for (int i = 0; i < 3; ++i) CheckDlgButton(kRadio[i], m_nPlane == i);
}

// Builds a frame at end point 1 with its third axis along the cylinder, and stores it both in
// m_placement and in the PCS record at kCadPcsSlot, which is shared through the host.
void CCylinderEdit::SetupLocalFrame() {
    const view_tp& pcs = GetHost().Features().pcs.Record(std::int16_t(m_nSlot));
    double origin[3], x[3], y[3];
    GetHost().Features().pcs.PcsToMcs(origin, m_dEnd1, std::int16_t(m_nSlot), 1);
    // The reference is the PCS Y axis, or X when the cylinder lies mostly along machine Y. The
    // test is on machine axes but the reference belongs to the PCS, so in a turned PCS the two can
    // still coincide; the second try covers that.
    const int k = LargestIndex(m_dAxisMachine);
    double reference[3];
    GetHost().Features().pcs.PcsToMcs(reference, k == 1 ? pcs.AxisX() : pcs.AxisY(), 0, 0);
    if (!OrthonormalFrame(m_dAxisMachine, reference, x, y)) {
        // A reference along the axis: any other PCS axis does.
        GetHost().Features().pcs.PcsToMcs(reference, pcs.AxisZ(), 0, 0);
        // A zero axis fails both tries, and the placement and the record then keep what they held.
        if (!OrthonormalFrame(m_dAxisMachine, reference, x, y)) return;
    }
    for (double* v : {x, y})
        if (v[LargestIndex(v)] < 0.0)
            for (int i = 0; i < 3; ++i) v[i] = -v[i];
    m_placement = IwAxis2Placement(IwPoint3d(origin[0], origin[1], origin[2]), IwVector3d(x[0], x[1], x[2]),
                                   IwVector3d(y[0], y[1], y[2]));
    view_tp& frame = GetHost().Features().pcs.records[kCadPcsSlot];
    frame = pcs;
    frame.Reset();
    const double n = Norm(m_dAxisMachine);
    for (int i = 0; i < 3; ++i) {
        frame.origin[i] = origin[i];
        frame.axes[0][i] = x[i];
        frame.axes[1][i] = y[i];
        frame.axes[2][i] = n > 0.0 ? m_dAxisMachine[i] / n : 0.0;
    }
}

// Finds where the axis line meets the three PCS planes through the origin. The normals stand in
// m_nPlane's order, Z, X, Y, which lets RecordStep pick the crossing by plane number.
void CCylinderEdit::ComputeCrossings() {
    static constexpr double kNormals[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    const double zero[3] = {0.0, 0.0, 0.0};
    for (int p = 0; p < 3; ++p) {
        // End point 1 at (1,2,5) with axis (0,0,1) crosses XY at (1,2,0). It runs parallel to the
        // other two planes, which get false and a zeroed point.
        m_bCrossing[p] = LinePlane(m_dEnd1, m_dAxis, zero, kNormals[p], m_dCrossing[p]);
        if (!m_bCrossing[p]) std::fill(m_dCrossing[p], m_dCrossing[p] + 3, 0.0);
    }
}

// Fills the text members only. UpdateData(FALSE) has to follow before the controls show them.
void CCylinderEdit::ShowParams() {
    m_strLength = FormatLength(m_dLength);
    for (int i = 0; i < 3; ++i) m_strAxis[i] = FormatString("%.*f", Precision(), m_dAxis[i]);
    m_strStartAngle = FormatString("%.1f", m_dStartAngle);
    m_strStopAngle = FormatString("%.1f", m_dStopAngle);
    m_strSize = FormatLength(m_bDiameter ? 2.0 * m_dRadius : m_dRadius);
    m_bShowsDiameter = m_bDiameter != 0;
    m_strHits = FormatString("%d", m_nHits);
    m_strSlices = FormatString("%d", m_nLevels);
}

void CCylinderEdit::WriteEndPoints() {
    for (int i = 0; i < 3; ++i) {
        m_strEnd[i] = FormatLength(m_dEnd1[i]);
        m_strEnd[3 + i] = FormatLength(m_dEnd2[i]);
    }
    if (!IsWindow()) return;
    for (int i = 0; i < 6; ++i) SetDlgItemText(kMarkedFields[i], m_strEnd[i].c_str());
}

// The texts are the source of the end points, so a value that has gone through WriteEndPoints
// comes back rounded to the shown decimals: 0.12345 at three decimals and factor 1 returns as
// 0.123.
void CCylinderEdit::ReadEndPoints() {
    if (IsWindow())
        for (int i = 0; i < 6; ++i) GetDlgItemText(kMarkedFields[i], m_strEnd[i]);
    for (int i = 0; i < 3; ++i) {
        m_dEnd1[i] = Text(m_strEnd[i]) / m_dUnitFactor;
        m_dEnd2[i] = Text(m_strEnd[3 + i]) / m_dUnitFactor;
    }
}

// Fills the dialog from the step with id m_nEditFeatureId. False means there is no such probed
// step, and the members are then unchanged. Otherwise m_pEditedStep stays a plain pointer to the
// program's step, which RecordStep later writes through.
bool CCylinderEdit::LoadFromStep() {
    CFeatureHost& features = GetHost().Features();
    MainObject* program = features.GetProgramObject(1);
    ent_tp* step = program ? program->FindFeatureById(m_nEditFeatureId) : nullptr;
    if (!step || !step->IsProbed()) return false;
    m_pEditedStep = step;
    m_dUnitFactor = step->GetUnitFactor();
    m_nSlot = step->pcsSlot;
    const CPmacPt* first = step->motionPath ? step->motionPath->GetFirstPt() : nullptr;
    m_nStylus = first ? first->stylus : GetCurrentStylusId(features);
    // The inverse of SizeCode: 2 and 6 are diameters, 4 and 8 radii; 2 and 4 are inside, 6 and 8
    // outside. Another code means radius and leaves the inside or outside choice as it was.
    switch (step->block.cylinder.sizeMode) {
    case '2': m_bDiameter = 1, m_bOutside = 0; break;
    case '4': m_bDiameter = 0, m_bOutside = 0; break;
    case '6': m_bDiameter = 1, m_bOutside = 1; break;
    case '8': m_bDiameter = 0, m_bOutside = 1; break;
    default: m_bDiameter = 0; break;
    }
    m_dRadius = step->block.cylinder.radius;
    GetHost().Features().pcs.McsToPcs(m_dEnd1, step->block.cylinder.axisStart, std::int16_t(m_nSlot), 1);
    GetHost().Features().pcs.McsToPcs(m_dEnd2, step->block.cylinder.axisEnd, std::int16_t(m_nSlot), 1);
    ComputeAxis();

    const CDataArray& attributes = CDataArray::OrEmpty(step->attributes);
    m_nLevels = attributes.GetAttribInt(kKeySlices, 0);
    m_skip.assign(std::size_t(std::max(0, m_nLevels)), 0);
    for (int i = 0; i < m_nLevels; ++i) m_skip[i] = attributes.GetIndexedInt(kKeySlices, i, 0) == 1 ? 1 : 0;
    const int kept = KeptSlices();
    // A step whose slices are all removed opens as one without slices.
    if (m_nLevels > 0 && kept > 0) {
        // Hits per slice are not among the attributes, so the number is worked back from the path:
        // 12 points over 5 slices with 2 removed leave 3 kept and 4 hits each. Testing kept also
        // rules out a division by zero.
        const int points = step->motionPath ? step->motionPath->CountMP() : 0;
        m_nHits = points / kept;
    } else {
        m_nLevels = 2;
        m_skip.assign(2, 0);
        m_nHits = 3;
    }
    m_dStartAngle = attributes.GetAttribValue(kKeySweepStart, 0.0);
    m_dStopAngle = attributes.GetAttribValue(kKeySweepStop, 0.0);
    m_nDirection = attributes.GetAttribInt(kKeyDirection, 0);
    // Two zeros are what missing attributes read as, so they are taken as no recorded sweep.
    if (m_dStartAngle == 0.0 && m_dStopAngle == 0.0) m_dStopAngle = 270.0;

    view_tp& frame = GetHost().Features().pcs.records[kCadPcsSlot];
    frame = GetHost().Features().pcs.Record(std::int16_t(m_nSlot));
    const int k = LargestIndex(m_dAxisMachine);
    double x[3], y[3];
    // x and y are complete before Reset, because the reference axis is read from this same record.
    // When no frame can be formed the record stays a copy of the step's PCS.
    if (OrthonormalFrame(m_dAxisMachine, k == 2 ? frame.AxisY() : frame.AxisZ(), x, y)) {
        if (x[0] < 0.0)
            for (double& c : x) c = -c;
        if (y[1] < 0.0)
            for (double& c : y) c = -c;
        frame.Reset();
        const double n = Norm(m_dAxisMachine);
        for (int i = 0; i < 3; ++i) {
            frame.origin[i] = step->block.cylinder.axisStart[i];
            frame.axes[0][i] = x[i];
            frame.axes[1][i] = y[i];
            frame.axes[2][i] = m_dAxisMachine[i] / n;
        }
    }
    m_bApplyTolerance = attributes.GetAttribInt(kKeyApplyTolerance, 0);
    ShowParams();
    WriteEndPoints();
    return true;
}

// Loads or saves the last parameters, with lengths in unscaled units. Loading covers fewer values
// than saving: OnInitDialog reads the repaint, stylus and IP options itself, for an edited step
// too, which does not load from here.
void CCylinderEdit::LoadSaveSettings(bool save) {
    CProfile& profile = AfxGetProfile();
    static constexpr const char* kEnd[6] = {"Cyl EndPt1x", "Cyl EndPt1y", "Cyl EndPt1z",
                                            "Cyl EndPt2x", "Cyl EndPt2y", "Cyl EndPt2z"};
    if (!save) {
        m_dRadius = profile.GetProfileDouble(kSection, "Cyl Rad", 0.5);
        for (int i = 0; i < 3; ++i) {
            m_dEnd1[i] = profile.GetProfileDouble(kSection, kEnd[i], 0.0);
            m_dEnd2[i] = profile.GetProfileDouble(kSection, kEnd[3 + i], i == 2 ? 1.0 : 0.0);
        }
        m_dStartAngle = profile.GetProfileDouble(kSection, "Cyl SwStart", 0.0);
        m_dStopAngle = profile.GetProfileDouble(kSection, "Cyl SwStop", 270.0);
        m_bDiameter = profile.GetProfileInt(kSection, "Cyl Rad_Dia", 1);
        m_bOutside = profile.GetProfileInt(kSection, "Cyl Id_Od", 1);
        m_nPlane = profile.GetProfileInt(kSection, "Cyl plane", 2);
        m_nLevels = std::max(2, profile.GetProfileInt(kSection, "Cyl Slices", 3));
        m_nHits = profile.GetProfileInt(kSection, "Cyl Hits", 3);
        m_bApplyTolerance = profile.GetProfileInt(kSection, "CylApplyTol", 0) != 0;
        ComputeAxis();
        return;
    }
    profile.WriteProfileDouble(kSection, "Cyl Rad", m_dRadius);
    for (int i = 0; i < 3; ++i) {
        profile.WriteProfileDouble(kSection, kEnd[i], m_dEnd1[i]);
        profile.WriteProfileDouble(kSection, kEnd[3 + i], m_dEnd2[i]);
    }
    profile.WriteProfileDouble(kSection, "Cyl SwStart", m_dStartAngle);
    profile.WriteProfileDouble(kSection, "Cyl SwStop", m_dStopAngle);
    profile.WriteProfileInt(kSection, "Cyl Slices", m_nLevels);
    profile.WriteProfileInt(kSection, "Cyl Hits", m_nHits);
    profile.WriteProfileInt(kSection, "Cyl Rad_Dia", m_bDiameter);
    profile.WriteProfileInt(kSection, "Cyl Id_Od", m_bOutside);
    profile.WriteProfileInt(kSection, "Cyl plane", m_nPlane);
    profile.WriteProfileDouble(kSystemSettings, "ceso", m_dStandOff);
    profile.WriteProfileInt(kSystemSettings, "cerepaint", m_bRepaint);
    profile.WriteProfileInt(kSystemSettings, "ceprobe", m_bDrawTip);
    profile.WriteProfileInt(kSection, "Cyl IPs", m_nIpOption);
    profile.WriteProfileInt(kSection, "CylApplyTol", m_bApplyTolerance);
}

void CCylinderEdit::DoDataExchange(CDataExchange* pDX) {
    CSliceEditor::DoDataExchange(pDX);
    // Texts written here are not the operator's changes.
    const QuietScope quiet(m_nQuiet, !pDX->m_bSaveAndValidate);
    for (int i = 0; i < 6; ++i) DDX_Text(pDX, kMarkedFields[i], m_strEnd[i]);
    DDX_Text(pDX, IDC_SIZE, m_strSize);
    DDX_Text(pDX, IDC_HITS, m_strHits);
    DDX_Text(pDX, IDC_SLICES, m_strSlices);
    DDX_Text(pDX, IDC_SWEEP_START, m_strStartAngle);
    DDX_Text(pDX, IDC_SWEEP_STOP, m_strStopAngle);
    DDX_Text(pDX, IDC_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_AXIS_I, m_strAxis[0]);
    DDX_Text(pDX, IDC_AXIS_J, m_strAxis[1]);
    DDX_Text(pDX, IDC_AXIS_K, m_strAxis[2]);
    // Reading back turns only the options, the hits and the slices into numbers. Sizes, angles and
    // end points stay text until ValidateParams, Recalculate or ReadEndPoints parses them. Text
    // without a number gives two slices.
    if (pDX->m_bSaveAndValidate) {
        ReadOptions();
        m_nHits = ParseHitCount(m_strHits);
        m_nLevels = std::max(2, std::atoi(m_strSlices.c_str()));
    } else {
        CheckRadioButton(IDC_INSIDE, IDC_OUTSIDE, m_bOutside ? IDC_OUTSIDE : IDC_INSIDE);
        CheckRadioButton(IDC_CW, IDC_CCW, m_nDirection ? IDC_CCW : IDC_CW);
        CheckDlgButton(IDC_RADIUS, !m_bDiameter);
        CheckDlgButton(IDC_DIAMETER, m_bDiameter != 0);
        CheckDlgButton(IDC_AUTO_RECALC, m_bRepaint != 0);
        CheckDlgButton(IDC_DRAW_STYLUS, m_bDrawTip != 0);
        CheckDlgButton(IDC_APPLY_TOL, m_bApplyTolerance != 0);
        ShowPlane();
    }
}

void CCylinderEdit::ReadOptions() {
    m_bOutside = IsDlgButtonChecked(IDC_OUTSIDE) ? 1 : 0;
    m_nDirection = IsDlgButtonChecked(IDC_CCW) ? 1 : 0;
    m_bRepaint = IsDlgButtonChecked(IDC_AUTO_RECALC) ? 1 : 0;
    m_bDrawTip = IsDlgButtonChecked(IDC_DRAW_STYLUS) ? 1 : 0;
    m_bApplyTolerance = IsDlgButtonChecked(IDC_APPLY_TOL) ? 1 : 0;
}

BOOL CCylinderEdit::OnInitDialog() {
    // Holds back the change handling while the controls are filled; Release below ends that before
    // the two handlers are called on purpose.
    QuietScope quiet(m_nQuiet, true);
    CSliceEditor::OnInitDialog();
    if (!m_bEdit) m_nStylus = GetCurrentStylusId(GetHost().Features());
    if (m_menu.LoadMenu(IDR_MENU)) SetMenu(&m_menu);
    RegisterHotKey(this, kHotKeyDelete, 0, VK_DELETE);
    RegisterHotKey(this, kHotKeyInsert, 0, VK_INSERT);
    m_markBrushes[0].CreateSolidBrush(RGB(0, 255, 0));
    m_markBrushes[1].CreateSolidBrush(RGB(255, 0, 0));
    // Relies on the three axis ids being consecutive, as the loop in Recalculate does for
    // IDC_REPORT_X.
    for (int i = 0; i < 3; ++i)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_AXIS_I + i))) edit->SetReadOnly(TRUE);
    static constexpr const char* kModes[4] = {"PCS XY Plane", "PCS YZ Plane", "PCS ZX Plane", "Translate EndPoints"};
    // The combo box sorts its items, so the mode number travels as item data. The four names are
    // already in sorted order, which is why SetCurSel(0) in Recalculate selects the XY plane.
    for (int i = 0; i < 4; ++i) AddComboItem(IDC_REPORT_MODE, kModes[i], DWORD_PTR(i));

    if (!m_bEdit) LoadSaveSettings(false);
    WriteEndPoints();
    ShowParams();
    UpdateData(FALSE);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_REPORT_MODE))) combo->SetCurSel(combo->FindStringExact(-1, kModes[0]));
    OnReportMode();

    m_bRepaint = AfxGetProfile().GetProfileInt(kSystemSettings, "cerepaint", 0) != 0;
    m_bDrawTip = AfxGetProfile().GetProfileInt(kSystemSettings, "ceprobe", 0) != 0;
    m_nIpOption = AfxGetProfile().GetProfileInt(kSection, "Cyl IPs", 0) != 0;
    CheckDlgButton(IDC_AUTO_RECALC, m_bRepaint != 0);
    CheckDlgButton(IDC_DRAW_STYLUS, m_bDrawTip != 0);
    AttachSpinButton(*this, m_slicesSpin, IDC_SLICES_SPIN, IDC_SLICES, 100, m_nLevels);
    AttachSpinButton(*this, m_hitsSpin, IDC_HITS_SPIN, IDC_HITS, 32767, m_nHits);
    SetSliderAngles();
    if (auto* slider = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER3))) slider->SetPos(m_nSlicePos);
    if (m_bEdit && m_pEditedStep) {
        const CDataArray& attributes = CDataArray::OrEmpty(m_pEditedStep->attributes);
        for (int i = 0; i < int(m_skip.size()); ++i) m_skip[i] = attributes.GetIndexedInt(kKeySlices, i, 0) == 1 ? 1 : 0;
    }
    // The hits and slices run their change handling as when typed, so the preview path exists at once.
    quiet.Release();
    OnHitsChanged();
    OnSlicesChanged();
    ShowClearanceCs();
    ShowIpText();
    SetDlgItemText(IDC_SIZE_LABEL, AfxLoadString(m_bDiameter ? 1088 : 1090).c_str());
    WINDOWPLACEMENT wp;
    if (AfxReadWindowPlacement("Settings", "CylinderEdit", wp)) SetWindowPlacement(&wp);
    return TRUE;
}

void CCylinderEdit::OnDestroy() {
    CSliceEditor::OnDestroy();
    UnregisterHotKey(this, kHotKeyDelete);
    UnregisterHotKey(this, kHotKeyInsert);
}

// Moves the controls into the members and tells whether a path can be generated. With fewer than
// three hits it stops after the end points, so length, size and systemState.insideSize keep their
// former values.
bool CCylinderEdit::ValidateParams() {
    if (IsWindow()) UpdateData(TRUE);
    ReadEndPoints();
    if (m_nHits < 3) return false;
    m_dLength = Text(m_strLength) / m_dUnitFactor;
    systemState.insideSize = m_bOutside ? 0 : 1;
    m_dRadius = Text(m_strSize) / m_dUnitFactor;
    // The text follows the radius or diameter choice, the member is a radius: 25.4 at a factor of
    // 25.4 is 1.0, halved to 0.5 for a diameter.
    if (m_bDiameter) m_dRadius /= 2.0;
    return true;
}

// Runs the whole chain in dependency order: pending shift, end points, axis, local frame, slice
// list, preview path, crossings, picture. With too few hits it stops before the path, though axis
// and frame are already new.
void CCylinderEdit::Recalculate(bool withAngles) {
    if (IsWindow()) UpdateData(TRUE);
    // The shift typed in the report boxes is applied once to both ends, which moves the cylinder
    // without changing its axis or length. Flag and boxes are cleared so that the next call does
    // not move it again.
    if (m_bTranslatePending) {
        double offset[3];
        for (int i = 0; i < 3; ++i) {
            if (IsWindow()) GetDlgItemText(IDC_REPORT_X + i, m_strReport[i]);
            offset[i] = Text(m_strReport[i]) / m_dUnitFactor;
        }
        ReadEndPoints();
        for (int i = 0; i < 3; ++i) m_dEnd1[i] += offset[i], m_dEnd2[i] += offset[i];
        // Without this the ReadEndPoints after the block would take the old texts and undo the
        // shift.
        WriteEndPoints();
        m_bTranslatePending = 0;
        for (CString& text : m_strReport) text.Empty();
        ComputeCrossings();
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_REPORT_MODE))) combo->SetCurSel(0);
        OnReportMode();
    }
    ReadEndPoints();
    ComputeAxis();
    m_strLength = FormatLength(m_dLength);
    if (IsWindow()) {
        SetDlgItemText(IDC_LENGTH, m_strLength.c_str());
        for (int i = 0; i < 3; ++i) SetDlgItemText(IDC_AXIS_I + i, m_strAxis[i].c_str());
    }
    WriteEndPoints();
    SetupLocalFrame();
    RebuildSliceList(true);
    if (!ValidateParams()) return;
    GenerateCylinderPath(false, false);
    ComputeCrossings();
    RedrawPicture();
    // BuildFullPath passes true, so the angle members agree with the boxes before it generates the
    // full path.
    if (withAngles) {
        if (IsWindow()) {
            GetDlgItemText(IDC_SWEEP_START, m_strStartAngle);
            GetDlgItemText(IDC_SWEEP_STOP, m_strStopAngle);
        }
        m_dStartAngle = Text(m_strStartAngle);
        m_dStopAngle = Text(m_strStopAngle);
        SetSliderAngles();
    }
}

void CCylinderEdit::SetSliderAngles() { SetSweepSliders(*this, m_dStartAngle, m_dStopAngle); }

// Follows the cylinder axis from a PCS point to the clearance plane. Both are taken to machine
// coordinates, where the clearance record is held, and the crossing is brought back to the PCS. On
// false, out is not written.
bool CCylinderEdit::ClearancePlaneCrossing(const double* point, double* out) const {
    const view_tp& clearance = GetHost().Features().pcs.Record(kClearancePcsSlot);
    double p[3], d[3];
    GetHost().Features().pcs.PcsToMcs(p, point, std::int16_t(m_nSlot), 1);
    GetHost().Features().pcs.PcsToMcs(d, m_dAxis, std::int16_t(m_nSlot), 0);
    // The clearance axis most nearly along the cylinder's.
    int best = 0;
    // Magnitudes are compared because the axis may run either way: products 0.1, -0.9 and 0.3
    // choose index 1. That axis serves as the plane's normal, so the line meets the plane as
    // squarely as possible.
    for (int i = 1; i < 3; ++i)
        if (std::fabs(Dot(clearance.axes[i], d)) > std::fabs(Dot(clearance.axes[best], d))) best = i;
    double machine[3];
    if (!LinePlane(p, d, clearance.origin, clearance.axes[best], machine)) return false;
    GetHost().Features().pcs.McsToPcs(out, machine, std::int16_t(m_nSlot), 1);
    return true;
}

void CCylinderEdit::AddEntryExitIps() {
    CPmacArray& path = PendingPath();
    auto makeIp = [&](const double* at) {
        auto* ip = new CPmacPt(CPmacPt::kIP);
        std::copy(at, at + 3, ip->position);
        ip->pcsSlot = std::int16_t(m_nSlot);
        ip->rotary = 0.0;
        ip->stylus = StepStylus();
        return ip;
    };
    // The entry IP lies where the axis direction through the first point meets the clearance
    // plane: a first point at (1,0,2), axis Z and a plane at Z = 5 give (1,0,5). It takes over the
    // first point's index and so comes before it.
    if (m_nEntryIp >= 0) {
        const int index = path.GetFirstSOIndex();
        const CPmacPt* first = path.PointAt(index);
        double at[3];
        if (first && ClearancePlaneCrossing(first->position, at)) path.InsertAt(index, makeIp(at));
    }
    if (m_nExitIp >= 0) {
        const CPmacPt* last = path.GetLastPt();
        double at[3];
        if (last && ClearancePlaneCrossing(last->position, at)) path.Add(makeIp(at));
    }
}

bool CCylinderEdit::BuildFullPath() {
    // Order matters: Recalculate settles the members, generation fills the path, and the IPs come
    // last because they are placed from its first and last points.
    Recalculate(true);
    if (!ValidateParams() || !GenerateCylinderPath(true, true)) return false;
    AddEntryExitIps();
    return true;
}

// The codes have to agree with the switch in LoadFromStep, or an edited step would open with the
// wrong size mode.
char CCylinderEdit::SizeCode() const {
    if (m_bDiameter) return m_bOutside ? '6' : '2';
    return m_bOutside ? '8' : '4';
}

char CCylinderEdit::PlaneCode() const {
    static constexpr char kCodes[3] = {'2', '6', '4'};
    return kCodes[std::clamp(m_nPlane, 0, 2)];
}

void CCylinderEdit::WriteStepAttributes(CDataArray& attributes) const {
    // Old entries go first: a step cut from 5 slices to 3 would otherwise keep the flags at
    // indices 3 and 4.
    attributes.RemoveAttribs(kKeySlices);
    RemoveIndexedInts(attributes, kKeySlices);
    attributes.SetBasicInt(kKeySlices, m_nLevels);
    for (int i = 0; i < m_nLevels; ++i)
        attributes.SetIndexedInt(kKeySlices, i, i < int(m_skip.size()) && m_skip[i] == 1 ? 1 : 0);
    attributes.SetBasicDouble(kKeySweepStart, m_dStartAngle);
    attributes.SetBasicDouble(kKeySweepStop, m_dStopAngle);
    attributes.SetBasicInt(kKeyDirection, m_nDirection);
}

// Passes nominal values and limits to the step, lengths multiplied by the unit factor and angles
// in degrees. Does nothing when the option is off or step is null.
void CCylinderEdit::ApplyTolerances(ent_tp* step) {
    if (!m_bApplyTolerance || !step) return;
    const DefaultTolerances& tol = defaultTolerances[std::clamp(toleranceColumn, 0, kToleranceColumns - 1)];
    const double* a = m_dAxis;
    auto wrap = [](double deg) {
        while (deg > 180.0) deg -= 360.0;
        while (deg < -180.0) deg += 360.0;
        return deg;
    };
    // Three projections of the axis: a1 in XY from X, a2 in YZ from Y, a3 in ZX from X. Axis
    // (0,0,1) gives 0, 90 and 90.
    const double a1 = std::atan2(a[1], a[0]) / kDegree;
    const double a2 = std::atan2(a[2], a[1]) / kDegree;
    // The subtraction can leave the range of -180 to 180: axis (-1,0,-1) gives 90 + 135 = 225,
    // which wrap turns into -135.
    const double a3 = wrap(90.0 - std::atan2(a[0], a[2]) / kDegree);
    const double f = m_dUnitFactor;
    struct Location {
        char letter;
        int axis;
        double plus, minus;
    };
    const Location locations[3] = {{'X', 0, tol.plusX, tol.minusX}, {'Y', 1, tol.plusY, tol.minusY},
                                   {'Z', 2, tol.plusZ, tol.minusZ}};
    auto location = [&](int axis) {
        const Location& l = locations[axis];
        step->SetTolerance(l.letter, m_dLocation[axis] * f, l.plus * f, l.minus * f, 1, false);
    };
    // The angle limits are the column's angle tolerances, not its number of angle decimals.
    auto angle = [&](char letter, double value) { step->SetTolerance(letter, value, tol.plusAngle, tol.minusAngle, 1, false); };
    // Each plane gets its two in-plane coordinates; the third is left out because m_dLocation is
    // the crossing with that very plane, where it is 0.
    switch (m_nPlane) {
    case 1: location(1), location(2), angle('I', a1), angle('K', a3); break;
    case 2: location(2), location(0), angle('I', a1), angle('J', a2); break;
    default: location(0), location(1), angle('J', a2), angle('K', a3); break;
    }
    const double size = m_bDiameter ? 2.0 * m_dRadius : m_dRadius;
    step->SetTolerance('R', size * f, tol.plusDiameter * f, tol.minusDiameter * f, 1, false);
}

// Expects BuildFullPath to have succeeded, so that the pending path and the crossings are current.
// An edited step is changed in place; otherwise a new one is built, completed and then added to
// the program.
void CCylinderEdit::RecordStep() {
    CFeatureHost& features = GetHost().Features();
    systemState.radiusSize = m_bDiameter ? 0 : 1;
    SaveWindowPlacement("Settings", "CylinderEdit");
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);
    static constexpr int kPlaneCrossing[3] = {0, 1, 2};
    std::copy(m_dCrossing[kPlaneCrossing[std::clamp(m_nPlane, 0, 2)]],
              m_dCrossing[kPlaneCrossing[std::clamp(m_nPlane, 0, 2)]] + 3, m_dLocation);
    const int requiredHits = m_nHits * KeptSlices();
    if (m_bEdit && m_pEditedStep) {
        ent_tp* step = m_pEditedStep;
        if (!step->motionPath) step->motionPath = new CPmacArray;
        *step->motionPath = PendingPath();
        step->plane = step->approachDirection = PlaneCode();
        step->block.cylinder.sizeMode = SizeCode();
        std::copy(m_dLocation, m_dLocation + 3, step->location);
        if (!step->attributes) step->attributes = new CDataArray;
        WriteStepAttributes(*step->attributes);
        GetHost().Features().pcs.PcsToMcs(step->block.cylinder.axisStart, m_dEnd1, std::int16_t(m_nSlot), 1);
        GetHost().Features().pcs.PcsToMcs(step->block.cylinder.axisEnd, m_dEnd2, std::int16_t(m_nSlot), 1);
        step->block.cylinder.radius = m_dRadius;
        ApplyTolerances(step);
        if (features.session.HasHits()) step->TakeHits(features.session);
        step->pointCount = requiredHits;
        m_leadIn.DeleteAll();
        PendingPath().DeleteAll();
        if (m_links.drawFeature) m_links.drawFeature(step->GetUniqueId());
    } else {
        m_dRadius = Text(m_strSize) / m_dUnitFactor;
        if (m_bDiameter) m_dRadius /= 2.0;
        double start[3], end[3];
        GetHost().Features().pcs.PcsToMcs(start, m_dEnd1, std::int16_t(m_nSlot), 1);
        GetHost().Features().pcs.PcsToMcs(end, m_dEnd2, std::int16_t(m_nSlot), 1);
        CylinderParams p;
        // p only points at start, end and m_dLocation, so these must live until NewCylinderFeature
        // returns.
        p.axisStart = start;
        p.axisEnd = end;
        p.location = m_dLocation;
        p.radius = m_dRadius;
        p.slot = std::int16_t(m_nSlot);
        p.method = 'M';
        p.sizeMode = SizeCode();
        p.flags = &systemState.generalFlags;
        p.plane = PlaneCode();
        p.session = &features.session;
        ent_tp* step = NewCylinderFeature(features, p);
        if (!step) return;
        // Attributes, point count and tolerances are set before AddFeature and the output
        // callback, so both see the finished step.
        if (!step->attributes) step->attributes = new CDataArray;
        WriteStepAttributes(*step->attributes);
        if (m_bApplyTolerance) step->attributes->SetBasicInt(kKeyApplyTolerance, 1);
        step->pointCount = requiredHits;
        ApplyTolerances(step);
        AddFeature(features, step);
        if (m_links.outputFeature) m_links.outputFeature(step);
        features.session.ClearHits();
        if (m_links.drawFeature) m_links.drawFeature(step->GetUniqueId());
    }
}

void CCylinderEdit::OnOK() {
    // A pending translation uses up the first OK: it is carried out and the dialog stays open with
    // the moved end points.
    if (m_bTranslatePending) {
        Recalculate(true);
        m_bTranslatePending = 0;
        return;
    }
    if (!BuildFullPath()) return;
    if (m_bReview) return;
    RecordStep();
    LoadSaveSettings(true);
    m_leadIn.DeleteAll();
    CSliceEditor::OnOK();
}

// Runs the path at once and adds no step itself; the dialog then closes with IDCANCEL although the
// settings are saved.
void CCylinderEdit::OnExecute() {
    if (!ConfirmProbeEnabled()) return;
    if (!BuildFullPath()) return;
    if (m_bReview) return;
    CFeatureHost& features = GetHost().Features();
    static constexpr const char* kSizeLabels[4] = {"OD", "OR", "ID", "IR"};
    features.ShowPrompt(FormatString(AfxLoadString(kIdsMeasureCylinder).c_str(),
                                     kSizeLabels[(systemState.insideSize ? 2 : 0) + (systemState.radiusSize ? 1 : 0)]));
    features.session.command = kCylinderGenerator;
    if (MainObject* program = features.GetProgramObject(1)) {
        // The array is made anew so that no attribute of an earlier measurement remains, and it
        // must be filled before RunPath.
        program->DeleteDataArray();
        program->CreateDataArray();
        WriteStepAttributes(*program->pendingAttributes);
    }
    RunPath();
    LoadSaveSettings(true);
    m_savedTaught.DeleteAll();
    m_leadInCopy.DeleteAll();
    EndDialog(IDCANCEL);
}

void CCylinderEdit::OnCancel() {
    // During a review Cancel goes to OnReview and the dialog stays open.
    if (m_bReview) {
        OnReview();
        return;
    }
    CSliceEditor::OnCancel();
}

void CCylinderEdit::OnAutoAdjust() {
    if (!ConfirmAutoAdjust()) return;
    ReadEndPoints();
    ComputeAxis();
    const double tip = m_bEdit ? GetStylusRadius(m_nStylus) : GetCurrentStylusRadius();
    for (int i = 0; i < 3; ++i) {
        // Both ends move inward by 1.25 tip radii along the unit axis. With a radius of 0.1, ends
        // at Z 0 and 1 move to 0.125 and 0.875.
        m_dEnd1[i] += 1.25 * tip * m_dAxis[i];
        m_dEnd2[i] -= 1.25 * tip * m_dAxis[i];
    }
    WriteEndPoints();
    for (int i = 0; i < 6; ++i) m_nMarks[i] = 1;
    PaintMarks();
    UpdateUpdateButton();
}

void CCylinderEdit::OnOfflineIp() {
    COfflineIp offline(m_host, this);
    // Only the lead-in: the generated moves are added again at every generation.
    offline.SetPath(m_leadIn);
    offline.SetContext(std::int16_t(m_nSlot), m_nStylus, m_dUnitFactor);
    offline.SetEntryIp(m_nEntryIp);
    // Cancel leaves the lead-in as it was. After OK the preview is generated again so that it
    // includes the new lead-in, except when there are too few hits.
    if (offline.DoModal() == IDOK && offline.GetPath()) {
        m_leadIn = *offline.GetPath();
        if (ValidateParams()) GenerateCylinderPath(false, false);
        RedrawPicture();
    }
    offline.FreePath();
}
