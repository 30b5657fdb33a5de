#include <cmath>
#include <limits>
#include <memory>
#include "fit.h"
#include "fitsolver.h"
#include "pcs.h"

namespace {
constexpr int kMaxIterations = 300;
// A step below this part of the radius ends the iterations.
constexpr double kRelativeStep = 1e-12;
constexpr int kMaxHalvings = 30;

// The axis of smallest spread; equal spreads go to Z first, then Y.
int NormalAxis(double sx, double sy, double sz) {
    if (sz <= sx && sz <= sy) return 2;
    if (sy <= sx) return 1;
    return 0;
}

int Fail() { return -1; }

// The sum of squared residuals, and how far rounding can move it: each residual r - d carries an error of a
// few units in the last place of the radius.
struct SumOfSquares {
    double value = 0.0;
    double rounding = 0.0;
};

// The hits in the plane of the circle, (u, v), centred on their centroid and divided by the scale as they are
// read from their coordinates in the slot, so that every pass over them reads the one copy.
struct InPlane {
    HitView slot;
    int first, second;  // the in-plane columns, from 0
    double centroid[2];
    double inverse;

    int GetCount() const { return slot.GetCount(); }
    void At(int i, double& u, double& v) const {
        const double* q = slot.At(i);
        u = (q[first] - centroid[0]) * inverse;
        v = (q[second] - centroid[1]) * inverse;
    }
};

// The symmetric system s x = rhs, s by its upper triangle 11, 12, 13, 22, 23, 33; false when it is singular to
// rounding.
bool Solve3(const double* s, const double* rhs, double* x) {
    const double a[9] = {s[0], s[1], s[2], s[1], s[3], s[4], s[2], s[4], s[5]};
    return FitCholeskySolve(3, a, rhs, x);
}

// The Gauss-Newton step of the circle (a, b, r) over the hits, from one pass: the residuals r - d and the rows
// of their Jacobian enter only through J^T J, J^T (r - d) and the sum of squares, so that a million hits need
// no million-row matrix. False when a hit lies on the centre, where the distance has no direction.
bool Linearise(const InPlane& uv, double a, double b, double r, double* step, bool& solved, SumOfSquares& sum) {
    constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon();
    sum = SumOfSquares();
    const int m = uv.GetCount();
    double absolute = 0.0, su = 0.0, sv = 0.0, suu = 0.0, suv = 0.0, svv = 0.0, gu = 0.0, gv = 0.0, g = 0.0;
    for (int i = 0; i < m; ++i) {
        double u, v;
        uv.At(i, u, v);
        const double du = u - a, dv = v - b;
        const double d = std::sqrt(du * du + dv * dv);
        if (d == 0.0) return false;
        // The row is (-nu, -nv, -1) with n the unit vector from the centre.
        const double inverse = 1.0 / d, nu = du * inverse, nv = dv * inverse, e = r - d;
        su += nu;
        sv += nv;
        suu += nu * nu;
        suv += nu * nv;
        svv += nv * nv;
        gu += nu * e;
        gv += nv * e;
        g += e;
        sum.value += e * e;
        absolute += std::fabs(e);
    }
    const double error = 8.0 * kUnitRoundoff * std::fabs(r);
    sum.rounding = 2.0 * error * absolute + m * error * error;
    // J^T J delta = J^T (r - d): the least-squares solution of J delta = r - d.
    const double normal[6] = {suu, suv, su, svv, sv, double(m)}, rhs[3] = {-gu, -gv, -g};
    solved = Solve3(normal, rhs, step);
    return true;
}

int FitCircleInSlot(const HitView& hits, double& radius, double* centre, int& normal, int slot) {
    if (!hits.Exists()) return -1;
    const int m = hits.GetCount();
    if (m < 3) return -2;
    const std::int16_t s = std::int16_t(slot);

    // In the machine's own system the hits are read where they are; in a part system they are turned into it
    // once (not value-initialised: every element is written before it is read).
    std::unique_ptr<double[]> turned;
    HitView p = hits;
    if (s != 0 && IsPcsSlot(s)) {
        turned.reset(new double[size_t(m) * 3]);
        for (int i = 0; i < m; ++i) McsToPcs(&turned[3 * size_t(i)], hits.At(i), s, 1);
        p = HitView(turned.get(), m);
    }
    double centroid[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < m; ++i)
        for (int c = 0; c < 3; ++c) centroid[c] += p.At(i)[c];
    for (double& c : centroid) c /= m;
    double spread[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < m; ++i)
        for (int c = 0; c < 3; ++c) {
            const double d = p.At(i)[c] - centroid[c];
            spread[c] += d * d;
        }
    normal = NormalAxis(spread[0], spread[1], spread[2]);
    // The in-plane columns (X, Y), (X, Z) or (Z, Y), as the fit has always taken them.
    const int first = normal == 0 ? 3 : 1, second = normal == 1 ? 3 : 2;

    // The fit runs on the hits about their centroid, scaled to a unit spread: its tests then mean the same
    // at any size and position of the circle.
    const double scale = std::sqrt((spread[first - 1] + spread[second - 1]) / m);
    if (scale == 0.0) return Fail();
    const InPlane uv{p, first - 1, second - 1, {centroid[first - 1], centroid[second - 1]}, 1.0 / scale};

    // The algebraic circle: the least-squares solution of [2u 2v 1] (a, b, c) = u^2 + v^2, by its normal
    // equations.
    double sums[6] = {}, squares[3] = {}, start[3] = {};
    for (int i = 0; i < m; ++i) {
        double u, v;
        uv.At(i, u, v);
        const double z = u * u + v * v;
        sums[0] += 4.0 * u * u;
        sums[1] += 4.0 * u * v;
        sums[2] += 2.0 * u;
        sums[3] += 4.0 * v * v;
        sums[4] += 2.0 * v;
        squares[0] += 2.0 * u * z;
        squares[1] += 2.0 * v * z;
        squares[2] += z;
    }
    sums[5] = m;
    if (!Solve3(sums, squares, start)) return Fail();
    double a = start[0], b = start[1];
    double rad = std::sqrt(start[2] + a * a + b * b);

    // Gauss-Newton from the algebraic circle. A step that raises the sum of squares by more than rounding is
    // halved; the fit has converged when a step moves the circle by a negligible part of its radius, or when
    // no part of the step lowers the sum (the minimum within rounding).
    bool converged = false, solved = false;
    double step[3] = {0.0, 0.0, 0.0}, trial[3], lastStep = 0.0;
    SumOfSquares sum, next;
    if (!Linearise(uv, a, b, rad, step, solved, sum)) return Fail();
    for (int iteration = 1; iteration <= kMaxIterations && !converged; ++iteration) {
        if (!solved) return Fail();
        double da = step[0], db = step[1], dr = step[2];
        if (!std::isfinite(da) || !std::isfinite(db) || !std::isfinite(dr)) return Fail();
        // Once a whole step has followed another, their ratio tells how far the steps after this one still go
        // together: rate / (1 - rate) of it.
        const double length = std::sqrt(da * da + db * db + dr * dr);
        const double rate = lastStep > 0.0 ? length / lastStep : 1.0;
        const double rest = rate < 0.5 ? length * rate / (1.0 - rate) : length;
        converged = std::min(length, rest) <= kRelativeStep * std::fabs(rad);
        // A step this short lowers the sum as the linear model says: it is taken without a pass to check it.
        if (converged) {
            a += da;
            b += db;
            rad += dr;
            break;
        }
        bool taken = false;
        for (int halving = 0; halving <= kMaxHalvings && !taken; ++halving, da /= 2, db /= 2, dr /= 2) {
            bool nextSolved = false;
            if (!Linearise(uv, a + da, b + db, rad + dr, trial, nextSolved, next)) continue;
            if (next.value > sum.value + sum.rounding) continue;
            // No measurable decrease of the sum: the minimum to rounding.
            converged = next.value >= sum.value - sum.rounding;
            lastStep = halving == 0 ? length : 0.0;
            a += da;
            b += db;
            rad += dr;
            sum = next;
            solved = nextSolved;
            for (int c = 0; c < 3; ++c) step[c] = trial[c];
            taken = true;
        }
        if (!taken) converged = true;
    }
    if (!converged || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(rad)) return Fail();
    // Back from the scaled hits; the coordinate along the normal is 0 in the slot.
    double inSlot[3] = {0.0, 0.0, 0.0};
    inSlot[first - 1] = centroid[first - 1] + scale * a;
    inSlot[second - 1] = centroid[second - 1] + scale * b;
    rad *= scale;
    radius = rad;
    PcsToMcs(centre, inSlot, s, 1);
    return 1;
}
}  // namespace

int FitCircle(const HitView& hits, double& radius, double* centre, int slot, char& planeChar) {
    int normal = -1;
    int result = FitCircleInSlot(hits, radius, centre, normal, slot);
    if (result == 1) planeChar = "642"[normal];
    return result;
}

int FitCircleInPcs(const HitView& hits, double& radius, double* centre, int& normalAxis, int slot) {
    int normal = -1;
    int result = FitCircleInSlot(hits, radius, centre, normal, slot);
    if (result == 1) normalAxis = normal;
    return result;
}
