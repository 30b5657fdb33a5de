/*
 * Checks the choices and calculations behind aligning a part coordinate system: the target point
 * for an alignment with an offset, the mapping between direction characters, axes and plane
 * letters, and the bonus taken from an origin circle. The offset tests verify geometric properties
 * of the returned point rather than fixed coordinates. They pass a slot of the global system
 * table, so their fixture resets it around each test. The remaining tests are tables of cases that
 * need no shared state.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/pcsalign.h"
#include "ornvik/geometry/planegeom.h"

namespace {

class OffsetAlignTest : public testing::Test {
protected:
    // Reset on both sides because the table is global: WorksInTheCurrentSystem writes slot 9,
    // which must not reach other tests.
    void SetUp() override { ResetPcsTable(false); }
    void TearDown() override { ResetPcsTable(false); }
};

TEST_F(OffsetAlignTest, LineThroughSecondPointPassesAtTheOffset) {
    struct Case {
        double p1[3], p2[3], offset;
        char plane;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 1.0, 'A'},
        {{0, 0, 0}, {10, 0, 0}, -1.0, 'A'},
        {{2, 3, 0}, {-4, 7, 0}, 2.5, '2'},
        {{0, 1, 5}, {0, -6, 2}, 0.75, 'B'},
        {{4, 0, 1}, {-3, 0, 8}, 3.0, 'C'},
        {{25000, 12000, 0}, {25400, 12300, 0}, 120.0, 'A'},
        {{1e-3, 0, 0}, {1.1e-3, 0, 0}, 5e-5, 'A'},
    };
    // The cases range from points 500 apart, far from the origin, to points 1e-4 apart, so the
    // tolerance is scaled by the distance between P1 and P2.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plane << " offset " << c.offset);
        double t[3];
        ASSERT_TRUE(OffsetAlignTarget(c.p1, c.p2, t, c.offset, c.plane, 0));
        const double scale = PointDistance(c.p1, c.p2, 3);
        // P1, T and P2 form a triangle with its right angle at T. That makes the distance from P1
        // to the line equal to its distance from T, which the next check measures.
        EXPECT_NEAR(PointLineDistance(c.p1, t, c.p2), std::fabs(c.offset), 1e-12 * scale);
        // The line touches the circle about P1 at T.
        EXPECT_NEAR(PointDistance(t, c.p1, 3), std::fabs(c.offset), 1e-12 * scale);
    }
}

TEST_F(OffsetAlignTest, PositiveOffsetTurnsCounterClockwise) {
    const double p1[3] = {0, 0, 0}, p2[3] = {10, 0, 0};
    double t[3];
    ASSERT_TRUE(OffsetAlignTarget(p1, p2, t, 1.0, 'A', 0));
    // From P2 the line to T is the direction towards P1 turned counter-clockwise.
    const double toP1[2] = {p1[0] - p2[0], p1[1] - p2[1]}, toT[2] = {t[0] - p2[0], t[1] - p2[1]};
    // The cross product is positive for a counter-clockwise turn. Here T is about (0.1, -0.995),
    // so toT is about (-9.9, -0.995) and the product is about 9.95.
    EXPECT_GT(toP1[0] * toT[1] - toP1[1] * toT[0], 0.0);
}

TEST_F(OffsetAlignTest, ZeroOffsetKeepsFirstPointAndFullOffsetReachesSecond) {
    const double p1[3] = {1, 2, 0}, p2[3] = {7, -3, 0};
    double t[3];
    ASSERT_TRUE(OffsetAlignTarget(p1, p2, t, 0.0, 'A', 0));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t[i], p1[i], 1e-12);
    // With an offset equal to the distance of P2, the circle about P1 passes through P2 and the
    // tangent point is P2 itself. The limit of 0.01 is far wider than in the other checks.
    ASSERT_TRUE(OffsetAlignTarget(p1, p2, t, PointDistance(p1, p2, 3), 'A', 0));
    EXPECT_LE(PointDistance(t, p2, 3), 0.01);
}

TEST_F(OffsetAlignTest, OffsetBeyondTheDistanceIsRefused) {
    const double p1[3] = {0, 0, 0}, p2[3] = {10, 0, 0};
    double t[3] = {0, 0, 0};
    // P2 would lie inside a circle of radius 10.5, from where no tangent exists; the sign of the
    // offset makes no difference. The last call is refused because '5' names no plane.
    EXPECT_FALSE(OffsetAlignTarget(p1, p2, t, 10.5, 'A', 0));
    EXPECT_FALSE(OffsetAlignTarget(p1, p2, t, -10.5, 'A', 0));
    EXPECT_FALSE(OffsetAlignTarget(p1, p2, t, 1.0, '5', 0));
}

TEST_F(OffsetAlignTest, WorksInTheCurrentSystem) {
    // A system turned 90 degrees about X: its XY plane is the machine's XZ plane.
    view_tp& r = PcsTable[9];
    Set3(r.origin, 1, 1, 1);
    Set3(r.axes[0], 1, 0, 0);
    Set3(r.axes[1], 0, 0, 1);
    Set3(r.axes[2], 0, -1, 0);
    // The points and the result are in machine coordinates, while 'A' means the XY plane of slot
    // 9. T must therefore stay at machine Y = 1, the plane through both points.
    const double p1[3] = {1, 1, 1}, p2[3] = {11, 1, 1};
    double t[3];
    ASSERT_TRUE(OffsetAlignTarget(p1, p2, t, 1.0, 'A', 9));
    EXPECT_NEAR(PointLineDistance(p1, t, p2), 1.0, 1e-12);
    EXPECT_NEAR(t[1], 1.0, 1e-12);
}

TEST(PcsAxisChoiceTest, OrientAxesFollowTheDominantAxis) {
    const struct {
        int k, primary, secondary, third;
    } cases[] = {{2, 2, 0, 1}, {0, 0, 2, 1}, {1, 1, 2, 0}};
    // The secondary axis is Z, unless Z is already the primary, in which case it is X. The third
    // is whichever is left.
    for (const auto& c : cases) {
        const PcsAxisChoice a = OrientAxes(c.k);
        EXPECT_EQ(a.primary, c.primary) << c.k;
        EXPECT_EQ(a.secondary, c.secondary) << c.k;
        EXPECT_EQ(a.third, c.third) << c.k;
    }
}

TEST(PcsAxisChoiceTest, PrimaryPlaneAcceptsIndexesAndDirections) {
    // One int carries either an axis index or a direction character, so 1 and '1' are different
    // inputs that here both mean Y. Anything else gives 0.
    const struct {
        int primary;
        char plane;
    } cases[] = {{0, 'B'}, {'4', 'B'}, {'6', 'B'}, {1, 'C'}, {'1', 'C'}, {'9', 'C'},
                 {2, 'A'}, {'2', 'A'}, {'8', 'A'}, {3, 0},   {-1, 0},   {'5', 0}};
    for (const auto& c : cases) EXPECT_EQ(PrimaryPlaneLetter(c.primary), c.plane) << c.primary;
    EXPECT_EQ(PlaneNormalAxis('A'), 2);
    EXPECT_EQ(PlaneNormalAxis('B'), 0);
    EXPECT_EQ(PlaneNormalAxis('C'), 1);
    EXPECT_EQ(PlaneNormalAxis('5'), -1);
}

TEST(PcsAxisChoiceTest, DirectionPairsPickTheirPlane) {
    const struct {
        char direction;
        int axis;
        char plane;
    } cases[] = {{'4', 1, 'A'}, {'6', 2, 'C'}, {'6', 0, 0},   {'1', 0, 'A'}, {'9', 2, 'B'},
                 {'9', 1, 0},   {'2', 0, 'C'}, {'8', 1, 'B'}, {'8', 2, 0},   {'5', 0, 0}};
    // The plane is the one holding both the axis of the direction and the given axis: '4' runs
    // along X, and with axis 1 that is 'A'. The same axis twice spans no plane and gives 0.
    for (const auto& c : cases) EXPECT_EQ(DirectionPairPlane(c.direction, c.axis), c.plane) << c.direction;
}

TEST(PcsAxisChoiceTest, PrimaryRefusesPointsProbedAlongIt) {
    const struct {
        char direction;
        int primary;
        char plane;
    } cases[] = {{'4', 0, 0},   {'1', 0, 'B'}, {'2', '6', 'B'}, {'9', 1, 0},  {'6', '9', 'C'},
                 {'2', 2, 0},   {'8', '8', 0}, {'4', 2, 'A'},   {'1', 4, 0},  {'1', '4', 0}};
    // The plane letter follows from the primary axis; the direction can only rule it out by
    // running along that axis. A primary of '4' gives 0 here, although PrimaryPlaneLetter takes it
    // as X.
    for (const auto& c : cases)
        EXPECT_EQ(DirectionPlaneForPrimary(c.direction, c.primary), c.plane) << c.direction << " " << c.primary;
}

TEST(PcsAxisChoiceTest, PivotAxes) {
    EXPECT_EQ(PivotAxisFromLetter('A'), 2);
    EXPECT_EQ(PivotAxisFromLetter('2'), 2);
    EXPECT_EQ(PivotAxisFromLetter('B'), 0);
    EXPECT_EQ(PivotAxisFromLetter('6'), 0);
    EXPECT_EQ(PivotAxisFromLetter('C'), 1);
    // For a pivot '4' stands for the Y axis, whereas as a direction in the tests above it lies
    // along X.
    EXPECT_EQ(PivotAxisFromLetter('4'), 1);
    EXPECT_EQ(PivotAxisFromLetter('5'), -1);
    EXPECT_EQ(PivotAxisFromLetter('D'), -1);
    EXPECT_EQ(AxisFromAnswer('6'), 0);
    EXPECT_EQ(AxisFromAnswer('9'), 1);
    EXPECT_EQ(AxisFromAnswer('2'), 2);
    // An answer of 0 falls back to the Z axis, while PivotAxisFromLetter reports -1 for characters
    // it does not know.
    EXPECT_EQ(AxisFromAnswer(0), 2);
}

TEST(OriginCircleBonusTest, BonusBySizeCode) {
    const int xy[3] = {1, 1, 0};
    const struct {
        // The radius 0.5025 is a diameter of 1.005. Code '2' yields 1.005 - 1.0 = 0.005 and '6'
        // yields 1.005 - 0.99 = 0.015, counted from the lower limit. For '8' the nominal is a
        // radius, and 2 * (0.5025 - 0.49) = 0.025.
        char code;
        double nominal, radius, bonus;
    } cases[] = {{'2', 1.0, 0.5025, 0.005}, {'6', 1.0, 0.5025, 0.015},
                 {'4', 0.5, 0.5025, 0.015}, {'8', 0.5, 0.5025, 0.025}};
    for (const auto& c : cases) {
        double bonus = -1;
        ASSERT_TRUE(OriginCircleBonus('A', xy, c.code, c.nominal, 0.01, -0.01, c.radius, &bonus)) << c.code;
        EXPECT_NEAR(bonus, c.bonus, 1e-12) << c.code;
    }
}

TEST(OriginCircleBonusTest, NothingOutsideTheLimitsOrTheOriginPlane) {
    const int xy[3] = {1, 1, 0}, x[3] = {1, 0, 0}, yz[3] = {0, 1, 1}, zx[3] = {1, 0, 1};
    // Refusals must leave the output alone, so the -1 has to survive all five of them.
    double bonus = -1;
    // Radius 0.51 is a diameter of 1.02, above the limit 1.01; 0.49 in the next call gives 0.98,
    // below 0.99.
    EXPECT_FALSE(OriginCircleBonus('A', xy, '2', 1.0, 0.01, -0.01, 0.51, &bonus));
    EXPECT_FALSE(OriginCircleBonus('A', xy, '2', 1.0, 0.01, -0.01, 0.49, &bonus));
    // The size is in order here, but the flags mark only X, and plane 'A' needs both X and Y.
    // Plane 'B' likewise needs Y and Z.
    EXPECT_FALSE(OriginCircleBonus('A', x, '2', 1.0, 0.01, -0.01, 0.5, &bonus));
    EXPECT_FALSE(OriginCircleBonus('B', xy, '2', 1.0, 0.01, -0.01, 0.5, &bonus));
    EXPECT_FALSE(OriginCircleBonus('A', xy, '5', 1.0, 0.01, -0.01, 0.5, &bonus));
    EXPECT_EQ(bonus, -1);
    EXPECT_TRUE(OriginCircleBonus('6', yz, '2', 1.0, 0.01, -0.01, 0.5, &bonus));
    EXPECT_TRUE(OriginCircleBonus('C', zx, '2', 1.0, 0.01, -0.01, 0.5, &bonus));
    EXPECT_TRUE(OriginCircleBonus('4', zx, '2', 1.0, 0.01, -0.01, 0.5, &bonus));
}

}  // namespace
