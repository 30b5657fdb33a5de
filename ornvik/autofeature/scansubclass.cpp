// The touch scans' boundaries, grids and exclusion zones.
#include "scansubclass.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr const char* kSection = "Scan";
constexpr const char* kGridKey = "Grid Dist";
constexpr int kCommandCorners = 526, kCommandRadial = 59215, kCommandLowerZ = 59220;
constexpr UINT kIdsCapture4 = 116, kIdsRadial = 59215, kIdsCapture2 = 59216, kIdsExcludePrompt = 115;
constexpr UINT kIdsWarnEndPoints = 59217, kIdsWarnExclusionCircle = 59219;
constexpr int kCommandExclusionCircle = 115;
constexpr UINT kIdsWarn4Corners = 118, kIdsWarnRadial = 83, kIdsWarnPath = 142, kIdsNotTaught = 582;
constexpr UINT kIdsStandOffPrompt = 229, kIdsOverTravelPrompt = 232;
constexpr UINT kIdsLowerZPrompt = 59220, kIdsLowerZWarning = 59221;
constexpr double kMinEntry = 0.005, kMaxEntry = 10.0;

// The bounds take this much more on each side at every build, so targets on the edges stay inside.
constexpr double kBoundWidening = 0.001;
// Bearings from corner 2 this far round are taken as just west of north.
constexpr double kWrapBearing = 271.0;

// Keeps the bearings from corner 2 in one rising range across north: 359.9 becomes -0.1, which a
// plain comparison places below 0 and 90.
double Wrapped(double b) { return b >= kWrapBearing ? b - 360.0 : b; }

// ceil(a / b) without a ratio that is whole in decimals but a rounding above it adding a point.
int CeilRatio(double a, double b) { return int(std::ceil(a / b - 1e-9)); }

// Copies the hits from the oldest to the newest, in machine coordinates; the end points rely on
// that order for the direction of the line.
std::vector<ScanPoint> HitPoints(const CMeasureSession& session) {
    std::vector<ScanPoint> points;
    const CObList& hits = session.Hits();
    for (POSITION pos = hits.GetHeadPosition(); pos;) {
        const auto* hit = static_cast<const hit_tp*>(hits.GetNext(pos));
        points.push_back({hit->point[0], hit->point[1], hit->point[2]});
    }
    return points;
}
}  // namespace

CScanSubClass::CScanSubClass(CScanHost& host, CScanView& view, int kind)
    : scanKind(kind), m_host(host), m_view(view) {}

// The arguments of atan2 are swapped on purpose, to count clockwise from +Y: (1, 0) gives 90, (0,
// -1) gives 180 and (-1, 0) gives 270. Points closer than 1e-7 have no direction and give 0.
double CScanSubClass::Bearing(double dx, double dy) {
    if (std::hypot(dx, dy) < 1e-7) return 0.0;
    double a = std::atan2(dx, dy);
    if (a < 0.0) a += 2.0 * M_PI;
    const double degrees = a * 180.0 / M_PI;
    // A tiny negative angle plus a full turn can round to exactly 360, which would fall outside
    // the range.
    return degrees >= 360.0 ? 0.0 : degrees;
}

CString CScanSubClass::FormatLength(double inches) const { return FormatString("%.4f", inches * unitFactor); }

void CScanSubClass::ShowWarning(UINT id) { m_view.ShowText(IDC_WARNING, AfxLoadString(id)); }

void CScanSubClass::ShowWarningCount(UINT id, int count) {
    m_view.ShowText(IDC_WARNING, FormatString(AfxLoadString(id).c_str(), count));
}

void CScanSubClass::OnInitDialog(double factor) {
    // The factor must be in place before FormatLength makes the stand-off text below.
    unitFactor = factor;
    gridDistance = AfxGetProfile().GetProfileDouble(kSection, kGridKey, kDefaultGrid);
    // A damaged entry would lay no grid or an endless one.
    if (!(gridDistance > 0.0) || !std::isfinite(gridDistance)) gridDistance = kDefaultGrid;
    standOffText = FormatLength(standOff);
    paused = false;
}

