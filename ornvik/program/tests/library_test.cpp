// The library's index file byte by byte and read back, reading damaged, partial and missing files, the
// lookups of linked blocks, and extracting and normalising entries from a program's steps.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/datetime.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/program/librarydialog.h"
#include "libraryrecords.h"

namespace {
// The cast is unchecked, so the caller must know that the element is an ent_tp. A null pointer
// stays null and must not be dereferenced.
ent_tp* Rec(CObject* o) { return static_cast<ent_tp*>(o); }

// A file that cannot be opened gives an empty vector, which is why the byte test asserts the size
// before it indexes.
std::vector<BYTE> ReadBytes(const CString& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed by the
// end of the statement and the next read sees the full content.
void WriteBytes(const CString& path, const std::vector<BYTE>& bytes) {
    AfxEnsureFolder(PathFolder(path));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The file as one object list of the records, as the index stores them.
void WriteIndex(CObList& records) {
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    records.Serialize(ar);
    // The archive is closed before the memory is detached, so that nothing it still buffers is
    // missing from the bytes.
    ar.Close();
    WriteBytes(CLibraryIndex::IndexPath(), memory.Detach());
}

// The bytes one record takes after its class tag.
size_t StoredLength(ent_tp& record) {
    // The length is measured by storing the record alone in a list and taking off what surrounds
    // it: 2 bytes of element count and 12 bytes of class record (2 marker, 2 schema, 2 name
    // length, 6 letters of "ent_tp").
    CObList one;
    // The record belongs to the caller. An owning list would delete it when it goes out of scope.
    one.SetOwnsElements(false);
    one.AddTail(&record);
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    one.Serialize(ar);
    ar.Close();
    return memory.Detach().size() - 2 - 12;
}

class LibraryTest : public GuiTest {
protected:
    // Each message box is noted and answered with the next answer (OK when none is left).
    void Answer(std::vector<INT_PTR> answers) {
        m_answers = std::move(answers);
        AfxSetModalResponder([this](CModalRequest& request) -> INT_PTR {
            // The text is noted before the answer is chosen, so a box that falls back to OK is
            // recorded too.
            m_messages.push_back(request.text);
            if (m_answers.empty()) return IDOK;
            // Answers are used up from the front: with {IDOK, IDCANCEL} the first box gets OK, the
            // second Cancel and a third OK again.
            INT_PTR a = m_answers.front();
            m_answers.erase(m_answers.begin());
            return a;
        });
    }
    // A library of one tab "General" with one entry "Bore" of two body records.
    void MakeBoreLibrary(CLibraryIndex& index, double date) {
        index.AddDefaultTab();
        auto* entry = new CObList;
        // The header has to be the head of the list. The name and date of the entry are checked
        // against that record, and the body records follow in program order.
        entry->AddTail(Header("Bore", date));
        entry->AddTail(Feature(kKindCircle, 1, 1));
        entry->AddTail(Feature(kKindPlane, 2, 2));
        index.tabs[0].page->InsertEntryAt("Bore", entry);
    }
    std::vector<CString> m_messages;
    std::vector<INT_PTR> m_answers;
};

// Checks the stored layout without the loader first, by walking the bytes, and then loads the same
// file. A change made alike in storing and loading would pass the second half but not the first.
TEST_F(LibraryTest, TheIndexIsOneObjectListOfTabRecordsHeadersAndBodyRecordsAndReadsBack) {
    Answer({});
    // The quarter second is exactly representable in a double, so the date can be compared for
    // equality and a loss of the fraction would show.
    const double date = 1798400000.25;
    CLibraryIndex index;
    MakeBoreLibrary(index, date);
    ASSERT_TRUE(index.SaveIndex());
    const std::vector<BYTE> bytes = ReadBytes(CLibraryIndex::IndexPath());
    ASSERT_GT(bytes.size(), 2u + 12u);
    // The element count is a little-endian word: one tab, one header and two body records make 4.
    // The tab and its entry are not nested but lie in one flat list.
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 4);
    // The first object introduces its class: marker 0xFFFF, schema 5, name length 6, then the name
    // without a terminating null.
    const BYTE classRecord[] = {0xFF, 0xFF, 0x05, 0x00, 0x06, 0x00, 'e', 'n', 't', '_', 't', 'p'};
    EXPECT_EQ(std::memcmp(bytes.data() + 2, classRecord, sizeof classRecord), 0);

    // Walk the elements by the length each record stores.
    std::unique_ptr<ent_tp> tab(Step(kCodeLibraryTab, "General"));
    std::vector<ent_tp*> elements = {tab.get()};
    const CObList* entry = index.tabs[0].page->GetEntry(0);
    for (POSITION pos = entry->GetHeadPosition(); pos;) elements.push_back(Rec(entry->GetNext(pos)));
    // The first record starts after the count and the full class record, at byte 14.
    size_t at = 2 + 12;
    for (size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(i);
        // Later objects of a known class carry a two-byte tag instead of the class record. Bytes
        // 01 80 read as 0x8001: the top bit marks a class reference and 1 is the index of ent_tp.
        if (i > 0) {
            ASSERT_LE(at + 2, bytes.size());
            EXPECT_EQ(bytes[at], 0x01);
            EXPECT_EQ(bytes[at + 1], 0x80);
            at += 2;
        }
        const BYTE* block = bytes.data() + at + 2;  // after the kind
        if (i == 0) {
            // Offsets are counted from the start of the block: the step code is the word at 4, the
            // text starts at 8 and the date is the double at 248. Moving a block field breaks
            // these checks and the reading of existing index files.
            EXPECT_EQ(block[4] | block[5] << 8, kCodeLibraryTab);
            EXPECT_STREQ(reinterpret_cast<const char*>(block + 8), "General");
        }
        if (i == 1) {
            EXPECT_EQ(block[4] | block[5] << 8, kCodeLibraryEntry);
            double stored;
            // Copied rather than read through a cast pointer, because the position in the byte
            // vector need not be aligned for a double.
            std::memcpy(&stored, block + 248, sizeof stored);
            EXPECT_EQ(stored, date);
            // The description is stored with a length byte in front and no terminating null. The
            // search ends at the end of this record, so a match in a later one does not count.
            const BYTE label[] = {4, 'B', 'o', 'r', 'e'};
            EXPECT_NE(std::search(bytes.begin() + long(at), bytes.begin() + long(at + StoredLength(*elements[i])),
                                  std::begin(label), std::end(label)),
                      bytes.begin() + long(at + StoredLength(*elements[i])));
        }
        at += StoredLength(*elements[i]);
    }
    // The walk must end exactly at the end of the file. Bytes left over, or a record whose length
    // differs from its stand-alone length, would show here.
    EXPECT_EQ(at, bytes.size());

    CLibraryIndex back;
    back.LoadIndex();
    ASSERT_EQ(back.tabs.size(), 1u);
    EXPECT_EQ(back.tabs[0].caption, "General");
    ASSERT_EQ(back.tabs[0].page->GetEntryCount(), 1);
    EXPECT_EQ(back.tabs[0].page->GetEntryName(0), "Bore");
    // The displayed date has whole seconds, so the expected text drops the .25, while the header
    // checked below must still hold the full value.
    EXPECT_EQ(back.tabs[0].page->GetEntryModified(0), COleDateTime(CTime(std::time_t(date))).Format());
    CObList* read = back.tabs[0].page->GetEntry(0);
    ASSERT_EQ(read->GetCount(), 3);
    EXPECT_EQ(Rec(read->GetHead())->block.step.LibraryDate(), date);
    EXPECT_EQ(Rec(read->FindIndex(1) ? read->GetAt(read->FindIndex(1)) : nullptr)->kind, kKindCircle);
    EXPECT_EQ(Rec(read->GetTail())->kind, kKindPlane);
    EXPECT_TRUE(m_messages.empty());
}

// Seconds beyond the calendar (or none at all) would be cast to time_t unchecked.
TEST_F(LibraryTest, AnEntryDateBeyondTheCalendarShowsNoDate) {
    Answer({});
    // The two large values lie outside a 64-bit time_t, which ends near 9.2e18 on either side of
    // zero, and NaN has no integer value.
    for (double date : {3.3e28, -1e20, std::nan("")}) {
        CLibraryIndex index;
        MakeBoreLibrary(index, date);
        ASSERT_TRUE(index.SaveIndex());
        CLibraryIndex back;
        back.LoadIndex();
        ASSERT_EQ(back.tabs.size(), 1u);
        ASSERT_EQ(back.tabs[0].page->GetEntryCount(), 1);
        // The entry itself is still loaded. An unusable date leaves its text empty and does not
        // count as damage to the file.
        EXPECT_EQ(back.tabs[0].page->GetEntryModified(0), "") << date;
    }
    EXPECT_TRUE(m_messages.empty());
}

// Separates two harmless situations from damage: no file at all, and records that belong to no
// tab. Neither shows a message.
TEST_F(LibraryTest, AMissingIndexGivesTheGeneralTabSilentlyAndRecordsBeforeTheFirstTabAreIgnored) {
    Answer({});
    CLibraryIndex missing;
    missing.LoadIndex();
    ASSERT_EQ(missing.tabs.size(), 1u);
    EXPECT_EQ(missing.tabs[0].caption, AfxLoadString(59153));
    EXPECT_EQ(missing.tabs[0].page->GetEntryCount(), 0);
    // After a missing file saving is allowed, unlike after a damaged one, so a new library can be
    // started.
    EXPECT_TRUE(missing.SaveIndex());

    // The list is written directly because these first three records have no tab, and a library
    // built from tabs and pages has no place for them.
    CObList records;
    records.AddTail(Feature(kKindPoint, 1, 1));
    records.AddTail(Header("Stray", 1.0));
    records.AddTail(Feature(kKindPoint, 2, 2));
    records.AddTail(Step(kCodeLibraryTab, "Housings"));
    records.AddTail(Header("Kept", 2.0));
    records.AddTail(Feature(kKindSphere, 1, 1));
    WriteIndex(records);
    CLibraryIndex index;
    index.LoadIndex();
    ASSERT_EQ(index.tabs.size(), 1u);
    EXPECT_EQ(index.tabs[0].caption, "Housings");
    ASSERT_EQ(index.tabs[0].page->GetEntryCount(), 1);
    EXPECT_EQ(index.tabs[0].page->GetEntryName(0), "Kept");
    // The header "Kept" and the sphere. The stray header and both points are dropped and are not
    // moved into the first tab.
    EXPECT_EQ(index.tabs[0].page->GetEntry(0)->GetCount(), 2);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(LibraryTest, ADamagedIndexReportsTheArchiveErrorGivesAnEmptyGeneralTabAndIsNotOverwritten) {
    // The first letter of the description chooses the branch below, so a further case needs its
    // own test there.
    for (const char* damage : {"truncated", "an element of another class"}) {
        SCOPED_TRACE(damage);
        Answer({});
        m_messages.clear();
        std::vector<BYTE> bytes;
        if (damage[0] == 't') {
            CLibraryIndex index;
            MakeBoreLibrary(index, 5.0);
            ASSERT_TRUE(index.SaveIndex());
            bytes = ReadBytes(CLibraryIndex::IndexPath());
            // Cutting 40 bytes from the end leaves the count of 4 in place but ends the file
            // inside the last record.
            bytes.resize(bytes.size() - 40);
            WriteBytes(CLibraryIndex::IndexPath(), bytes);
        } else {
            CObList records;
            records.AddTail(Step(kCodeLibraryTab, "General"));
            records.AddTail(Header("Bore", 5.0));
            // The archive can store this object, but it is not an ent_tp, so the list is readable
            // in form and wrong in content.
            records.AddTail(new CDataAttrib(kKeySourceFeature, 0));
            WriteIndex(records);
            bytes = ReadBytes(CLibraryIndex::IndexPath());
        }

        CLibraryIndex index;
        index.LoadIndex();
        ASSERT_EQ(m_messages.size(), 1u);
        // Nothing read before the error is kept. Both files contain the entry "Bore" ahead of the
        // damage, yet the page comes up empty.
        ASSERT_EQ(index.tabs.size(), 1u);
        EXPECT_EQ(index.tabs[0].caption, "General");
        EXPECT_EQ(index.tabs[0].page->GetEntryCount(), 0);

        m_messages.clear();
        // The refusal protects what is left of the file: saving the empty library now would
        // replace data that might still be recovered. The byte comparison below confirms that
        // nothing was written.
        EXPECT_FALSE(index.SaveIndex());
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0], AfxLoadString(4107801));
        EXPECT_EQ(ReadBytes(CLibraryIndex::IndexPath()), bytes);

        m_messages.clear();
        ent_tp link;
        link.description = "Bore";
        link.block.step.SetLibraryDate(5.0);
        // The result is 0, as for an unknown label, and not -1, which would make a caller offer to
        // update the block from an entry that cannot be read.
        EXPECT_EQ(CLibraryIndex::FindLinkedEntry(link), 0);
        CObList loaded;
        CLibraryIndex::LoadEntryByLabel(loaded, "Bore");
        EXPECT_TRUE(loaded.IsEmpty());
        // Both lookups are static and read the file themselves, so the damage is met once in each
        // and does not depend on the index loaded above.
        EXPECT_EQ(m_messages.size(), 2u) << "each lookup reports the damage";
    }
}

// The lookup gives 1 when label and date agree, -1 when the label exists with another date, and 0
// when there is no such label.
TEST_F(LibraryTest, LinksFindTheFirstEntryOfTheirLabelByItsExactDate) {
    Answer({});
    CLibraryIndex index;
    MakeBoreLibrary(index, 1000.5);
    // A second tab repeats the label with date 2000. A link with that date still gives -1, because
    // the first "Bore" decides and the search does not go on to a better match.
    index.tabs.push_back({"Second", std::make_unique<CLibraryPage>()});
    auto* later = new CObList;
    later->AddTail(Header("Bore", 2000.0));
    later->AddTail(Feature(kKindSphere, 1, 1));
    index.tabs[1].page->InsertEntryAt("Bore", later);
    ASSERT_TRUE(index.SaveIndex());

    struct Case {
        const char* label;
        double date;
        int found;
    };
    const Case cases[] = {{"Bore", 1000.5, 1},
                          {"Bore", std::nextafter(1000.5, 2000.0), -1},
                          {"Bore", 2000.0, -1},
                          {"bore", 1000.5, 0},
                          {"Gear", 1000.5, 0}};
    for (const Case& c : cases) {
        ent_tp link;
        link.kind = kKindStep;
        link.block.step.stepCode = 502;
        link.description = c.label;
        link.block.step.SetLibraryDate(c.date);
        EXPECT_EQ(CLibraryIndex::FindLinkedEntry(link), c.found) << c.label << " " << c.date;
    }
    CObList loaded;
    CLibraryIndex::LoadEntryByLabel(loaded, "Bore");
    // The header is loaded with the two body records, and they come from the first tab, not from
    // the later entry of the same name.
    ASSERT_EQ(loaded.GetCount(), 3);
    EXPECT_EQ(Rec(loaded.GetHead())->block.step.LibraryDate(), 1000.5);
    EXPECT_EQ(Rec(loaded.GetTail())->kind, kKindPlane);
    EXPECT_TRUE(m_messages.empty());
}

// Runs the update loop over a program with one current and one outdated block. Whatever the user
// answers, the outdated block must keep its records.
TEST_F(LibraryTest, ABlockWhoseEntryChangedIsLeftWhenNothingCanInsertTheEntry) {
    Answer({});
    CLibraryIndex index;
    MakeBoreLibrary(index, 1000.5);
    ASSERT_TRUE(index.SaveIndex());

    CFeatureHostStandIn host;
    MainObject* program = host.EnsureProgramObject(1);
    // Adds one linked block of three records: the start step 502 with label and date, a circle,
    // and the end step 503. Calls must leave room for three feature numbers, hence 1 and then 4.
    auto addLink = [&](int number, double date) {
        ent_tp* start = Step(502, "Bore");
        start->description = "Bore";
        start->featureNumber = number;
        start->block.step.SetLibraryDate(date);
        program->steps->AddTail(start);
        program->steps->AddTail(Feature(kKindCircle, number + 1, number + 1));
        ent_tp* end = Step(503, "");
        end->featureNumber = number + 2;
        program->steps->AddTail(end);
    };
    addLink(1, 1000.5);
    // The entry is dated 1000.5, so this block gives -1 in the loop, while the first gives 1 and
    // is passed over.
    addLink(4, 999.0);
    // The loop ends when there is no block of number n and the pointer is null.
    for (int n = 0; const ent_tp* block = program->GetLibraryBlockStart(n); ++n) {
        CLibraryDialog library(&host);
        if (library.FindLinkedEntry(*block) == -1) library.UpdateLinkedEntry(block->description, block);
    }
    // Both messages come from the second block: the question whether to update, answered with OK
    // by default, and then the notice that it cannot be done.
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0], AfxLoadString(35));
    EXPECT_NE(m_messages[1].Find("not available"), -1);
    EXPECT_EQ(program->steps->GetCount(), 6);

    m_messages.clear();
    Answer({IDCANCEL});
    for (int n = 0; const ent_tp* block = program->GetLibraryBlockStart(n); ++n) {
        CLibraryDialog library(&host);
        if (library.FindLinkedEntry(*block) == -1) library.UpdateLinkedEntry(block->description, block);
    }
    // Cancel ends it at the question, so the notice does not follow.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(program->steps->GetCount(), 6);
}

