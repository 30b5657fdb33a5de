#include "fitstart.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include "cmatrix.h"
#include "fitsolver.h"
#include "math.h"
#include "planegeom.h"

namespace {
// Directions tried over the half sphere, and how many local minima of the algebraic residual are solved.
constexpr int kGridDirections = 200;
constexpr size_t kCylinderAxes = 3;
constexpr size_t kConeAxes = 5;
// The quadric of fewer hits than its coefficients is no shape of theirs.
constexpr int kQuadricCoefficients = 10;
// A few hits lie on the algebraic shapes of several axes alike, most of them no cylinder or cone, and the
// basin of the least-squares axis may hold no local minimum of the grid: up to kFewHits hits are solved from
// the kFewStarts lowest directions of a finer grid as well (for the cone also from the kFewStarts directions
// whose cones held along them fit best), each for kFewSteps iterations first.
constexpr int kFewHits = 64;
constexpr int kFewGridDirections = 1000;
constexpr size_t kFewStarts = 100;
constexpr int kFewSteps = 40;
// Two refined directions closer than this (radians) are one.
constexpr double kSameAxis = 1e-3;
constexpr int kRefineIterations = 20;
// Iterations that each start gets before the best of them is solved to the end; once a start has converged,
// the others get kProbeSteps first and go on only when their sum of squares is within kFarAbove times its.
constexpr int kScreenSteps = 12;
constexpr int kProbeSteps = 3;
constexpr double kFarAbove = 10.0;
constexpr size_t kSolvedStarts = 3;

// The plane of a start section lies within about 18 degrees of normal to the start direction.
constexpr double kSectionCosine = 0.95;
// Hits in two sections, at most one more than the shape has freedoms (six on a cylinder, seven on a
// cone), keep the solution from their own start when its residuals are this small against the spread of the
// hits: they lie on several shapes alike, some far closer than the one meant, and the sections say which one
// is meant. More hits choose by their least squares.
constexpr double kSectionsFit = 0.01;
constexpr int kCylinderSectionsHits = 6;
constexpr int kConeSectionsHits = 7;

// Hits whose spread across their principal axis is at most this part of the spread along it lie on a line to
// rounding, and so on every cylinder and cone that has the line on its surface.
constexpr double kOnALine = 1e-10;

using Axis = std::array<double, 3>;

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

// The eigenvectors of a symmetric 3 x 3 matrix, by decreasing eigenvalue.
void Eigenvectors(const double s[3][3], double axes[3][3]) {
    CMatrix m(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m.Set(r + 1, c + 1, s[r][c]);
    CMatrix w(3, 1);
    CMatrix v = m.SVD(w);
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 3; ++r) axes[k][r] = v.Get(r + 1, k + 1);
}

// True when the m rows that row(i, x) reads lie on a line (kOnALine), or all at one point: the line through
// their mean and the row farthest from it.
template <class Row>
bool OnALine(int m, Row row) {
    double mean[3] = {}, x[3], d[3] = {}, farthest = 0.0;
    for (int i = 0; i < m; ++i) {
        row(i, x);
        VecAdd(mean, mean, x, 3);
    }
    VecScale(mean, 1.0 / m, mean, 3);
    for (int i = 0; i < m; ++i) {
        row(i, x);
        VecSub(x, x, mean, 3);
        if (const double r = VecDot(x, x, 3); r > farthest) {
            farthest = r;
            VecCopy(d, x, 3);
        }
    }
    if (!(farthest > 0.0)) return true;
    VecNormalize(d, d, 3);
    double along = 0.0, across = 0.0;
    for (int i = 0; i < m; ++i) {
        row(i, x);
        VecSub(x, x, mean, 3);
        const double t = VecDot(x, d, 3);
        double off[3];
        VecCross(off, x, d, 3);
        along += t * t;
        across += VecDot(off, off, 3);
    }
    return !(across > kOnALine * kOnALine * along);
}

// Mean second, third and fourth moments of the hits about their mean, as full symmetric tensors.
struct Moments {
    double mean[3] = {}, m2[9] = {}, m3[27] = {}, m4[81] = {};

