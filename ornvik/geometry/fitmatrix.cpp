/*
 * Keeps vectors and matrices of doubles in flat arrays, matrices row by row, and finds an element
 * by subtracting the stored base from its index. Whole-object arithmetic runs over the storage
 * directly, while range access goes through the base. Linear systems take two calls in order:
 * LUDecompose overwrites the matrix with its factors and records the row swaps, then
 * LUBackSubstitute needs both for each right-hand side. Inverse does this on a copy, one unit
 * column at a time.
 */
#include "fitmatrix.h"
#include <cassert>
#include <cmath>
#include "hitview.h"

FitVector::FitVector(int size, int base) : m_base(base), m_elements(size_t(size > 0 ? size : 0), 0.0) {}

FitVector::FitVector(double x, double y, double z, int base) : m_base(base), m_elements{x, y, z} {}

double& FitVector::operator[](int i) {
    assert(i - m_base >= 0 && i - m_base < GetSize());
    return m_elements[size_t(i - m_base)];
}

double FitVector::operator[](int i) const {
    assert(i - m_base >= 0 && i - m_base < GetSize());
    return m_elements[size_t(i - m_base)];
}

// The copy is numbered from this vector's base again, wherever the range began: with base 1,
// SubVector(3, 5) returns elements 1 to 3.
FitVector FitVector::SubVector(int first, int last) const {
    if (first == -1) first = m_base;
    if (last == -1) last = m_base + GetSize() - 1;
    FitVector out(last - first + 1, m_base);
    for (int i = first; i <= last; ++i) out.m_elements[size_t(i - first)] = (*this)[i];
    return out;
}

// The source is read from its first stored element whatever its base, and elements beyond the
// range's length are ignored.
void FitVector::SetRange(int first, int last, const FitVector& v) {
    if (first == -1) first = m_base;
    if (last == -1) last = m_base + GetSize() - 1;
    assert(v.GetSize() >= last - first + 1);
    for (int i = first; i <= last; ++i) (*this)[i] = v.m_elements[size_t(i - first)];
}

double FitVector::Norm() const { return std::sqrt(Dot(*this, *this)); }

FitVector FitVector::operator+(const FitVector& v) const {
    FitVector out(*this);
    return out += v;
}

FitVector FitVector::operator-(const FitVector& v) const {
    FitVector out(*this);
    return out -= v;
}

FitVector FitVector::operator/(double s) const {
    FitVector out(*this);
    return out /= s;
}

FitVector& FitVector::operator+=(const FitVector& v) {
    assert(v.GetSize() == GetSize() && v.m_base == m_base);
    // The double bound matters where assertions are compiled out: vectors of unequal size then
    // combine only over their common length.
    for (size_t i = 0; i < m_elements.size() && i < v.m_elements.size(); ++i) m_elements[i] += v.m_elements[i];
    return *this;
}

FitVector& FitVector::operator-=(const FitVector& v) {
    assert(v.GetSize() == GetSize() && v.m_base == m_base);
    for (size_t i = 0; i < m_elements.size() && i < v.m_elements.size(); ++i) m_elements[i] -= v.m_elements[i];
    return *this;
}

FitVector& FitVector::operator*=(double s) {
    for (double& x : m_elements) x *= s;
    return *this;
}

FitVector& FitVector::operator/=(double s) {
    for (double& x : m_elements) x /= s;
    return *this;
}

void FitVector::Fill(double value) {
    for (double& x : m_elements) x = value;
}

double Dot(const FitVector& a, const FitVector& b) {
    assert(a.GetSize() == b.GetSize() && a.GetBase() == b.GetBase());
    double s = 0.0;
    for (int i = 0; i < a.GetSize() && i < b.GetSize(); ++i) s += a.Data()[i] * b.Data()[i];
    return s;
}

// The element count uses the members already clamped, which works because they are declared before
// m_elements. A negative size thus gives an empty matrix, not a huge unsigned count.
FitMatrix::FitMatrix(int rows, int columns, int base)
    : m_rows(rows > 0 ? rows : 0), m_columns(columns > 0 ? columns : 0), m_base(base),
      m_elements(size_t(m_rows) * size_t(m_columns), 0.0) {}

