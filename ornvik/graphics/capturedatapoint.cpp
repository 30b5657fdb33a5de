/*
 * Runs the dialog in which the operator chooses how a probe line is defined, and has the host
 * probe along it. A change of method or check box goes through UpdateControls, which reads the
 * controls back, shows those the method needs and reloads the stored inputs. OnCapture lets
 * ComputeProbeLine turn the choices into an approach point and a search end in machine
 * coordinates, and saves the settings once the host has probed. Lengths are held in base units,
 * multiplied by the unit factor for display and divided by it after reading. A timer keeps the
 * displayed position current.
 */
#include "capturedatapoint.h"
#include <cmath>
#include <cstdlib>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/ornhelperdlg.h"

IMPLEMENT_DYNAMIC(CCaptureDataPoint, CDialogDefault)

namespace {
using D = CCaptureDataPoint;
constexpr const char* kSection = "Capture MP";
constexpr double kDefaultSearch = 2.0;
constexpr UINT kPositionMs = 500;
constexpr UINT kNoDirection = 2502, kSelectDirection = 1245;
constexpr UINT kAxisLabels[3] = {1282, 1283, 1284}, kVectorLabels[3] = {64, 65, 66};
constexpr int kInputs[3] = {D::IDC_INPUT1, D::IDC_INPUT2, D::IDC_INPUT3};
constexpr int kLabels[3] = {D::IDC_LABEL1, D::IDC_LABEL2, D::IDC_LABEL3};
constexpr int kCurrents[3] = {D::IDC_CURRENT_X, D::IDC_CURRENT_Y, D::IDC_CURRENT_Z};
// The order is that of the method numbers, because m_nMethod serves as the index into this table.
constexpr int kMethods[5] = {D::IDC_METHOD_XYZ, D::IDC_METHOD_AXIS, D::IDC_METHOD_VECTOR, D::IDC_METHOD_IR,
                             D::IDC_METHOD_OR};
constexpr int kPlanes[4] = {D::IDC_PLANE_XY, D::IDC_PLANE_YZ, D::IDC_PLANE_ZX, D::IDC_PLANE_3D};
// Ties a direction button to the bit kept in m_nProbeDirection, its status text, and the axis and
// sign from which ComputeProbeLine builds a unit vector: axis 1 with sign -1 gives (0, -1, 0).
struct DirectionButton {
    int id;
    unsigned bit;
    const char* status;
    int axis;
    double sign;
};
constexpr DirectionButton kDirections[6] = {
    {D::IDC_PLUS_X, D::kPlusX, "+X Selected", 0, 1.0},  {D::IDC_MINUS_X, D::kMinusX, "-X Selected", 0, -1.0},
    {D::IDC_PLUS_Y, D::kPlusY, "+Y Selected", 1, 1.0},  {D::IDC_MINUS_Y, D::kMinusY, "-Y Selected", 1, -1.0},
    {D::IDC_PLUS_Z, D::kPlusZ, "+Z Selected", 2, 1.0},  {D::IDC_MINUS_Z, D::kMinusZ, "-Z Selected", 2, -1.0},
};

// WS_GROUP on the first method and the first plane splits the radio buttons into two groups, so
// choosing a plane does not clear the method.
std::vector<CDialogItem> Items() {
    std::vector<CDialogItem> items = {
        {DlgItemKind::GroupBox, -1, "Method", 7, 4, 96, 88},
        {DlgItemKind::RadioButton, D::IDC_METHOD_XYZ, "&XYZ Target", 14, 16, 84, 12, WS_GROUP},
        {DlgItemKind::RadioButton, D::IDC_METHOD_AXIS, "PCS &Axis", 14, 30, 84, 12},
        {DlgItemKind::RadioButton, D::IDC_METHOD_VECTOR, "IJK &Vector", 14, 44, 84, 12},
        {DlgItemKind::RadioButton, D::IDC_METHOD_IR, "&IR Radial", 14, 58, 84, 12},
        {DlgItemKind::RadioButton, D::IDC_METHOD_OR, "&OR Radial", 14, 72, 84, 12},
        {DlgItemKind::GroupBox, D::IDC_PLANE_GROUP, "Select PCS Base Plane", 110, 4, 120, 42},
        {DlgItemKind::RadioButton, D::IDC_PLANE_XY, "XY", 116, 16, 50, 12, WS_GROUP},
        {DlgItemKind::RadioButton, D::IDC_PLANE_YZ, "YZ", 170, 16, 50, 12},
        {DlgItemKind::RadioButton, D::IDC_PLANE_ZX, "ZX", 116, 30, 50, 12},
        {DlgItemKind::RadioButton, D::IDC_PLANE_3D, "3D", 170, 30, 50, 12},
        {DlgItemKind::LText, D::IDC_DIRECTION_LABEL, "", 110, 50, 120, 10, WS_GROUP},
        {DlgItemKind::PushButton, D::IDC_PLUS_X, "+X", 110, 62, 28, 14},
        {DlgItemKind::PushButton, D::IDC_MINUS_X, "-X", 140, 62, 28, 14},
        {DlgItemKind::PushButton, D::IDC_PLUS_Y, "+Y", 170, 62, 28, 14},
        {DlgItemKind::PushButton, D::IDC_MINUS_Y, "-Y", 200, 62, 28, 14},
        {DlgItemKind::PushButton, D::IDC_PLUS_Z, "+Z", 110, 78, 28, 14},
        {DlgItemKind::PushButton, D::IDC_MINUS_Z, "-Z", 140, 78, 28, 14},
        {DlgItemKind::PushButton, D::IDC_DIRECTION_3D, "3D", 170, 78, 28, 14, 0, true},
        {DlgItemKind::LText, D::IDC_DIRECTION_STATUS, "", 110, 94, 120, 10},
        {DlgItemKind::CheckBox, D::IDC_INLINE, "Use Inline Approach SO", 7, 98, 100, 12},
        {DlgItemKind::CheckBox, D::IDC_TARGET_POS, "Use Targeting Position", 7, 112, 100, 12},
        {DlgItemKind::LText, -1, "Max. Search", 7, 188, 50, 10},
        {DlgItemKind::Edit, D::IDC_MAX_SEARCH, "", 60, 186, 50, 12},
        {DlgItemKind::DefPushButton, IDOK, "&Measurent Point", 120, 186, 70, 14},
        {DlgItemKind::PushButton, IDCANCEL, "Cancel", 194, 186, 40, 14},
        {DlgItemKind::PushButton, D::IDC_SEARCH_HELP, "Search &Help", 194, 168, 40, 14, WS_DISABLED},
    };
    // The three input rows stand 16 units apart, at 130, 146 and 162; the label sits 2 lower to
    // line up with the text in the edit field.
    for (int i = 0; i < 3; ++i) {
        const short y = short(130 + 16 * i);
        items.push_back({DlgItemKind::LText, kLabels[i], "", 7, short(y + 2), 16, 10});
        items.push_back({DlgItemKind::Edit, kInputs[i], "", 24, y, 70, 12});
        items.push_back({DlgItemKind::RText, kCurrents[i], "", 110, y, 70, 12});
    }
    return items;
}
const CDialogTemplateRegistration kTemplate({D::IDD, "Drive To - Capture Data Point", 240, 206, Items()});

double UnitFactor() {
    const DWORD flags = systemState.generalFlags.GetWord();
    return GetUnitFactor(&flags);
}
int DisplayPrecision() {
    // A column outside the table falls back to column 0, so the precision arrays are not read out
    // of bounds.
    const int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    const bool metric = systemState.generalFlags.TestBits(Bitflags::Metric);
    return ClampPrecision((metric ? metricPrecision : inchPrecision)[column]);
}
double ProfileDouble(const char* key, double def) { return AfxGetProfile().GetProfileDouble(kSection, key, def); }
void WriteProfileDouble(const char* key, double value) { AfxGetProfile().WriteProfileDouble(kSection, key, value); }
// The inputs of methods 3 and 4 are shared.
int InputSet(int method) { return method == D::kOuterRadial ? D::kInnerRadial : method; }
// The components of an IJK vector are plain ratios, so the unit factor must not be applied to
// them.
bool IsLengthInput(int method) { return method != D::kIjkVector; }
double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
}  // namespace