    explicit Moments(const FitMatrix& hits) {
        const int m = hits.GetRows();
        for (int i = 0; i < m; ++i) VecAdd(mean, mean, hits.Data() + 3 * i, 3);
        VecScale(mean, 1.0 / m, mean, 3);
        // The distinct products, a <= b <= c <= d, summed once per hit.
        double s2[3][3] = {}, s3[3][3][3] = {}, s4[3][3][3][3] = {};
        for (int i = 0; i < m; ++i) {
            double z[3];
            VecSub(z, hits.Data() + 3 * i, mean, 3);
            for (int a = 0; a < 3; ++a)
                for (int b = a; b < 3; ++b) {
                    double ab = z[a] * z[b];
                    s2[a][b] += ab;
                    for (int c = b; c < 3; ++c) {
                        double abc = ab * z[c];
                        s3[a][b][c] += abc;
                        for (int d = c; d < 3; ++d) s4[a][b][c][d] += abc * z[d];
                    }
                }
        }
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                int i2[2] = {a, b};
                std::sort(i2, i2 + 2);
                m2[a * 3 + b] = s2[i2[0]][i2[1]] / m;
                for (int c = 0; c < 3; ++c) {
                    int i3[3] = {a, b, c};
                    std::sort(i3, i3 + 3);
                    m3[(a * 3 + b) * 3 + c] = s3[i3[0]][i3[1]][i3[2]] / m;
                    for (int d = 0; d < 3; ++d) {
                        int i4[4] = {a, b, c, d};
                        std::sort(i4, i4 + 4);
                        m4[((a * 3 + b) * 3 + c) * 3 + d] = s4[i4[0]][i4[1]][i4[2]][i4[3]] / m;
                    }
                }
            }
    }
};

// Contracts the last index of a tensor of count elements with v.
void ContractLast(const double* t, int count, const double* v, double* out) {
    for (int i = 0; i < count / 3; ++i) out[i] = t[3 * i] * v[0] + t[3 * i + 1] * v[1] + t[3 * i + 2] * v[2];
}

