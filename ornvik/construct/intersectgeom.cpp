/*
 * Computes where two features meet, or come closest, as up to five candidate points, and turns
 * those points into labels. IntersectionPairAccepted decides from the kinds whether a pair
 * qualifies; the routine for that pair then fills the candidates, a plane code and, for circles, a
 * signed gap. The return code tells which candidates were written, and its meaning differs from
 * routine to routine, so a caller has to enable candidates by it before FormatCandidateLabels
 * runs. Geometry is done in machine coordinates, and the labels convert to the current coordinate
 * system and display units.
 */
#include "intersectgeom.h"
#include <algorithm>
#include <cmath>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/model/typeflags.h"
#include "ornvik/ui/textformat.h"

namespace {
constexpr double kTiny = 1e-7;
constexpr double kDegreesPerRadian = 57.29577951308232997;

bool IsCircleLike(const ent_tp& f) { return f.kind == kKindCircle || f.kind == kKindThread; }

void Midpoint(double out[3], const double a[3], const double b[3]) { VecLinComb(out, 0.5, a, 0.5, b, 3); }

void Unit(double out[3], const double from[3], const double to[3]) {
    VecSub(out, to, from, 3);
    VecNormalize(out, out, 3);
}

// Both lines' points flattened into their common coordinate plane, machine coordinates.
void Flatten(double p[3], const ent_tp& owner, char letter) {
    // The letter selects the axis to drop: A drops Z, B drops X and C drops Y, each in the
    // feature's own coordinate system. Any other letter leaves the point as it is. Zeroing that
    // coordinate puts the point on the plane through the system's origin, which is why the round
    // trip through McsToPcs and PcsToMcs is needed.
    const int normal = letter == 'A' ? 2 : letter == 'B' ? 0 : letter == 'C' ? 1 : -1;
    if (normal < 0) return;
    const auto slot = std::int16_t(owner.pcsSlot);
    McsToPcs(p, p, slot, 1);
    p[normal] = 0.0;
    PcsToMcs(p, p, slot, 1);
}

int ClosestPoints(IntersectCandidates out, const double line1[6], const double line2[6]) {
    // Coinciding lines are closest everywhere, so no single pair of points could be offered.
    if (LinesCoincide(line1, line1 + 3, line2, line2 + 3)) return -1;
    if (LineLineClosestPoint(out[0], out[1], line1, line2) != kGeomSuccess) return -1;
    Midpoint(out[2], out[0], out[1]);
    return kGeomSuccess;
}

double AxisDirection(double out[3], const double a[3], const double b[3]) {
    VecSub(out, b, a, 3);
    return VecNorm(out, 3);
}
}  // namespace

bool IntersectionPairAccepted(const ent_tp& a, const ent_tp& b, int* mask) {
    CPairTypeFlags kinds;
    kinds.AddFeatureKind(a);
    kinds.AddFeatureKind(b);
    // The cases below are ORs of both kinds: 2 means both features are lines, 16 both cylinders,
    // and 6 is 4 | 2. The mask is handed out before the rule is applied, so a caller gets it for a
    // refused pair as well.
    const int m = int(kinds.GetWord());
    if (mask) *mask = m;
    double u[3], v[3];
    switch (m) {
    case 2:
        AxisDirection(u, a.block.line.start, a.block.line.end);
        AxisDirection(v, b.block.line.start, b.block.line.end);
        return a.GetPlaneLetter() == b.GetPlaneLetter() && !VecParallel(u, v, 3);
    case 4:
    case 6: return a.GetPlaneLetter() == b.GetPlaneLetter();
    case 16:
        AxisDirection(u, a.block.cylinder.axisStart, a.block.cylinder.axisEnd);
        AxisDirection(v, b.block.cylinder.axisStart, b.block.cylinder.axisEnd);
        return !VecParallel(u, v, 3);
    case 8: case 10: case 24: case 40: case 66: case 80: case 96: case 72: return true;
    default: return false;
    }
}

