/*
 * Computes the screen page and the positions of charts, captions and dividing lines on a combined
 * page. The tables hold proportions of the page, which CombinedPageLayout turns into device units
 * through PageX, PageY and PageBox. It draws nothing: the caller gets strip heights, an optional
 * middle line and the places in reading order.
 */
#include "chartpage.h"
#include "chartdata.h"

// At 100 by 100 an inch this is (50, -50, 800, -1050): y is negative down the page. The extents
// below stay positive, 850 by 1100.
CRect ScreenPageRect(int dx, int dy) { return CRect(int(dx * 0.5), int(dy * -0.5), int(dx * 8.0), int(dy * -10.5)); }

CSize ScreenPageExtents(int dx, int dy) { return CSize(int(dx * 8.5), dy * 11); }

namespace {

// Along the height, entries run top, bottom, strip line for one row of charts after another, with
// no strip after the last row.
constexpr double kRow2[5] = {0.05, 0.475, 0.5, 0.525, 0.95};
constexpr double kCol2[2] = {0.066, 0.933};
constexpr double kRow3[8] = {0.0263, 0.3202, 0.3333, 0.3465, 0.6535, 0.6666, 0.6798, 0.9737};
constexpr double kCol3[7] = {0.033, 0.275, 0.4833, 0.5, 0.5166, 0.725, 0.9666};
constexpr double kRow4[11] = {0.0158, 0.2395, 0.25, 0.2658, 0.4895, 0.5, 0.5158, 0.7395, 0.75, 0.7658, 0.9921};
constexpr double kCol4[2] = {0.04, 0.96};

// The three rows of the three- to six-chart pages: top and bottom of each.
constexpr double kRow3Y[3][2] = {{kRow3[0], kRow3[1]}, {kRow3[3], kRow3[4]}, {kRow3[6], kRow3[7]}};
// Left and right halves of the grid and six-chart pages, and the centred chart of the grid.
constexpr double kLeft[2] = {kCol3[0], kCol3[2]};
constexpr double kRight[2] = {kCol3[4], kCol3[6]};
constexpr double kCentre[2] = {kCol3[1], kCol3[5]};

}  // namespace

CCombinedPage CombinedPageLayout(const CRect& page, int count, int layout) {
    CCombinedPage p;
    const int L = page.left, R = page.right, T = page.top;
    const int xm = (L + R) / 2;
    // The box proportions refer to the whole page, not to the caption's cell. On the page (50,
    // -50, 800, -1050), the upper of two charts runs from y -100 to -525 and the strip lies at
    // -550.
    auto place = [&](int x1, int x2, int y, const double (&x)[2], double y1, double y2) {
        p.places.push_back({x1, x2, y, PageBox(page, x[0], x[1], y1, y2)});
    };
    const int third = PageY(page, kRow3[2]), twoThirds = PageY(page, kRow3[5]);
    if (count == 2) {
        p.strips = {PageY(page, kRow2[2])};
        place(L, R, T, kCol2, kRow2[0], kRow2[1]);
        place(L, R, p.strips[0], kCol2, kRow2[3], kRow2[4]);
    } else if (count == 4 && layout == CChartFlags::FourOnGrid) {
        // Rows as the two-chart page, columns as the six-chart page.
        const int half = PageY(page, kRow2[2]), xv = PageX(page, 0.5);
        p.strips = {half};
        p.verticalLine = true;
        place(L, xv, T, kLeft, kRow2[0], kRow2[1]);
        place(xv, R, T, kRight, kRow2[0], kRow2[1]);
        place(L, xv, half, kLeft, kRow2[3], kRow2[4]);
        place(xv, R, half, kRight, kRow2[3], kRow2[4]);
    } else if (count == 4) {
        p.strips = {PageY(page, kRow4[2]), PageY(page, kRow4[5]), PageY(page, kRow4[8])};
        const int captions[4] = {T, p.strips[0], p.strips[1], p.strips[2]};
        // Three table entries separate one row from the next: k = 2 takes entries 6 and 7, 0.5158
        // to 0.7395, under the strip at 0.5.
        for (int k = 0; k < 4; ++k) place(L, R, captions[k], kCol4, kRow4[3 * k], kRow4[3 * k + 1]);
    } else if (count == 3 && layout != CChartFlags::ThreeOnGrid) {
        p.strips = {third, twoThirds};
        const double full[2] = {kCol3[0], kCol3[6]};
        const int captions[3] = {T, third, twoThirds};
        for (int k = 0; k < 3; ++k) place(L, R, captions[k], full, kRow3Y[k][0], kRow3Y[k][1]);
    } else if (count == 6) {
        const int xv = PageX(page, 0.5);
        p.strips = {third, twoThirds};
        p.verticalLine = true;
        const int captions[3] = {T, third, twoThirds};
        for (int row = 0; row < 3; ++row) {
            place(L, xv, captions[row], kLeft, kRow3Y[row][0], kRow3Y[row][1]);
            place(xv, R, captions[row], kRight, kRow3Y[row][0], kRow3Y[row][1]);
        }
    } else if (count == 3 || count == 5) {
        // Three charts arrive here just for the grid layout, as the branch above takes the rest.
        // No middle line is set, since the centred chart crosses the middle.
        p.strips = {third, twoThirds};
        place(L, xm, T, kLeft, kRow3Y[0][0], kRow3Y[0][1]);
        place(xm, R, T, kRight, kRow3Y[0][0], kRow3Y[0][1]);
        place(L, R, third, kCentre, kRow3Y[1][0], kRow3Y[1][1]);
        if (count == 5) {
            place(L, xm, twoThirds, kLeft, kRow3Y[2][0], kRow3Y[2][1]);
            place(xm, R, twoThirds, kRight, kRow3Y[2][0], kRow3Y[2][1]);
        }
    }
    return p;
}