FitMatrix::FitMatrix(const FitVector& v)
    : m_rows(1), m_columns(v.GetSize()), m_base(v.GetBase()), m_elements(v.Data(), v.Data() + v.GetSize()) {}

FitMatrix::FitMatrix(const HitView& hits, int base) : m_rows(hits.GetCount()), m_columns(3), m_base(base) {
    m_elements.reserve(size_t(m_rows) * 3);
    for (int i = 0; i < m_rows; ++i) m_elements.insert(m_elements.end(), hits.At(i), hits.At(i) + 3);
}

FitVector FitMatrix::Row(int row, int first, int last) const {
    first = FirstOr(first);
    last = LastColumnOr(last);
    FitVector out(last - first + 1, m_base);
    for (int j = first; j <= last; ++j) out[m_base + j - first] = At(row, j);
    return out;
}

FitVector FitMatrix::Column(int column, int first, int last) const {
    first = FirstOr(first);
    last = LastRowOr(last);
    FitVector out(last - first + 1, m_base);
    for (int i = first; i <= last; ++i) out[m_base + i - first] = At(i, column);
    return out;
}

void FitMatrix::SetRow(int row, int first, int last, const FitVector& v) {
    first = FirstOr(first);
    last = LastColumnOr(last);
    assert(v.GetSize() >= last - first + 1);
    for (int j = first; j <= last; ++j) At(row, j) = v.Data()[j - first];
}

// The row range comes before the column here, while SetRow takes its row first. All three are
// ints, so a mixed-up order still compiles.
void FitMatrix::SetColumn(int first, int last, int column, const FitVector& v) {
    first = FirstOr(first);
    last = LastRowOr(last);
    assert(v.GetSize() >= last - first + 1);
    for (int i = first; i <= last; ++i) At(i, column) = v.Data()[i - first];
}

// The two matrices may have different bases: the block is taken from the upper left corner of m,
// counted from the base of m.
void FitMatrix::SetBlock(int firstRow, int lastRow, int firstColumn, int lastColumn, const FitMatrix& m) {
    firstRow = FirstOr(firstRow);
    lastRow = LastRowOr(lastRow);
    firstColumn = FirstOr(firstColumn);
    lastColumn = LastColumnOr(lastColumn);
    assert(m.m_rows >= lastRow - firstRow + 1 && m.m_columns >= lastColumn - firstColumn + 1);
    for (int i = firstRow; i <= lastRow; ++i)
        for (int j = firstColumn; j <= lastColumn; ++j)
            At(i, j) = m.At(m.m_base + i - firstRow, m.m_base + j - firstColumn);
}

FitMatrix FitMatrix::SubMatrix(int firstRow, int lastRow, int firstColumn, int lastColumn) const {
    firstRow = FirstOr(firstRow);
    lastRow = LastRowOr(lastRow);
    firstColumn = FirstOr(firstColumn);
    lastColumn = LastColumnOr(lastColumn);
    FitMatrix out(lastRow - firstRow + 1, lastColumn - firstColumn + 1, m_base);
    for (int i = firstRow; i <= lastRow; ++i)
        for (int j = firstColumn; j <= lastColumn; ++j)
            out.At(m_base + i - firstRow, m_base + j - firstColumn) = At(i, j);
    return out;
}

FitMatrix FitMatrix::Transpose() const {
    FitMatrix out(m_columns, m_rows, m_base);
    // Works on zero-based storage places. In a 2 x 3 matrix the last element of the first row, at
    // place 2, goes to place 2 * 2 + 0 = 4.
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_columns; ++j)
            out.m_elements[size_t(j) * size_t(m_rows) + size_t(i)] = m_elements[size_t(i) * size_t(m_columns) + size_t(j)];
    return out;
}

