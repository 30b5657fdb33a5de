// The chart's automation interface through CChart against the loaded control, case by case, seen in
// what the control answers and in what it draws next.
#include <gtest/gtest.h>
#include "chartfixture.h"

namespace {
using ChartInterfaceTest = ChartTest;

// First and last label of the value scale.
std::pair<QString, QString> ValueScaleEnds(const CDrawn& drawn) {
    // The scale's 11 labels are the first texts painted, so its ends are texts 0 and 10. With
    // fewer texts both results are empty, which makes a comparison fail instead of reading past
    // the end.
    const std::vector<QString> texts = drawn.Texts();
    return {texts.size() > 10 ? texts[0] : QString(), texts.size() > 10 ? texts[10] : QString()};
}
}  // namespace

TEST_F(ChartInterfaceTest, PropertiesKeepTheirValues) {
    // The defaults are read before anything is set; for precision, read further down, the default
    // is 4.
    EXPECT_EQ(chart.GetXLabel(), "X Label");
    EXPECT_EQ(chart.GetYLabel(), "");
    EXPECT_FALSE(chart.GetMetric());
    EXPECT_EQ(chart.SetXLabel("Characteristic 12"), S_OK);
    EXPECT_EQ(chart.SetYLabel("mm"), S_OK);
    EXPECT_EQ(chart.SetMetric(TRUE), S_OK);
    EXPECT_EQ(chart.GetXLabel(), "Characteristic 12");
    EXPECT_EQ(chart.GetYLabel(), "mm");
    EXPECT_TRUE(chart.GetMetric());
    EXPECT_EQ(chart.Getprecision(), 4);
    EXPECT_EQ(chart.Setprecision(2), S_OK);
    EXPECT_EQ(chart.Getprecision(), 2);
    // The method answers 0.0 and not the start it was given.
    EXPECT_EQ(chart.HistogramCellStart(2.5), 0.0);
    EXPECT_TRUE(chart.AddIndexedNote(0, "first"));
    EXPECT_TRUE(chart.AddDataPoint(0, 0.0, 1.0));
}

// A negative precision switches dual plot mode 2, which draws no second values, and keeps the
// precision.
TEST_F(ChartInterfaceTest, ANegativePrecisionEndsTheDualPlotAndKeepsThePrecision) {
    chart.DualPlot(TRUE);
    for (short i = 0; i < 4; ++i) chart.AddDataPt(i, 0.0, 1.0 + i, 2.0 + i);
    // Shows that the second values are drawn before the switch, so that their absence afterwards
    // can only come from Setprecision.
    EXPECT_FALSE(Record().Lines(kGreen).empty()) << "the second values as a green line";
    // As a short, -1 has bit 15 set, which marks it as the mode switch. The call still answers
    // S_OK, although the precision stays at 4.
    EXPECT_EQ(chart.Setprecision(-1), S_OK);
    EXPECT_EQ(chart.Getprecision(), 4);
    const CDrawn drawn = Record();
    EXPECT_TRUE(drawn.Lines(kGreen).empty());
    EXPECT_TRUE(drawn.HasText("1.0000")) << "labels keep four decimals";
}

TEST_F(ChartInterfaceTest, TheXAxisRangeNeedsItsHighEndFirst) {
    chart.PlotXY(true);
    for (short i = 0; i < 10; ++i) chart.AddDataPt(i, 10.0 + i, 1.0, 0.0);
    // With the low end given first the switch stays off, and the axis covers the data's own x
    // values, 10 to 19.
    chart.SetXaxisLow(0.0, TRUE);
    chart.SetXaxisHigh(100.0, TRUE);
    CDrawn drawn = Record();
    EXPECT_TRUE(drawn.HasText("10.00"));
    EXPECT_TRUE(drawn.HasText("19.00"));
    EXPECT_FALSE(drawn.HasText("100.00")) << "the x axis switch stayed off";
    // A drawing without the switch made the data's ends the axis ends: the high end comes first again.
    chart.SetXaxisHigh(100.0, TRUE);
    // The high end is already 100 when this arrives, so the low end is accepted and the labels run
    // from 0 to 100.
    chart.SetXaxisLow(0.0, TRUE);
    drawn = Record();
    EXPECT_TRUE(drawn.HasText("0.00"));
    EXPECT_TRUE(drawn.HasText("100.00"));
}

