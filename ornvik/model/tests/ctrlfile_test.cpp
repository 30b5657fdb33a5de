/*
 * Exercises the control records that CDataArray keeps for program files. A master record holds a
 * control's name, active flag and run limit, an entry ties that control to a program file at an
 * index, and a run record logs one run of it. The fixture's helpers fill a single array with them,
 * and the tests then query limits, book a finished run and remove records. Master records and
 * entries are joined by the control's name, while a file name counts together with its index.
 */
#include <gtest/gtest.h>
#include "framework/core/datetime.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/program/records/ctrlfilerecords.h"

namespace {

class CtrlFileTest : public testing::Test {
protected:
    // The reference comes from a lookup by name after storing, so it denotes the record in the
    // array and not the local m.
    CCtrlFileMasterRecord& AddControl(const CString& name, int active, int maxRuns, int runs) {
        CCtrlFileMasterRecord m;
        m.name = name;
        m.active = active;
        m.maxRunCount = maxRuns;
        m.runCount = runs;
        a.SetMasterRecord(m);
        return *a.FindMasterRecord(name);
    }
    // The final false makes the store take over the run count passed in, here 0, instead of
    // keeping an earlier one.
    void AddEntry(const CString& control, const CString& file, int index, int active = 1) {
        a.StoreCtrlFileData(active, COleDateTime(2026, 1, 1, 0, 0, 0), control, file, 0, 0, index, false);
    }
    // Start doubles as stop, and the last argument 1 marks the run as completed.
    void AddRun(const CString& control, const COleDateTime& start) {
        a.SetRunRecord(control, "part.prg", 1, start, start, "", "", "", 1);
    }
    CDataArray a;
};

TEST_F(CtrlFileTest, LimitsOfTheControlsThatListTheFile) {
    CString out = "unchanged";
    EXPECT_EQ(a.CheckCtrlFileLimits("part.prg", 1, out), 2);
    EXPECT_EQ(out, "unchanged");

    AddControl("A", 1, 3, 3);
    AddControl("B", 1, 5, 1);
    AddEntry("A", "part.prg", 1);
    AddEntry("B", "part.prg", 1);
    AddEntry("B", "part.prg", 2);
    // The result combines bits over the controls that list the file. It contains 4 for A, which
    // has used 3 of 3 runs, and 1 for B with 1 of 5, the same codes that CheckLimit returns for a
    // single master record. The name handed out is that of the exhausted control.
    EXPECT_EQ(a.CheckCtrlFileLimits("part.prg", 1, out), 39);
    EXPECT_EQ(out, "A");

    AddControl("C", 1, 5, 0);
    AddEntry("C", "part.prg", 1, 0);
    // Control C is active with runs left; its entry is the inactive part, and that alone is enough
    // to set bit 8.
    EXPECT_EQ(a.CheckCtrlFileLimits("part.prg", 1, out) & 8, 8);
    EXPECT_EQ(a.CheckCtrlFileLimits("other.prg", 1, out), 2);
}

TEST_F(CtrlFileTest, MasterRecordLimitStates) {
    CCtrlFileMasterRecord m;
    // A new record is inactive, and that answer takes precedence over its maximum of 0, which
    // would otherwise give 4.
    EXPECT_EQ(m.CheckLimit(), 8);
    m.active = 1;
    EXPECT_EQ(m.CheckLimit(), 4);  // a maximum of 0 is reached at once
    m.maxRunCount = 2;
    EXPECT_EQ(m.CheckLimit(), 1);
    // Kind 2 compares dates instead of run counts. The limit date itself already counts as
    // reached: 1 May is still free, 2 May is not.
    m.limitKind = 2;
    m.limitDate = COleDateTime(2026, 5, 2, 0, 0, 0);
    EXPECT_EQ(m.CheckLimit(COleDateTime(2026, 5, 1, 0, 0, 0)), 1);
    EXPECT_EQ(m.CheckLimit(COleDateTime(2026, 5, 2, 0, 0, 0)), 4);
}

TEST_F(CtrlFileTest, AfterARunOnlyActiveControlsListingTheFileCount) {
    AddControl("On", 1, 10, 2);
    AddControl("Off", 0, 10, 2);
    AddControl("Elsewhere", 1, 10, 2);
    AddEntry("On", "part.prg", 1);
    AddEntry("Off", "part.prg", 1);
    // Same file name but index 4, so a run of index 1 must not touch this control.
    AddEntry("Elsewhere", "part.prg", 4);
    const COleDateTime start(2026, 5, 3, 9, 0, 0), stop(2026, 5, 3, 9, 30, 0);
    const COleDateTime before = a.FindMasterRecord("Off")->lastRunDate;

    EXPECT_EQ(a.CompleteAfterRunData("part.prg", 1, start, stop, "t2", "t3", "v", 1), 1);
    EXPECT_EQ(a.UpdateAfterRunTheMasterFiles("part.prg", 1, stop), 1);
    // Two entries are updated here against one master record above: the entry of the inactive
    // control Off counts the run as well, which its totalRunCount of 1 confirms below.
    EXPECT_EQ(a.UpdateCtrlFileAfterRun("part.prg", 1, stop), 2);

    EXPECT_EQ(a.FindMasterRecord("On")->runCount, 3);
    EXPECT_EQ(a.FindMasterRecord("On")->lastRunDate, stop);
    EXPECT_EQ(a.FindMasterRecord("Off")->runCount, 2);
    EXPECT_EQ(a.FindMasterRecord("Off")->lastRunDate, before);
    EXPECT_EQ(a.FindMasterRecord("Elsewhere")->runCount, 2);
    EXPECT_EQ(a.FindCtrlFileDataBy("Off", "part.prg", 1)->totalRunCount, 1);
    EXPECT_EQ(a.CountRunRecords(), 1);
    ASSERT_NE(a.FindRanData("On", "part.prg", 1, 1), nullptr);
    EXPECT_EQ(a.FindRanData("On", "part.prg", 1, 1)->versionText, "v");
}

TEST_F(CtrlFileTest, RunRecordsMatchOnTheExactStartDate) {
    const COleDateTime start(2026, 5, 3, 9, 0, 0);
    AddRun("A", start);
    // Same control, file, index and start, so the existing record is updated in place and the
    // count stays at 1.
    a.SetRunRecord("A", "part.prg", 1, start, start, "done", "", "", 1);
    EXPECT_EQ(a.CountRunRecords(), 1);
    EXPECT_EQ(a.FindRanData("A", "part.prg", 1, 1)->text2, "done");
    // One second is 1/86400 of a day in the date's day-based value, the smallest step that makes a
    // separate run here.
    AddRun("A", COleDateTime(start.m_dt + 1.0 / 86400.0));
    EXPECT_EQ(a.CountRunRecords(), 2);
    EXPECT_EQ(a.CountRanDataNamed("part.prg", 1), 2);
}

// Start dates have whole seconds: runs started one after the other within a second keep a record each.
TEST_F(CtrlFileTest, RunsStartedWithinOneSecondKeepARecordEach) {
    const COleDateTime start(2026, 5, 3, 9, 0, 0), firstStop(2026, 5, 3, 9, 1, 0), late(2026, 5, 3, 9, 5, 0);
    // In each pass the call with 0 opens a record, because the earlier one with this start is
    // already completed, and the call with 1 closes the open one. Matching on the start alone
    // would overwrite the first run's stop date.
    for (const COleDateTime& stop : {firstStop, late}) {
        a.SetRunRecord("A", "part.prg", 1, start, start, "", "", "", 0);
        a.SetRunRecord("A", "part.prg", 1, start, stop, "", "", "", 1);
    }
    a.SetRunRecord("A", "part.prg", 1, start, start, "", "", "", 0);
    ASSERT_EQ(a.CountRunRecords(), 3);
    EXPECT_EQ(a.FindRanData("A", "part.prg", 1, 1)->completed, 1);
    EXPECT_EQ(a.FindRanData("A", "part.prg", 1, 1)->stopDate, firstStop) << "the first run keeps its end";
    EXPECT_EQ(a.FindRanData("A", "part.prg", 1, 2)->completed, 1);
    EXPECT_EQ(a.FindRanData("A", "part.prg", 1, 2)->stopDate, late);
    EXPECT_EQ(a.FindRanData("A", "part.prg", 1, 3)->completed, 0) << "the run under way";
}

TEST_F(CtrlFileTest, RemoveOldRanDataLooksAtTheFirstRecordOnly) {
    AddRun("A", COleDateTime(2026, 5, 2, 0, 0, 0));
    AddRun("A", COleDateTime(2026, 4, 1, 0, 0, 0));
    // The first record is dated 2 May and is not older than that day, so nothing goes, although
    // the April record behind it is. With 3 May as the limit the first record goes and the April
    // one stays.
    EXPECT_EQ(a.RemoveOldRanData("A", "part.prg", 1, 2026, 5, 2), 0);
    EXPECT_EQ(a.CountRunRecords(), 2);
    EXPECT_EQ(a.RemoveOldRanData("A", "part.prg", 1, 2026, 5, 3), 1);
    EXPECT_EQ(a.CountRunRecords(), 1);
    EXPECT_EQ(a.FindRanData("A", "part.prg", 1, 1)->startDate.GetMonth(), 4);
}

TEST_F(CtrlFileTest, NameListPlacesFilesAtTheirIndexesAndSkipsImpossibleOnes) {
    AddEntry("A", "zero.prg", 0);
    AddEntry("A", "three.prg", 3);
    AddEntry("B", "other.prg", 1);
    std::vector<CString> names = {"stale"};
    EXPECT_EQ(a.FillCtrlFileNameList("A", names), 2);
    // The index is the position, so index 3 makes a list of four with two unfilled places. The old
    // content is discarded, and the return value counts the files placed, not the list's length.
    EXPECT_EQ(names, (std::vector<CString>{"zero.prg", "", "", "three.prg"}));

    AddEntry("A", "negative.prg", -1);
    // Sizing the list by this index would need two billion strings. It is skipped like -1, whereas
    // 200 is accepted and gives 201 places.
    AddEntry("A", "huge.prg", 2000000000);
    AddEntry("A", "last.prg", 200);
    EXPECT_EQ(a.FillCtrlFileNameList("A", names), 3);
    EXPECT_EQ(names.size(), 201u);
    EXPECT_EQ(names[200], "last.prg");
}

TEST_F(CtrlFileTest, EntriesAreStoredFoundCountedAndRemovedByControl) {
    AddControl("A", 1, 1, 0);
    AddControl("B", 1, 1, 0);
    // Master records are numbered from 1 in the order they were added.
    EXPECT_EQ(a.GetMasterRecordName(2), "B");
    EXPECT_EQ(a.GetMasterRecordName(3), "");
    AddEntry("A", "one.prg", 1);
    AddEntry("A", "two.prg", 2);
    AddEntry("B", "one.prg", 1);
    a.FindCtrlFileDataBy("A", "one.prg", 1)->reservedText = "x";
    // With true as the last argument the active flag is replaced, but the run count of 7 is
    // ignored and the text survives. The later call with false lets the 7 in and drops the text.
    // Both update the record in place, which is why the pointer kept stays usable.
    a.StoreCtrlFileData(0, COleDateTime(2026, 6, 1, 0, 0, 0), "A", "one.prg", 9, 7, 1, true);
    const CCtrlFileData* kept = a.FindCtrlFileDataBy("A", "one.prg", 1);
    EXPECT_EQ(kept->active, 0);
    EXPECT_EQ(kept->runCount, 0);
    EXPECT_EQ(kept->reservedText, "x");
    a.StoreCtrlFileData(1, COleDateTime(2026, 6, 1, 0, 0, 0), "A", "one.prg", 9, 7, 1, false);
    EXPECT_EQ(kept->runCount, 7);
    EXPECT_EQ(kept->totalRunCount, 0);
    EXPECT_EQ(kept->reservedText, "");
    EXPECT_EQ(a.CountControlEntries(), 3);
    EXPECT_EQ(a.CountControlEntriesNamed("A"), 2);
    EXPECT_EQ(a.FindCtrlFileData("A", 2)->programFile, "two.prg");
    EXPECT_EQ(a.FindCtrlFileDataByFile("one.prg", 1)->masterName, "A");
    EXPECT_EQ(a.ResetRunningCounts("A"), 2);
    EXPECT_EQ(kept->runCount, 0);

    a.AddRecord(nullptr);
    // Deletes A's entries, so kept must not be read after it, and clears out the null slot on the
    // way. The master record of A is separate and has to be removed by its own call.
    a.RemoveCtrlFileDataNamed("A");
    EXPECT_EQ(a.CountNullSlots(), 0);
    EXPECT_EQ(a.CountControlEntries(), 1);
    EXPECT_TRUE(a.RemoveMasterRecord("A"));
    EXPECT_FALSE(a.HasMasterRecord("A"));
    EXPECT_EQ(a.CountMasterRecords(), 1);
}

}  // namespace
