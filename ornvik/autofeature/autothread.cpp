// The threaded hole: its parameters, the helical probe path and the thread-location feature.
#include "autothread.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "autofeaturesubclass.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/controls.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/msgbox.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"

IMPLEMENT_DYNAMIC(CAutoThread, CDialogDefault)

namespace {
constexpr UINT kIdsDiameter = 1088, kIdsRadius = 1090, kIdsInsufficientData = 1396, kIdsTooFewHits = 1502,
               kIdsTooSmall = 2122, kIdsAnglesTooClose = 2123;
constexpr double kDegree = std::numbers::pi / 180.0;

using K = DlgItemKind;
using T = CAutoThread;
CDialogTemplate Template() {
    return {T::IDD,
            "ORN-Plus\xC2\xA9 ~ Auto Thread Parameters",
            250,
            200,
            {
                {K::LText, -1, "Feature #", 7, 7, 36, 8},
                {K::LText, T::IDC_FEATURE_NUMBER, "", 45, 7, 30, 8},
                {K::GroupBox, -1, "Centre", 4, 18, 242, 30},
                {K::LText, -1, "X:", 10, 32, 10, 8},
                {K::Edit, T::IDC_CENTRE_X, "", 20, 30, 50, 12},
                {K::LText, -1, "Y:", 82, 32, 10, 8},
                {K::Edit, T::IDC_CENTRE_Y, "", 92, 30, 50, 12},
                {K::LText, -1, "Z:", 154, 32, 10, 8},
                {K::Edit, T::IDC_CENTRE_Z, "", 164, 30, 50, 12},
                {K::LText, T::IDC_SIZE_LABEL, "Radius", 7, 56, 40, 8},
                {K::Edit, T::IDC_SIZE, "", 50, 54, 50, 12},
                {K::LText, -1, "Pitch :", 120, 56, 30, 8},
                {K::Edit, T::IDC_PITCH, "", 155, 54, 50, 12},
                {K::LText, -1, "Start :", 7, 74, 40, 8},
                {K::Edit, T::IDC_START, "", 50, 72, 50, 12},
                {K::LText, -1, "Stop :", 120, 74, 30, 8},
                {K::Edit, T::IDC_STOP, "", 155, 72, 50, 12},
                {K::LText, -1, "Hits / Thread :", 7, 92, 50, 8},
                {K::Edit, T::IDC_HITS, "", 60, 90, 40, 12, ES_NUMBER},
                {K::LText, -1, "Threads :", 120, 92, 34, 8},
                {K::Edit, T::IDC_THREADS, "", 155, 90, 40, 12},
                {K::RadioButton, T::IDC_PLANE_XY, "XY Plane", 7, 110, 50, 10, WS_GROUP},
                {K::RadioButton, T::IDC_PLANE_YZ, "YZ Plane", 60, 110, 50, 10},
                {K::RadioButton, T::IDC_PLANE_ZX, "ZX Plane", 113, 110, 50, 10},
                {K::RadioButton, T::IDC_INSIDE, "Inside (ID/IR)", 7, 124, 70, 10, WS_GROUP},
                {K::RadioButton, T::IDC_OUTSIDE, "Outside (OD/OR)", 80, 124, 75, 10},
                {K::RadioButton, T::IDC_CW, "CW Rotation", 7, 138, 60, 10, WS_GROUP},
                {K::RadioButton, T::IDC_CCW, "CCW Rotation", 80, 138, 60, 10},
                {K::RadioButton, T::IDC_DIAMETER, "Diameter", 7, 152, 50, 10, WS_GROUP},
                {K::RadioButton, T::IDC_RADIUS, "Radius", 80, 152, 50, 10},
                {K::DefPushButton, IDOK, "OK", 7, 176, 45, 14},
                {K::PushButton, IDCANCEL, "Cancel", 55, 176, 45, 14},
                {K::PushButton, T::IDC_TEACH, "&Teach", 103, 176, 45, 14},
                {K::PushButton, T::IDC_AUTO_RUN, "&Auto Run", 151, 176, 45, 14},
            }};
}
const CDialogTemplateRegistration kTemplate(Template());

// atof gives 0 for text that is not a number and reports no error, so Validate's test for empty
// fields does not catch such text. A size read as 0 is refused later, in GenerateHelixPath.
double Text(const CString& text) { return std::atof(text.c_str()); }
int Precision(int p) { return p >= 1 && p <= 20 ? p : 1; }
void Message(UINT id) { AfxMessageBox(AfxLoadString(id).c_str(), MB_OK | MB_ICONEXCLAMATION); }
}  // namespace

