// The mouse on the chart's window, as a user clicks it: picking a point, the event to the host, and
// the notes toggled by a double click.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "chartfixture.h"

namespace {
class ChartMouseTest : public ChartTest {
protected:
    // Where the points stand on the window, in the order they are drawn.
    std::vector<QPoint> PointsOnScreen(size_t count) {
        std::vector<QPoint> out;
        for (const QRectF& square : Record().Filled(CPaintRecord::Rect, kGreen))
            if (out.size() < count) out.push_back(square.center().toPoint());
        // The window paints and records where it drew them.
        Screen();
        return out;
    }
};

double Distance(QPoint a, QPoint b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }
}  // namespace

TEST_F(ChartMouseTest, AClickWithinFourPixelsPicksTheFirstPointDrawnThere) {
    // 200 points across the chart stand less than 4 pixels apart.
    for (short i = 0; i < 200; ++i) chart.AddDataPt(short(100 + i), 0.0, 1.0, 0.0);
    const std::vector<QPoint> at = PointsOnScreen(200);
    ASSERT_EQ(at.size(), 200u);
    const QPoint click = at[120] + QPoint(1, 0);
    size_t first = 0;
    while (Distance(at[first], click) > 4.0) ++first;
    ASSERT_LT(first, 120u) << "the test needs a neighbour drawn earlier within reach";
    Click(click);
    ASSERT_EQ(host.selected, std::vector<short>{short(100 + first)});
    const std::vector<QRectF> rings = Record().Rings(kBlue);
    ASSERT_EQ(rings.size(), 1u) << "style 2: the blue ring";
    EXPECT_EQ(rings[0].center().toPoint(), at[first]);
}

TEST_F(ChartMouseTest, AClickAwayFromThePointsClearsTheSelectionWithoutAnEvent) {
    AddPoints({1.0, 3.0, 2.0});
    const std::vector<QPoint> at = PointsOnScreen(3);
    Click(at[1]);
    ASSERT_EQ(host.selected, std::vector<short>{1});
    Screen();
    Click(at[1] + QPoint(4, 4));
    EXPECT_EQ(host.selected, std::vector<short>{1}) << "no event";
    EXPECT_TRUE(Record().Rings(kBlue).empty()) << "no selection";
}

// The host's index comes back whatever its sign, and a point of the second series leaves the picking
// records as they were drawn.
TEST_F(ChartMouseTest, TheEventCarriesTheHostIndex) {
    chart.AddDataPt(-3, 0.0, 1.0, 0.0);
    chart.AddDataPt(7, 0.0, 2.0, 0.0);
    std::vector<QPoint> at = PointsOnScreen(2);
    ASSERT_EQ(at.size(), 2u);
    chart.AddDataPoint(-1, 5.0, 50.0);
    Click(at[1]);
    EXPECT_EQ(host.selected, std::vector<short>{7}) << "the records of the last paint stay";
    at = PointsOnScreen(2);
    Click(at[0]);
    EXPECT_EQ(host.selected, (std::vector<short>{7, -3}));
    chart.AddDataPoint(9, 0.0, 1.5);
    Click(at[0]);
    EXPECT_EQ(host.selected.size(), 2u) << "a new point of the main series empties the records until the next paint";
}

TEST_F(ChartMouseTest, ADoubleClickTogglesTheNotesExceptOnBars) {
    AddPoints({1.0, 3.0, 2.0});
    chart.AddIndexedNote(2, "re-measured");
    EXPECT_FALSE(Record().HasText("re-measured"));
    Screen();
    DoubleClick(QPoint(5, 5));
    EXPECT_TRUE(Record().HasText("re-measured"));
    Screen();
    DoubleClick(QPoint(5, 5));
    EXPECT_FALSE(Record().HasText("re-measured"));

    chart.SetChartToBars(TRUE);
    DoubleClick(QPoint(5, 5));
    chart.SetChartToBars(FALSE);
    EXPECT_FALSE(Record().HasText("re-measured"));
}

// A selected point shows its value in a box, with its note while the notes are hidden; shown notes
// take no clicks.
TEST_F(ChartMouseTest, TheSelectedPointShowsItsValueAndNote) {
    AddPoints({1.0, 3.0, 2.05});
    chart.AddIndexedNote(2, "new stylus");
    const std::vector<QPoint> at = PointsOnScreen(3);
    Click(at[2]);
    const CDrawn drawn = Record();
    EXPECT_TRUE(drawn.HasText("2.0500"));
    const CPaintRecord note = drawn.TextRecord("new stylus");
    EXPECT_GT(note.rect.top(), at[2].y()) << "the box hangs below the point";
    chart.ShowNotes(TRUE);
    Screen();
    Click(at[1]);
    EXPECT_EQ(host.selected, std::vector<short>{2});
}
