#include "fitsolver.h"
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>
#include "math.h"

namespace {
constexpr int kMaxIterations = 10001;
// Sizes of the picks of hits on which the fit chooses its start and then comes closer to the solution.
constexpr int kSampleSizes[] = {2048, 65536};
// Damping of the first rejected step, relative to the diagonal of J1^T J1, the damping so small that the
// step is the Gauss-Newton step again, and the damping at which no step is left to try.
constexpr double kFirstDamping = 1e-3;
constexpr double kNoDamping = 1e-7;
constexpr double kMaxDamping = 1e20;
// A pivot of the step's system this small against its row is rounding: the system is singular.
constexpr double kSingularPivot = 1e-13;
// A pivot this small leaves no digit of the step.
constexpr double kLoosePivot = 1e-15;
// The iteration has converged when its step moves the parameters by this part of their size, or when the
// decrease of the sum of squares that the step promises is rounding: this part of the sum, or the sum of
// residuals of this size (the hits are scaled to a spread near 1).
constexpr double kRelativeStep = 1e-14;
constexpr double kRelativeDecrease = 1e-14;
constexpr double kResidualRounding = 1e-14;
// Steps that shrink slower than this tell too little of how far the minimum still lies.
constexpr double kSlowRate = 0.5;
// Newton steps of the polish of few hits: it converges in a handful from a point near the minimum.
constexpr int kPolishIterations = 100;

double Sigma(double sumSquares, double denominator) { return std::sqrt(sumSquares / denominator); }

bool AllFinite(const FitVector& v) {
    for (int i = 0; i < v.GetSize(); ++i)
        if (!std::isfinite(v.Data()[i])) return false;
    return true;
}

// The axis of params normalised and its point moved nearest the origin, as every evaluation starts.
void NormaliseAxis(FitVector& params, double* a, double* p0) {
    double* p = params.Data();
    VecNormalize(a, p, 3);
    VecLinComb(p0, 1.0, p + 3, -VecDot(a, p + 3, 3), a, 3);
    VecCopy(p, a, 3);
    VecCopy(p + 3, p0, 3);
}

// A hit's key for the picks, from its coordinates alone: a mix of the bits of X, Y and Z, below 2^53.
inline std::uint64_t PickKey(const double* x) {
    std::uint64_t bits[3];
    std::memcpy(bits, x, sizeof bits);
    std::uint64_t h =
        bits[0] * 0x9E3779B97F4A7C15ull ^ bits[1] * 0xBF58476D1CE4E5B9ull ^ bits[2] * 0x94D049BB133111EBull;
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 29;
    return h >> 11;
}

// The scale of the hits: the power of two nearest the spread of the centred rows.
void SetScale(FitScaledHits& all, const double* centred, int rows) {
    double spread = 0.0;
    for (int i = 0; i < 3 * rows; ++i) spread += centred[i] * centred[i];
    spread = rows > 0 ? std::sqrt(spread / rows) : 0.0;
    int exponent = 0;
    if (spread > 0.0 && std::isfinite(spread)) std::frexp(spread, &exponent);
    all.scale = std::ldexp(1.0, exponent);
    all.inverse = std::ldexp(1.0, -exponent);
}

// The rows of a matrix as the passes read them.
struct MatrixRows {
    const FitMatrix& m;
    int GetRows() const { return m.GetRows(); }
    void Row(int i, double* x) const { VecCopy(x, m.Data() + 3L * i, 3); }
};

typedef double Pair __attribute__((vector_size(16)));
constexpr int kBlockRows = 256;
// Up to this many hits, the steps are solved on the rows of the Jacobian: their normal equations square its
// condition, which the flat valley of a few hits on a wide or slender cone makes too large for them.
constexpr int kExplicitRows = 64;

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

#if defined(__x86_64__) && defined(__GNUC__)
typedef double Quad __attribute__((vector_size(32)));

// SumBlock for eight columns four at a time, where the processor has the wide registers: each product is
// added in the same order, so the sums are the same to the bit.
__attribute__((target("avx2"))) void SumBlockWide(const double (*rows)[8], int count, double (*sums)[8]) {
    Quad low[4], high[8];
    for (int j = 0; j < 4; ++j) {
        low[j] = Quad{sums[j][0], sums[j][1], sums[j][2], sums[j][3]};
        high[j] = Quad{sums[j][4], sums[j][5], sums[j][6], sums[j][7]};
    }
    for (int j = 4; j < 8; ++j) high[j] = Quad{sums[4][j], sums[5][j], sums[6][j], sums[7][j]};
    for (int r = 0; r < count; ++r) {
        const double* row = rows[r];
        Quad first, second;
        __builtin_memcpy(&first, row, sizeof first);
        __builtin_memcpy(&second, row + 4, sizeof second);
#pragma GCC unroll 4
        for (int j = 0; j < 4; ++j) {
            const Quad u = Quad{row[j], row[j], row[j], row[j]};
            low[j] += u * first;
            high[j] += u * second;
        }
        // The lower right block column by column: row[4 .. 7] times each of them.
#pragma GCC unroll 4
        for (int j = 4; j < 8; ++j) high[j] += second * Quad{row[j], row[j], row[j], row[j]};
    }
    for (int j = 0; j < 4; ++j)
        for (int l = 0; l < 4; ++l) {
            if (l >= j) sums[j][l] = low[j][l];
            sums[j][4 + l] = high[j][l];
        }
    for (int j = 4; j < 8; ++j)
        for (int l = 4; l <= j; ++l) sums[l][j] = high[j][l - 4];
}
#endif

// The products of a block of rows of eight columns added into sums (upper triangle).
void SumRows(const double (*rows)[8], int count, double (*sums)[8]) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    if (wide) {
        SumBlockWide(rows, count, sums);
        return;
    }
#endif
    SumBlock<8>(rows, count, sums);
}