BEGIN_MESSAGE_MAP(CAutoThread, CDialogDefault)
ON_BN_CLICKED(IDC_TEACH, OnTeach)
ON_BN_CLICKED(IDC_DIAMETER, OnDiameter)
ON_BN_CLICKED(IDC_RADIUS, OnRadius)
END_MESSAGE_MAP()

CAutoThread::CAutoThread(CFeatureHost& features, CWnd* pParent) : CDialogDefault(IDD, pParent), m_features(features) {}

CAutoThread::~CAutoThread() = default;

// The display units in one internal unit: a length is divided by it when read from a field and
// multiplied by it when shown. With a factor of 25.4 the text 12.7 becomes 0.5. GetUnitFactor gets
// the address of a copy of the flags word, not of the shared one.
double CAutoThread::UnitFactor() const {
    DWORD flags = systemState.generalFlags.GetWord();
    return GetUnitFactor(&flags);
}

// The path belongs to the feature host and may already hold points. It is made only when there is
// none, so GenerateHelixPath adds its points behind those already there.
CPmacArray& CAutoThread::EnsurePath() {
    if (!m_features.pendingPath) m_features.pendingPath = new CPmacArray;
    return *m_features.pendingPath;
}

void CAutoThread::SetSizeLabel() { m_strSizeLabel = AfxLoadString(m_nSizeMode ? kIdsRadius : kIdsDiameter); }

void CAutoThread::PrepareForCommand() {
    m_strFeatureNumber = FormatTrimmed(m_features.featureCount + 1, 0);
    for (CString& text : m_strCentre) text.Empty();
    m_strStartAngle = "0.0";
    m_strStopAngle = "360.0";
    // Index 1 of the rotation buttons is counter-clockwise: the helix then begins at the start
    // angle.
    m_nRotation = 1;
    // One more than the default minimum of 4, because Validate asks for more hits than the
    // minimum.
    m_nHits = 5;
    m_strSize.Empty();
    m_nThreads = 2;
    m_nSizeMode = 0;
    m_strSizeLabel = AfxLoadString(kIdsRadius);
}

BOOL CAutoThread::OnInitDialog() {
    // Read again each time the dialog opens, so a changed setting counts from the next opening on.
    // Validate, OnOK and ResetValues use this copy.
    m_nMinimumHits = AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Pts Circle", 4);
    const BOOL result = CDialogDefault::OnInitDialog();
    // Auto Run has no action.
    GetDlgItem(IDC_TEACH)->EnableWindow(m_links.measureCircle != nullptr);
    GetDlgItem(IDC_AUTO_RUN)->EnableWindow(FALSE);
    return result;
}

void CAutoThread::DoDataExchange(CDataExchange* pDX) {
    CDialogDefault::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CENTRE_X, m_strCentre[0]);
    DDX_Text(pDX, IDC_CENTRE_Y, m_strCentre[1]);
    DDX_Text(pDX, IDC_CENTRE_Z, m_strCentre[2]);
    DDX_Text(pDX, IDC_FEATURE_NUMBER, m_strFeatureNumber);
    DDX_Text(pDX, IDC_SIZE, m_strSize);
    DDX_Text(pDX, IDC_START, m_strStartAngle);
    DDX_Text(pDX, IDC_STOP, m_strStopAngle);
    DDX_Text(pDX, IDC_PITCH, m_strPitch);
    DDX_Text(pDX, IDC_SIZE_LABEL, m_strSizeLabel);
    DDX_Text(pDX, IDC_HITS, m_nHits);
    DDX_Text(pDX, IDC_THREADS, m_nThreads);
    // DDX_Radio stores the index of the chosen button within its group, counted from the button
    // named here, so the order of the buttons in the template fixes the values: plane 0 XY, 1 YZ,
    // 2 ZX; side 0 inside, 1 outside; rotation 0 clockwise, 1 counter-clockwise; size 0 diameter,
    // 1 radius.
    DDX_Radio(pDX, IDC_PLANE_XY, m_nPlane);
    DDX_Radio(pDX, IDC_INSIDE, m_nSide);
    DDX_Radio(pDX, IDC_CW, m_nRotation);
    DDX_Radio(pDX, IDC_DIAMETER, m_nSizeMode);
}

