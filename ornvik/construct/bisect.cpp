/*
 * Computes bisecting points, lines and planes from pairs of features, keeping no state between
 * calls. BisectorPairKind sorts a pair into the case that one of the four Bisect functions
 * handles. The line, axis and plane functions reduce their sources to unit directions and combine
 * those with midpoints. Crossing lines or planes have two bisectors, so BisectLines and
 * BisectPlanes wrap both as temporary features and let the caller's chooser decide. Results go to
 * the output arrays; after a negative return these may be untouched or partly written, so the
 * return value must be checked first.
 */
#include "bisect.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/typeflags.h"
#include "kernelcalls.h"

namespace {
constexpr double kShortestBisector = 0.1;

bool IsAxisClass(DWORD c) {
    return c == CFeatTypeFlags::ApproachX || c == CFeatTypeFlags::ApproachY || c == CFeatTypeFlags::ApproachZ;
}
bool IsPlaneClass(DWORD c) {
    return c == CFeatTypeFlags::PlaneA || c == CFeatTypeFlags::PlaneB || c == CFeatTypeFlags::PlaneC;
}

// The point a feature contributes to a point bisector.
void BisectorPointOf(const ent_tp& f, double out[3]) {
    switch (f.kind) {
    case kKindLine:
    case kKindCylinder:
    case kKindCone: {
        double intercept[3];
        std::int16_t axis = 0;
        double angle = 0.0;
        f.GetLineIntercept(intercept, axis, angle);
        // The intercept comes in the feature's own coordinate system and has to be brought to
        // machine coordinates before it is averaged with a point from another feature. The axis
        // and angle are not needed here.
        PcsToMcs(out, intercept, std::int16_t(f.pcsSlot), 1);
        break;
    }
    default: f.GetReferencePoint(out, std::int16_t(f.pcsSlot)); break;
    }
}

// Gives the two end points of a line or of a cylinder or cone axis. For other kinds it returns
// false and leaves a and b unset, which is how BisectAxes and BisectLines refuse them.
bool AxisPoints(const ent_tp& f, double a[3], double b[3]) {
    const double *p = nullptr, *q = nullptr;
    switch (f.kind) {
    case kKindLine: p = f.block.line.start, q = f.block.line.end; break;
    case kKindCylinder: p = f.block.cylinder.axisStart, q = f.block.cylinder.axisEnd; break;
    case kKindCone: p = f.block.cone.axisStart, q = f.block.cone.axisEnd; break;
    default: return false;
    }
    VecCopy(a, p, 3);
    VecCopy(b, q, 3);
    return true;
}

void UnitDirection(double out[3], const double from[3], const double to[3]) {
    VecSub(out, to, from, 3);
    VecNormalize(out, out, 3);
}

// Turned so that its largest component is positive.
void TurnPositive(double v[3]) {
    if (v[VecMaxAbsIndex(v, 3)] < 0.0) VecScale(v, -1.0, v, 3);
}

void Midpoint(double out[3], const double a[3], const double b[3]) { VecLinComb(out, 0.5, a, 0.5, b, 3); }

// The size of the data, for tolerances relative to it.
double Scale(std::initializer_list<const double*> points) {
    // The largest absolute coordinate: with values up to 100, the factor 1e-9 used in BisectLines
    // gives a tolerance of 1e-7.
    double s = 0.0;
    for (const double* p : points)
        for (int i = 0; i < 3; ++i) s = std::max(s, std::fabs(p[i]));
    return s;
}

// A candidate as the chooser sees it: a line or plane feature of the first source's system that is not
// part of the program.
ent_tp Candidate(const ent_tp& first, std::int16_t kind, char plane, const double p[3], const double q[3]) {
    ent_tp c;
    c.kind = kind;
    c.method = 'C';
    c.plane = plane;
    // System and flags come from the first source because the chooser dialog converts coordinates
    // by pcsSlot and picks the angle format from flags.
    c.pcsSlot = first.pcsSlot;
    c.flags = first.flags;
    if (kind == kKindLine) {
        VecCopy(c.block.line.start, p, 3);
        VecCopy(c.block.line.end, q, 3);
    } else {
        // For a plane, q is a direction and not a second point.
        VecCopy(c.block.plane.point, p, 3);
        VecCopy(c.block.plane.normal, q, 3);
    }
    McsToPcs(c.location, p, std::int16_t(first.pcsSlot), 1);
    return c;
}
}  // namespace

