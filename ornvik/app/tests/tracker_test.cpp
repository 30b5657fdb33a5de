// The inspection tracker hosted by the main window, with the real control library registered in place
// of the stand-in: the end of a run appends its record, and the "OrnTracker" command opens the
// tracker window on the program's database.
#include <gtest/gtest.h>
#include "autorunfixture.h"
#include "controls/orntracker/trackerdatabase.h"
#include "controls/orntracker/trackerdlg.h"
#include "framework/core/paths.h"
#include "framework/core/file.h"
#include "framework/gui/controlregistry.h"
#include "tests/support/testhome.h"
#include "ornvik/model/commandids.h"

namespace {
class TrackerHostTest : public AutoRunFixture {
protected:
    void SetUp() override {
        AppTest::SetUp();
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(ORNVIK_TRACKER_LIBRARY, &error), CTL_OK) << error;
        ASSERT_NE(Start(), nullptr);
        m_frame->m_ProgramRun.SetRunOutputs(&outputs);
        m_savedOptions = systemState.machineFlags.GetWord();
        if (!Program().steps || Program().steps->IsEmpty()) m_frame->AddFeature(NewHeaderStep());
        m_frame->programFileName = "/parts/PART7.OVK";
        systemState.operatorName = "ANN";
        systemState.serialNumber = "S9";
        systemState.headerText1 = "F1";
    }
    static CString DatabaseFile(const char* program = "PART7") {
        return PathJoin(AfxGetDataRoot(), "OrnTracker") + "/" + program + ".OTR";
    }
};
}  // namespace

TEST_F(TrackerHostTest, TheEndOfARunAppendsItsRecordAndTheCommandShowsIt) {
    ASSERT_TRUE(RunToEnd());
    ASSERT_TRUE(FileExists(DatabaseFile())) << DatabaseFile();
    auto db = CTrackerDatabase::Load(DatabaseFile());
    ASSERT_EQ(db->CountRecords(), 1);
    const CTrackerAttrib* r = db->RecordAt(0);
    const CRunState& run = m_frame->m_ProgramRun.m_run;
    EXPECT_EQ(r->m_startTime.Format(), run.startTime.Format());
    EXPECT_EQ(r->m_stopTime.Format(), run.stopTime.Format());
    EXPECT_EQ(r->m_operator, "ANN");
    EXPECT_EQ(r->m_serialNumber, "S9");
    EXPECT_EQ(r->m_fixture1, "F1");
    const std::int32_t counters[5] = {r->m_totalAttributes, r->m_zoneBCount, r->m_zoneCCount, r->m_zoneDCount,
                                      r->m_ootCount};
    for (std::int32_t c : counters) EXPECT_EQ(c, 0) << "a program of only its header counts nothing";
    EXPECT_EQ(r->m_zoneACount, 0);

    systemState.machineFlags.SetBits(CMMflags::TrackerActive, true);
    CString shownName, shownCount;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        if (auto* window = dynamic_cast<CTrackerDlg*>(request.window)) {
            shownName = window->m_databaseName;
            window->GetDlgItemText(207, shownCount);
        }
        return IDCANCEL;
    });
    m_frame->SendMessage(WM_COMMAND, ID_TRACKER_FILES, 0);
    EXPECT_EQ(shownName, "PART7");
    EXPECT_EQ(shownCount, "1/1");
}

TEST_F(TrackerHostTest, TheRecordCarriesTheListsCharacteristicCounts) {
    // The results window's fixture program: 13 characteristics, one in zone 2 and two out of tolerance.
    const std::vector<BYTE> fixture = ReadWholeFile(ORNVIK_RESULTS_TESTDATA "/fixture.ovk");
    const CString program = CString(TestHome()) + "/PART8.OVK";
    WriteFileAtomically(program.c_str(), fixture.data(), fixture.size());
    CModalResponderScope scope([](CModalRequest&) { return INT_PTR(IDNO); });
    m_frame->pendingFileName = program;
    m_frame->SendMessage(WM_COMMAND, ID_FILE_OPEN_PENDING, 0);
    m_frame->AddTrackerRecord();
    ASSERT_TRUE(FileExists(DatabaseFile("PART8")));
    auto db = CTrackerDatabase::Load(DatabaseFile("PART8"));
    ASSERT_EQ(db->CountRecords(), 1);
    const CTrackerAttrib* r = db->RecordAt(0);
    EXPECT_EQ(r->m_totalAttributes, 13);
    EXPECT_EQ(r->m_zoneBCount, 0);
    EXPECT_EQ(r->m_zoneCCount, 1);
    EXPECT_EQ(r->m_zoneDCount, 0);
    EXPECT_EQ(r->m_ootCount, 2);
    EXPECT_EQ(r->m_zoneACount, 10);
}
