/*
 * Checks the historical database without its window: snapshots of the program are appended to a
 * list, which is saved to and read from one file. Make writes a file with chosen run numbers and
 * ages, the tests append through AppendHistoricalDb or a CArchiveDbTools object, and Runs reads
 * the file back as a row of numbers. The bytes of the file, the numbering, the trimming of old
 * runs and the refusals are covered.
 */
#include "outputtest.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/report/archivedbtools.h"
#include "ornvik/report/records/archivedbrecords.h"

namespace {
class HistoryTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        AddCircle(1, 101, '6', 1.0, 0.5);
        program->SetHeaderB("", 1);
        dbPath = PathJoin(AfxGetDefaultInspectionFolder(), "Bracket.odb");
        AfxEnsureFolder(AfxGetDefaultInspectionFolder());
    }
    // A database of the control records and of snapshots with these run numbers, stored days ago.
    void Make(std::vector<CObject*> controls, const std::vector<std::pair<int, double>>& runs) {
        // The list belongs to a new object, so a second Make in one test starts afresh and
        // replaces the file.
        CArchiveDbTools tools(program, programPath);
        for (auto [run, daysAgo] : runs) {
            // The next snapshot takes runNumber plus one: to store run 7 it is set to 6.
            tools.runNumber = run - 1;
            ASSERT_EQ(tools.AddCurrentInspection(), 1);
            MainObject* m = static_cast<MainObject*>(tools.GetArchive()->GetTail());
            // Dates count in days, so subtracting 40.0 makes the run forty days old.
            m->GetHeaderStep()->attributes->SetBasicDouble(kKeyLastRunDate,
                                                           COleDateTime::GetCurrentTime().m_dt - daysAgo);
        }
        for (CObject* c : controls) tools.GetArchive()->AddHead(c);
        ASSERT_EQ(tools.OpenDatabase(dbPath, true), 1);
    }
    // Control records appear as 0, which lets one comparison check their places along with the
    // order of the runs.
    std::vector<int> Runs() {
        CArchiveDbTools tools(program, programPath);
        EXPECT_EQ(tools.OpenDatabase(dbPath, false), 1);
        std::vector<int> runs;
        // A failed load leaves no list, and the EXPECT above does not stop the helper.
        if (tools.GetArchive())
            for (POSITION pos = tools.GetArchive()->GetHeadPosition(); pos;) {
                CObject* o = tools.GetArchive()->GetNext(pos);
                runs.push_back(o->IsKindOf(RUNTIME_CLASS(MainObject)) ? static_cast<MainObject*>(o)->GetRunNumber() : 0);
            }
        return runs;
    }

    CString dbPath;
};

// Adds the name without a closing zero, as the tag carries the length in front of it.
std::vector<BYTE> Tag(std::vector<BYTE> prefix, const char* name) {
    prefix.insert(prefix.end(), name, name + std::strlen(name));
    return prefix;
}

// Compares at exactly this offset. The length is tested first, so a short file gives false and
// nothing is read past its end.
bool Contains(const std::vector<BYTE>& bytes, const std::vector<BYTE>& part, size_t at) {
    return at + part.size() <= bytes.size() && std::equal(part.begin(), part.end(), bytes.begin() + std::ptrdiff_t(at));
}
}  // namespace