TEST_F(ChartInterfaceTest, TheYAxisLowMustLieBelowItsHigh) {
    AddPoints({6.0, 7.0, 8.0});
    chart.SetYaxisHigh(5.0, TRUE);
    // A low end equal to the high end is not below it and is not taken; the scale keeps to the
    // data, 6 to 8.
    chart.SetYaxisLow(5.0, TRUE);
    EXPECT_EQ(ValueScaleEnds(Record()), std::make_pair(QString("6.0000"), QString("8.0000")));
    chart.SetYaxisHigh(9.0, TRUE);
    // Now 5 is below 9, so the same low end counts and the scale widens on both sides of the data.
    chart.SetYaxisLow(5.0, TRUE);
    EXPECT_EQ(ValueScaleEnds(Record()), std::make_pair(QString("5.0000"), QString("9.0000")));
}

TEST_F(ChartInterfaceTest, ASelectionWhileNotesAreShownChangesNothing) {
    AddPoints({1.0, 2.0, 3.0});
    chart.ShowNotes(TRUE);
    chart.SelectedRecord(1, 2);
    chart.ShowNotes(FALSE);
    EXPECT_TRUE(Record().Rings(kBlue).empty());
    // The same call with the notes hidden does select, which shows that the earlier one was
    // dropped and not merely left undrawn.
    chart.SelectedRecord(1, 2);
    EXPECT_EQ(Record().Rings(kBlue).size(), 1u);
}

TEST_F(ChartInterfaceTest, ExceedsLimitsNeedsBothLinesAndComparesStrictly) {
    AddPoints({1.0, 5.0, 3.0});
    struct Case {
        bool upper, lower;
        double upperValue;
        bool expected;
    };
    for (bool control : {true, false}) {
        // The highest value is 5.0. With one line on, the answer is false even though 5.0 is above
        // 4.0; with both on, an upper value of 4.0 is exceeded, while 5.0 is only reached. The
        // lower value 0.0 lies below all points, so it never decides a row.
        for (const Case& c : {Case{true, false, 4.0, false}, Case{false, true, 4.0, false}, Case{true, true, 4.0, true},
                              Case{true, true, 5.0, false}}) {
            if (control) {
                chart.DrawUcl(c.upperValue, c.upper);
                chart.DrawLowerControlLimit(0.0, c.lower);
            } else {
                chart.SetUpperTol(c.upperValue, c.upper);
                chart.SetLowerTol(0.0, c.lower);
            }
            EXPECT_EQ(chart.ExceedsLimits(control), c.expected)
                << (control ? "control limits " : "tolerances ") << c.upper << c.lower << " " << c.upperValue;
        }
        // The other pair is off again for the next round.
        chart.DrawUcl(0.0, FALSE);
        chart.DrawLowerControlLimit(0.0, FALSE);
    }
    chart.SetUpperTol(10.0, TRUE);
    chart.SetLowerTol(2.0, TRUE);
    EXPECT_TRUE(chart.ExceedsLimits(FALSE)) << "1.0 below the lower tolerance";
    chart.AddDataPoint(short(0x8000 | 1), 0.0, 99.0);
    // Takes back the lower violation: the main series, 1.0 to 5.0, now fits between 0.0 and 10.0,
    // and only the 99.0 of the second series could still exceed a tolerance.
    chart.SetLowerTol(0.0, TRUE);
    EXPECT_FALSE(chart.ExceedsLimits(FALSE)) << "the second series does not count";
}