// One pass over the hits. With n = (y1, y2) / rho the unit direction from the axis to a hit, its row of
// [J1 | r1] is a fixed linear map of eight numbers of the hit, v = (g n1, g n2, n1, n2, q, 1, .., r): for the
// cylinder g = t, q = t^2 / rho; for the cone g = t + k rho, q = t (t / rho + k) and t itself. The pass sums
// v v^T; the sums of the rows follow from them.
template <bool Cone, class Rows>
void SumHitRows(const Rows& hits, const FitAxisFrame& f, double radius, double slope, FitSplitJacobian& split) {
    constexpr int W = 8;
    constexpr int n = Cone ? 8 : 7;
    alignas(16) double block[kBlockRows][W] = {};
    double sums[W][W] = {};
    const int m = hits.GetRows();
    // Row i of [J1 | r1] is map[i] . v.
    double map[n + 1][W] = {};
    for (int c = 0; c < 3; ++c) {
        map[c][0] = -f.e1[c];
        map[c][1] = -f.e2[c];
        map[c][4] = -f.a[c];
        map[3 + c][2] = -f.e1[c];
        map[3 + c][3] = -f.e2[c];
        map[3 + c][5] = Cone ? slope * f.a[c] : 0.0;
    }
    map[6][5] = -1.0;
    if constexpr (Cone) map[7][6] = -1.0;
    map[n][Cone ? 7 : 6] = 1.0;
    // Few hits keep their rows as well, for a step solved on them rather than on their normal equations.
    const bool keep = m <= kExplicitRows;
    std::vector<double> explicitRows(keep ? size_t(m) * (n + 1) : 0);
    for (int first = 0; first < m; first += kBlockRows) {
        const int count = std::min(kBlockRows, m - first);
        // The hits' places first, then their rows: the roots and quotients of a run of hits, each on its own,
        // then overlap rather than wait on one another.
        for (int r = 0; r < count; ++r) {
            double x[3];
            hits.Row(first + r, x);
            f.Local(x, block[r][0], block[r][1], block[r][6]);
            block[r][7] = std::sqrt(block[r][0] * block[r][0] + block[r][1] * block[r][1]);
        }
        for (int r = 0; r < count; ++r) {
            const double y1 = block[r][0], y2 = block[r][1], t = block[r][6], rho = block[r][7];
            const double inverse = 1.0 / rho;
            const double n1 = y1 * inverse, n2 = y2 * inverse;
            double* v = block[r];
            const double g = Cone ? t + slope * rho : t;
            v[0] = g * n1;
            v[1] = g * n2;
            v[2] = n1;
            v[3] = n2;
            v[4] = t * (t * inverse + slope);
            v[5] = 1.0;
            if constexpr (Cone) {
                v[6] = t;
                v[7] = rho - radius - slope * t;
            } else {
                v[6] = rho - radius;
                v[7] = 0.0;
            }
        }
        SumRows(block, count, sums);
        if (keep)
            for (int r = 0; r < count; ++r)
                for (int i = 0; i <= n; ++i) {
                    double e = 0.0;
                    for (int c = 0; c < W; ++c) e += map[i][c] * block[r][c];
                    explicitRows[size_t(first + r) * (n + 1) + size_t(i)] = e;
                }
    }
    double mapped[n + 1][W] = {}, rows[n + 1][n + 1];
    for (int i = 0; i <= n; ++i)
        for (int b = 0; b < W; ++b)
            for (int c = 0; c < W; ++c) mapped[i][b] += map[i][c] * sums[std::min(b, c)][std::max(b, c)];
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            double sum = 0.0;
            for (int b = 0; b < W; ++b) sum += mapped[i][b] * map[j][b];
            rows[i][j] = sum;
        }
    split.SetHitSums(&rows[0][0], n + 1);
    split.SetHitRows(std::move(explicitRows), keep ? m : 0);
}

