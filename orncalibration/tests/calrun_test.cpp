// The run's rules without a window: scan points, step and tolerance rules, the working axis, the point
// texts and the laser steadiness test.
#include <gtest/gtest.h>
#include <cmath>
#include "orncalibration/calrun.h"

namespace {
std::vector<double> AxisValues(const std::vector<CCalPosition>& points, int axis) {
    std::vector<double> values;
    for (const CCalPosition& p : points) values.push_back(p[size_t(axis)]);
    return values;
}

// The sizes are asserted first because got is indexed by want's length. The tolerance grows with
// the scale, since rounding errors grow with the coordinates: for an end of 10 the caller passes
// 11, allowing 1.1e-11.
void ExpectValues(const std::vector<double>& got, const std::vector<double>& want, double scale) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-12 * scale) << "point " << i;
}

struct ScanCase {
    double start, end, step;
    std::vector<double> points;
};

TEST(CalScanList, PointsRunFromStartToEndByTheStepAndKeepTheEnd) {
    // From 10 to 0 by 3 the list stops at 1, as the next point, -2, would pass the end; the end
    // itself is not added. A step of 0.003 is below the limit and becomes 1.0, and -2 is used as 2
    // with the direction taken from the ends.
    const ScanCase cases[] = {
        {0, 10, 2.5, {0, 2.5, 5, 7.5, 10}},
        {10, 0, 3, {10, 7, 4, 1}},
        {0, 0.3, 0.1, {0, 0.1, 0.2, 0.3}},
        {0, 1, 0.25, {0, 0.25, 0.5, 0.75, 1}},
        {0, 0.7, 0.1, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}},
        {5, 5.03, 0.01, {5, 5.01, 5.02, 5.03}},
        {0, 3, 0.003, {0, 1, 2, 3}},
        {0, 4, -2, {0, 2, 4}},
        {-40, 40, 20, {-40, -20, 0, 20, 40}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << " by " << c.step);
        const CCalPosition start{c.start, 5, -2}, end{c.end, 5, -2};
        const std::vector<CCalPosition> points = BuildScanPoints(start, end, c.step, 0);
        ExpectValues(AxisValues(points, 0), c.points, std::fabs(c.end) + 1);
        // Compared exactly: the coordinates off the working axis must be copied from the start,
        // not computed.
        for (const CCalPosition& p : points) {
            EXPECT_EQ(p[1], 5.0);
            EXPECT_EQ(p[2], -2.0);
        }
    }
    // 250 is above the largest step of 100, so 1.0 is used: 500 steps and the start make 501.
    EXPECT_EQ(BuildScanPoints({0, 0, 0}, {500, 0, 0}, 250, 0).size(), 501u) << "a step of 250 builds with 1.0";
}

TEST(CalScanList, TheEndIsKeptAtEveryScaleOnEveryAxis) {
    for (double scale : {0.05, 1.0, 7.3, 1e3}) {
        for (int axis = 0; axis < 3; ++axis) {
            CCalPosition start{1, 2, 3}, end = start;
            start[size_t(axis)] = 0.1 * scale;
            end[size_t(axis)] = 0.1 * scale + 0.3 * scale;
            // The scales 0.05 and 1e3 bring the step to about 0.005 and to 100, the two ends of
            // the usable range. The travel is three steps at every scale, so four points are due.
            const double step = std::min(0.1 * scale, 100.0);
            const std::vector<CCalPosition> points = BuildScanPoints(start, end, step, axis);
            const size_t count = size_t(std::llround(0.3 * scale / step)) + 1;
            ASSERT_EQ(points.size(), count) << "scale " << scale << " axis " << axis;
            EXPECT_NEAR(points.back()[size_t(axis)], end[size_t(axis)], 1e-9 * step);
        }
    }
}

// Such an axis would index outside the three coordinates, so no travel may be computed from it.
TEST(CalScanList, AnAxisOutsideXyzGivesOnlyTheStart) {
    EXPECT_EQ(BuildScanPoints({0, 0, 0}, {10, 0, 0}, 1, 3).size(), 1u);
    EXPECT_EQ(BuildScanPoints({0, 0, 0}, {10, 0, 0}, 1, -1).size(), 1u);
}

// The sign is dropped before the limits are applied, and both limits, 0.005 and 100, are
// themselves allowed. NaN needs care because its comparisons with the limits are false, so a plain
// range test would let it through.
TEST(CalStepRules, TheStepIsPositiveAndWithinItsLimits) {
    EXPECT_EQ(UsableStep(-2), 2.0);
    EXPECT_EQ(UsableStep(0.003), 1.0);
    EXPECT_EQ(UsableStep(-0.004), 1.0);
    EXPECT_EQ(UsableStep(0.005), 0.005);
    EXPECT_EQ(UsableStep(250), 1.0);
    EXPECT_EQ(UsableStep(-100.5), 1.0);
    EXPECT_EQ(UsableStep(100), 100.0);
    EXPECT_EQ(UsableStep(std::nan("")), 1.0);
}

