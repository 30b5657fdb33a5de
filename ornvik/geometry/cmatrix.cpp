/*
 * Keeps a matrix row by row in one owned block and provides the products, the singular value
 * decomposition and the fitting helpers built on them. The loops use the unchecked At with indices
 * from 1, while Get and Set test their indices. A product or sum of unsuitable shapes asserts in a
 * debug build and otherwise gives an empty 0 x 0 matrix. SolveLeastSquares runs SVD, which
 * overwrites the matrix, so a caller who needs the original afterwards must keep a copy.
 */
#include "cmatrix.h"
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <vector>
#include "framework/core/trace.h"

namespace {
// A direction whose other two components are both below this lies along X.
constexpr double kTiny = 1e-9;
// Singular values at or below this are dropped from the least-squares solution.
constexpr double kCutOff = 1e-6;
// Counted for each singular value separately; reaching it writes a trace line.
constexpr int kMaxSweeps = 100;
}  // namespace

CMatrix::CMatrix(int rows, int columns)
    : m_rows(std::max(rows, 0)), m_columns(std::max(columns, 0)) {
    // The trailing () zeroes the block; SolveLeastSquares and RotationsToZ fill in only some
    // entries of new matrices and rely on that. With a zero dimension the pointer stays null.
    if (m_rows * m_columns > 0) m_elements = new double[size_t(m_rows) * size_t(m_columns)]();
}

CMatrix::CMatrix(const CMatrix& other) : CObject(other), m_rows(other.m_rows), m_columns(other.m_columns) {
    size_t count = size_t(m_rows) * size_t(m_columns);
    if (count > 0) {
        m_elements = new double[count];
        std::memcpy(m_elements, other.m_elements, count * sizeof(double));
    }
}

CMatrix::CMatrix(double x, double y, double z) : CMatrix(3, 1) {
    m_elements[0] = x;
    m_elements[1] = y;
    m_elements[2] = z;
}

CMatrix::~CMatrix() {
    delete[] m_elements;
    m_elements = nullptr;
    m_rows = m_columns = 0;
}

CMatrix& CMatrix::operator=(const CMatrix& other) {
    if (this == &other) return *this;
    // The copy is made before anything changes, so a failed allocation leaves this matrix as it
    // was. After the swaps the copy's destructor frees the old block.
    CMatrix copy(other);
    std::swap(m_rows, copy.m_rows);
    std::swap(m_columns, copy.m_columns);
    std::swap(m_elements, copy.m_elements);
    return *this;
}

double CMatrix::Get(int row, int column) const {
    // With NDEBUG the assert is gone, and the test in the next line still keeps a bad index away
    // from the block.
    assert(Inside(row, column));
    return Inside(row, column) ? At(row, column) : 0.0;
}

void CMatrix::Set(int row, int column, double value) {
    assert(Inside(row, column));
    if (Inside(row, column)) At(row, column) = value;
}

void CMatrix::Zero() {
    std::fill_n(m_elements, size_t(m_rows) * size_t(m_columns), 0.0);
}

CMatrix CMatrix::Transpose() const {
    CMatrix t(m_columns, m_rows);
    for (int i = 1; i <= m_rows; ++i)
        for (int j = 1; j <= m_columns; ++j) t.At(j, i) = At(i, j);
    return t;
}

CMatrix CMatrix::operator*(const CMatrix& b) const {
    assert(m_columns == b.m_rows);
    if (m_columns != b.m_rows) return CMatrix();
    CMatrix c(m_rows, b.m_columns);
    for (int i = 1; i <= m_rows; ++i) {
        for (int j = 1; j <= b.m_columns; ++j) {
            double s = 0.0;
            for (int k = 1; k <= m_columns; ++k) s += At(i, k) * b.At(k, j);
            c.At(i, j) = s;
        }
    }
    return c;
}

CMatrix CMatrix::operator*(double s) const {
    CMatrix c(*this);
    for (size_t i = 0, n = size_t(m_rows) * size_t(m_columns); i < n; ++i) c.m_elements[i] *= s;
    return c;
}

CMatrix operator*(double s, const CMatrix& m) { return m * s; }

CMatrix CMatrix::operator+(const CMatrix& b) const {
    assert(m_rows == b.m_rows && m_columns == b.m_columns);
    if (m_rows != b.m_rows || m_columns != b.m_columns) return CMatrix();
    CMatrix c(*this);
    for (size_t i = 0, n = size_t(m_rows) * size_t(m_columns); i < n; ++i) c.m_elements[i] += b.m_elements[i];
    return c;
}