void CScanSubClass::SaveGridDistance() const { AfxGetProfile().WriteProfileDouble(kSection, kGridKey, gridDistance); }

// Empties the corner sort records and rewinds the index; the host's scan targets are left alone.
void CScanSubClass::FreePoints() {
    m_sort.clear();
    currentIndex = 0;
}

// Turns four hits, taken in whatever order, into ordered corners, a mean plane height and the
// bearing limits that Inside tests. Any other hit count returns 0 and changes nothing. The taught
// flag is not touched here, though BuildBoundaryGrid refuses to run until it is set.
int CScanSubClass::CaptureCorners() {
    CMeasureSession& session = m_host.Features().session;
    if (session.HitCount() != 4) {
        m_host.ShowMessage("You must have 4 points captured");
        return 0;
    }
    const std::vector<ScanPoint> hits = HitPoints(session);
    for (double& c : cornerCentroid) c = 0.0;
    for (int i = 0; i < 4; ++i) {
        m_host.Features().pcs.McsToPcs(corners[i], hits[i].data(), m_host.Features().pcs.current, 1);
        for (int n = 0; n < 3; ++n) cornerCentroid[n] += corners[i][n] / 4.0;
    }
    scanPlaneHeight = cornerCentroid[2];
    FreePoints();
    for (int i = 0; i < 4; ++i) {
        SortRecord r{Bearing(corners[i][0] - cornerCentroid[0], corners[i][1] - cornerCentroid[1]),
                     {corners[i][0], corners[i][1], corners[i][2]},
                     i};
        m_sort.push_back(r);
    }
    // Sorting by bearing from the centroid numbers the corners clockwise. For an upright
    // rectangle, 0 is the corner at +X +Y, 1 at +X -Y, 2 at -X -Y and 3 at -X +Y; the limits below
    // and the extents in BuildBoundaryGrid depend on this numbering.
    std::sort(m_sort.begin(), m_sort.end(),
              [](const SortRecord& a, const SortRecord& b) { return a.bearing < b.bearing; });
    for (int i = 0; i < 4; ++i)
        for (int n = 0; n < 3; ++n) corners[i][n] = m_sort[i].corner[n];
    auto b = [this](int to, int from) {
        return Bearing(corners[to][0] - corners[from][0], corners[to][1] - corners[from][1]);
    };
    // Each pair is the wedge between the two sides that meet at corner 0 or corner 2. An upright
    // rectangle gives 270 and 180 at corner 0, then 0 and 90 at corner 2.
    bounds[0] = b(3, 0);
    bounds[1] = b(1, 0);
    bounds[2] = Wrapped(b(3, 2));
    bounds[3] = b(1, 2);
    return 1;
}

// A point is inside when it lies in the wedges of both opposite corners, which together enclose a
// convex quadrilateral; height plays no part. On a unit square, (0.5, 0.5) is seen at 225 from
// corner 0 and at 45 from corner 2, so it passes; (1.5, 0.5) is seen at 135 from corner 0, below
// the limit of 180, and fails.
bool CScanSubClass::Inside(const double* q) const {
    const double b0 = Bearing(q[0] - corners[0][0], q[1] - corners[0][1]);
    const double b2 = Wrapped(Bearing(q[0] - corners[2][0], q[1] - corners[2][1]));
    return b0 >= bounds[1] && b0 <= bounds[0] && b2 >= bounds[2] && b2 <= bounds[3];
}

// The refusal comes before the clearing, so an untaught scan keeps whatever targets the host
// already holds.
bool CScanSubClass::BeginPath() {
    if (!taught) {
        m_host.ShowMessage(AfxLoadString(kIdsNotTaught));
        return false;
    }
    m_host.ScanPoints().clear();
    currentIndex = 0;
    return true;
}

// The stand-off is measured from the ball's surface, so the stylus radius is added: a radius of
// 0.05 and a stand-off of 0.25 place the approach 0.30 above the target.
void CScanSubClass::SetVerticalOffset() {
    double* offset = m_host.ScanApproachOffset();
    offset[0] = offset[1] = 0.0;
    offset[2] = m_host.Motion().GetCurrentStylusRadius() + standOff;
}