template <class Rows>
void Residuals(std::int16_t kind, const Rows& hits, FitVector& params, FitSplitJacobian& split) {
    assert(kind == kFitKindCylinder || kind == kFitKindCone);
    const bool cone = kind == kFitKindCone;
    const int n = cone ? 8 : 7;
    double a[3], p0[3];
    NormaliseAxis(params, a, p0);
    const double* p = params.Data();

    split.Start(n, 2);
    const FitAxisFrame frame(a, p0);
    if (cone)
        SumHitRows<true>(hits, frame, p[6], p[7], split);
    else
        SumHitRows<false>(hits, frame, p[6], 0.0, split);
    double constraint[8] = {};
    VecCopy(constraint, p0, 3);
    VecCopy(constraint + 3, a, 3);
    split.SetConstraintRow(1, constraint, cone ? 0.0 : VecDot(a, p0, 3));
    VecZero(constraint, 8);
    VecScale(constraint, 2.0, a, 3);
    split.SetConstraintRow(2, constraint, cone ? 0.0 : VecDot(a, a, 3) - 1.0);
}

template <class Rows>
double SumSquares(std::int16_t kind, const Rows& hits, FitVector& params) {
    assert(kind == kFitKindCylinder || kind == kFitKindCone);
    double a[3], p0[3];
    NormaliseAxis(params, a, p0);
    const FitAxisFrame frame(a, p0);
    const double radius = params[7], slope = kind == kFitKindCone ? params[8] : 0.0;
    const int m = hits.GetRows();
    double sum[2] = {0.0, 0.0};
    for (int i = 0; i < m; ++i) {
        double x[3], y1, y2, t;
        hits.Row(i, x);
        frame.Local(x, y1, y2, t);
        double r = std::sqrt(y1 * y1 + y2 * y2) - radius - t * slope;
        sum[i & 1] += r * r;
    }
    return sum[0] + sum[1];
}

// Householder reflection of rows first ... rows - 1 of column c of the row-major matrix a (columns wide)
// into its row first, applied to the columns from c on and to b: false when the column is rounding against
// size.
bool Reflect(double* a, int rows, int columns, int first, int c, double size, double pivotTest, double* b) {
    auto at = [a, columns](int r, int j) -> double& { return a[r * columns + j]; };
    double norm = 0.0;
    for (int r = first; r < rows; ++r) norm += at(r, c) * at(r, c);
    norm = std::sqrt(norm);
    if (!(norm > pivotTest * size)) return false;
    const double alpha = at(first, c) > 0.0 ? -norm : norm;
    double v[kExplicitRows + 8];
    double length = 0.0;
    for (int r = first; r < rows; ++r) {
        v[r - first] = at(r, c) - (r == first ? alpha : 0.0);
        length += v[r - first] * v[r - first];
    }
    if (!(length > 0.0)) return true;
    const double inverse = 1.0 / std::sqrt(length);
    for (int r = first; r < rows; ++r) v[r - first] *= inverse;
    for (int j = c; j < columns; ++j) {
        double dot = 0.0;
        for (int r = first; r < rows; ++r) dot += v[r - first] * at(r, j);
        for (int r = first; r < rows; ++r) at(r, j) -= 2.0 * v[r - first] * dot;
    }
    if (b) {
        double dot = 0.0;
        for (int r = first; r < rows; ++r) dot += v[r - first] * b[r];
        for (int r = first; r < rows; ++r) b[r] -= 2.0 * v[r - first] * dot;
    }
    return true;
}

