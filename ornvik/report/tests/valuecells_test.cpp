// Value and characteristic cells on the drawing calls.
#include <cmath>
#include "ornvik/model/systemstate.h"
#include "ornvik/report/printlayout.h"
#include "ornvik/ui/textformat.h"
#include "reporttest.h"

namespace {
// Kind shorthands for the fixture: the full report reads variant 1 of the column fractions, the
// concise one variant 0.
constexpr int kFull = CInspectionReport::kFullReport;
constexpr int kConcise = CInspectionReport::kConciseReport;
const QColor kRed(192, 0, 0);

// Repeats the floor rounding of ValueColumnX, so an expected position lands on the same pixel as
// the drawn one.
int ColumnX(int column, int variant) {
    return int(std::floor(ReportTest::kW * reportlayout::kColumnFraction[column][variant]));
}
}  // namespace

class ValueCellTest : public ReportTest {
protected:
    // Draws with normal status, no label, no unit and no suffix, so that the number is the only
    // text a cell should record.
    void Cell(double value, int precision, int column = 1, bool metric = true, int angleMode = 0, int kind = kFull) {
        m_report->DrawValueCell(&m_dc, metric, angleMode, value, precision, column, -100.0, 0, 0, 0, kW, kind, 0,
                                CString());
    }
    // A fatal ASSERT cannot be used in a function that returns a value, so a wrong count is
    // reported and the test goes on with the first text, or with an empty one.
    QString OnlyText() {
        const auto texts = Texts();
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? QString() : texts.front()->text;
    }
    // Width of a text in the report font, in device pixels.
    int Width(const char* text) {
        // The extent is taken in the selected font, so the row font has to be selected first; it
        // stays selected afterwards.
        m_dc.SelectObject(&m_report->Fonts()[CReportFonts::kRow]);
        return m_dc.GetTextExtent(text).cx;
    }
};

// An unusable precision is not clamped to the nearest bound: 0, 21 and -3 all become 1, while 20
// is the last one accepted. 2.5 is exact in binary, which is why the twenty digits end in zeros.
TEST_F(ValueCellTest, PrecisionOutsideOneToTwentyPrintsOneDecimal) {
    const struct {
        int precision;
        const char* text;
    } cases[] = {{0, "2.5"}, {21, "2.5"}, {-3, "2.5"}, {1, "2.5"}, {20, "2.50000000000000000000"}};
    for (const auto& c : cases) {
        Begin();
        Cell(2.5, c.precision);
        EXPECT_EQ(OnlyText(), c.text) << c.precision;
    }
}

TEST_F(ValueCellTest, NegativeValueKeepsItsDecimalPointOnTheColumn) {
    Cell(-0.012, 3);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "-0.012");
    // The whole part, sign included, lies left of the column, so adding the width of "-0" to the
    // left edge must give the column position.
    EXPECT_NEAR(texts[0]->rect.left() + Width("-0"), ColumnX(1, 1), 1.0);
}

TEST_F(ValueCellTest, AngleModesPlaceTheDegreeSignOrDegreesMinutesSeconds) {
    // Mode 1 ignores the precision passed in, here 4, and takes the entry of the current tolerance
    // column, which this test expects to be column 0.
    anglePrecision[0] = 2;
    Cell(12.5, 4, 1, true, 1);
    EXPECT_EQ(OnlyText(), QString::fromUtf8("12.50\u00B0"));
    const double decimalStart = Texts()[0]->rect.left();
    Begin();
    Cell(12.5, 4, 1, true, 2);
    EXPECT_EQ(OnlyText(), QString::fromUtf8(FormatDMS(12.5).c_str()));
    // The left edge comes from the decimal form of the value even when degrees, minutes and
    // seconds are drawn, so both modes start at the same place.
    EXPECT_NEAR(Texts()[0]->rect.left(), decimalStart, 1.0);
}

TEST_F(ValueCellTest, InchMarkOnlyInColumnZeroOfInchValues) {
    // The first case meets all three conditions for the mark; each later one breaks exactly one of
    // them.
    const struct {
        int column;
        bool metric;
        int angleMode;
        bool mark;
    } cases[] = {{0, false, 0, true}, {0, true, 0, false}, {1, false, 0, false}, {0, false, 1, false}};
    for (const auto& c : cases) {
        Begin();
        Cell(1.25, 2, c.column, c.metric, c.angleMode);
        EXPECT_EQ(OnlyText().endsWith('"'), c.mark) << c.column << c.metric << c.angleMode;
    }
}

class CharacteristicCellTest : public ValueCellTest {
protected:
    void Characteristic(double actual, double nominal, double lower, double upper, int kind = kFull, int layout = 0,
                        int style = 3, const CString& marker = CString()) {
        // PrintCharacteristicCells has no precision parameter and reads this member, so it must be
        // set before the call.
        m_report->m_currentPrecision = 3;
        m_report->PrintCharacteristicCells(&m_dc, false, true, layout, lower, upper, actual, nominal, 1, -100.0,
                                           style, 1.0, kW, kind, true, false, marker, 0);
    }
    // Finds out-of-tolerance cells by pen colour alone, the colour drawn for status 1.
    std::vector<const CPaintRecord*> RedTexts() {
        std::vector<const CPaintRecord*> red;
        for (const CPaintRecord* r : Texts())
            if (r->pen == kRed) red.push_back(r);
        return red;
    }
};