// Takes over the fields when the window exists; without a window it judges the members as they
// stand. The comparison with the minimum is strict: with a minimum of 4, 5 hits per thread are the
// fewest accepted. On a full turn the fifth hit lies at the angle of the first, so only four
// angles differ.
bool CAutoThread::Validate() {
    if (IsWindow()) UpdateData(TRUE);
    const bool texts =
        std::none_of(std::begin(m_strCentre), std::end(m_strCentre), [](const CString& t) { return t.IsEmpty(); }) &&
        !m_strSize.IsEmpty() && !m_strStartAngle.IsEmpty() && !m_strStopAngle.IsEmpty() && !m_strPitch.IsEmpty();
    // Fewer than two threads make a path of one hit and a feature that requires no points.
    if (texts && m_nHits > m_nMinimumHits && m_nThreads >= 2) return true;
    Message(kIdsInsufficientData);
    return false;
}

// The delta is added in machine coordinates, so the point goes there through the current slot and
// comes back in place. Without the link, or when the link returns false, the point stays as it
// was.
void CAutoThread::ApplyReferenceStylusOffset(double* pcsPoint) {
    double delta[3];
    if (!m_links.referenceDelta || !m_links.referenceDelta(delta)) return;
    const auto slot = std::int16_t(m_features.pcs.current);
    double machine[3];
    m_features.pcs.PcsToMcs(machine, pcsPoint, slot, 1);
    for (int i = 0; i < 3; ++i) machine[i] += delta[i];
    m_features.pcs.McsToPcs(pcsPoint, machine, slot, 1);
}