BEGIN_MESSAGE_MAP(CCaptureDataPoint, CDialogDefault)
    ON_BN_CLICKED(IDC_METHOD_XYZ, OnMethod)
    ON_BN_CLICKED(IDC_METHOD_AXIS, OnMethod)
    ON_BN_CLICKED(IDC_METHOD_VECTOR, OnMethod)
    ON_BN_CLICKED(IDC_METHOD_IR, OnMethod)
    ON_BN_CLICKED(IDC_METHOD_OR, OnMethod)
    ON_COMMAND_RANGE(IDC_PLUS_X, IDC_PLUS_X, OnDirection)
    ON_COMMAND_RANGE(IDC_MINUS_X, IDC_MINUS_X, OnDirection)
    ON_COMMAND_RANGE(IDC_PLUS_Y, IDC_PLUS_Y, OnDirection)
    ON_COMMAND_RANGE(IDC_MINUS_Y, IDC_MINUS_Y, OnDirection)
    ON_COMMAND_RANGE(IDC_PLUS_Z, IDC_PLUS_Z, OnDirection)
    ON_COMMAND_RANGE(IDC_MINUS_Z, IDC_MINUS_Z, OnDirection)
    ON_BN_CLICKED(IDC_INLINE, OnCheck)
    ON_BN_CLICKED(IDC_TARGET_POS, OnCheck)
    ON_BN_CLICKED(IDC_SEARCH_HELP, OnSearchHelp)
