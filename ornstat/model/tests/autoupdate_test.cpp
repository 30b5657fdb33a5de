/*
 * Checks the merging of headers that share a name and the automatic update that copies records
 * from linked files. The helpers give a record the day of its date as its value, so Days shows the
 * content and order of a list at once. The update tests link to real files that Store writes into
 * the test home. Several checks build on the state left by the update before them, so their order
 * matters.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include "ornstat/model/autoupdate.h"
#include "testhome.h"

namespace {
COleDateTime May(int day) { return COleDateTime(2006, 5, day, 10, 0, 0); }

COrnStatObject* AddHeader(COrnStatDb& db, const char* name, std::initializer_list<int> days) {
    auto* header = new COrnStatObject;
    header->name = name;
    for (int day : days) header->AddRecord(day, "", 0, May(day), "", "", "", "", "", 0);
    db.Headers().AddTail(header);
    return header;
}

std::vector<int> Days(const COrnStatObject& header) {
    std::vector<int> days;
    for (POSITION pos = header.records->GetHeadPosition(); pos;)
        days.push_back(int(static_cast<COrnStatData*>(header.records->GetNext(pos))->value));
    return days;
}

// Returns the path for use as a link. Storing under the same name again replaces the file, which a
// later step uses to let the source grow.
std::string Store(const char* name, const std::function<void(COrnStatDb&)>& fill) {
    COrnStatDb db;
    fill(db);
    const std::string path = TestHome() + "/" + name;
    EXPECT_TRUE(db.LoadStore(true, false, path));
    return path;
}
}  // namespace

TEST(CombineHeaders, MergesIntoTheFirstHeaderOfTheName) {
    struct Case {
        bool allData;
        std::vector<int> expected;
    };
    // Without allData the second A adds just day 3, as days 1 and 2 are there already; with it the
    // three records are appended, duplicates included.
    for (const Case& c : {Case{false, {1, 2, 3}}, Case{true, {1, 2, 1, 2, 3}}}) {
        COrnStatDb db;
        // Set so that the merge can be seen to clear it.
        db.unlocked = 1;
        AddHeader(db, "A", {1, 2});
        AddHeader(db, "B", {5});
        AddHeader(db, "A", {1, 2, 3});
        EXPECT_TRUE(CombineHeaders(db, c.allData));
        ASSERT_EQ(db.Headers().GetCount(), 2);
        EXPECT_EQ(Days(*db.FindHeaderObject("A")), c.expected) << c.allData;
        EXPECT_EQ(Days(*db.FindHeaderObject("B")), std::vector<int>{5});
        EXPECT_EQ(db.unlocked, 0);
    }
}

TEST(CombineHeaders, KeepsLinksAndHistoryOfTheKeptHeader) {
    COrnStatDb db;
    COrnStatObject* open = AddHeader(db, "A", {1});
    open->created = COleDateTime(38000.25);
    open->notCapturing = 1;
    open->AddLink("/data/x.OZQ", 1);
    // The second A brings a link to the same path with no update date. The kept link must hold on
    // to May 1, or the next update would copy old records again.
    open->GetLink(1)->lastUpdate = May(1);
    COrnStatObject* appended = AddHeader(db, "A", {2});
    appended->AddLink("/data/x.OZQ", 0);
    appended->AddLink("/data/y.OZQ", 0);
    ASSERT_TRUE(CombineHeaders(db, false));
    ASSERT_EQ(db.Headers().GetCount(), 1);
    COrnStatObject* kept = db.FindHeaderObject("A");
    EXPECT_EQ(kept, open);
    EXPECT_EQ(kept->created.m_dt, 38000.25);
    EXPECT_EQ(kept->notCapturing, 1);
    // The next number is 3 because two links exist: x once, and y taken over from the merged
    // header.
    ASSERT_EQ(kept->GetNextLinkNumber(), 3);
    EXPECT_EQ(kept->GetLink(1)->path, "/data/x.OZQ");
    EXPECT_EQ(kept->GetLink(1)->lastUpdate, May(1));
    EXPECT_EQ(kept->GetLink(2)->path, "/data/y.OZQ");
}

TEST(CombineHeaders, WithoutSharedNamesChangesNothing) {
    COrnStatDb db;
    db.unlocked = 1;
    AddHeader(db, "A", {1})->AddLink("/data/x.OZQ", 0);
    AddHeader(db, "B", {1});
    EXPECT_FALSE(CombineHeaders(db, false));
    EXPECT_EQ(db.Headers().GetCount(), 2);
    EXPECT_EQ(db.FindHeaderObject("A")->GetNextLinkNumber(), 2);
    // Without a merge the flag stays set, unlike after a successful one.
    EXPECT_EQ(db.unlocked, 1);
}

TEST(RunAutoUpdate, CopiesOnlyRecordsNewerThanEachLinksLastUpdate) {
    const std::string source = Store("source.OZQ", [](COrnStatDb& db) {
        AddHeader(db, "A", {1, 2, 3});
        AddHeader(db, "B", {4});
    });
    const std::string target = TestHome() + "/target.OZQ";
    {
        COrnStatDb db, scratch;
        COrnStatObject* a = AddHeader(db, "A", {});
        // A link whose file doesn't exist must not stop the update: the second link is still
        // followed, the result is true, and this link's date stays 0.
        a->AddLink(TestHome() + "/missing.OZQ", 0);
        a->AddLink(source, 0);
        AddHeader(db, "C", {})->AddLink(source, 0);  // the linked file has no C
        ASSERT_TRUE(RunAutoUpdate(db, scratch, "", false));
        EXPECT_EQ(Days(*a), (std::vector<int>{1, 2, 3}));
        // The link's date becomes that of the newest record copied, the mark from which the next
        // run continues.
        EXPECT_EQ(a->GetLink(2)->lastUpdate, May(3));
        EXPECT_EQ(a->GetLink(1)->lastUpdate.m_dt, 0.0);
        EXPECT_EQ(db.FindHeaderObject("C")->GetRecordCount(), 0);
        EXPECT_EQ(db.modified, 1);
        EXPECT_EQ(scratch.Headers().GetCount(), 0);
        ASSERT_TRUE(db.LoadStore(true, false, target));
    }
    COrnStatDb db, scratch;
    // Loading the stored target shows that the link's date survives the file. The run after it
    // finds nothing newer than May 3, so the count stays 3.
    ASSERT_TRUE(db.LoadStore(false, false, target));
    COrnStatObject* a = db.FindHeaderObject("A");
    EXPECT_EQ(a->GetLink(2)->lastUpdate, May(3));
    ASSERT_TRUE(RunAutoUpdate(db, scratch, "A", false));
    EXPECT_EQ(a->GetRecordCount(), 3);

    // Of the four records now in the source, just day 4 is later than the link's date.
    Store("source.OZQ", [](COrnStatDb& more) { AddHeader(more, "A", {1, 2, 3, 4}); });
    ASSERT_TRUE(RunAutoUpdate(db, scratch, "", false));
    EXPECT_EQ(Days(*a), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(a->GetLink(2)->lastUpdate, May(4));
    // The last argument true ignores the link's date, so the four source records are added to the
    // four present, which makes 8.
    ASSERT_TRUE(RunAutoUpdate(db, scratch, "A", true));
    EXPECT_EQ(a->GetRecordCount(), 8);
}

TEST(RunAutoUpdate, ADatabaseThatNeverHeldAHeaderIsLeftAlone) {
    COrnStatDb db, scratch;
    EXPECT_FALSE(RunAutoUpdate(db, scratch, "", false));
    EXPECT_EQ(db.modified, 0);
    // Creates an empty list, which is enough for the update to run and set modified, even with
    // nothing to copy.
    db.Headers();
    EXPECT_TRUE(RunAutoUpdate(db, scratch, "", false));
    EXPECT_EQ(db.modified, 1);
}
