/*
 * Checks the plot's points, rectangles and extents against numbers worked out by hand. The boolean
 * given to the square and include calls tells whether y grows upward, so the same top and bottom
 * can be valid with one value and inverted with the other.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "ornvik/ui/plotgeometry.h"

namespace {
// Takes left, right, top, bottom, while CPlotRect is built as left, top, right, bottom; keep the
// two orders apart when adding cases.
void ExpectRect(const CPlotRect& r, int left, int right, int top, int bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.bottom, bottom);
}
}  // namespace

TEST(PlotGeometry, PointRoundsHalfAwayFromZero) {
    struct Case {
        double x, y;
        int px, py;
    } cases[] = {{2.5, -2.5, 3, -3}, {2.49, -0.5, 2, -1}, {0.0, -0.49, 0, 0}, {-1e6 - 0.5, 1e6 + 0.5, -1000001, 1000001}};
    for (const Case& c : cases) {
        const CPlotPoint::IntPoint p = CPlotPoint(c.x, c.y).ToPoint();
        EXPECT_EQ(p.x, c.px) << c.x;
        EXPECT_EQ(p.y, c.py) << c.y;
    }
    CPlotPoint p(1.0, 2.0);
    p += {0.5, -4.0};
    const CPlotPoint q = p + CPlotPoint(1.0, 1.0);
    EXPECT_DOUBLE_EQ(p.x, 1.5);
    EXPECT_DOUBLE_EQ(p.y, -2.0);
    EXPECT_DOUBLE_EQ(q.x, 2.5);
    EXPECT_DOUBLE_EQ(q.y, -1.0);
}

TEST(PlotGeometry, CenteredSquare) {
    ExpectRect(CPlotRect(0, 100, 50, 0).CenteredSquare(true), 0, 50, 75, 25);
    // Width 101 less side 50 leaves 51 to share, and the odd pixel falls on the right: left is 25,
    // right 75.
    ExpectRect(CPlotRect(0, 0, 101, 50).CenteredSquare(false), 25, 75, 0, 50);
    ExpectRect(CPlotRect(0, 0, 50, 100).CenteredSquare(false), 0, 50, 25, 75);
    // With y upward a top of 0 lies under a bottom of 100, so the inverted box gives all zeros.
    ExpectRect(CPlotRect(0, 0, 50, 100).CenteredSquare(true), 0, 0, 0, 0);
    ExpectRect(CPlotRect(10, 100, 0, 0).CenteredSquare(true), 0, 0, 0, 0);
}

TEST(PlotGeometry, EnclosingSquareAtEveryScale) {
    for (double s : {0.001, 1.0, 10000.0}) {
        // Width 4 exceeds height 2, so the height grows about its centre 0 to run from 2 to -2,
        // times the scale.
        const CPlotExtent up = CPlotExtent(0, 1 * s, 4 * s, -1 * s).EnclosingSquare(true);
        EXPECT_DOUBLE_EQ(up.left, 0.0);
        EXPECT_DOUBLE_EQ(up.right, 4 * s);
        EXPECT_DOUBLE_EQ(up.top, 2 * s);
        EXPECT_DOUBLE_EQ(up.bottom, -2 * s);
        const CPlotExtent down = CPlotExtent(0, 0, 2 * s, 6 * s).EnclosingSquare(false);
        EXPECT_DOUBLE_EQ(down.left, -2 * s);
        EXPECT_DOUBLE_EQ(down.right, 4 * s);
        EXPECT_DOUBLE_EQ(down.top, 0.0);
        EXPECT_DOUBLE_EQ(down.bottom, 6 * s);
    }
    const CPlotExtent bad = CPlotExtent(0, -1, 4, 1).EnclosingSquare(true);
    EXPECT_EQ(bad.left, 0.0);
    EXPECT_EQ(bad.right, 0.0);
    EXPECT_EQ(bad.top, 0.0);
    EXPECT_EQ(bad.bottom, 0.0);
}

TEST(PlotGeometry, IncludeGrowsXBeforeTestingY) {
    CPlotExtent e(0, 1, 1, 0);
    EXPECT_FALSE(e.Include(5, 1, -5, 0, true));
    EXPECT_FALSE(e.Include(NAN, 1, 2, 0, true));
    EXPECT_EQ(e.left, 0.0);
    EXPECT_EQ(e.right, 1.0);

    // The x range is valid and is kept, though top 0 under bottom 9 then makes the call fail.
    EXPECT_FALSE(e.Include(-2, 0, 3, 9, true));
    EXPECT_EQ(e.left, -2.0);
    EXPECT_EQ(e.right, 3.0);
    EXPECT_EQ(e.top, 1.0);
    EXPECT_EQ(e.bottom, 0.0);

    EXPECT_TRUE(e.IncludeBox(0, 1, 4, -4));
    EXPECT_EQ(e.top, 4.0);
    EXPECT_EQ(e.bottom, -4.0);

    CPlotExtent pixels(0, 0, 10, 10);
    EXPECT_TRUE(pixels.Include(0, -5, 1, 20, false));
    EXPECT_EQ(pixels.top, -5.0);
    EXPECT_EQ(pixels.bottom, 20.0);
    CPlotExtent copy;
    EXPECT_EQ(pixels.CopyTo(copy).bottom, 20.0);
}
