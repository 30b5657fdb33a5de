/*
 * Fits planes, spheres and circles to probe hits and measures how far hits stray from an ideal
 * shape. HitCoordinates copies the points out of the session's list, and the fits read them
 * through a HitView. FitPlane and FitSphere answer 1 for a result and a negative code otherwise,
 * which callers use to tell too few hits from unusable ones. The line form is gathered hit by hit
 * in an InPlaneBand, and the circle fit first asks DominantNormalAxis for its plane.
 */
#include "planefit.h"
#include <algorithm>
#include <cmath>
#include "framework/core/coll.h"
#include "ornvik/geometry/cmatrix.h"
#include "ornvik/geometry/lumatrix.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/geometry/principalaxes.h"
#include "ornvik/model/featrecords.h"

// m_exists keeps a null list apart from an empty one. The coordinates are copies in list order, so
// clearing the list later does not disturb a fit.
HitCoordinates::HitCoordinates(const CObList* hits) : m_exists(hits != nullptr) {
    if (!hits) return;
    m_xyz.reserve(size_t(hits->GetCount()) * 3);
    for (POSITION pos = hits->GetHeadPosition(); pos;) {
        const auto* hit = static_cast<const hit_tp*>(hits->GetNext(pos));
        m_xyz.insert(m_xyz.end(), hit->point, hit->point + 3);
    }
}

namespace {
// The in-plane axis dropped for a plane code, -1 for none.
int NormalAxisOfPlane(char plane) {
    switch (plane) {
    case '2': return 2;
    case '4': return 1;
    case '6': return 0;
    default: return -1;
    }
}

void BoundingBoxCentre(const HitView& hits, double* centre) {
    double lo[3] = {}, hi[3] = {};
    for (int i = 0; i < hits.GetCount(); ++i)
        for (int c = 0; c < 3; ++c) {
            double v = hits.At(i)[c];
            if (i == 0 || v < lo[c]) lo[c] = v;
            if (i == 0 || v > hi[c]) hi[c] = v;
        }
    for (int c = 0; c < 3; ++c) centre[c] = (lo[c] + hi[c]) / 2.0;
}
}  // namespace

int FitPlane(const HitView& hits, double* normal, double* point, double& form, char method, int selector,
             bool minimumFour) {
    if (!hits.Exists()) return -1;
    const int m = hits.GetCount();
    // Method 'E' gets by with a single hit; the others need three, or four when minimumFour is
    // set.
    if (method != 'E' && m < (minimumFour ? 4 : 3)) return -2;
    if (m < 1) return -2;
    PrincipalAxes axes;
    FindPrincipalAxes(hits, axes);
    if (m >= 3 && SpreadDimensions(axes) < 2) return -3;
    const double* c = axes.centroid;
    double n[3];
    VecCopy(n, axes.axis[0], 3);
    // Gives the normal an upward sense in machine coordinates. A normal with no z component is
    // reversed as well.
    if (n[2] <= 0.0) VecScale(n, -1.0, n, 3);
    double dmin = 0.0, dmax = 0.0;
    for (int i = 0; i < m; ++i) {
        double d[3];
        VecSub(d, hits.At(i), c, 3);
        double s = VecDot(n, d, 3);
        if (i == 0 || s < dmin) dmin = s;
        if (i == 0 || s > dmax) dmax = s;
    }
    // The flatness, a length like the form limit it is compared with.
    form = dmax - dmin;
    // The point is the foot of the perpendicular from the origin, not the centroid: with normal
    // (0, 0, 1) and centroid (5, 5, 10) it is (0, 0, 10).
    VecScale(point, VecDot(n, c, 3), n, 3);
    if (selector == kUpperBoundaryPlane) VecLinComb(point, 1.0, point, dmin, n, 3);
    if (selector == kLowerBoundaryPlane) VecLinComb(point, 1.0, point, dmax, n, 3);
    VecCopy(normal, n, 3);
    return 1;
}