// Lays a grid over a box around the corners and keeps the points that pass Inside. Returns the
// number of targets, or -1 when the boundary is not taught.
int CScanSubClass::BuildBoundaryGrid() {
    if (!BeginPath()) return -1;
    std::vector<ScanPoint>& points = m_host.ScanPoints();
    const double g = gridDistance;
    // The box reaches one grid distance beyond the corners on each side. A width of 1.0 with a 0.1
    // grid makes a box 1.2 wide, so nx is 12 and 13 columns are tried.
    const double xmax = std::max(corners[0][0], corners[1][0]) + g;
    const double ymax = std::max(corners[0][1], corners[3][1]) + g;
    const double xmin = std::min(corners[2][0], corners[3][0]) - g;
    const double ymin = std::min(corners[2][1], corners[1][1]) - g;
    const int nx = CeilRatio(xmax - xmin, g);
    const int ny = CeilRatio(ymax - ymin, g);
    bounds[0] += kBoundWidening;
    bounds[1] -= kBoundWidening;
    bounds[2] -= kBoundWidening;
    bounds[3] += kBoundWidening;
    for (int i = 0; i <= nx; ++i) {
        const double x = xmax - i * g;
        for (int j = 0; j <= ny; ++j) {
            // Odd columns run the other way, so the path goes back and forth instead of returning
            // across the part after each column. With ny = 12, column 0 starts at ymax and column
            // 1 starts 12 grid distances below it.
            const double y = i % 2 == 0 ? ymax - j * g : ymax - (ny - j) * g;
            const double q[3] = {x, y, cornerCentroid[2]};
            if (!Inside(q)) continue;
            ScanPoint m;
            // The test is made in the PCS, where the limits were taken, but the targets are stored
            // in machine coordinates for the run.
            m_host.Features().pcs.PcsToMcs(m.data(), q, m_host.Features().pcs.current, 1);
            points.push_back(m);
        }
    }
    SetVerticalOffset();
    return int(points.size());
}

// Fits one circle and uses it as the exclusion zone or the boundary, depending on the flag that
// TeachCircleZone sets. Returns 0, leaving both circles unchanged, when there are fewer than 3
// hits or the fit fails.
int CScanSubClass::CaptureCircle() {
    CMeasureSession& session = m_host.Features().session;
    if (session.HitCount() < 3) {
        m_host.ShowMessage("You must have at least 3 points captured");
        return 0;
    }
    const std::vector<ScanPoint> hits = HitPoints(session);
    double radius = 0.0, centre[3] = {0.0, 0.0, 0.0};
    char plane = 0;
    const std::int16_t current = m_host.Features().pcs.current;
    if (FitCircle(HitView(hits[0].data(), int(hits.size())), radius, centre, current, plane) != 1) {
        m_host.ShowMessage("The captured points do not make a circle.");
        return 0;
    }
    double pcs[3];
    m_host.Features().pcs.McsToPcs(pcs, centre, m_host.Features().pcs.current, 1);
    // An exclusion ends its teaching here, so the hits, the command and the prompt are cleared; a
    // boundary leaves the session as it is.
    if (teachCircleExclusion) {
        SetExclusionCircle(radius, pcs);
        session.command = 0;
        session.ClearHits();
        m_host.SetStatusCounter(-1);
        m_host.ShowPrompt(CString());
    } else {
        // The boundary takes the mean PCS height of the hits as its plane, in place of the height
        // of the fitted centre.
        double z = 0.0;
        for (const ScanPoint& h : hits) {
            double p[3];
            m_host.Features().pcs.McsToPcs(p, h.data(), m_host.Features().pcs.current, 1);
            z += p[2] / double(hits.size());
        }
        pcs[2] = z;
        SetBoundaryCircle(radius, pcs);
    }
    return 1;
}

