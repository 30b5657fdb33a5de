/*
 * Feeds made-up rows, columns and loose lists of hits to BuildSectionSplines and checks the curves
 * that come back. The fixture's Build packs the settings and appends to the shared array `curves`,
 * which ExpectThrough then compares with the hits, run by run. Because the array keeps growing
 * from call to call, a test that counts or indexes its curves afresh has to empty it first. The
 * coordinate system table is global too, so the fixture resets it before and after each test.
 */
#include "ornvik/graphics/sectionsplines.h"
#include <cmath>
#include <gtest/gtest.h>
#include "ornvik/geometry/pcs.h"

namespace {

constexpr std::int16_t kShifted = 10;
// Option values, held as doubles because they travel in the third element of a double array. They
// are the bits 128 and 256; 0 means that neither is set.
constexpr double kRowsColumns = 0, kForceFit = 1 << 7, kSingleCurve = 1 << 8;

class SectionSplinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPcsTable(false);
        // The axes are the identity and the origin is (1, 1, 1), so going into this slot only
        // subtracts 1 from each coordinate. That is the shift the transform test hands to
        // ExpectThrough.
        view_tp& r = PcsTable[kShifted];
        for (int i = 0; i < 3; ++i) {
            r.origin[i] = 1.0;
            for (int j = 0; j < 3; ++j) r.axes[i][j] = i == j ? 1.0 : 0.0;
        }
    }
    void TearDown() override { ResetPcsTable(false); }

    // The hits of a row at constant y, spaced along x, with one wider gap after hit `gapAfter`.
    static IwTArray<IwPoint3d> Row(int count, double y, int gapAfter = -1, double gap = 0.2) {
        IwTArray<IwPoint3d> row;
        double x = 0;
        for (int i = 0; i < count; ++i) {
            row.Add({x, y, 0.3 * std::sin(x * 3)});
            // The wider step follows hit `gapAfter`: Row(12, 2, 5) puts hit 5 at x = 0.5 and hit 6
            // at 0.7. The default of -1 matches no index, which leaves the spacing even.
            x += i == gapAfter ? gap : 0.1;
        }
        return row;
    }

    // The result is the number of curves this call made, not the size of `curves`. Direction 1
    // stands for a row along x and 0 for a column along y.
    int Build(const IwTArray<IwPoint3d>& hits, double grid, double word, int direction = 1,
              std::int16_t slot = 0, bool transform = false) {
        const double s1937[3] = {0, 0.3, 0}, s1936[3] = {grid, 0.5, word};
        return BuildSectionSplines(context, curves, hits, s1937, s1936, direction, slot, transform);
    }

    // Each curve runs through its run of hits (in order, offset by `shift`), the runs following each other.
    void ExpectThrough(const IwTArray<IwPoint3d>& hits, const std::vector<size_t>& runs, const IwVector3d& shift = {}) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(curves.GetSize(), runs.size());
        size_t first = 0;
        for (size_t c = 0; c < runs.size(); ++c) {
            for (size_t i = 0; i < runs[c]; ++i) {
                IwPoint3d on;
                // The parameter counts hits from the start of the curve's own run. With runs of
                // {6, 6}, the second curve at 0 must meet hits[6], which is why `first` moves on
                // by the length of each run.
                ASSERT_EQ(curves[c]->EvaluatePoint(double(i), on), IW_SUCCESS);
                EXPECT_LE(on.DistanceBetween(hits[first + i] - shift), 1e-9);
            }
            first += runs[c];
        }
    }

    IwContext context;
    IwTArray<IwBSplineCurve*> curves;
};

}  // namespace

TEST_F(SectionSplinesTest, AZeroGridGivesNoCurve) {
    EXPECT_EQ(Build(Row(10, 2), 0, kRowsColumns), 0);
    EXPECT_EQ(Build(Row(10, 2), 0, kSingleCurve), 0);
    EXPECT_EQ(Build(Row(10, 2), -0.05, kRowsColumns), 0);
    EXPECT_EQ(curves.GetSize(), 0u);
}

TEST_F(SectionSplinesTest, ARowGivesOneCurveThroughAllItsHits) {
    // The large values of y check that a row far from the origin is fitted to the same 1e-9 as a
    // near one.
    for (double y : {2.0, -3e6, 5e6}) {
        SCOPED_TRACE(y);
        curves.RemoveAll();
        const IwTArray<IwPoint3d> row = Row(11, y);
        EXPECT_EQ(Build(row, 0.05, kRowsColumns), 1);
        ExpectThrough(row, {11});
    }
}

