// The shared command queue: the order of appends, jumps to the head, insert mode, and the record's
// stored layout.
#include <gtest/gtest.h>
#include <cstring>
#include "controls/stagera/commandqueue.h"
#include "framework/core/archive.h"
#include "framework/core/file.h"

namespace {
std::vector<CString> Texts(const CCommandQueue& q) { return q.Texts(); }
// Code 18 and value 0 are the same in each record made here: these tests tell records apart by
// their text alone.
void Append(CCommandQueue& q, const char* text) { q.Append(new CDataCommand(18, 0, text)); }
}  // namespace

// Insert mode remembers "a", the head when it was switched on, and puts each append just before
// it: x gives x a b, then y gives x y a b. AddHead still goes in front of the inserted records,
// and once the mode is off, "c" joins the tail again.
TEST(CommandQueue, InsertModePutsRecordsInOrderAheadOfTheFormerHead) {
    CCommandQueue q;
    Append(q, "a");
    Append(q, "b");
    q.InsertModeOn();
    Append(q, "x");
    Append(q, "y");
    q.AddHead(new CDataCommand(46, 0, "abort"));
    q.InsertModeOff();
    Append(q, "c");
    EXPECT_EQ(Texts(q), (std::vector<CString>{"abort", "x", "y", "a", "b", "c"}));
}

TEST(CommandQueue, AnInsertPositionThatLeftTheQueueAppends) {
    CCommandQueue q;
    q.InsertModeOn();  // empty: nothing to insert before
    Append(q, "a");
    Append(q, "b");
    q.InsertModeOn();
    q.DeleteAt(0);  // "a", the insert position, is sent
    Append(q, "x");
    EXPECT_EQ(Texts(q), (std::vector<CString>{"b", "x"}));
    // Insert mode is still on here from the second InsertModeOn, so emptying the queue has to end
    // the mode as well as drop the records.
    q.Empty();
    EXPECT_FALSE(q.IsInsertMode());
    EXPECT_TRUE(q.IsEmpty());
}

TEST(CommandQueue, TheRecordStoresValueCodeTextSentAndHold) {
    CDataCommand record(18, 12.0001, "Q1=1.000000 M759=274.000000", -4);
    record.m_sent = 1;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar);
    }
    const std::vector<BYTE>& bytes = file.Data();
    // The constructor takes the code first, but the value is stored first. The text starts at
    // offset 17, after two doubles and one length byte, and 17 + 27 puts the sent flag at 44 and
    // the hold at 48.
    ASSERT_EQ(bytes.size(), 8u + 8u + 1u + 27u + 4u + 8u);
    double value, code, hold;
    int32_t sent;
    std::memcpy(&value, &bytes[0], 8);
    std::memcpy(&code, &bytes[8], 8);
    EXPECT_EQ(bytes[16], 27);
    EXPECT_EQ(std::string(bytes.begin() + 17, bytes.begin() + 44), "Q1=1.000000 M759=274.000000");
    std::memcpy(&sent, &bytes[44], 4);
    std::memcpy(&hold, &bytes[48], 8);
    EXPECT_EQ(value, 12.0001);
    EXPECT_EQ(code, 18.0);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(hold, -4.0);

    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    CDataCommand loaded;
    loaded.Serialize(ar);
    EXPECT_EQ(loaded.m_text, record.m_text);
    EXPECT_EQ(loaded.m_hold, -4.0);
    EXPECT_EQ(loaded.m_sent, 1);
}
