/*
 * Checks the stored bytes of fixture records and their container, and how a run archive trims,
 * finds and reloads its entries. The byte tests write the expected archive by hand into a Bytes
 * buffer, compare it with what StoreObject produces, then load that same buffer, so writing and
 * reading are held to one layout. The archive tests fill a shared fixture member with dated runs
 * and control records, call an operation on it, and compare the run numbers left, in list order.
 */
#include <gtest/gtest.h>
#include "archivebytes.h"
#include "modelfixture.h"
#include "ornvik/geometry/fcsdata.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/dbtools.h"
#include "ornvik/model/filedbarchive.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/report/records/archivedbrecords.h"

namespace {

// The origin values differ from one another and the matrix is not symmetric, so swapped
// coordinates or a transposed matrix would change the expected bytes.
const double kOrigin[3] = {1.5, -2.25, 3.0};
const double kMatrix[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};

// Appends a record body without its class tag, which lets the body follow either a newClass or a
// classRef tag.
Bytes& FixtureBody(Bytes& b, std::int32_t state, std::int32_t number, const std::string& label) {
    b.i32(state).i32(number).str(label);
    for (double v : kOrigin) b.f64(v);
    for (const auto& row : kMatrix)
        for (double v : row) b.f64(v);
    return b;
}

CFcsData SampleFixture() {
    CFcsData d;
    d.Set(CFcsData::kLocked, "Vice A", kOrigin, kMatrix, 7);
    return d;
}

TEST(FcsData, StoresStateNumberLabelOriginMatrixInThatOrder) {
    Bytes expected;
    FixtureBody(expected.newClass("CFcsData", 0), 2, 7, "Vice A");
    CFcsData d = SampleFixture();
    EXPECT_EQ(StoreObject(&d), expected.data);
    auto back = LoadObject<CFcsData>(expected.data);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == d);
    // The expected count is the full byte size, one failure for each shorter length from 0 to size
    // - 1.
    EXPECT_EQ(CountTruncationFailures<CFcsData>(expected.data), int(expected.data.size()));
}

TEST(DbTools, StoreFixtureReplacesTheRecordOfItsNumberInPlace) {
    CDbTools tools;
    const double other[3] = {9, 9, 9};
    EXPECT_EQ(tools.StoreFixture(0, "first", kOrigin, kMatrix, 3), 0);
    EXPECT_EQ(tools.StoreFixture(0, "second", kOrigin, kMatrix, 5), 1);
    // Number 3 is already at index 0, so this call returns 0 and the size stays 2; number 5 keeps
    // index 1.
    EXPECT_EQ(tools.StoreFixture(1, "again", other, kMatrix, 3), 0);
    ASSERT_EQ(tools.GetSize(), 2);
    auto* replaced = static_cast<CFcsData*>(tools[0]);
    EXPECT_EQ(replaced->label, "again");
    EXPECT_EQ(replaced->state, 1);
    EXPECT_EQ(replaced->origin[0], 9.0);
    EXPECT_EQ(static_cast<CFcsData*>(tools[1])->label, "second");
}

TEST(DbTools, PassesOverOtherElementsAndStoresAsTheFrameworkArray) {
    CDbTools tools;
    tools.Add(new CArchiveDbHeader);
    // The header object occupies index 0, so the first fixture gets index 1: the result is a
    // position among all elements, not among fixtures.
    EXPECT_EQ(tools.StoreFixture(0, "a", kOrigin, kMatrix, 0), 1);
    tools.DeleteAll();
    EXPECT_EQ(tools.GetSize(), 0);

    tools.StoreFixture(2, "Vice A", kOrigin, kMatrix, 7);
    tools.StoreFixture(0, "B", kOrigin, kMatrix, 8);
    Bytes expected;
    expected.newClass("CDbTools", 0).u16(2);
    FixtureBody(expected.newClass("CFcsData", 0), 2, 7, "Vice A");
    // Classes and objects share one index count that starts at 1: the CDbTools class is 1, the
    // array 2, the CFcsData class 3 and the first fixture 4. The second fixture therefore refers
    // back to class 3.
    FixtureBody(expected.classRef(3), 0, 8, "B");
    EXPECT_EQ(StoreObject(&tools), expected.data);
    auto back = LoadObject<CDbTools>(expected.data);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->GetSize(), 2);
    EXPECT_TRUE(*static_cast<CFcsData*>(back->GetAt(0)) == SampleFixture());
    EXPECT_EQ(static_cast<CFcsData*>(back->GetAt(1))->number, 8);
}

// A run snapshot with its run number and time.
MainObject* NewRun(int number, const COleDateTime& when) {
    auto* m = new MainObject;
    m->CreateHeaderStep();
    m->StampRun(number);
    // The header step is dereferenced here, so CreateHeaderStep has to run first. GetRunTime later
    // gives this same date back.
    m->GetHeaderStep()->attributes->SetBasicDouble(kKeyLastRunDate, when.m_dt);
    return m;
}

COleDateTime May(int day, int hour = 8) { return COleDateTime(2026, 5, day, hour, 0, 0); }

