// The row engine: decimal alignment, cells cut and filled by characters, the commit through the eight
// filter combinations and scrolling.
#include <memory>
#include "ornvik/model/systemstate.h"
#include "resulttest.h"

namespace {
struct Filters {
    bool oot, tag, spc;
};

// Writes all three switches, so nothing of the previous combination survives. They stay set until
// the next call or until TearDown resets them.
void SetFilters(const Filters& f) {
    systemState.reportOotOnly = f.oot;
    systemState.reportTaggedOnly = f.tag;
    systemState.reportSpcOnly = f.spc;
}
}  // namespace

TEST_F(ResultWinTest, AppendAlignedPutsThePointWidthCharactersOnAndNeverCuts) {
    // The width is the number of characters wanted before the point: "12.5" has two, so width 4
    // adds two blanks. Text without a point gets none, and text already longer on the left stays
    // whole. In an angle the degree sign takes the place of the point.
    const struct {
        const char* text;
        short width;
        const char* cell;
    } cases[] = {
        {"12.5", 4, "  12.5"},
        {"125", 4, "125"},
        {"1234.5", 4, "1234.5"},
        {"12345.6", 4, "12345.6"},  // the point one column right
        {"-0.0050", 2, "-0.0050"},
        {"0.0050", 3, "  0.0050"},
        {"+45\u00B0 30' 0\"", 4, " +45\u00B0 30' 0\""},
        {"1.", 0, "1."},
    };
    for (const auto& c : cases) {
        m_win.ResetRowCells();
        m_win.AppendAligned(c.text, c.width);
        EXPECT_EQ(m_win.GetCell(0), CString(c.cell)) << c.text << " at width " << c.width;
    }
}

TEST_F(ResultWinTest, PadCellCountsCharactersNotBytes) {
    // A column of zero or less empties the cell, even though text was already in it.
    for (short column : {short(0), short(-3)}) {
        m_win.ResetRowCells();
        m_win.AppendAligned("abc", 4);
        m_win.PadCell(column);
        EXPECT_EQ(m_win.GetCell(0), CString()) << column;
    }
    // Each text holds more bytes than characters in UTF-8, apart from the last. "1¹" is two
    // characters but three bytes, so filling to 4 must add two blanks, where a byte count would
    // add one.
    const struct {
        const char* text;
        short column;
        const char* cell;
    } cases[] = {
        {"1\u00B9", 4, "1\u00B9  "},          // "¹" takes one column
        {"\u2039x", 1, "\u2039"},             // "‹" too, and is cut whole
        {"\u00AF\u00AF\u00AF", 2, "\u00AF\u00AF"},
        {"abcdef", 3, "abc"},
    };
    for (const auto& c : cases) {
        m_win.ResetRowCells();
        // These texts have no point and the width is 0, so they enter the cell unpadded and
        // PadCell alone decides the result.
        m_win.AppendAligned(c.text, 0);
        m_win.PadCell(c.column);
        EXPECT_EQ(m_win.GetCell(0), CString(c.cell)) << c.text;
    }
}

