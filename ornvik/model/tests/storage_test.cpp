/*
 * Stores each object, compares the archive with a byte sequence built by hand, and loads it back
 * to compare the values. This fixes the file layout: a count followed by the values for the
 * arrays, and a set order of ten doubles for the ball-bar record. Archives with a bad count must
 * fail with a definite cause, and the speed getters are checked against the global speeds they
 * fall back on.
 */
#include <gtest/gtest.h>
#include "archivebytes.h"
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/ballbardata.h"
#include "ornvik/model/systemstate.h"

TEST(CDblArrayStorage, CountFollowsTheArrayWhenStored) {
    CDblArrayStorage s;
    // The count lags behind the array: it starts at -1 and is brought up to date by storing, which
    // writes 0 for an empty array.
    EXPECT_EQ(s.count, -1);
    EXPECT_EQ(StoreObject(&s), Bytes().newClass("CDblArrayStorage", 0).i32(0).data);
    EXPECT_EQ(s.count, 0);
    EXPECT_TRUE(RoundTrip(s)->values.empty());

    s.Add(1.5);
    s.Add(-2.0);
    EXPECT_EQ(StoreObject(&s), Bytes().newClass("CDblArrayStorage", 0).i32(2).f64(1.5).f64(-2.0).data);
    EXPECT_EQ(s.count, 2);
    auto back = RoundTrip(s);
    EXPECT_EQ(back->values, (std::vector<double>{1.5, -2.0}));
    EXPECT_EQ(back->count, 2);
}

TEST(CUintArrayStorage, StoresCountThenValues) {
    CUintArrayStorage s;
    s.values = {7, 0xFFFFFFFF};
    // Filling values directly does not touch count; storing or UpdateCount does.
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(StoreObject(&s), Bytes().newClass("CUintArrayStorage", 0).i32(2).u32(7).u32(0xFFFFFFFF).data);
    EXPECT_EQ(RoundTrip(s)->values, s.values);
    s.values.push_back(1);
    s.UpdateCount();
    EXPECT_EQ(s.count, 3);
}

TEST(ArrayStorages, BadCountsAreRefusedBeforeReading) {
    // A negative count is a bad index; one larger than the remaining bytes can fill is an end of
    // file. Room reserved for 0x7FFFFFFF doubles before that check would take about 16 GB.
    struct Case {
        Bytes bytes;
        int cause;
    } cases[] = {
        {Bytes().newClass("CDblArrayStorage", 0).i32(-1), CArchiveException::badIndex},
        {Bytes().newClass("CDblArrayStorage", 0).i32(3).f64(1).f64(2), CArchiveException::endOfFile},
        {Bytes().newClass("CDblArrayStorage", 0).i32(0x7FFFFFFF), CArchiveException::endOfFile},
        {Bytes().newClass("CUintArrayStorage", 0).i32(2).u32(1), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        try {
            LoadObject<CObject>(c.bytes.data);
            ADD_FAILURE() << "loaded a bad count";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
    }
}

TEST(CDblArrayStorage, SpeedsOfAMotionSetOrTheDefaults) {
    traverseSpeed = 11.0;
    probingSpeed = 0.5;
    for (int size : {0, 4, 5, 6}) {
        CDblArrayStorage s;
        for (int i = 0; i < size; ++i) s.Add(100.0 + i);
        // Just five values make a motion set, with the traverse speed at index 2 (102) and the
        // probing speed at index 3 (103). Four or six values give the globals.
        bool motionSet = size == 5;
        EXPECT_EQ(s.GetTraverseSpeed(), motionSet ? 102.0 : 11.0) << size;
        EXPECT_EQ(s.GetProbingSpeed(), motionSet ? 103.0 : 0.5) << size;
    }
    // The speeds are globals, so they are put back for the tests that follow.
    traverseSpeed = probingSpeed = 0.0;
}

TEST(CBallBarData, FileOrderDiffersFromFieldOrder) {
    CBallBarData b;
    double* fields[] = {&b.value1, &b.value2, &b.value3, &b.value4, &b.value5,
                        &b.value6, &b.value7, &b.value8, &b.value9, &b.value10};
    // Each field holds its own number, so the expected list reads as the file order: value9 comes
    // straight after value4.
    for (int i = 0; i < 10; ++i) *fields[i] = i + 1;
    Bytes expected;
    expected.newClass("CBallBarData", 0);
    for (double v : {1, 2, 3, 4, 9, 5, 6, 7, 8, 10}) expected.f64(v);
    EXPECT_EQ(StoreObject(&b), expected.data);
    auto back = RoundTrip(b);
    EXPECT_EQ(back->value9, 9.0);
    EXPECT_EQ(back->value5, 5.0);
    EXPECT_EQ(back->value10, 10.0);
}