// Adds a list that plays the program and a page that receives the extracted entries. Extraction
// must work on copies, which several tests prove by looking at the program records afterwards.
class LibraryExtractTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        m_steps.SetOwnsElements(true);
    }
    // Hands the record to the owning list and returns it, so that a test can go on setting its
    // fields and use it later as a range limit.
    ent_tp* Add(ent_tp* record) {
        m_steps.AddTail(record);
        return record;
    }
    POSITION PositionOf(const ent_tp* record) const { return m_steps.Find(record); }
    // The entry's records after its header.
    std::vector<ent_tp*> Body(int row = 0) const {
        // The pointers are borrowed from the page and hold only while it keeps the entry. A row
        // without an entry gives an empty vector, so tests check the size before indexing.
        std::vector<ent_tp*> body;
        const CObList* entry = m_page.GetEntry(row);
        if (!entry) return body;
        for (POSITION pos = entry->GetHeadPosition(); pos;) body.push_back(Rec(entry->GetNext(pos)));
        body.erase(body.begin());
        return body;
    }
    // The current coordinate system the entries' taught moves take.
    static constexpr std::int16_t kPathSlot = 0;
    CObList m_steps;
    CLibraryPage m_page;
};

TEST_F(LibraryExtractTest, ARangeStartingWithUnnumberedStepsIsNumberedFromItsFirstNumberedRecord) {
    Answer({});
    ent_tp* first = Add(Step(2000, "Comment"));
    Add(Step(kCodeLibraryTab, "Locked file"));
    for (int n = 5; n <= 7; ++n) Add(Feature(kKindPoint, n, 0));
    m_page.ExtractEntry(&m_steps, PositionOf(first), m_steps.GetTailPosition(), 0, "Holes", kPathSlot);
    ASSERT_EQ(m_page.GetEntryCount(), 1);
    const ent_tp* header = Rec(m_page.GetEntry(0)->GetHead());
    EXPECT_EQ(header->GetStepCode(), kCodeLibraryEntry);
    EXPECT_EQ(header->description, "Holes");
    // The header is stamped with the current time in seconds; 1.7e9 falls in late 2023, so a date
    // left at zero fails.
    EXPECT_GT(header->block.step.LibraryDate(), 1.7e9);
    const std::vector<ent_tp*> body = Body();
    ASSERT_EQ(body.size(), 4u);  // the step of code 500 is left out
    EXPECT_EQ(body[0]->featureNumber, 0);
    // The first numbered record sets the shift: 5, 6 and 7 become 1, 2 and 3. The comment before
    // them has no number and keeps 0.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(body[size_t(i)]->featureNumber, i);
    EXPECT_EQ(Rec(m_steps.GetTail())->featureNumber, 7);
}

