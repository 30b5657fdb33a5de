#include "fitstart.h"
#include <cmath>
#include "cmatrix.h"
#include "fitsolver.h"
#include "math.h"
#include "planegeom.h"

namespace {
constexpr double kSectionCosine = 0.95;

bool NormalAlong(const double* p1, const double* p2, const double* p3, const double* a) {
    double u[3], v[3], n[3];
    VecSub(u, p2, p1, 3);
    VecSub(v, p3, p1, 3);
    VecCross(n, u, v, 3);
    VecNormalize(n, n, 3);
    return std::fabs(VecDot(n, a, 3)) >= kSectionCosine;
}

// R0 and k of the cone from the regression rho = R0 + k t of every hit's distance from the axis on its axial
// position, by the 2 x 2 normal equations.
bool RadiusRegression(const FitMatrix& hits, const double* p0, const double* a, FitVector& params) {
    const int m = hits.GetRows();
    const double* x = hits.Data();
    double st = 0.0, stt = 0.0, sr = 0.0, str = 0.0;
    for (int i = 0; i < m; ++i, x += 3) {
        double d[3];
        VecSub(d, x, p0, 3);
        double t = VecDot(a, d, 3), rho = FitAxisDistance(x, p0, a);
        st += t;
        stt += t * t;
        sr += rho;
        str += t * rho;
    }
    double line[2];
    if (!FitSolve2(m, st, stt, sr, str, line)) return false;
    params[7] = line[0];
    params[8] = line[1];
    return true;
}

double MeanAxisDistance(const FitMatrix& hits, const double* p0, const double* a) {
    const int m = hits.GetRows();
    double sum = 0.0;
    for (int i = 0; i < m; ++i) sum += FitAxisDistance(hits.Data() + 3 * i, p0, a);
    return sum / m;
}

// Two unit vectors normal to the unit vector a and to each other.
void PlaneBasis(const double* a, double* e1, double* e2) {
    double other[3] = {0.0, 0.0, 0.0};
    other[VecMinAbsIndex(a, 3)] = 1.0;
    VecCross(e1, a, other, 3);
    VecNormalize(e1, e1, 3);
    VecCross(e2, a, e1, 3);
}
}  // namespace

bool FitCylinderStart(const FitMatrix& hits, FitVector& params) {
    const int m = hits.GetRows();
    const double* p = hits.Data();
    double c1[3], c2[3], a[3], p0[3];
    if (!FitCircleCentre(p, p + 3, p + 6, c1) || !FitCircleCentre(p + 3 * (m - 3), p + 3 * (m - 2), p + 3 * (m - 1), c2))
        return false;
    VecSub(a, c2, c1, 3);
    if (VecNorm(a, 3) == 0.0) return false;
    VecNormalize(a, a, 3);
    VecLinComb(p0, 1.0, c2, -VecDot(c2, a, 3), a, 3);
    params = FitVector(7, 1);
    VecCopy(params.Data(), a, 3);
    VecCopy(params.Data() + 3, p0, 3);
    params[7] = MeanAxisDistance(hits, p0, a);
    return true;
}

bool FitConeStart(FitMatrix& hits, double* centroid, FitVector& params) {
    const int m = hits.GetRows();
    double* p = hits.Data();
    double c1[3], c2[3], a[3];
    if (!FitCircleCentre(p, p + 3, p + 6, c1) || !FitCircleCentre(p + 3 * (m - 3), p + 3 * (m - 2), p + 3 * (m - 1), c2))
        return false;
    double r1 = PointDistance(p, c1, 3), r2 = PointDistance(p + 3 * (m - 3), c2, 3);
    VecSub(a, c2, c1, 3);
    double span = VecNorm(a, 3);
    if (span == 0.0) return false;
    VecNormalize(a, a, 3);
    params = FitVector(8, 1);
    VecCopy(params.Data(), a, 3);
    if (r1 < r2 / 2.0 || r1 > 2.0 * r2) {
        double apex[3];
        VecLinComb(apex, r1 / (r1 - r2), c2, -r2 / (r1 - r2), c1, 3);
        for (int i = 0; i < m; ++i) VecSub(p + 3 * i, p + 3 * i, apex, 3);
        VecAdd(centroid, centroid, apex, 3);
        params[8] = (r2 - r1) / span;
        return true;
    }
    double p0[3];
    VecLinComb(p0, 1.0, c2, -VecDot(c2, a, 3), a, 3);
    VecCopy(params.Data() + 3, p0, 3);
    return RadiusRegression(hits, p0, a, params);
}

