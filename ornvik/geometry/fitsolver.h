// The constrained non-linear least-squares solver of the cylinder and cone fits: residuals and Jacobian
// rows chosen by feature kind, the split of the Jacobian, the projected descent step and the iteration.
#pragma once
#include <cmath>
#include <cstdint>
#include "fitmatrix.h"
#include "hitview.h"

constexpr std::int16_t kFitKindCylinder = 16;
constexpr std::int16_t kFitKindCone = 32;

// The Jacobian and residuals of one evaluation, split as the solver uses them: the m hit rows J1 and their
// residuals r1 enter only through J1^T J1, J1^T r1 and |r1|^2, each summed row by row in order as the
// products would be; the k constraint rows J2, their transpose and their residuals c are kept whole. A
// million hits thus need no million-row Jacobian and no transposed copy of one.
class FitSplitJacobian {
public:
    void Start(int n, int k);
    // sums (width x width, upper triangle) over the hit rows of [J1 | r1]: column n holds the residual.
    void SetHitSums(const double* sums, int width);
    void SetConstraintRow(int i, const double* row, double residual);

    double SumSquares() const { return m_sumSquares; }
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
};

// Moves the m x 3 hits to their centroid, which goes to centroid.
void FitCenterPoints(FitMatrix& hits, double* centroid);
// The hits loaded and centred: 1, or -1 without a hit list, -2 with fewer than minimum hits.
int FitLoadHits(const HitView& hits, int minimum, FitMatrix& centred, double* centroid);
// Normalises the axis in params and moves its point nearest the origin, then hands the m hit rows and the
// 2 constraint rows of residuals and Jacobian (n = 7 cylinder, 8 cone) to the split.
void FitResiduals(std::int16_t kind, const FitMatrix& hits, FitVector& params, FitSplitJacobian& split);
// Moves params back onto the linearised constraints and gives g = J1^T r1 and the unit direction of steepest
// descent within them.
void FitDescentStep(const FitSplitJacobian& split, FitVector& params, FitVector& gradient, FitVector& direction);
// 0 converged, -1 failed.
int FitConstrained(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k);

// Distance of x from the axis through p0 along the unit direction a (inline: it runs once per hit).
inline double FitAxisDistance(const double* x, const double* p0, const double* a) {
    double d[3] = {x[0] - p0[0], x[1] - p0[1], x[2] - p0[2]};
    double t = a[0] * d[0] + a[1] * d[1] + a[2] * d[2];
    double rho2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2] - t * t;
    return std::sqrt(rho2 > 0.0 ? rho2 : 0.0);
}
// The symmetric 2 x 2 system [[a11, a12], [a12, a22]] x = b solved with FitMatrix::Inverse; false when a row
// is all zero.
bool FitSolve2(double a11, double a12, double a22, double b1, double b2, double* x);
// Centre of the circle through three points; false when two of them coincide.
bool FitCircleCentre(const double* p1, const double* p2, const double* p3, double* centre);
