// The chart's point, hit-test and note records in the framework's archive: their bytes, their
// defaults, and a record of another schema refused with a message.
#include <gtest/gtest.h>
#include <cstring>
#include "controls/chart/cdatapt.h"
#include "controls/chart/dataindex.h"
#include "controls/chart/datanote.h"
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/gui/messages.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
using ChartRecordsTest = GuiTest;

// Writes through a pointer, which makes the archive put the class header in front of the fields.
// Close() comes before Detach() because it flushes what the archive still buffers.
std::vector<BYTE> Stored(const CObject& record) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << &record;
    ar.Close();
    return file.Detach();
}

// The archive creates the object while reading, and the caller owns it from then on. T must be the
// class named in the bytes.
template <class T>
std::unique_ptr<T> Loaded(std::vector<BYTE> bytes) {
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    T* record = nullptr;
    ar >> record;
    return std::unique_ptr<T>(record);
}

// Builds what the archive writes before the first object of a class: the new-class tag FF FF, the
// schema and the name length as two bytes each, low byte first, then the name without a closing
// zero. "CDataPoint" with schema 1 gives FF FF 01 00 0A 00 and ten letters. The upper length byte
// is fixed at 0, so names may have 255 characters at most.
std::vector<BYTE> Header(const char* name, BYTE schema) {
    std::vector<BYTE> bytes = {0xFF, 0xFF, schema, 0x00, BYTE(std::strlen(name)), 0x00};
    for (const char* c = name; *c; ++c) bytes.push_back(BYTE(*c));
    return bytes;
}

std::vector<BYTE> Concat(std::vector<BYTE> a, const std::vector<BYTE>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

// The stored order differs from the constructor's, which takes the index first. Loading starts
// from the bytes written out by hand, so a mistake made alike in storing and loading cannot cancel
// itself out.
TEST_F(ChartRecordsTest, APointIsStoredAsXIndexYAndY2) {
    const CDataPoint point(-2, 1.5, 2.25, -0.5);
    const std::vector<BYTE> expected = Concat(Header("CDataPoint", 1), {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  // x 1.5
        0xFE, 0xFF, 0xFF, 0xFF,                          // index -2
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x40,  // y 2.25
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0xBF,  // y2 -0.5
    });
    EXPECT_EQ(Stored(point), expected);
    const auto loaded = Loaded<CDataPoint>(expected);
    EXPECT_EQ(loaded->m_index, -2);
    EXPECT_EQ(loaded->m_x, 1.5);
    EXPECT_EQ(loaded->m_y, 2.25);
    EXPECT_EQ(loaded->m_y2, -0.5);
}

TEST_F(ChartRecordsTest, ADefaultHitTestRecordPointsNowhere) {
    const std::vector<BYTE> expected = Concat(Header("CDataIndex", 1), {
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // index -1, kind -1
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // position 0, 0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // value 0
    });
    EXPECT_EQ(Stored(CDataIndex()), expected);
    // 0.125 has an exact binary form, so the loaded value can be compared for equality.
    const auto loaded = Loaded<CDataIndex>(Stored(CDataIndex(7, CDataIndex::kSecondValue, {12, -3}, 0.125)));
    EXPECT_EQ(loaded->m_index, 7);
    EXPECT_EQ(loaded->m_kind, CDataIndex::kSecondValue);
    EXPECT_EQ(loaded->m_position, CPoint(12, -3));
    EXPECT_EQ(loaded->m_value, 0.125);
}

TEST_F(ChartRecordsTest, ANoteKeepsItsKeyAndText) {
    // The default key is -1 in four bytes, and an empty text is a single length byte of 0.
    EXPECT_EQ(Stored(CDataNote()), Concat(Header("CDataNote", 1), {0xFF, 0xFF, 0xFF, 0xFF, 0x00}));
    const auto loaded = Loaded<CDataNote>(Stored(CDataNote(3, "Tasterwechsel")));
    EXPECT_EQ(loaded->m_index, 3);
    EXPECT_EQ(loaded->m_text, "Tasterwechsel");
}

TEST_F(ChartRecordsTest, ARecordOfAnotherSchemaIsRefusedWithAMessage) {
    std::vector<CString> shown;
    // Answers the message box in place of a user and keeps its text for the check at the end.
    AfxSetModalResponder([&](CModalRequest& request) -> INT_PTR {
        shown.push_back(request.text);
        return IDOK;
    });
    std::vector<BYTE> point = Stored(CDataPoint(5, 1.0, 2.0, 3.0));
    // Byte 2 is the low byte of the schema, right after the two tag bytes.
    point[2] = 2;
    const auto loadedPoint = Loaded<CDataPoint>(point);
    // A refused record still yields an object, but with its defaults instead of the stored 5 and
    // 2.0.
    EXPECT_EQ(loadedPoint->m_index, 0);
    EXPECT_EQ(loadedPoint->m_y, 0.0);
    std::vector<BYTE> index = Stored(CDataIndex(5, 0, {1, 2}, 3.0));
    index[2] = 2;
    // The default index is -1 for a hit-test record, where it is 0 for a point.
    EXPECT_EQ(Loaded<CDataIndex>(index)->m_index, -1);
    std::vector<BYTE> note = Stored(CDataNote(5, "text"));
    // An older schema number is refused just like a newer one.
    note[2] = 0;
    EXPECT_EQ(Loaded<CDataNote>(note)->m_text, "");
    // One message for each of the three refused records.
    EXPECT_EQ(shown, std::vector<CString>(3, "Invalid File Version"));
}