FitMatrix FitMatrix::operator*(const FitMatrix& b) const {
    assert(m_columns == b.m_rows && m_base == b.m_base);
    FitMatrix out(m_rows, b.m_columns, m_base);
    // Without assertions a mismatch returns zeros of the outer size instead of reading past the
    // rows of b.
    if (m_columns != b.m_rows) return out;
    // Row by row through B, so each element still sums over k in order.
    for (int i = 0; i < m_rows; ++i) {
        double* c = &out.m_elements[size_t(i) * size_t(b.m_columns)];
        for (int k = 0; k < m_columns; ++k) {
            double aik = m_elements[size_t(i) * size_t(m_columns) + size_t(k)];
            const double* bk = &b.m_elements[size_t(k) * size_t(b.m_columns)];
            for (int j = 0; j < b.m_columns; ++j) c[j] += aik * bk[j];
        }
    }
    return out;
}

FitVector FitMatrix::operator*(const FitVector& v) const {
    assert(v.GetSize() == m_columns && v.GetBase() == m_base);
    FitVector out(m_rows, m_base);
    if (v.GetSize() != m_columns) return out;
    for (int i = 0; i < m_rows; ++i) {
        const double* row = &m_elements[size_t(i) * size_t(m_columns)];
        double s = 0.0;
        for (int j = 0; j < m_columns; ++j) s += row[j] * v.Data()[j];
        out.Data()[i] = s;
    }
    return out;
}

FitMatrix FitMatrix::operator+(const FitMatrix& b) const {
    FitMatrix out(*this);
    // Sums and differences are numbered from 1 whatever the operands' bases, unlike products,
    // which keep the base. The addition itself goes by storage place, so it needs equal shapes but
    // not equal bases.
    out.m_base = 1;
    return out += b;
}

FitMatrix FitMatrix::operator-(const FitMatrix& b) const {
    FitMatrix out(*this);
    out.m_base = 1;
    return out -= b;
}

FitMatrix FitMatrix::operator/(double s) const {
    FitMatrix out(m_rows, m_columns, 1);
    if (s != 0.0)
        for (size_t i = 0; i < m_elements.size(); ++i) out.m_elements[i] = m_elements[i] / s;
    return out;
}

FitMatrix operator*(double s, const FitMatrix& m) {
    FitMatrix out(m.GetRows(), m.GetColumns(), 1);
    for (int i = 0, n = m.GetRows() * m.GetColumns(); i < n; ++i) out.Data()[i] = s * m.Data()[i];
    return out;
}

FitMatrix& FitMatrix::operator+=(const FitMatrix& b) {
    assert(m_rows == b.m_rows && m_columns == b.m_columns);
    for (size_t i = 0; i < m_elements.size() && i < b.m_elements.size(); ++i) m_elements[i] += b.m_elements[i];
    return *this;
}

FitMatrix& FitMatrix::operator-=(const FitMatrix& b) {
    assert(m_rows == b.m_rows && m_columns == b.m_columns);
    for (size_t i = 0; i < m_elements.size() && i < b.m_elements.size(); ++i) m_elements[i] -= b.m_elements[i];
    return *this;
}

FitMatrix& FitMatrix::operator*=(double s) {
    for (double& x : m_elements) x *= s;
    return *this;
}

FitMatrix& FitMatrix::operator/=(double s) {
    if (s != 0.0)
        for (double& x : m_elements) x /= s;
    return *this;
}

void FitMatrix::Fill(double value) {
    for (double& x : m_elements) x = value;
}