// The centre is kept in machine coordinates because BuildRadialGrid lays its targets directly from
// it, with no conversion.
void CScanSubClass::SetBoundaryCircle(double radius, const double* pcsCentre) {
    boundaryRadius = radius;
    scanPlaneHeight = pcsCentre[2];
    m_host.Features().pcs.PcsToMcs(boundaryCentre, pcsCentre, m_host.Features().pcs.current, 1);
}

void CScanSubClass::SetExclusionCircle(double radius, const double* pcsCentre) {
    exclusionRadius = radius;
    const double onPlane[3] = {pcsCentre[0], pcsCentre[1], 0.0};
    m_host.Features().pcs.PcsToMcs(exclusionCentre, onPlane, m_host.Features().pcs.current, 1);
}

// Lays a square grid around the centre and keeps the points no further from it than the radius.
// Returns the number of targets, or -1 when untaught.
int CScanSubClass::BuildRadialGrid() {
    if (!BeginPath()) return -1;
    std::vector<ScanPoint>& points = m_host.ScanPoints();
    const double g = gridDistance, r = boundaryRadius;
    const double* c = boundaryCentre;
    // One spare step beyond the radius on each side, with the centre on a grid line at i = a. A
    // radius of 0.25 and a 0.1 grid give a = 4 and m = 9, so x runs from 0.4 above the centre to
    // 0.5 below it.
    const int a = CeilRatio(r, g) + 1, m = 2 * a + 1;
    for (int i = 0; i <= m; ++i) {
        const double x = c[0] + a * g - i * g;
        for (int j = 0; j <= m; ++j) {
            // Alternate columns are walked in opposite directions, as in the boundary grid, to
            // keep the moves between neighbouring targets short.
            const double y = i % 2 == 0 ? c[1] + a * g - j * g : c[1] - a * g + j * g;
            if (std::hypot(x - c[0], y - c[1]) <= r) points.push_back({x, y, c[2]});
        }
    }
    SetVerticalOffset();
    return int(points.size());
}

// The first hit is where the line starts and the second where it ends. They use corners 0 and 1 of
// the array shared with the quadrilateral, and the other two are zeroed.
int CScanSubClass::CaptureEndPoints() {
    CMeasureSession& session = m_host.Features().session;
    if (session.HitCount() != 2) {
        m_host.ShowMessage("You must have 2 points captured");
        return 0;
    }
    const std::vector<ScanPoint> hits = HitPoints(session);
    for (auto& corner : corners)
        for (double& v : corner) v = 0.0;
    m_host.Features().pcs.McsToPcs(corners[0], hits[0].data(), m_host.Features().pcs.current, 1);
    m_host.Features().pcs.McsToPcs(corners[1], hits[1].data(), m_host.Features().pcs.current, 1);
    return 1;
}

// Spaces targets one grid distance apart from the first end point; the remainder falls at the far
// end, which gets no target of its own. A length of 1.0 with a 0.1 grid gives 10 targets, at 0 to
// 0.9. The direction is stored for RunScanMoves.
int CScanSubClass::BuildLinePath(int direction) {
    if (!BeginPath()) return -1;
    approachDirection = direction;
    std::vector<ScanPoint>& points = m_host.ScanPoints();
    double d[3];
    for (int n = 0; n < 3; ++n) d[n] = corners[1][n] - corners[0][n];
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Two equal end points give no targets, which also keeps the division by the length below from
    // being reached.
    const int count = length > 0.0 ? CeilRatio(length, gridDistance) : 0;
    for (int i = 0; i < count; ++i) {
        double q[3];
        for (int n = 0; n < 3; ++n) q[n] = corners[0][n] + i * gridDistance * d[n] / length;
        ScanPoint m;
        m_host.Features().pcs.PcsToMcs(m.data(), q, m_host.Features().pcs.current, 1);
        points.push_back(m);
    }
    double* offset = m_host.ScanApproachOffset();
    offset[0] = offset[1] = offset[2] = 0.0;
    const double s = m_host.Motion().GetCurrentStylusRadius() + standOff;
    // The approach lies on the side the probe comes from, so its sign is opposite to the probing
    // direction: probing towards +X starts at a smaller X. An unknown direction leaves the offset
    // at zero.
    switch (direction) {
    case kDirPlusX: offset[0] = -s; break;
    case kDirMinusX: offset[0] = s; break;
    case kDirPlusY: offset[1] = -s; break;
    case kDirMinusY: offset[1] = s; break;
    default: break;
    }
    return count;
}

