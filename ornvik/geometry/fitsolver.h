// The constrained non-linear least-squares solver of the cylinder and cone fits: residuals and Jacobian
// rows chosen by feature kind, the split of the Jacobian and the damped Gauss-Newton iteration, on centred
// hits scaled to a spread near 1, so that every test of the solver is relative to the size of the hits.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>
#include "fitmatrix.h"
#include "hitview.h"

constexpr std::int16_t kFitKindCylinder = 16;
constexpr std::int16_t kFitKindCone = 32;

// The Jacobian and residuals of one evaluation, split as the solver uses them: the m hit rows J1 and their
// residuals r1 enter only through J1^T J1, J1^T r1 and |r1|^2, summed over the hits; the k constraint rows
// J2, their transpose and their residuals c are kept whole. A million hits thus need no million-row
// Jacobian and no transposed copy of one.
class FitSplitJacobian {
public:
    void Start(int n, int k);
    // sums (width x width, upper triangle) over the hit rows of [J1 | r1]: column n holds the residual.
    void SetHitSums(const double* sums, int width);
    void SetConstraintRow(int i, const double* row, double residual);
    // The rows of [J1 | r1] themselves (count of them, n + 1 numbers each), kept for few hits; count 0: none.
    void SetHitRows(std::vector<double>&& rows, int count) {
        m_rows = std::move(rows);
        m_rowCount = count;
    }
    int HitRowCount() const { return m_rowCount; }
    const double* HitRows() const { return m_rows.data(); }

    double SumSquares() const { return m_sumSquares; }
    // False when a hit on the axis (a zero distance) left no finite Jacobian.
    bool Finite() const;
    const FitMatrix& Normal() const { return m_normal; }       // J1^T J1
    const FitVector& Gradient() const { return m_gradient; }   // J1^T r1
    const FitMatrix& J2() const { return m_j2; }
    const FitMatrix& J2t() const { return m_j2t; }
    const FitVector& C() const { return m_c; }

private:
    int m_n = 0;
    double m_sumSquares = 0.0;
    FitMatrix m_normal, m_j2, m_j2t;
    FitVector m_gradient, m_c;
    std::vector<double> m_rows;
    int m_rowCount = 0;
};

// All the probe hits of a fit, centred on their centroid and divided by scale as they are read, so that the
// passes over a million hits need no copy of them.
struct FitScaledHits {
    HitView hits;
    double centroid[3] = {0.0, 0.0, 0.0};
    double scale = 1.0, inverse = 1.0;  // inverse = 1 / scale exactly: the scale is a power of two

    int GetRows() const { return hits.GetCount(); }
    void Row(int i, double* x) const {
        const double* h = hits.At(i);
        x[0] = (h[0] - centroid[0]) * inverse;
        x[1] = (h[1] - centroid[1]) * inverse;
        x[2] = (h[2] - centroid[2]) * inverse;
    }
    // The first three and the last three hits, the sections of the two-section starts.
    FitMatrix Ends() const;
    // The least and greatest of two numbers of every hit, which of(x, u, v) gives for the hit's row x: in
    // low[0], high[0] those of u, in low[1], high[1] those of v. Two hits at a time, each with extremes of its
    // own, so that a pass waits on no chain of comparisons.
    template <class Of>
    void Extremes(Of of, double* low, double* high) const {
        double lo0 = INFINITY, lo1 = INFINITY, hi0 = -INFINITY, hi1 = -INFINITY;
        double lo2 = INFINITY, lo3 = INFINITY, hi2 = -INFINITY, hi3 = -INFINITY;
        const int m = GetRows();
        const int even = m - m % 2;
        for (int i = 0; i < even; i += 2) {
            double x[3], y[3], u, v, w, z;
            Row(i, x);
            Row(i + 1, y);
            of(x, u, v);
            of(y, w, z);
            lo0 = std::min(lo0, u);
            hi0 = std::max(hi0, u);
            lo1 = std::min(lo1, v);
            hi1 = std::max(hi1, v);
            lo2 = std::min(lo2, w);
            hi2 = std::max(hi2, w);
            lo3 = std::min(lo3, z);
            hi3 = std::max(hi3, z);
        }
        if (even < m) {
            double x[3], u, v;
            Row(even, x);
            of(x, u, v);
            lo0 = std::min(lo0, u);
            hi0 = std::max(hi0, u);
            lo1 = std::min(lo1, v);
            hi1 = std::max(hi1, v);
        }
        low[0] = std::min(lo0, lo2);
        high[0] = std::max(hi0, hi2);
        low[1] = std::min(lo1, lo3);
        high[1] = std::max(hi1, hi3);
    }
};

