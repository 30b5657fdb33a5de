// The captured-values list of feature averaging: its limits, its entries and what it shows.
#include <gtest/gtest.h>
#include "framework/gui/controls.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/results/actuallist.h"

// These tests drive a real CActualList window, created without a parent for each test and
// destroyed before the base teardown. They set a count, feed values by 1-based run number and read
// them back by 0-based index, as an average, or as list and status text. AddValue's result steers
// the averaging: 1 while entries remain, 0 when the last one is filled, -1 for a refused run.
class ActualListTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(m_list.Create(CActualList::IDD, nullptr));
    }
    void TearDown() override {
        m_list.DestroyWindow();
        GuiTest::TearDown();
    }
    CActualList m_list;
};

TEST_F(ActualListTest, TheCountStaysWithinTwoToTwentyFive) {
    // A count out of range falls back to 5 and does not keep the previous one: 0 is asked right
    // after 25 was accepted, and 5 is expected.
    const struct {
        int asked, kept;
    } cases[] = {{1, 5}, {30, 5}, {2, 2}, {25, 25}, {0, 5}, {-3, 5}};
    for (const auto& c : cases) {
        m_list.SetCount(c.asked);
        EXPECT_EQ(m_list.GetCount(), c.kept) << c.asked;
    }
}

TEST_F(ActualListTest, EachRunFillsItsEntryUntilTheLastAndNoFurther) {
    m_list.SetCount(3);
    EXPECT_EQ(m_list.AddValue(1.0, 1), 1);
    EXPECT_EQ(m_list.AddValue(1.2, 2), 1);
    EXPECT_EQ(m_list.AddValue(1.4, 3), 0);
    EXPECT_EQ(m_list.AddValue(9.0, 4), -1);
    EXPECT_EQ(m_list.GetLineCount(), 3) << "a run beyond the entries adds no line";
    // The start value -1.0 differs from the expected 0.0, which proves that a failed GetValue
    // still writes its output.
    double v = -1.0;
    EXPECT_FALSE(m_list.GetValue(3, v));
    EXPECT_EQ(v, 0.0);
    // The average is (1.0 + 1.2 + 1.4) / 3 = 1.2; had the refused 9.0 been counted, it would be
    // 3.15.
    EXPECT_NEAR(m_list.Average(), 1.2, 1e-12);
}

TEST_F(ActualListTest, TheLinesAndTheStatusShowTheValuesWithSixDecimals) {
    m_list.SetCount(5);
    // Both values fed below lie far outside these limits and still enter the average: the limits
    // are only displayed.
    m_list.SetTolerance(9.99, 10.01);
    m_list.AddValue(1.0, 1);
    m_list.AddValue(1.2, 2);
    EXPECT_EQ(m_list.GetLine(0), "< 1 > 1.000000");
    EXPECT_EQ(m_list.GetLine(1), "< 2 > 1.200000");
    EXPECT_EQ(m_list.GetStatusText(),
              "Current Run : 2 / 5\n\nTol. Target 9.990000 / 10.010000\nCurrent Average : 1.100000");
    CString title;
    m_list.GetWindowText(title);
    EXPECT_EQ(title, "Feature Averaging");
}

TEST_F(ActualListTest, TheLatestLinesStayInView) {
    m_list.SetCount(25);
    m_list.ShowWindow(SW_SHOWNOACTIVATE);
    auto* lines = static_cast<CListBox*>(m_list.GetDlgItem(CActualList::IDC_VALUES));
    ASSERT_NE(lines, nullptr);
    // Six lines must fit without scrolling, which sets the least height of the list box.
    for (int run = 1; run <= 6; ++run) m_list.AddValue(run, run);
    EXPECT_EQ(lines->GetTopIndex(), 0);
    for (int run = 7; run <= 25; ++run) m_list.AddValue(run, run);
    EXPECT_GT(lines->GetTopIndex(), 0);
    EXPECT_LE(lines->GetTopIndex(), 25 - 6) << "at least the last six lines show";
}

TEST_F(ActualListTest, ClearedValuesAreAllInvalid) {
    m_list.SetCount(4);
    for (int run = 1; run <= 4; ++run) m_list.AddValue(run * 0.5, run);
    m_list.ClearValues();
    for (int i = 0; i < 4; ++i) {
        double v = -1.0;
        EXPECT_FALSE(m_list.GetValue(i, v)) << i;
        EXPECT_EQ(v, 0.0) << i;
    }
    EXPECT_EQ(m_list.Average(), 0.0);
}

TEST_F(ActualListTest, ARunOrAnIndexOutsideTheEntriesChangesAndReadsNothing) {
    m_list.SetCount(3);
    m_list.SetTolerance(0.9, 1.1);
    m_list.AddValue(1.0, 1);
    // The status text is kept as a snapshot, so a refused run that moved the run number or the
    // average would show up.
    const CString status = m_list.GetStatusText();
    for (int run : {0, -1, 4}) {
        EXPECT_EQ(m_list.AddValue(7.0, run), -1) << run;
        EXPECT_EQ(m_list.GetLineCount(), 1) << run;
        EXPECT_EQ(m_list.GetStatusText(), status) << run;
    }
    EXPECT_EQ(m_list.Average(), 1.0) << "no entry took the refused values";
    // Index 3 is the first one past a count of 3.
    for (int index : {-1, -100, 3}) {
        double v = -1.0;
        EXPECT_FALSE(m_list.GetValue(index, v)) << index;
        EXPECT_EQ(v, 0.0) << index;
    }
    // Run 2 is still accepted after the refusals, so they did not disturb the sequence.
    EXPECT_EQ(m_list.AddValue(1.2, 2), 1);
    EXPECT_EQ(m_list.GetStatusText(), "Current Run : 2 / 3\n\nTol. Target 0.900000 / 1.100000\nCurrent Average : 1.100000");
}