END_MESSAGE_MAP()

CCaptureDataPoint::CCaptureDataPoint(CCaptureHost& host, const CPcsTable& pcs, CWnd* parent)
    : CDialogDefault(IDD, parent), m_host(host), m_pcs(pcs) {}

BOOL CCaptureDataPoint::OnInitDialog() {
    CDialogDefault::OnInitDialog();
    ReadSettings();
    SetDlgItemText(IDC_MAX_SEARCH, FormatString("%.*lf", DisplayPrecision(), m_dMaxSearch * UnitFactor()).c_str());
    CheckDlgButton(kMethods[m_nMethod], BST_CHECKED);
    CheckDlgButton(IDC_INLINE, m_bInline ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TARGET_POS, m_bTargetPos ? BST_CHECKED : BST_UNCHECKED);
    UpdateControls();
    // Set after the first UpdateControls, so that call works from the settings just loaded and
    // does not read the controls back while the input fields are still empty.
    m_bReady = true;
    ShowCurrentPosition();
    SetTimer(TIMER_POSITION, kPositionMs);
    return TRUE;
}

void CCaptureDataPoint::ReadSettings() {
    m_dMaxSearch = ProfileDouble("Max Search", kDefaultSearch);
    const int method = AfxGetProfile().GetProfileInt(kSection, "Method", kXyzTarget);
    // A stored method outside the known range falls back to the XYZ target, since the number is
    // used as an index into kMethods.
    m_nMethod = method >= kXyzTarget && method <= kOuterRadial ? method : kXyzTarget;
    m_bTargetPos = AfxGetProfile().GetProfileInt(kSection, "Target Pos", 0) != 0;
    m_bInline = AfxGetProfile().GetProfileInt(kSection, "In Line", 0) != 0;
}

void CCaptureDataPoint::WriteSettings() const {
    WriteProfileDouble("Max Search", m_dMaxSearch);
    AfxGetProfile().WriteProfileInt(kSection, "Method", m_nMethod);
    AfxGetProfile().WriteProfileInt(kSection, "Target Pos", m_bTargetPos ? 1 : 0);
    AfxGetProfile().WriteProfileInt(kSection, "In Line", m_bInline ? 1 : 0);
    const bool radial = m_nMethod == kInnerRadial || m_nMethod == kOuterRadial;
    // Inputs that are hidden for this choice took no part in the probe line, so their stored
    // values are left alone.
    if ((m_nMethod == kPcsAxis && !m_bTargetPos) || (radial && !m_bInline)) return;
    // Lengths are stored without the display unit: 50.8 typed with a factor of 25.4 is saved as 2.
    // Text that is no number is saved as 0, which is what atof returns for it.
    const double factor = IsLengthInput(m_nMethod) ? UnitFactor() : 1.0;
    for (int i = 0; i < 3; ++i)
        WriteProfileDouble(FormatString("Input %d %d", InputSet(m_nMethod), i + 1).c_str(),
                           std::atof(m_input[i].c_str()) / factor);
}