BisectorKind BisectorPairKind(const ent_tp& a, const ent_tp& b) {
    CPairTypeFlags kinds;
    kinds.AddFeatureKind(a);
    kinds.AddFeatureKind(b);
    // The kind bits are ORed, so the order of the two features does not matter: bits 2 and 16 give
    // 18, an axis pair. Combinations not listed are refused.
    switch (kinds.GetWord()) {
    case 1: case 4: case 5: case 17: case 20: case 33: case 36: case 64: case 65: case 68: case 80: case 96:
        return BisectorKind::Point;
    case 2: return BisectorKind::Lines;
    case 8: return BisectorKind::Planes;
    case 16: case 18: case 32: case 34: case 48: return BisectorKind::Axes;
    default: return BisectorKind::Refused;
    }
}

int BisectPoint(double out[3], char* plane, const ent_tp& a, const ent_tp& b) {
    CFeatTypeFlags fa, fb;
    fa.SetDirectionClass(a);
    fb.SetDirectionClass(b);
    const DWORD ca = fa.GetWord(), cb = fb.GetWord();
    int result = 0;
    char code = 'D';
    // Within one system, an axis direction class must be matched by the same class: two ApproachX
    // features give '6', while ApproachX with anything else gives -1. Plane classes are looser:
    // two PlaneA features give 'A', but PlaneA with PlaneB is accepted and keeps 'D'.
    if (a.pcsSlot == b.pcsSlot) {
        if (IsAxisClass(ca)) {
            if (cb != ca) return -1;
            code = ca == CFeatTypeFlags::ApproachX ? '6' : ca == CFeatTypeFlags::ApproachY ? '9' : '8';
        } else if (IsAxisClass(cb)) {
            return -1;
        } else if (IsPlaneClass(ca) && cb == ca) {
            code = ca == CFeatTypeFlags::PlaneA ? 'A' : ca == CFeatTypeFlags::PlaneB ? 'B' : 'C';
        }
    } else if (IsAxisClass(ca)) {
        return -3;
    }
    double p[3], q[3];
    BisectorPointOf(a, p);
    BisectorPointOf(b, q);
    Midpoint(out, p, q);
    *plane = code;
    return result;
}