TEST_F(CharacteristicCellTest, ValueOnALimitIsInTolerance) {
    Characteristic(10.1, 10.0, -0.1, 0.1);
    Characteristic(9.9, 10.0, -0.1, 0.1);
    EXPECT_TRUE(RedTexts().empty());
    EXPECT_EQ(m_report->m_counters[0], 2);
    EXPECT_EQ(m_report->m_counters[4], 0);
}

TEST_F(CharacteristicCellTest, BelowTheLowerLimitPrintsTheExcessOrDeviationInRedWithItsMarker) {
    Characteristic(9.85, 10.0, -0.1, 0.1, kFull, 0, 3, "*");
    auto red = RedTexts();
    ASSERT_EQ(red.size(), 1u);
    // The low limit is 9.9, so the full report prints the excess 9.85 - 9.9 = -0.050, while the
    // concise one below prints the deviation 9.85 - 10.0 = -0.150.
    EXPECT_EQ(red[0]->text, "-0.050*");
    // A star marker belongs to the failing value only; the deviation, nominal and limit cells have
    // to drop it.
    for (const CPaintRecord* t : Texts()) {
        if (t->pen != kRed) {
            EXPECT_FALSE(t->text.contains('*')) << t->text.toStdString();
        }
    }
    EXPECT_EQ(m_report->m_counters[4], 1);
    Begin();
    Characteristic(9.85, 10.0, -0.1, 0.1, kConcise, 0, 3, "**");
    red = RedTexts();
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0]->text, "-0.150**");
    EXPECT_EQ(Texts().size(), 1u);
}

TEST_F(CharacteristicCellTest, EqualLimitsShrinkTheBarToTheLeftEndWithTheNominalTick) {
    Characteristic(10.0, 10.0, 0.0, 0.0, kFull, 0, 1);
    // These are the bar ends of a wide report, fixed in DrawDeviationBar and not taken from the
    // column fractions.
    const int x1 = int(std::floor(0.41 * kW)), x2 = int(std::floor(0.51 * kW));
    bool filled = false, tick = false, outline = false;
    for (const CPaintRecord& r : m_device->records) {
        if (r.kind == CPaintRecord::Rect && r.brush.isValid()) {
            filled = true;
            EXPECT_NEAR(r.rect.left(), x1, 1.0);
            EXPECT_NEAR(r.rect.width(), 0.0, 1.0);
        }
        if (r.kind == CPaintRecord::Line && std::abs(r.line.x1() - r.line.x2()) < 0.5 && std::abs(r.line.x1() - x1) < 1)
            tick = true;
        // The outline is one polyline, which may be recorded as a path or as single lines; either
        // form passes.
        if (r.kind == CPaintRecord::Path || (r.kind == CPaintRecord::Line && std::abs(r.line.x2() - x2) < 1))
            outline = true;
    }
    EXPECT_TRUE(filled);
    EXPECT_TRUE(tick);
    EXPECT_TRUE(outline);
}

TEST_F(CharacteristicCellTest, SignsGrowWithTheShareOfTheSpan) {
    // With limits 0.1 either side of nominal, 10.01 uses 10 percent and gets one sign, while 10.08
    // uses 80 percent and passes the steps at 25, 50 and 75, which gives four.
    const struct {
        double actual;
        const char* signs;
    } cases[] = {{10.01, "+"}, {10.08, "++++"}, {9.99, "-"}, {9.92, "----"}, {10.0, "+"}};
    for (const auto& c : cases) {
        Begin();
        Characteristic(c.actual, 10.0, -0.1, 0.1, kFull, 0, 2);
        EXPECT_NE(FindText(c.signs), nullptr) << c.actual;
    }
}

TEST_F(CharacteristicCellTest, EveryLayoutModeCountsOneTestedCharacteristic) {
    // The tested counter rises before the layout is looked at, so all six modes add to it. 50.0 is
    // far above 10.1, so modes 0 and 5, which do compare, each add one failure.
    for (int layout = 0; layout <= 5; ++layout) Characteristic(50.0, 10.0, -0.1, 0.1, kFull, layout);
    EXPECT_EQ(m_report->m_counters[0], 6);
    // Modes 1 to 4 show values only.
    EXPECT_EQ(m_report->m_counters[4], 2);
}

TEST_F(CharacteristicCellTest, ConciseColumnsAndZoneCounts) {
    const int expected[7] = {0, 2, 4, 0, 2, 4, 0};
    for (int n = 0; n < 7; ++n) EXPECT_EQ(CInspectionReport::ConciseColumn(n), expected[n]) << n;
    // Zone -1 only marks the zones as used; no counter may change.
    m_report->CountToleranceZone(-1);
    EXPECT_TRUE(m_report->m_zonesUsed);
    EXPECT_EQ(m_report->m_counters[0], 0);
    m_report->CountToleranceZone(3);
    EXPECT_EQ(m_report->m_counters[3], 1);
}
