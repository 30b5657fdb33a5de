// The program's dense matrix of doubles with 1-based element access, its singular value decomposition and
// the least-squares solve built on it.
#pragma once
#include "framework/core/object.h"

class CMatrix : public CObject {
public:
    CMatrix() = default;
    CMatrix(int rows, int columns);
    CMatrix(const CMatrix& other);
    // A 3 x 1 column.
    CMatrix(double x, double y, double z);
    ~CMatrix() override;
    CMatrix& operator=(const CMatrix& other);

    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    // Outside the matrix Get answers 0.0 and Set does nothing.
    double Get(int row, int column) const;
    void Set(int row, int column, double value);
    void Zero();

    CMatrix Transpose() const;
    CMatrix operator*(const CMatrix& b) const;
    CMatrix operator*(double s) const;
    CMatrix operator+(const CMatrix& b) const;
    CMatrix MulColumn(const CMatrix& v) const;

    // A = U diag(w) V^T: the matrix becomes U, w (columns x 1) receives the singular values, V is returned.
    CMatrix SVD(CMatrix& w);
    // The least-squares x of A x = b; leaves U in the matrix.
    CMatrix SolveLeastSquares(const CMatrix& b);
    // For n x 3 points: the points minus their centroid; the centroid goes to the 3 x 1 output.
    CMatrix CenterColumns(CMatrix& centroid) const;
    // Smallest and largest element of column 1; returns its sum of squares.
    double ColumnStats(double& minimum, double& maximum) const;
    bool SumSquaresAbove(double limit) const;
    // For a 3 x 1 direction: returns Ry and writes Rx with Ry * Rx turning the direction onto +Z.
    CMatrix RotationsToZ(CMatrix& rx) const;

private:
    double& At(int row, int column) { return m_elements[(row - 1) * m_columns + (column - 1)]; }
    double At(int row, int column) const { return m_elements[(row - 1) * m_columns + (column - 1)]; }
    bool Inside(int row, int column) const {
        return row >= 1 && row <= m_rows && column >= 1 && column <= m_columns;
    }

    int m_rows = 0;
    int m_columns = 0;
    double* m_elements = nullptr;
};

CMatrix operator*(double s, const CMatrix& m);