// The step of FitConstrained solved on the hits' own rows of [J1 | r1]: the least squares of J1 step + r1
// (divided by the square root of the hits) and of the damping rows sqrt(damping D) step, under J2 step = -c.
// The constraints are eliminated through the reflections of J2^T (J2^T = Q [R; 0], the step Q1 w + Z y with
// R^T w = -c and Z the rest of Q), and y is the least squares of the reduced rows by reflections too, so the
// condition of J1 enters unsquared. False when the system is singular to rounding.
bool RowsStep(const FitSplitJacobian& split, int hits, int n, int k, double damping, FitVector& delta,
              double pivotTest) {
    assert(n <= 8 && k < n);
    const int m = split.HitRowCount();
    const double* rows = split.HitRows();
    const double root = 1.0 / std::sqrt(double(hits));
    // Q of J2^T, by reflections of the identity's columns alongside.
    const int width = k + n;
    double q[8 * 16] = {};
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < k; ++j) q[i * width + j] = split.J2t().At(i + 1, j + 1);
        q[i * width + k + i] = 1.0;
    }
    // The reflections of the first k columns act on the identity's columns: the identity's block becomes Q^T.
    double j2Size = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < k; ++j) j2Size = std::max(j2Size, std::fabs(q[i * width + j]));
    for (int j = 0; j < k; ++j)
        if (!Reflect(q, n, width, j, j, j2Size, kSingularPivot, nullptr)) return false;
    auto r = [&q, width](int i, int j) { return q[i * width + j]; };
    auto qt = [&q, width, k](int i, int j) { return q[i * width + k + j]; };  // Q^T
    double w[8] = {};
    for (int j = 0; j < k; ++j) {
        double e = -split.C()[j + 1];
        for (int l = 0; l < j; ++l) e -= r(l, j) * w[l];
        w[j] = e / r(j, j);
    }
    double fixed[8] = {};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < k; ++j) fixed[i] += qt(j, i) * w[j];
    // The reduced rows [J1 Z | -(J1 fixed + r1)] / sqrt(hits), then the damping rows.
    const int free = n - k;
    double largest = 0.0;
    for (int j = 1; j <= n; ++j) largest = std::max(largest, split.Normal().At(j, j) / hits);
    const int total = m + (damping > 0.0 ? n : 0);
    if (total < free || total > kExplicitRows + 8) return false;
    double a[(kExplicitRows + 8) * 8] = {}, b[kExplicitRows + 8] = {};
    for (int h = 0; h < total; ++h) {
        double row[8] = {}, residual = 0.0;
        if (h < m) {
            for (int i = 0; i < n; ++i) row[i] = rows[size_t(h) * size_t(n + 1) + size_t(i)] * root;
            residual = rows[size_t(h) * size_t(n + 1) + size_t(n)] * root;
        } else {
            const int i = h - m;
            row[i] = std::sqrt(damping * std::max(split.Normal().At(i + 1, i + 1) / hits, 1e-12 * largest));
        }
        double e = residual;
        for (int i = 0; i < n; ++i) e += row[i] * fixed[i];
        b[h] = -e;
        for (int c = 0; c < free; ++c) {
            double sum = 0.0;
            for (int i = 0; i < n; ++i) sum += row[i] * qt(k + c, i);
            a[h * free + c] = sum;
        }
    }
    for (int c = 0; c < free; ++c) {
        double size = 0.0;
        for (int h = 0; h < total; ++h) size += a[h * free + c] * a[h * free + c];
        if (!Reflect(a, total, free, c, c, std::sqrt(size), pivotTest, b)) return false;
    }
    double y[8] = {};
    for (int c = free - 1; c >= 0; --c) {
        double e = b[c];
        for (int l = c + 1; l < free; ++l) e -= a[c * free + l] * y[l];
        y[c] = e / a[c * free + c];
    }
    delta = FitVector(n, 1);
    for (int i = 0; i < n; ++i) {
        double e = fixed[i];
        for (int c = 0; c < free; ++c) e += qt(k + c, i) * y[c];
        delta[i + 1] = e;
    }
    return AllFinite(delta);
}

// The step of the linearised problem: rows 1 ... n of the solution of [[N + damping D, J2^T], [J2, 0]] times
// (step, multipliers) = -(g, c), with N = J1^T J1 and g = J1^T r1 taken per hit and D the diagonal of N.
// False when the system is singular to rounding: a pivot within pivotTest of its row.
bool ConstrainedStep(const FitSplitJacobian& split, int hits, int n, int k, double damping, FitVector& delta,
                     double pivotTest = kSingularPivot) {
    if (split.HitRowCount() > 0) return RowsStep(split, hits, n, k, damping, delta, pivotTest);
    FitMatrix kkt(n + k, n + k, 1);
    FitMatrix normal = split.Normal();
    normal *= 1.0 / hits;
    double largest = 0.0;
    for (int j = 1; j <= n; ++j) largest = std::max(largest, normal.At(j, j));
    for (int j = 1; j <= n; ++j) normal.At(j, j) += damping * std::max(normal.At(j, j), 1e-12 * largest);
    // Solved for the step in units of the parameters' own weights, the constraints' rows made unit: a
    // parameter that the hits weigh little then leaves no pivot small only for its units.
    std::vector<double> unit(size_t(n) + 1, 1.0), weight(size_t(k) + 1, 1.0);
    for (int j = 1; j <= n; ++j)
        if (normal.At(j, j) > 0.0) unit[size_t(j)] = 1.0 / std::sqrt(normal.At(j, j));
    for (int c = 1; c <= k; ++c) {
        double norm = 0.0;
        for (int j = 1; j <= n; ++j) norm += std::pow(split.J2().At(c, j) * unit[size_t(j)], 2);
        if (norm > 0.0) weight[size_t(c)] = 1.0 / std::sqrt(norm);
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) kkt.At(i, j) = normal.At(i, j) * unit[size_t(i)] * unit[size_t(j)];
        for (int c = 1; c <= k; ++c)
            kkt.At(i, n + c) = kkt.At(n + c, i) = split.J2().At(c, i) * unit[size_t(i)] * weight[size_t(c)];
    }
    std::vector<double> rowSize(size_t(n + k) + 1, 0.0);
    std::vector<int> row(size_t(n + k) + 1);
    for (int i = 1; i <= n + k; ++i) {
        row[size_t(i)] = i;
        for (int j = 1; j <= n + k; ++j) rowSize[size_t(i)] = std::max(rowSize[size_t(i)], std::fabs(kkt.At(i, j)));
    }
    FitIndexVector pivots(n + k, 1);
    double parity;
    if (kkt.LUDecompose(pivots, parity) != 0) return false;
    for (int j = 1; j <= n + k; ++j) {
        std::swap(row[size_t(j)], row[size_t(pivots[j])]);
        if (!(std::fabs(kkt.At(j, j)) > pivotTest * rowSize[size_t(row[size_t(j)])])) return false;
    }
    FitVector rhs(n + k, 1);
    for (int i = 1; i <= n; ++i) rhs[i] = -split.Gradient()[i] / hits * unit[size_t(i)];
    for (int i = 1; i <= k; ++i) rhs[n + i] = -split.C()[i] * weight[size_t(i)];
    kkt.LUBackSubstitute(pivots, rhs);
    delta = rhs.SubVector(1, n);
    for (int i = 1; i <= n; ++i) delta[i] *= unit[size_t(i)];
    return AllFinite(delta);
}

