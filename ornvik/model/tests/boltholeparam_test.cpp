/*
 * Checks the stored layout of the bolt hole record, its behaviour on damaged streams and its place
 * in the attribute array. Fields writes the expected bytes by hand and Pattern supplies the record
 * they come from; the tests add the class tag and the hole ids around them.
 */
#include <gtest/gtest.h>
#include "ornvik/model/attrib.h"
#include "ornvik/model/boltholeparam.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/tests/archivebytes.h"

namespace {
// The 96 bytes of the fields of a record.
Bytes Fields(const CBoltHoleParam& p, std::int32_t count) {
    // Eight 4-byte integers and eight doubles make 32 + 64 = 96 bytes. The count is a parameter,
    // not p.idCount, so that a test can write a count that disagrees with the record.
    Bytes b;
    b.i32(count).i32(p.holeCount).i32(p.hitsPerHole).i32(p.plane).i32(p.sizeMode).i32(p.entryClearanceCs);
    b.i32(p.exitClearanceCs).i32(p.applyTolerance).f64(p.startAngle).f64(p.patternRadius).f64(p.holeRadius);
    b.f64(p.depth).f64(p.clearanceHeight).f64(p.centre[0]).f64(p.centre[1]).f64(p.centre[2]);
    return b;
}

// The values differ from the defaults the first test lists, such as 3 holes against 2, so a field
// that was not loaded shows up.
CBoltHoleParam Pattern() {
    CBoltHoleParam p;
    p.holeCount = 3;
    p.hitsPerHole = 7;
    p.plane = 2;
    p.sizeMode = 0;
    p.entryClearanceCs = -1;
    p.exitClearanceCs = 4;
    p.applyTolerance = 1;
    p.startAngle = 0.5;
    p.patternRadius = 2.5;
    p.holeRadius = 0.25;
    p.depth = -0.3;
    p.clearanceHeight = 1.0;
    p.centre[0] = 1.0, p.centre[1] = -2.0, p.centre[2] = 3.0;
    return p;
}
}  // namespace

TEST(CBoltHoleParam, StoresNinetySixBytesAndFourForEachHoleId) {
    const CBoltHoleParam defaults;
    EXPECT_EQ(defaults.holeCount, 2);
    EXPECT_EQ(defaults.hitsPerHole, 4);
    EXPECT_EQ(defaults.sizeMode, 1);
    EXPECT_EQ(defaults.patternRadius, 1.0);
    EXPECT_EQ(defaults.holeRadius, 0.5);
    EXPECT_EQ(defaults.depth, -0.1);
    EXPECT_EQ(defaults.clearanceHeight, 0.5);

    CBoltHoleParam empty = Pattern();
    // The stored count comes from the length of holeIds, not from idCount: 17 here is written as
    // 0, and loading sets idCount to 0.
    empty.idCount = 17;
    const Bytes emptyBody = Fields(empty, 0);
    ASSERT_EQ(emptyBody.data.size(), 96u);
    EXPECT_EQ(StoreObject(&empty), Bytes().newClass("CBoltHoleParam", 0).append(emptyBody).data);
    auto back = RoundTrip(empty);
    EXPECT_TRUE(back->holeIds.empty());
    EXPECT_EQ(back->idCount, 0);
    EXPECT_EQ(back->exitClearanceCs, 4);
    EXPECT_EQ(back->centre[1], -2.0);

    CBoltHoleParam three = Pattern();
    // The last id has its top bit set and must come back unchanged as an unsigned 32-bit number.
    three.holeIds = {41, 42, 0xFFFFFFF0u};
    three.idCount = -5;  // whatever it held
    Bytes body = Fields(three, 3);
    body.u32(41).u32(42).u32(0xFFFFFFF0u);
    EXPECT_EQ(body.data.size(), 96u + 12u);
    const std::vector<BYTE> stored = StoreObject(&three);
    EXPECT_EQ(stored, Bytes().newClass("CBoltHoleParam", 0).append(body).data);
    back = LoadObject<CBoltHoleParam>(stored);
    EXPECT_EQ(back->holeIds, three.holeIds);
    EXPECT_EQ(back->idCount, 3);
    EXPECT_EQ(back->startAngle, 0.5);
}

TEST(CBoltHoleParam, ADamagedRecordFailsWithTheArchiveError) {
    CBoltHoleParam p = Pattern();
    p.holeIds = {7, 8};
    const std::vector<BYTE> stored = StoreObject(&p);
    // The stream has 124 bytes: 20 for the class tag, 96 for the fields and 8 for two ids. Cutting
    // it at any of them must fail.
    EXPECT_EQ(CountTruncationFailures<CBoltHoleParam>(stored), int(stored.size()));
    // A count far beyond the bytes that follow, and a negative one.
    for (std::int32_t count : {1 << 30, -1}) {
        // Two ids follow in both cases. A count of 1 << 30 would need 4 GiB of them, and the load
        // must still end in the archive exception, not in one from a failed allocation.
        Bytes bad;
        bad.newClass("CBoltHoleParam", 0).append(Fields(p, count)).u32(7).u32(8);
        EXPECT_THROW(LoadObject<CBoltHoleParam>(bad.data), CArchiveException) << count;
    }
}

TEST(CBoltHoleParam, TheAttributeArrayCopiesFindsAndOverwritesIt) {
    CDataArray attributes;
    EXPECT_EQ(attributes.GetBoltHoleParam(), nullptr);
    // An unrelated attribute goes in first, so the size of 2 shows that the record is added beside
    // it and later replaced without a third entry.
    attributes.SetBasicInt(1019, 5);
    CBoltHoleParam p = Pattern();
    p.holeIds = {41, 42, 43};
    attributes.SetBoltHoleParam(p);
    ASSERT_EQ(attributes.GetSize(), 2);
    CBoltHoleParam* held = attributes.GetBoltHoleParam();
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, &p);
    EXPECT_EQ(held->holeIds, p.holeIds);

    p.holeIds = {50};
    p.holeCount = 1;
    attributes.SetBoltHoleParam(p);
    EXPECT_EQ(attributes.GetSize(), 2) << "overwritten in place";
    // The pointer fetched before the second SetBoltHoleParam still serves, because the record is
    // overwritten and not exchanged for a new one.
    EXPECT_EQ(attributes.GetBoltHoleParam(), held);
    EXPECT_EQ(held->holeIds, std::vector<std::uint32_t>{50});
    EXPECT_EQ(held->holeCount, 1);

    CDataArray copy;
    copy = attributes;
    CBoltHoleParam* copied = copy.GetBoltHoleParam();
    ASSERT_NE(copied, nullptr);
    // Assigning the array clones the record, so the two arrays do not share one object.
    EXPECT_NE(copied, held);
    EXPECT_EQ(copied->holeIds, held->holeIds);
    EXPECT_EQ(copied->patternRadius, 2.5);
}