bool LinesCoincide(const double a0[3], const double a1[3], const double b0[3], const double b1[3]) {
    double ua[3], ub[3];
    Unit(ua, a0, a1);
    Unit(ub, a0, b1);
    if (1.0 - VecDot(ua, ub, 3) >= kTiny) return false;
    const double line[6] = {b0[0], b0[1], b0[2], b1[0], b1[1], b1[2]};
    // This is the plane through a0 at right angles to line a. A line lying on a can cross it only
    // at a0, which the distance test below checks.
    const double plane[6] = {a0[0], a0[1], a0[2], ua[0], ua[1], ua[2]};
    double pierce[3];
    return LinePlaneIntersection(pierce, line, plane) == kGeomSuccess && PointDistance(pierce, a0, 3) < kTiny;
}

int IntersectLineLine(IntersectCandidates out, char* plane, const ent_tp& a, const ent_tp& b) {
    if (a.kind != kKindLine || b.kind != kKindLine) return -1;
    const char letter = a.GetPlaneLetter();
    double line1[6], line2[6];
    VecCopy(line1, a.block.line.start, 3);
    VecCopy(line1 + 3, a.block.line.end, 3);
    VecCopy(line2, b.block.line.start, 3);
    VecCopy(line2 + 3, b.block.line.end, 3);
    if (letter == b.GetPlaneLetter()) {
        *plane = letter;
        // Two lines of one letter may lie at different heights; flattened, they are intersected as
        // lines of one plane. Each uses its own feature's coordinate system. Lines of different
        // letters skip this and are treated in space.
        for (double* p : {line1, line1 + 3}) Flatten(p, a, letter);
        for (double* p : {line2, line2 + 3}) Flatten(p, b, letter);
    } else {
        *plane = '5';
    }
    return ClosestPoints(out, line1, line2);
}

int IntersectCylinderAxes(IntersectCandidates out, char* plane, const ent_tp& a, const ent_tp& b) {
    if (a.kind != kKindCylinder || b.kind != kKindCylinder) return -1;
    double line1[6], line2[6];
    VecCopy(line1, a.block.cylinder.axisStart, 3);
    VecCopy(line1 + 3, a.block.cylinder.axisEnd, 3);
    VecCopy(line2, b.block.cylinder.axisStart, 3);
    VecCopy(line2 + 3, b.block.cylinder.axisEnd, 3);
    *plane = '5';
    // ClosestPoints reports success as kGeomSuccess, while callers of this function test for 0,
    // unlike those of IntersectLineLine.
    return ClosestPoints(out, line1, line2) == kGeomSuccess ? 0 : -1;
}

// Compares centre and radius but not the plane, so IntersectCircleCircle tests the planes first.
// One circle against itself has to be refused there, since its centre line has no direction.
bool SameCircle(const ent_tp& a, const ent_tp& b) {
    return PointDistance(a.block.circle.centre, b.block.circle.centre, 3) < kTiny &&
           std::fabs(a.block.circle.radius - b.block.circle.radius) < kTiny;
}

