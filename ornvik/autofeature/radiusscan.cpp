/*
 * Turns three taught hits into a row of scan points at even angles along an arc. BuildPath sets up
 * the scan frame from the taught plane, and OnTaughtCircle then stores the centre and the two end
 * angles in that frame, so the frame must exist first. OnOK reads the possibly edited fields back,
 * works out the hit count and angular step, and converts each point from the scan frame to machine
 * coordinates. ArcAxes ties the steps together by naming which frame axes carry cosine, sine and
 * level, so teaching and generating measure angles alike.
 */
#include "radiusscan.h"
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "autofeaturehost.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/ddx.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_DYNAMIC(CRadiusScan, CPolylineScan)

namespace {
constexpr const char* kSection = "SYSTEM SETTINGS";
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr int kReasonExecute = 39;

using K = DlgItemKind;
using T = CRadiusScan;
const CDialogTemplateRegistration kTemplate(CPolylineScan::ScanTemplate(
    T::IDD, "Polyline ~ Radial Scanning Parameters", T::IDC_EXECUTE,
    {
        {K::LText, -1, "Radius :", 150, 9, 30, 8},
        {K::Edit, T::IDC_RADIUS, "", 182, 7, 60, 12, WS_DISABLED},
        {K::LText, -1, "Start Sweep :", 7, 28, 70, 8},
        {K::Edit, T::IDC_START, "", 80, 26, 60, 12},
        {K::LText, -1, "Stop Sweep :", 7, 46, 70, 8},
        {K::Edit, T::IDC_STOP, "", 80, 44, 60, 12},
        {K::RadioButton, T::IDC_CW, "CW Rotation", 150, 28, 60, 10, WS_GROUP},
        {K::RadioButton, T::IDC_CCW, "CCW Rotation", 150, 46, 60, 10},
    }));
}  // namespace

BEGIN_MESSAGE_MAP(CRadiusScan, CPolylineScan)
ON_BN_CLICKED(IDC_TEACH, OnTeach)
ON_BN_CLICKED(IDC_EXECUTE, OnExecute)
END_MESSAGE_MAP()

CRadiusScan::CRadiusScan(CAutoFeatureHost& host, CWnd* pParent) : CPolylineScan(IDD, host, "Radius Scan", pParent) {}

BOOL CRadiusScan::OnInitDialog() { return CPolylineScan::OnInitDialog(); }

// Only a stored 1 gives CCW; other values fall back to 0, which keeps m_nRotation a valid index
// for the two-button radio group.
void CRadiusScan::LoadOwnSettings() {
    m_nRotation = AfxGetProfile().GetProfileInt(kSection, "Radius Scan Dir", 0) == 1 ? 1 : 0;
}

void CRadiusScan::SaveOwnSettings() { AfxGetProfile().WriteProfileInt(kSection, "Radius Scan Dir", m_nRotation); }

void CRadiusScan::DoDataExchange(CDataExchange* pDX) {
    CPolylineScan::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RADIUS, m_strRadius);
    DDX_Text(pDX, IDC_START, m_strStart);
    DDX_Text(pDX, IDC_STOP, m_strStop);
    DDX_Radio(pDX, IDC_CW, m_nRotation);
}

CString CRadiusScan::DirectionNote(UINT) const { return AfxLoadString(kIdsTeachNote); }

// With a character that names no axis, the X and Y axes are still filled in but projection is left
// untouched, so callers initialize it themselves.
bool CRadiusScan::ArcAxes(char direction, int& cosine, int& sine, int& level, char& projection) {
    switch (direction) {
    // The ZX plane takes X as its cosine axis, the way the teach measures its angles.
    case '1': case '9': cosine = 0; sine = 2; level = 1; projection = '4'; return true;
    case '2': case '8': cosine = 0; sine = 1; level = 2; projection = '2'; return true;
    case '4': case '6': cosine = 1; sine = 2; level = 0; projection = '6'; return true;
    default: cosine = 0; sine = 1; level = 2; return false;
    }
}

// When StartTeach refuses, the previous results stay on screen. Otherwise the fields are emptied
// and the session is armed for three hits, the fewest that determine a circle. The final
// UpdateData(FALSE) is what carries the emptied strings to the controls.
void CRadiusScan::OnTeach() {
    if (!StartTeach()) return;
    m_strStart.Empty();
    m_strStop.Empty();
    m_strRadius.Empty();
    m_features.session.ClearHits();
    m_features.session.command = int(kCommand);
    m_host.SetRequiredHits(3);
    if (m_links.setStatusCount) m_links.setStatusCount(3);
    m_features.ShowPrompt(AfxLoadString(kCommand));
    UpdateData(FALSE);
}