void CCaptureDataPoint::ReadControls() {
    // With no method button checked the previous method stays, whereas the base plane is reset to
    // kNoPlane, which ComputeProbeLine refuses for the radial methods.
    for (int m = 0; m < 5; ++m)
        if (IsDlgButtonChecked(kMethods[m])) m_nMethod = m;
    m_nBasePlane = kNoPlane;
    for (int p = 0; p < 4; ++p)
        if (IsDlgButtonChecked(kPlanes[p])) m_nBasePlane = p;
    m_bInline = IsDlgButtonChecked(IDC_INLINE) != 0;
    m_bTargetPos = IsDlgButtonChecked(IDC_TARGET_POS) != 0;
    for (int i = 0; i < 3; ++i) GetDlgItemText(kInputs[i], m_input[i]);
}

void CCaptureDataPoint::UpdateControls() {
    if (m_bReady) ReadControls();
    const bool axis = m_nMethod == kPcsAxis, radial = m_nMethod == kInnerRadial || m_nMethod == kOuterRadial;
    // The same conditions decide in WriteSettings whether the inputs are saved and in
    // ComputeProbeLine whether the line starts from the target, so the three places must change
    // together.
    const bool inputs = axis ? m_bTargetPos : radial ? m_bInline : true;
    for (const DirectionButton& d : kDirections) GetDlgItem(d.id)->ShowWindow(axis ? SW_SHOW : SW_HIDE);
    // This button stays hidden for every method; kDirections has no entry for it.
    GetDlgItem(IDC_DIRECTION_3D)->ShowWindow(SW_HIDE);
    for (int id : {int(IDC_DIRECTION_LABEL), int(IDC_DIRECTION_STATUS)})
        GetDlgItem(id)->ShowWindow(axis ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_DIRECTION_LABEL, AfxLoadString(kSelectDirection).c_str());
    for (int i = 0; i < 3; ++i) {
        GetDlgItem(kInputs[i])->ShowWindow(inputs ? SW_SHOW : SW_HIDE);
        GetDlgItem(kLabels[i])->ShowWindow(inputs ? SW_SHOW : SW_HIDE);
    }
    GetDlgItem(IDC_INLINE)->ShowWindow(radial ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_TARGET_POS)->ShowWindow(axis ? SW_SHOW : SW_HIDE);
    for (int id : kPlanes) GetDlgItem(id)->ShowWindow(radial ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_PLANE_GROUP)->ShowWindow(radial ? SW_SHOW : SW_HIDE);
    // The fields are refilled from the profile, so text typed since the last capture gives way to
    // the stored values of the new method.
    ShowInputs();
    ShowDirectionStatus();
}

void CCaptureDataPoint::ShowInputs() {
    const bool lengths = IsLengthInput(m_nMethod);
    const double factor = lengths ? UnitFactor() : 1.0;
    // The inputs show two decimals more than the position display, within the limit ClampPrecision
    // sets.
    const int precision = ClampPrecision(DisplayPrecision() + 2);
    for (int i = 0; i < 3; ++i) {
        const double stored = ProfileDouble(FormatString("Input %d %d", InputSet(m_nMethod), i + 1).c_str(), 0.0);
        m_input[i] = FormatString("%.*lf", precision, stored * factor);
        SetDlgItemText(kInputs[i], m_input[i].c_str());
        SetDlgItemText(kLabels[i], AfxLoadString(lengths ? kAxisLabels[i] : kVectorLabels[i]).c_str());
    }
}

// The bits are compared for equality, so one direction is chosen at a time; a value that matches
// no button shows the default text.
void CCaptureDataPoint::ShowDirectionStatus() {
    const char* status = "Not Choosen";
    for (const DirectionButton& d : kDirections)
        if (m_nProbeDirection == d.bit) status = d.status;
    SetDlgItemText(IDC_DIRECTION_STATUS, status);
}

