#include <cmath>
#include <limits>
#include <vector>
#include "cmatrix.h"
#include "fit.h"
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

// Residuals r - d and the Jacobian of the circle (a, b, r) over the hits (u, v); false when a hit lies on the
// centre, where the distance has no direction.
bool Linearise(const std::vector<double>& uv, double a, double b, double r, CMatrix& jacobian, CMatrix& residual,
               SumOfSquares& sum) {
    constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon();
    sum = SumOfSquares();
    double absolute = 0.0;
    for (int row = 1; row <= jacobian.GetRows(); ++row) {
        double du = uv[2 * size_t(row - 1)] - a, dv = uv[2 * size_t(row - 1) + 1] - b;
        double d = std::sqrt(du * du + dv * dv);
        if (d == 0.0) return false;
        jacobian.Set(row, 1, -du / d);
        jacobian.Set(row, 2, -dv / d);
        jacobian.Set(row, 3, -1.0);
        residual.Set(row, 1, r - d);
        sum.value += (r - d) * (r - d);
        absolute += std::fabs(r - d);
    }
    const double error = 8.0 * kUnitRoundoff * std::fabs(r);
    sum.rounding = 2.0 * error * absolute + jacobian.GetRows() * error * error;
    return true;
}

int FitCircleInSlot(const HitView& hits, double& radius, double* centre, int& normal, int slot) {
    if (!hits.Exists()) return -1;
    const int m = hits.GetCount();
    if (m < 3) return -2;
    const std::int16_t s = std::int16_t(slot < 0 ? CurrentPcsSlot : slot);

    CMatrix p(m, 3);
    for (int i = 0; i < m; ++i) {
        double q[3];
        McsToPcs(q, hits.At(i), s, 1);
        for (int c = 0; c < 3; ++c) p.Set(i + 1, c + 1, q[c]);
    }
    CMatrix centroid(3, 1);
    CMatrix centred = p.CenterColumns(centroid);
    double spread[3] = {0.0, 0.0, 0.0};
    for (int r = 1; r <= m; ++r)
        for (int c = 0; c < 3; ++c) spread[c] += centred.Get(r, c + 1) * centred.Get(r, c + 1);
    normal = NormalAxis(spread[0], spread[1], spread[2]);
    // The in-plane columns (X, Y), (X, Z) or (Z, Y), as the fit has always taken them.
    const int first = normal == 0 ? 3 : 1, second = normal == 1 ? 3 : 2;

    // The fit runs on the hits about their centroid, scaled to a unit spread: its tests then mean the same
    // at any size and position of the circle.
    const double scale = std::sqrt((spread[first - 1] + spread[second - 1]) / m);
    if (scale == 0.0) return Fail();
    std::vector<double> uv(size_t(m) * 2);
    for (int r = 1; r <= m; ++r) {
        uv[2 * size_t(r - 1)] = centred.Get(r, first) / scale;
        uv[2 * size_t(r - 1) + 1] = centred.Get(r, second) / scale;
    }

    CMatrix algebraic(m, 3), squares(m, 1);
    for (int r = 1; r <= m; ++r) {
        double u = uv[2 * size_t(r - 1)], v = uv[2 * size_t(r - 1) + 1];
        algebraic.Set(r, 1, 2.0 * u);
        algebraic.Set(r, 2, 2.0 * v);
        algebraic.Set(r, 3, 1.0);
        squares.Set(r, 1, u * u + v * v);
    }
    CMatrix start = algebraic.SolveLeastSquares(squares);
    double a = start.Get(1, 1), b = start.Get(2, 1);
    double rad = std::sqrt(start.Get(3, 1) + a * a + b * b);

    // Gauss-Newton from the algebraic circle. A step that raises the sum of squares by more than rounding is
    // halved; the fit has converged when a step moves the circle by a negligible part of its radius, or when
    // no part of the step lowers the sum (the minimum within rounding).
    bool converged = false;
    CMatrix jacobian(m, 3), residual(m, 1);
    SumOfSquares sum, next;
    if (!Linearise(uv, a, b, rad, jacobian, residual, sum)) return Fail();
    for (int iteration = 1; iteration <= kMaxIterations && !converged; ++iteration) {
        CMatrix step = CMatrix(jacobian).SolveLeastSquares(residual);
        double da = step.Get(1, 1), db = step.Get(2, 1), dr = step.Get(3, 1);
        if (!std::isfinite(da) || !std::isfinite(db) || !std::isfinite(dr)) return Fail();
        converged = da * da + db * db + dr * dr <= kRelativeStep * kRelativeStep * rad * rad;
        bool taken = false;
        for (int halving = 0; halving <= kMaxHalvings && !taken; ++halving, da /= 2, db /= 2, dr /= 2) {
            if (!Linearise(uv, a + da, b + db, rad + dr, jacobian, residual, next)) continue;
            if (next.value > sum.value + sum.rounding) continue;
            a += da;
            b += db;
            rad += dr;
            sum = next;
            taken = true;
        }
        if (!taken) {
            if (!Linearise(uv, a, b, rad, jacobian, residual, sum)) return Fail();
            converged = true;
        }
    }
    if (!converged || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(rad)) return Fail();
    // Back from the scaled hits; the coordinate along the normal is 0 in the slot.
    double inSlot[3] = {0.0, 0.0, 0.0};
    inSlot[first - 1] = centroid.Get(first, 1) + scale * a;
    inSlot[second - 1] = centroid.Get(second, 1) + scale * b;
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
