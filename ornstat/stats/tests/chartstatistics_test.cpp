/*
 * Checks the chart figures against values worked out by hand. One fixture carries a six-value
 * series through several charts, and the other tests build headers for one rule each: skipped
 * records, sizes without constants, early stops, date ranges and manual limits. A statistics
 * object keeps its settings and point buffer between calls, so the order of statements within a
 * test matters where these are changed.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "ornstat/model/ornstattext.h"
#include "ornstat/ornstatstrings.h"
#include "ornstat/stats/chartstatistics.h"

namespace {
// The texts OrnStat installs.
class TextsEnvironment : public ::testing::Environment {
    // Runs before the first test. The X-bar tests compare status texts, which come from this
    // lookup.
    void SetUp() override { SetOrnStatTextLookup(OrnStatString); }
};
::testing::Environment* const kTexts = ::testing::AddGlobalTestEnvironment(new TextsEnvironment);

// The expected numbers are rounded to five decimals, so they can be off by up to half a unit in
// the fifth.
constexpr double kTol = 5e-6;

// Gives every record the same date and time, so tests that need days add their records themselves.
// The minus tolerance is stored as a negative number; the defaults put the tolerance limits at 0
// and 6.
void Fill(COrnStatObject& h, const std::vector<double>& values, int n, double nominal = 3, double tol = 3) {
    h.subgroupSize = n;
    h.nominal = nominal;
    h.plusTolerance = tol;
    h.minusTolerance = -tol;
    int number = 1;
    for (double v : values) h.AddRecord(v, "", 0, COleDateTime(2006, 3, 1, 10, 0, 0), "", "", "", "", "", number++);
}

// The assertion keeps an empty figure from being dereferenced. It leaves only this helper, so the
// calling test goes on.
void ExpectNear(const Figure& f, double want) {
    ASSERT_TRUE(f.has_value());
    EXPECT_NEAR(*f, want, kTol);
}

std::vector<double> Values(const std::vector<PlotPoint>& points) {
    std::vector<double> v;
    for (const PlotPoint& p : points) v.push_back(p.value);
    return v;
}

// The pairs are {1, 3}, {2, 2}, {4, 6}: means 2, 2, 5, ranges 2, 0, 2 and deviations 1, 0, 1. The
// expected values in the fixture's tests follow from these.
struct Reference : ::testing::Test {
    Reference() { Fill(header, {1, 3, 2, 2, 4, 6}, 2); }
    COrnStatObject header;
    CChartStatistics stats;
};
}  // namespace

TEST(ChartConstants, D2AndD3) {
    EXPECT_EQ(D2Constant(2), 1.128);
    EXPECT_EQ(D3Constant(2), 0.853);
    EXPECT_EQ(D2Constant(25), 3.931);
    EXPECT_EQ(D3Constant(25), 0.708);
    // Covers both sides of the table, including a negative size that must not become an index.
    for (int n : {1, 26, 0, -3}) {
        EXPECT_EQ(D2Constant(n), 0.0);
        EXPECT_EQ(D3Constant(n), 0.0);
    }
}

TEST_F(Reference, XBar) {
    XBarFigures f = stats.XBar(header);
    ASSERT_EQ(f.stop, ChartStop::none);
    EXPECT_EQ(Values(f.points), (std::vector<double>{2, 2, 5}));
    EXPECT_EQ(f.points[0].number, 0);
    EXPECT_NEAR(f.rBar, 1.33333, kTol);
    EXPECT_NEAR(f.lines.centre, 3, kTol);
    // Sigma is 4/3 / 1.128 / sqrt(2), and the limits lie three of these from the mean of 3.
    ExpectNear(f.lines.sigma, 0.83582);
    ExpectNear(f.lines.ucl, 5.50747);
    ExpectNear(f.lines.lcl, 0.49253);
    const double levels[] = {3.83582, 4.67165, 2.16418, 1.32835};
    for (int i = 0; i < 4; ++i) ExpectNear(f.lines.levels[size_t(i)], levels[i]);
    // The limits are 5.01494 apart, and one percent of that is added beyond each.
    ExpectNear(f.axisHigh, 5.55762);
    ExpectNear(f.axisLow, 0.44238);
    // The centre of 3 lies midway between 0 and 6, so these indices agree: 3 / (3 * 1.18203) =
    // 0.84600.
    for (const Figure* c : {&f.cpu, &f.cpl, &f.cp}) ExpectNear(*c, 0.84600);
    ExpectNear(f.cpk, 0.84600);
    ExpectNear(f.cr, 1.18203);
    // The squared deviations from 3 sum to 16, and sqrt(16 / 5) = 1.78885.
    EXPECT_NEAR(f.sampleSigma, 1.78885, kTol);
    ExpectNear(f.ppk, 0.55902);
    EXPECT_EQ(f.firstUsed, 1);
    EXPECT_EQ(f.lastUsed, 6);
    // The mean of 5 passes the two-sigma level 4.67165 but stays inside the limit, and a single
    // such point fails nothing.
    EXPECT_EQ(f.tests.status, "");
}

TEST_F(Reference, Range) {
    RangeFigures f = stats.Range(header);
    EXPECT_EQ(Values(f.points), (std::vector<double>{2, 0, 2}));
    EXPECT_EQ(f.points[0].number, 1);
    ExpectNear(f.lines.sigma, 1.00827);
    ExpectNear(f.lines.ucl, 4.35816);
    ExpectNear(f.lines.lcl, 0.0);
    // The unclamped limit would be 1.33333 - 3.02481, below zero, so it is set to 0 and hidden.
    EXPECT_FALSE(f.lines.lclShown);
    ExpectNear(f.axisHigh, 4.57606);
    ExpectNear(f.lines.levels[3], 4.0 / 3 - 2 * (0.853 * 4.0 / 3 / 1.128));  // not clamped
}

TEST_F(Reference, Sigma) {
    SigmaFigures f = stats.Sigma(header);
    EXPECT_NEAR(f.lines.centre, 0.66667, kTol);
    ExpectNear(f.lines.sigma, 0.47140);
    ExpectNear(f.lines.ucl, 2.08088);
    // The sigma chart keeps its negative lower limit, where the range chart stops at 0.
    ExpectNear(f.lines.lcl, -0.74755);
}

TEST_F(Reference, Histogram) {
    HistogramFigures f = stats.Histogram(header);
    ExpectNear(f.sigma, 1.63299);
    ExpectNear(f.lines.ucl, 7.89898);
    ExpectNear(f.lines.lcl, -1.89898);
    EXPECT_NEAR(f.width, 0.5, kTol);
    // Cells are 0.5 wide from 1, so the two values of 2 fall in cell 2, and the largest value, 6,
    // is held in the last cell.
    EXPECT_EQ(f.cells, (std::vector<double>{1, 0, 2, 0, 1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(f.bounds.size(), 11u);
    EXPECT_NEAR(f.axisHigh, 2.2, kTol);
    EXPECT_FALSE(f.beyondLimits);
}

TEST_F(Reference, RawData) {
    RawDataFigures f = stats.RawData(header);
    EXPECT_EQ(f.firstUsed, 1);
    EXPECT_EQ(f.lastUsed, 6);
    // The 6 lies exactly on the upper tolerance limit and does not count.
    EXPECT_EQ(f.defects, 0);
    ExpectNear(f.totalRange, 5);
    ExpectNear(f.mean, 3);
    EXPECT_EQ(f.points.size(), 6u);
}

TEST(ChartStatistics, SubgroupsSkipTheOddRecordsAtTheHead) {
    COrnStatObject h;
    std::vector<double> values(103);
    for (size_t i = 0; i < values.size(); ++i) values[i] = double(i % 7);
    Fill(h, values, 5);
    CChartStatistics stats;
    XBarFigures f = stats.XBar(h);
    // 103 leaves 3 over when divided by 5, so the fourth record is the first used and 20 groups
    // remain.
    EXPECT_EQ(f.firstUsed, 4);
    EXPECT_EQ(f.lastUsed, 103);
    EXPECT_EQ(f.subgroupCount, 20);

    COrnStatObject one;
    Fill(one, {1, 2, 3, 4}, 1);
    // Size 1 is treated as 2, so four records make two groups.
    EXPECT_EQ(stats.XBar(one).subgroupSize, 2);
    EXPECT_EQ(stats.XBar(one).subgroupCount, 2);
}

TEST(ChartStatistics, XBarLimitsUseTheRootOfTheSizeAtEverySize) {
    COrnStatObject h;
    std::vector<double> values;
    for (int g = 0; g < 12; ++g)
        for (int i = 0; i < 12; ++i) values.push_back((g < 6 ? 0 : 1) + (i % 2));
    Fill(h, values, 12);
    CChartStatistics stats;
    XBarFigures f = stats.XBar(h);
    // Every group has range 1, so sigma is 1 / 3.258 / sqrt(12) = 0.08861 around a centre of 1.
    ExpectNear(f.lines.sigma, 0.08861);
    ExpectNear(f.lines.ucl, 1.26582);
    ExpectNear(f.lines.lcl, 0.73418);
}

TEST(ChartStatistics, XBarTestsUseTheChartsOwnSigma) {
    COrnStatObject h;
    Fill(h, {0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3}, 4);
    CChartStatistics stats;
    XBarFigures f = stats.XBar(h);
    EXPECT_EQ(Values(f.points), (std::vector<double>{0.5, 0.5, 2.5}));
    EXPECT_NEAR(f.lines.centre, 1.16667, kTol);
    ExpectNear(f.lines.ucl, 1.89518);
    // Sigma is 1 / 2.059 / 2 = 0.24284. The mean 2.5 lies above the upper limit, which fails test
    // 1. The two means of 0.5 lie more than two sigma below the centre, which fails test 2.
    EXPECT_EQ(f.tests.status, "Failed Test 1 (Out-of-Control) Failed Test 2 ( 2 of 3 in 'C') ");
}

TEST(ChartStatistics, CpkIsTheSmallerIndexEvenWhenNegative) {
    COrnStatObject h;
    Fill(h, {-3, -1, -2, -2, 0, 2}, 2);
    CChartStatistics stats;
    XBarFigures f = stats.XBar(h);
    ExpectNear(f.cpu, 1.97400);
    // The centre is -1, below the lower tolerance limit of 0, so the index is -1 / (3 * 1.18203).
    // The smaller index has to keep its sign.
    ExpectNear(f.cpl, -0.28200);
    ExpectNear(f.cpk, -0.28200);
    ExpectNear(f.ppu, 1.30437);
    ExpectNear(f.ppl, -0.18634);
    ExpectNear(f.ppk, -0.18634);
}

// 0.1 has no exact binary form, so mean of squares less squared mean can end slightly off zero.
// This guards the clamps before the square roots.
TEST(ChartStatistics, ConstantSeriesHasZeroSpread) {
    COrnStatObject h;
    Fill(h, std::vector<double>(40, 0.1), 4);
    CChartStatistics stats;
    SigmaFigures s = stats.Sigma(h);
    ExpectNear(s.lines.sigma, 0.0);
    EXPECT_FALSE(std::isnan(*s.lines.sigma));
    Figure overall = stats.OverallSigma(h, 4);
    ExpectNear(overall, 0.0);
    HistogramFigures hist = stats.Histogram(h);
    EXPECT_EQ(hist.cells[0], 40.0);  // all equal: one cell
    EXPECT_EQ(hist.width, 0.0);
}

TEST(ChartStatistics, AHistogramOfValuesAtTheEndsOfTheDoubleRangeFindsItsCells) {
    // The span overflows to an infinite width: no cell position is a number any more.
    COrnStatObject h;
    Fill(h, {-1e308, 1e308, 1.0, 2.0}, 2);
    CChartStatistics stats;
    HistogramFigures hist = stats.Histogram(h);
    ASSERT_EQ(hist.cells.size(), 10u);
    // Only the total is checked, since which cell takes them is not the point here.
    double counted = 0;
    for (double c : hist.cells) counted += c;
    EXPECT_EQ(counted, 4.0) << "every value in some cell";
}

TEST(ChartStatistics, DamagedAndOversizedSubgroups) {
    CChartStatistics stats;
    COrnStatObject bad;
    Fill(bad, {1, 2, 3, 4, 5, 6}, 0);
    EXPECT_EQ(stats.XBar(bad).stop, ChartStop::badSubgroupSize);
    EXPECT_EQ(stats.Range(bad).stop, ChartStop::badSubgroupSize);
    EXPECT_EQ(stats.Sigma(bad).stop, ChartStop::badSubgroupSize);
    EXPECT_EQ(stats.RawData(bad).stop, ChartStop::badSubgroupSize);
    EXPECT_EQ(stats.Histogram(bad).stop, ChartStop::badSubgroupSize);
    EXPECT_FALSE(stats.OverallSigma(bad, 0).has_value());

    COrnStatObject big;
    std::vector<double> values(52);
    for (size_t i = 0; i < values.size(); ++i) values[i] = double(i % 5);
    // 52 records make exactly two groups of 26, one size past the end of the constant tables.
    Fill(big, values, 26);
    XBarFigures x = stats.XBar(big);
    EXPECT_EQ(x.stop, ChartStop::none);
    EXPECT_FALSE(x.lines.sigma.has_value());
    EXPECT_FALSE(x.lines.ucl.has_value());
    EXPECT_FALSE(x.axisHigh.has_value());
    EXPECT_FALSE(x.cpk.has_value());
    // Ppk rests on the sample sigma and needs no d2, so it remains when Cpk is empty.
    EXPECT_TRUE(x.ppk.has_value());
    RangeFigures r = stats.Range(big);
    EXPECT_FALSE(r.lines.ucl.has_value());
    EXPECT_EQ(r.subgroupCount, 2);
}

TEST(ChartStatistics, TooFewRecordsStop) {
    CChartStatistics stats;
    COrnStatObject h;
    // Nine records are one short of two groups of five.
    Fill(h, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5);
    EXPECT_EQ(stats.XBar(h).stop, ChartStop::silent);
    EXPECT_EQ(stats.Range(h).stop, ChartStop::silent);
    EXPECT_EQ(stats.Sigma(h).stop, ChartStop::silent);
    COrnStatObject few;
    Fill(few, {1, 2}, 5);
    // The raw data chart needs only one subgroup of records, and reports the shortage instead of
    // stopping silently.
    EXPECT_EQ(stats.RawData(few).stop, ChartStop::insufficientData);
    COrnStatObject empty;
    EXPECT_EQ(stats.Histogram(empty).stop, ChartStop::silent);
    EXPECT_EQ(stats.Moving(empty, true).stop, ChartStop::silent);
}

namespace {
struct TestCase {
    std::vector<double> values;
    int test;  // 1 to 4
    bool fails;
};
}  // namespace

// The cases pin the edges: a value on a limit passes, opposite sides do not add up, test 2 can
// fail with two points, and test 4 needs five. In the nine-point case for test 3 the -1 sits in
// both windows of eight, so neither is one-sided.
TEST(ChartStatistics, ControlTests) {
    // centre 0, sigma 1, L = 3: test 1 beyond 3, test 2 beyond 2, test 4 beyond 1
    const TestCase cases[] = {
        {{3.0}, 1, false},
        {{3.0001}, 1, true},
        {{-3.0001}, 1, true},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 3, true},
        {{0, 0, 0, 0, 0, 0, 0}, 3, false},
        {{1, 1, 1, 1, -1, 1, 1, 1, 1}, 3, false},
        {{2.5, 2.5}, 2, true},
        {{2.5, -2.5}, 2, false},
        {{2.5, 0, -2.5}, 2, false},
        {{2.0, 2.0}, 2, false},
        {{1.5, 1.5, 1.5, 1.5, 0}, 4, true},
        {{1.5, 1.5, 1.5, 1.5}, 4, false},
        {{1.5, -1.5, 1.5, -1.5, 0}, 4, false},
        {{1.5, 1.5, -1.5, 1.5, 1.5}, 4, true},
    };
    CChartStatistics stats;
    for (const TestCase& c : cases) {
        // The tests read their values only from this buffer, so it is filled directly and no
        // header is needed.
        stats.points.clear();
        for (double v : c.values) stats.points.push_back({v, 0});
        int count = int(c.values.size());
        bool failed = c.test == 1 ? stats.ControlTest1(count, 0, 1)
                      : c.test == 2 ? stats.ControlTest2(count, 0, 1)
                      : c.test == 3 ? stats.ControlTest3(count, 0)
                                    : stats.ControlTest4(count, 0, 1);
        EXPECT_EQ(failed, c.fails) << "test " << c.test << " first value " << c.values[0];
    }
    // Level 6 doubles the limit of test 1 from 3 to 6, so a point at 5, which would fail at level
    // 3, passes.
    stats.sigmaLevel = 6;
    stats.points = {{5.0, 0}};
    EXPECT_FALSE(stats.ControlTest1(1, 0, 1));
}

TEST(ChartStatistics, MovingCharts) {
    COrnStatObject h;
    h.nominal = 5;
    h.plusTolerance = 5;
    h.minusTolerance = -5;
    COleDateTime base(2006, 3, 1, 10, 0, 0);
    // Day averages are 2, none, 5, 6 and day ranges 2, none, 0, 4.
    const struct { int day; double value; } rows[] = {{0, 1}, {0, 3}, {2, 5}, {3, 4}, {3, 8}};
    int number = 1;
    for (const auto& r : rows) h.AddRecord(r.value, "", 0, base + COleDateTimeSpan(double(r.day)), "", "", "", "", "", number++);
    CChartStatistics stats;
    MovingFigures a = stats.Moving(h, true);
    ASSERT_EQ(a.stop, ChartStop::none);
    EXPECT_EQ(a.days, 4);
    EXPECT_EQ(a.dayRange, "3/1 to 3/4/06");
    ASSERT_EQ(a.points.size(), 4u);
    // Day 1 has no records and adds nothing, but the sum is still divided by 3: (2 + 5) / 3. The
    // next window gives (5 + 6) / 3.
    EXPECT_NEAR(a.points[1].moving, 2.33333, kTol);
    EXPECT_NEAR(a.points[2].moving, 3.66667, kTol);
    EXPECT_NEAR(a.mean, 3.0, kTol);
    // Only days 1 and 2 have a neighbour on both sides, so the line starts at day 1, is joined at
    // day 2 and is not drawn at either end.
    EXPECT_EQ(a.points[0].marker, -1);
    EXPECT_EQ(a.points[1].marker, -2);
    EXPECT_EQ(a.points[2].marker, 1);
    EXPECT_EQ(a.points[3].marker, -1);
    EXPECT_EQ(a.points[1].own, 0.0);
    MovingFigures r = stats.Moving(h, false);
    EXPECT_NEAR(r.points[1].moving, 0.66667, kTol);
    EXPECT_NEAR(r.points[2].moving, 1.33333, kTol);
    EXPECT_EQ(r.points[1].own, 0.0);  // an empty day draws at 0
    EXPECT_EQ(r.points[3].own, 4.0);
    // The spread of the moving values, 1.33333 - 0.66667, not of the measurements.
    EXPECT_NEAR(r.totalRange, 0.66667, kTol);

    stats.movingLookback = 4;
    MovingFigures four = stats.Moving(h, true);
    // Four days are not more than a lookback of 4; the record added next supplies the fifth day.
    EXPECT_EQ(four.stop, ChartStop::insufficientData);
    stats.movingLookback = 3;
    h.AddRecord(1, "", 0, base + COleDateTimeSpan(4.0), "", "", "", "", "", number++);
    stats.movingLookback = 4;
    four = stats.Moving(h, true);
    ASSERT_EQ(four.stop, ChartStop::none);
    // An even lookback of 4 still sums one day on each side, 2 + 0 + 5, but divides by 4.
    EXPECT_NEAR(four.points[1].moving, 7.0 / 4.0, kTol);

    COrnStatObject shortSpan;
    shortSpan.AddRecord(1, "", 0, base, "", "", "", "", "", 1);
    // Two days apart makes three days counting both ends, which equals the lookback and is too
    // few.
    shortSpan.AddRecord(1, "", 0, base + COleDateTimeSpan(2.0), "", "", "", "", "", 2);
    stats.movingLookback = 3;
    EXPECT_EQ(stats.Moving(shortSpan, true).stop, ChartStop::insufficientData);
}

TEST(ChartStatistics, DateRangeActsOnRangeRawDataAndHistogram) {
    COrnStatObject h;
    h.subgroupSize = 2;
    h.nominal = 3;
    h.plusTolerance = 3;
    h.minusTolerance = -3;
    COleDateTime base(2006, 3, 1, 10, 0, 0);
    const double values[] = {1, 9, 2, 4, 3, 5, 7};
    for (int i = 0; i < 7; ++i) h.AddRecord(values[i], "", 0, base + COleDateTimeSpan(double(i)), "", "", "", "", "", i + 1);
    // Takes in positions 2 to 6, counted from 0, so the values 2, 4, 3, 5, 7 remain.
    h.SetDateRange(base + COleDateTimeSpan(2.0), base + COleDateTimeSpan(6.0), true);
    CChartStatistics stats;
    RangeFigures r = stats.Range(h);
    EXPECT_EQ(Values(r.points), (std::vector<double>{2, 2}));  // {2, 4}, {3, 5}; the 7 is left over
    // Seven records in pairs leave one over, so the first is 1 + 1, and five records in range make
    // the last 1 + 5.
    EXPECT_EQ(r.firstUsed, 2);
    EXPECT_EQ(r.lastUsed, 6);
    RawDataFigures raw = stats.RawData(h);
    EXPECT_EQ(raw.points.size(), 5u);  // positions 2 to 6
    EXPECT_EQ(raw.points.front().plot.number, 2);
    EXPECT_EQ(raw.defects, 1);         // the 7
    ExpectNear(raw.mean, 21.0 / 5);
    HistogramFigures hist = stats.Histogram(h);
    EXPECT_NEAR(hist.mean, 21.0 / 5, kTol);
    // No record lies in this range. The histogram stops, while the raw data chart returns without
    // a mean.
    h.SetDateRange(base + COleDateTimeSpan(20.0), base + COleDateTimeSpan(30.0), true);
    EXPECT_EQ(stats.Histogram(h).stop, ChartStop::silent);
    EXPECT_FALSE(stats.RawData(h).mean.has_value());
}

TEST_F(Reference, ManualLimitsSetCentreSigmaAndTests) {
    header.flags.word |= COrnStatFlags::manualLimits;
    XBarFigures f = stats.XBar(header);
    EXPECT_TRUE(f.manualLimits);
    EXPECT_NEAR(f.lines.centre, 2.5, kTol);
    ExpectNear(f.lines.sigma, 0.5);
    ExpectNear(f.lines.ucl, 4.0);
    ExpectNear(f.lines.lcl, 1.0);
    ExpectNear(f.lines.levels[1], 3.5);
    // Manual limits move the centre to 2.5, but Cpu still divides by the sigma from the ranges,
    // not by the manual 0.5.
    ExpectNear(f.cpu, (6 - 2.5) / (3 * 1.33333333333 / 1.128));
    EXPECT_TRUE(f.tests.failed[0]);  // 5 lies beyond 2.5 + 3 * 0.5
}
