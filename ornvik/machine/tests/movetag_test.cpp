/*
 * Fixes the number format of a move tag: the feature is the whole part, the step fills the first
 * four decimals and the stylus the next two. MakeMoveTag takes an index from 0 and DecodeMoveTag
 * gives back a step from 1, so a round trip returns the index plus one.
 */
#include <gtest/gtest.h>
#include <limits>
#include "ornvik/machine/movetag.h"

TEST(MoveTag, IsFeaturePlusStepPlusStylus) {
    // Index 2 becomes step 3, so the tag is 12 + 0.0003 + 0.000004.
    EXPECT_NEAR(MakeMoveTag(12, 2, 4), 12.000304, 1e-12);
    EXPECT_NEAR(MakeMoveTag(0, 0, 0), 0.0001, 1e-12);
}

TEST(MoveTag, DecodesByRoundingTheSameForEveryTag) {
    struct Case {
        double tag;
        int feature, step, stylus;
    } cases[] = {
        {12.0034, 12, 34, 0},        // truncation gives 33
        {12.00339999, 12, 34, 0},
        {12.000304, 12, 3, 4},
        {7.003460, 7, 34, 60},       // a stylus of 50 or more adds no step
        {3.0, 3, 0, 0},
        {-1.0, -1, 0, 0},            // the diagnostic in-position tag
        {2.99999999, 3, 0, 0},
    };
    for (const Case& c : cases) {
        const MoveTagParts parts = DecodeMoveTag(c.tag);
        EXPECT_EQ(parts.feature, c.feature) << c.tag;
        EXPECT_EQ(parts.step, c.step) << c.tag;
        EXPECT_EQ(parts.stylus, c.stylus) << c.tag;
    }
    // Index 9998 gives step 9999, the largest that fits four decimals. With stylus 99 the fraction
    // is .999999, which must not be rounded up into the next feature.
    for (unsigned feature : {1u, 12u, 999u, 32767u})
        for (unsigned index : {0u, 33u, 98u, 9998u})
            for (int stylus : {0, 4, 99}) {
                const MoveTagParts parts = DecodeMoveTag(MakeMoveTag(feature, index, stylus));
                EXPECT_EQ(parts.feature, int(feature));
                EXPECT_EQ(parts.step, int(index + 1));
                EXPECT_EQ(parts.stylus, stylus);
            }
}

// Converting NaN to an integer is undefined in C++, so the decoder has to deal with it before any
// conversion.
TEST(MoveTag, GarbageDecodesToZero) {
    const MoveTagParts parts = DecodeMoveTag(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(parts.feature, 0);
    EXPECT_EQ(parts.step, 0);
}
