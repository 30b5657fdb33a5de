// What the chart draws from its state: scales, labels, markers, lines and the second drawing of a
// widened axis, seen in the drawing calls and in pixels.
#include <gtest/gtest.h>
#include <QRegularExpression>
#include "chartfixture.h"

namespace {
using ChartDrawingTest = ChartTest;

// The pattern is anchored at both ends: "7" and "-2" pass, while "10.2500" and the padded "  3" do
// not.
std::vector<QString> WholeNumbers(const CDrawn& drawn) {
    static const QRegularExpression whole("^-?\\d+$");
    std::vector<QString> out;
    for (const QString& t : drawn.Texts())
        if (whole.match(t).hasMatch()) out.push_back(t);
    return out;
}

std::vector<QString> Numbers(std::initializer_list<int> values) {
    std::vector<QString> out;
    for (int v : values) out.push_back(QString::number(v));
    return out;
}

// Relies on the value scale being painted before other texts: its 11 labels run from the lowest
// value to the highest. A drawing with fewer texts gives a shorter list, and front() and back()
// need at least one.
std::vector<QString> ValueScale(const CDrawn& drawn) {
    const std::vector<QString> texts = drawn.Texts();
    return {texts.begin(), texts.begin() + std::min<size_t>(11, texts.size())};
}
}  // namespace

TEST_F(ChartDrawingTest, AnEmptyOrOnePointChartScalesXTo2AndYTo5) {
    EXPECT_EQ(ValueScale(Record()).front(), "0.0000");
    EXPECT_EQ(ValueScale(Record()).back(), "5.0000");

    chart.SetYaxisHigh(50.0, TRUE);
    chart.AddDataPt(0, 0.0, 3.5, 0.0);
    // The second series, placed by x, shows the x range.
    chart.AddDataPoint(short(0x8000 | 1), 0.0, 1.0);
    // x 0 and x 2 are the two ends of the fallback range, so the squares must lie on the plot's
    // left and right edges. The value 4.0 on a scale from 0 to 5 lies four fifths of the height
    // up.
    chart.AddDataPoint(short(0x8000 | 2), 2.0, 4.0);
    const CDrawn drawn = Record();
    EXPECT_EQ(ValueScale(drawn).front(), "0.0000");
    EXPECT_EQ(ValueScale(drawn).back(), "5.0000") << "whatever the axis limits";
    const QRectF plot = drawn.Plot();
    const std::vector<QRectF> blue = drawn.Filled(CPaintRecord::Rect, kBlue);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0].center().x(), plot.left());
    EXPECT_EQ(blue[1].center().x(), plot.right());
    EXPECT_NEAR(blue[1].center().y(), plot.bottom() - 4.0 / 5.0 * plot.height(), 1.0);
    // The only point of the main series stands at the left edge, where every longer series starts.
    const std::vector<QRectF> green = drawn.Filled(CPaintRecord::Rect, kGreen);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0].center().x(), plot.left());
    EXPECT_NEAR(green[0].center().y(), plot.bottom() - 3.5 / 5.0 * plot.height(), 1.0);
}

TEST_F(ChartDrawingTest, TheValueRangeOnlyWidens) {
    // Three equal values have no span, so the scale reaches one unit to either side: 2.5 - 1 and
    // 2.5 + 1.
    AddPoints({2.5, 2.5, 2.5});
    EXPECT_EQ(ValueScale(Record()).front(), "1.5000");
    EXPECT_EQ(ValueScale(Record()).back(), "3.5000");

    chart.DeleteAll();
    AddPoints({1.0, 2.0, 3.0, 4.0, 5.0});
    // Draws once with the new data before the low end is set; 3.0 then falls inside the data's 1.0
    // to 5.0, and both ends must stay.
    Record();
    chart.SetYaxisLow(3.0, TRUE);
    const std::vector<QString> scale = ValueScale(Record());
    EXPECT_EQ(scale.front(), "1.0000") << "a user low above the data does not narrow the range";
    EXPECT_EQ(scale.back(), "5.0000");
}