// Appends the helix to the pending path. Every refusal comes before the first point is appended,
// so a false return adds nothing to the path, though the members and the working plane may already
// have changed.
bool CAutoThread::GenerateHelixPath() {
    if (!Validate()) return false;
    EnsurePath();
    const double unit = UnitFactor();
    m_dStartAngle = Text(m_strStartAngle);
    m_dStopAngle = Text(m_strStopAngle);
    // One turn is added, so -90 becomes 270. Values of 360 and more stay as typed.
    if (m_dStartAngle < 0.0) m_dStartAngle += 360.0;
    if (m_dStopAngle < 0.0) m_dStopAngle += 360.0;
    m_dSize = Text(m_strSize) / unit;
    if (m_dSize <= 1e-7) {
        Message(kIdsTooSmall);
        return false;
    }
    const double r = m_nSizeMode ? m_dSize : m_dSize / 2.0;
    const double tip = GetCurrentStylusRadius();
    const bool outside = m_nSide != 0;
    double approach, clearance;
    // The radii are those of the ball's centre. With a radius of 5, a tip of 1 and a stand-off of
    // 2, an outside approach is 8 and an inside one 2; contact comes at 6 and 4. The clearance
    // radius lies half a stand-off nearer to the surface, at 7 and 3.
    if (outside) {
        approach = r + tip + standOff;
        clearance = approach - standOff / 2.0;
    } else {
        approach = r - tip - standOff;
        // The tip and the stand-off together exceed the hole's radius. A negative radius would put
        // the points on the far side of the axis, so the approach is moved to just beside it and
        // the computed value is kept in m_dNegativeApproach.
        if (approach < 0.0) {
            m_dNegativeApproach = approach;
            approach = 0.0001;
        }
        clearance = standOff / 2.0 + approach;
    }
    for (int i = 0; i < 3; ++i) m_dCentre[i] = Text(m_strCentre[i]) / unit;
    // The depth gained from one hit to the next, not from turn to turn: a pitch of 2 with 5 hits
    // per thread gives 0.5.
    const double p = Text(m_strPitch) / unit / (m_nHits - 1);

    static constexpr char kPlaneCodes[3] = {'2', '6', '4'};
    const int plane = std::clamp(m_nPlane, 0, 2);
    systemState.workingPlane = kPlaneCodes[plane];
    // The axes follow in cyclic order, so in each plane a growing angle turns counter-clockwise as
    // seen from the positive w side.
    static constexpr int kAxes[3][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    const int u = kAxes[plane][0], v = kAxes[plane][1], w = kAxes[plane][2];

    double a0, d;
    // Clockwise runs the same arc backwards. For 0 to 360 with 5 hits, counter-clockwise starts at
    // 0 with steps of 90, clockwise at 360 with steps of -90.
    if (m_nRotation) {
        a0 = m_dStartAngle;
        d = std::fabs(m_dStartAngle - m_dStopAngle) / (m_nHits - 1);
    } else {
        a0 = m_dStopAngle;
        d = -std::fabs(m_dStopAngle - m_dStartAngle) / (m_nHits - 1);
    }
    // Reached also by angles that were typed differently: -90 and 270 both stand at 270 here and
    // leave no arc to divide.
    if (std::fabs(d) <= 1e-7) {
        Message(kIdsAnglesTooClose);
        return false;
    }
    double q;
    const int n = ArcPointCount(approach, clearance, d, q);

    // Measured from the approach radius, so the target lies past the contact by the over-travel.
    // Inside the move goes outwards; outside the sign turns it towards the axis.
    const double push = (standOff + overTravel) * (outside ? -1.0 : 1.0);
    const int stylus = GetCurrentStylusId(m_features);
    // Builds one path point from an angle, a radius and a depth below the centre. The tip offset
    // is applied first and the reference stylus offset second, both in machine coordinates, while
    // the stored position is in the current coordinate system. The path receives the new point by
    // pointer.
    auto append = [&](int kind, double degrees, double radius, double depth) {
        double pcs[3];
        pcs[u] = m_dCentre[u] + radius * std::cos(degrees * kDegree);
        pcs[v] = m_dCentre[v] + radius * std::sin(degrees * kDegree);
        pcs[w] = m_dCentre[w] - depth;
        if (m_links.applyTipOffset) {
            double machine[3];
            m_features.pcs.PcsToMcs(machine, pcs, std::int16_t(m_features.pcs.current), 1);
            m_links.applyTipOffset(machine, machine);
            m_features.pcs.McsToPcs(pcs, machine, std::int16_t(m_features.pcs.current), 1);
        }
        ApplyReferenceStylusOffset(pcs);
        auto* point = new CPmacPt(kind);
        std::copy(pcs, pcs + 3, point->position);
        point->pcsSlot = std::int16_t(m_features.pcs.current);
        point->rotary = m_dRotary;
        point->stylus = stylus;
        point->SetCurrentProbe();
        m_features.pendingPath->Add(point);
    };
    // Neighbouring threads share a hit, so each adds one hit less than typed, plus one for the
    // very first. Two threads with 5 hits give 2 * 4 + 1 = 9. From 0 to 360 the last hit then
    // stands at 720 degrees, two pitches down.
    const int hits = m_nThreads * (m_nHits - 1) + 1;
    // The gap before hit k is filled first, and hit 0 has none. With n = 2 the two points lie one
    // third and two thirds of the way down from hit k - 1.
    for (int k = 0; k < hits; ++k) {
        // The intermediate points keep the probe on the helix through the gap, clear of the flank.
        for (int j = 1; k >= 1 && j <= n; ++j)
            append(CPmacPt::kIP, a0 + (k - 1) * d + j * q, approach, ((k - 1) + double(j) / (n + 1)) * p);
        append(CPmacPt::kSO, a0 + k * d, approach, k * p);
        append(CPmacPt::kMP, a0 + k * d, approach + push, k * p);
        if (k == 0) append(CPmacPt::kSO, a0, approach, 0.0);
    }
    // Brings the probe back from the last hit. Nine hits thus make 9 MP and 11 SO points, plus 8 *
    // n intermediate ones.
    append(CPmacPt::kSO, a0 + (hits - 1) * d, approach, (hits - 1) * p);
    return true;
}

void CAutoThread::OnOK() {
    if (!Validate()) return;
    if (m_nHits < m_nMinimumHits) {
        Message(kIdsTooFewHits);
        return;
    }
    const double unit = UnitFactor();
    double pcs[3], machine[3];
    for (int i = 0; i < 3; ++i) pcs[i] = Text(m_strCentre[i]) / unit;
    m_features.pcs.PcsToMcs(machine, pcs, std::int16_t(m_features.pcs.current), 1);
    m_nRotationCode = m_nRotation ? 'W' : 'C';
    // The path must be pending before the feature is made. A refusal leaves the dialog open with
    // its fields.
    if (!GenerateHelixPath()) return;
    double radius = Text(m_strSize) / unit;
    if (!m_nSizeMode) radius /= 2.0;
    systemState.radiusSize = m_nSizeMode ? 1 : 0;
    systemState.generalFlags.SetBits(Bitflags::TaughtPath, true);

    CircleParams p;
    std::copy(pcs, pcs + 3, p.location);
    std::copy(machine, machine + 3, p.centre);
    p.normal[2] = 1.0;
    p.radius = radius;
    p.startAngle = m_dStartAngle * kDegree;
    p.sweepAngle = m_dStopAngle * kDegree;
    p.slot = m_features.pcs.current;
    p.sizeMode = GetSizeReportMode();
    p.method = 'M';
    p.plane = systemState.workingPlane;
    p.flags = &systemState.generalFlags;
    p.session = m_features.session.HasHits() ? &m_features.session : nullptr;
    p.approach = char(m_nRotationCode);
    p.kind = kKindThread;
    ent_tp* thread = NewCircleFeature(m_features, p);
    if (!thread) return;
    thread->ShowFeatureToleranceSheet(false, m_features.runStatus.Active());
    // The same count as the hits in GenerateHelixPath; the two formulas must change together.
    thread->pointCount = std::int16_t(m_nThreads * (m_nHits - 1) + 1);
    AddFeature(m_features, thread);
    if (m_links.outputFeature) m_links.outputFeature(thread);
    m_features.session.ClearHits();
    EndDialog(2);
}

// Ends with the same result as OnOK, so the return value does not show whether a thread was added.
void CAutoThread::OnCancel() { EndDialog(2); }

void CAutoThread::ResetValues() {
    m_dStartAngle = m_dStopAngle = 0.0;
    m_dSize = 0.0;
    std::fill(m_dCentre, m_dCentre + 3, 0.0);
    m_nHits = m_nMinimumHits;
    m_nThreads = 2;
    m_strSize.Empty();
    m_nRotation = 1;
    m_nSide = 0;
    m_nPlane = 0;
    m_nSizeMode = 0;
    m_nSizeState = 0;
}

void CAutoThread::OnTeach() {
    ResetValues();
    if (m_links.rotaryPosition) m_dRotary = m_links.rotaryPosition();
    // Noted before the measurement starts; OnTaughtCircle cuts the path back to this length.
    m_nPathLengthAtTeach = EnsurePath().GetSize();
    UpdateData(FALSE);
    if (m_links.measureCircle) m_links.measureCircle();
    UpdateData(FALSE);
}

void CAutoThread::OnTaughtCircle() {
    // The measured size arrives as a radius and is doubled when the dialog works with diameters.
    if (!m_nSizeMode) m_dSize *= 2.0;
    SetSizeLabel();
    CPmacArray& path = EnsurePath();
    // The moves made while teaching are no part of the thread's path.
    while (path.GetSize() > m_nPathLengthAtTeach) {
        // The point is deleted before its slot is removed, because afterwards the array no longer
        // leads to it. Working from the end leaves the earlier points at their places.
        delete path.GetAt(path.GetUpperBound());
        path.RemoveAt(path.GetUpperBound());
    }
    ShowTaughtValues();
    if (IsWindow()) UpdateData(FALSE);
}

void CAutoThread::ShowTaughtValues() {
    const double unit = UnitFactor();
    const int lengths = Precision(displayPrecision), angles = Precision(anglePrecision[toleranceColumn]);
    m_strFeatureNumber = FormatString("%d", m_features.featureCount + 1);
    for (int i = 0; i < 3; ++i) m_strCentre[i] = FormatString("%.*lf", lengths, m_dCentre[i] * unit);
    m_strStartAngle = FormatString("%.*lf", angles, m_dStartAngle);
    m_strStopAngle = FormatString("%.*lf", angles, m_dStopAngle);
    m_strSize = FormatString("%.*lf", lengths, m_dSize * unit);
    SetSizeLabel();
}

void CAutoThread::OnRadius() { SwitchSizeMode(1); }

void CAutoThread::OnDiameter() { SwitchSizeMode(0); }

void CAutoThread::SwitchSizeMode(int mode) {
    UpdateData(TRUE);
    // UpdateData has already put the new choice into m_nSizeMode, so only m_nSizeState still tells
    // which mode the text was written in. Without this test a second click on Radius would halve
    // the size again: 10 to 5, then to 2.5.
    if (m_nSizeState == mode) return;
    systemState.radiusSize = mode;
    m_nSizeMode = m_nSizeState = mode;
    SetSizeLabel();
    if (!m_strSize.IsEmpty())
        m_strSize = FormatTrimmed(Text(m_strSize) * (mode ? 0.5 : 2.0), Precision(displayPrecision));
    UpdateData(FALSE);
}