double Dot3(const double* u, const double* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

// u^T m v for a 3 x 3 matrix m.
double Quadratic(const double* m, const double* u, const double* v) {
    double mv[3];
    ContractLast(m, 9, v, mv);
    return Dot3(u, mv);
}

// The algebraic fit |y|^2 = 2 c.y + c0 (+ c1 t + c2 t^2 for the cone) over the hits, with y a hit's
// coordinates across the direction w and t along it, from the moments alone: its residual, and the point
// where its axis meets the plane of the hits' mean when point is given.
double AlgebraicFit(const Moments& mo, const double* w, bool cone, double* point = nullptr) {
    double e1[3], e2[3];
    FitPlaneBasis(w, e1, e2);
    const double* e[3] = {e1, e2, w};
    double l2[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) l2[i][j] = l2[j][i] = Quadratic(mo.m2, e[i], e[j]);
    // l3[i][j][l] through m3 contracted with e[l]; l4[i][l] = <e_i e_i e_l e_l>. The cylinder needs no
    // moment along w beyond the second.
    const int along = cone ? 3 : 2;
    double l3[3][3][3] = {}, l4[3][3] = {};
    for (int l = 0; l < along; ++l) {
        double b3[9], c27[27], c9[9];
        ContractLast(mo.m3, 27, e[l], b3);
        for (int i = 0; i < 3; ++i)
            for (int j = i; j < 3; ++j) l3[i][j][l] = l3[j][i][l] = Quadratic(b3, e[i], e[j]);
        ContractLast(mo.m4, 81, e[l], c27);
        ContractLast(c27, 27, e[l], c9);
        for (int i = 0; i < 2; ++i) l4[i][l] = Quadratic(c9, e[i], e[i]);
        if (l == 2) l4[2][2] = Quadratic(c9, w, w);
    }
    const int n = cone ? 5 : 3;
    double a[5][5] = {}, b[5];
    a[0][0] = 4 * l2[0][0];
    a[0][1] = 4 * l2[0][1];
    a[1][1] = 4 * l2[1][1];
    a[2][2] = 1.0;
    b[0] = 2 * (l3[0][0][0] + l3[1][1][0]);
    b[1] = 2 * (l3[0][0][1] + l3[1][1][1]);
    b[2] = l2[0][0] + l2[1][1];
    if (cone) {
        a[0][3] = 2 * l2[0][2];
        a[1][3] = 2 * l2[1][2];
        a[3][3] = l2[2][2];
        a[0][4] = 2 * l3[0][2][2];
        a[1][4] = 2 * l3[1][2][2];
        a[2][4] = l2[2][2];
        a[3][4] = l3[2][2][2];
        a[4][4] = l4[2][2];
        b[3] = l3[0][0][2] + l3[1][1][2];
        b[4] = l4[0][2] + l4[1][2];
    }
    double total = l4[0][0] + 2 * l4[0][1] + l4[1][1];
    // By the Cholesky factors of a; a column without weight against rounding takes no part.
    double l[5][5] = {}, y[5] = {}, x[5] = {};
    bool used[5] = {};
    for (int j = 0; j < n; ++j) {
        double d = a[j][j];
        for (int k = 0; k < j; ++k) d -= l[j][k] * l[j][k];
        if (!(d > 1e-13 * a[j][j])) continue;
        used[j] = true;
        l[j][j] = std::sqrt(d);
        for (int i = j + 1; i < n; ++i) {
            double s = a[j][i];
            for (int k = 0; k < j; ++k) s -= l[i][k] * l[j][k];
            l[i][j] = s / l[j][j];
        }
        double s = b[j];
        for (int k = 0; k < j; ++k) s -= l[j][k] * y[k];
        y[j] = s / l[j][j];
        total -= y[j] * y[j];
    }
    if (point) {
        for (int j = n - 1; j >= 0; --j) {
            if (!used[j]) continue;
            double s = y[j];
            for (int i = j + 1; i < n; ++i) s -= l[i][j] * x[i];
            x[j] = s / l[j][j];
        }
        for (int c = 0; c < 3; ++c) point[c] = mo.mean[c] + x[0] * e1[c] + x[1] * e2[c];
    }
    return total;
}

// The least sum of squares of the cone's residuals over the hits with the axis direction held at w: the
// axis point (in point, from the algebraic fit's), R0 and k by Gauss-Newton steps, each halved until it lowers
// the sum. Unlike the algebraic residual it vanishes only on the axes of cones through the hits.
double ConeAlong(const FitMatrix& hits, const double* w, double* point) {
    const FitAxisFrame frame(w, point);
    const int m = hits.GetRows();
    std::vector<double> local(3 * size_t(m));
    double st = 0.0, stt = 0.0, sr = 0.0, str = 0.0;
    for (int i = 0; i < m; ++i) {
        double* l = &local[3 * size_t(i)];
        frame.Local(hits.Data() + 3 * i, l[0], l[1], l[2]);
        const double rho = std::sqrt(l[0] * l[0] + l[1] * l[1]);
        st += l[2];
        stt += l[2] * l[2];
        sr += rho;
        str += l[2] * rho;
    }
    double line[2];
    if (!FitSolve2(m, st, stt, sr, str, line)) return INFINITY;
    double u[4] = {0.0, 0.0, line[0], line[1]};
    auto sum = [&](const double* v) {
        double s = 0.0;
        for (int i = 0; i < m; ++i) {
            const double* l = &local[3 * size_t(i)];
            const double d1 = l[0] - v[0], d2 = l[1] - v[1];
            const double r = std::sqrt(d1 * d1 + d2 * d2) - v[2] - v[3] * l[2];
            s += r * r;
        }
        return s;
    };
    double value = sum(u);
    for (int iteration = 0; iteration < kRefineIterations; ++iteration) {
        double normal[4][4] = {}, gradient[4] = {}, step[4];
        for (int i = 0; i < m; ++i) {
            const double* l = &local[3 * size_t(i)];
            const double d1 = l[0] - u[0], d2 = l[1] - u[1], rho = std::sqrt(d1 * d1 + d2 * d2);
            if (!(rho > 0.0)) return INFINITY;
            const double row[4] = {-d1 / rho, -d2 / rho, -1.0, -l[2]}, r = rho - u[2] - u[3] * l[2];
            for (int a = 0; a < 4; ++a) {
                gradient[a] += row[a] * r;
                for (int b = 0; b < 4; ++b) normal[a][b] += row[a] * row[b];
            }
        }
        if (!FitCholeskySolve(4, &normal[0][0], gradient, step)) break;
        double length = 0.0;
        bool moved = false;
        for (int halving = 0; halving < 10 && !moved; ++halving) {
            const double f = std::ldexp(1.0, -halving);
            double v[4];
            length = 0.0;
            for (int a = 0; a < 4; ++a) {
                v[a] = u[a] - f * step[a];
                length += f * f * step[a] * step[a];
            }
            if (const double next = sum(v); next < value) {
                VecCopy(u, v, 4);
                value = next;
                moved = true;
            }
        }
        if (!moved || length < 1e-24 * (u[2] * u[2] + 1.0)) break;
    }
    for (int c = 0; c < 3; ++c) point[c] += u[0] * frame.e1[c] + u[1] * frame.e2[c];
    return value;
}

// The axis of the quadric that fits the hits best algebraically: the null vector of the hits' monomials x^2,
// y^2, z^2, xy, xz, yz, x, y, z, 1 gives its quadratic part, whose eigenvector of the eigenvalue farthest
// from the other two is the axis of a cone (eigenvalues 1, 1 and -k^2) wherever on it the hits lie. False
// with fewer hits than coefficients or no such vector.
bool QuadricAxis(const FitMatrix& hits, double* axis) {
    const int m = hits.GetRows();
    if (m < kQuadricCoefficients) return false;
    CMatrix design(m, kQuadricCoefficients);
    for (int i = 0; i < m; ++i) {
        const double* x = hits.Data() + 3 * i;
        const double row[kQuadricCoefficients] = {x[0] * x[0], x[1] * x[1], x[2] * x[2], x[0] * x[1], x[0] * x[2],
                                                  x[1] * x[2], x[0],        x[1],        x[2],        1.0};
        for (int c = 0; c < kQuadricCoefficients; ++c) design.Set(i + 1, c + 1, row[c]);
    }
    CMatrix w(kQuadricCoefficients, 1);
    const CMatrix v = design.SVD(w);
    if (v.GetRows() != kQuadricCoefficients) return false;
    int smallest = 1;
    for (int c = 2; c <= kQuadricCoefficients; ++c)
        if (w.Get(c, 1) < w.Get(smallest, 1)) smallest = c;
    double q[kQuadricCoefficients];
    for (int c = 0; c < kQuadricCoefficients; ++c) q[c] = v.Get(c + 1, smallest);
    const double a[3][3] = {{q[0], q[3] / 2, q[4] / 2}, {q[3] / 2, q[1], q[5] / 2}, {q[4] / 2, q[5] / 2, q[2]}};
    double vectors[3][3], value[3];
    Eigenvectors(a, vectors);
    for (int k = 0; k < 3; ++k) value[k] = Quadratic(&a[0][0], vectors[k], vectors[k]);
    int best = -1;
    double apart = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double d = std::min(std::fabs(value[k] - value[(k + 1) % 3]), std::fabs(value[k] - value[(k + 2) % 3]));
        if (d > apart) {
            apart = d;
            best = k;
        }
    }
    if (best < 0) return false;
    VecNormalize(axis, vectors[best], 3);
    return std::isfinite(axis[0]) && std::isfinite(axis[1]) && std::isfinite(axis[2]);
}