TEST_F(ChartDrawingTest, XLabelsStepByANinthOfThePoints) {
    // The expected steps equal the number of intervals divided by nine, rounded up: 25 points have
    // 24 intervals and step by 3, 11 points have 10 and step by 2, and 10 points have 9 and step
    // by 1.
    struct Case {
        int points;
        std::vector<QString> labels;
        bool endTick;
    } cases[] = {{25, Numbers({1, 4, 7, 10, 13, 16, 19, 22, 25}), true},
                 {11, Numbers({1, 3, 5, 7, 9, 11}), true},
                 {10, Numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), false}};
    for (const Case& c : cases) {
        chart.DeleteAll();
        for (int i = 0; i < c.points; ++i) chart.AddDataPt(short(i), 0.0, 0.5 + i % 3, 0.0);
        const CDrawn drawn = Record();
        EXPECT_EQ(WholeNumbers(drawn), c.labels) << c.points << " points";
        const QRectF plot = drawn.Plot();
        // The tick runs 8 pixels down from the plot's bottom right corner; the comparison covers
        // both end points, so the direction counts too.
        const QLineF endTick(plot.right(), plot.bottom(), plot.right(), plot.bottom() + 8);
        const std::vector<QLineF> black = drawn.Lines(kBlack);
        EXPECT_EQ(std::count(black.begin(), black.end(), endTick), c.endTick ? 1 : 0) << c.points << " points";
    }
}

TEST_F(ChartDrawingTest, AHistogramCountsOnItsValueScale) {
    // The count lines also step by a ninth of the highest count, rounded up: 7 gives 1 and 25
    // gives 3. The last line never passes the highest count, so 25 ends at 24 and not at 27.
    struct Case {
        std::vector<double> counts;
        std::vector<QString> lines;
    } cases[] = {{{1, 7, 3}, Numbers({0, 1, 2, 3, 4, 5, 6, 7})},
                 {{5, 25, 12}, Numbers({0, 3, 6, 9, 12, 15, 18, 21, 24})},
                 // No counts at all: scaled as if the highest were 1.
                 {{0, 0, 0}, Numbers({0, 1})}};
    // Set once before the loop, so the later rounds also depend on DeleteAll leaving the histogram
    // mode and its cells alone.
    chart.SetChartForHistogram(TRUE);
    chart.HistogramCellWidth(0.5);
    chart.HistogramCellStart(10.25);
    for (const Case& c : cases) {
        chart.DeleteAll();
        AddPoints(c.counts);
        const CDrawn drawn = Record();
        EXPECT_EQ(WholeNumbers(drawn), c.lines);
        EXPECT_TRUE(drawn.HasText("10.2500")) << "the first cell's centre under the first bar";
        // The third cell's centre: 10.25 + 2 * 0.5.
        EXPECT_TRUE(drawn.HasText("11.2500"));
        const QRectF plot = drawn.Plot();
        const std::vector<QRectF> bars = drawn.Filled(CPaintRecord::Rect, Qt::white);
        ASSERT_EQ(bars.size(), 4u) << "the background and three bars";
        const double highest = *std::max_element(c.counts.begin(), c.counts.end());
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(bars[i + 1].bottom(), plot.bottom());
            // Entry 0 is the background, hence i + 1 for bar i. A bar's height is its share of the
            // highest count, so 12 of 25 reaches 48 % of the plot. Taking at least 1 avoids 0 / 0
            // for the row without counts, whose bars must have no height.
            EXPECT_NEAR(bars[i + 1].top(), plot.bottom() - c.counts[i] / std::max(highest, 1.0) * plot.height(), 1.0);
        }
    }
}

