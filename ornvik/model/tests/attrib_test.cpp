/*
 * Pins the stored form of the attribute records byte by byte. Each record is stored through the
 * archive and compared with a stream written out by hand, then loaded again to see that the values
 * return. Further tests load other schema numbers, cross the length limit of short strings, cut
 * the stream short and copy a record.
 */
#include <gtest/gtest.h>
#include "archivebytes.h"
#include "ornvik/model/attrib.h"

TEST(AttribRecords, GeneralRecordStoresKeyFirstAndRoundTrips) {
    CDataAttrib a(5, 7);
    a.text = "ab";
    a.x = 1.5;
    a.y = -2.0;
    a.z = 0.25;
    Bytes expected;
    // The text stands between key and index, unlike the constructor's order of key, then index.
    // Changing this order would make files already stored unreadable.
    expected.newClass("CDataAttrib", 0).i32(5).str("ab").i32(7).f64(1.5).f64(-2.0).f64(0.25);
    ASSERT_EQ(StoreObject(&a), expected.data);

    auto back = RoundTrip(a);
    EXPECT_EQ(back->key, 5);
    EXPECT_EQ(back->index, 7);
    EXPECT_EQ(back->text, "ab");
    EXPECT_EQ(back->x, 1.5);
    EXPECT_EQ(back->y, -2.0);
    EXPECT_EQ(back->z, 0.25);
}

TEST(AttribRecords, BasicRecordsStoreKeyFirst) {
    CBasicDataAttrib b(970, -3);
    CBasicDoubleDataAttrib d(1007, 0.5);
    CBasicIndexedDataAttrib n(998, 2, 44);
    CBasicCStringDataAttrib s(1013, "note");
    struct Case {
        const CObject* record;
        Bytes bytes;
    } cases[] = {
        {&b, Bytes().newClass("CBasicDataAttrib", 0).i32(970).i32(-3)},
        {&d, Bytes().newClass("CBasicDoubleDataAttrib", 0).i32(1007).f64(0.5)},
        {&n, Bytes().newClass("CBasicIndexedDataAttrib", 0).i32(998).i32(2).i32(44)},
        {&s, Bytes().newClass("CBasicCStringDataAttrib", 0).i32(1013).str("note")},
    };
    for (const Case& c : cases) EXPECT_EQ(StoreObject(c.record), c.bytes.data) << c.record->GetRuntimeClass()->m_lpszClassName;

    EXPECT_EQ(RoundTrip(b)->value, -3);
    EXPECT_EQ(RoundTrip(d)->value, 0.5);
    auto nb = RoundTrip(n);
    EXPECT_EQ(nb->key, 998);
    EXPECT_EQ(nb->index, 2);
    EXPECT_EQ(nb->value, 44);
    EXPECT_EQ(RoundTrip(s)->value, "note");
}

TEST(AttribRecords, AnyStoredSchemaLoadsWithTheOneLayout) {
    // The schema in the class tag must not change how the fields are read: 0, 1 and 7 all load the
    // same three numbers.
    for (WORD schema : {WORD(0), WORD(1), WORD(7)}) {
        Bytes stored;
        stored.newClass("CBasicIndexedDataAttrib", schema).i32(998).i32(3).i32(9);
        auto r = LoadObject<CBasicIndexedDataAttrib>(stored.data);
        EXPECT_EQ(r->key, 998);
        EXPECT_EQ(r->index, 3);
        EXPECT_EQ(r->value, 9);
    }
}

TEST(AttribRecords, TextLengthPrefixGrowsAt255) {
    CDataAttrib a(1648, 0);
    a.text = std::string(254, 'a');
    std::vector<BYTE> bytes = StoreObject(&a);
    // The sum is 21, the place of the length byte. 254 still fits there; at 255 the byte becomes
    // the mark 0xFF and the length follows in two bytes, low byte first.
    std::size_t lengthAt = 2 + 2 + 2 + 11 + 4;  // tag, schema, name length, name, key
    EXPECT_EQ(bytes[lengthAt], 254);
    a.text += 'a';
    bytes = StoreObject(&a);
    EXPECT_EQ(bytes[lengthAt], 0xFF);
    EXPECT_EQ(bytes[lengthAt + 1] | (bytes[lengthAt + 2] << 8), 255);
    EXPECT_EQ(RoundTrip(a)->text, a.text);
}

TEST(AttribRecords, TruncatedRecordThrowsArchiveException) {
    CDataAttrib a(5, 7);
    a.text = "abc";
    std::vector<BYTE> bytes = StoreObject(&a);
    // Each prefix, from no bytes to all but the last, must throw, so the failures equal the
    // stream's length, here 53.
    EXPECT_EQ(CountTruncationFailures<CDataAttrib>(bytes), int(bytes.size()));
}

TEST(AttribRecords, CopiesCopyEveryField) {
    CDataAttrib a(1268, 4);
    a.text = "t";
    a.x = 9.0;
    CDataAttrib copy(a);
    CDataAttrib assigned;
    assigned = a;
    for (const CDataAttrib* c : {&copy, &assigned}) {
        EXPECT_EQ(c->key, 1268);
        EXPECT_EQ(c->index, 4);
        EXPECT_EQ(c->text, "t");
        EXPECT_EQ(c->x, 9.0);
    }
}