// True means refused, with the message already shown. Exclusion needs both a taught boundary and a
// zone of either kind.
bool CScanSubClass::NotTaughtForExclusion() {
    if (taught && (teachCircleExclusion || teachQuadExclusion)) return false;
    m_host.ShowMessage(AfxLoadString(kIdsNotTaught));
    return true;
}

// The bounds were made from the corners in the current PCS, so the targets are tested there too.
bool CScanSubClass::InsideQuad(const ScanPoint& p) const {
    double q[3];
    m_host.Features().pcs.McsToPcs(q, p.data(), m_host.Features().pcs.current, 1);
    return Inside(q);
}

// Compares X and Y in machine coordinates, as the centre is stored. The comparison is strict, so a
// radius of 0 excludes nothing.
bool CScanSubClass::InsideCircle(const ScanPoint& p) const {
    return std::hypot(p[0] - exclusionCentre[0], p[1] - exclusionCentre[1]) < exclusionRadius;
}

// The result depends on the mode: counting returns how many targets are inside, removing returns
// how many are left. With 10 targets and 3 inside, that is 3 or 7. Removal keeps the order of the
// rest, and with it the back-and-forth path.
int CScanSubClass::RemoveOrCount(bool countOnly, bool (CScanSubClass::*inside)(const ScanPoint&) const) {
    std::vector<ScanPoint>& points = m_host.ScanPoints();
    if (countOnly) {
        return int(std::count_if(points.begin(), points.end(), [&](const ScanPoint& p) { return (this->*inside)(p); }));
    }
    points.erase(std::remove_if(points.begin(), points.end(), [&](const ScanPoint& p) { return (this->*inside)(p); }),
                 points.end());
    return int(points.size());
}

int CScanSubClass::ApplyQuadExclusion(bool countOnly) {
    if (NotTaughtForExclusion()) return -1;
    return RemoveOrCount(countOnly, &CScanSubClass::InsideQuad);
}

int CScanSubClass::ApplyCircleExclusion(bool countOnly) {
    if (NotTaughtForExclusion()) return -1;
    return RemoveOrCount(countOnly, &CScanSubClass::InsideCircle);
}

void CScanSubClass::OnRemove() {
    int result = 0;
    // The circle is tested first because TeachCircleZone leaves the quadrilateral's flag set,
    // while TeachQuadZone clears the circle's; this way the zone taught last is the one applied.
    if (teachCircleExclusion) {
        result = ApplyCircleExclusion(false);
    } else if (teachQuadExclusion) {
        result = ApplyQuadExclusion(false);
    }
    // A refusal (-1) or a result of 0 leaves the shown size and the warning as they were.
    if (result < 1) return;
    m_view.ShowText(IDC_CLOUD_SIZE, FormatString("%d", result));
    ShowWarningCount(kIdsWarnPath, result);
}

// Starts teaching from nothing: the taught flag, both zone flags, the targets and the hits are
// dropped before the prompt's own settings. An id outside the three handled ones gets only this
// common part and keeps the session's command and required hits.
void CScanSubClass::ResetTeach(UINT promptId) {
    taught = false;
    teachCircleExclusion = teachQuadExclusion = false;
    currentIndex = 0;
    m_host.ScanPoints().clear();
    CMeasureSession& session = m_host.Features().session;
    session.ClearHits();
    if (promptId == kIdsCapture4) {
        session.requiredHits = 4;
        session.command = kCommandCorners;
        ShowWarning(kIdsWarn4Corners);
    } else if (promptId == kIdsRadial) {
        // No fixed number is required, as CaptureCircle accepts any count from 3 up.
        session.requiredHits = 0;
        session.command = kCommandRadial;
        ShowWarning(kIdsWarnRadial);
    } else if (promptId == kIdsCapture2) {
        for (auto& corner : corners)
            for (double& v : corner) v = 0.0;
        session.requiredHits = 2;
        // Both the corners and the end points use this command; the required hits, 4 or 2, differ.
        session.command = kCommandCorners;
        ShowWarning(kIdsWarnEndPoints);
    }
    session.hitsTaken = 0;
    m_host.SetStatusCounter(session.requiredHits);
    m_host.ShowPrompt(AfxLoadString(promptId));
}