class FileDbArchiveTest : public ModelTest {
protected:
    // Run i is dated May i, so the oldest run comes first and the newest is at the tail.
    void AddRuns(int n) {
        for (int i = 1; i <= n; ++i) archive.AddTail(NewRun(i, May(i)));
    }
    std::vector<int> RunNumbers() const {
        std::vector<int> out;
        // GetSnapshot counts runs and passes over control records; the null it returns past the
        // last run ends the loop.
        for (int i = 0; MainObject* m = archive.GetSnapshot(i); ++i) out.push_back(m->GetRunNumber());
        return out;
    }
    CFileDbArchive archive;
};

TEST_F(FileDbArchiveTest, TrimToCountRemovesTheOldestRunsOnly) {
    archive.SetHeader(3, COleDateTimeSpan(), CArchiveDbHeader::kKeepLast);
    AddRuns(5);
    // Five runs less the three to keep gives 2 removed. The header lies in the same list but is
    // neither counted nor removed.
    EXPECT_EQ(archive.TrimToCount(3), 2);
    EXPECT_EQ(RunNumbers(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(archive.GetHeaderCount(), 1);
    EXPECT_EQ(archive.TrimToCount(3), 0);
    EXPECT_EQ(archive.GetRunCount(), 3);
    EXPECT_EQ(archive.GetMaxRunNumber(), 5);
}

TEST_F(FileDbArchiveTest, RemoveOlderThanStopsAtTheFirstRunNotOlder) {
    archive.AddTail(NewRun(1, May(1)));
    archive.AddTail(NewRun(2, May(3)));
    archive.AddTail(NewRun(3, May(2)));
    // Run 1 (May 1, 8:00) is before the May 2 noon limit and goes. Run 2 (May 3) is not, which
    // ends the scan, so run 3 (May 2, 8:00) stays although it is older than the limit.
    EXPECT_EQ(archive.RemoveOlderThan(May(2, 12)), 1);
    EXPECT_EQ(RunNumbers(), (std::vector<int>{2, 3}));
}

TEST_F(FileDbArchiveTest, ControlRecordsGoToTheHeadAndAreFoundByClassAndKey) {
    EXPECT_EQ(archive.GetMaxRunNumber(), 0);
    EXPECT_EQ(archive.FindFirstOfClass(), nullptr);
    AddRuns(1);
    const std::int32_t visible[2] = {0, 1}, math[2] = {1, 0};
    EXPECT_EQ(archive.SetColumns(visible, math, 2, 41), 1);
    EXPECT_EQ(archive.SetHeader(10, COleDateTimeSpan(30, 0, 0, 0), CArchiveDbHeader::kKeepYounger), 1);
    EXPECT_EQ(archive.GetHead(), archive.FindFirstOfClass());
    // A second SetHeader changes the settings without adding a record: the header count stays 1
    // while its count field goes from 10 to 4.
    EXPECT_EQ(archive.SetHeader(4, COleDateTimeSpan(), CArchiveDbHeader::kKeepLast), 1);
    EXPECT_EQ(archive.GetHeaderCount(), 1);
    EXPECT_EQ(archive.FindFirstOfClass()->count, 4);

    // The two arrays trade places under the same key 41, so visible[0] turns from 0 to 1 in the
    // one column record.
    EXPECT_EQ(archive.SetColumns(math, visible, 2, 41), 1);
    EXPECT_EQ(archive.GetColumnCtrlCount(), 1);
    ASSERT_NE(archive.FindOfClassByKey(41), nullptr);
    EXPECT_EQ(archive.FindOfClassByKey(41)->visible[0], 1);
    EXPECT_EQ(archive.FindOfClassByKey(7), nullptr);

    archive.RemoveAllRuns();
    EXPECT_EQ(archive.GetRunCount(), 0);
    // The header and the column record are the two entries left.
    EXPECT_EQ(archive.GetCount(), 2);
}

TEST_F(FileDbArchiveTest, HeaderColumnsAndRunsStoreAndLoadBackEqual) {
    const std::int32_t visible[3] = {1, 0, 1}, math[3] = {0, 0, 1};
    archive.SetColumns(visible, math, 3, 12);
    archive.SetHeader(5, COleDateTimeSpan(7, 0, 0, 0), CArchiveDbHeader::kKeepYounger);
    archive.AddTail(NewRun(4, May(1)));
    archive.AddTail(NewRun(9, May(2)));

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        archive.Serialize(ar);
        // Closing writes out what the archive still buffers, so it has to happen before
        // file.Data() is read below.
        ar.Close();
    }
    CFileDbArchive back;
    CMemFile in(file.Data());
    CArchive ar(&in, CArchive::load);
    back.Serialize(ar);
    // One header, one column record and two runs make 4.
    ASSERT_EQ(back.GetCount(), 4);
    ASSERT_NE(back.FindFirstOfClass(), nullptr);
    EXPECT_EQ(back.FindFirstOfClass()->count, 5);
    EXPECT_EQ(back.FindFirstOfClass()->age.GetDays(), 7);
    EXPECT_EQ(back.FindFirstOfClass()->mode, CArchiveDbHeader::kKeepYounger);
    ASSERT_NE(back.FindOfClassByKey(12), nullptr);
    EXPECT_EQ(back.FindOfClassByKey(12)->visible[1], 0);
    EXPECT_EQ(back.FindOfClassByKey(12)->math[2], 1);
    ASSERT_EQ(back.GetRunCount(), 2);
    EXPECT_EQ(back.GetSnapshot(1)->GetRunNumber(), 9);
    EXPECT_EQ(back.GetSnapshot(0)->GetRunTime().m_dt, May(1).m_dt);
}

}  // namespace