TEST_F(HistoryTest, TheFileHoldsTheListWithClassTagsThenReferences) {
    auto* header = new CArchiveDbHeader;
    header->mode = 1;
    header->count = 9;
    Make({header}, {{1, 0.0}, {2, 0.0}, {3, 0.0}});
    std::vector<BYTE> b = ReadBytes(dbPath);
    // Four records: the header and three snapshots.
    EXPECT_TRUE(Contains(b, {0x04, 0x00}, 0));
    // A class seen for the first time is written as FFFF, its schema 0, the name's length 16 and
    // the name.
    std::vector<BYTE> headerTag = Tag({0xFF, 0xFF, 0x00, 0x00, 0x10, 0x00}, "CArchiveDbHeader");
    EXPECT_TRUE(Contains(b, headerTag, 2));
    size_t body = 2 + headerTag.size();
    // The header's fields start at 2 + 22 = 24, with mode 1 and count 9 as four bytes each.
    EXPECT_TRUE(Contains(b, {1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0}, body));
    std::vector<BYTE> mainTag = Tag({0xFF, 0xFF, 0x03, 0x00, 0x0A, 0x00}, "MainObject");
    EXPECT_TRUE(Contains(b, mainTag, body + 20));
    int references = 0;
    // Later objects of a known class carry a reference instead of the name: 0x8000 plus the
    // class's index 3, low byte first. The same pair may also turn up in other data, hence at
    // least two.
    for (size_t i = body + 20 + mainTag.size(); i + 1 < b.size(); ++i) references += b[i] == 0x03 && b[i + 1] == 0x80;
    EXPECT_GE(references, 2);
    EXPECT_EQ(Runs(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(HistoryTest, AppendsContinueFromTheHighestStoredRun) {
    // The highest run is stored before a lower one, so continuing from the last, 3, would give 4
    // instead of 8.
    Make({new CArchiveDbColumnCtrl}, {{7, 0.0}, {3, 0.0}});
    EXPECT_EQ(AppendHistoricalDb(program, programPath), 1);
    EXPECT_EQ(AppendHistoricalDb(program, programPath), 1);
    EXPECT_EQ(Runs(), (std::vector<int>{0, 7, 3, 8, 9}));
}

TEST_F(HistoryTest, TheAutoSaveLimitKeepsTheNewestAndEveryControlRecord) {
    auto* keepTwo = new CArchiveDbHeader;
    keepTwo->mode = 1;
    keepTwo->count = 2;
    Make({new CArchiveDbColumnCtrl, keepTwo}, {{1, 0.0}, {2, 0.0}, {3, 0.0}, {4, 0.0}});
    EXPECT_EQ(AppendHistoricalDb(program, programPath), 1);
    // With run 5 added there are five runs for a limit of two; the control records do not count
    // towards it and both stay.
    EXPECT_EQ(Runs(), (std::vector<int>{0, 0, 4, 5}));

    auto* young = new CArchiveDbHeader;
    young->mode = 2;
    young->age = COleDateTimeSpan(30.0);
    Make({young}, {{1, 40.0}, {2, 31.0}, {3, 10.0}, {4, 35.0}});
    EXPECT_EQ(AppendHistoricalDb(program, programPath), 1);
    // Runs 1 and 2, at 40 and 31 days, go. Run 4 stays in spite of its 35 days, as it is stored
    // behind run 3, which is within the limit.
    EXPECT_EQ(Runs(), (std::vector<int>{0, 3, 4, 5}));
}

TEST_F(HistoryTest, ThePathComesFromTheHeaderOrTheInspectionFolder) {
    // The program's own folder plays no part in the path; only its base name is used.
    CArchiveDbTools tools(program, PathJoin(AfxGetDataRoot(), "elsewhere/Bracket.ovk"));
    EXPECT_EQ(tools.GetDatabasePath(), dbPath);
    CString folder = PathJoin(AfxGetDataRoot(), "history");
    program->SetHeaderB(folder, 1);
    // The header is read at each call, so the same object follows the change.
    EXPECT_EQ(tools.GetDatabasePath(), PathJoin(folder, "Bracket.odb"));
    AfxEnsureFolder(folder);
    EXPECT_EQ(AppendHistoricalDb(program, programPath), 1);
    EXPECT_TRUE(FileExists(PathJoin(folder, "Bracket.odb")));

    EXPECT_EQ(AppendHistoricalDb(program, ""), -1);
    program->SetHeaderB(folder, 0);
    std::remove(PathJoin(folder, "Bracket.odb").c_str());
    // With the database switched off the result is still 1, so 1 alone does not mean that a file
    // was written.
    EXPECT_EQ(AppendHistoricalDb(program, programPath), 1);
    EXPECT_FALSE(FileExists(PathJoin(folder, "Bracket.odb")));
}

TEST_F(HistoryTest, ADamagedDatabaseIsNeitherListedNorWrittenOver) {
    Make({}, {{1, 0.0}, {2, 0.0}});
    std::vector<BYTE> bytes = ReadBytes(dbPath);
    // Even a loss of five bytes at the very end makes the whole load fail.
    bytes.resize(bytes.size() - 5);
    WriteBytes(dbPath, bytes);
    EXPECT_EQ(AppendHistoricalDb(program, programPath), 0);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ReadBytes(dbPath), bytes);
    CArchiveDbTools tools(program, programPath);
    EXPECT_EQ(tools.OpenDatabase(dbPath, false), 0);
    // The records read before the error are not kept.
    EXPECT_EQ(tools.GetArchive(), nullptr);
}

TEST_F(HistoryTest, AProgramWithoutStepsAppendsNothing) {
    program->DeleteFeatures();
    CArchiveDbTools tools(program, programPath);
    EXPECT_EQ(tools.AddCurrentInspection(), 0);
    CArchiveDbTools unsaved(program, "");
    // The program has no steps here either, so -1 takes precedence over the 0 above.
    EXPECT_EQ(unsaved.AddCurrentInspection(), -1);
    EXPECT_EQ(unsaved.GetDatabasePath(), "");
}