// One row: a title, a print-tagged line, an SPC-tagged line and an out-of-tolerance line, built under
// each filter combination as the writers build it, then committed.
TEST_F(ResultWinTest, EachFilterCombinationListsItsLinesSeparatorAndOutOfToleranceNumbers) {
    // Cell 0, the title, is listed in all eight cases. Each switch that is on adds its own cell:
    // tag adds 1, SPC adds 2, out of tolerance adds 3; with none on, everything is listed. The
    // feature number is recorded only while the out-of-tolerance switch is on, so the first case
    // lists cell 3 but expects no number.
    const struct {
        Filters filters;
        std::vector<int> cells;  // listed, in order
        bool separator;
        bool ootNumber;
    } cases[] = {
        {{false, false, false}, {0, 1, 2, 3}, true, false},
        {{false, true, false}, {0, 1}, true, false},
        {{false, false, true}, {0, 2}, true, false},
        {{false, true, true}, {0, 1, 2}, true, false},
        {{true, false, false}, {0, 3}, true, true},
        {{true, true, false}, {0, 1, 3}, true, true},
        {{true, false, true}, {0, 2, 3}, true, true},
        {{true, true, true}, {0, 1, 2, 3}, true, true},
    };
    std::unique_ptr<ent_tp> circle(MakeCircle(7, 1.0, 2.0, 0.0, 0.25));
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatString("filters %d %d %d", c.filters.oot, c.filters.tag, c.filters.spc));
        SetFilters(c.filters);
        m_win.ResetContent();
        // One window serves all the cases, so the numbers and the flag of the previous case are
        // cleared before the next row is built.
        m_win.m_ootNumbers.clear();
        m_win.m_bOotLineListed = false;
        m_win.ResetRowCells();
        m_win.AddFeatureHeader(*circle, 0);
        // The first entry is compared with the value passed beside it. Rows 0 and 1 match exactly;
        // row 2 has 0.0 against 0.5, far beyond the limits of plus and minus 0.01, which makes it
        // the out-of-tolerance line.
        double rows[3][5] = {{1.0, 0.01, -0.01, 1, 0}, {2.0, 0.01, -0.01, 1, 0}, {0.0, 0.01, -0.01, 1, 0}};
        m_win.AddCharacteristicRow('M', 1039, 0, 1.0, rows[0], false, circle->flags, false, true, false, false, *circle);
        m_win.AddCharacteristicRow('M', 1040, 0, 2.0, rows[1], false, circle->flags, true, false, false, false, *circle);
        m_win.AddCharacteristicRow('M', 1041, 0, 0.5, rows[2], false, circle->flags, false, false, false, false, *circle);
        std::vector<CString> expected;
        // Expected text is read from the cells before the commit, so this test checks which lines
        // are chosen and in what order, not how they are worded.
        for (int i : c.cells) expected.push_back(m_win.GetCell(i));
        if (c.separator) expected.push_back(" ");
        m_win.CommitRow(false, 7, Bitflags());
        EXPECT_EQ(Lines(), expected);
        EXPECT_EQ(m_win.m_ootNumbers, c.ootNumber ? std::vector<int>{7} : std::vector<int>{});
        EXPECT_EQ(m_win.m_bOotLineListed, c.ootNumber) << "set only by a listed out-of-tolerance line";
        // A line of the feature carries 1000000 plus its number, here 1000007; 0 is the only other
        // value allowed.
        for (int item : Items()) EXPECT_TRUE(item == 1000007 || item == 0) << item;
    }
}

TEST_F(ResultWinTest, ASuppressedRowListsNothingButIsRecordedOutOfTolerance) {
    SetFilters({true, false, false});
    std::unique_ptr<ent_tp> circle(MakeCircle(5, 1.0, 2.0, 0.0, 0.25));
    circle->flags.SetBits(Bitflags::PcsStatus, true);
    m_win.ResetRowCells();
    m_win.AddFeatureHeader(*circle, 0);
    double row[5] = {0.0, 0.01, -0.01, 1, 0};
    m_win.AddCharacteristicRow('M', 1039, 0, 0.5, row, false, circle->flags, false, false, false, false, *circle);
    // The first argument suppresses the row. The number list and the listed flag part ways here:
    // the number 5 is still recorded, but the flag stays false because no line reached the list.
    m_win.CommitRow(true, 5, circle->flags);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(m_win.m_ootNumbers, std::vector<int>{5});
    EXPECT_FALSE(m_win.m_bOotLineListed);
}

TEST_F(ResultWinTest, FromIndexElevenEachLineShowsWithTenLinesAboveIt) {
    // The window is made low because a list box does not scroll beyond its last full page; if all
    // the lines fitted, the top index would stay 0.
    m_win.MoveWindow(0, 0, 880, 60);
    for (int i = 0; i < 30; ++i) {
        m_win.AddLine(FormatString("line %d", i), false, i);
        EXPECT_EQ(m_win.GetTopIndex(), i > 10 ? i - 10 : 0) << "after line " << i;
    }
    // With the second argument true the line is not added, so the count stays at 30.
    m_win.AddLine("dropped", true, 99);
    EXPECT_EQ(m_win.GetCount(), 30);
}

TEST_F(ResultWinTest, ScrollListToFeatureFindsTheFirstLineOfTheFeatureOrLeavesThePosition) {
    m_win.MoveWindow(0, 0, 880, 60);
    for (int i = 0; i < 40; ++i) {
        m_win.AddLine("x", false, 1000000 + i / 4);
    }
    m_win.ScrollListToFeature(3);
    EXPECT_EQ(m_win.GetTopIndex(), 12);
    m_win.ScrollListToFeature(77);
    EXPECT_EQ(m_win.GetTopIndex(), 12);
    m_win.ScrollListToFeature(0);
    EXPECT_EQ(m_win.GetTopIndex(), 12);
}
