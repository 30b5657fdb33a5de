// The offset arithmetic off the coordinate axes and in every working plane, and the 1-D point question.
#include <gtest/gtest.h>
#include "ornvik/construct/offsetgeom.h"
#include "ornvik/geometry/math.h"

TEST(OffsetGeometry, APlaneMovesAlongItsNormalTurnedTowardsItsDominantAxis) {
    const double origin[3] = {1, 1, 1}, tilted[3] = {3, 0, -4};
    const struct {
        double d, x, z;
    } cases[] = {{1.0, 1 - 0.6, 1 + 0.8}, {-2.0, 1 + 1.2, 1 - 1.6}, {0.0, 1, 1}};
    for (const auto& c : cases) {
        double out[3];
        OffsetPlanePoint(origin, tilted, c.d, out);
        EXPECT_NEAR(out[0], c.x, 1e-12) << c.d;
        EXPECT_NEAR(out[1], 1.0, 1e-12) << c.d;
        EXPECT_NEAR(out[2], c.z, 1e-12) << c.d;
    }
}

TEST(OffsetGeometry, ALineMovesInsideItsPlanePerpendicularToItselfTowardsThePositiveFreeAxis) {
    const struct {
        char letter;
        double end[3];
        double towards[3];  // the perpendicular in the plane, not normalised
    } cases[] = {
        {'A', {0, -5, 0}, {1, 0, 0}},    // XY along -Y
        {'B', {0, 3, 0.5}, {0, -0.5, 3}},  // YZ, mostly along Y
        {'C', {0.2, 0, -9}, {9, 0, 0.2}},  // ZX, mostly along -Z
        {'C', {7, 0, 1}, {-1, 0, 7}},      // ZX, mostly along X
    };
    const double start[3] = {0, 0, 0};
    for (const auto& c : cases) {
        double out[3], unit[3];
        OffsetLineStart(start, c.end, OffsetLineNormalAxis(c.letter, 2), 0, 2.0, out);
        VecNormalize(unit, c.towards, 3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], 2.0 * unit[i], 1e-12) << c.letter << " axis " << i;
    }
}

TEST(OffsetGeometry, OnlyAnOffsetAlongOnePositiveAxisOrNoneKeepsOneAxis) {
    const struct {
        double v[3];
        bool keeps;
    } cases[] = {{{0, 0, 2}, true}, {{0, 0, 0}, true}, {{0, 3e-9, 0}, true}, {{0, 0, -2}, false},
                 {{1, 0, 1}, false}, {{1, 1e-3, 0}, false}};
    for (const auto& c : cases) EXPECT_EQ(OffsetKeepsOneAxis(c.v), c.keeps) << c.v[0] << " " << c.v[1] << " " << c.v[2];
}