// Builds the frame from the plane normal d and two cross products, then assigns each vector to the
// frame row of the axis it lies closest to. The result stays aligned with the current coordinate
// system as far as the taught plane permits, so X, Y and Z keep their familiar sense for ArcAxes.
void CRadiusScan::BuildPath() {
    double d[3];
    VecNormalize(d, m_dPlaneNormal, 3);
    VecCopy(m_dProbingVector, d, 3);
    view_tp& frame = m_features.pcs.records[kCadPcsSlot];
    frame.number = kCadPcsSlot;
    frame.SetComplete();
    const std::int16_t slot = m_features.pcs.current;
    auto inPcs = [this, slot](const double* v, int axis) {
        double p[3];
        m_features.pcs.RotateToPcs(p, v, slot);
        return p[axis];
    };
    double dp[3];
    m_features.pcs.RotateToPcs(dp, d, slot);
    // Picks the axis the normal leans to most, judged in the current system; a tie keeps the lower
    // index. A normal of (0.1, -0.9, 0.4) gives c = 1 and is then negated to point along +Y.
    int c = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(dp[i]) > std::fabs(dp[c])) c = i;
    frame.planeAxis = c;
    frame.primary = c;
    if (dp[c] < 0.0)
        for (double& x : d) x = -x;
    const view_tp& current = m_features.pcs.Record(slot);
    // The reference axis is Z, except when the normal itself is nearest Z: the cross product would
    // then shrink towards zero, so X is used.
    double v[3], w[3];
    VecCross(v, c == 2 ? current.AxisX() : current.AxisZ(), d, 3);
    VecCross(w, d, v, 3);
    // Each vector is turned to point along the positive side of the axis it is checked by.
    static constexpr int kSignAxis[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};  // D, V, W
    double* vectors[3] = {d, v, w};
    // Signs are checked vector by vector after both cross products. For c = 2 with d along Z, X
    // cross Z gives -Y, which is turned to +Y, while w is already +X.
    for (int k = 0; k < 3; ++k)
        if (inPcs(vectors[k], kSignAxis[c][k]) < 0.0)
            for (int i = 0; i < 3; ++i) vectors[k][i] = -vectors[k][i];
    static constexpr int kRows[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};  // the rows X, Y, Z: 0 D, 1 V, 2 W
    for (int row = 0; row < 3; ++row) VecNormalize(frame.axes[row], vectors[kRows[c][row]], 3);
    VecCopy(frame.origin, m_dPlanePoint, 3);
}

void CRadiusScan::OnTaughtCircle(double radius, const double* centre, const double* first, const double* last) {
    m_dRadius = radius;
    m_strRadius = FormatString("%.*lf", DisplayDecimals(), radius * UnitFactor());
    VecCopy(m_dFirstTaught, first, 3);
    VecCopy(m_dLastTaught, last, 3);
    // The centre must be converted before the angle lambda runs, because the lambda subtracts it
    // from each hit in the same frame.
    m_features.pcs.McsToPcs(m_dArcCentre, centre, kCadPcsSlot, 1);
    int cosine, sine, level;
    char projection = 0;
    ArcAxes(systemState.approachDir1, cosine, sine, level, projection);
    auto angle = [&](const double* machine) {
        double p[3];
        m_features.pcs.McsToPcs(p, machine, kCadPcsSlot, 1);
        return std::atan2(p[sine] - m_dArcCentre[sine], p[cosine] - m_dArcCentre[cosine]) / kDegree;
    };
    // atan2 yields -180 to 180 degrees. A hit offset by (-1, -1) from the centre is stored as
    // -135, which OnOK later raises to 225.
    m_dStartAngle = angle(first);
    m_dStopAngle = angle(last);
    DirCharToVector(m_dProbingVector, systemState.approachDir1);
    m_bTaught = 1;
    TrimPath();
}

// The two hits are converted in place from machine to current coordinates, so this must run only
// once for each OnTaughtCircle; a second pass would transform them again.
void CRadiusScan::ShowTaught() {
    m_features.pcs.McsToPcs(m_dFirstTaught, m_dFirstTaught, m_features.pcs.current, 1);
    m_features.pcs.McsToPcs(m_dLastTaught, m_dLastTaught, m_features.pcs.current, 1);
    m_strStart = FormatString("%.2lf", m_dStartAngle);
    m_strStop = FormatString("%.2lf", m_dStopAngle);
}