bool SameAxis(const double* a, const double* b) {
    double x[3];
    VecCross(x, a, b, 3);
    return VecNorm(x, 3) < kSameAxis * VecNorm(a, 3) * VecNorm(b, 3);
}

Axis Turned(const double* w, const double* e1, const double* e2, double u, double v) {
    Axis out;
    for (int c = 0; c < 3; ++c) out[size_t(c)] = w[c] + u * e1[c] + v * e2[c];
    VecNormalize(out.data(), out.data(), 3);
    return out;
}

// The nearest local minimum of the algebraic residual from w: Newton steps on the residual as a function of
// the turn of the direction, with derivatives by differences, each step halved until it lowers the residual.
Axis Refine(const Moments& mo, bool cone, Axis w, double& value) {
    double h = 1e-4;
    for (int iteration = 0; iteration < kRefineIterations; ++iteration) {
        double e1[3], e2[3];
        FitPlaneBasis(w.data(), e1, e2);
        auto at = [&](double u, double v) {
            Axis t = Turned(w.data(), e1, e2, u, v);
            return AlgebraicFit(mo, t.data(), cone);
        };
        const double f0 = value;
        const double fu = at(h, 0), fU = at(-h, 0), fv = at(0, h), fV = at(0, -h);
        const double fuv = at(h, h), fUV = at(-h, -h), fuV = at(h, -h), fUv = at(-h, h);
        const double g[2] = {(fu - fU) / (2 * h), (fv - fV) / (2 * h)};
        const double huu = (fu - 2 * f0 + fU) / (h * h), hvv = (fv - 2 * f0 + fV) / (h * h);
        const double huv = (fuv - fuV - fUv + fUV) / (4 * h * h);
        const double det = huu * hvv - huv * huv;
        double s[2];
        if (huu > 0 && det > 0) {
            s[0] = -(hvv * g[0] - huv * g[1]) / det;
            s[1] = -(huu * g[1] - huv * g[0]) / det;
        } else {
            // Not convex here: down the gradient, as far as the difference step.
            double norm = std::hypot(g[0], g[1]);
            if (!(norm > 0)) break;
            s[0] = -10 * h * g[0] / norm;
            s[1] = -10 * h * g[1] / norm;
        }
        double length = std::hypot(s[0], s[1]);
        if (length > 0.5) {
            s[0] *= 0.5 / length;
            s[1] *= 0.5 / length;
            length = 0.5;
        }
        bool moved = false;
        for (int halving = 0; halving < 20 && !moved; ++halving) {
            double f = at(s[0], s[1]);
            if (f < f0) {
                w = Turned(w.data(), e1, e2, s[0], s[1]);
                value = f;
                moved = true;
            } else {
                s[0] /= 2;
                s[1] /= 2;
                length /= 2;
            }
        }
        if (!moved || length < 1e-9) break;
        h = std::clamp(length / 10, 1e-6, 1e-4);
    }
    return w;
}
}  // namespace

