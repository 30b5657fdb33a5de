#include <gtest/gtest.h>
#include <cmath>
#include "ornvik/geometry/fitmatrix.h"
#include "ornvik/geometry/hitview.h"

namespace {
FitMatrix Make(int rows, int columns, std::initializer_list<double> values) {
    FitMatrix m(rows, columns, 1);
    auto it = values.begin();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) m.At(r, c) = *it++;
    return m;
}

void ExpectEqual(const FitMatrix& a, std::initializer_list<double> values) {
    auto it = values.begin();
    for (int r = 1; r <= a.GetRows(); ++r)
        for (int c = 1; c <= a.GetColumns(); ++c) EXPECT_DOUBLE_EQ(a.At(r, c), *it++) << r << "," << c;
}

TEST(FitMatrix, InverseSwapsRowsWhenItMust) {
    FitMatrix a = Make(2, 2, {0, 1, 1, 0});
    ExpectEqual(a.Inverse(), {0, 1, 1, 0});
    FitMatrix b = Make(3, 3, {4, 1, 0, 1, 3, 1, 0, 1, 2});
    FitMatrix product = b * b.Inverse();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_NEAR(product.At(r, c), r == c ? 1.0 : 0.0, 1e-15);
}

TEST(FitMatrix, AZeroRowIsRefusedAndLeftUnchanged) {
    FitMatrix a = Make(2, 2, {1, 2, 0, 0});
    FitIndexVector pivots(2, 1);
    double parity;
    EXPECT_EQ(a.LUDecompose(pivots, parity), -1);
    ExpectEqual(a, {1, 2, 0, 0});
    EXPECT_EQ(a.Inverse().GetRows(), 0);
}

TEST(FitMatrix, SingularWithoutAZeroRowGivesHugeFiniteEntries) {
    FitMatrix inverse = Make(2, 2, {1, 2, 2, 4}).Inverse();
    ASSERT_EQ(inverse.GetRows(), 2);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_TRUE(std::isfinite(inverse.At(r, c)));
            EXPECT_GT(std::fabs(inverse.At(r, c)), 1e19);
        }
}

TEST(FitMatrix, DivisionByZero) {
    FitMatrix a = Make(1, 2, {3, 4});
    ExpectEqual(a / 0.0, {0, 0});
    a /= 0.0;
    ExpectEqual(a, {3, 4});
    a /= 2.0;
    ExpectEqual(a, {1.5, 2});
}

TEST(FitMatrix, RowsColumnsAndBlocks) {
    FitMatrix a = Make(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    FitVector row = a.Row(2, -1, -1);
    EXPECT_EQ(row.GetSize(), 3);
    EXPECT_EQ(row[1], 4.0);
    EXPECT_EQ(row[3], 6.0);
    FitVector column = a.Column(3, 2, -1);
    EXPECT_EQ(column.GetSize(), 2);
    EXPECT_EQ(column[1], 6.0);
    FitMatrix block = a.SubMatrix(2, 3, 1, 2);
    ExpectEqual(block, {4, 5, 7, 8});
    a.SetBlock(1, 2, 2, 3, Make(2, 2, {0, 0, 0, 0}));
    ExpectEqual(a, {1, 0, 0, 4, 0, 0, 7, 8, 9});
    a.SetRow(3, 1, 2, FitVector(5, 5, 5, 1));
    a.SetColumn(-1, -1, 1, FitVector(-1, -2, -3, 1));
    ExpectEqual(a, {-1, 0, 0, -2, 0, 0, -3, 5, 9});
    ExpectEqual(Make(2, 3, {1, 2, 3, 4, 5, 6}).Transpose(), {1, 4, 2, 5, 3, 6});
    FitVector product = Make(2, 3, {1, 2, 3, 4, 5, 6}) * FitVector(1, 1, 1, 1);
    EXPECT_EQ(product[2], 15.0);
    ExpectEqual(FitMatrix(FitVector(1, 2, 3, 1)), {1, 2, 3});
}

TEST(FitVector, SubVectorKeepsTheBase) {
    FitVector v(7, 1);
    for (int i = 1; i <= 7; ++i) v[i] = i * 10.0;
    FitVector sub = v.SubVector(4, 6);
    EXPECT_EQ(sub.GetSize(), 3);
    EXPECT_EQ(sub.GetBase(), 1);
    EXPECT_EQ(sub[1], 40.0);
    EXPECT_EQ(sub[3], 60.0);
    v.SetRange(1, 2, FitVector(-1, -2, -3, 1));
    EXPECT_EQ(v[2], -2.0);
    EXPECT_EQ(v[3], 30.0);
    FitVector a(3, 4, 0, 1);
    EXPECT_EQ(a.Norm(), 5.0);
    EXPECT_EQ(Dot(a, FitVector(1, 1, 1, 1)), 7.0);
    EXPECT_EQ((a - a / 2.0)[1], 1.5);
}

TEST(FitMatrix, HitsLoadInListOrder) {
    const double xyz[] = {1, 2, 3, -9, 4, 5, 6, -9, 7, 8, 9, -9};
    FitMatrix hits(HitView(xyz, 3, 4), 1);
    ExpectEqual(hits, {1, 2, 3, 4, 5, 6, 7, 8, 9});
}
}  // namespace
