#include <cmath>
#include "cmatrix.h"
#include "fit.h"
#include "geometryhooks.h"
#include "pcs.h"

namespace {
constexpr int kMaxIterations = 300;
constexpr double kGradientLimit = 1e-8;

// The axis of smallest spread; equal spreads go to Z first, then Y.
int NormalAxis(double sx, double sy, double sz) {
    if (sz <= sx && sz <= sy) return 2;
    if (sy <= sx) return 1;
    return 0;
}

void SwapColumns(CMatrix& p, int a, int b) {
    for (int r = 1; r <= p.GetRows(); ++r) {
        double t = p.Get(r, a);
        p.Set(r, a, p.Get(r, b));
        p.Set(r, b, t);
    }
}

int Fail() {
    GeometryMessage(IDS_FIT_NOT_CONVERGED);
    return -1;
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
    if (normal == 1) SwapColumns(p, 2, 3);
    if (normal == 0) SwapColumns(p, 1, 3);

    CMatrix algebraic(m, 3), squares(m, 1);
    for (int r = 1; r <= m; ++r) {
        double u = p.Get(r, 1), v = p.Get(r, 2);
        algebraic.Set(r, 1, 2.0 * u);
        algebraic.Set(r, 2, 2.0 * v);
        algebraic.Set(r, 3, 1.0);
        squares.Set(r, 1, u * u + v * v);
    }
    CMatrix start = algebraic.SolveLeastSquares(squares);
    double a = start.Get(1, 1), b = start.Get(2, 1);
    double rad = std::sqrt(start.Get(3, 1) + a * a + b * b);

    bool converged = false;
    CMatrix jacobian(m, 3), residual(m, 1);
    for (int iteration = 1; iteration <= kMaxIterations; ++iteration) {
        for (int r = 1; r <= m; ++r) {
            double du = p.Get(r, 1) - a, dv = p.Get(r, 2) - b;
            double d = std::sqrt(du * du + dv * dv);
            // A hit on the centre has no direction from it: no circle can be fitted through it this way.
            if (d == 0.0) return Fail();
            jacobian.Set(r, 1, -du / d);
            jacobian.Set(r, 2, -dv / d);
            jacobian.Set(r, 3, -1.0);
            residual.Set(r, 1, rad - d);
        }
        if (!(jacobian.Transpose() * residual).SumSquaresAbove(kGradientLimit)) {
            converged = true;
            break;
        }
        CMatrix step = jacobian.SolveLeastSquares(residual);
        a += step.Get(1, 1);
        b += step.Get(2, 1);
        rad += step.Get(3, 1);
    }
    if (!converged || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(rad)) return Fail();

    double inSlot[3] = {0.0, 0.0, 0.0};
    if (normal == 2) {
        inSlot[0] = a;
        inSlot[1] = b;
    } else if (normal == 1) {
        inSlot[0] = a;
        inSlot[2] = b;
    } else {
        inSlot[2] = a;
        inSlot[1] = b;
    }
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