// Unlike ResetTeach, this keeps the targets and the taught flag, since the zone is cut out of a
// grid already laid. The flag set here makes CaptureCircle store its next circle as the exclusion.
void CScanSubClass::TeachCircleZone() {
    if (!taught) return;
    teachCircleExclusion = true;
    CMeasureSession& session = m_host.Features().session;
    session.ClearHits();
    session.requiredHits = session.hitsTaken = 0;
    m_host.SetStatusCounter(0);
    m_host.ShowPrompt(AfxLoadString(kIdsExcludePrompt));
    session.command = kCommandExclusionCircle;
    ShowWarning(kIdsWarnExclusionCircle);
}

// The zone's corners take the place of the boundary's, which the grid built no longer needs.
void CScanSubClass::TeachQuadZone() {
    if (!taught) return;
    teachQuadExclusion = true;
    teachCircleExclusion = false;
    // Once CaptureCorners has run for the zone, the bearing limits are the zone's as well, so
    // building the boundary grid again would cover the zone; the boundary has to be taught anew
    // first.
    for (auto& corner : corners)
        for (double& v : corner) v = 0.0;
    CMeasureSession& session = m_host.Features().session;
    session.ClearHits();
    session.requiredHits = 4;
    session.hitsTaken = 0;
    m_host.SetStatusCounter(4);
    m_host.ShowPrompt(AfxLoadString(kIdsCapture4));
    session.command = kCommandCorners;
    ShowWarning(kIdsWarn4Corners);
}

void CScanSubClass::OnStandoffDistance() {
    const double f = unitFactor;
    double entered = 0.0;
    // The dialog works in displayed units while the value is stored in inches: at a factor of
    // 25.4, an entry of 12.7 is stored as 0.5. Cancelling changes nothing.
    if (!m_view.EnterValue(kMinEntry * f, standOff * f, kMaxEntry * f, kIdsStandOffPrompt, entered)) return;
    standOff = entered / f;
    standOffText = FormatString("%.4f", entered);
    m_view.ShowText(IDC_STANDOFF, standOffText);
    SetVerticalOffset();
}

void CScanSubClass::OnOverTravelDistance() {
    const double f = unitFactor;
    double entered = 0.0;
    if (!m_view.EnterValue(kMinEntry * f, overTravel * f, kMaxEntry * f, kIdsOverTravelPrompt, entered)) return;
    // The steps read this value each time they aim, so a change made during a stepped run applies
    // from the next target.
    overTravel = entered / f;
}

// Works as a toggle. The first call drops the current plane and waits for a point, whose height
// arrives through SetLowerZ; a second call while still waiting withdraws the request and resets
// the height.
void CScanSubClass::OnClippingPlane() {
    clipSet = false;
    CMeasureSession& session = m_host.Features().session;
    m_host.SetStatusCounter(-1);
    if (session.command == kCommandLowerZ) {
        session.command = 0;
        m_host.ShowPrompt(CString());
        clipHeight = kNoClip;
    } else {
        m_host.ShowPrompt(AfxLoadString(kIdsLowerZPrompt));
        session.command = kCommandLowerZ;
        ShowWarning(kIdsLowerZWarning);
    }
    ShowStepValue();
}

// The flag alone decides what is shown, so a height left over from an earlier plane reads as not
// set.
void CScanSubClass::ShowStepValue() {
    clipText = clipSet ? FormatLength(clipHeight) : CString("Not Set");
    m_view.ShowText(IDC_CLIP_VALUE, clipText);
}

void CScanSubClass::SetLowerZ(double z) {
    clipHeight = z;
    clipSet = true;
    ShowStepValue();
}