TEST(CalStepRules, TheToleranceFollowsTheStep) {
    EXPECT_DOUBLE_EQ(ToleranceForStep(0.5), 0.2);
    EXPECT_DOUBLE_EQ(ToleranceForStep(0.6), 0.25);
    EXPECT_DOUBLE_EQ(ToleranceForStep(10), 0.25);
    EXPECT_DOUBLE_EQ(ToleranceForStep(-0.25), 0.1);
    EXPECT_DOUBLE_EQ(CheckedTolerance(3, 10), 3.0) << "below 0.4 x step it stays";
    EXPECT_DOUBLE_EQ(CheckedTolerance(5, 10), 0.25);
    EXPECT_DOUBLE_EQ(CheckedTolerance(0.1, 0.5), 0.1);
    // The bound is 0.4 x 0.5 = 0.2, so 0.3 is too wide and falls back to the tolerance for the
    // step.
    EXPECT_DOUBLE_EQ(CheckedTolerance(0.3, 0.5), 0.2);
}

TEST(CalWorkingAxis, TheLargestTravelWinsAndATieKeepsTheEarlierAxis) {
    EXPECT_EQ(DetectWorkingAxis({10, 5, -2}, {10, 25, -2}), 1);
    EXPECT_EQ(DetectWorkingAxis({10, 5, -2}, {10, 5, -2}), 0);
    EXPECT_EQ(DetectWorkingAxis({0, 0, 0}, {0, 0, -3}), 2);
    // Travel counts by size without sign: 2 and -2 tie, and X comes first. In the next case Y and
    // Z tie, and Y is kept.
    EXPECT_EQ(DetectWorkingAxis({0, 0, 0}, {2, -2, 1}), 0);
    EXPECT_EQ(DetectWorkingAxis({0, 0, 0}, {1, 2, -2}), 1);
}

TEST(CalScanPoint, TheTextGivesThePositionBack) {
    // The values have at most six decimals, as many as the text holds, so nothing is lost on the
    // way back.
    const CCalPosition p{-12.5, 0.000001, 1234.987654};
    const CString text = FormatScanPoint(p);
    EXPECT_EQ(text, "-12.500000, 0.000001, 1234.987654");
    const CCalPosition back = ParseScanPoint(text);
    for (int a = 0; a < 3; ++a) EXPECT_DOUBLE_EQ(back[size_t(a)], p[size_t(a)]);
    const CCalPosition partial = ParseScanPoint("7.5");
    EXPECT_EQ(partial[0], 7.5);
    EXPECT_EQ(partial[1], 0.0);
    EXPECT_EQ(partial[2], 0.0);
}

TEST(CalSteadiness, TheToleranceFollowsThePrecision) {
    EXPECT_DOUBLE_EQ(CLaserSteadiness::ToleranceFor(2), 0.01);
    EXPECT_DOUBLE_EQ(CLaserSteadiness::ToleranceFor(4), 0.0001);
    EXPECT_DOUBLE_EQ(CLaserSteadiness::ToleranceFor(6), 0.000001);
    // Precisions 2, 4 and 6 give ten to the minus precision; 1 and 7 fall outside the range and
    // get a fixed 0.00001.
    EXPECT_DOUBLE_EQ(CLaserSteadiness::ToleranceFor(1), 0.00001);
    EXPECT_DOUBLE_EQ(CLaserSteadiness::ToleranceFor(7), 0.00001);
}

TEST(CalSteadiness, AnAlternatingReadingNeverSettlesAndASlowDriftDoesAfterTheDwell) {
    CLaserSteadiness alternating;
    for (int tick = 0; tick < 200; ++tick) {
        // Readings jump by 0.0002, twice the tolerance of 0.0001 for precision 4, so the count
        // starts again at every tick.
        alternating.Tick(5.0 + (tick % 2) * 0.0002, 4, 20);
        EXPECT_EQ(alternating.StableCount(), 0) << "tick " << tick;
    }
    CLaserSteadiness drifting;
    drifting.Tick(5.0, 4, 20);
    int stableAt = -1;
    for (int tick = 1; tick <= 30; ++tick) {
        // Neighbouring readings differ by 0.00005, within the tolerance, though after 20 ticks the
        // drift totals 0.001, ten times as much. The comparison is therefore with the previous
        // reading, not the first. The reading before the loop counts nothing, so 20 is reached at
        // tick 20 and then held.
        drifting.Tick(5.0 + tick * 0.00005, 4, 20);
        if (stableAt < 0 && drifting.StableCount() == 20) stableAt = tick;
        EXPECT_LE(drifting.StableCount(), 20);
    }
    EXPECT_EQ(stableAt, 20);
}
}  // namespace