TEST_F(LibraryExtractTest, ARecallWhoseSourceLiesBeforeTheRangeAsksToWidenIt) {
    for (INT_PTR answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        // The step list belongs to the fixture and survives the loop, so it is emptied for the
        // second answer. The page is local for the same reason.
        m_steps.DeleteAll();
        CLibraryPage page;
        Answer({answer});
        m_messages.clear();
        for (int n = 1; n <= 4; ++n) Add(Feature(kKindCircle, n, 10 + n));
        ent_tp* recall = Add(Feature(kKindCircle, 5, 15));
        recall->method = 'R';
        // The reference is a unique id, not a feature number. Id 12 belongs to feature 2, and that
        // number is what the message names.
        recall->reference = 12;
        page.ExtractEntry(&m_steps, PositionOf(recall), PositionOf(recall), 0, "Recall", kPathSlot);
        ASSERT_EQ(m_messages.size(), 1u);
        CString expected;
        expected.Format(AfxLoadString(34).c_str(), 2);
        EXPECT_EQ(m_messages[0], expected);
        if (answer == IDCANCEL) {
            EXPECT_EQ(page.GetEntryCount(), 0);
            continue;
        }
        ASSERT_EQ(page.GetEntryCount(), 1);
        CObList* entry = page.GetEntry(0);
        ASSERT_EQ(entry->GetCount(), 5);  // header, features 2 to 5
        // The widened range starts at feature 2, whose id 12 becomes 1, and the recall's reference
        // follows it.
        EXPECT_EQ(Rec(entry->GetTail())->reference, 1);
    }
}