// The iteration of FitConstrained: 0 converged, 1 the steps ran out, -1 failed. rate is how much shorter each
// Gauss-Newton step came than the one before (0 unknown): the step taken last then leaves about rate^2 / (1 -
// rate)^2 of its promised decrease, and that leaves the sum at rounding sooner than the promise itself. It
// goes in from a solve of the same hits' pick and comes out for the next.
template <class Rows>
int Solve(std::int16_t kind, const Rows& hits, FitVector& params, int n, int k, int steps, double& rate) {
    const int m = hits.GetRows();
    const double denominator = m + k - n - 1e-12;
    const double floor = m * kResidualRounding * kResidualRounding;
    // The decrease of the sum of squares that the linear model predicts: -(2 g.delta + delta^T N delta).
    auto predicted = [](const FitSplitJacobian& at, const FitVector& delta) {
        return -(2.0 * Dot(at.Gradient(), delta) + Dot(delta, at.Normal() * delta));
    };
    FitSplitJacobian split, trial;
    auto tiny = [&params](const FitVector& delta, double factor = 1.0) {
        return Dot(delta, delta) <= factor * kRelativeStep * kRelativeStep * (Dot(params, params) + 1e-16);
    };
    double lastStep = 0.0;
    FitResiduals(kind, hits, params, split);
    if (!split.Finite()) return -1;
    double sigma = Sigma(split.SumSquares(), denominator);
    // The damping and the factor of its next increase (Nielsen's rule: the damping follows how well the
    // linear model predicted the last step).
    double damping = 0.0, increase = 2.0;
    auto reject = [&damping, &increase] {
        damping = damping == 0.0 ? kFirstDamping : damping * increase;
        increase *= 2.0;
        return damping <= kMaxDamping;
    };
    for (int iteration = 0; iteration < steps; ++iteration) {
        FitVector delta;
        const bool regular = ConstrainedStep(split, m, n, k, 0.0, delta);
        // Only the Gauss-Newton step tells the minimum by its promise: a damped step promises little anywhere.
        const double promise = regular ? predicted(split, delta) : INFINITY;
        const double left = rate > 0.0 && rate < kSlowRate ? promise * std::pow(rate / (1.0 - rate), 2) : promise;
        if (regular && (tiny(delta) || std::min(promise, left) <= kRelativeDecrease * split.SumSquares() + floor)) {
            // Converged. The linear model holds for a step this short, and the Gauss-Newton step lowers it:
            // the step is taken without another pass over the hits.
            const double length = std::sqrt(Dot(delta, delta));
            if (lastStep > 0.0 && !tiny(delta, 1e2)) rate = length / lastStep;
            params += delta;
            return 0;
        }
        const bool undamped = regular && damping == 0.0;
        // A valley as flat as that of a few hits on a wide or slender cone makes the system singular to the
        // test above while its step still comes out to several digits: the step is tried, and taken where it
        // lowers the sum, before any damping, which would hide the valley's floor.
        const bool loose = !regular && damping == 0.0 && ConstrainedStep(split, m, n, k, 0.0, delta, kLoosePivot);
        if (damping > 0.0 || (!regular && !loose)) {
            // A singular system means the hits fix some parameter only to second order; damping makes it
            // definite.
            if (damping == 0.0) damping = kFirstDamping;
            if (!ConstrainedStep(split, m, n, k, damping, delta)) {
                // Singular however damped: no step is left that could lower the sum, a minimum to rounding.
                if (!reject()) return 0;
                continue;
            }
        }
        const double decrease = predicted(split, delta);
        FitVector next = params + delta;
        FitResiduals(kind, hits, next, trial);
        const double s = Sigma(trial.SumSquares(), denominator);
        if (trial.Finite() && s <= sigma * 1.000000000001) {
            const double gain = decrease > 0.0 ? (split.SumSquares() - trial.SumSquares()) / decrease : 0.0;
            params = next;
            std::swap(split, trial);
            sigma = s;
            // Steps near rounding say nothing of the rate.
            const double length = std::sqrt(Dot(delta, delta));
            if (undamped && lastStep > 0.0 && !tiny(delta, 1e2)) rate = length / lastStep;
            lastStep = undamped ? length : 0.0;
            // A step taken though it raised the sum within rounding has a gain below 0, which would send the
            // damping far up at once: such a gain counts as 0.
            damping *= std::max(1.0 / 3.0, 1.0 - std::pow(2.0 * std::clamp(gain, 0.0, 1.0) - 1.0, 3));
            if (damping < kNoDamping) damping = 0.0;
            increase = 2.0;
            continue;
        }
        // Not even a step at rounding, nor one damped to the end, lowers the residuals: a minimum to rounding.
        // A valley as flat as that of a few hits on a wide cone leaves steps longer than rounding there.
        if (tiny(delta) || !reject()) return 0;
    }
    return 1;
}

