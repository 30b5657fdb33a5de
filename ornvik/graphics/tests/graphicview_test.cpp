// The view arithmetic: the orthographic box of a frame, the view fitted to the extents and the presets.
#include <gtest/gtest.h>
#include "ornvik/graphics/graphicview.h"

// Checks the arithmetic of the view on plain numbers, without a window or an OpenGL context.
// ComputeOrthoBox turns a client size, a pan and a half-size into the box of a frame;
// FitViewToExtents derives a centre and a half-size of that kind from the model's extents. The
// preset functions map a command to the next preset and a preset to its two angles.
TEST(GraphicView, TheShorterSideKeepsTheHalfSize) {
    const double pan[3] = {0.0, 0.0, 0.0};
    const double half[3] = {10.0, 10.0, 1000.0};
    const COrthoBox wide = ComputeOrthoBox(400, 300, pan, half);
    // The height keeps 10 and the width grows by 400 / 300, to 13.333.
    EXPECT_NEAR(wide.left, -13.333, 1e-3);
    EXPECT_NEAR(wide.right, 13.333, 1e-3);
    EXPECT_DOUBLE_EQ(wide.bottom, -10.0);
    EXPECT_DOUBLE_EQ(wide.top, 10.0);
    // A quarter of the box's width: 26.667 / 4.
    EXPECT_NEAR(wide.axisScale, 6.667, 1e-3);
    EXPECT_DOUBLE_EQ(wide.zNear, -1000.0);
    EXPECT_DOUBLE_EQ(wide.zFar, 1000.0);

    const COrthoBox tall = ComputeOrthoBox(300, 400, pan, half);
    EXPECT_DOUBLE_EQ(tall.left, -10.0);
    EXPECT_NEAR(tall.bottom, -13.333, 1e-3);
    EXPECT_NEAR(tall.top, 13.333, 1e-3);
}

TEST(GraphicView, AnEmptyClientCountsAsOnePixelAndPanShiftsTheBox) {
    const double pan[3] = {2.0, -1.0, 5.0};
    const double half[3] = {3.0, 3.0, 100.0};
    const COrthoBox box = ComputeOrthoBox(0, 0, pan, half);
    EXPECT_DOUBLE_EQ(box.left, -1.0);
    // The pan moves the box: 2 + 3 = 5 on the right, 5 - 100 = -95 for zNear below.
    EXPECT_DOUBLE_EQ(box.right, 5.0);
    EXPECT_DOUBLE_EQ(box.bottom, -4.0);
    EXPECT_DOUBLE_EQ(box.top, 2.0);
    EXPECT_DOUBLE_EQ(box.zNear, -95.0);
    EXPECT_DOUBLE_EQ(box.axisScale, 1.5);
}

TEST(GraphicView, ASinglePointFitsAViewOnePointOneWide) {
    const double p[3] = {4.0, -2.0, 7.0};
    double centre[3], half[3] = {10.0, 10.0, 1000.0};
    // The extents have no size, so the width counts as 1, and the margin makes it 1.1.
    FitViewToExtents(p, p, true, centre, half);
    EXPECT_DOUBLE_EQ(centre[0], 4.0);
    EXPECT_DOUBLE_EQ(centre[2], 7.0);
    EXPECT_NEAR(half[0] * 2.0, 1.1, 1e-12);
    // The depth is 1000 times the half-width of 0.55.
    EXPECT_NEAR(half[2], 550.0, 1e-9);
}

TEST(GraphicView, TheFitFollowsTheLargerOfXAndYAtEveryScale) {
    for (double scale : {1e-6, 1e-4, 1e-3, 1.0, 1e4}) {
        const double lo[3] = {0.0, 0.0, 0.0};
        // Z is the longest side and must not count: the half-width is 5.5 times the scale, from x
        // alone.
        const double hi[3] = {10.0 * scale, 4.0 * scale, 100.0 * scale};
        double centre[3], half[3] = {1.0, 1.0, 1.0};
        FitViewToExtents(lo, hi, true, centre, half);
        const double x = hi[0];
        EXPECT_NEAR(half[0], 0.5 * x * 1.1, 1e-9 * x) << scale;
        EXPECT_NEAR(half[2], 500.0 * x * 1.1, 1e-6 * x) << scale;
        EXPECT_NEAR(centre[0], 0.5 * hi[0], 1e-9 * x) << scale;
        double untouched[3] = {1.0, 2.0, 3.0};
        // With false only the centre is computed.
        FitViewToExtents(lo, hi, false, centre, untouched);
        EXPECT_EQ(untouched[1], 2.0);
    }
}

TEST(GraphicView, AModelSeenEndOnIsWidenedByItsOwnLength) {
    for (double scale : {1e-6, 1.0, 1e4}) {
        // X and Y have no width, so the length of 3 along Z takes their place.
        const double lo[3] = {1.0 * scale, 2.0 * scale, 0.0};
        const double hi[3] = {1.0 * scale, 2.0 * scale, 3.0 * scale};
        double centre[3], half[3];
        FitViewToExtents(lo, hi, true, centre, half);
        EXPECT_NEAR(centre[1], 2.0 * scale, 1e-12 * scale) << scale;
        EXPECT_NEAR(half[0] * 2.0, 3.0 * scale * 1.1, 1e-9 * scale) << scale;
    }
}

TEST(GraphicView, ViewCommandsCycleTheirPresets) {
    // Each command steps between its own presets, entering at the first from anywhere else; an
    // unknown command gives -1.
    struct Case {
        unsigned command;
        int current, next;
    } cases[] = {{10125, 0, 1}, {10125, 1, 3}, {10125, 3, 1}, {10126, 2, 4}, {10126, 4, 2}, {10127, 0, 6},
                 {10127, 6, 5}, {10128, 3, 7}, {10128, 7, 8}, {10128, 10, 7}, {204, 4, 2},  {205, 5, 6},
                 {555, 8, 7},   {555, 7, 8},   {999, 1, -1}};
    for (const Case& c : cases) EXPECT_EQ(NextViewPreset(c.command, c.current), c.next) << c.command << " " << c.current;
    double x = -1.0, z = -1.0;
    EXPECT_TRUE(ViewPresetRotation(9, x, z));
    EXPECT_EQ(x, 315.0);
    EXPECT_EQ(z, 135.0);
    // An unknown preset leaves both angles as they were.
    EXPECT_FALSE(ViewPresetRotation(11, x, z));
    EXPECT_EQ(z, 135.0);
}