TEST_F(ChartDrawingTest, MarkersTellTheTolerance) {
    chart.SetUpperTol(3.0, TRUE);
    chart.SetLowerTol(1.5, TRUE);
    // With a tolerance from 1.5 to 3.0, the value 1.0 gets a blue circle, 4.0 a red one, and 3.0
    // and 2.0 green squares.
    AddPoints({1.0, 3.0, 2.0, 4.0});
    const CDrawn drawn = Record();
    const std::vector<QRectF> red = drawn.Filled(CPaintRecord::Ellipse, kRed);
    const std::vector<QRectF> blue = drawn.Filled(CPaintRecord::Ellipse, kBlue);
    const std::vector<QRectF> green = drawn.Filled(CPaintRecord::Rect, kGreen);
    ASSERT_EQ(red.size(), 1u) << "only the point above the upper tolerance";
    ASSERT_EQ(blue.size(), 1u);
    ASSERT_EQ(green.size(), 2u) << "a point on the tolerance is in it";
    // Device y grows downwards, so the smaller y is the higher value: 4.0 lies above 3.0.
    EXPECT_LT(red[0].center().y(), green[0].center().y());

    // Printed at the size of the recording, so that recorded centres can serve as pixel positions
    // in the image.
    const QImage image = PrintImage(kWidth, kHeight);
    const QPoint redAt = red[0].center().toPoint();
    EXPECT_EQ(image.pixelColor(redAt), kRed);
    // Away from the line that leaves the point to the right.
    const QPoint greenAt = (green[0].bottomLeft() + QPointF(2, -2)).toPoint();
    EXPECT_EQ(image.pixelColor(greenAt), kGreen);
}

TEST_F(ChartDrawingTest, ASigmaLevelHidesTheValueScaleUntilTheLastCallSaysOtherwise) {
    AddPoints({1.0, 2.0, 3.0});
    // Draws anew at each call and counts the lines in the value scale's grey, one for each of its
    // 11 labels.
    auto ticks = [this] { return Record().Lines(QColor(225, 225, 225)).size(); };
    EXPECT_EQ(ticks(), 11u);
    chart.DrawSigmaLvl(4.0, 1, TRUE);
    EXPECT_EQ(ticks(), 0u);
    // This call switches off a different level, yet it brings the scale back while level 1 is
    // still drawn: the scale follows the flag of the latest call, not whether a level is on.
    chart.DrawSigmaLvl(0.5, -2, FALSE);
    EXPECT_EQ(ticks(), 11u);
    EXPECT_EQ(Record().Lines(kSigmaRed, Qt::DashDotDotLine).size(), 1u) << "the first level stays on";
}

TEST_F(ChartDrawingTest, AnXBarAboveTheDataWidensTheAxisAndDrawsAgain) {
    AddPoints({1.0, 2.0, 3.0});
    chart.Xbar(10.0, TRUE);
    const CDrawn drawn = Record();
    // Data ending at 3 and an x-bar at 10 make the chart paint twice into one device. The records
    // of both passes follow each other, so xbar[0] belongs to the first pass and xbar[1] to the
    // second.
    EXPECT_EQ(drawn.Drawings(QRectF(0, 0, kWidth, kHeight)), 2);
    const std::vector<QLineF> xbar = drawn.Lines(kBlue);
    ASSERT_EQ(xbar.size(), 2u);
    const QRectF plot = drawn.Plot();
    EXPECT_LT(xbar[0].y1(), plot.top()) << "the first drawing's axis ends at the data";
    EXPECT_EQ(xbar[1].y1(), plot.top()) << "the second's at the x-bar";
    // The widened range outlives the drawing, so printing again finds the x-bar inside the axis
    // and needs a single pass.
    EXPECT_EQ(Record().Drawings(QRectF(0, 0, kWidth, kHeight)), 1) << "once widened, once drawn";
}

TEST_F(ChartDrawingTest, BarsHaveNoSelectionNotesOrPickRecords) {
    chart.SetChartToBars(TRUE);
    AddPoints({1.0, 3.0, 2.0});
    chart.AddIndexedNote(1, "bar note");
    // The selection comes before ShowNotes because one made while notes are shown has no effect;
    // in the other order the missing blue ring would say nothing about bars.
    chart.SelectedRecord(1, 3);
    chart.ShowNotes(TRUE);
    const CDrawn drawn = Record();
    EXPECT_FALSE(drawn.HasText("bar note"));
    EXPECT_TRUE(drawn.Rings(kBlue).empty());
    EXPECT_TRUE(drawn.Rings(kBlack).empty());
    EXPECT_EQ(drawn.Lines(kBlue).size(), 9u) << "three sides of three bars";
    EXPECT_TRUE(drawn.HasText("  3")) << "the highest bar's value without decimals";
}

