/*
 * Checks that the re-qualified tip diameter is 2 * |radius - diameter / 2|, for example 2 *
 * |0.4375 - 0.5| = 0.125.
 */
#include <gtest/gtest.h>
#include "ornvik/probe/probepart.h"

TEST(ProbePartTest, ReQualifiedDiameterIsTwiceTheRadiusGap) {
    EXPECT_DOUBLE_EQ(ReQualifiedTipDiameter(0.5625, 1.0), 0.125);
    EXPECT_DOUBLE_EQ(ReQualifiedTipDiameter(0.4375, 1.0), 0.125) << "a fit inside the sphere as well";
    EXPECT_DOUBLE_EQ(ReQualifiedTipDiameter(0.5, 1.0), 0.0);
}