TEST_F(ChartInterfaceTest, DeleteAllKeepsLinesAxisAndModesButNotTheData) {
    AddPoints({1.0, 2.0, 3.0, 4.0});
    chart.AddIndexedNote(0, "worn tip");
    chart.DrawUcl(4.5, TRUE);
    chart.DrawLowerControlLimit(1.5, TRUE);
    chart.SetUpperTol(5.0, TRUE);
    chart.SetLowerTol(1.0, TRUE);
    chart.SetNominal(2.5, TRUE);
    chart.DrawSigmaLvl(4.0, 1, TRUE);
    chart.SetYaxisHigh(8.0, TRUE);
    chart.DualPlot(TRUE);
    // Must come before ShowNotes, as a selection made while notes are shown is ignored and there
    // would be nothing for DeleteAll to clear.
    chart.SelectedRecord(2, 2);
    chart.ShowNotes(TRUE);
    EXPECT_EQ(chart.DeleteAll(), S_OK);
    AddPoints({2.0, 3.0});

    const CDrawn drawn = Record();
    const std::vector<QRectF> squares = drawn.Filled(CPaintRecord::Rect, kGreen);
    ASSERT_EQ(squares.size(), 4u) << "two points and their two extremes";
    EXPECT_FALSE(drawn.HasText("worn tip"));
    EXPECT_TRUE(drawn.Rings(kBlue).empty()) << "no selection";
    EXPECT_TRUE(drawn.Lines(kRed).empty()) << "both control limits off";
    EXPECT_TRUE(drawn.Lines(kGreen).empty()) << "dual plot off";
    EXPECT_EQ(drawn.Lines(kGreen, Qt::DashLine).size(), 2u) << "both tolerances";
    EXPECT_EQ(drawn.Lines(kNominalBlue, Qt::DashLine).size(), 1u);
    EXPECT_EQ(drawn.Lines(kSigmaRed, Qt::DashDotDotLine).size(), 1u);
    // 1.7000 would be the second label of a scale from 1 to 8 in ten steps of 0.7. It is neither a
    // data value nor a line's value, so finding it would mean that the scale is back.
    EXPECT_FALSE(drawn.HasText("1.7000")) << "the sigma level still hides the value scale";
    // The y axis still runs from the lower tolerance to its high end, 8.
    const QRectF plot = drawn.Plot();
    // squares[1] is the second point, 3.0. On an axis from 1 to 8 it lies two sevenths of the
    // height up; on the data's own range, 2 to 3, it would be at the top.
    EXPECT_NEAR(squares[1].center().y(), plot.bottom() - (3.0 - 1.0) / 7.0 * plot.height(), 1.0);
}

// A note is drawn with its first 20 characters; a longer one says so.
TEST_F(ChartInterfaceTest, ALongNoteIsCut) {
    AddPoints({1.0, 2.0, 3.0});
    chart.AddIndexedNote(0, "Tip changed after part 17");
    chart.AddIndexedNote(1, "Exactly twenty chars");
    chart.AddIndexedNote(1, "a second note of one key is never shown");
    chart.AddIndexedNote(2, "Überlänge des Tasters!");
    chart.ShowNotes(TRUE);
    const CDrawn drawn = Record();
    // The cut keeps 20 characters, here up to the "pa" of "part", and adds a space and ">>>"; the
    // next note has exactly 20 and stays whole.
    EXPECT_TRUE(drawn.HasText("Tip changed after pa >>>"));
    EXPECT_TRUE(drawn.HasText("Exactly twenty chars"));
    // Each umlaut takes two bytes in UTF-8, so a cut after 20 bytes would end two letters earlier,
    // at "Tast".
    EXPECT_TRUE(drawn.HasText("Überlänge des Taster >>>")) << "characters, not bytes";
    EXPECT_FALSE(drawn.HasText("a second note of on >>>"));
}
