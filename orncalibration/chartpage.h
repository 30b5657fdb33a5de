// Where the view puts things on a page, window-free: the page rectangle and extents of the screen, the
// standard page's proportions and the chart places of the combined views. A page rectangle has its y
// pointing up (top above bottom); a proportion of its height goes down the page.
#pragma once
#include <cstdlib>
#include <vector>
#include "framework/gui/wintypes.h"

inline int PageX(const CRect& page, double g) { return page.left + int((page.right - page.left) * g); }
inline int PageY(const CRect& page, double f) { return page.top + int((page.bottom - page.top) * f); }
inline CRect PageBox(const CRect& page, double x1, double x2, double y1, double y2) {
    return CRect(PageX(page, x1), PageY(page, y1), PageX(page, x2), PageY(page, y2));
}

// Letter with half-inch margins in 0.01 inch, at dx by dy pixels an inch.
CRect ScreenPageRect(int dx, int dy);
CSize ScreenPageExtents(int dx, int dy);

// The standard page: the chart box, the line under the chart block and where the axis label sits.
struct CStandardPage {
    static constexpr double kChartX[2] = {0.05, 0.95};
    // Chart top, chart bottom, dividing line, header block top and bottom, point-table heading top and bottom.
    static constexpr double kY[7] = {0.05, 0.35, 0.4, 0.42, 0.61, 0.63, 0.65};
    static constexpr double kXLabelY = 0.38;
    static CRect ChartRect(const CRect& page) { return PageBox(page, kChartX[0], kChartX[1], kY[0], kY[1]); }
    static int DividingLineY(const CRect& page) { return PageY(page, kY[2]); }
};

// One chart of a combined view: its caption under the strip from x1 to x2 at y, and its box.
struct CChartPlace {
    int captionX1, captionX2, captionY;
    CRect chart;
};

struct CCombinedPage {
    // Strip lines from the left to the right edge, at these heights.
    std::vector<int> strips;
    // A line down the middle from top to bottom.
    bool verticalLine = false;
    std::vector<CChartPlace> places;
};

// The combined view of count charts (2 to 6) under the group's layout word; no places for another count.
CCombinedPage CombinedPageLayout(const CRect& page, int count, int layout);

// The point table of the standard page: seven columns of two pairs a row, or nine of three when the
// rows offered cannot hold the pairs two a row.
struct CPointTable {
    static constexpr double kSeven[10] = {0.05, 0.19, 0.33, 0.47, 0.53, 0.67, 0.81, 0.95, 0, 0};
    static constexpr double kNine[10] = {0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95};
    // Heading top and bottom, and the header block's bottom above them.
    static constexpr double kHeadingY[2] = {0.63, 0.65};
    static constexpr double kHeaderBottom = 0.61;

    // The height of a heading row (negative where y points up).
    static int RowHeight(const CRect& page) { return int((page.bottom - page.top) * (kHeadingY[0] - kHeaderBottom)); }
    // The first data row's top, relative to the page top.
    static int FirstRowY(const CRect& page) { return int((page.bottom - page.top) * kHeadingY[1]) + RowHeight(page); }
    // The rows of a heading row's height left between the first data row and the page bottom.
    static int RowsOffered(const CRect& page) { return std::abs((FirstRowY(page) - page.bottom) / RowHeight(page)); }
    static bool NineColumns(const CRect& page, int pairs) { return RowsOffered(page) < (pairs + 1) / 2; }
    // The first of the pair's three columns, and the pair's row.
    static int PairColumn(bool nine, int i) { return nine ? 3 * (i % 3) : (i % 2 ? 4 : 0); }
    static int PairRow(bool nine, int i) { return nine ? i / 3 : i / 2; }
};