// The sum of squares of few hits, its gradient and its full Hessian (with the residuals' own curvature, which
// Gauss-Newton leaves out) over the cone's local freedoms at params: the turn of the axis towards e1 and e2,
// the shift of its point along them, the radius there and the slope (the cylinder has no slope).
struct LocalModel {
    double sum = 0.0, g[6] = {}, h[6][6] = {}, diagonal[6] = {};
};

LocalModel Local(bool cone, const FitMatrix& hits, const FitAxisFrame& f, double radius, double slope) {
    const int n = cone ? 6 : 5;
    LocalModel out;
    for (int i = 0; i < hits.GetRows(); ++i) {
        double y[2], t;
        f.Local(hits.Data() + 3 * i, y[0], y[1], t);
        const double rho = std::sqrt(y[0] * y[0] + y[1] * y[1]), inv = 1.0 / rho, inv3 = inv * inv * inv;
        const double r = rho - radius - slope * t;
        double j[6] = {-(t * inv + slope) * y[0], -(t * inv + slope) * y[1], -y[0] * inv, -y[1] * inv, -1.0, -t};
        // The residual's second derivatives: turns, turn by shift, shifts, and turn by slope.
        double c[6][6] = {};
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
                const double same = a == b ? 1.0 : 0.0, yy = y[a] * y[b];
                c[a][b] = (same * t * t - yy) * inv - t * t * yy * inv3 + slope * same * t;
                c[a][2 + b] = c[2 + b][a] = same * t * inv - t * yy * inv3 + slope * same;
                c[2 + a][2 + b] = same * inv - yy * inv3;
            }
        if (cone)
            for (int a = 0; a < 2; ++a) c[a][5] = c[5][a] = -y[a];
        out.sum += r * r;
        for (int a = 0; a < n; ++a) {
            out.g[a] += r * j[a];
            out.diagonal[a] += j[a] * j[a];
            for (int b = 0; b < n; ++b) out.h[a][b] += j[a] * j[b] + r * c[a][b];
        }
    }
    return out;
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
    m_rows.clear();
    m_rowCount = 0;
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

bool FitSplitJacobian::Finite() const {
    const double* n = m_normal.Data();
    for (int i = 0; i < m_n * m_n; ++i)
        if (!std::isfinite(n[i])) return false;
    return std::isfinite(m_sumSquares) && AllFinite(m_gradient);
}