int FitSphere(const HitView& hits, double* centre, double& radius) {
    if (!hits.Exists() || hits.GetCount() == 0) return -1;
    const int m = hits.GetCount();
    if (m < 4) return -2;
    // The least squares of |p|^2 + a.p + d over the hits, solved on the hits about their centroid scaled to a
    // unit spread (the same minimum, well conditioned at any size and position).
    double o[3] = {0.0, 0.0, 0.0}, spread = 0.0;
    for (int i = 0; i < m; ++i) VecAdd(o, o, hits.At(i), 3);
    VecScale(o, 1.0 / m, o, 3);
    for (int i = 0; i < m; ++i) {
        double p[3];
        VecSub(p, hits.At(i), o, 3);
        spread += VecDot(p, p, 3);
    }
    const double scale = std::sqrt(spread / m);
    // Hits that coincide, lie in one plane or on one line leave the sphere undecided.
    if (HitDimensions(hits) < 3) {
        // The answer is still 1 here, so callers have to test the radius to notice that there is
        // no sphere. Leaving now also avoids dividing by a zero scale when the hits coincide.
        VecCopy(centre, o, 3);
        radius = 0.0;
        return 1;
    }
    CMatrix a(m, 4), b(m, 1);
    for (int i = 0; i < m; ++i) {
        double p[3];
        VecSub(p, hits.At(i), o, 3);
        VecScale(p, 1.0 / scale, p, 3);
        for (int k = 0; k < 3; ++k) a.Set(i + 1, k + 1, p[k]);
        a.Set(i + 1, 4, 1.0);
        b.Set(i + 1, 1, -VecDot(p, p, 3));
    }
    CMatrix x = a.SolveLeastSquares(b);
    // The centre is minus half of the linear terms, and the squared radius is |half|^2 - d. In
    // scaled units a sphere at (1, 0, 0) with radius 2 has a = (-2, 0, 0) and d = -3, so half is
    // -1 and r2 is 1 + 3 = 4.
    double half[3] = {x.Get(1, 1) / 2.0, x.Get(2, 1) / 2.0, x.Get(3, 1) / 2.0};
    for (int k = 0; k < 3; ++k) centre[k] = o[k] - scale * half[k];
    double r2 = VecDot(half, half, 3) - x.Get(4, 1);
    radius = r2 > 0.0 ? scale * std::sqrt(r2) : 0.0;
    return 1;
}

int HitDimensions(const HitView& hits) {
    PrincipalAxes axes;
    return FindPrincipalAxes(hits, axes) ? SpreadDimensions(axes) : -1;
}

// Counts the principal axes along which the hits extend further than the limit: extents of 20, 15
// and 0.002 against 0.01 make 2. The SpreadDimensions cap holds however small the limit is.
int ResolvedDimensions(const HitView& hits, double resolvable) {
    PrincipalAxes axes;
    if (!FindPrincipalAxes(hits, axes)) return -1;
    int dimensions = 0;
    for (const double* axis : axes.axis) {
        double lo = 0.0, hi = 0.0;
        for (int i = 0; i < hits.GetCount(); ++i) {
            double d[3];
            VecSub(d, hits.At(i), axes.centroid, 3);
            const double s = VecDot(d, axis, 3);
            if (i == 0 || s < lo) lo = s;
            if (i == 0 || s > hi) hi = s;
        }
        dimensions += hi - lo > resolvable;
    }
    return std::min(dimensions, SpreadDimensions(axes));
}

double RadialFormError(const double* centre, const HitView& hits, char plane, std::int16_t slot) {
    if (!hits.Exists() || hits.GetCount() == 0) return 0.0;
    double c[3];
    // Code '9' compares full distances in machine coordinates. A plane code first moves the points
    // into the slot's system and zeroes the axis across the plane, so height differences do not
    // count.
    const int drop = plane == '9' ? -1 : NormalAxisOfPlane(plane);
    if (plane == '9') VecCopy(c, centre, 3);
    else McsToPcs(c, centre, slot, 1);
    if (drop >= 0) c[drop] = 0.0;
    double lo = 0.0, hi = 0.0;
    for (int i = 0; i < hits.GetCount(); ++i) {
        double p[3];
        if (plane == '9') VecCopy(p, hits.At(i), 3);
        else McsToPcs(p, hits.At(i), slot, 1);
        if (drop >= 0) p[drop] = 0.0;
        double d = PointDistance(p, c, 3);
        if (i == 0 || d < lo) lo = d;
        if (i == 0 || d > hi) hi = d;
    }
    return hi - lo;
}

