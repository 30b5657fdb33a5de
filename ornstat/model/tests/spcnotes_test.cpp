/*
 * Checks the table of SPC note codes: its archive layout, lookup, replacement and deletion, its
 * error reports and the location of its file. Tests fill a CSPCNoteTable with AddOrReplace or
 * write raw bytes, then call SerializeCodes with true to store or false to load. The counting
 * callbacks must be set before that call, or reports would be missed.
 */
#include <gtest/gtest.h>
#include <fstream>
#include "bytes.h"
#include "framework/core/profile.h"
#include "ornstat/model/spcnotes.h"
#include "testhome.h"

namespace {
std::vector<BYTE> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes TwoNotes() {
    Bytes b;
    // CSPCNotes is the first class in the file and so has number 1; the second note refers to it
    // as 0x8001.
    b.u16(2).newClass("CSPCNotes", 0).text("A").text("Alpha").u16(0x8001).text("B").text("Beta");
    return b;
}
}  // namespace

TEST(SPCNotes, FileLayout) {
    CSPCNoteTable table(TestHome() + "/SPCnote.SPN");
    table.AddOrReplace(new CSPCNotes("A", "Alpha"));
    table.AddOrReplace(new CSPCNotes("B", "Beta"));
    ASSERT_TRUE(table.SerializeCodes(true));
    // Count 2, class 15, first note 8, then tag 2 and second note 7 make 34.
    EXPECT_EQ(TwoNotes().data.size(), 34u);
    EXPECT_EQ(ReadFile(table.Path()), TwoNotes().data);

    CSPCNoteTable back(table.Path());
    ASSERT_TRUE(back.SerializeCodes(false));
    bool found = false;
    EXPECT_EQ(back.FindDescription("B", &found), "Beta");
    EXPECT_TRUE(found);
    // Codes compare by case. found is still true from the lookup before, so this also shows that a
    // miss writes false.
    EXPECT_EQ(back.FindDescription("b", &found), "");
    EXPECT_FALSE(found);
}

TEST(SPCNotes, MissingFileIsAnEmptyTableWithoutMessage) {
    // The folder must not yet hold this file, though other tests store under the same name.
    CSPCNoteTable table(TestHome() + "/SPCnote.SPN");
    int messages = 0;
    table.report = [&](const CString&) { ++messages; };
    table.SerializeCodes(false);
    EXPECT_EQ(table.Notes().GetCount(), 0);
    EXPECT_EQ(messages, 0);
}

TEST(SPCNotes, AppendingAKnownCodeReplacesItAtTheEnd) {
    CSPCNoteTable table(TestHome() + "/SPCnote.SPN");
    table.AddOrReplace(new CSPCNotes("A", "Alpha"));
    table.AddOrReplace(new CSPCNotes("B", "Beta"));
    // Cleared so that the replacement alone can set it again.
    table.modified = false;
    table.AddOrReplace(new CSPCNotes("A", "Again"));
    EXPECT_TRUE(table.modified);
    // The old A is gone and the new one stands at the tail, so replacing changes the order of the
    // table.
    ASSERT_EQ(table.Notes().GetCount(), 2);
    auto* last = static_cast<CSPCNotes*>(table.Notes().GetTail());
    EXPECT_EQ(last->code, "A");
    EXPECT_EQ(last->description, "Again");
    EXPECT_FALSE(table.DeleteCode("Z"));
    EXPECT_TRUE(table.DeleteCode("A"));
    EXPECT_EQ(table.Notes().GetCount(), 1);
}

TEST(SPCNotes, DamagedFileIsReportedAndEmptiesTheTable) {
    std::vector<BYTE> good = TwoNotes().data;
    std::vector<BYTE> foreign = good;
    // Byte 8 is the first letter of the class name, after count, tag, schema and length.
    foreign[8] = 'X';
    std::vector<std::vector<BYTE>> damaged{foreign};
    // Length 0 is included: an empty file is reported, unlike a missing one.
    for (size_t cut = 0; cut < good.size(); ++cut) damaged.emplace_back(good.begin(), good.begin() + long(cut));
    std::string path = TestHome() + "/SPCnote.SPN";
    for (const auto& bytes : damaged) {
        {
            // The inner block closes the stream, so the bytes are in the file before the table
            // reads it.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        CSPCNoteTable table(path);
        int messages = 0;
        table.report = [&](const CString&) { ++messages; };
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(table.SerializeCodes(false));
        EXPECT_EQ(messages, 1);
        EXPECT_EQ(table.Notes().GetCount(), 0);
    }
}

TEST(SPCNotes, FailedStoreSaysSo) {
    CSPCNoteTable table(TestHome() + "/missing/folder/SPCnote.SPN");
    int messages = 0;
    table.report = [&](const CString&) { ++messages; };
    table.AddOrReplace(new CSPCNotes("A", "Alpha"));
    EXPECT_FALSE(table.SerializeCodes(true));
    EXPECT_EQ(messages, 1);
}

TEST(SPCNotes, PathFollowsTheSystemFolderSetting) {
    CProfile profile(TestHome() + "/OrnStat.ini");
    // Without a setting the folder is OrnStat beside the ini file; a configured folder is used as
    // it stands, with nothing but the file name added.
    EXPECT_EQ(SPCNotesPath(profile), TestHome() + "/OrnStat/SPCnote.SPN");
    profile.WriteProfileString("File Locations", "Default System Dir", "/srv/stat");
    EXPECT_EQ(SPCNotesPath(profile), "/srv/stat/SPCnote.SPN");
}