bool FitSectionAxis(const FitMatrix& hits, double* a0, double* p0, double* c1, double* c2) {
    const int m = hits.GetRows();
    const double* p = hits.Data();
    double centre1[3], centre2[3];
    if (!c1) c1 = centre1;
    if (!c2) c2 = centre2;
    const double* end = p + 3 * (m - 3);
    if (!FitCircleCentre(p, p + 3, p + 6, c1) || !FitCircleCentre(end, end + 3, end + 6, c2)) return false;
    VecSub(a0, c2, c1, 3);
    // The hits are centred and scaled: a span that small against them is no direction.
    if (!(VecNorm(a0, 3) > 1e-12)) return false;
    VecNormalize(a0, a0, 3);
    VecLinComb(p0, 1.0, c2, -VecDot(c2, a0, 3), a0, 3);
    return true;
}

namespace {
// Whether the hits are a run of hits on the plane of the first three and then a run on the plane of the last
// three, each to kSectionsFit of the hits' spread (the scaled hits' spread is about 1).
bool InTwoSections(const FitScaledHits& hits) {
    const int m = hits.GetRows();
    if (m < 6) return false;
    std::vector<double> x(3 * size_t(m));
    for (int i = 0; i < m; ++i) hits.Row(i, &x[3 * size_t(i)]);
    auto normal = [&x](int i, double* n) {
        double u[3], v[3];
        VecSub(u, &x[3 * size_t(i + 1)], &x[3 * size_t(i)], 3);
        VecSub(v, &x[3 * size_t(i + 2)], &x[3 * size_t(i)], 3);
        VecCross(n, u, v, 3);
        VecNormalize(n, n, 3);
    };
    double n1[3], n2[3];
    normal(0, n1);
    normal(m - 3, n2);
    auto off = [&x](int i, const double* n, int on) {
        double d[3];
        VecSub(d, &x[3 * size_t(i)], &x[3 * size_t(on)], 3);
        return !(std::fabs(VecDot(d, n, 3)) <= kSectionsFit);
    };
    int first = 3;
    while (first < m && !off(first, n1, 0)) ++first;
    int last = m - 3;
    while (last > 0 && !off(last - 1, n2, m - 3)) --last;
    return last <= first;
}
}  // namespace

bool FitStartFromSections(const FitMatrix& hits, const double* a0) {
    const int m = hits.GetRows();
    const double* p = hits.Data();
    return NormalAlong(p, p + 3, p + 6, a0) && NormalAlong(p + 3 * (m - 3), p + 3 * (m - 2), p + 3 * (m - 1), a0);
}