// Unlike NormalAxisOfPlane it has no "none" answer, so the result can be used directly as an
// index.
int LineDroppedAxis(char plane) {
    switch (plane) {
    case '4': case 'C': return 1;
    case '2': case 'A': return 2;
    default: return 0;
    }
}

InPlaneBand::InPlaneBand(const double* direction, const double* anchor, int drop, std::int16_t slot)
    : m_drop(drop), m_slot(slot) {
    VecCopy(m_a, anchor, 3);
    m_a[drop] = 0.0;
    // Measured on the unit direction, so the limit means the same at every size of part.
    const double whole = VecNorm(direction, 3);
    m_degenerate = !(whole > 0.0);
    if (m_degenerate) return;
    VecScale(m_u, 1.0 / whole, direction, 3);
    m_u[drop] = 0.0;
    const double inPlane = VecNorm(m_u, 3);
    // What is left of the unit direction shows how far the line leans out of the plane: (0.6, 0,
    // 0.8) without z keeps 0.6 and is stretched to (1, 0, 0). A line nearly along the dropped axis
    // keeps too little to define a side.
    m_degenerate = !(inPlane >= kDegenerateDirection);
    if (!m_degenerate) VecScale(m_u, 1.0 / inPlane, m_u, 3);
}

// Needs a band that is not degenerate, since m_u is a unit vector only then. For u = (1, 0, 0) and
// d = (5, 0.02, 0) with z dropped, s is 0.02.
void InPlaneBand::Add(const double* machinePoint) {
    double d[3];
    McsToPcs(d, machinePoint, m_slot, 1);
    d[m_drop] = 0.0;
    VecSub(d, d, m_a, 3);
    // u and d lie in the plane: u x d lies along the dropped axis, as long as d's part across u and on the
    // side that u x (that part) points to.
    double side[3];
    VecCross(side, m_u, d, 3);
    const double s = side[m_drop];
    if (m_count == 0 || s < m_lo) m_lo = s;
    if (m_count == 0 || s > m_hi) m_hi = s;
    ++m_count;
}

double LineFormFromHits(const HitView& hits, const double* first, const double* second, std::int16_t slot,
                        char plane) {
    if (!hits.Exists() || hits.GetCount() == 0) return -1.0;
    if (hits.GetCount() == 2) return 0.0;
    double u[3], a[3];
    VecSub(u, second, first, 3);
    // The direction is only rotated, while the anchor is converted as a point.
    RotateToPcs(u, u, slot);
    McsToPcs(a, first, slot, 1);
    InPlaneBand band(u, a, LineDroppedAxis(plane), slot);
    if (band.IsDegenerate()) return -1.0;
    for (int i = 0; i < hits.GetCount(); ++i) band.Add(hits.At(i));
    return band.Zone();
}

// The sign is judged in the current system but applied to the machine normal. A positive code
// turns the normal to the negative side and a negative code to the positive. A code of another
// axis is replaced: '6' with a normal along z becomes '2', and the normal keeps its sign.
void OrientPlaneNormal(const CPcsTable& pcs, double* normal, char& probeDirection) {
    double n[3];
    pcs.RotateToPcs(n, normal, pcs.current);
    const int axis = VecMaxAbsIndex(n, 3);
    static const char kPositive[3] = {'6', '9', '8'};
    static const char kNegative[3] = {'4', '1', '2'};
    static const char kDefault[3] = {'6', '9', '2'};
    if (probeDirection == kPositive[axis]) {
        if (n[axis] > 0.0) VecScale(normal, -1.0, normal, 3);
    } else if (probeDirection == kNegative[axis]) {
        if (n[axis] < 0.0) VecScale(normal, -1.0, normal, 3);
    } else {
        probeDirection = kDefault[axis];
    }
}

