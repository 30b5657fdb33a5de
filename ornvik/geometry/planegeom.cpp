/*
 * Supplies angle conversions, distances and projections, and 2-D line and circle constructions on
 * plain double arrays. The constructions build on each other: CircleFrom3Points2D hands two
 * perpendicular bisectors to IntersectLines2D, which uses PointDistance and SegmentParameter2D
 * when its lines coincide. Results come back through pointers, and some are left unwritten when a
 * construction fails, so callers must look at the flags first. LineAxisIntercept also goes through
 * the coordinate system table and, when no plane is named, calls GeometrySetCurrentPlane.
 */
#include "planegeom.h"
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include "geometryhooks.h"
#include "math.h"
#include "pcs.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kShort = 1e-7;
constexpr double kFixingBand = 10.0;  // degrees either side of 0, 90 and 180

// The single component a[0]*b[1] - a[1]*b[0], which is zero for parallel vectors.
double Cross2(const double* a, const double* b) {
    double out;
    VecCross(&out, a, b, 2);
    return out;
}
}  // namespace

// lo and hi must be at least a whole turn apart, or the second loop can leave the value above hi.
// A value on either limit stays as it is.
void WrapAngle(double lo, double hi, double* angle) {
    // Taking a turn from infinity leaves infinity, so the first loop would never end.
    if (!std::isfinite(*angle)) return;
    // Far from the range a whole turn no longer changes the value, so the loops would not end.
    if (std::fabs(*angle) > 1e6) *angle = std::fmod(*angle, kTwoPi);
    while (*angle > hi) *angle -= kTwoPi;
    while (*angle < lo) *angle += kTwoPi;
}

double VectorAngleDeg(double x, double y) {
    double v[2] = {x, y};
    double a = Angle2D(v);
    WrapAngle(-kPi, kPi, &a);
    return a * 180.0 / kPi;
}

void PolarToVector(double* out, double r, double angleDeg, double z) {
    double a = angleDeg * kPi / 180.0;
    Set3(out, r * std::cos(a), r * std::sin(a), z);
}

double TextToAngle(const char* text, const DWORD* flags) {
    double v = text ? std::strtod(text, nullptr) : 0.0;
    if (!((flags ? *flags : GeometryGeneralFlags()) & kFlagDegMinSec)) return v;
    // The split works on the magnitude and the sign is put back at the end, so that -10.30 gives
    // -10.5.
    double c = std::fabs(v);
    double d = TruncToLong(c);
    double g = (c - d) * 100.0;
    // 10.59 holds 58.999...; without the nudge 59 minutes would read as 58 minutes and 99.99 seconds.
    double h = std::floor(g + 1e-9);
    // The rest g - h is seconds over 100, so dividing by 36 equals dividing seconds by 3600.
    double result = d + h / 60.0 + (g - h) / 36.0;
    return v < 0.0 ? -result : result;
}

double PointDistance(const double* a, const double* b, std::int16_t n) {
    // Counts below 3 compare two coordinates and counts above 4 compare four.
    int count = n >= 4 ? 4 : n >= 3 ? 3 : 2;
    double s = 0.0;
    for (int i = 0; i < count; ++i) s += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(s);
}

double DistancePointToLine(const double* p, const double* q, const double* d) {
    double u[3], w[3], x[3];
    VecNormalize(u, d, 3);
    VecSub(w, p, q, 3);
    VecCross(x, w, u, 3);
    // With u of unit length the cross product's length is the distance itself, whatever the length
    // of d.
    return VecNorm(x, 3);
}

void ProjectPointToPlane(const double* p, const double* q, const double* n, double* out) {
    double u[3], w[3];
    VecNormalize(u, n, 3);
    VecSub(w, p, q, 3);
    VecLinComb(out, 1.0, p, -VecDot(w, u, 3), u, 3);
}

