#include "fitsolver.h"
#include <algorithm>
#include <cassert>
#include <cmath>
#include "math.h"

namespace {
constexpr int kMaxIterations = 10001;
constexpr int kDescentSteps = 4;

double Sigma(const FitSplitJacobian& split, double denominator) {
    return std::sqrt(split.SumSquares() / denominator);
}

// v^T M v, which is |J1 v|^2 for M = J1^T J1.
double Quadratic(const FitMatrix& m, const FitVector& v) { return Dot(v, m * v); }

bool AllFinite(const FitVector& v) {
    for (int i = 0; i < v.GetSize(); ++i)
        if (!std::isfinite(v.Data()[i])) return false;
    return true;
}

typedef double Pair __attribute__((vector_size(16)));
constexpr int kBlockRows = 256;

// Adds the products of a block of rows into sums (upper triangle), row by row in order, two columns at a
// time so that the running sums stay in registers.
template <int W>
void SumBlock(const double (*rows)[W], int count, double (*sums)[W]) {
#pragma GCC unroll 8
    for (int j = 0; j < W; j += 2) {
        Pair acc[W];
#pragma GCC unroll 10
        for (int l = j; l < W; ++l) acc[l] = Pair{sums[j][l], sums[j + 1][l]};
        for (int r = 0; r < count; ++r) {
            const double* row = rows[r];
            Pair u = {row[j], row[j + 1]};
#pragma GCC unroll 10
            for (int l = j; l < W; ++l) acc[l] += u * Pair{row[l], row[l]};
        }
#pragma GCC unroll 10
        for (int l = j; l < W; ++l) {
            sums[j][l] = acc[l][0];
            sums[j + 1][l] = acc[l][1];
        }
    }
}

// One pass over the hits. Each block of Jacobian rows carries its residuals as column N, so the sums of
// [J1 | r1] give J1^T J1, J1^T r1 and |r1|^2 at once.
template <int N>
void SumHitRows(const FitMatrix& hits, const double* a, const double* p0, double radius, double slope,
                FitSplitJacobian& split) {
    constexpr int W = (N + 2) / 2 * 2;
    alignas(16) double block[kBlockRows][W] = {};
    double sums[W][W] = {};
    const int m = hits.GetRows();
    const double* x = hits.Data();
    for (int first = 0; first < m; first += kBlockRows) {
        const int count = std::min(kBlockRows, m - first);
        for (int r = 0; r < count; ++r, x += 3) {
            double d[3] = {x[0] - p0[0], x[1] - p0[1], x[2] - p0[2]};
            double t = a[0] * d[0] + a[1] * d[1] + a[2] * d[2];
            double rho = FitAxisDistance(x, p0, a);
            double inverse = 1.0 / rho;
            double f = t * inverse + slope;
            double* row = block[r];
            for (int c = 0; c < 3; ++c) {
                row[c] = -f * d[c];
                row[3 + c] = -d[c] * inverse + f * a[c];
            }
            row[6] = -1.0;
            if constexpr (N == 8) row[7] = -t;
            row[N] = rho - radius - t * slope;
        }
        SumBlock<W>(block, count, sums);
    }
    split.SetHitSums(&sums[0][0], W);
}
}  // namespace

void FitSplitJacobian::Start(int n, int k) {
    m_n = n;
    m_sumSquares = 0.0;
    m_normal = FitMatrix(n, n, 1);
    m_gradient = FitVector(n, 1);
    m_j2 = FitMatrix(k, n, 1);
    m_j2t = FitMatrix(n, k, 1);
    m_c = FitVector(k, 1);
}

void FitSplitJacobian::SetHitSums(const double* sums, int width) {
    auto at = [sums, width](int a, int b) { return sums[a * width + b]; };
    for (int a = 0; a < m_n; ++a) {
        m_gradient[a + 1] = at(a, m_n);
        for (int b = a; b < m_n; ++b) m_normal.At(a + 1, b + 1) = m_normal.At(b + 1, a + 1) = at(a, b);
    }
    m_sumSquares = at(m_n, m_n);
}

void FitSplitJacobian::SetConstraintRow(int i, const double* row, double residual) {
    for (int j = 1; j <= m_n; ++j) m_j2.At(i, j) = m_j2t.At(j, i) = row[j - 1];
    m_c[i] = residual;
}

void FitCenterPoints(FitMatrix& hits, double* centroid) {
    const int m = hits.GetRows();
    double* x = hits.Data();
    double sx = 0.0, sy = 0.0, sz = 0.0;
    for (int i = 0; i < m; ++i) {
        sx += x[3 * i];
        sy += x[3 * i + 1];
        sz += x[3 * i + 2];
    }
    Set3(centroid, m > 0 ? sx / m : 0.0, m > 0 ? sy / m : 0.0, m > 0 ? sz / m : 0.0);
    for (int i = 0; i < m; ++i) {
        x[3 * i] -= centroid[0];
        x[3 * i + 1] -= centroid[1];
        x[3 * i + 2] -= centroid[2];
    }
}

int FitLoadHits(const HitView& hits, int minimum, FitMatrix& centred, double* centroid) {
    if (!hits.Exists()) return -1;
    if (hits.GetCount() < minimum) return -2;
    centred = FitMatrix(hits, 1);
    FitCenterPoints(centred, centroid);
    return 1;
}