void CCaptureDataPoint::ShowCurrentPosition() {
    double machine[3], shown[3];
    m_host.GetMachinePosition(machine);
    // The position is shown in the current PCS, the same system in which typed targets are read,
    // so the two can be compared directly.
    m_pcs.McsToPcs(shown, machine, m_pcs.current, 1);
    const double factor = UnitFactor();
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(kCurrents[i], FormatString("%.*lf", DisplayPrecision(), shown[i] * factor).c_str());
}

void CCaptureDataPoint::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != TIMER_POSITION) {
        CDialogDefault::OnTimer(nIDEvent);
        return;
    }
    // The timer rests during the refresh and is started anew afterwards, so the interval counts
    // from the end of one refresh and a slow position query does not bring on the next at once.
    KillTimer(TIMER_POSITION);
    ShowCurrentPosition();
    SetTimer(TIMER_POSITION, kPositionMs);
}

void CCaptureDataPoint::OnDestroy() {
    // The timer belongs to the window and is stopped while the window handle still exists.
    KillTimer(TIMER_POSITION);
    CDialogDefault::OnDestroy();
}

void CCaptureDataPoint::OnMethod() { UpdateControls(); }

void CCaptureDataPoint::OnCheck() { UpdateControls(); }

void CCaptureDataPoint::OnDirection(UINT nID) {
    ReadControls();
    for (const DirectionButton& d : kDirections)
        if (int(nID) == d.id) m_nProbeDirection = d.bit;
    ShowDirectionStatus();
}

void CCaptureDataPoint::OnSearchHelp() {
    COrnHelperDlg help(nullptr);
    help.DoModal();
}