TEST_F(LibraryExtractTest, ARecallOfAFeatureNoLongerInTheProgramAsksAgainUntilCancel) {
    // Id 99 belongs to no record, so OK cannot widen the range and the question returns. The list
    // must contain a Cancel, because the responder answers OK once it is empty.
    Answer({IDOK, IDCANCEL});
    Add(Feature(kKindCircle, 1, 1));
    ent_tp* recall = Add(Feature(kKindCircle, 2, 2));
    recall->method = 'R';
    recall->reference = 99;
    m_page.ExtractEntry(&m_steps, PositionOf(recall), PositionOf(recall), 0, "Lost", kPathSlot);
    CString expected;
    // With no source to name, the message carries feature number 0.
    expected.Format(AfxLoadString(34).c_str(), 0);
    EXPECT_EQ(m_messages, (std::vector<CString>{expected, expected}));
    EXPECT_EQ(m_page.GetEntryCount(), 0);
}

// Ids 17, 20 and 31 become 1, 2 and 3. They are referred to from three places, a recall's
// reference, a step's datum and a source attribute, and one left behind would point to a wrong or
// absent feature.
TEST_F(LibraryExtractTest, UniqueIdsAreRenumberedAndEveryReferenceFollowsThem) {
    Answer({});
    ent_tp* a = Add(Feature(kKindCircle, 3, 17));
    ent_tp* b = Add(Feature(kKindPlane, 4, 20));
    b->CreateDataArray();
    auto* source = new CDataAttrib(kKeySourceFeature, 0);
    source->x = 17;
    b->attributes->AddRecord(source);
    ent_tp* recall = Add(Feature(kKindCircle, 5, 31));
    recall->method = 'R';
    recall->reference = 20;
    ent_tp* concentric = Add(Step(323, "Concentricity"));
    concentric->featureNumber = 6;
    concentric->block.step.datumId = 31;
    ent_tp* perpendicular = Add(Step(326, "Perpendicularity"));
    perpendicular->featureNumber = 7;
    // A datum of 0 refers to no feature and must stay 0 instead of being looked up.
    perpendicular->block.step.datumId = 0;
    m_page.ExtractEntry(&m_steps, PositionOf(a), PositionOf(perpendicular), 0, "Ids", kPathSlot);
    const std::vector<ent_tp*> body = Body();
    ASSERT_EQ(body.size(), 5u);
    EXPECT_EQ(body[0]->uniqueId, 1);
    EXPECT_EQ(body[1]->uniqueId, 2);
    EXPECT_EQ(body[2]->uniqueId, 3);
    EXPECT_EQ(body[2]->reference, 2);
    EXPECT_EQ(body[3]->block.step.datumId, 3);
    EXPECT_EQ(body[4]->block.step.datumId, 0);
    // Starts at -1 so that a copy without the source attribute fails the check below.
    double sourceId = -1;
    body[1]->attributes->ForEachOf<CDataAttrib>([&](CDataAttrib& at) {
        if (at.key == kKeySourceFeature) sourceId = at.x;
    });
    EXPECT_EQ(sourceId, 1.0);
    for (const ent_tp* r : body) EXPECT_NE(r->attributes, nullptr);
    EXPECT_EQ(a->uniqueId, 17);  // the program keeps its own
}