int IntersectCircleCircle(IntersectCandidates out, double* gap, char* plane, const ent_tp& a, const ent_tp& b) {
    if (a.plane != b.plane || SameCircle(a, b)) return -1;
    *plane = a.GetPlaneLetter();
    // Ordering by radius keeps r1 - r2 from going negative, so the inside tests need one form
    // only. With equal radii, a counts as the large one.
    const bool firstLarger = a.block.circle.radius >= b.block.circle.radius;
    const ent_tp& large = firstLarger ? a : b;
    const ent_tp& small = firstLarger ? b : a;
    const double r1 = large.block.circle.radius, r2 = small.block.circle.radius;
    double p1[3], p2[3], u[3];
    large.GetReferencePoint(p1, std::int16_t(large.pcsSlot));
    small.GetReferencePoint(p2, std::int16_t(small.pcsSlot));
    const double* s1 = large.block.circle.centre;
    const double d = PointDistance(p1, p2, 3);
    Unit(u, p1, p2);
    // Touching from inside is a tangency too: otherwise it falls through to two crossings with a negative
    // radicand.
    const bool tangent = std::fabs(d - (r1 + r2)) <= kTiny || std::fabs(d - (r1 - r2)) <= kTiny;
    const bool inside = !tangent && r2 + d < r1;
    const bool apart = !tangent && r1 + r2 + kTiny < d;
    VecLinComb(out[0], 1.0, s1, r1, u, 3);
    // Touching circles have one candidate: gap and candidates 1 to 4 stay as the caller left them.
    if (tangent) {
        // From inside, the touching point lies beyond the small circle on the centre line as well.
        return 1;
    }
    // Positions along the centre line, measured from the large centre: with r1 = 10, r2 = 2 and d
    // = 3 the small circle's far edge is at 5 and the large one's at 10, a gap of 5. Otherwise the
    // facing edges are taken.
    if (inside) {
        VecLinComb(out[0], 1.0, p2, r2, u, 3);
        VecLinComb(out[1], 1.0, s1, r1, u, 3);
    } else {
        VecLinComb(out[1], 1.0, p2, -r2, u, 3);
    }
    Midpoint(out[2], out[0], out[1]);
    *gap = PointDistance(out[0], out[1], 3);
    if (inside || apart) return 2;
    // The distance from the large centre to the chord through both crossings. With r1 = 4, r2 = 3
    // and d = 5 it is 32 / 10 = 3.2, and half the chord is sqrt(16 - 10.24) = 2.4. The facing
    // edges are then at 4 and 2, so the gap is returned as -2, the overlap.
    const double along = (r1 * r1 + d * d - r2 * r2) / (2.0 * d);
    const double h = std::sqrt(std::max(0.0, r1 * r1 - along * along));
    double foot[3], w[3];
    VecLinComb(foot, 1.0, s1, along, u, 3);
    // Turns u by a quarter about the axis belonging to the plane code. The component along that
    // axis is carried over, so w is at right angles to u only while that component is zero.
    switch (large.plane) {
    case '4': Set3(w, u[2], u[1], -u[0]); break;
    case '6': Set3(w, u[0], -u[2], u[1]); break;
    default: Set3(w, -u[1], u[0], u[2]); break;
    }
    VecLinComb(out[3], 1.0, foot, h, w, 3);
    VecLinComb(out[4], 1.0, foot, -h, w, 3);
    *gap = -*gap;
    return 3;
}

int IntersectLineCircle(IntersectCandidates out, double* gap, char* plane, const ent_tp& a, const ent_tp& b) {
    const ent_tp* line = a.kind == kKindLine ? &a : b.kind == kKindLine ? &b : nullptr;
    const ent_tp* circle = IsCircleLike(a) ? &a : IsCircleLike(b) ? &b : nullptr;
    if (!line || !circle || line->GetPlaneLetter() != circle->GetPlaneLetter()) return -1;
    *plane = circle->GetPlaneLetter();
    const double* l0 = line->block.line.start;
    const double* l1 = line->block.line.end;
    const double* c = circle->block.circle.centre;
    const double r = circle->block.circle.radius;
    const double distance = PointLineDistance(c, l0, l1);
    double foot[3], v[3], e[3];
    ProjectPointOnLine(foot, c, l0, l1);
    VecSub(v, foot, c, 3);
    Unit(e, l0, l1);
    const bool tangent = std::fabs(distance - r) <= kTiny;
    const bool apart = distance - r > kTiny;
    // A line through the centre has its foot there, so v has no direction to normalise and this
    // case must leave early. Candidates 0 and 1 are not written.
    if (!tangent && std::fabs(v[0]) < kTiny && std::fabs(v[1]) < kTiny && std::fabs(v[2]) < kTiny) {
        VecCopy(out[2], foot, 3);
        VecLinComb(out[3], 1.0, foot, r, e, 3);
        VecLinComb(out[4], 1.0, foot, -r, e, 3);
        *gap = 0.0;
        return 3;
    }
    double uv[3];
    VecNormalize(uv, v, 3);
    VecLinComb(out[0], 1.0, c, r, uv, 3);
    if (tangent) return 1;
    VecCopy(out[2], foot, 3);
    Midpoint(out[1], out[0], out[2]);
    *gap = PointDistance(out[2], out[0], 3);
    if (apart) return 2;
    // With r = 5 and a distance of 3 the crossings lie 4 to either side of the foot, and the gap
    // becomes -2.
    const double h = std::sqrt(std::max(0.0, r * r - distance * distance));
    VecLinComb(out[3], 1.0, foot, h, e, 3);
    VecLinComb(out[4], 1.0, foot, -h, e, 3);
    *gap = -*gap;
    return 4;
}