TEST_F(SectionSplinesTest, AGapSplitsTheRowUnlessForced) {
    const IwTArray<IwPoint3d> row = Row(12, 2, 5);
    EXPECT_EQ(Build(row, 0.05, kRowsColumns), 2);
    ExpectThrough(row, {6, 6});
    curves.RemoveAll();
    EXPECT_EQ(Build(row, 0.05, kForceFit), 1);
    ExpectThrough(row, {12});
    // A side of fewer than three hits makes no curve.
    curves.RemoveAll();
    // The gap after hit 1 leaves two hits on one side and six on the other. The one curve must
    // start at hit 2, at x = 0.1 + 0.2 = 0.3.
    const IwTArray<IwPoint3d> shortSide = Row(8, 2, 1);
    EXPECT_EQ(Build(shortSide, 0.05, kRowsColumns), 1);
    ASSERT_EQ(curves.GetSize(), 1u);
    IwPoint3d start;
    curves[0]->EvaluatePoint(0.0, start);
    EXPECT_LE(start.DistanceBetween(shortSide[2]), 1e-9);
}

TEST_F(SectionSplinesTest, ColumnsOrderTheirHitsByY) {
    IwTArray<IwPoint3d> column;
    // The z of each hit is the square of its y, so a sort that moved y without its z would miss
    // the expected points.
    for (double y : {0.4, 0.0, 0.3, 0.1, 0.2}) column.Add({7, y, y * y});
    EXPECT_EQ(Build(column, 0.05, kRowsColumns, 0), 1);
    IwTArray<IwPoint3d> sorted;
    for (double y : {0.0, 0.1, 0.2, 0.3, 0.4}) sorted.Add({7, y, y * y});
    ExpectThrough(sorted, {5});
    EXPECT_EQ(Build(column, 0.05, kRowsColumns, 2), 0);
    const SectionPoint a{1, 2, 3}, b{1, 5, 0};
    EXPECT_EQ(CompareSectionPointX(&a, &b), 0);
    EXPECT_EQ(CompareSectionPointY(&a, &b), -1);
    EXPECT_EQ(CompareSectionPointY(&b, &a), 1);
}

TEST_F(SectionSplinesTest, ASingleCurveFollowsTheListOrder) {
    EXPECT_EQ(Build(Row(2, 2), 0.05, kSingleCurve), 0);
    // Neither x (0, 1, -2, 3) nor y (0, 5, 1, 3) rises through the list, so sorting by either
    // would break the order expected here.
    IwTArray<IwPoint3d> hits;
    for (const IwPoint3d& p : {IwPoint3d(0, 0, 0), IwPoint3d(1, 5, 0), IwPoint3d(-2, 1, 1), IwPoint3d(3, 3, 3)})
        hits.Add(p);
    EXPECT_EQ(Build(hits, 0.05, kSingleCurve), 1);
    ExpectThrough(hits, {4});
}

TEST_F(SectionSplinesTest, TheTransformLandsInTheSlotOnceAndLeavesTheHits) {
    const IwTArray<IwPoint3d> row = Row(11, 2);
    const IwTArray<IwPoint3d> before = row;
    EXPECT_EQ(Build(row, 0.05, kRowsColumns, 1, kShifted, true), 1);
    ExpectThrough(row, {11}, {1, 1, 1});
    // `curves` is not emptied before this call: the row's curve stays at index 0 and the single
    // curve is read at index 1.
    EXPECT_EQ(Build(row, 0.05, kSingleCurve, 1, kShifted, true), 1);
    for (size_t i = 0; i < row.GetSize(); ++i) EXPECT_EQ(row[i], before[i]);
    IwPoint3d on;
    curves[1]->EvaluatePoint(3.0, on);
    EXPECT_LE(on.DistanceBetween(row[3] - IwVector3d(1, 1, 1)), 1e-9);
    IwTArray<IwPoint3d> poles;
    curves[1]->GetControlPoints(poles);
    // The first pole coincides with the curve's start. Had the shift been applied twice, it would
    // lie at row[0] - (2, 2, 2).
    EXPECT_LE(poles[0].DistanceBetween(row[0] - IwVector3d(1, 1, 1)), 1e-12);
    // Slot 0 or a clear flag leave the hits in machine coordinates.
    curves.RemoveAll();
    EXPECT_EQ(Build(row, 0.05, kRowsColumns, 1, kShifted, false), 1);
    ExpectThrough(row, {11});
}
