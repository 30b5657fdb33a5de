// The circular profile's numbers: surface deviations per stylus, radial extremes, magnification steps and the
// deviation-from-tolerance text.
#include "ornvik/results/circularprofile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Points on a circle of radius r about (cx, cy), their ball centres off the surface by their own stylus.
std::vector<CircularProfileHit> ProbedCircle(double cx, double cy, double r, bool inside,
                                             const std::vector<double>& styli, int count) {
    std::vector<CircularProfileHit> hits;
    for (int i = 0; i < count; ++i) {
        // The offset of 0.1 keeps the points off the seam at +-pi, where rounding could sort a
        // point to either end.
        const double a = 2.0 * std::numbers::pi * i / count + 0.1;
        const double s = styli[i % styli.size()];
        // In a bore the ball centre lies nearer the middle than the surface, on a shaft farther
        // out: radius 0.5 with a stylus of 0.0625 gives 0.4375 or 0.5625.
        const double ball = inside ? r - s : r + s;
        hits.push_back({cx + ball * std::cos(a), cy + ball * std::sin(a), s});
    }
    return hits;
}

}  // namespace

// Two styli alternate, so compensating all points by one radius would leave every other point off
// by 0.0625 times the scale.
TEST(CircularProfile, EachPointIsCompensatedByItsOwnStylusAtEveryScale) {
    for (double scale : {1e-4, 1.0, 1e4}) {
        for (bool inside : {false, true}) {
            CircularProfileCircle c;
            c.centre[0] = c.nominalCentre[0] = 3.0 * scale;
            c.centre[1] = c.nominalCentre[1] = -2.0 * scale;
            c.radius = c.nominalRadius = 0.5 * scale;
            c.inside = inside;
            c.sizeToleranced = true;
            const auto points =
                BuildCircularProfile(c, ProbedCircle(3.0 * scale, -2.0 * scale, 0.5 * scale, inside,
                                                     {0.0625 * scale, 0.125 * scale}, 12));
            ASSERT_EQ(points.size(), 12u);
            // The tolerance grows with the circle, so the check is equally strict at each scale
            // and a fixed epsilon in the calculation would show up at 1e-4.
            const double tol = 1e-12 * scale;
            for (const auto& p : points) {
                EXPECT_NEAR(p.devMeasured, 0.0, tol);
                EXPECT_NEAR(p.devNominal, 0.0, tol);
            }
            const CircularProfileExtremes e = CircularProfileRadii(points);
            for (double r : {e.rMin, e.rBar, e.rMax, e.rMinNominal, e.rBarNominal, e.rMaxNominal})
                EXPECT_NEAR(r, 0.5 * scale, tol) << "scale " << scale << (inside ? " inside" : " outside");
        }
    }
}

TEST(CircularProfile, PointsRunByAngleAndExtremesKeepTheFirstOfEqualDeviations) {
    CircularProfileCircle c;
    c.radius = c.nominalRadius = 1.0;
    // Listed out of angle order; the two largest deviations are equal.
    const std::vector<CircularProfileHit> hits{
        {0.0, -1.002, 0.0}, {1.002, 0.0, 0.0}, {0.0, 0.999, 0.0}, {-1.0, 0.0, 0.0}};
    const auto points = BuildCircularProfile(c, hits);
    ASSERT_EQ(points.size(), 4u);
    // Starts below -pi, the least angle atan2 can return, so the first comparison passes.
    double last = -10.0;
    for (const auto& p : points) {
        const double a = std::atan2(p.dirMeasured[1], p.dirMeasured[0]);
        EXPECT_GT(a, last);
        last = a;
    }
    const CircularProfileExtremes e = CircularProfileRadii(points);
    EXPECT_EQ(e.maxPoint, 0) << "the point at -90 degrees comes first by angle";
    EXPECT_NEAR(e.rMax, 1.002, 1e-12);
    EXPECT_NEAR(e.rMin, 0.999, 1e-12);
    EXPECT_NEAR(e.rBar, (1.002 + 1.002 + 0.999 + 1.0) / 4.0, 1e-12);
    // The two means differ in kind: rBar averages all four radii (1.00075), while rBarNominal is
    // midway between the largest and the smallest (1.0005).
    EXPECT_NEAR(e.rBarNominal, (1.002 + 0.999) / 2.0, 1e-12);
}