FitMatrix FitScaledHits::Ends() const {
    const int m = GetRows();
    FitMatrix ends(6, 3, 1);
    for (int i = 0; i < 3; ++i) {
        Row(i, ends.Data() + 3 * i);
        Row(m - 3 + i, ends.Data() + 9 + 3 * i);
    }
    return ends;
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

int FitLoadHits(const HitView& hits, int minimum, FitScaledHits& all, std::vector<FitMatrix>& samples) {
    if (!hits.Exists()) return -1;
    const int m = hits.GetCount();
    if (m < minimum) return -2;
    all.hits = hits;
    samples.clear();
    // A pick is drawn only from more than twice as many hits; the picks are nested.
    std::vector<std::uint64_t> thresholds;
    for (int size : kSampleSizes)
        if (m > 2 * size) thresholds.push_back(std::uint64_t(double(size) / m * 9007199254740992.0));
    if (thresholds.empty()) {
        // Few hits: all of them make the one sample.
        FitMatrix sample(hits, 1);
        FitCenterPoints(sample, all.centroid);
        SetScale(all, sample.Data(), m);
        for (int i = 0; i < 3 * m; ++i) sample.Data()[i] *= all.inverse;
        samples.push_back(std::move(sample));
        return 1;
    }
    // The picked hits are kept as they are met, while they are at hand.
    struct Pick {
        std::uint64_t key;
        double x[3];
    };
    std::vector<Pick> picked;
    picked.reserve(size_t(double(kSampleSizes[thresholds.size() - 1]) * 1.2) + 64);
    // Two running sums of each coordinate, held in registers, for odd and even hits.
    double x0 = 0.0, y0 = 0.0, z0 = 0.0, x1 = 0.0, y1 = 0.0, z1 = 0.0;
    const std::uint64_t threshold = thresholds.back();
    int i = 0;
    for (; i + 1 < m; i += 2) {
        const double* h = hits.At(i);
        const double* g = hits.At(i + 1);
        x0 += h[0];
        y0 += h[1];
        z0 += h[2];
        x1 += g[0];
        y1 += g[1];
        z1 += g[2];
        const std::uint64_t first = PickKey(h), second = PickKey(g);
        // Few hits are picked: one test for both.
        if (std::min(first, second) < threshold) [[unlikely]] {
            if (first < threshold) picked.push_back({first, {h[0], h[1], h[2]}});
            if (second < threshold) picked.push_back({second, {g[0], g[1], g[2]}});
        }
    }
    if (i < m) {
        const double* h = hits.At(i);
        x0 += h[0];
        y0 += h[1];
        z0 += h[2];
        if (const std::uint64_t key = PickKey(h); key < threshold) picked.push_back({key, {h[0], h[1], h[2]}});
    }
    Set3(all.centroid, (x0 + x1) / m, (y0 + y1) / m, (z0 + z1) / m);
    for (Pick& pick : picked)
        for (int c = 0; c < 3; ++c) pick.x[c] -= all.centroid[c];
    // The spread of the picks is as good a size as that of all the hits.
    std::vector<double> first;
    for (const Pick& pick : picked)
        if (pick.key < thresholds.front()) first.insert(first.end(), pick.x, pick.x + 3);
    SetScale(all, first.data(), int(first.size() / 3));
    for (std::uint64_t threshold : thresholds) {
        int count = 0;
        for (const Pick& pick : picked) count += pick.key < threshold;
        if (count < minimum) continue;
        FitMatrix sample(count, 3, 1);
        double* row = sample.Data();
        for (const Pick& pick : picked)
            if (pick.key < threshold) {
                for (int c = 0; c < 3; ++c) row[c] = pick.x[c] * all.inverse;
                row += 3;
            }
        samples.push_back(std::move(sample));
    }
    return samples.empty() ? -1 : 1;
}

void FitResiduals(std::int16_t kind, const FitMatrix& hits, FitVector& params, FitSplitJacobian& split) {
    Residuals(kind, MatrixRows{hits}, params, split);
}

void FitResiduals(std::int16_t kind, const FitScaledHits& hits, FitVector& params, FitSplitJacobian& split) {
    Residuals(kind, hits, params, split);
}

double FitSumSquares(std::int16_t kind, const FitMatrix& hits, FitVector& params) {
    return SumSquares(kind, MatrixRows{hits}, params);
}

double FitSumSquares(std::int16_t kind, const FitScaledHits& hits, FitVector& params) {
    return SumSquares(kind, hits, params);
}

int FitConstrainedSteps(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k, int steps) {
    double rate = 0.0;
    return FitConstrainedSteps(kind, hits, params, n, k, steps, rate);
}

int FitConstrainedSteps(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k, int steps,
                        double& rate) {
    return Solve(kind, hits, params, n, k, steps, rate);
}

int FitConstrained(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k) {
    double rate = 0.0;
    return FitConstrained(kind, hits, params, n, k, rate);
}

int FitConstrained(std::int16_t kind, const FitScaledHits& hits, FitVector& params, int n, int k) {
    double rate = 0.0;
    return FitConstrained(kind, hits, params, n, k, rate);
}

int FitConstrained(std::int16_t kind, const FitMatrix& hits, FitVector& params, int n, int k, double& rate) {
    return Solve(kind, hits, params, n, k, kMaxIterations, rate) == 0 ? 0 : -1;
}

int FitConstrained(std::int16_t kind, const FitScaledHits& hits, FitVector& params, int n, int k, double& rate) {
    return Solve(kind, hits, params, n, k, kMaxIterations, rate) == 0 ? 0 : -1;
}

int FitPolish(std::int16_t kind, const FitMatrix& hits, FitVector& params) {
    const bool cone = kind == kFitKindCone;
    const int n = cone ? 6 : 5;
    const double floor = hits.GetRows() * kResidualRounding * kResidualRounding;
    double a[3], p0[3];
    NormaliseAxis(params, a, p0);
    FitAxisFrame frame(a, p0);
    double radius = params[7], slope = cone ? params[8] : 0.0;
    LocalModel model = Local(cone, hits, frame, radius, slope);
    if (!std::isfinite(model.sum)) return -1;
    double damping = 0.0;
    auto raise = [&damping] {
        damping = damping == 0.0 ? kFirstDamping : damping * 10.0;
        return damping <= kMaxDamping;
    };
    for (int iteration = 0; iteration < kPolishIterations; ++iteration) {
        double system[36], rhs[6], x[6];
        for (int i = 0; i < n; ++i) {
            rhs[i] = -model.g[i];
            for (int j = 0; j < n; ++j) system[i * n + j] = model.h[i][j] + (i == j ? damping * model.diagonal[i] : 0.0);
        }
        // Away from a minimum the Hessian need not be definite: damping makes it so. Damped to the end, no step
        // lowers the sum: its minimum to rounding.
        if (!FitCholeskySolve(n, system, rhs, x)) {
            if (!raise()) return 0;
            continue;
        }
        double promise = 0.0;
        for (int i = 0; i < n; ++i) {
            promise -= model.g[i] * x[i];
            for (int j = 0; j < n; ++j) promise -= 0.5 * x[i] * model.h[i][j] * x[j];
        }
        if (damping == 0.0 && promise <= kRelativeDecrease * model.sum + floor) return 0;
        double turned[3], point[3];
        for (int c = 0; c < 3; ++c) {
            turned[c] = frame.a[c] + x[0] * frame.e1[c] + x[1] * frame.e2[c];
            point[c] = frame.p0[c] + x[2] * frame.e1[c] + x[3] * frame.e2[c];
        }
        VecNormalize(turned, turned, 3);
        // The point nearest the origin, and the radius carried there along the slope.
        const double along = VecDot(turned, point, 3);
        double nearest[3];
        VecLinComb(nearest, 1.0, point, -along, turned, 3);
        const double r = radius + x[4], k = cone ? slope + x[5] : 0.0;
        const FitAxisFrame next(turned, nearest);
        const LocalModel trial = Local(cone, hits, next, r - k * along, k);
        if (!(trial.sum < model.sum)) {
            if (!raise()) return 0;
            continue;
        }
        frame = next;
        radius = r - k * along;
        slope = k;
        model = trial;
        VecCopy(params.Data(), turned, 3);
        VecCopy(params.Data() + 3, nearest, 3);
        params[7] = radius;
        if (cone) params[8] = slope;
        damping = damping / 10.0 < kNoDamping ? 0.0 : damping / 10.0;
    }
    return 0;
}

FitAxisFrame::FitAxisFrame(const double* axis, const double* point) {
    VecCopy(a, axis, 3);
    VecCopy(p0, point, 3);
    FitPlaneBasis(a, e1, e2);
}

void FitPlaneBasis(const double* a, double* e1, double* e2) {
    double other[3] = {0.0, 0.0, 0.0};
    other[VecMinAbsIndex(a, 3)] = 1.0;
    VecCross(e1, a, other, 3);
    VecNormalize(e1, e1, 3);
    VecCross(e2, a, e1, 3);
}

bool FitSolve2(double a11, double a12, double a22, double b1, double b2, double* x) {
    // Singular to rounding: the determinant vanishes against the diagonal's product.
    if (!(std::fabs(a11 * a22 - a12 * a12) > 1e-14 * std::fabs(a11 * a22))) return false;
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

bool FitCholeskySolve(int n, const double* a, const double* b, double* x) {
    assert(n <= 8);
    double l[8][8] = {}, y[8];
    for (int j = 0; j < n; ++j) {
        double d = a[j * n + j];
        for (int k = 0; k < j; ++k) d -= l[j][k] * l[j][k];
        if (!(d > 1e-14 * a[j * n + j])) return false;
        l[j][j] = std::sqrt(d);
        for (int i = j + 1; i < n; ++i) {
            double e = a[i * n + j];
            for (int k = 0; k < j; ++k) e -= l[i][k] * l[j][k];
            l[i][j] = e / l[j][j];
        }
        double e = b[j];
        for (int k = 0; k < j; ++k) e -= l[j][k] * y[k];
        y[j] = e / l[j][j];
    }
    for (int j = n - 1; j >= 0; --j) {
        double e = y[j];
        for (int i = j + 1; i < n; ++i) e -= l[i][j] * x[i];
        x[j] = e / l[j][j];
        if (!std::isfinite(x[j])) return false;
    }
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