// Fills m_dApproach and m_dSearchEnd in machine coordinates from the chosen method. On a missing
// direction or plane it shows a message and returns false with both points unchanged; m_dMaxSearch
// has been updated by then.
bool CCaptureDataPoint::ComputeProbeLine() {
    ReadControls();
    double machine[3];
    m_host.GetMachinePosition(machine);
    const double factor = UnitFactor();
    CString search;
    GetDlgItemText(IDC_MAX_SEARCH, search);
    const double typed = std::atof(search.c_str()) / factor;
    // An empty field, text, zero, a negative or an infinite value gives the default search length.
    // With a factor of 25.4, a typed 50.8 becomes 2.
    m_dMaxSearch = typed > 0.0 && std::isfinite(typed) ? typed : kDefaultSearch;
    const double L = m_dMaxSearch, r = m_host.GetStylusRadius(), so = m_host.GetStandOff();

    double target[3] = {0.0, 0.0, 0.0};
    // For the IJK method the inputs are a vector and are read in its own case below; for the
    // others they are a point in the current PCS.
    if (m_nMethod != kIjkVector) {
        double typedTarget[3];
        for (int i = 0; i < 3; ++i) typedTarget[i] = std::atof(m_input[i].c_str()) / factor;
        m_pcs.PcsToMcs(target, typedTarget, m_pcs.current, 1);
    }
    // A probe line without a direction would send the machine nowhere in particular.
    auto noDirection = [] {
        AfxMessageBox("The probe line has no direction: the target lies at the current position or the vector is "
                      "zero.",
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    };
    double v[3] = {0.0, 0.0, 0.0};
    switch (m_nMethod) {
    case kXyzTarget: {
        // The vector u points from the target back to the machine, so the search itself runs along
        // -u.
        double u[3] = {machine[0] - target[0], machine[1] - target[1], machine[2] - target[2]};
        const double d = Length(u);
        // Written as a negation so that a NaN distance is refused as well as zero.
        if (!(d > 0.0)) return noDirection();
        for (double& c : u) c /= d;
        // The ball stops its radius plus the stand-off short of the target, as every other method does,
        // never at contact or inside the material.
        const double back = r + std::min(d, so);
        // With the target at the origin, the machine at (0, 0, 10), radius 0.1, stand-off 0.25 and
        // search length 2, back is 0.35: the approach lies at z = 0.35 and the search ends at z =
        // -1.65. A machine closer than the stand-off shortens it to that distance.
        for (int i = 0; i < 3; ++i) {
            m_dApproach[i] = target[i] + back * u[i];
            m_dSearchEnd[i] = m_dApproach[i] - L * u[i];
        }
        break;
    }
    case kPcsAxis: {
        const DirectionButton* chosen = nullptr;
        for (const DirectionButton& d : kDirections)
            if (m_nProbeDirection == d.bit) chosen = &d;
        if (!chosen) {
            AfxMessageBox(AfxLoadString(kNoDirection).c_str(), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        double axis[3] = {0.0, 0.0, 0.0};
        axis[chosen->axis] = chosen->sign;
        // The last argument 0 turns the vector into machine axes without adding the PCS origin,
        // which would spoil a direction.
        m_pcs.PcsToMcs(v, axis, m_pcs.current, 0);
        break;
    }
    case kIjkVector: {
        double typed3[3];
        for (int i = 0; i < 3; ++i) typed3[i] = std::atof(m_input[i].c_str());
        const double n = Length(typed3);
        if (!(n > 0.0) || !std::isfinite(n)) return noDirection();
        // Scaling to unit length makes L a true distance along the line: (0, 0, -2) becomes (0, 0,
        // -1).
        for (double& c : typed3) c /= n;
        m_pcs.PcsToMcs(v, typed3, m_pcs.current, 0);
        break;
    }
    // Both radial methods arrive here. The inner one searches from the PCS origin outwards through
    // the radial point, the outer one from the point towards the origin.
    default: {
        if (m_nBasePlane == kNoPlane) {
            AfxMessageBox("You must select a PCS base plane!", MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        const double* radialPoint = m_bInline ? target : machine;
        const double* origin = m_pcs.Record(m_pcs.current).origin;
        double radial[3], inPcs[3];
        for (int i = 0; i < 3; ++i)
            radial[i] = m_nMethod == kInnerRadial ? radialPoint[i] - origin[i] : origin[i] - radialPoint[i];
        // In PCS axes the base plane can be applied by clearing one component. For an unturned PCS
        // at the origin, the point (3, 4, 5) and plane XY, the inner method gives (3, 4, 0) and
        // then (0.6, 0.8, 0); the outer one has the signs reversed. Plane 3D clears nothing.
        m_pcs.RotateToPcs(inPcs, radial, m_pcs.current);
        if (m_nBasePlane == kPlaneXY) inPcs[2] = 0.0;
        if (m_nBasePlane == kPlaneYZ) inPcs[0] = 0.0;
        if (m_nBasePlane == kPlaneZX) inPcs[1] = 0.0;
        // A radial point on the axis has no radial direction; the vector stays zero.
        if (const double n = Length(inPcs); n > 0.0)
            for (double& c : inPcs) c /= n;
        m_pcs.PcsToMcs(v, inPcs, m_pcs.current, 0);
        break;
    }
    }
    // The XYZ case has already set both points, because its direction comes from the machine
    // position and not from v.
    if (m_nMethod != kXyzTarget) {
        const bool fromTarget = (m_nMethod == kPcsAxis && m_bTargetPos) ||
                                ((m_nMethod == kInnerRadial || m_nMethod == kOuterRadial) && m_bInline);
        for (int i = 0; i < 3; ++i) {
            // From a target the approach backs off by radius plus stand-off against v: target x =
            // 0, v = (1, 0, 0), 0.1 and 0.25 give x = -0.35. Without a target the line starts
            // where the machine stands.
            m_dApproach[i] = fromTarget ? target[i] - r * v[i] - so * v[i] : machine[i];
            m_dSearchEnd[i] = m_dApproach[i] + L * v[i];
        }
    }
    return true;
}

// A failed computation or probing leaves the dialog open for another try. The settings are written
// after the probing succeeds, so an abandoned attempt does not change the stored inputs.
void CCaptureDataPoint::OnCapture() {
    if (!ComputeProbeLine()) return;
    if (!m_host.ProbeAlong(m_dApproach, m_dSearchEnd)) return;
    WriteSettings();
    EndDialog(IDOK);
}