bool FitCylinderStart(const FitMatrix& hits, const FitMatrix& sample, FitVector& params) {
    double a[3], p0[3];
    if (!FitSectionAxis(hits, a, p0)) return false;
    params = FitVector(7, 1);
    VecCopy(params.Data(), a, 3);
    VecCopy(params.Data() + 3, p0, 3);
    params[7] = MeanAxisDistance(sample, p0, a);
    return true;
}

bool FitConeStart(const FitMatrix& hits, const FitMatrix& sample, FitVector& params) {
    const int m = hits.GetRows();
    const double* p = hits.Data();
    double a[3], p0[3], c1[3], c2[3];
    if (!FitSectionAxis(hits, a, p0, c1, c2)) return false;
    const double r1 = PointDistance(p, c1, 3), r2 = PointDistance(p + 3 * (m - 3), c2, 3);
    params = FitVector(8, 1);
    VecCopy(params.Data(), a, 3);
    if (r1 < r2 / 2.0 || r1 > 2.0 * r2) {
        // The apex of the two sections, where the radius is 0.
        double apex[3];
        VecLinComb(apex, r1 / (r1 - r2), c2, -r2 / (r1 - r2), c1, 3);
        const double k = (r2 - r1) / PointDistance(c1, c2, 3);
        VecLinComb(params.Data() + 3, 1.0, apex, -VecDot(a, apex, 3), a, 3);
        params[7] = -k * VecDot(a, apex, 3);
        params[8] = k;
        return true;
    }
    VecCopy(params.Data() + 3, p0, 3);
    return RadiusRegression(sample, p0, a, params);
}

