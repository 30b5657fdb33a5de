// The geometry of OrnStat's printed pages in 0.01-inch units with y growing upwards (every point below
// the top of the printable area is negative): the margin box, the chart region and statistics block,
// the current chart's rows, the histogram cell table and the logo banner. Window-free, so that the
// numbers can be checked without a printer.
#pragma once
#include <vector>

struct PagePoint {
    int x = 0, y = 0;
};

struct PageRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct PageGeometry {
    int L = 0, T = 0, R = 0, B = 0;
    int CX = 0;  // the page centre
    int YC = 0;  // the line between the chart region above and the statistics block below
    int G = 0;   // negative: the inset of a chart rectangle from the chart region
};

// The printable size and the margins in thousandths of an inch.
PageGeometry ComputePageGeometry(int printableWidth, int printableHeight, int leftMargin, int topMargin,
                                 int rightMargin, int bottomMargin);

// The current-chart page.
struct CurrentChartLayout {
    int H = 0;      // row height of the statistics block
    int half = 0;   // H / 2
    int third = 0;  // (CX - L) / 3
    PageRect chart;  // where the chart control draws
    int D = 0;       // histogram pages: the chart's height within the region, negative
};

CurrentChartLayout ComputeCurrentChartLayout(const PageGeometry& g, bool histogram);

// The X-bar and range page: both charts one above the other, a statistics block of rows r high.
struct XBarRangeLayout {
    int r = 0;       // row height
    int q = 0;       // (CX - L) / 2
    int XL = 0, XR = 0;  // the middles of the left and right halves
    int D = 0;       // negative
    PageRect xbar, range;
};

XBarRangeLayout ComputeXBarRangeLayout(const PageGeometry& g);

// The histogram cell table under the chart of a histogram page.
struct HistogramCellTable {
    int rows = 0;  // body rows
    int Y0 = 0;    // top line
    int P = 0;     // row pitch
    int X0 = 0, right = 0, C = 0, h = 0;
    std::vector<int> innerLines;  // x of the inner vertical lines
    int cellWidthX[3] = {};       // centres of the "Cell Width" columns of the three groups
    int countX[3] = {};           // centres of the "Count" columns
    struct Cell {
        int group = 0, row = 0, y = 0;
    };
    std::vector<Cell> cells;
};

HistogramCellTable ComputeHistogramCellTable(const PageGeometry& g, const CurrentChartLayout& c, int cells);

// The logo banner scaled and placed with its lower-left corner at the anchor: the banner itself and the
// white lettering over it, each a polygon.
struct LogoBanner {
    std::vector<PagePoint> banner;
    std::vector<std::vector<PagePoint>> letters;
};

constexpr int kLogoBannerWidth = 881;
constexpr int kLogoBannerHeight = 150;
// A length of the banner at the scale, rounded to the nearest integer, halves away from zero.
int ScaleLogo(int units, double scale);
LogoBanner ComputeLogoBanner(int anchorX, int anchorY, double scale);
