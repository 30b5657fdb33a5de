/*
 * Checks that COrnStatDb::LoadStore writes and reads characteristics in the expected archive
 * layout. Store tests fill a database, save it and compare the file byte for byte with a Bytes
 * laid out by hand. Load tests go the other way: Load puts given bytes into in.OZQ, reads them
 * into the database of a Loaded and keeps what that database reports. HeaderStart, RecordBody and
 * HeaderTail are the shared pieces, appended in file order, and TwoByTwo is the full sample that
 * tests compare with, cut short or append.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <limits>
#include "bytes.h"
#include "ornstat/model/ornstatdata.h"
#include "testhome.h"

namespace {
constexpr double kCreated = 38790.5;  // 14 March 2006, noon

std::vector<BYTE> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::vector<BYTE>& data) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

// The new header goes to the tail of the list, so call order is file order. The returned pointer
// lets the caller set more fields; the tests do not delete it.
COrnStatObject* NewHeader(COrnStatDb& db, const char* name) {
    auto* header = new COrnStatObject;
    header->name = name;
    header->created = COleDateTime(kCreated);
    db.Headers().AddTail(header);
    return header;
}

// Items 1 to 6 of a characteristic with the defaults and the given name.
Bytes HeaderStart(const std::string& name) {
    Bytes b;
    // NewHeader sets just the name and the creation date, so these numbers must equal what a new
    // COrnStatObject holds. A changed default breaks the byte comparisons.
    for (double v : {0.0, 0.0, 0.0, 5.0, 0.0, 4.0, 1.0, 3.0, 2.0}) b.f64(v);
    b.i32(1).i32(1).u8(0).i32(-1).text("").text("").text(name);
    return b;
}

// The date follows from value, so a test that compares with this body must add its record at
// kCreated + value. Schema-0 records end before the number, which withNumber = false reproduces.
Bytes RecordBody(double value, std::int32_t recordNumber, bool withNumber = true) {
    Bytes b;
    b.i32(0).f64(value).text("").date(kCreated + value).text("").text("").text("").text("").text("");
    if (withNumber) b.i32(recordNumber);
    return b;
}

// The schema-6 tail after the records: no links, three reserved dates, the flags.
Bytes HeaderTail() {
    Bytes b;
    b.u16(0);
    for (int i = 0; i < 3; ++i) b.date(0.0);
    b.i32(0);
    return b;
}

std::string Path(const char* name) { return TestHome() + "/" + name; }

// ok has no value until Load has run.
struct Loaded {
    bool ok;
    COrnStatDb db;
    std::vector<CString> messages;
};

// The database is not emptied first, so a test can add headers beforehand and see what loading
// does to them. The callback refers to l, which must therefore outlive any report its database
// makes.
void Load(Loaded& l, const std::vector<BYTE>& bytes) {
    std::string path = Path("in.OZQ");
    WriteFile(path, bytes);
    l.db.report = [&l](const CString& m) { l.messages.push_back(m); };
    l.ok = l.db.LoadStore(false, false, path);
}

// The list must hold more than i headers, since the position found is used unchecked.
COrnStatObject* Header(COrnStatDb& db, int i) {
    return static_cast<COrnStatObject*>(db.Headers().GetAt(db.Headers().FindIndex(i)));
}
}  // namespace

TEST(OrnStatFile, OneCharacteristicWithoutLists) {
    COrnStatDb db;
    NewHeader(db, "D1");
    ASSERT_TRUE(db.LoadStore(true, false, Path("a.OZQ")));
    Bytes want;
    want.u16(1).newClass("COrnStatObject", 6).append(HeaderStart("D1")).date(kCreated).i32(0).u16(0).append(HeaderTail());
    // 22 bytes for count and class, 90 for HeaderStart with a two-letter name, 18 for date,
    // notCapturing and the null list, 42 for the tail: 172 in all.
    EXPECT_EQ(want.data.size(), 172u);
    EXPECT_EQ(ReadFile(Path("a.OZQ")), want.data);
}

// A null list is stored as the single word 0, as in the test above. An allocated but empty one is
// stored as an object: its class, then a count of 0. The two must stay distinct in the file.
TEST(OrnStatFile, EmptyRecordListIsAListOfNone) {
    COrnStatDb db;
    NewHeader(db, "D1")->records = new CObList;
    ASSERT_TRUE(db.LoadStore(true, false, Path("a.OZQ")));
    Bytes want;
    want.u16(1).newClass("COrnStatObject", 6).append(HeaderStart("D1")).date(kCreated).i32(0);
    want.newClass("CObList", 0).u16(0).append(HeaderTail());
    EXPECT_EQ(ReadFile(Path("a.OZQ")), want.data);
}

namespace {
Bytes TwoByTwo() {
    // Classes and objects share one running number in order of appearance: COrnStatObject is 1, C1
    // is 2, CObList is 3, C1's list is 4 and COrnStatData is 5. Later objects name their class by
    // that number with the top bit set, hence 0x8001, 0x8003 and 0x8005. An object inserted before
    // one of these classes would shift the tags.
    Bytes want;
    want.u16(2).newClass("COrnStatObject", 6).append(HeaderStart("C1")).date(kCreated).i32(0);
    want.newClass("CObList", 0).u16(2).newClass("COrnStatData", 1).append(RecordBody(1.0, 1));
    want.u16(0x8005).append(RecordBody(2.0, 2)).append(HeaderTail());
    want.u16(0x8001).append(HeaderStart("C2")).date(kCreated).i32(0);
    want.u16(0x8003).u16(2).u16(0x8005).append(RecordBody(3.0, 1)).u16(0x8005).append(RecordBody(4.0, 2));
    want.append(HeaderTail());
    return want;
}
}  // namespace

TEST(OrnStatFile, LaterObjectsReferToTheirClasses) {
    COrnStatDb db;
    // value runs on over both characteristics, giving 1 and 2 to C1 and 3 and 4 to C2, while the
    // record numbers restart at 1, as TwoByTwo expects.
    int value = 1;
    for (const char* name : {"C1", "C2"}) {
        COrnStatObject* h = NewHeader(db, name);
        for (int n = 1; n <= 2; ++n, ++value)
            h->AddRecord(value, "", 0, COleDateTime(kCreated + value), "", "", "", "", "", n);
    }
    ASSERT_TRUE(db.LoadStore(true, false, Path("a.OZQ")));
    EXPECT_EQ(ReadFile(Path("a.OZQ")), TwoByTwo().data);

    COrnStatDb back;
    ASSERT_TRUE(back.LoadStore(false, false, Path("a.OZQ")));
    ASSERT_EQ(back.Headers().GetCount(), 2);
    EXPECT_EQ(Header(back, 1)->name, "C2");
    ASSERT_EQ(Header(back, 1)->GetRecordCount(), 2);
    auto* last = static_cast<COrnStatData*>(Header(back, 1)->records->GetTail());
    EXPECT_EQ(last->value, 4.0);
    EXPECT_EQ(last->recordNumber, 2);
    EXPECT_EQ(last->date, COleDateTime(kCreated + 4));
}

TEST(OrnStatFile, OlderSchemasLoadWithDefaults) {
    // schema 1: items 1-7, records
    {
        Bytes b;
        // notCapturing is absent here: the null record list follows the creation date directly, so
        // the loader has to supply 0.
        b.u16(1).newClass("COrnStatObject", 1).append(HeaderStart("S1")).date(kCreated).u16(0);
        Loaded l;
        Load(l, b.data);
        ASSERT_TRUE(l.ok);
        COrnStatObject* h = Header(l.db, 0);
        EXPECT_EQ(h->notCapturing, 0);
        EXPECT_EQ(h->links, nullptr);
        EXPECT_EQ(h->reservedDates[2], COleDateTime(0.0));
        EXPECT_EQ(h->flags.word, 0u);
        EXPECT_EQ(h->created, COleDateTime(kCreated));
    }
    // schema 3: a trailing word that is dropped, then the next characteristic
    {
        Bytes b;
        // The second characteristic shows that the extra word was consumed. If 0xBEEF were left
        // unread, it would be taken for the tag of the next object. The word must not end up in
        // flags either.
        b.u16(2).newClass("COrnStatObject", 3).append(HeaderStart("S3")).date(kCreated).i32(7).u16(0).u16(0xBEEF);
        b.u16(0x8001).append(HeaderStart("Next")).date(kCreated).i32(0).u16(0).u16(0);
        Loaded l;
        Load(l, b.data);
        ASSERT_TRUE(l.ok);
        ASSERT_EQ(l.db.Headers().GetCount(), 2);
        EXPECT_EQ(Header(l.db, 0)->notCapturing, 7);
        EXPECT_EQ(Header(l.db, 0)->flags.word, 0u);
        EXPECT_EQ(Header(l.db, 1)->name, "Next");
    }
    // schema 5: reserved dates and flags, no links
    {
        Bytes b;
        b.u16(1).newClass("COrnStatObject", 5).append(HeaderStart("S5")).date(kCreated).i32(0).u16(0);
        // The second argument is the stored status; 2 comes back as COleDateTime::null, whatever
        // the day count beside it.
        b.date(1.0).date(2.0).date(3.0, 2).i32(0x24);
        Loaded l;
        Load(l, b.data);
        ASSERT_TRUE(l.ok);
        COrnStatObject* h = Header(l.db, 0);
        EXPECT_DOUBLE_EQ(h->reservedDates[1].m_dt, 2.0);
        EXPECT_EQ(h->reservedDates[2].GetStatus(), COleDateTime::null);
        EXPECT_EQ(h->flags.word, 0x24u);
        EXPECT_EQ(h->links, nullptr);
    }
    // schema 0: items 1-6, records (with a schema-0 record: number 0)
    {
        Bytes b;
        // Schema 0 also lacks the creation date, so the list's class follows the name at once. The
        // 9 passed to RecordBody is not written, and the loaded number is 0.
        b.u16(1).newClass("COrnStatObject", 0).append(HeaderStart("S0"));
        b.newClass("CObList", 0).u16(1).newClass("COrnStatData", 0).append(RecordBody(2.5, 9, false));
        Loaded l;
        Load(l, b.data);
        ASSERT_TRUE(l.ok);
        COrnStatObject* h = Header(l.db, 0);
        EXPECT_EQ(h->name, "S0");
        EXPECT_EQ(h->notCapturing, 0);
        EXPECT_EQ(h->reservedDates[0], COleDateTime(0.0));
        ASSERT_EQ(h->GetRecordCount(), 1);
        auto* r = static_cast<COrnStatData*>(h->records->GetHead());
        EXPECT_EQ(r->value, 2.5);
        EXPECT_EQ(r->recordNumber, 0);
    }
}

// Each sample is complete apart from one schema number that is one too high: 1 for the list, 7 for
// the characteristic, 2 for the record. The refusal therefore comes from the number and not from
// missing bytes.
TEST(OrnStatFile, RefusedSchemasAreArchiveErrors) {
    Bytes list, objectSeven, recordTwo;
    list.u16(1).newClass("COrnStatObject", 6).append(HeaderStart("X")).date(kCreated).i32(0);
    list.newClass("CObList", 1).u16(0).append(HeaderTail());
    objectSeven.u16(1).newClass("COrnStatObject", 7).append(HeaderStart("X")).date(kCreated).i32(0).u16(0).append(HeaderTail());
    recordTwo.u16(1).newClass("COrnStatObject", 6).append(HeaderStart("X")).date(kCreated).i32(0);
    recordTwo.newClass("CObList", 0).u16(1).newClass("COrnStatData", 2).append(RecordBody(1, 1)).append(HeaderTail());
    for (const Bytes* b : {&list, &objectSeven, &recordTwo}) {
        Loaded l;
        Load(l, b->data);
        EXPECT_FALSE(l.ok);
        EXPECT_EQ(l.messages.size(), 1u);
        EXPECT_EQ(l.db.Headers().GetCount(), 0);
    }
}

TEST(OrnStatFile, DamagedFileLeavesTheDatabaseAsItWas) {
    std::vector<BYTE> good = TwoByTwo().data;
    std::vector<BYTE> foreign = good;
    // The class name starts at byte 8, after the count (2) and the tag, schema and length (6).
    // Offset 13 is the last of its 14 letters.
    foreign[8 + 13] = 'X';  // "COrnStatObjecX"
    std::vector<std::vector<BYTE>> damaged{foreign};
    // The cuts cover each length from 0 to one byte short of the whole, so the end of file falls
    // inside every kind of field. Length 0 matters too: an empty file is an error, while a missing
    // one is not.
    for (size_t cut = 0; cut < good.size(); ++cut) damaged.emplace_back(good.begin(), good.begin() + long(cut));
    for (const auto& bytes : damaged) {
        Loaded l;
        // A header already in the database reveals a partial load: after a failure, neither C1 nor
        // C2 may have been added to it.
        NewHeader(l.db, "Open")->AddRecord(1.0, "", 0, COleDateTime(kCreated), "", "", "", "", "", 1);
        Load(l, bytes);
        SCOPED_TRACE(bytes.size());
        EXPECT_FALSE(l.ok);
        EXPECT_EQ(l.messages.size(), 1u);
        ASSERT_EQ(l.db.Headers().GetCount(), 1);
        EXPECT_EQ(Header(l.db, 0)->name, "Open");
        EXPECT_EQ(Header(l.db, 0)->GetRecordCount(), 1);
    }
}

// Storing accepts NaN and infinities; the check takes place on loading. The bad value sits in the
// second record of the second characteristic, so the message has to name the right place and not
// merely the first one.
TEST(OrnStatFile, AValueThatIsNoNumberIsRefusedNamingItsCharacteristicAndRecord) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value, nominal;
        const char* said;
    };
    const Case cases[] = {{nan, 0.0, "record 2 of \"Bore\""},
                          {inf, 0.0, "record 2 of \"Bore\""},
                          {-inf, 0.0, "record 2 of \"Bore\""},
                          {1.0, nan, "the nominal or a tolerance of \"Bore\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        COrnStatDb written;
        NewHeader(written, "Face")->AddRecord(1.0, "", 0, COleDateTime(kCreated), "", "", "", "", "", 1);
        COrnStatObject* bore = NewHeader(written, "Bore");
        bore->nominal = c.nominal;
        bore->AddRecord(0.5, "", 0, COleDateTime(kCreated), "", "", "", "", "", 1);
        bore->AddRecord(c.value, "", 0, COleDateTime(kCreated), "", "", "", "", "", 2);
        ASSERT_TRUE(written.LoadStore(true, false, Path("nan.OZQ")));
        const std::vector<BYTE> bytes = ReadFile(Path("nan.OZQ"));

        Loaded l;
        NewHeader(l.db, "Open");
        Load(l, bytes);
        EXPECT_FALSE(l.ok);
        ASSERT_EQ(l.messages.size(), 1u);
        EXPECT_NE(l.messages[0].find(c.said), CString::npos) << l.messages[0];
        EXPECT_NE(l.messages[0].find("in.OZQ"), CString::npos) << l.messages[0];
        ASSERT_EQ(l.db.Headers().GetCount(), 1) << "the open database stays as it was";
        EXPECT_EQ(Header(l.db, 0)->name, "Open");
        EXPECT_EQ(ReadFile(Path("in.OZQ")), bytes) << "the file stays as it was";
    }
}

// Loading adds to the headers already there: one open plus two from the file gives 3, with C2
// last.
TEST(OrnStatFile, AppendAddsTheFileToTheOpenDatabase) {
    Loaded l;
    NewHeader(l.db, "Open");
    Load(l, TwoByTwo().data);
    ASSERT_TRUE(l.ok);
    ASSERT_EQ(l.db.Headers().GetCount(), 3);
    EXPECT_EQ(Header(l.db, 2)->name, "C2");
}

TEST(OrnStatFile, MissingFileIsAnEmptyDatabase) {
    COrnStatDb db;
    EXPECT_TRUE(db.LoadStore(false, false, Path("none.OZQ")));
    // The public pointer is read directly, to show that the load itself left an allocated, empty
    // list behind.
    ASSERT_NE(db.headers, nullptr);
    EXPECT_EQ(db.headers->GetCount(), 0);
}

TEST(OrnStatFile, FailedStoreLeavesTheOldFileAndSaysSo) {
    std::string path = Path("keep.OZQ");
    WriteFile(path, TwoByTwo().data);
    COrnStatDb db;
    std::vector<CString> messages;
    db.report = [&](const CString& m) { messages.push_back(m); };
    NewHeader(db, "New");
    EXPECT_FALSE(db.LoadStore(true, true, TestHome() + "/no/such/folder/x.OZQ"));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(ReadFile(path), TwoByTwo().data);
    // Storing replaces the contents, unlike loading: the file held C1 and C2 and afterwards begins
    // with New.
    ASSERT_TRUE(db.LoadStore(true, false, path));
    COrnStatDb back;
    ASSERT_TRUE(back.LoadStore(false, false, path));
    EXPECT_EQ(Header(back, 0)->name, "New");
}

TEST(OrnStatFile, TextIsWindows1252) {
    COrnStatDb db;
    NewHeader(db, "\xC3\xA9");  // é
    ASSERT_TRUE(db.LoadStore(true, false, Path("a.OZQ")));
    std::vector<BYTE> bytes = ReadFile(Path("a.OZQ"));
    // The name's length byte follows 22 bytes of count and class, 72 of doubles, 13 of integers
    // and flag, and two empty texts of one byte each. In memory é takes two UTF-8 bytes, in the
    // file one, so the length must be counted after conversion.
    EXPECT_EQ(bytes[22 + 72 + 13 + 2], 1);
    EXPECT_EQ(bytes[22 + 72 + 13 + 3], 0xE9);
    COrnStatDb back;
    ASSERT_TRUE(back.LoadStore(false, false, Path("a.OZQ")));
    EXPECT_EQ(Header(back, 0)->name, "\xC3\xA9");
}