void PerpendicularOffset(double* out, const double* v, const double* point, const double* axis) {
    // The copy lets out be the same array as point.
    double p[3] = {point[0], point[1], point[2]};
    double u[3], w[3];
    VecNormalize(u, axis, 3);
    VecLinComb(w, 1.0, v, -VecDot(v, u, 3), u, 3);
    VecAdd(out, p, w, 3);
}

// t is 0 at Q0 and 1 at Q1 and is not clamped: (1, 3) against (0, 0)-(4, 0) gives 0.25. A segment
// shorter than about 1e-7 gives 0.
void SegmentParameter2D(double* t, const double* p, const double* segment) {
    double d[2] = {segment[2] - segment[0], segment[3] - segment[1]};
    double w[2] = {p[0] - segment[0], p[1] - segment[1]};
    double len2 = VecDot(d, d, 2);
    *t = len2 > 1e-14 ? VecDot(w, d, 2) / len2 : 0.0;
}

std::int16_t LineAxisIntercept(const double* p1, const double* p2, double* out, char plane, double* parallel,
                               double* fixing, std::int16_t slot) {
    int q, p, r;
    switch (plane) {
    case '2': case 'A': q = 0; p = 1; r = 2; break;
    case '4': case 'C': q = 2; p = 0; r = 1; break;
    case '6': case 'B': q = 1; p = 2; r = 0; break;
    default: q = p = r = -1; break;
    }
    VecZero(fixing, 3);
    // Without a named plane the line is cut with the slot's plane normal to its dominant axis,
    // which it cannot run parallel to. fixing stays zero and parallel is not written on this path.
    if (r < 0) {
        double dir[3];
        VecSub(dir, p2, p1, 3);
        VecNormalize(dir, dir, 3);
        std::int16_t axis = VecMaxAbsIndex(dir, 3);
        GeometrySetCurrentPlane("BCA"[axis], '5');
        // The cut is made in machine coordinates, where the record's origin and axis serve as the
        // plane's point and normal; the result is then taken back to slot coordinates.
        double line[7] = {}, planeBlock[7] = {}, pierce[3];
        PcsToMcs(line, p1, slot, 1);
        PcsToMcs(line + 3, p2, slot, 1);
        const view_tp& record = PcsRecord(slot);
        VecCopy(planeBlock, record.origin, 3);
        VecCopy(planeBlock + 3, record.axes[axis], 3);
        LinePlaneIntersection(pierce, line, planeBlock);
        McsToPcs(out, pierce, slot, 1);
        return axis;
    }
    double dq = p1[q] - p2[q], dp = p1[p] - p2[p];
    double dv[2] = {dq, dp};
    double angle = Angle2D(dv);
    WrapAngle(-kPi, kPi, &angle);
    angle = std::fabs(angle) * 180.0 / kPi;
    // A line within 10 degrees of the q axis fixes p, and one within 10 degrees of the p axis
    // fixes q. In between, both stay 0.
    if (angle <= kFixingBand || angle >= 180.0 - kFixingBand) fixing[p] = 1.0;
    if (std::fabs(angle - 90.0) <= kFixingBand) fixing[q] = 1.0;
    // No change in q means the line runs along p, so the flag goes to the other axis than the
    // difference tested.
    parallel[p] = std::fabs(dq) < kShort ? 1.0 : 0.0;
    parallel[q] = std::fabs(dp) < kShort ? 1.0 : 0.0;
    // Both differences are at least 1e-7 here, so neither division is by zero. In plane 'A', (1,
    // 3) and (2, 5) give slope 2, Y intercept 1 and X intercept -0.5.
    if (parallel[p] == 0.0 && parallel[q] == 0.0) {
        double slope = (p2[p] - p1[p]) / (p2[q] - p1[q]);
        out[p] = p1[p] - p1[q] * slope;
        out[q] = -out[p] / slope;
    }
    // A line along one axis meets just the other one, and the entry for its own axis in out keeps
    // its old value.
    if (parallel[q] != 0.0) out[p] = p1[p];
    if (parallel[p] != 0.0) out[q] = p1[q];
    out[r] = 0.0;
    return std::int16_t(r);
}

