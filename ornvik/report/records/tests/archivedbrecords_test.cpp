/*
 * Checks the stored form and the defaults of the two archive control records. Records are written
 * to memory, inspected byte by byte at fixed offsets, then loaded into a second object, so a
 * change of field order or width fails here even if storing and loading still agree with each
 * other.
 */
#include <gtest/gtest.h>
#include "framework/core/file.h"
#include "ornvik/report/records/archivedbrecords.h"

namespace {
// The archive is closed before the bytes are taken, so that nothing remains in its buffer.
std::vector<BYTE> Store(CObject& o) {
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    o.Serialize(ar);
    ar.Close();
    return memory.Data();
}

// Takes the bytes by value, so a test can go on using its own vector after the move.
template <class T>
void Load(T& o, std::vector<BYTE> bytes) {
    CMemFile memory(std::move(bytes));
    CArchive ar(&memory, CArchive::load);
    o.Serialize(ar);
}
}  // namespace

TEST(ArchiveDbHeader, StoresModeCountStatusAndDaysInThatOrder) {
    CArchiveDbHeader h;
    EXPECT_EQ(h.GetMode(), 0);
    EXPECT_EQ(h.GetCount(), 0);
    EXPECT_EQ(h.GetAgeDays(), 0);
    h.mode = 2;
    h.count = 5;
    h.age = COleDateTimeSpan(30.75);
    std::vector<BYTE> bytes = Store(h);
    // Three 32-bit fields and one double make 12 + 8 = 20 bytes, which puts the span at offset 12.
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[4], 5);
    EXPECT_EQ(bytes[8], 0);
    double days;
    std::memcpy(&days, &bytes[12], 8);
    EXPECT_EQ(days, 30.75);

    CArchiveDbHeader back;
    Load(back, bytes);
    EXPECT_EQ(back.GetMode(), 2);
    EXPECT_EQ(back.GetCount(), 5);
    // The span keeps its fraction in the stream, while GetAgeDays gives the 30 whole days of
    // 30.75.
    EXPECT_EQ(back.GetAgeDays(), 30);
}

TEST(ArchiveDbHeader, RefusesAnUnknownSpanStatus) {
    CArchiveDbHeader h;
    std::vector<BYTE> bytes = Store(h);
    // Offset 8 is the low byte of the status; 7 lies outside the accepted 0 to 2.
    bytes[8] = 7;
    CArchiveDbHeader back;
    EXPECT_THROW(Load(back, bytes), CArchiveException);
}

TEST(ArchiveDbColumnCtrl, StartsAllOnAndStoresSixtyEightBytes) {
    CArchiveDbColumnCtrl c;
    for (int i = 0; i < CArchiveDbColumnCtrl::kColumns; ++i) {
        EXPECT_EQ(c.math[i], 1);
        EXPECT_EQ(c.visible[i], 1);
    }
    EXPECT_EQ(c.GetKey(), 0);
    c.SetKey(42);
    c.math[3] = 0;
    c.visible[6] = 0;
    std::vector<BYTE> bytes = Store(c);
    // Two arrays of eight 32-bit flags and the key make 32 + 32 + 4 = 68 bytes; math comes first,
    // so visible[6] starts at byte 56.
    ASSERT_EQ(bytes.size(), 68u);
    EXPECT_EQ(bytes[3 * 4], 0);
    EXPECT_EQ(bytes[(8 + 6) * 4], 0);
    EXPECT_EQ(bytes[64], 42);
    CArchiveDbColumnCtrl back;
    Load(back, bytes);
    EXPECT_EQ(back.GetKey(), 42);
    EXPECT_EQ(back.math[3], 0);
    EXPECT_EQ(back.visible[6], 0);
}

TEST(ArchiveDbColumnCtrl, SetColumnsResetsEveryFlagThenCopiesTheFirstN) {
    CArchiveDbColumnCtrl c;
    // Starting from 5 shows that the columns beyond n are really reset to 1.
    for (int i = 0; i < CArchiveDbColumnCtrl::kColumns; ++i) c.math[i] = c.visible[i] = 5;
    const std::int32_t visible[] = {0, 2, 3, 9, 9, 9, 9, 9, 9};
    const std::int32_t math[] = {4, 0, 6, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(c.SetColumns(visible, math, 3), 1);
    const std::int32_t wantVisible[] = {0, 2, 3, 1, 1, 1, 1, 1};
    const std::int32_t wantMath[] = {4, 0, 6, 1, 1, 1, 1, 1};
    for (int i = 0; i < CArchiveDbColumnCtrl::kColumns; ++i) {
        EXPECT_EQ(c.visible[i], wantVisible[i]) << i;
        EXPECT_EQ(c.math[i], wantMath[i]) << i;
    }
    // The arrays hold nine entries, so this call relies on the limit of eight.
    c.SetColumns(visible, math, 12);  // no more than the eight columns
    EXPECT_EQ(c.visible[7], 9);
}