// Moves the m x 3 hits to their centroid, which goes to centroid.
void FitCenterPoints(FitMatrix& hits, double* centroid);
// The hits loaded for a fit: all of them, centred and divided by a power of two near their spread, and in
// samples, as a matrix of the same rows, picks of about 2048 and 65536 of them, smallest first, each drawn
// where there are more than twice as many hits, else all the hits. A hit is picked by its coordinates
// alone, so the picks do not depend on the order of the hits. 1, or -1 without a hit list, -2 with fewer
// than minimum hits.
int FitLoadHits(const HitView& hits, int minimum, FitScaledHits& all, std::vector<FitMatrix>& samples);
// Normalises the axis in params and moves its point nearest the origin, then hands the m hit rows and the
// 2 constraint rows of residuals and Jacobian (n = 7 cylinder, 8 cone) to the split.
void FitResiduals(std::int16_t kind, const FitMatrix& hits, FitVector& params, FitSplitJacobian& split);
void FitResiduals(std::int16_t kind, const FitScaledHits& hits, FitVector& params, FitSplitJacobian& split);
// The sum of squared residuals of the hits for the parameters (normalised in place), without the Jacobian.
double FitSumSquares(std::int16_t kind, const FitMatrix& hits, FitVector& params);
double FitSumSquares(std::int16_t kind, const FitScaledHits& hits, FitVector& params);
// Gauss-Newton steps on the linearised constraints, damped (Levenberg-Marquardt) while a step would raise
// the residuals; few hits solve each step on the rows of their Jacobian. Converged also where no step, however
// damped, lowers the residuals. 0 converged, -1 failed.
int FitConstrained(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k);
int FitConstrained(std::int16_t kind, const FitScaledHits& hits, FitVector& params, int n, int k);
// As FitConstrained, from the rate at which the steps of an earlier solve on a pick of the same hits shrank
// (0 unknown), which then stops it a pass over the hits sooner; the rate of this solve comes back in it.
int FitConstrained(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k, double& rate);
int FitConstrained(std::int16_t kind, const FitScaledHits& hits, FitVector& params, int n, int k, double& rate);
// As FitConstrained for at most steps iterations: 1 when they ran out first.
int FitConstrainedSteps(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k, int steps);
int FitConstrainedSteps(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k, int steps,
                        double& rate);
// For few hits: Newton steps on the full Hessian of the sum of squares from a solution of FitConstrained.
// Where the residuals stay large against the curvature of the surface (a hundredth of the size on seven hits
// of a wide cone), the Gauss-Newton steps creep along a curved valley and stop short of its floor; these
// reach it. 0 done, -1 no finite sum.
int FitPolish(std::int16_t kind, const FitMatrix& hits, FitVector& params);

// Distance of x from the axis through p0 along the unit direction a (inline: it runs once per hit).
inline double FitAxisDistance(const double* x, const double* p0, const double* a) {
    double d[3] = {x[0] - p0[0], x[1] - p0[1], x[2] - p0[2]};
    double t = a[0] * d[0] + a[1] * d[1] + a[2] * d[2];
    double rho2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2] - t * t;
    return std::sqrt(rho2 > 0.0 ? rho2 : 0.0);
}
// Two unit vectors normal to the unit vector a and to each other.
void FitPlaneBasis(const double* a, double* e1, double* e2);
// A hit seen from the axis through p0 along the unit vector a: its coordinates y1, y2 across the axis (along
// e1, e2) and t along it.
struct FitAxisFrame {
    double p0[3], e1[3], e2[3], a[3];

    FitAxisFrame(const double* axis, const double* point);
    void Local(const double* x, double& y1, double& y2, double& t) const {
        double d0 = x[0] - p0[0], d1 = x[1] - p0[1], d2 = x[2] - p0[2];
        y1 = e1[0] * d0 + e1[1] * d1 + e1[2] * d2;
        y2 = e2[0] * d0 + e2[1] * d1 + e2[2] * d2;
        t = a[0] * d0 + a[1] * d1 + a[2] * d2;
    }
};
// The symmetric 2 x 2 system [[a11, a12], [a12, a22]] x = b solved with FitMatrix::Inverse; false when it is
// singular to rounding.
bool FitSolve2(double a11, double a12, double a22, double b1, double b2, double* x);
// The symmetric positive definite n x n system a x = b (a row by row, n at most 8) by Cholesky's factors;
// false when a pivot is rounding against its diagonal or the solution is not finite.
bool FitCholeskySolve(int n, const double* a, const double* b, double* x);
// Centre of the circle through three points; false when they lie on a line (or two of them coincide).
bool FitCircleCentre(const double* p1, const double* p2, const double* p3, double* centre);
