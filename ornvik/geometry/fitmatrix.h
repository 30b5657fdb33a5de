// The lighter matrix and vector pair of the constrained fits: indexed from a stored base, with row, column
// and block access and an inverse by LU decomposition; and the pivot record of that decomposition.
#pragma once
#include <cstddef>
#include <vector>

class HitView;

class FitVector {
public:
    FitVector() = default;
    FitVector(int size, int base);
    FitVector(double x, double y, double z, int base);
    FitVector(const FitVector&) = default;
    FitVector(FitVector&&) = default;
    FitVector& operator=(const FitVector&) = default;
    FitVector& operator=(FitVector&&) = default;
    virtual ~FitVector() = default;

    int GetSize() const { return int(m_elements.size()); }
    int GetBase() const { return m_base; }
    double& operator[](int i);
    double operator[](int i) const;
    // -1 for the first or the last index.
    FitVector SubVector(int first, int last) const;
    void SetRange(int first, int last, const FitVector& v);
    double Norm() const;

    FitVector operator+(const FitVector& v) const;
    FitVector operator-(const FitVector& v) const;
    FitVector operator/(double s) const;
    FitVector& operator+=(const FitVector& v);
    FitVector& operator-=(const FitVector& v);
    FitVector& operator*=(double s);
    FitVector& operator/=(double s);
    void Fill(double value);

    double* Data() { return m_elements.data(); }
    const double* Data() const { return m_elements.data(); }

private:
    int m_base = 1;
    std::vector<double> m_elements;
};

double Dot(const FitVector& a, const FitVector& b);

class FitIndexVector {
public:
    FitIndexVector(int size, int base) : m_base(base), m_elements(std::size_t(size > 0 ? size : 0), 0) {}
    virtual ~FitIndexVector() = default;
    int& operator[](int i) { return m_elements[std::size_t(i - m_base)]; }
    int operator[](int i) const { return m_elements[std::size_t(i - m_base)]; }

private:
    int m_base;
    std::vector<int> m_elements;
};

class FitMatrix {
public:
    FitMatrix() = default;
    FitMatrix(int rows, int columns, int base);
    // A 1 x n row.
    explicit FitMatrix(const FitVector& v);
    // n x 3: the X, Y, Z of each hit, unchanged.
    FitMatrix(const HitView& hits, int base);
    FitMatrix(const FitMatrix&) = default;
    FitMatrix(FitMatrix&&) = default;
    FitMatrix& operator=(const FitMatrix&) = default;
    FitMatrix& operator=(FitMatrix&&) = default;
    virtual ~FitMatrix() = default;

    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    int GetBase() const { return m_base; }
    double& At(int row, int column) { return m_elements[Index(row, column)]; }
    double At(int row, int column) const { return m_elements[Index(row, column)]; }

    // In every range -1 means the first (as first index) or the last (as last index).
    FitVector Row(int row, int first, int last) const;
    FitVector Column(int column, int first, int last) const;
    void SetRow(int row, int first, int last, const FitVector& v);
    void SetColumn(int first, int last, int column, const FitVector& v);
    void SetBlock(int firstRow, int lastRow, int firstColumn, int lastColumn, const FitMatrix& m);
    FitMatrix SubMatrix(int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    FitMatrix Transpose() const;

    FitMatrix operator*(const FitMatrix& b) const;
    FitVector operator*(const FitVector& v) const;
    FitMatrix operator+(const FitMatrix& b) const;
    FitMatrix operator-(const FitMatrix& b) const;
    // A divisor of 0.0 gives a zero matrix.
    FitMatrix operator/(double s) const;
    FitMatrix& operator+=(const FitMatrix& b);
    FitMatrix& operator-=(const FitMatrix& b);
    FitMatrix& operator*=(double s);
    // A divisor of 0.0 changes nothing.
    FitMatrix& operator/=(double s);
    void Fill(double value);

    // 0, or -1 for a matrix with an all-zero row (left unchanged).
    int LUDecompose(FitIndexVector& pivots, double& parity);
    void LUBackSubstitute(const FitIndexVector& pivots, FitVector& b) const;
    // An empty matrix when the matrix has an all-zero row.
    FitMatrix Inverse() const;

    double* Data() { return m_elements.data(); }
    const double* Data() const { return m_elements.data(); }

private:
    std::size_t Index(int row, int column) const {
        return std::size_t(row - m_base) * std::size_t(m_columns) + std::size_t(column - m_base);
    }
    int FirstOr(int i) const { return i == -1 ? m_base : i; }
    int LastRowOr(int i) const { return i == -1 ? m_base + m_rows - 1 : i; }
    int LastColumnOr(int i) const { return i == -1 ? m_base + m_columns - 1 : i; }

    int m_rows = 0;
    int m_columns = 0;
    int m_base = 1;
    std::vector<double> m_elements;
};

FitMatrix operator*(double s, const FitMatrix& m);
