// The direction and size rules of the slot or web, the four-point intersect and the oval slot.
#include <gtest/gtest.h>
#include "ornvik/measure/slotfeature.h"

TEST(SlotRules, OppositeDirectionsOnOneAxisGiveTheProjectionAndAnyOtherPairNone) {
    const struct {
        char first, second, projection;
    } cases[] = {
        {'1', '9', '2'}, {'9', '1', '2'}, {'4', '6', '2'}, {'6', '4', '2'}, {'2', '8', '4'}, {'8', '2', '4'},
        {'3', 0, 0},     {'5', 0, 0},     {'7', 0, 0},     {'E', 0, 0},
    };
    // The codes 3, 5, 7 and E have no partner, so the expected opposite is a zero character. That
    // same zero goes on as the second direction, which must also give no projection.
    for (const auto& c : cases) {
        EXPECT_EQ(OppositeSlotDirection(c.first), c.second) << c.first;
        EXPECT_EQ(SlotWebProjection(c.first, c.second), c.projection) << c.first;
    }
    EXPECT_EQ(SlotWebProjection('4', '4'), 0) << "the same direction twice";
    EXPECT_EQ(SlotWebProjection('4', '8'), 0) << "two axes";
}

TEST(SlotRules, ThePlaneThroughTheHitsProjectsAlongItsDominantNormal) {
    const struct {
        double normal[3];
        char projection;
    } cases[] = {
        {{0.0, 0.0, 1.0}, '2'}, {{0.1, -0.2, -0.9}, '2'}, {{-0.8, 0.5, 0.1}, '6'}, {{0.3, -0.9, 0.3}, '4'},
        {{1e-9, 2e-9, 0.5e-9}, '4'},
    };
    // Only the sizes of the components relative to each other count: (1e-9, 2e-9, 0.5e-9) still
    // gives '4' for Y, and -0.9 in Z gives '2' like +1.
    for (const auto& c : cases) EXPECT_EQ(ProjectionOfNormal(c.normal), c.projection);
}

TEST(SlotRules, AnInsideRadiusGainsTheTipRadiusAndAnOutsideOneLosesIt) {
    // 0.4375 + 0.0625 = 0.5: the radii are sums of powers of two, exact in binary.
    EXPECT_DOUBLE_EQ(CompensatedSlotRadius(0.4375, 0.0625, true), 0.5);
    EXPECT_DOUBLE_EQ(CompensatedSlotRadius(0.5, 0.0625, true), 0.5625);
    EXPECT_DOUBLE_EQ(CompensatedSlotRadius(0.5, 0.0625, false), 0.4375);
}