std::vector<FitLine> FitAxisCandidates(std::int16_t kind, const FitMatrix& hits) {
    const bool cone = kind == kFitKindCone;
    const Moments mo(hits);
    double frame[3][3], m2[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m2[r][c] = mo.m2[r * 3 + c];
    Eigenvectors(m2, frame);
    // The principal axes, then a spiral of directions over the half sphere about the third of them.
    const bool few = hits.GetRows() <= kFewHits;
    const int directions = few ? kFewGridDirections : kGridDirections;
    std::vector<Axis> grid;
    for (const double* axis : frame) grid.push_back({axis[0], axis[1], axis[2]});
    for (int i = 0; i < directions; ++i) {
        double z = (i + 0.5) / directions, r = std::sqrt(1.0 - z * z);
        double phi = i * std::numbers::pi * (3.0 - std::sqrt(5.0));
        double local[3] = {r * std::cos(phi), r * std::sin(phi), z};
        Axis w;
        for (int c = 0; c < 3; ++c)
            w[size_t(c)] = local[0] * frame[0][c] + local[1] * frame[1][c] + local[2] * frame[2][c];
        grid.push_back(w);
    }
    std::vector<double> value(grid.size());
    for (size_t i = 0; i < grid.size(); ++i) value[i] = AlgebraicFit(mo, grid[i].data(), cone);
    // Local minima of the grid: no neighbour (the direction or its opposite) is lower.
    const double spacing = std::sqrt(2.0 * std::numbers::pi / directions);
    const double neighbour = std::cos(2.0 * spacing);
    std::vector<size_t> minima;
    for (size_t i = 0; i < grid.size(); ++i) {
        bool lowest = true;
        for (size_t j = 0; j < grid.size() && lowest; ++j) {
            if (j == i || std::fabs(Dot3(grid[i].data(), grid[j].data())) < neighbour) continue;
            lowest = value[j] > value[i] || (value[j] == value[i] && j > i);
        }
        if (lowest) minima.push_back(i);
    }
    std::stable_sort(minima.begin(), minima.end(), [&value](size_t a, size_t b) { return value[a] < value[b]; });
    const size_t wanted = cone ? kConeAxes : kCylinderAxes;
    std::vector<FitLine> out;
    auto add = [&](const Axis& w) {
        for (const FitLine& o : out)
            if (SameAxis(w.data(), o.a)) return;
        FitLine line;
        VecCopy(line.a, w.data(), 3);
        AlgebraicFit(mo, line.a, cone, line.p);
        out.push_back(line);
    };
    for (size_t i : minima) {
        if (out.size() == wanted) break;
        double g = value[i];
        add(Refine(mo, cone, grid[i], g));
    }
    if (cone) {
        // A wide cone over part of a turn is close to a plane, and the algebraic residual need have no minimum
        // near its axis; the quadric through the hits has it whatever part of the cone they cover.
        double axis[3];
        if (QuadricAxis(hits, axis)) {
            FitLine line;
            VecCopy(line.a, axis, 3);
            AlgebraicFit(mo, line.a, cone, line.p);
            if (std::isfinite(ConeAlong(hits, line.a, line.p))) out.push_back(line);
        }
    }
    if (few) {
        auto lowest = [](const std::vector<double>& of, size_t count) {
            std::vector<size_t> order(of.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = i;
            count = std::min(count, order.size());
            std::partial_sort(order.begin(), order.begin() + long(count), order.end(), [&of](size_t a, size_t b) {
                return of[a] < of[b] || (of[a] == of[b] && a < b);
            });
            order.resize(count);
            return order;
        };
        for (size_t i : lowest(value, kFewStarts)) add(grid[i]);
        if (cone) {
            // The cones held along each direction: their sums have no minima on shapes other than cones.
            std::vector<FitLine> along(grid.size());
            std::vector<double> sum(grid.size());
            for (size_t i = 0; i < grid.size(); ++i) {
                VecCopy(along[i].a, grid[i].data(), 3);
                AlgebraicFit(mo, along[i].a, cone, along[i].p);
                sum[i] = ConeAlong(hits, along[i].a, along[i].p);
            }
            for (size_t i : lowest(sum, kFewStarts)) out.push_back(along[i]);
        }
    }
    return out;
}

bool FitStartFromLine(std::int16_t kind, const FitMatrix& hits, const FitLine& line, FitVector& params) {
    double p0[3];
    VecLinComb(p0, 1.0, line.p, -VecDot(line.a, line.p, 3), line.a, 3);
    params = FitVector(kind == kFitKindCone ? 8 : 7, 1);
    VecCopy(params.Data(), line.a, 3);
    VecCopy(params.Data() + 3, p0, 3);
    if (kind == kFitKindCone) return RadiusRegression(hits, p0, line.a, params);
    params[7] = MeanAxisDistance(hits, p0, line.a);
    return true;
}

std::vector<FitVector> FitStarts(std::int16_t kind, const FitMatrix& hits, const FitVector& start) {
    std::vector<FitVector> starts;
    if (start.GetSize() > 0) starts.push_back(start);
    for (const FitLine& line : FitAxisCandidates(kind, hits)) {
        // The two-section start has that axis already.
        if (start.GetSize() > 0 && SameAxis(line.a, start.Data())) continue;
        FitVector candidate;
        if (FitStartFromLine(kind, hits, line, candidate)) starts.push_back(candidate);
    }
    return starts;
}

int FitWithStarts(std::int16_t kind, const FitScaledHits& hits, const std::vector<FitMatrix>& samples,
                  const FitVector& start, FitVector& params) {
    const FitMatrix& sample = samples.front();
    const int n = kind == kFitKindCone ? 8 : 7;
    std::vector<FitVector> starts = FitStarts(kind, sample, start);
    // A start far from any minimum may creep towards a degenerate shape (a cone towards a cylinder) for
    // thousands of steps: every start gets a few, the closest first, and once one has converged the others
    // go on only while they come near it; the best goes on to the end. Hits taken as two sections try their
    // own start first.
    const bool sections = start.GetSize() > 0 && FitStartFromSections(hits.Ends(), start.Data());
    const bool keepSections = sections &&
                              hits.GetRows() <= (kind == kFitKindCone ? kConeSectionsHits : kCylinderSectionsHits) &&
                              InTwoSections(hits);
    std::vector<std::pair<double, size_t>> order;
    for (size_t i = 0; i < starts.size(); ++i)
        order.emplace_back(sections && i == 0 ? -1.0 : FitSumSquares(kind, sample, starts[i]), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The screened starts: sum of squares, state (0 converged, 1 under way), rate and index.
    struct Screened {
        double sum;
        int state;
        double rate;
        size_t index;
    };
    std::vector<Screened> screened;
    double bestSum = 0.0;
    int state = -1;
    const bool few = sample.GetRows() <= kFewHits;
    for (const auto& entry : order) {
        FitVector& candidate = starts[entry.second];
        int result;
        double rate = 0.0;
        if (few) {
            result = FitConstrainedSteps(kind, sample, candidate, n, 2, kFewSteps, rate);
        } else if (state == 0) {
            result = FitConstrainedSteps(kind, sample, candidate, n, 2, kProbeSteps, rate);
            if (result > 0 && FitSumSquares(kind, sample, candidate) > kFarAbove * bestSum) continue;
            if (result > 0)
                result = FitConstrainedSteps(kind, sample, candidate, n, 2, kScreenSteps - kProbeSteps, rate);
        } else {
            result = FitConstrainedSteps(kind, sample, candidate, n, 2, kScreenSteps, rate);
        }
        if (result < 0) continue;
        double sum = FitSumSquares(kind, sample, candidate);
        if (state < 0 || sum < bestSum) {
            bestSum = sum;
            state = result;
        }
        screened.push_back({sum, result, rate, entry.second});
        if (keepSections && entry.second == 0 && result == 0 && std::sqrt(sum / sample.GetRows()) <= kSectionsFit)
            break;
    }
    // The least sum that is solved to the end: a start still under way may creep towards a degenerate shape,
    // and the next one then serves. Each larger pick goes on from the rate at which the steps on the smaller
    // one shrank.
    std::stable_sort(screened.begin(), screened.end(), [](const auto& a, const auto& b) { return a.sum < b.sum; });
    // When the pick is all the hits, the next best starts within kFarAbove of the least are solved to the end
    // as well (up to kSolvedStarts in all): twelve steps may leave a start in the least-squares basin above one
    // that is headed for a poorer minimum.
    const bool whole = samples.size() == 1 && sample.GetRows() == hits.GetRows();
    FitVector best;
    double rate = 0.0, least = INFINITY;
    size_t solved = 0;
    for (const Screened& entry : screened) {
        if (best.GetSize() > 0 && (!whole || solved == kSolvedStarts || entry.sum > kFarAbove * screened.front().sum))
            break;
        FitVector& candidate = starts[entry.index];
        double r = entry.rate;
        if (entry.state == 0 || FitConstrained(kind, sample, candidate, n, 2, r) == 0) {
            if (few && whole && FitPolish(kind, sample, candidate) != 0) continue;
            ++solved;
            if (const double sum = FitSumSquares(kind, sample, candidate); sum < least) {
                least = sum;
                best = candidate;
                rate = r;
            }
        }
    }
    if (best.GetSize() == 0) return -1;
    for (size_t i = 1; i < samples.size(); ++i)
        if (FitConstrained(kind, samples[i], best, n, 2, rate) != 0) return -1;
    if (samples.back().GetRows() != hits.GetRows() && FitConstrained(kind, hits, best, n, 2, rate) != 0) return -1;
    params = best;
    return 0;
}

bool FitReverseAxis(const FitMatrix& hits, const double* point, const double* a) {
    double a0[3], p0[3];
    if (!FitSectionAxis(hits, a0, p0)) {
        VecCopy(a0, a, 3);
        VecCopy(p0, point, 3);
    }
    double offset[3], axial[3], radial[3];
    VecSub(offset, hits.Data() + 3 * (hits.GetRows() - 1), p0, 3);
    VecScale(axial, VecDot(offset, a0, 3), a0, 3);
    VecSub(radial, offset, axial, 3);
    return VecDot(a, radial, 3) > VecDot(a, axial, 3);
}

int FitShape(std::int16_t kind, const HitView& hits, FitScaledHits& x, FitMatrix& ends, FitVector& params) {
    const bool cone = kind == kFitKindCone;
    std::vector<FitMatrix> samples;
    if (int loaded = FitLoadHits(hits, cone ? 7 : 6, x, samples); loaded != 1) return loaded;
    // Hits on a line do not tell one cylinder or cone from another. The smallest pick says so first (hits
    // off a line are so when some of them are); all the hits then decide.
    const FitMatrix& pick = samples.front();
    if (OnALine(pick.GetRows(), [&pick](int i, double* row) { VecCopy(row, pick.Data() + 3 * i, 3); }) &&
        OnALine(x.GetRows(), [&x](int i, double* row) { x.Row(i, row); }))
        return -1;
    ends = x.Ends();
    FitVector start;
    if (cone)
        FitConeStart(ends, samples.front(), start);
    else
        FitCylinderStart(ends, samples.front(), start);
    return FitWithStarts(kind, x, samples, start, params) == 0 ? 1 : -1;
}
