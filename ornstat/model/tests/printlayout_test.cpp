/*
 * Checks the coordinates computed for printed pages, using one default page for the chart,
 * histogram table and X-bar and range layouts. ComputePageGeometry comes first, the chart layout
 * builds on it, and the histogram table needs both. Sizes go in as thousandths of an inch and come
 * out in hundredths, with y falling down the page.
 */
#include "ornstat/model/printlayout.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {
// Letter width, 10.5 inches printable, margins of 500 each.
PageGeometry DefaultPage() { return ComputePageGeometry(8000, 10500, 500, 500, 500, 500); }
}  // namespace

TEST(PrintLayout, DefaultPageCoordinatesAndRowHeight) {
    PageGeometry g = DefaultPage();
    EXPECT_EQ(g.L, 50);
    // The 500 margin becomes 50, negative because y starts at 0 at the top. The chart is inset
    // from the margins by 35, the size of G: 50 + 35 = 85 on the left.
    EXPECT_EQ(g.T, -50);
    EXPECT_EQ(g.R, 750);
    EXPECT_EQ(g.B, -1000);
    EXPECT_EQ(g.CX, 400);
    EXPECT_EQ(g.YC, -700);
    EXPECT_EQ(g.G, -35);
    CurrentChartLayout c = ComputeCurrentChartLayout(g, false);
    EXPECT_EQ(c.H, 50);
    EXPECT_EQ(c.half, 25);
    EXPECT_EQ(c.chart.left, 85);
    EXPECT_EQ(c.chart.top, -85);
    EXPECT_EQ(c.chart.right, 715);
    EXPECT_EQ(c.chart.bottom, -665);
}

TEST(PrintLayout, HistogramChartTakesTwoThirdsOfTheRegion) {
    PageGeometry g = DefaultPage();
    CurrentChartLayout c = ComputeCurrentChartLayout(g, true);
    EXPECT_EQ(c.D, -386);  // (-665 - -85) / 3 * 2, truncated
    // The bottom is T + D, -50 - 386, measured from the margin and not from the chart's top.
    EXPECT_EQ(c.chart.bottom, -436);
}

TEST(PrintLayout, TenCellsFillFourRowsByGroup) {
    PageGeometry g = DefaultPage();
    CurrentChartLayout c = ComputeCurrentChartLayout(g, true);
    HistogramCellTable t = ComputeHistogramCellTable(g, c, 10);
    // Three cells fit in a row, so ten need four rows, and cell i belongs to group i % 3.
    EXPECT_EQ(t.rows, 4);
    EXPECT_EQ(t.Y0, -506);
    EXPECT_EQ(t.P, 16);
    std::vector<int> groups[3];
    for (size_t i = 0; i < t.cells.size(); ++i) groups[t.cells[i].group].push_back(int(i));
    EXPECT_EQ(groups[0], (std::vector<int>{0, 3, 6, 9}));
    EXPECT_EQ(groups[1], (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(groups[2], (std::vector<int>{2, 5, 8}));
    // Cell 9 is in row 3 counted from 0, and rows start two pitches below Y0.
    EXPECT_EQ(t.cells[9].y, t.Y0 - 5 * t.P);
    EXPECT_EQ(t.innerLines, (std::vector<int>{t.X0 + 2 * t.C, t.X0 + 3 * t.C, t.X0 + 5 * t.C, t.X0 + 6 * t.C,
                                              t.X0 + 8 * t.C}));
}

TEST(PrintLayout, LongTableShrinksItsPitchToEndAtTheStatisticsBlock) {
    PageGeometry g = DefaultPage();
    CurrentChartLayout c = ComputeCurrentChartLayout(g, true);
    // 45 cells make 15 rows, so 16 pitches must fit between -506 and -700. At the default 16 they
    // would need 256 of the 194 units; a pitch of 12 ends at -698.
    for (int cells : {45, 60, 99}) {
        HistogramCellTable t = ComputeHistogramCellTable(g, c, cells);
        ASSERT_LT(t.P, c.H / 3) << cells;
        int end = t.Y0 - (t.rows + 1) * t.P;
        EXPECT_GE(end, g.YC) << cells;
        EXPECT_LE(end, g.YC + (t.rows + 1)) << cells;  // within the truncation of the pitch
    }
    EXPECT_EQ(ComputeHistogramCellTable(g, c, 30).P, 16);  // still above YC at the default pitch
}

TEST(PrintLayout, XBarAndRangePageStacksTheChartsOverElevenRows) {
    PageGeometry g = DefaultPage();
    XBarRangeLayout x = ComputeXBarRangeLayout(g);
    EXPECT_EQ(x.r, 18);
    EXPECT_EQ(g.YC - 11 * x.r, -898);
    // XL and XR lie 175 to either side of CX.
    EXPECT_EQ(x.XL, 225);
    EXPECT_EQ(x.XR, 575);
    EXPECT_EQ(x.xbar.bottom, g.T + x.D);
    EXPECT_EQ(x.xbar.bottom - x.range.top, 2 * -g.G) << "the gap between the charts";
    EXPECT_EQ(x.range.bottom, -665);
}

TEST(PrintLayout, LogoBannerScalesAndRoundsHalvesAway) {
    EXPECT_EQ(ScaleLogo(kLogoBannerWidth, 0.15), 132);
    EXPECT_EQ(ScaleLogo(kLogoBannerHeight, 0.15), 23);
    LogoBanner logo = ComputeLogoBanner(100, -990, 0.15);
    ASSERT_EQ(logo.banner.size(), 4u);
    EXPECT_EQ(logo.banner[0].x, 100);
    EXPECT_EQ(logo.banner[0].y, -990);
    // The given point is the lower left corner, so the height is added: -990 + 23 = -967.
    EXPECT_EQ(logo.banner[2].x, 232);
    EXPECT_EQ(logo.banner[2].y, -967);
    ASSERT_FALSE(logo.letters.empty());
    for (const auto& letter : logo.letters)
        for (PagePoint p : letter) {
            EXPECT_GT(p.y, -990);
            EXPECT_LT(p.y, -967);
            EXPECT_GT(p.x, 100);
            EXPECT_LT(p.x, 232);
        }
}