int BisectAxes(double p[3], double q[3], const ent_tp& a, const ent_tp& b) {
    double a0[3], a1[3], b0[3], b1[3];
    if (!AxisPoints(a, a0, a1) || !AxisPoints(b, b0, b1)) return -1;
    double c[3], d[3], g[3];
    UnitDirection(c, a0, a1);
    UnitDirection(d, b0, b1);
    // Both directions are turned to the same sense before averaging. Axes along (0,0,1) and
    // (0,0,-1) would otherwise cancel to a zero mean; turned, both are (0,0,1).
    TurnPositive(c);
    TurnPositive(d);
    VecLinComb(g, 0.5, c, 0.5, d, 3);
    VecNormalize(g, g, 3);

    // The ends of each axis in the order of the bisecting direction's main axis of the first system.
    const auto slot = std::int16_t(a.pcsSlot);
    double local[3];
    RotateToPcs(local, g, slot);
    const view_tp& system = PcsRecord(slot);
    const double* l = system.axes[VecMaxAbsIndex(local, 3)];
    auto along = [&](const double* x) {
        double w[3];
        VecSub(w, x, system.origin, 3);
        return VecDot(w, l, 3);
    };
    // Pairs the ends lying on the same side. With Z as main axis, an axis from (0,0,5) to (0,0,0)
    // and one from (4,0,0) to (4,0,5) give p (2,0,0) and q (2,0,5); unsorted, both midpoints would
    // fall on (2,0,2.5).
    if (along(a1) < along(a0)) std::swap(a0, a1);
    if (along(b1) < along(b0)) std::swap(b0, b1);

    Midpoint(p, a0, b0);
    Midpoint(q, a1, b1);
    if (VecParallel(p, q, 3)) VecAdd(q, p, g, 3);
    VecSub(g, q, p, 3);

    const double line1[6] = {a0[0], a0[1], a0[2], a0[0] + c[0], a0[1] + c[1], a0[2] + c[2]};
    const double line2[6] = {b0[0], b0[1], b0[2], b0[0] + d[0], b0[1] + d[1], b0[2] + d[2]};
    double k1[3], k2[3];
    // If no closest points are found, p and q stay as computed from the paired ends. Otherwise p
    // moves between the closest points and g keeps the direction and length from p to q.
    if (LineLineClosestPoint(k1, k2, line1, line2) == kGeomSuccess) {
        Midpoint(p, k1, k2);
        const double length = VecNorm(g, 3);
        // A length of 0.04 is stretched by 2.5 to reach 0.1. A zero length has no direction to
        // stretch, so the first axis's direction is used.
        if (length < kShortestBisector) {
            if (length > 0.0)
                VecScale(g, kShortestBisector / length, g, 3);
            else
                VecScale(g, kShortestBisector, c, 3);
        }
        VecAdd(q, p, g, 3);
    }
    return 0;
}

int BisectLines(double p[3], double q[3], char plane, const ent_tp& a, const ent_tp& b,
                const BisectChooser& choose) {
    double a0[3], a1[3], b0[3], b1[3];
    if (!AxisPoints(a, a0, a1) || !AxisPoints(b, b0, b1)) return -1;
    double u[3], v[3];
    UnitDirection(u, a0, a1);
    UnitDirection(v, b0, b1);
    if (VecNorm(u, 3) == 0.0 || VecNorm(v, 3) == 0.0) return -1;

    if (VecParallel(u, v, 3)) {
        double foot[3], f[3];
        ProjectPointOnLine(foot, a0, b0, b1);
        VecSub(f, foot, a0, 3);
        // The foot of A0 on line B serves just to detect coinciding lines, which have no midline.
        if (VecNorm(f, 3) <= 1e-9 * Scale({a0, a1, b0, b1})) return -1;
        // Where line B crosses the plane through A0 normal to A.
        const double line[6] = {b0[0], b0[1], b0[2], b1[0], b1[1], b1[2]};
        const double across[6] = {a0[0], a0[1], a0[2], u[0], u[1], u[2]};
        double pierce[3];
        if (LinePlaneIntersection(pierce, line, across) != kGeomSuccess) return -1;
        // For A along X through the origin and B parallel to it at Y 4, A0 at the origin gives a
        // pierce point (0,4,0), so p is (0,2,0) and q lies one unit along X from it.
        Midpoint(p, a0, pierce);
        VecAdd(q, p, u, 3);
        return 0;
    }

    const double line1[6] = {a0[0], a0[1], a0[2], a1[0], a1[1], a1[2]};
    const double line2[6] = {b0[0], b0[1], b0[2], b1[0], b1[1], b1[2]};
    double k1[3], k2[3];
    if (LineLineClosestPoint(k1, k2, line1, line2) != kGeomSuccess) return -1;
    Midpoint(p, k1, k2);
    double sum[3], difference[3];
    // Sum and difference of unit vectors halve the two angles between the lines: (1,0,0) and
    // (0,1,0) give (1,1,0) and (1,-1,0). With unequal lengths they would lean towards the longer
    // one.
    VecAdd(sum, u, v, 3);
    VecSub(difference, u, v, 3);
    double q1[3], q2[3];
    VecAdd(q1, p, sum, 3);
    VecAdd(q2, p, difference, 3);
    const int choice = choose(Candidate(a, kKindLine, plane, p, q1), Candidate(a, kKindLine, plane, p, q2));
    // Cancel is tested first because any answer other than 2 then counts as the first candidate.
    // On cancel p is already written, q is not.
    if (choice == -2) return -2;
    VecCopy(q, choice == 2 ? q2 : q1, 3);
    return choice == 2 ? 2 : 1;
}