// The line width is taken at each drawing, so that hosts may switch heavy lines just before printing.
TEST_F(ChartDrawingTest, DoubleLinesActFromTheNextDrawing) {
    AddPoints({1.0, 2.0, 3.0});
    chart.UseDblLines(TRUE);
    // Holds for each line record of the drawing, frame and scale included, not just for the
    // series.
    for (const CPaintRecord& r : Record().Of(CPaintRecord::Line)) EXPECT_EQ(r.penWidth, 2.0);
    chart.UseDblLines(FALSE);
    // One device pixel.
    for (const CPaintRecord& r : Record().Of(CPaintRecord::Line)) EXPECT_EQ(r.penWidth, 0.0);
}

// Thousands of points stack in one pixel column; the line still joins them there.
TEST_F(ChartDrawingTest, ADenseSeriesKeepsItsLineWithinAPixelColumn) {
    // 3000 points share a plot less than 600 pixels wide, so more than five fall on each pixel
    // column. The single 5.0 at place 1500 stands among values of 1.0, which makes its line run
    // almost straight down.
    for (short i = 0; i < 3000; ++i) chart.AddDataPt(i, 0.0, i == 1500 ? 5.0 : 1.0, 0.0);
    const CDrawn drawn = Record();
    const std::vector<QRectF> squares = drawn.Filled(CPaintRecord::Rect, kGreen);
    ASSERT_GT(squares.size(), 1501u);
    const QPoint peak = squares[1500].center().toPoint();
    const int m = int(squares[1500].width() / 2);
    const QImage image = PrintImage(kWidth, kHeight);
    const int bottom = int(drawn.Plot().bottom());
    // Checks the rows between the peak's square and the squares of the 1.0 values, which lie on
    // the plot's bottom edge. Half a marker plus one pixel is left out at each end, because the
    // green there would hide the line.
    for (int y = peak.y() + m + 1; y < bottom - m - 1; ++y)
        EXPECT_EQ(image.pixelColor(peak.x(), y), kBlack) << "row " << y;
}

// Positions that would divide by zero: an X-Y plot of one x value gets a range about it, as the
// y axis does; bars without histogram cells have no place for their vertical limit lines.
TEST_F(ChartDrawingTest, ChartsWithoutASpanStillDrawInside) {
    // All x values are 3.0, so the range becomes 2.00 to 4.00 and each marker must stand in the
    // middle of the plot.
    chart.PlotXY(true);
    for (short i = 0; i < 25; ++i) chart.AddDataPt(i, 3.0, 1.0 + i % 4, 0.0);
    CDrawn drawn = Record();
    EXPECT_TRUE(drawn.HasText("2.00"));
    EXPECT_TRUE(drawn.HasText("4.00"));
    const QRectF plot = drawn.Plot();
    const std::vector<QRectF> squares = drawn.Filled(CPaintRecord::Rect, kGreen);
    EXPECT_EQ(squares.size(), 27u) << "every point of the series, and the two extremes";
    for (const QRectF& square : squares) EXPECT_NEAR(square.center().x(), plot.center().x(), 1.0);

    // The same 25 points are now drawn as bars, with both limits on but no histogram cells to
    // place them by.
    chart.PlotXY(false);
    chart.SetChartToBars(TRUE);
    chart.DrawUcl(2.0, TRUE);
    chart.DrawLowerControlLimit(1.0, TRUE);
    drawn = Record();
    EXPECT_TRUE(drawn.Lines(kRed).empty());
    // An infinite or undefined coordinate would fail this containment check as well.
    for (const QLineF& bar : drawn.Lines(kBlue)) EXPECT_TRUE(QRectF(0, 0, kWidth, kHeight).contains(bar.p1()));
}