// Crout's elimination in place: U ends up on and above the diagonal, L below it with its unit
// diagonal left out. The product of the two is the original matrix with its rows swapped as pivots
// records. parity is 1 or -1 for an even or odd number of swaps.
int FitMatrix::LUDecompose(FitIndexVector& pivots, double& parity) {
    assert(m_rows == m_columns && m_base == 1);
    const int n = m_rows;
    std::vector<double> scale(size_t(n) + 1, 0.0);
    parity = 1.0;
    for (int i = 1; i <= n; ++i) {
        double big = 0.0;
        // fmax passes over a NaN operand, so a row of nothing but NaN is refused like a row of
        // zeros.
        for (int j = 1; j <= n; ++j) big = std::fmax(big, std::fabs(At(i, j)));
        if (big == 0.0) return -1;
        // Pivots are compared relative to their row's largest element. With rows (10, 1000) and
        // (1, 1) the first column scores 0.01 and 1, so the second row is chosen although 10 is
        // the larger number.
        scale[size_t(i)] = 1.0 / big;
    }
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i < j; ++i) {
            double sum = At(i, j);
            for (int k = 1; k < i; ++k) sum -= At(i, k) * At(k, j);
            At(i, j) = sum;
        }
        double big = 0.0;
        int imax = j;
        for (int i = j; i <= n; ++i) {
            double sum = At(i, j);
            for (int k = 1; k < j; ++k) sum -= At(i, k) * At(k, j);
            At(i, j) = sum;
            double dum = scale[size_t(i)] * std::fabs(sum);
            // A tie goes to the later row. A NaN fails the comparison and is not chosen.
            if (dum >= big) {
                big = dum;
                imax = i;
            }
        }
        if (imax != j) {
            // The whole row moves, with the multipliers already stored in it, so that the swaps
            // can later be applied to a right-hand side one after another.
            for (int k = 1; k <= n; ++k) std::swap(At(imax, k), At(j, k));
            parity = -parity;
            // Only the displaced row's scale is kept: row j is finished, and later columns look
            // only below it.
            scale[size_t(imax)] = scale[size_t(j)];
        }
        pivots[j] = imax;
        // A singular matrix without a zero row therefore still returns 0. Rows (1, 2) and (2, 4)
        // leave 2 - 0.5 * 4 = 0 as the second pivot, stored as 1e-20. A caller that must detect
        // this compares the diagonal with the row sizes, as ConstrainedStep does.
        if (At(j, j) == 0.0) At(j, j) = 1e-20;
        if (j < n) {
            double d = At(j, j);
            for (int i = j + 1; i <= n; ++i) At(i, j) /= d;
        }
    }
    return 0;
}

// Replaces b by the solution. The matrix must hold the factors from LUDecompose with the same
// pivots, and b must be indexed from 1; the factors stay unchanged, so they serve further
// right-hand sides.
void FitMatrix::LUBackSubstitute(const FitIndexVector& pivots, FitVector& b) const {
    const int n = m_rows;
    // Index of the first non-zero element met in b, 0 while there is none. The sums skip the zeros
    // before it, which saves work on the unit columns of Inverse.
    int first = 0;
    for (int i = 1; i <= n; ++i) {
        int ip = pivots[i];
        // Replays swap i while substituting. Since ip is at least i, the elements already solved
        // stay in place.
        double sum = b[ip];
        b[ip] = b[i];
        if (first) {
            for (int j = first; j < i; ++j) sum -= At(i, j) * b[j];
        } else if (sum != 0.0) {
            first = i;
        }
        b[i] = sum;
    }
    // Upwards from the last row, so the elements of b below row i are already the solution.
    for (int i = n; i >= 1; --i) {
        double sum = b[i];
        for (int j = i + 1; j <= n; ++j) sum -= At(i, j) * b[j];
        b[i] = sum / At(i, i);
    }
}

FitMatrix FitMatrix::Inverse() const {
    assert(m_rows == m_columns);
    const int n = m_rows;
    FitMatrix lu(*this);
    // The decomposition demands base 1. Changing the base moves no element, but the inverse comes
    // out numbered from 1 as well.
    lu.m_base = 1;
    FitIndexVector pivots(n, 1);
    double parity;
    if (lu.LUDecompose(pivots, parity) != 0) return FitMatrix();
    FitMatrix out(n, n, 1);
    FitVector column(n, 1);
    for (int j = 1; j <= n; ++j) {
        // The previous solve left its solution in column, so it is cleared before the next unit
        // vector is set.
        column.Fill(0.0);
        column[j] = 1.0;
        lu.LUBackSubstitute(pivots, column);
        for (int i = 1; i <= n; ++i) out.At(i, j) = column[i];
    }
    return out;
}
