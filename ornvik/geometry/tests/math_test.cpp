/*
 * Checks the vector and matrix routines and the small geometric helpers by calling them directly
 * on hand-sized inputs whose results can be worked out on paper. Output arrays are often filled
 * with marker values first, so that a missing write or a write too many shows up as a failed
 * comparison. Exact equality is used where the arithmetic has no rounding, and a tolerance where a
 * root or an arc tangent is involved. The tests share no data except the geometry hooks, which the
 * last test installs and then clears.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "ornvik/geometry/anglepair.h"
#include "ornvik/geometry/geometryhooks.h"
#include "ornvik/geometry/math.h"

namespace {
constexpr double kPi = std::numbers::pi;

// Negative counts must behave like zero: the loops do not run, v keeps 1, 2, 3, and the two
// reductions return 0.
TEST(VectorRoutines, ZeroCountsTouchNothing) {
    double v[3] = {1, 2, 3};
    const double a[3] = {4, 5, 6};
    VecZero(v, 0);
    VecAdd(v, a, a, -1);
    VecSub(v, a, a, 0);
    VecScale(v, 2.0, a, 0);
    VecLinComb(v, 1.0, a, 1.0, a, -5);
    VecCopy(v, a, -1);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[2], 3.0);
    EXPECT_EQ(VecNorm(a, 0), 0.0);
    EXPECT_EQ(VecDot(a, a, 0), 0.0);
}

TEST(VectorRoutines, OutputMayBeAnInput) {
    double v[3] = {1, 2, 3};
    const double w[3] = {1, 1, 1};
    // Element by element this is 2*(1,2,3) - (1,1,1) = (1,3,5), so writing v[0] early must not
    // disturb v[1] or v[2].
    VecLinComb(v, 2.0, v, -1.0, w, 3);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[2], 5.0);
    VecNormalize(v, v, 3);
    EXPECT_NEAR(VecNorm(v, 3), 1.0, 1e-15);
}

TEST(VectorRoutines, NormalizingZeroGivesZeros) {
    const double z[3] = {0, 0, 0};
    // The sevens prove that the zeros are really written rather than left over.
    double out[3] = {7, 7, 7};
    VecNormalize(out, z, 3);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 0.0);
}

TEST(VectorRoutines, ExtremeIndexesKeepTheFirstOnTies) {
    // In a, -3 and 3 tie for the largest size and index 0 wins; in b, -1 and 1 tie for the
    // smallest and index 1 wins. An empty vector also answers 0, so callers cannot tell it from a
    // hit on the first element.
    const double a[3] = {-3, 3, 1}, z[3] = {0, 0, 0}, b[3] = {2, -1, 1};
    EXPECT_EQ(VecMaxAbsIndex(a, 3), 0);
    EXPECT_EQ(VecMaxAbsIndex(z, 3), 0);
    EXPECT_EQ(VecMaxAbsIndex(a, 0), 0);
    EXPECT_EQ(VecMinAbsIndex(b, 3), 1);
    EXPECT_EQ(VecMinAbsIndex(b, 1), 0);
}

TEST(VectorRoutines, CrossOfTwoDimensionsWritesOneValue) {
    const double a[2] = {1, 0}, b[2] = {0, 1};
    double out[3] = {9, 9, 9};
    // With two dimensions the single value 1*1 - 0*0 goes to out[0], not to out[2] where the
    // three-dimensional form puts it.
    VecCross(out, a, b, 2);
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(out[1], 9.0);
    EXPECT_EQ(out[2], 9.0);
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    VecCross(out, x, y, 3);
    EXPECT_EQ(out[2], 1.0);
}

TEST(VectorRoutines, ParallelWithinTheTolerance) {
    struct Case {
        double a[3], b[3];
        bool parallel;
    } cases[] = {
        {{0, 0, 1}, {0, 0, -1}, true},
        {{1, 0, 0}, {1, 2e-5, 0}, false},
        {{1, 0, 0}, {1, 1e-5, 0}, true},
        {{2, 0, 0}, {-5, 0, 0}, true},
        {{1, 0, 0}, {0, 1, 0}, false},
    };
    // Opposite directions and unequal lengths still count as parallel. The limit lies between a
    // slope of 1e-5, which passes, and 2e-5, which does not.
    for (const Case& c : cases) EXPECT_EQ(VecParallel(c.a, c.b, 3), c.parallel);
}

TEST(VectorRoutines, AnglesInTheirPlanes) {
    const double v[3] = {0, -1, 5}, up[3] = {0, 0, 7};
    // Angles run from 0 up to a full turn: in plane 'A' v is (0,-1), which gives 3*pi/2 rather
    // than -pi/2. An unknown plane character, or a vector with no part in the plane, gives 0.
    EXPECT_NEAR(PlaneAngle(v, 'A'), 3 * kPi / 2, 1e-15);
    EXPECT_NEAR(PlaneAngle(v, '6'), std::atan2(5.0, -1.0), 1e-15);
    EXPECT_EQ(PlaneAngle(v, '5'), 0.0);
    EXPECT_EQ(PlaneAngle(up, '2'), 0.0);
    const double w[3] = {1, 0, -1};
    // In plane 'C' the angle is counted from Z towards X, hence atan2(x, z) with x = 1 and z = -1.
    EXPECT_NEAR(PlaneAngle(w, 'C'), atan2(1.0, -1.0), 1e-15);

    const double left[2] = {-1, 0}, down[2] = {0, -1}, tiny[2] = {5e-8, 0};
    EXPECT_NEAR(Angle2D(left), kPi, 1e-15);
    EXPECT_NEAR(Angle2D(down), 3 * kPi / 2, 1e-15);
    EXPECT_EQ(Angle2D(tiny), 0.0);

    const double d[3] = {0, -1, 0};
    double a, b, c;
    // The three results belong to the XY, YZ and ZX planes. For (0,-1,0) the in-plane pairs are
    // (0,-1), (-1,0) and (0,0), giving 3*pi/2, pi and 0.
    AxisPlaneAngles(d, &a, &b, &c);
    EXPECT_NEAR(a, 3 * kPi / 2, 1e-15);
    EXPECT_NEAR(b, kPi, 1e-15);
    EXPECT_EQ(c, 0.0);
}

TEST(VectorRoutines, SmallHelpers) {
    EXPECT_EQ(TruncToLong(-2.7), -2);
    EXPECT_EQ(TruncToLong(2.7), 2);
    // Values beyond the 32-bit range stop at the limit and NaN becomes 0, cases in which a plain
    // cast would be undefined.
    EXPECT_EQ(TruncToLong(1e30), 2147483647);
    EXPECT_EQ(TruncToLong(std::nan("")), 0);

    std::int16_t next, previous;
    const std::int16_t expect[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    for (std::int16_t axis = 0; axis < 3; ++axis) {
        OtherAxes(&next, &previous, axis);
        EXPECT_EQ(next, expect[axis][0]);
        EXPECT_EQ(previous, expect[axis][1]);
    }
    // For an axis outside 0 to 2 previous is left as it was, and next is still computed from it as
    // 3 - 1 - 5 = -3. That is why previous needs a value before the call.
    previous = 1;
    OtherAxes(&next, &previous, 5);
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(next, 3 - 1 - 5);

    double x, y, z;
    const double v[3] = {1, 2, 3};
    Get3(&x, &y, &z, v);
    EXPECT_EQ(z, 3.0);
}

TEST(VectorRoutines, MatrixProducts) {
    const double m[6] = {1, 2, 3, 4, 5, 6};  // 2 x 3
    const double v3[3] = {1, 0, -1}, v2[2] = {1, 1};
    double out[3];
    MatVecMul(out, m, v3, 2, 3);
    EXPECT_EQ(out[0], -2.0);
    EXPECT_EQ(out[1], -2.0);
    // The counts are given as columns, then rows, of m, the reverse of MatVecMul. The result is
    // the sum of the two rows, (5,7,9).
    MatTransVecMul(out, v2, m, 3, 2);
    EXPECT_EQ(out[0], 5.0);
    EXPECT_EQ(out[2], 9.0);
    const double b[6] = {1, 0, 0, 1, 1, 1};  // 3 x 2
    double c[4];
    MatMul(c, m, b, 2, 3);
    EXPECT_EQ(c[0], 4.0);
    EXPECT_EQ(c[1], 5.0);
    EXPECT_EQ(c[2], 10.0);
    EXPECT_EQ(c[3], 11.0);
}

TEST(GeometricHelpers, AnglePairsCompareAcrossTheTurn) {
    struct Case {
        double a, b, a2, b2;
    } cases[] = {{170, -170, 170, 190}, {-170, 170, 190, 170}, {10, -20, 10, -20}, {90, -90, 90, -90}};
    // When the two angles lie more than 180 apart, the negative one gains 360: 170 and -170 become
    // 170 and 190. Exactly 180 apart, as with 90 and -90, nothing changes.
    for (const Case& c : cases) {
        double a = c.a, b = c.b;
        UnwrapAnglePair(a, b);
        EXPECT_EQ(a, c.a2) << c.a << " " << c.b;
        EXPECT_EQ(b, c.b2) << c.a << " " << c.b;
    }
}

TEST(GeometricHelpers, LinesAndPlanes) {
    const double p[3] = {1, 1, 0}, a[3] = {0, 0, 0}, b[3] = {2, 0, 0};
    EXPECT_DOUBLE_EQ(PointLineDistance(p, a, b), 1.0);
    // Coinciding end points define no line; the distance is then 0, and the projection below
    // returns the shared point.
    EXPECT_EQ(PointLineDistance(p, a, a), 0.0);
    double foot[3];
    ProjectPointOnLine(foot, p, a, b);
    EXPECT_DOUBLE_EQ(foot[0], 1.0);
    EXPECT_EQ(foot[1], 0.0);
    const double q[3] = {4, 4, 4};
    ProjectPointOnLine(foot, q, b, b);
    EXPECT_EQ(foot[0], 2.0);
    EXPECT_EQ(foot[1], 0.0);

    // Line blocks and plane blocks carry a seventh double that is not read.
    double line[7] = {1, 1, 5, 1, 1, 7, NAN};
    // A NaN that was read would spread into pierce and fail the comparisons. The line block holds
    // two points, (1,1,5) and (1,1,7), so it meets the plane z = 2 at x = 1.
    double plane[7] = {0, 0, 2, 0, 0, 3, NAN};
    double pierce[3];
    EXPECT_EQ(LinePlaneIntersection(pierce, line, plane), kGeomSuccess);
    EXPECT_NEAR(pierce[2], 2.0, 1e-15);
    EXPECT_NEAR(pierce[0], 1.0, 1e-15);
    // Both points have z = 1, so this line runs parallel to the plane and has no intersection.
    double flat[7] = {0, 0, 1, 1, 0, 1, 0};
    EXPECT_NE(LinePlaneIntersection(pierce, flat, plane), kGeomSuccess);
}

TEST(GeometricHelpers, DirectionCharacters) {
    struct Case {
        char c;
        double v[3];
    } cases[] = {{'6', {1, 0, 0}}, {'B', {1, 0, 0}}, {'4', {-1, 0, 0}}, {'9', {0, 1, 0}}, {'C', {0, 1, 0}},
                 {'1', {0, -1, 0}}, {'8', {0, 0, 1}}, {'A', {0, 0, 1}}, {'2', {0, 0, -1}}, {'3', {0, 0, 0}},
                 {'7', {0, 0, 0}}, {'D', {0, 0, 0}}};
    // Digits and letters may name the same axis, and a character without a direction must write
    // zeros, since out starts uninitialised.
    for (const Case& c : cases) {
        double out[3];
        DirCharToVector(out, c.c);
        EXPECT_EQ(out[0], c.v[0]) << c.c;
        EXPECT_EQ(out[1], c.v[1]) << c.c;
        EXPECT_EQ(out[2], c.v[2]) << c.c;
    }
}

// At namespace scope because the hook is a lambda without captures.
DWORD g_systemFlags = 0;

TEST(GeometricHelpers, UnitFactorOfARecordOrOfTheSystem) {
    SetGeometryHooks({[] { return g_systemFlags; }, nullptr});
    g_systemFlags = kFlagMetric;
    // A record's own flags win over the system's: the inch record gives 1.0 while the system is
    // metric. A null pointer asks the system.
    DWORD inchRecord = 0x40, metricRecord = 0x41;
    EXPECT_EQ(GetUnitFactor(nullptr), 25.4);
    EXPECT_EQ(GetUnitFactor(&inchRecord), 1.0);
    EXPECT_EQ(GetUnitFactor(&metricRecord), 25.4);
    g_systemFlags = 0;
    EXPECT_EQ(GetUnitFactor(nullptr), 1.0);
    // Clears the hook so that later tests in the same program do not see these flags.
    SetGeometryHooks({});
}
}  // namespace