void IntersectLines2D(const double* a1, const double* b1, const double* a2, const double* b2, double* p,
                      double* t1, double* t2, char* ok) {
    double u[2] = {b1[0] - a1[0], b1[1] - a1[1]};
    // v runs backwards, from b2 to a2, so that the crossing solves t1*u + t2*v = w by Cramer's
    // rule.
    double v[2] = {a2[0] - b2[0], a2[1] - b2[1]};
    double w[2] = {a2[0] - a1[0], a2[1] - a1[1]};
    double r = Cross2(u, v);
    double s = Cross2(w, v);
    double e = VecDot(u, v, 2);
    // r / e is the tangent of the angle between the lines. When e vanishes the lines are
    // perpendicular or one has no length, and r alone tells which.
    bool parallel = std::fabs(e) < 1e-14 ? std::fabs(r) < 1e-14 : std::fabs(r / e) < 1e-7;
    if (!parallel) {
        *ok = 1;
        *t1 = r != 0.0 ? s / r : 0.0;
        double x = a1[0] + *t1 * u[0], y = a1[1] + *t1 * u[1];
        *t2 = r != 0.0 ? Cross2(u, w) / r : 0.0;
        p[0] = x;
        p[1] = y;
        return;
    }
    *ok = 0;
    double lenV = VecNorm(v, 2);
    // s / lenV is the distance of a1 from the second line. Parallel lines further apart leave ok
    // at 0 and p, t1 and t2 unwritten.
    if (!(lenV > kShort && std::fabs(s / lenV) < kShort)) return;
    *ok = 1;
    const double* ends1[2] = {a1, b1};
    const double* ends2[2] = {a2, b2};
    // Coinciding lines meet halfway between their nearest ends: (0, 0)-(1, 0) and (3, 0)-(5, 0)
    // give (2, 0), t1 = 2 and t2 = -0.5.
    double best = DBL_MAX;
    double mid[2] = {0.0, 0.0};
    for (const double* e1 : ends1) {
        for (const double* e2 : ends2) {
            double dist = PointDistance(e1, e2, 2);
            if (dist < best) {
                best = dist;
                mid[0] = (e1[0] + e2[0]) / 2.0;
                mid[1] = (e1[1] + e2[1]) / 2.0;
            }
        }
    }
    double seg1[4] = {a1[0], a1[1], b1[0], b1[1]};
    double seg2[4] = {a2[0], a2[1], b2[0], b2[1]};
    SegmentParameter2D(t1, mid, seg1);
    SegmentParameter2D(t2, mid, seg2);
    p[0] = mid[0];
    p[1] = mid[1];
}

void CircleFrom3Points2D(const double* p, const double* q, const double* r, double* centre, char* spare,
                         char* collinear, char* ok) {
    *ok = 0;
    *collinear = 0;
    // Coinciding points return with ok and collinear both 0, which tells them apart from three
    // points on a line.
    if (PointDistance(p, q, 2) < kShort || PointDistance(q, r, 2) < kShort || PointDistance(p, r, 2) < kShort)
        return;
    *spare = 0;
    double a1[2] = {(p[0] + q[0]) / 2.0, (p[1] + q[1]) / 2.0};
    // b1 is the midpoint moved by q - p turned a quarter turn, so a1-b1 is the perpendicular
    // bisector. Points (0, 0), (2, 0) and (0, 2) give the centre (1, 1).
    double b1[2] = {a1[0] - (q[1] - p[1]), a1[1] + (q[0] - p[0])};
    double a2[2] = {(q[0] + r[0]) / 2.0, (q[1] + r[1]) / 2.0};
    double b2[2] = {a2[0] - (r[1] - q[1]), a2[1] + (r[0] - q[0])};
    double t1, t2;
    IntersectLines2D(a1, b1, a2, b2, centre, &t1, &t2, ok);
    *collinear = *ok ? 0 : 1;
}