TEST_F(LibraryExtractTest, WithoutNumberedRecordsTheCopiesStayAsTheyAre) {
    Answer({});
    ent_tp* step = Add(Step(2000, "Note"));
    step->location[0] = 7.0;
    // Feature number 0 makes this point unnumbered, so the range has nothing to count from and id
    // 9 is kept instead of becoming 1.
    ent_tp* point = Add(Feature(kKindPoint, 0, 9));
    point->block.point.point[0] = 3.5;
    point->SetTolerance('X', 3.5, 0.1, 0.1, 1, true);
    m_page.ExtractEntry(&m_steps, PositionOf(step), PositionOf(point), 0, "Plain", kPathSlot);
    const std::vector<ent_tp*> body = Body();
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[1]->uniqueId, 9);
    EXPECT_EQ(body[1]->block.point.point[0], 3.5);
    EXPECT_TRUE(body[1]->IsTolActive(ent_tp::ToleranceRow('X')));
}

TEST_F(LibraryExtractTest, TheReferenceNominalDecidesWhetherTolerancesMoveOrBecomeInactive) {
    struct Case {
        const char* name;
        int reference;
        bool angleActive;
        bool active;
        double nominal;
    };
    // A polar reference without its angle row leaves every nominal where it was, inactive; without a
    // reference nothing moves and everything stays active.
    const Case cases[] = {{"polar reference, angle row inactive", 1, false, false, 4.0},
                          {"polar reference, both rows active", 1, true, true, 4.0 - 3.0},
                          {"no reference", 0, true, true, 4.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer({});
        m_steps.DeleteAll();
        CLibraryPage page;
        ent_tp* ref = Add(Feature(kKindPoint, 1, 1));
        ref->plane = 'A';
        ref->flags.SetBits(Bitflags::Polar, true);
        // Radius 3 at angle 0 puts the reference at X = 3. With both rows active, the point's X
        // nominal becomes 4 - 3 = 1.
        ref->location[0] = 3.0;
        ref->SetTolerance('E', 3.0, 0.1, 0.1, 1, true);
        ref->SetTolerance('I', 0.0, 0.1, 0.1, c.angleActive ? 1 : 0, false);
        ent_tp* point = Add(Feature(kKindPoint, 2, 2));
        point->plane = '4';
        point->SetTolerance('X', 4.0, 0.1, 0.1, 1, true);
        // A reference of 0 means none; 1 selects the point added first.
        page.ExtractEntry(&m_steps, PositionOf(ref), PositionOf(point), c.reference, "Ref", kPathSlot);
        ASSERT_EQ(page.GetEntryCount(), 1);
        const ent_tp* copy = Rec(page.GetEntry(0)->GetTail());
        const int row = ent_tp::ToleranceRow('X');
        EXPECT_EQ(copy->IsTolActive(row), c.active);
        EXPECT_NEAR(copy->GetTolNominal(row), c.nominal, 1e-12);
    }
}

// The reference lies at (1, 2), so a path point at (5, 5) moves to (4, 3). After the coordinate
// system step positions belong to another system, and the same subtraction would be wrong there.
TEST_F(LibraryExtractTest, MotionPathsFromACoordinateSystemStepOnAreLeftAsTheyAre) {
    Answer({});
    ent_tp* ref = Add(Feature(kKindCircle, 1, 1));
    ref->plane = '2';
    ref->location[0] = 1.0;
    ref->location[1] = 2.0;
    ref->SetTolerance('X', 1.0, 0.1, 0.1, 1, true);
    ref->SetTolerance('Y', 2.0, 0.1, 0.1, 1, true);
    ent_tp* before = Add(Feature(kKindPoint, 2, 2));
    ent_tp* translate = Add(Step(101, "Translate"));
    translate->featureNumber = 3;
    ent_tp* after = Add(Feature(kKindPoint, 4, 4));
    for (ent_tp* r : {before, after}) {
        // Each record gets an array of its own with the same point, so any difference afterwards
        // comes from the place in the program.
        r->motionPath = new CPmacArray;
        r->motionPath->AddMP(5.0, 5.0, 5.0, 0.0, 0, 1);
    }
    m_page.ExtractEntry(&m_steps, PositionOf(ref), PositionOf(after), 1, "Paths", kPathSlot);
    const std::vector<ent_tp*> body = Body();
    ASSERT_EQ(body.size(), 4u);
    const CPmacPt* moved = body[1]->motionPath->GetFirstPt();
    EXPECT_EQ(moved->position[0], 4.0);
    EXPECT_EQ(moved->position[1], 3.0);
    const CPmacPt* kept = body[3]->motionPath->GetFirstPt();
    EXPECT_EQ(kept->position[0], 5.0);
    EXPECT_EQ(kept->position[1], 5.0);
}
}  // namespace