TEST(CircularProfile, ThreeMinimumPointsAreFoundWhereverTheyLie) {
    std::vector<CircularProfilePoint> points(7);
    const double devs[] = {0.003, -0.002, 0.001, 0.004, -0.005, 0.002, -0.001};
    for (int i = 0; i < 7; ++i)
        points[i].devMeasured = devs[i];
    // The indices come in ascending order of deviation: -0.005 at 4, -0.002 at 1, -0.001 at 6.
    EXPECT_EQ(ThreeMinimumPoints(points), (std::array<int, 3>{4, 1, 6}));
    points.resize(2);
    // With fewer than three points the places left over hold -1, so a caller has to test for it
    // before indexing.
    EXPECT_EQ(ThreeMinimumPoints(points), (std::array<int, 3>{1, 0, -1}));
}

TEST(CircularProfile, MagnificationRoundsToTensAndRefusesWhatIsNoNumber) {
    // Halves round up, and 10 is the floor: 3 would round to 0 but gives 10.
    for (auto [n, want] : {std::pair{3.0, 10.0}, {14.0, 10.0}, {15.0, 20.0}, {96.0, 100.0}})
        EXPECT_EQ(RoundMagnification(n), want) << n;

    // A number above the maximum is accepted and cut to it, whereas text that is not wholly a
    // number, or a number below 1, gives an empty result.
    const auto typed = TypedMagnification("1234", 500.0);
    ASSERT_TRUE(typed);
    EXPECT_EQ(*typed, 500.0);
    EXPECT_EQ(SteppedMagnification(*typed, true, 500.0), 500.0);
    // A step moves by 5 and then rounds to tens, so down from 500 gives 495 and again 500, and 24
    // gives 19 and then 20.
    EXPECT_EQ(SteppedMagnification(*typed, false, 500.0), 500.0);
    EXPECT_EQ(SteppedMagnification(24.0, false, 500.0), 20.0);
    for (const char* bad : {"", "abc", "12x", "0.5", "-30", "nan"})
        EXPECT_FALSE(TypedMagnification(bad, 500.0)) << '"' << bad << '"';
}

// Within the limits the sign and number of bars show how much of the tolerance is used: 0.004 of
// 0.01 gives two, 0.009 four. Outside, the excess is shown: 0.012 over nominal is 0.0020 too much.
// A value exactly on the limit counts as inside.
TEST(CircularProfile, DeviationFromToleranceShowsBarsInsideAndTheExcessOutside) {
    const double n = 0.75, p = 0.01, m = -0.01;
    const std::pair<double, const char*> cases[] = {
        {n, "+"},          {n - 0.00005, "-"}, {n - 0.004, "--"},     {n - 0.009, "----"},
        {n - 0.011, "-0.0010"}, {n + 0.006, "+++"}, {n + 0.012, "0.0020"}, {n + p, "++++"}};
    for (auto [v, want] : cases)
        EXPECT_EQ(DeviationFromTolerance(v, n, p, m, 4), want) << v;
    EXPECT_EQ(DeviationFromTolerance(n + 0.5, n, p, m, 0), "0.5") << "a precision outside 1-20 counts as 1";
}

TEST(CircularProfile, PlotScaleHoldsTheCirclesAndMagnifiesTheBestFitDeviation) {
    CircularProfileCircle c;
    c.radius = c.nominalRadius = 0.5;
    const auto perfect = BuildCircularProfile(c, ProbedCircle(0.0, 0.0, 0.5, false, {0.0}, 8));
    const CircularProfilePlot plain = CircularProfilePlotScale(c, perfect, 10.0, true, 400, 600);
    // 0.45 of the width of 400.
    EXPECT_EQ(plain.plotRadius, 180);
    EXPECT_DOUBLE_EQ(plain.bestFitRadius, 0.5);
    EXPECT_DOUBLE_EQ(plain.scale * 0.5, 180.0) << "a perfect circle fills the plot radius";

    c.radius = 0.501;
    const CircularProfilePlot fit = CircularProfilePlotScale(c, perfect, 100.0, true, 400, 400);
    // The difference from nominal is magnified, not the radius itself: 0.5 + 100 * (0.501 - 0.5) =
    // 0.6.
    EXPECT_NEAR(fit.bestFitRadius, 0.6, 1e-12);

    // The twin is copied before the nominal of c changes, so each gets its nominal set separately.
    // Both store radii; radiusMode must not double or halve the scale.
    CircularProfileCircle twin = c;
    twin.radiusMode = false;
    twin.nominalRadius = twin.radius;
    c.nominalRadius = c.radius;
    const auto points = BuildCircularProfile(c, ProbedCircle(0.0, 0.0, 0.501, false, {0.0}, 8));
    EXPECT_DOUBLE_EQ(CircularProfilePlotScale(twin, points, 50.0, true, 300, 300).scale,
                     CircularProfilePlotScale(c, points, 50.0, true, 300, 300).scale)
        << "an untoleranced diameter-mode circle plots as its radius-mode twin";
}