bool FitStartFromSections(const FitMatrix& hits, const double* a0) {
    const int m = hits.GetRows();
    const double* p = hits.Data();
    return NormalAlong(p, p + 3, p + 6, a0) && NormalAlong(p + 3 * (m - 3), p + 3 * (m - 2), p + 3 * (m - 1), a0);
}

void FitPrincipalAxes(const FitMatrix& hits, double axes[3][3]) {
    CMatrix scatter(3, 3);
    const double* x = hits.Data();
    double s[3][3] = {};
    for (int i = 0; i < hits.GetRows(); ++i, x += 3)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) s[r][c] += x[r] * x[c];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) scatter.Set(r + 1, c + 1, s[r][c]);
    CMatrix w(3, 1);
    CMatrix v = scatter.SVD(w);
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 3; ++r) axes[k][r] = v.Get(r + 1, k + 1);
}

bool FitStartFromAxis(std::int16_t kind, const FitMatrix& hits, const double* a, FitVector& params) {
    double e1[3], e2[3];
    PlaneBasis(a, e1, e2);
    const int m = hits.GetRows();
    const double* x = hits.Data();
    // The algebraic circle 2u c1 + 2v c2 + c = u^2 + v^2 by its normal equations.
    double n[3][3] = {}, b[3] = {};
    for (int i = 0; i < m; ++i, x += 3) {
        double u = VecDot(x, e1, 3), v = VecDot(x, e2, 3);
        double row[3] = {2.0 * u, 2.0 * v, 1.0};
        double rhs = u * u + v * v;
        for (int r = 0; r < 3; ++r) {
            b[r] += row[r] * rhs;
            for (int c = 0; c < 3; ++c) n[r][c] += row[r] * row[c];
        }
    }
    FitMatrix normal(3, 3, 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) normal.At(r + 1, c + 1) = n[r][c];
    FitMatrix inverse = normal.Inverse();
    if (inverse.GetRows() == 0) return false;
    FitVector circle = inverse * FitVector(b[0], b[1], b[2], 1);
    double radius2 = circle[3] + circle[1] * circle[1] + circle[2] * circle[2];
    if (!(radius2 > 0.0) || !std::isfinite(radius2)) return false;
    double p0[3];
    VecLinComb(p0, circle[1], e1, circle[2], e2, 3);
    params = FitVector(kind == kFitKindCone ? 8 : 7, 1);
    VecCopy(params.Data(), a, 3);
    VecCopy(params.Data() + 3, p0, 3);
    if (kind == kFitKindCone) return RadiusRegression(hits, p0, a, params);
    params[7] = MeanAxisDistance(hits, p0, a);
    return true;
}

double FitSumSquares(std::int16_t kind, const FitMatrix& hits, FitVector& params) {
    FitSplitJacobian split;
    FitResiduals(kind, hits, params, split);
    return split.SumSquares();
}

int FitWithStarts(std::int16_t kind, const FitMatrix& hits, FitVector& params, bool fromSections) {
    const int n = kind == kFitKindCone ? 8 : 7;
    FitVector best = params;
    bool found = FitConstrained(kind, hits, best, n, 2) == 0;
    if (found && fromSections) {
        params = best;
        return 0;
    }
    double bestSum = found ? FitSumSquares(kind, hits, best) : 0.0;
    double axes[3][3];
    FitPrincipalAxes(hits, axes);
    for (const double* axis : axes) {
        FitVector candidate;
        if (!FitStartFromAxis(kind, hits, axis, candidate)) continue;
        if (FitConstrained(kind, hits, candidate, n, 2) != 0) continue;
        double sum = FitSumSquares(kind, hits, candidate);
        if (!found || sum < bestSum) {
            best = candidate;
            bestSum = sum;
            found = true;
        }
    }
    if (!found) return -1;
    params = best;
    return 0;
}