// Every triple of the first ten hits votes for the main axis of its normal, at most 120 votes, so
// a few odd triples do not decide. Collinear triples do not vote, ties go to the lower axis, and
// no votes at all give 0.
int DominantNormalAxis(const CPcsTable& pcs, const HitView& hits) {
    if (!hits.Exists() || hits.GetCount() < 2) return 2;
    const int count = hits.GetCount() < 10 ? hits.GetCount() : 10;
    double p[10][3];
    for (int i = 0; i < count; ++i) pcs.McsToPcs(p[i], hits.At(i), pcs.current, 1);
    int votes[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            for (int k = j + 1; k < count; ++k) {
                double u[3], v[3], w[3];
                VecSub(u, p[j], p[i], 3);
                VecSub(v, p[k], p[i], 3);
                if (VecParallel(u, v, 3)) continue;
                VecCross(w, u, v, 3);
                ++votes[VecMaxAbsIndex(w, 3)];
            }
    int best = 0;
    for (int a = 1; a < 3; ++a)
        if (votes[a] > votes[best]) best = a;
    return best;
}

// The slot is set even when nothing is fitted; with fewer than three hits centre, radius and plane
// stay as the caller left them.
void FitCircleFromHits(const CPcsTable& table, const HitView& hits, double* centre, double& radius, std::int16_t& slot,
                       char& plane) {
    slot = table.current;
    if (!hits.Exists() || hits.GetCount() < 3) return;
    const std::int16_t normal = std::int16_t(DominantNormalAxis(table, hits));
    plane = "642"[normal];
    std::int16_t u, v;
    OtherAxes(&u, &v, normal);
    const int m = hits.GetCount();
    std::vector<double> q(size_t(m) * 3);
    for (int i = 0; i < m; ++i) table.McsToPcs(&q[3 * i], hits.At(i), slot, 1);
    double o[3];
    BoundingBoxCentre(HitView(q.data(), m), o);
    const int kept = m < 10 ? m : 10;
    double sumU = 0.0, sumV = 0.0;
    int centres = 0;
    for (int i = 0; i + 2 < kept; ++i) {
        double a[2] = {q[3 * i + u], q[3 * i + v]};
        double b[2] = {q[3 * (i + 1) + u], q[3 * (i + 1) + v]};
        double c[2] = {q[3 * (i + 2) + u], q[3 * (i + 2) + v]};
        double centre2[2];
        char spare = 0, collinear = 0, ok = 0;
        CircleFrom3Points2D(a, b, c, centre2, &spare, &collinear, &ok);
        if (!ok || collinear) continue;
        sumU += centre2[0];
        sumV += centre2[1];
        ++centres;
    }
    // The mean centre of neighbouring triples replaces the box centre as origin, which keeps the
    // sums below small. When no triple gives a circle, the box centre stays.
    if (centres > 0) {
        o[u] = sumU / centres;
        o[v] = sumV / centres;
    }
    double su = 0, sv = 0, suv = 0, suu = 0, svv = 0, r1 = 0, r2 = 0, r3 = 0;
    for (int i = 0; i < m; ++i) {
        double x = q[3 * i + u] - o[u], y = q[3 * i + v] - o[v];
        su += x;
        sv += y;
        suv += x * y;
        suu += x * x;
        svv += y * y;
        r1 += x * x * x + x * y * y;
        r2 += x * x * y + y * y * y;
    }
    r3 = suu + svv;
    // Normal equations of x^2 + y^2 + ax + by + c = 0 about that origin. For a centre at (0.1, 0)
    // and radius 5, a is -0.2 and c is -24.99, so the squared radius is 0.01 + 24.99 = 25.
    double a[9] = {suu, suv, su, suv, svv, sv, su, sv, double(m)};
    double inverse[9];
    if (InvertMatrixLU(inverse, a, 3) == 0.0) return;
    double rhs[3] = {-r1, -r2, -r3}, x[3];
    MatVecMul(x, inverse, rhs, 3, 3);
    double pcs[3];
    VecCopy(pcs, o, 3);
    pcs[u] = o[u] - x[0] / 2.0;
    pcs[v] = o[v] - x[1] / 2.0;
    // The centre is placed in the coordinate plane of the current system, whatever the height of
    // the hits.
    pcs[normal] = 0.0;
    table.PcsToMcs(centre, pcs, slot, 1);
    double value = x[0] * x[0] / 4.0 + x[1] * x[1] / 4.0 - x[2];
    // A value of zero or less is passed on without a root, so a radius that is not positive means
    // no circle.
    radius = value > 0.0 ? std::sqrt(value) : value;
}