// Reads column 1 of v and ignores any others, where operator* would give a result column for each.
CMatrix CMatrix::MulColumn(const CMatrix& v) const {
    assert(m_columns == v.m_rows);
    if (m_columns != v.m_rows) return CMatrix();
    CMatrix c(m_rows, 1);
    for (int i = 1; i <= m_rows; ++i) {
        double s = 0.0;
        for (int k = 1; k <= m_columns; ++k) s += At(i, k) * v.At(k, 1);
        c.At(i, 1) = s;
    }
    return c;
}

// Works in three stages: Householder reflections leave a diagonal w and the entries rv1 above it,
// the reflections are multiplied out into V and, in place, into U, and shifted QR sweeps drive rv1
// to zero. wOut must already be columns x 1, because Set ignores what does not fit. The values are
// not sorted; column i of U and of V belongs to w(i). With fewer rows than columns the matrix
// stays unchanged and an empty one is returned.
CMatrix CMatrix::SVD(CMatrix& wOut) {
    const int m = m_rows;
    const int n = m_columns;
    if (m < n) {
        TRACE("SVDCMP: You must augment A with extra zero rows");
        return CMatrix();
    }
    CMatrix v(n, n);
    // One element more than n, so that both arrays are indexed from 1 like the matrix.
    std::vector<double> w(size_t(n) + 1, 0.0);
    std::vector<double> rv1(size_t(n) + 1, 0.0);
    auto a = [this](int i, int j) -> double& { return At(i, j); };
    auto V = [&v](int i, int j) -> double& { return v.At(i, j); };
    // Negligible means lost in rounding against the matrix's norm: an absolute limit would keep entries of a
    // small matrix that matter and of a large one that do not.
    auto negligible = [](double x, double norm) { return std::fabs(x) + norm == norm; };
    auto rotate = [](auto&& mat, int rows, int p, int q, double c, double s) {
        for (int r = 1; r <= rows; ++r) {
            double y = mat(r, p);
            double z = mat(r, q);
            mat(r, p) = y * c + z * s;
            mat(r, q) = z * c - y * s;
        }
    };

    double g = 0.0, scale = 0.0, anorm = 0.0, s = 0.0, f = 0.0, h = 0.0;
    int l = 1;
    // Householder reduction to bidiagonal form.
    for (int i = 1; i <= n; ++i) {
        l = i + 1;
        // scale and g still hold the row step of the previous pass, so this must come before they
        // are cleared. In the first pass both are 0, which makes rv1[1] zero.
        rv1[i] = scale * g;
        g = s = scale = 0.0;
        if (i <= m) {
            // Dividing by the sum of the magnitudes keeps the squares from overflowing or
            // vanishing; the scale is multiplied back in afterwards.
            for (int k = i; k <= m; ++k) scale += std::fabs(a(k, i));
            if (scale > 0.0) {
                for (int k = i; k <= m; ++k) {
                    a(k, i) /= scale;
                    s += a(k, i) * a(k, i);
                }
                f = a(i, i);
                // g takes the sign opposite to f, so f - g adds magnitudes and loses no digits. A
                // column (3, 4) has scale 7, s = 25/49 and g = -5/7, which gives w = -5.
                g = f >= 0.0 ? -std::sqrt(s) : std::sqrt(s);
                h = f * g - s;
                a(i, i) = f - g;
                for (int j = l; j <= n; ++j) {
                    s = 0.0;
                    for (int k = i; k <= m; ++k) s += a(k, i) * a(k, j);
                    f = s / h;
                    // h is negative, so the reflection is applied by adding this multiple, not by
                    // subtracting it.
                    for (int k = i; k <= m; ++k) a(k, j) += f * a(k, i);
                }
                for (int k = i; k <= m; ++k) a(k, i) *= scale;
            }
        }
        w[i] = scale * g;
        g = s = scale = 0.0;
        if (i <= m && i != n) {
            for (int k = l; k <= n; ++k) scale += std::fabs(a(i, k));
            if (scale > 0.0) {
                for (int k = l; k <= n; ++k) {
                    a(i, k) /= scale;
                    s += a(i, k) * a(i, k);
                }
                f = a(i, l);
                g = f >= 0.0 ? -std::sqrt(s) : std::sqrt(s);
                h = f * g - s;
                a(i, l) = f - g;
                for (int k = l; k <= n; ++k) rv1[k] = a(i, k) / h;
                for (int j = l; j <= m; ++j) {
                    s = 0.0;
                    for (int k = l; k <= n; ++k) s += a(j, k) * a(i, k);
                    for (int k = l; k <= n; ++k) a(j, k) += s * rv1[k];
                }
                for (int k = l; k <= n; ++k) a(i, k) *= scale;
            }
        }
        anorm = std::max(anorm, std::fabs(w[i]) + std::fabs(rv1[i]));
    }
    // Right-hand transformations into V.
    for (int i = n; i >= 1; --i) {
        if (i < n) {
            if (g != 0.0) {
                // Two divisions are used because the product a(i, l) * g could underflow.
                for (int j = l; j <= n; ++j) V(j, i) = (a(i, j) / a(i, l)) / g;
                for (int j = l; j <= n; ++j) {
                    s = 0.0;
                    for (int k = l; k <= n; ++k) s += a(i, k) * V(k, j);
                    for (int k = l; k <= n; ++k) V(k, j) += s * V(k, i);
                }
            }
            for (int j = l; j <= n; ++j) V(i, j) = V(j, i) = 0.0;
        }
        V(i, i) = 1.0;
        g = rv1[i];
        l = i;
    }
    // Left-hand transformations into U, in place.
    for (int i = n; i >= 1; --i) {
        l = i + 1;
        g = w[i];
        for (int j = l; j <= n; ++j) a(i, j) = 0.0;
        if (g != 0.0) {
            for (int j = l; j <= n; ++j) {
                s = 0.0;
                for (int k = l; k <= m; ++k) s += a(k, i) * a(k, j);
                f = (s / a(i, i)) / g;
                for (int k = i; k <= m; ++k) a(k, j) += f * a(k, i);
            }
            for (int j = i; j <= m; ++j) a(j, i) /= g;
        } else {
            // A zero column had no reflection, so it starts as a unit vector once the 1 is added
            // below.
            for (int j = i; j <= m; ++j) a(j, i) = 0.0;
        }
        a(i, i) += 1.0;
    }
    // Diagonalisation of the bidiagonal form.
    for (int k = n; k >= 1; --k) {
        for (int its = 1; its <= kMaxSweeps; ++its) {
            bool cancel = true;
            int nm = 0;
            for (l = k; l >= 1; --l) {
                nm = l - 1;
                // With finite elements rv1[1] is always negligible, so the search ends at l = 1 at
                // the latest, before w[0] would be read.
                if (negligible(rv1[l], anorm)) {
                    cancel = false;
                    break;
                }
                // A vanishing w[l - 1] splits the matrix as well, but rv1[l] must then be rotated
                // away first, so cancel stays true.
                if (negligible(w[nm], anorm)) break;
            }
            if (cancel) {
                // The chase must shrink each super-diagonal entry it passes and stop where the bulge has
                // vanished; without that a zero singular value ahead of others leaves A != U W V^T.
                double c = 0.0;
                s = 1.0;
                for (int i = l; i <= k; ++i) {
                    f = s * rv1[i];
                    rv1[i] = c * rv1[i];
                    if (negligible(f, anorm)) break;
                    g = w[i];
                    h = std::sqrt(f * f + g * g);
                    w[i] = h;
                    c = g / h;
                    s = -f / h;
                    rotate(a, m, nm, i, c, s);
                }
            }
            double z = w[k];
            // Nothing couples w[k] to the values before it any more. A negative value is made
            // positive by negating column k of V, which leaves U W V^T unchanged.
            if (l == k) {
                if (z < 0.0) {
                    w[k] = -z;
                    for (int j = 1; j <= n; ++j) V(j, k) = -V(j, k);
                }
                break;
            }
            if (its == kMaxSweeps) TRACE("No convergence in SVDCMP iterations");
            double x = w[l];
            nm = k - 1;
            double y = w[nm];
            g = rv1[nm];
            h = rv1[k];
            // The shift comes from the lower end of the block and speeds up convergence. Choosing
            // f + g or f - g by the sign of f below keeps that denominator from cancelling.
            f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
            g = std::sqrt(f * f + 1.0);
            f = ((x - z) * (x + z) + h * ((y / (f >= 0.0 ? f + g : f - g)) - h)) / x;
            double c = 1.0;
            s = 1.0;
            // Each step turns two columns of V and then the same two of U, which moves the
            // unwanted entry one place down until it leaves the block at k.
            for (int j = l; j <= nm; ++j) {
                int i = j + 1;
                g = rv1[i];
                y = w[i];
                h = s * g;
                g = c * g;
                z = std::sqrt(f * f + h * h);
                rv1[j] = z;
                c = f / z;
                s = h / z;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y *= c;
                rotate(V, n, j, i, c, s);
                z = std::sqrt(f * f + h * h);
                w[j] = z;
                // With z = 0 the division is impossible, so c and s keep the values of the
                // rotation just applied to V.
                if (z != 0.0) {
                    c = f / z;
                    s = h / z;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                rotate(a, m, j, i, c, s);
            }
            rv1[l] = 0.0;
            rv1[k] = f;
            w[k] = x;
        }
    }
    for (int i = 1; i <= n; ++i) wOut.Set(i, 1, w[i]);
    return v;
}

CMatrix CMatrix::SolveLeastSquares(const CMatrix& b) {
    const int n = m_columns;
    CMatrix w(n, 1);
    CMatrix v = SVD(w);
    // An empty V means that there were fewer rows than columns; the answer is then a zero column
    // of the expected length.
    if (v.GetRows() != n) return CMatrix(n, 1);
    CMatrix winv(n, n);
    for (int i = 1; i <= n; ++i) {
        double wi = w.At(i, 1);
        // A dropped value gets 0 in place of a huge inverse, so the solution has no part along
        // that column of V: 4 gives 0.25, 1e-8 gives 0.
        winv.At(i, i) = std::fabs(wi) > kCutOff ? 1.0 / wi : 0.0;
    }
    // The matrix holds U by now, so Transpose() is U^T and the line computes V W^-1 U^T b.
    return (v * winv) * (Transpose() * b);
}

CMatrix CMatrix::CenterColumns(CMatrix& centroid) const {
    assert(m_columns == 3);
    CMatrix out(*this);
    for (int c = 1; c <= 3 && c <= m_columns; ++c) {
        double sum = 0.0;
        for (int r = 1; r <= m_rows; ++r) sum += At(r, c);
        // Without rows the mean is 0 instead of a division by zero. A column 1, 3, 8 has mean 4
        // and becomes -3, -1, 4.
        double mean = m_rows > 0 ? sum / m_rows : 0.0;
        centroid.Set(c, 1, mean);
        for (int r = 1; r <= m_rows; ++r) out.At(r, c) -= mean;
    }
    return out;
}

double CMatrix::ColumnStats(double& minimum, double& maximum) const {
    minimum = maximum = 0.0;
    double sum = 0.0;
    for (int r = 1; r <= m_rows && m_columns >= 1; ++r) {
        double x = At(r, 1);
        // The first element replaces the starting zeros; otherwise a column of 5 and 7 would
        // report a minimum of 0.
        if (r == 1 || x < minimum) minimum = x;
        if (r == 1 || x > maximum) maximum = x;
        sum += x * x;
    }
    return sum;
}

bool CMatrix::SumSquaresAbove(double limit) const {
    double lo, hi;
    // The comparison is strict: a sum equal to the limit is not above it.
    return ColumnStats(lo, hi) > limit;
}

CMatrix CMatrix::RotationsToZ(CMatrix& rx) const {
    assert(rx.m_rows == 3 && rx.m_columns == 3);
    double x = Get(1, 1), y = Get(2, 1), z = Get(3, 1);
    CMatrix ry(3, 3);
    rx.Zero();
    // Here d would be close to zero and could not serve as a divisor. Rx becomes the identity and
    // a quarter turn about Y takes +X onto +Z.
    if (std::fabs(y) < kTiny && std::fabs(z) < kTiny) {
        for (int i = 1; i <= 3; ++i) rx.Set(i, i, 1.0);
        ry.At(1, 3) = -1.0;
        ry.At(2, 2) = 1.0;
        ry.At(3, 1) = 1.0;
        return ry;
    }
    double d = std::sqrt(y * y + z * z);
    double len = std::sqrt(x * x + d * d);
    // Rx clears y and Ry then clears x. For (12, 3, 4), d is 5 and len is 13: Rx gives (12, 0, 5)
    // and Ry turns that into (0, 0, 13).
    double ca = z / d, sa = -y / d, cb = d / len, sb = -x / len;
    rx.Set(1, 1, 1.0);
    rx.Set(2, 2, ca);
    rx.Set(2, 3, sa);
    rx.Set(3, 2, -sa);
    rx.Set(3, 3, ca);
    ry.At(1, 1) = cb;
    ry.At(1, 3) = sb;
    ry.At(2, 2) = 1.0;
    ry.At(3, 1) = -sb;
    ry.At(3, 3) = cb;
    return ry;
}
