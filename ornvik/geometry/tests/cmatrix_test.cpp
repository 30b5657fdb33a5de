/*
 * Checks CMatrix: copying and arithmetic, singular value decomposition, least squares, column
 * statistics and the rotations onto Z. The decomposition tests share one pattern: SVD overwrites
 * the matrix it is called on with U, fills w and returns V, so each keeps the original in a and
 * decomposes a copy. ReconstructionError then multiplies the factors back and compares them with
 * a. Random inputs use fixed seeds, so that a failure can be repeated.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include "ornvik/geometry/cmatrix.h"

namespace {
// Fills row by row, so Make(2, 3, {1, 2, 3, 4, 5, 6}) has 4 at (2, 1). values must hold at least
// rows * columns numbers, as the iterator is not checked.
CMatrix Make(int rows, int columns, std::initializer_list<double> values) {
    CMatrix m(rows, columns);
    auto it = values.begin();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) m.Set(r, c, *it++);
    return m;
}

// Largest |A - U diag(w) V^T|.
double ReconstructionError(const CMatrix& a, const CMatrix& u, const CMatrix& w, const CMatrix& v) {
    double worst = 0.0;
    for (int i = 1; i <= a.GetRows(); ++i)
        for (int j = 1; j <= a.GetColumns(); ++j) {
            double s = 0.0;
            // V is used untransposed, hence Get(j, k): the k-th singular vector is column k of v.
            for (int k = 1; k <= a.GetColumns(); ++k) s += u.Get(i, k) * w.Get(k, 1) * v.Get(j, k);
            worst = std::max(worst, std::fabs(s - a.Get(i, j)));
        }
    return worst;
}

TEST(CMatrix, EmptyMatricesCopyAndAssign) {
    CMatrix empty;
    CMatrix copy(empty);
    CMatrix assigned(2, 2);
    // Assigning an empty matrix must also take over its size, not just drop the elements.
    assigned = empty;
    EXPECT_EQ(copy.GetRows(), 0);
    EXPECT_EQ(assigned.GetColumns(), 0);
    CMatrix m = Make(2, 2, {1, 2, 3, 4});
    // Self-assignment must keep the elements; an assignment that released its storage before
    // copying would lose them.
    m = m;
    EXPECT_EQ(m.Get(2, 1), 3.0);
}

TEST(CMatrix, CopiesAreDeepAndIndexesOneBased) {
    CMatrix a = Make(2, 3, {1, 2, 3, 4, 5, 6});
    CMatrix b(a);
    // Changing the copy must not show in a, which would happen if the two shared storage.
    b.Set(1, 1, 9.0);
    EXPECT_EQ(a.Get(1, 1), 1.0);
    EXPECT_EQ(a.Get(2, 3), 6.0);
    CMatrix t = a.Transpose();
    EXPECT_EQ(t.GetRows(), 3);
    EXPECT_EQ(t.Get(3, 2), 6.0);
    // The product with the transpose holds the dot products of the rows: 1 + 4 + 9 = 14 and 4 + 10
    // + 18 = 32.
    CMatrix p = a * t;
    EXPECT_EQ(p.Get(1, 1), 14.0);
    EXPECT_EQ(p.Get(2, 1), 32.0);
    CMatrix s = 2.0 * a + a;
    EXPECT_EQ(s.Get(2, 2), 15.0);
    CMatrix col(1.0, 2.0, 3.0);
    CMatrix sq = Make(3, 3, {1, 0, 0, 0, 2, 0, 0, 0, 3});
    EXPECT_EQ(sq.MulColumn(col).Get(3, 1), 9.0);
}

// Singular values are not sorted and not negative: 1, -3, 2 come back as 1, 3, 2, the sign going
// into the vectors. Code that needs an order, such as FindPrincipalAxes, has to sort them itself.
TEST(CMatrix, SingularValuesOfADiagonalStayInColumnOrder) {
    CMatrix a = Make(3, 3, {1, 0, 0, 0, -3, 0, 0, 0, 2});
    CMatrix u(a), w(3, 1);
    CMatrix v = u.SVD(w);
    EXPECT_DOUBLE_EQ(w.Get(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(w.Get(2, 1), 3.0);
    EXPECT_DOUBLE_EQ(w.Get(3, 1), 2.0);
    EXPECT_LT(ReconstructionError(a, u, w, v), 1e-15);
}

TEST(CMatrix, ZeroColumnGivesAZeroSingularValueWhereverItStands) {
    // A zero first column, as the centred hits of a plane normal to X give, once left A != U W V^T.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    // The zero column takes each of the four positions in turn, since the result must not depend
    // on where it stands.
    for (int zero = 1; zero <= 4; ++zero) {
        CMatrix a(6, 4);
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 4; ++c) a.Set(r, c, c == zero ? 0.0 : value(random));
        CMatrix u(a), w(4, 1);
        CMatrix v = u.SVD(w);
        double smallest = w.Get(1, 1), largest = 0.0;
        for (int i = 1; i <= 4; ++i) {
            EXPECT_GE(w.Get(i, 1), 0.0);
            smallest = std::min(smallest, w.Get(i, 1));
            largest = std::max(largest, w.Get(i, 1));
        }
        // Rounding may leave a tiny value instead of an exact 0, so the bound is relative to the
        // largest singular value.
        EXPECT_LT(smallest, 1e-15 * largest) << zero;
        EXPECT_LT(ReconstructionError(a, u, w, v), 1e-9) << zero;
    }
}

TEST(CMatrix, DecompositionOfAGeneralMatrix) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-10.0, 10.0);
    CMatrix a(8, 5);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 5; ++c) a.Set(r, c, value(random));
    CMatrix u(a), w(5, 1);
    CMatrix v = u.SVD(w);
    EXPECT_LT(ReconstructionError(a, u, w, v), 1e-12);
    // A small reconstruction error does not prove the factors orthogonal, so the columns of U and
    // V are checked on their own: both products must be the 5 by 5 identity.
    CMatrix utu = u.Transpose() * u, vtv = v.Transpose() * v;
    for (int i = 1; i <= 5; ++i)
        for (int j = 1; j <= 5; ++j) {
            EXPECT_NEAR(utu.Get(i, j), i == j ? 1.0 : 0.0, 1e-12);
            EXPECT_NEAR(vtv.Get(i, j), i == j ? 1.0 : 0.0, 1e-12);
        }
}

TEST(CMatrix, DecompositionIsAsExactAtEveryScale) {
    // Points on a strip a thousandth as wide as it is long, in a tilted plane: what counts as negligible
    // follows the matrix's own size, so the normal comes out exact whether the strip is 1e-6 or 1e6 long.
    const double n[3] = {2.0 / 7, 3.0 / 7, 6.0 / 7}, e1[3] = {3.0 / 7, -6.0 / 7, 2.0 / 7};
    // e2 is the cross product of n and e1, which are perpendicular unit vectors, so the three form
    // an orthonormal frame and n is the true normal of the strip.
    const double e2[3] = {n[1] * e1[2] - n[2] * e1[1], n[2] * e1[0] - n[0] * e1[2], n[0] * e1[1] - n[1] * e1[0]};
    std::mt19937 random(3);
    std::uniform_real_distribution<double> value(-0.5, 0.5);
    for (double scale : {1e-6, 1.0, 1e6}) {
        CMatrix a(12, 3);
        for (int r = 1; r <= 12; ++r) {
            double x = value(random), y = 1e-3 * value(random);
            for (int c = 1; c <= 3; ++c) a.Set(r, c, scale * (x * e1[c - 1] + y * e2[c - 1]));
        }
        CMatrix u(a), w(3, 1);
        CMatrix v = u.SVD(w);
        // The normal belongs to the smallest singular value, which has to be searched for because
        // the values come unsorted.
        int smallest = 1;
        for (int k = 2; k <= 3; ++k)
            if (w.Get(k, 1) < w.Get(smallest, 1)) smallest = k;
        // The sine of the angle between the decomposition's normal and the true one.
        const double x = v.Get(1, smallest), y = v.Get(2, smallest), z = v.Get(3, smallest);
        // The length of the cross product ignores the normal's sign, which the decomposition may
        // choose either way. This bound does not grow with the scale, while the one on the
        // reconstruction does.
        EXPECT_LT(std::hypot(y * n[2] - z * n[1], z * n[0] - x * n[2], x * n[1] - y * n[0]), 1e-12) << scale;
        EXPECT_LT(ReconstructionError(a, u, w, v), 1e-14 * scale) << scale;
    }
}

// Two rows cannot determine three columns: SVD answers with an empty matrix, yet SolveLeastSquares
// still returns one row for each unknown.
TEST(CMatrix, FewerRowsThanColumnsIsRefused) {
    CMatrix a(2, 3), w(3, 1);
    EXPECT_EQ(a.SVD(w).GetRows(), 0);
    CMatrix b(2, 1);
    CMatrix x = a.SolveLeastSquares(b);
    EXPECT_EQ(x.GetRows(), 3);
}

TEST(CMatrix, LeastSquaresOfAnOverdeterminedSystem) {
    // y = 2x + 1 through four points: exact.
    CMatrix a = Make(4, 2, {0, 1, 1, 1, 2, 1, 3, 1});
    CMatrix b = Make(4, 1, {1, 3, 5, 7});
    CMatrix x = a.SolveLeastSquares(b);
    EXPECT_NEAR(x.Get(1, 1), 2.0, 1e-14);
    EXPECT_NEAR(x.Get(2, 1), 1.0, 1e-14);
}

TEST(CMatrix, RankDeficientSolveGivesTheMinimumNorm) {
    // Two equal columns: x1 + x2 = 2 has the minimum-norm solution (1, 1).
    CMatrix a = Make(3, 2, {1, 1, 1, 1, 1, 1});
    CMatrix b = Make(3, 1, {2, 2, 2});
    CMatrix x = a.SolveLeastSquares(b);
    EXPECT_NEAR(x.Get(1, 1), 1.0, 1e-12);
    EXPECT_NEAR(x.Get(2, 1), 1.0, 1e-12);
}

TEST(CMatrix, CutOffIsAbsoluteAtOneMillionth) {
    // diag(1, s): the second unknown survives only when s is above 1e-6.
    for (double s : {1e-6, 1.000001e-6}) {
        CMatrix a = Make(2, 2, {1, 0, 0, s});
        CMatrix b = Make(2, 1, {1, s});
        CMatrix x = a.SolveLeastSquares(b);
        EXPECT_NEAR(x.Get(1, 1), 1.0, 1e-12);
        EXPECT_NEAR(x.Get(2, 1), s > 1e-6 ? 1.0 : 0.0, 1e-9) << s;
    }
}

TEST(CMatrix, ColumnHelpers) {
    CMatrix one = Make(1, 1, {-2});
    double lo, hi;
    // ColumnStats returns the sum of squares, here (-2) * (-2) = 4, and a single element is both
    // minimum and maximum.
    EXPECT_EQ(one.ColumnStats(lo, hi), 4.0);
    EXPECT_EQ(lo, -2.0);
    EXPECT_EQ(hi, -2.0);
    CMatrix col = Make(2, 1, {std::sqrt(0.5e-8), std::sqrt(0.5e-8)});
    double sum = col.ColumnStats(lo, hi);
    // The comparison is strict. Passing the sum ColumnStats computed, not 1e-8, makes the two
    // sides equal in spite of the rounding in the roots.
    EXPECT_EQ(col.SumSquaresAbove(sum), false);
    EXPECT_EQ(col.SumSquaresAbove(sum * 0.999), true);

    CMatrix points = Make(3, 3, {0, 0, 0, 3, 0, 6, 0, 3, 0});
    CMatrix centroid(3, 1);
    // The column means are 1, 1 and 2, so element (2, 3) becomes 6 - 2 = 4 in the result while
    // points keeps its 6.
    CMatrix centred = points.CenterColumns(centroid);
    EXPECT_EQ(centroid.Get(1, 1), 1.0);
    EXPECT_EQ(centroid.Get(3, 1), 2.0);
    EXPECT_EQ(centred.Get(2, 3), 4.0);
    EXPECT_EQ(points.Get(2, 3), 6.0);
}

TEST(CMatrix, RotationsTurnTheDirectionOntoZ) {
    // Besides a general direction, the list holds negative axis directions, where one or more
    // components that the angles are formed from are zero.
    for (CMatrix d : {CMatrix(1, 2, 3), CMatrix(-1, 0, 0), CMatrix(0, -1, 0), CMatrix(0, 0, -2)}) {
        CMatrix rx(3, 3);
        CMatrix ry = d.RotationsToZ(rx);
        // The order matters: rx, filled through the argument, is applied first and the returned ry
        // second.
        CMatrix turned = ry * (rx * d);
        double len = std::sqrt(d.Get(1, 1) * d.Get(1, 1) + d.Get(2, 1) * d.Get(2, 1) + d.Get(3, 1) * d.Get(3, 1));
        EXPECT_NEAR(turned.Get(1, 1), 0.0, 1e-15);
        EXPECT_NEAR(turned.Get(2, 1), 0.0, 1e-15);
        // A rotation keeps the length, but the direction may end on either side of Z, so just the
        // size is compared.
        EXPECT_NEAR(std::fabs(turned.Get(3, 1)), len, 1e-14);
    }
    CMatrix rx(3, 3);
    CMatrix ry = CMatrix(-1, 0, 0).RotationsToZ(rx);
    // Pins the side for one case: (-1, 0, 0) ends on the negative Z axis, which code relying on
    // the sign has to allow for.
    EXPECT_EQ((ry * (rx * CMatrix(-1, 0, 0))).Get(3, 1), -1.0);
}
}  // namespace