void CRadiusScan::OnExecute() { Execute(kReasonExecute); }

void CRadiusScan::OnOK() {
    if (!m_bTaught) {
        Message(kIdsNotTaught, 0);
        return;
    }
    UpdateData(TRUE);
    double start = std::atof(m_strStart.c_str()), stop = std::atof(m_strStop.c_str());
    if (!ReadStandOff()) return;
    const double unit = UnitFactor();
    // Lengths in the fields are in display units and are divided back here: with a factor of 25.4,
    // "50.8" becomes 2.
    const double r = std::atof(m_strRadius.c_str()) / unit;
    const bool ccw = m_nRotation == 1;
    int n = 0;
    // Method 1 takes the count field as a spacing along the arc. Radius 2 from 0 to 90 degrees CCW
    // is an arc of 3.1416, and a spacing of 0.5 gives 6.28, rounded to 6 hits. The finite and
    // range test turns a spacing of 0 into a count of 0 before the conversion to int could
    // overflow.
    if (m_nMethod == 1) {
        const double s = ccw ? (stop < start ? stop + 360.0 : stop) : (stop > start ? stop - 360.0 : stop);
        const double sweep = ccw ? start - s : s - start;
        const double arc = r * std::fabs(sweep) * kDegree;
        m_dDistance = std::atof(m_strCount.c_str()) / unit;
        const double count = std::fabs(arc / m_dDistance);
        n = std::isfinite(count) && count < 2147483647.0 ? int(std::lround(count)) : 0;
    } else {
        n = m_nHits = std::atoi(m_strCount.c_str());
    }
    if (!EnoughHits(n)) return;
    if (start < 0.0) start += 360.0;
    if (stop < 0.0) stop += 360.0;
    int cosine, sine, levelAxis;
    char projection = 0;
    const bool inPlane = ArcAxes(DirectionCode(), cosine, sine, levelAxis, projection);
    if (inPlane) systemState.workingPlane = projection;
    const double level = inPlane ? m_dArcCentre[levelAxis] : 0.0;
    double h;
    // The stop angle is moved a full turn where needed so the sweep runs the chosen way round.
    // With 5 hits, CCW from 350 to 10 uses stop 370 and h = 5; CW from 10 to 350 uses -10 and h =
    // -5. Dividing by n - 1 puts hits on both ends.
    if (ccw) {
        if (stop < start) stop += 360.0;
        h = std::fabs(start - stop) / (n - 1);
    } else {
        const double s = stop > start ? stop - 360.0 : stop;
        h = -std::fabs(s - start) / (n - 1);
    }
    if (std::fabs(h) <= 1e-7) {
        Message(kIdsAnglesTooClose, IDC_START);
        return;
    }
    h *= kDegree;
    start *= kDegree;

    // o is the offset from a hit along the approach direction, of length stylus radius plus
    // stand-off. It is a displacement, hence the last argument 0 where the positions below pass 1.
    double o[3], frameApproach[3];
    VecNormalize(frameApproach, m_dProbingVector, 3);
    for (double& x : frameApproach) x *= GetCurrentStylusRadius() + m_dStandOff;
    m_features.pcs.PcsToMcs(o, frameApproach, kCadPcsSlot, 0);
    EnsurePath();
    CMeasureSession& session = m_features.session;
    // simulate needs m_bExecute clear and drive needs it set, so the two are never both true. With
    // m_bExecute set but DCC off, neither is.
    const bool simulate = !session.HasHits() && !m_bExecute;
    const bool drive = m_features.dccSetting && m_bExecute;
    // The session is armed with the command and hit count before the loop, since AddScanPoint is
    // told to drive from the first point on.
    if (drive) {
        session.command = int(kScanCode);
        m_host.SetRequiredHits(n);
        if (m_links.setStatusCount) m_links.setStatusCount(n);
        m_features.ShowPrompt(AfxLoadString(kScanCode));
    }
    for (int i = 0; i < n; ++i) {
        double inFrame[3];
        inFrame[cosine] = r * std::cos(start + i * h);
        inFrame[sine] = r * std::sin(start + i * h);
        inFrame[levelAxis] = level;
        double machine[3];
        m_features.pcs.PcsToMcs(machine, inFrame, kCadPcsSlot, 1);
        AddScanPoint(machine, o, simulate, drive, false);
    }
    if (simulate && m_links.createScanFeature) m_links.createScanFeature(int(kScanCode));
    EndDialog(IDOK);
}