int BisectPlanes(double point[3], double normal[3], char* plane, const ent_tp& a, const ent_tp& b,
                 const BisectChooser& choose) {
    if (a.kind != kKindPlane || b.kind != kKindPlane) return -1;
    *plane = '5';
    double u1[3], u2[3];
    VecNormalize(u1, a.block.plane.normal, 3);
    VecNormalize(u2, b.block.plane.normal, 3);
    if (VecNorm(u1, 3) == 0.0 || VecNorm(u2, 3) == 0.0) return -1;

    if (VecParallel(u1, u2, 3)) {
        double s[3];
        VecCopy(s, a.block.plane.point, 3);
        // When the first plane carries hits, the midpoint is taken from their centroid, projected
        // on the plane, instead of the stored point. Null entries are skipped, and without a
        // usable hit the stored point stays.
        if (a.method == 'M' && a.hits && !a.hits->IsEmpty()) {
            double sum[3] = {0.0, 0.0, 0.0};
            int n = 0;
            for (POSITION pos = a.hits->GetHeadPosition(); pos;)
                if (auto* hit = static_cast<const hit_tp*>(a.hits->GetNext(pos))) {
                    VecAdd(sum, sum, hit->point, 3);
                    ++n;
                }
            if (n > 0) {
                VecScale(sum, 1.0 / n, sum, 3);
                ProjectPointToPlane(sum, a.block.plane.point, u1, s);
            }
        }
        // The layouts differ: a line is given as two points, a plane as a point and a normal. From
        // s the line runs along the first normal to the second plane; for planes at Z 0 and Z 4
        // the result lies at Z 2.
        const double line[6] = {s[0], s[1], s[2], s[0] + u1[0], s[1] + u1[1], s[2] + u1[2]};
        const double second[6] = {b.block.plane.point[0], b.block.plane.point[1], b.block.plane.point[2],
                                  u2[0], u2[1], u2[2]};
        double t[3];
        if (LinePlaneIntersection(t, line, second) != kGeomSuccess) return -1;
        Midpoint(point, s, t);
        VecCopy(normal, u1, 3);
        return 0;
    }

    double l0[3], l1[3];
    if (PlanePlaneIntersectionLine(l0, l1, a.block.plane.point, u1, b.block.plane.point, u2) != 0) return -1;
    // Both bisector planes contain the intersection line, so one point on it serves both
    // candidates; this one is the projection of the first plane's point.
    ProjectPointOnLine(point, a.block.plane.point, l0, l1);
    double sum[3], difference[3];
    // Unit normals (1,0,0) and (0,1,0) give, once normalized, (0.707,0.707,0) and
    // (0.707,-0.707,0).
    VecAdd(sum, u1, u2, 3);
    VecSub(difference, u1, u2, 3);
    VecNormalize(sum, sum, 3);
    VecNormalize(difference, difference, 3);
    const int choice =
        choose(Candidate(a, kKindPlane, '5', point, sum), Candidate(a, kKindPlane, '5', point, difference));
    if (choice == -2) return -2;
    // Any answer other than -2 and 1 selects the difference, unlike BisectLines, where the sum is
    // the fallback.
    VecCopy(normal, choice == 1 ? sum : difference, 3);
    return choice == 1 ? 1 : 2;
}
