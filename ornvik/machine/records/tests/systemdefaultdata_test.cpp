/*
 * Checks how CSystemDefaultData is archived by storing a known record, comparing the bytes and
 * loading them back. Sample and Body describe the same record, once as fields and once as stored
 * bytes, so a change to one must be matched in the other.
 */
#include <gtest/gtest.h>
#include "ornvik/machine/records/systemdefaultdata.h"
#include "ornvik/model/tests/archivebytes.h"

namespace {
CSystemDefaultData Sample() {
    CSystemDefaultData d;
    d.sizeTest = 1;
    d.locationTest = 2;
    d.maxLimit = 3;
    d.vecPointStandOff = 4;
    d.multipointErrorLimit = 5;
    d.motionTest = 6;
    d.blending = 7;
    d.standOff = 8;
    d.overTravel = 9;
    d.probingSpeed = 10;
    d.traverseSpeed = 11;
    d.optionWord = 0x80001002;
    return d;
}

// The stored order is close to the reverse of the order in Sample: standOff (8) comes first and
// sizeTest (1) last, with blending and motionTest as 32-bit integers among the doubles.
Bytes Body() {
    Bytes b;
    b.f64(8).f64(9).f64(10).f64(11).i32(7).i32(6).f64(5).f64(4).f64(3).f64(2).f64(1);
    return b;
}
}  // namespace

TEST(CSystemDefaultData, StoredLayout) {
    CSystemDefaultData d = Sample();
    EXPECT_EQ(StoreObject(&d), Bytes().newClass("CSystemDefaultData", 1).append(Body()).u32(0x80001002).data);
    auto back = RoundTrip(d);
    EXPECT_EQ(back->sizeTest, 1.0);
    EXPECT_EQ(back->motionTest, 6);
    EXPECT_EQ(back->traverseSpeed, 11.0);
    EXPECT_EQ(back->optionWord, 0x80001002u);
    EXPECT_EQ(CSystemDefaultData().optionWord, 0u);
}

// A schema 0 record ends after sizeTest, so optionWord keeps its initial 0. The same bytes under
// schema 1 run out where the option word is due, and loading must throw.
TEST(CSystemDefaultData, SchemaZeroHasNoOptionWord) {
    auto back = LoadObject<CSystemDefaultData>(Bytes().newClass("CSystemDefaultData", 0).append(Body()).data);
    EXPECT_EQ(back->standOff, 8.0);
    EXPECT_EQ(back->sizeTest, 1.0);
    EXPECT_EQ(back->optionWord, 0u);
    EXPECT_THROW(LoadObject<CSystemDefaultData>(Bytes().newClass("CSystemDefaultData", 1).append(Body()).data),
                 CArchiveException);
}
