/*
 * Checks the plane-geometry helpers and the small LU matrix routines against values that can be
 * worked out by hand. The fixture installs two hooks before a test body runs: one supplies the
 * flag word held in g_flags, the other records the two characters it is called with. Tests steer
 * angle parsing through g_flags and read g_letter and g_code afterwards. SetUp clears those
 * globals and resets the PCS table, so no test depends on what an earlier one left behind. The
 * matrix test needs none of this and runs without the fixture.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "ornvik/geometry/geometryhooks.h"
#include "ornvik/geometry/lumatrix.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/planegeom.h"

namespace {
constexpr double kPi = std::numbers::pi;

DWORD g_flags = 0;
char g_letter = 0, g_code = 0;

class PlaneGeometryTest : public testing::Test {
protected:
    void SetUp() override {
        g_flags = 0;
        g_letter = g_code = 0;
        // The lambdas capture nothing and work on the file-level globals, so a test may change
        // g_flags after SetUp and later calls see the new value.
        SetGeometryHooks({[] { return g_flags; }, [](char letter, char code) {
                              g_letter = letter;
                              g_code = code;
                          }});
        ResetPcsTable(false);
    }
    void TearDown() override { SetGeometryHooks({}); }
};

TEST_F(PlaneGeometryTest, AnglesWrapAndConvert) {
    // One full turn comes off: 3π/2 - 2π = -π/2.
    double a = 3 * kPi / 2;
    WrapAngle(-kPi, kPi, &a);
    EXPECT_NEAR(a, -kPi / 2, 1e-15);
    double inside = 1.0;
    WrapAngle(-kPi, kPi, &inside);
    EXPECT_EQ(inside, 1.0);
    // Infinity cannot be brought into range, so for endless the check is just that the call
    // returns. At 1e300 subtracting 2π leaves a double unchanged, so repeated subtraction would
    // never finish.
    double endless = INFINITY, huge = 1e300;
    WrapAngle(-kPi, kPi, &endless);
    WrapAngle(-kPi, kPi, &huge);
    EXPECT_LE(std::fabs(huge), kPi);

    EXPECT_NEAR(VectorAngleDeg(0, -1), -90.0, 1e-13);
    EXPECT_NEAR(VectorAngleDeg(-1, 0), 180.0, 1e-13);
    double v[3];
    PolarToVector(v, 2.0, 90.0, 5.0);
    EXPECT_NEAR(v[0], 0.0, 1e-15);
    EXPECT_NEAR(v[1], 2.0, 1e-15);
    EXPECT_EQ(v[2], 5.0);
}

TEST_F(PlaneGeometryTest, TypedAnglesInDegreesOrDegreesMinutesSeconds) {
    EXPECT_NEAR(TextToAngle("10.3030"), 10.303, 1e-12);
    EXPECT_EQ(TextToAngle("junk"), 0.0);
    g_flags = kFlagDegMinSec;
    // With the flag set, the digits after the point are read in pairs: 10.3030 is 10 degrees, 30
    // minutes, 30 seconds, or about 10.50833 degrees.
    EXPECT_NEAR(TextToAngle("10.3030"), 10.0 + 30.0 / 60 + 30.0 / 3600, 1e-9);
    EXPECT_NEAR(TextToAngle("-10.3030"), -(10.0 + 30.0 / 60 + 30.0 / 3600), 1e-9);
    // 10.59 is stored as 10.58999...: it still means 59 minutes.
    EXPECT_NEAR(TextToAngle("10.59"), 10.0 + 59.0 / 60, 1e-9);
}

TEST_F(PlaneGeometryTest, AGivenFlagWordDecidesInPlaceOfTheProgramsModes) {
    const DWORD dms = kFlagDegMinSec, plain = 0;
    g_flags = 0;
    EXPECT_NEAR(TextToAngle("12.30000", &dms), 12.5, 1e-9);
    g_flags = kFlagDegMinSec;
    EXPECT_NEAR(TextToAngle("12.5000", &plain), 12.5, 1e-12);
}

TEST_F(PlaneGeometryTest, DistancesAndProjections) {
    // The differences 3, 4, 12 and 84 keep the roots whole: 25, 169 and 7225 give 5, 13 and 85.
    const double a[4] = {0, 0, 0, 0}, b[4] = {3, 4, 12, 84};
    EXPECT_EQ(PointDistance(a, b, 2), 5.0);
    EXPECT_EQ(PointDistance(a, b, 3), 13.0);
    EXPECT_EQ(PointDistance(a, b, 4), 85.0);

    // The direction d has length 2, so these results also show that it need not be a unit vector.
    const double p[3] = {1, 2, 3}, q[3] = {0, 0, 0}, d[3] = {0, 0, 2};
    EXPECT_NEAR(DistancePointToLine(p, q, d), std::sqrt(5.0), 1e-15);
    double out[3];
    ProjectPointToPlane(p, q, d, out);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_EQ(out[1], 2.0);
    // Removing the part of v along d leaves (1, 1, 0), which is added to point: (6, 6, 5).
    const double v[3] = {1, 1, 1}, point[3] = {5, 5, 5};
    PerpendicularOffset(out, v, point, d);
    EXPECT_EQ(out[0], 6.0);
    EXPECT_EQ(out[2], 5.0);

    double t;
    const double seg[4] = {0, 0, 2, 0}, dot[4] = {1, 1, 1, 1}, mid[2] = {1, 5};
    SegmentParameter2D(&t, mid, seg);
    EXPECT_EQ(t, 0.5);
    // Both ends of dot coincide, so there is no length to divide by and the parameter is 0.
    SegmentParameter2D(&t, mid, dot);
    EXPECT_EQ(t, 0.0);
}

TEST_F(PlaneGeometryTest, LineAxisInterceptInAPlane) {
    const double p1[3] = {1, 2, 0}, p2[3] = {3, 2, 0};
    // The odd starting values show what gets written: out[0] keeps its -7 because a line parallel
    // to X has no X intercept, while fixing[0] goes from 9 to 0.
    double out[3] = {-7, -7, -7}, parallel[3] = {0, 0, 0}, fixing[3] = {9, 9, 9};
    EXPECT_EQ(LineAxisIntercept(p1, p2, out, '2', parallel, fixing, 0), 2);
    EXPECT_EQ(fixing[1], 1.0);
    EXPECT_EQ(fixing[0], 0.0);
    EXPECT_EQ(parallel[0], 1.0);
    EXPECT_EQ(parallel[1], 0.0);
    EXPECT_EQ(out[1], 2.0);
    EXPECT_EQ(out[0], -7.0);
    EXPECT_EQ(out[2], 0.0);

    // y = x + 1 in XY crosses Y at 1 and X at -1.
    const double s1[3] = {1, 2, 0}, s2[3] = {2, 3, 0};
    LineAxisIntercept(s1, s2, out, 'A', parallel, fixing, 0);
    EXPECT_DOUBLE_EQ(out[1], 1.0);
    EXPECT_DOUBLE_EQ(out[0], -1.0);
    EXPECT_EQ(fixing[0] + fixing[1], 0.0);
}

TEST_F(PlaneGeometryTest, LineAxisInterceptIn3DPiercesTheDominantPlane) {
    // The direction (0.5, 0.2, 2) is largest in Z, so the line is followed to Z = 0. That is at
    // parameter -0.5, giving X = 1 - 0.25 = 0.75 and Y = 1 - 0.1 = 0.9.
    const double p1[3] = {1, 1, 1}, p2[3] = {1.5, 1.2, 3};
    double out[3], parallel[3] = {0, 0, 0}, fixing[3];
    EXPECT_EQ(LineAxisIntercept(p1, p2, out, '9', parallel, fixing, 0), 2);
    EXPECT_EQ(g_letter, 'A');
    EXPECT_EQ(g_code, '5');
    EXPECT_NEAR(out[2], 0.0, 1e-15);
    EXPECT_NEAR(out[0], 0.75, 1e-15);
    EXPECT_NEAR(out[1], 0.9, 1e-15);
}

TEST_F(PlaneGeometryTest, LinesIntersectInTwoDimensions) {
    double p[2], t1, t2;
    char ok;
    const double o[2] = {0, 0}, x[2] = {1, 0}, y[2] = {0, 1};
    IntersectLines2D(o, x, o, y, p, &t1, &t2, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(p[0], 0.0);
    EXPECT_EQ(p[1], 0.0);

    const double a1[2] = {0, 0}, b1[2] = {4, 4}, a2[2] = {0, 4}, b2[2] = {4, 0};
    IntersectLines2D(a1, b1, a2, b2, p, &t1, &t2, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(p[0], 2.0);
    EXPECT_DOUBLE_EQ(t1, 0.5);
    EXPECT_DOUBLE_EQ(t2, 0.5);

    // Parallel lines one unit apart have no common point, so ok must be 0.
    const double c1[2] = {0, 1}, d1[2] = {2, 1};
    IntersectLines2D(o, x, c1, d1, p, &t1, &t2, &ok);
    EXPECT_EQ(ok, 0);

    // Overlapping collinear segments meet at the midpoint of their nearest end points.
    const double e1[2] = {0, 0}, f1[2] = {2, 0}, e2[2] = {1.5, 0}, f2[2] = {5, 0};
    IntersectLines2D(e1, f1, e2, f2, p, &t1, &t2, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(p[0], 1.75);
    EXPECT_DOUBLE_EQ(t1, 0.875);
}

TEST_F(PlaneGeometryTest, CircleThroughThreePoints) {
    const double p[2] = {1, 0}, q[2] = {0, 1}, r[2] = {-1, 0};
    double centre[2];
    // spare starts at 5 so that a write to it shows: it is cleared for three distinct points but
    // left alone when two of them coincide.
    char spare = 5, collinear, ok;
    CircleFrom3Points2D(p, q, r, centre, &spare, &collinear, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(collinear, 0);
    EXPECT_EQ(spare, 0);
    EXPECT_NEAR(centre[0], 0.0, 1e-15);
    EXPECT_NEAR(centre[1], 0.0, 1e-15);

    const double s[2] = {2, 0};
    CircleFrom3Points2D(p, s, r, centre, &spare, &collinear, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(collinear, 1);
    spare = 5;
    CircleFrom3Points2D(p, p, r, centre, &spare, &collinear, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(collinear, 0);
    EXPECT_EQ(spare, 5);
}

TEST(LuMatrix, InverseAndDeterminantLeaveTheInputAlone) {
    double a[9] = {4, 1, 0, 1, 3, 1, 0, 1, 2};
    const double original[9] = {4, 1, 0, 1, 3, 1, 0, 1, 2};
    double inverse[9];
    double det = InvertMatrixLU(inverse, a, 3);
    // By hand: 4 * (3 * 2 - 1) - 1 * (1 * 2 - 0) = 18.
    EXPECT_NEAR(det, 18.0, 1e-5);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a[i], original[i]);
    double product[9];
    MatMul(product, original, inverse, 3, 3);
    // The guard added to every pivot costs about 1e-7 of accuracy.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(product[3 * i + j], i == j ? 1.0 : 0.0, 1e-6);

    // A zero matrix divides by the guard, not by zero.
    double zero[4] = {0, 0, 0, 0}, out[4];
    InvertMatrixLU(out, zero, 2);
    for (double x : out) EXPECT_TRUE(std::isfinite(x));
    EXPECT_EQ(zero[0], 0.0);
    // Order 11 must be turned away before any element is touched, since both arrays hold just four
    // values.
    EXPECT_EQ(InvertMatrixLU(out, zero, 11), 0.0);

    double src[6] = {1, 2, 3, 4, 5, 6}, dst[6];
    // Two rows of three become three rows of two: 1 4, 2 5, 3 6.
    MatTranspose(dst, src, 2, 3);
    EXPECT_EQ(dst[1], 4.0);
    EXPECT_EQ(dst[4], 3.0);
    double x = 1, y = 2;
    SwapDouble(&x, &y);
    EXPECT_EQ(x, 2.0);
}
}  // namespace