TEST(CircularProfile, FirstMagnificationGivesTheBandAFifthOfThePlot) {
    CircularProfileCircle c;
    c.radius = c.nominalRadius = 0.5;
    const auto points = BuildCircularProfile(c, ProbedCircle(0.0, 0.0, 0.5, false, {0.0}, 8));
    CircularProfileMagnification m = InitialMagnification(c, points, 400, 400);
    EXPECT_EQ(m.magnification, 10.0);
    EXPECT_EQ(m.maximum, 500.0) << "untoleranced";

    // In the sum below 0.501 is the upper tolerance circle, which fills the plot radius of 180,
    // and 0.002 is the width of the band. Both results are then rounded to tens.
    c.sizeToleranced = true;
    c.plus = 0.001;
    c.minus = -0.001;
    m = InitialMagnification(c, points, 400, 400);
    EXPECT_EQ(m.magnification, 50.0) << "0.2 * 180 / (180 / 0.501 * 0.002) = 50.1";
    EXPECT_EQ(m.maximum, 380.0) << "0.75 * 0.5 / 0.001 = 375";

    // Toleranced with a band of no width: both formulas would divide by zero, so magnification and
    // maximum fall back to 10.
    c.plus = c.minus = 0.0;
    m = InitialMagnification(c, points, 400, 400);
    EXPECT_EQ(m.magnification, 10.0);
    EXPECT_EQ(m.maximum, 10.0);
}

TEST(CircularProfile, PointsOnTheToleranceCirclesAreWithinAndTheStripRunsRightToLeft) {
    CircularProfileCircle c;
    c.radius = c.nominalRadius = 0.5;
    c.sizeToleranced = true;
    c.plus = 0.01;
    c.minus = -0.01;
    // Ball centres on the upper tolerance circle, one just beyond the lower one.
    std::vector<CircularProfileHit> hits = ProbedCircle(0.0, 0.0, 0.51, false, {0.0}, 7);
    // This point deviates by -0.0101, just 0.0001 past the lower limit, while the seven others sit
    // on the upper limit and must not be counted through rounding.
    hits.push_back({-0.4899, 0.0, 0.0});
    const auto points = BuildCircularProfile(c, hits);
    const CircularProfilePlot plot = CircularProfilePlotScale(c, points, 20.0, true, 400, 400);
    int outside = 0;
    for (const auto& p : points) {
        const CPlotPoint f = CircularProfilePosition(c, p, plot, 20.0, true, 400);
        // The distance from the plot centre is the nominal radius plus the magnified deviation: on
        // the upper limit 0.5 + 20 * 0.01 = 0.7, times the scale.
        EXPECT_NEAR(std::hypot(f.x - 200, f.y - 200), plot.scale * (0.5 + 20.0 * p.devMeasured), 1e-9);
        outside += CircularProfileOutside(c, f, plot, 20.0, 400);
    }
    EXPECT_EQ(outside, 1);

    // The undersize point lies at +pi and sorts last, so the first two are both on the upper
    // circle and share the largest deviation.
    const std::vector<CircularProfilePoint> two(points.begin(), points.begin() + 2);
    const auto strip = CircularProfileStrip(two, CircularProfileRadii(two), 400, 200);
    ASSERT_EQ(strip.size(), 1u) << "the first point is not drawn in the strip";
    EXPECT_DOUBLE_EQ(strip[0].x, 0.05 * 400 + 0.9 * 400);
    EXPECT_NEAR(strip[0].y, 0.86 * 200 + 0.1 * 200, 1.0) << "the largest deviation reaches the strip's quarter line";
}