void FitResiduals(std::int16_t kind, const FitMatrix& hits, FitVector& params, FitSplitJacobian& split) {
    assert(kind == kFitKindCylinder || kind == kFitKindCone);
    const bool cone = kind == kFitKindCone;
    const int n = cone ? 8 : 7;
    double* p = params.Data();
    double a[3], p0[3];
    VecNormalize(a, p, 3);
    VecLinComb(p0, 1.0, p + 3, -VecDot(a, p + 3, 3), a, 3);
    VecCopy(p, a, 3);
    VecCopy(p + 3, p0, 3);

    split.Start(n, 2);
    if (cone)
        SumHitRows<8>(hits, a, p0, p[6], p[7], split);
    else
        SumHitRows<7>(hits, a, p0, p[6], 0.0, split);
    double constraint[8] = {};
    VecCopy(constraint, p0, 3);
    VecCopy(constraint + 3, a, 3);
    split.SetConstraintRow(1, constraint, cone ? 0.0 : VecDot(a, p0, 3));
    VecZero(constraint, 8);
    VecScale(constraint, 2.0, a, 3);
    split.SetConstraintRow(2, constraint, cone ? 0.0 : VecDot(a, a, 3) - 1.0);
}

void FitDescentStep(const FitSplitJacobian& split, FitVector& params, FitVector& gradient, FitVector& direction) {
    gradient = split.Gradient();
    FitVector projected = gradient;
    const FitMatrix& j2 = split.J2();
    const FitMatrix& j2t = split.J2t();
    if (j2.GetRows() > 0) {
        FitMatrix inverse = (j2 * j2t).Inverse();
        if (inverse.GetRows() > 0) {
            FitVector back = j2t * (inverse * split.C());
            for (int i = 1; i <= params.GetSize() && i <= back.GetSize(); ++i) params[i] -= back[i];
            projected -= j2t * (inverse * (j2 * gradient));
        }
    }
    direction = projected / -std::max(projected.Norm(), 1e-300);
}

int FitConstrained(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k) {
    const double denominator = hits.GetRows() + k - n - 1e-12;
    FitSplitJacobian split;
    FitVector gradient, direction;
    FitResiduals(kind, hits, params, split);
    double sigma = Sigma(split, denominator);
    const double sigma0 = sigma;
    double lambda = 1.0;
    double reference = 0.0;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        FitMatrix kkt(n + k, n + k, 1);
        kkt.SetBlock(1, n, 1, n, split.Normal());
        kkt.SetBlock(1, n, n + 1, n + k, split.J2t());
        kkt.SetBlock(n + 1, n + k, 1, n, split.J2());
        FitMatrix inverse = kkt.Inverse();
        if (inverse.GetRows() == 0) return -1;
        FitVector rhs(n + k, 1);
        rhs.SetRange(1, n, split.Gradient());
        rhs.SetRange(n + 1, n + k, split.C());
        FitVector delta = inverse.SubMatrix(1, n, -1, -1) * rhs;
        delta *= -1.0;
        // A hit on the axis (a zero distance) leaves nothing to solve with.
        if (!AllFinite(delta)) return -1;
        params += delta;
        double step = Dot(delta, delta);
        if (reference == 0.0) reference = step;
        FitResiduals(kind, hits, params, split);
        double next = Sigma(split, denominator);
        FitVector last = delta;
        if (next > sigma * 1.000000000001) {
            FitVector undo = delta;
            undo *= lambda;
            params -= undo;
            lambda *= 0.1;
            FitResiduals(kind, hits, params, split);
            sigma = Sigma(split, denominator);
            for (int s = 0; s < kDescentSteps; ++s) {
                FitDescentStep(split, params, gradient, direction);
                double alpha = -Dot(direction, gradient) / std::max(Quadratic(split.Normal(), direction), 1e-307);
                last = direction;
                last *= alpha;
                if (!AllFinite(last)) return -1;
                params += last;
                FitResiduals(kind, hits, params, split);
                sigma = Sigma(split, denominator);
            }
            if (sigma > sigma0 && lambda < 0.01 && step > reference) return -1;
        } else {
            sigma = next;
        }
        if (Dot(last, last) / (Dot(params, params) + 1e-16) < 1e-12) return 0;
    }
    return -1;
}

bool FitSolve2(double a11, double a12, double a22, double b1, double b2, double* x) {
    FitMatrix system(2, 2, 1);
    system.At(1, 1) = a11;
    system.At(1, 2) = system.At(2, 1) = a12;
    system.At(2, 2) = a22;
    FitMatrix inverse = system.Inverse();
    if (inverse.GetRows() == 0) return false;
    FitVector rhs(2, 1);
    rhs[1] = b1;
    rhs[2] = b2;
    FitVector solution = inverse * rhs;
    x[0] = solution[1];
    x[1] = solution[2];
    return true;
}

bool FitCircleCentre(const double* p1, const double* p2, const double* p3, double* centre) {
    double u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        u[i] = (p2[i] - p1[i]) / 2.0;
        v[i] = (p3[i] - p1[i]) / 2.0;
    }
    double uu = VecDot(u, u, 3), uv = VecDot(u, v, 3), vv = VecDot(v, v, 3);
    double k[2];
    if (!FitSolve2(uu, uv, vv, uu, vv, k)) return false;
    for (int i = 0; i < 3; ++i) centre[i] = p1[i] + k[0] * u[i] + k[1] * v[i];
    return true;
}