int IntersectLineWithFeaturePlane(double out[3], char* plane, const double p0[3], const double p1[3],
                                  const ent_tp& planeFeature) {
    *plane = planeFeature.IsOnPcsPlane() ? planeFeature.GetLineAxisCode() : '5';
    const double line[6] = {p0[0], p0[1], p0[2], p1[0], p1[1], p1[2]};
    double pl[6];
    VecCopy(pl, planeFeature.block.plane.point, 3);
    VecCopy(pl + 3, planeFeature.block.plane.normal, 3);
    return LinePlaneIntersection(out, line, pl);
}

int IntersectPlaneSphere(double centre[3], double* radius, char* plane, char* sizeMode, const ent_tp& a,
                         const ent_tp& b) {
    const ent_tp* pl = a.kind == kKindPlane ? &a : b.kind == kKindPlane ? &b : nullptr;
    const ent_tp* sphere = a.kind == kKindSphere ? &a : b.kind == kKindSphere ? &b : nullptr;
    if (!pl || !sphere) return -1;
    *sizeMode = sphere->GetSizeMode();
    *plane = pl->GetLineAxisCode();
    // The cut circle's centre is the sphere's centre dropped onto the plane: with r = 5 and a
    // distance of 3 the radius is 4, and a touching plane gives 0. The centre, plane and size mode
    // are already written when a miss returns -1.
    ProjectPointToPlane(sphere->block.sphere.centre, pl->block.plane.point, pl->block.plane.normal, centre);
    const double t = PointDistance(centre, sphere->block.sphere.centre, 3);
    const double r = sphere->block.sphere.radius;
    if (std::fabs(t) - r > kTiny) return -1;
    // A plane touching within the tolerance would otherwise take the root of a small negative number.
    *radius = std::sqrt(std::max(0.0, r * r - t * t));
    return 0;
}

void FormatCandidateLabels(const CPcsTable& pcs, CString labels[kIntersectCandidates],
                           const IntersectCandidates points, const bool enabled[kIntersectCandidates], char plane,
                           int count) {
    int precision = displayPrecision > 5 ? 5 : displayPrecision;
    if (precision < 1) precision = 1;
    const DWORD flags = systemState.generalFlags.GetWord();
    const double factor = GetUnitFactor(&flags);
    for (int n = 0; n < count && n < kIntersectCandidates; ++n) {
        // A disabled candidate keeps whatever label the caller passed in.
        if (!enabled[n]) continue;
        double p[3];
        pcs.McsToPcs(p, points[n], pcs.current, 1);
        CString x, y, z;
        if (systemState.generalFlags.TestBits(Bitflags::Polar)) {
            // The angle is brought into -180 to 180, so 270 is shown as -90. The unit factor
            // applies to the radius alone.
            double angle = Angle2D(p) * kDegreesPerRadian;
            while (angle > 180.0) angle -= 360.0;
            while (angle < -180.0) angle += 360.0;
            CString a;
            if (systemState.generalFlags.TestBits(Bitflags::DMS)) {
                a = FormatDMS(angle);
            } else {
                // A column outside the table gives 0, and the next test turns that, like any
                // precision outside 1 to 20, into one decimal.
                int ap = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns
                             ? anglePrecision[toleranceColumn]
                             : 0;
                if (ap < 1 || ap > 20) ap = 1;
                a.Format("%.*lf", ap, angle);
            }
            x.Format("%.*lf", precision, std::hypot(p[0], p[1], p[2]) * factor);
            labels[n].Format("R=%s A=%s", x.GetString(), a.GetString());
            continue;
        }
        x.Format("%.*lf", precision, p[0] * factor);
        y.Format("%.*lf", precision, p[1] * factor);
        z.Format("%.*lf", precision, p[2] * factor);
        // The two in-plane axes are named in cyclic order, hence Z before X. Code '5' falls to the
        // default and shows all three coordinates.
        switch (plane) {
        case '2': case 'A': labels[n].Format("X=%s Y=%s", x.GetString(), y.GetString()); break;
        case '4': case 'C': labels[n].Format("Z=%s X=%s", z.GetString(), x.GetString()); break;
        case '6': case 'B': labels[n].Format("Y=%s Z=%s", y.GetString(), z.GetString()); break;
        default: labels[n].Format("%s, %s, %s", x.GetString(), y.GetString(), z.GetString()); break;
        }
    }
}
