// The control created through the main program's wrapper from the registered library.
#include <gtest/gtest.h>
#include "controls/orntracker/trackerdlg.h"
#include "controls/orntracker/trackerprofile.h"
#include "framework/core/trace.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/tests/support/commandcensus.h"
#include "framework/gui/winapp.h"
#include "ornvik/machine/hosts/orntracker.h"
#include "trackerfixture.h"

namespace {
// Gives each test a registered library, a host window and a live control inside it, on top of the
// tracker fixture's own setup.
class ControlTest : public TrackerTest {
protected:
    // The order matters: the library must be registered before the control can be created from it,
    // and the host must exist before it can be the control's parent.
    void SetUp() override {
        TrackerTest::SetUp();
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(TRACKER_LIBRARY, &error), CTL_OK) << error;
        ASSERT_TRUE(m_host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(m_tracker.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 2, 2), &m_host, 99))
            << m_tracker.GetControlErrorText();
    }
    // Undoes SetUp in reverse, the child before its host and the base fixture last.
    void TearDown() override {
        m_tracker.DestroyWindow();
        m_host.DestroyWindow();
        TrackerTest::TearDown();
    }
    // Stores one part with fixed times and names; only the file and the counts vary. The defaults
    // reject 4 + 3 + 1 + 2 = 10 of 20 characteristics, which leaves 10 for zone A.
    short Add(const char* file, short b = 4, short c = 3, short d = 1, short o = 2, short t = 20) {
        return m_tracker.AddRec(Date("01/10/2001 10:00:00").m_dt, Date("01/10/2001 10:20:00").m_dt, "F1", "F2", "F3",
                                "ANN", "S1", b, c, d, o, t, file);
    }

    CWnd m_host;
    COrnTracker m_tracker;
};
}  // namespace

// The tracker is still off here, which does not stop AddRec. The first call finds no PART7 and
// starts a new database with the record at index 0, so no header stands before it.
TEST_F(ControlTest, AddRecCreatesTheDatabaseAndCountsZoneA) {
    EXPECT_FALSE(m_tracker.IsTrackerActive());
    EXPECT_EQ(Add("PART7"), 1);
    auto db = Read("PART7");
    ASSERT_EQ(db->CountRecords(), 1);
    const CTrackerAttrib* r = db->RecordAt(0);
    EXPECT_EQ(r->m_zoneACount, 10);
    EXPECT_EQ(r->m_zoneBCount, 4);
    EXPECT_EQ(r->m_zoneCCount, 3);
    EXPECT_EQ(r->m_zoneDCount, 1);
    EXPECT_EQ(r->m_ootCount, 2);
    EXPECT_EQ(r->m_totalAttributes, 20);
    EXPECT_EQ(r->m_operator, "ANN");
    EXPECT_EQ(r->m_serialNumber, "S1");
    EXPECT_EQ(r->m_fixture2, "F2");
    EXPECT_EQ(r->m_startTime.Format(), "01/10/2001 10:00:00");
    EXPECT_EQ(r->m_stopTime.Format(), "01/10/2001 10:20:00");
    // The second call must append: the new record sits at index 1, and its zone A is 10 - (3 + 2 +
    // 0 + 1) = 4.
    EXPECT_EQ(Add("PART7", 3, 2, 0, 1, 10), 1);
    EXPECT_EQ(Read("PART7")->RecordAt(1)->m_zoneACount, 4);
}

// The folders in the name are dropped, so the record is found again under plain PART8.
TEST_F(ControlTest, ANameWithFoldersStaysInTheTrackerFolder) {
    EXPECT_EQ(Add("../../elsewhere/PART8"), 1);
    EXPECT_EQ(Read("PART8")->CountRecords(), 1);
}

TEST_F(ControlTest, ADamagedDatabaseIsNeitherOverwrittenNorAppendedTo) {
    CopyTestData("damaged.OTR", "PART9");
    // Taken before the call, so that the comparison below covers the whole file and not just its
    // record count.
    const std::vector<BYTE> before = Bytes("PART9");
    std::vector<CString> shown;
    CModalResponderScope scope([&](CModalRequest& r) {
        shown.push_back(r.text);
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(Add("PART9"), -1);
    EXPECT_EQ(Bytes("PART9"), before);
    // One message for the failed load and none for a store, because AddRec returns before it gets
    // that far.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ControlTest, StartFileCtrlsNeedsTheTrackerOn) {
    int windows = 0;
    // Both start as true, so the false values expected later can only come from the responder
    // having looked at an open window.
    bool manualShown = true, deleteShown = true;
    CModalResponderScope scope([&](CModalRequest& r) {
        if (auto* window = dynamic_cast<CTrackerDlg*>(r.window)) {
            ++windows;
            manualShown = window->GetDlgItem(206)->IsWindowVisible();
            deleteShown = window->GetDlgItem(233)->IsWindowVisible();
        }
        return INT_PTR(IDCANCEL);
    });
    // Refused before a dialog is built, hence the window count of 0.
    EXPECT_EQ(m_tracker.StartFileCtrls("PART7"), -2);
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(Add("PART7"), 1);

    m_tracker.SetTrackerOn();
    EXPECT_TRUE(m_tracker.IsTrackerActive());
    m_tracker.SetEditOn();
    // Cancels the SetEditOn just before it; the window then opens with both edit controls hidden.
    m_tracker.SetEditToolsOff();
    EXPECT_EQ(m_tracker.StartFileCtrls("PART7"), 0);
    EXPECT_EQ(windows, 1);
    EXPECT_FALSE(manualShown);
    EXPECT_FALSE(deleteShown);
    m_tracker.SetEditOn();
    EXPECT_EQ(m_tracker.StartFileCtrls("PART7"), 0);
    EXPECT_TRUE(manualShown);
    m_tracker.SetTrackerOff();
    EXPECT_FALSE(m_tracker.IsTrackerActive());
}

TEST_F(ControlTest, AFailedStoreIsReportedAndReturnsMinusOne) {
    // A folder that can be neither read nor made: the database loads as new, its store fails.
    TrackerProfile()->WriteProfileString(kTrackerSection, kTrackerFolderKey, "/proc/ornvik-tracker");
    std::vector<CString> shown, trace;
    // The sink writes into the local vector by reference, so it has to be removed again before
    // this test returns.
    AfxSetTraceSink([&](const char*, int, const std::string& text) { trace.push_back(text); });
    CModalResponderScope scope([&](CModalRequest& r) {
        shown.push_back(r.text);
        return INT_PTR(IDOK);
    });
    EXPECT_EQ(Add("PART7"), -1);
    AfxSetTraceSink(nullptr);
    // The missing database loads as new without a message; the one message comes from the store,
    // and the trace line naming the file comes on top of it.
    EXPECT_EQ(shown.size(), 1u);
    bool traced = false;
    for (const CString& line : trace) traced |= line.Find("PART7") != -1;
    EXPECT_TRUE(traced);
}

TEST_F(ControlTest, TheAboutBoxNamesTheControl) {
    CString caption;
    CModalResponderScope scope([&](CModalRequest& r) {
        caption = r.caption;
        return INT_PTR(IDOK);
    });
    m_tracker.AboutBox();
    EXPECT_EQ(caption, "About OrnTracker Control");
}

TEST_F(ControlTest, EveryMenuItemOfTheTrackerWindowReachesAHandlerThatTakesIt) {
    EXPECT_EQ(Add("PART7"), 1);
    m_tracker.SetTrackerOn();
    m_tracker.SetEditOn();
    // The placeholder makes the test fail if the tracker window never opens; an empty list has to
    // come from MenuGaps itself.
    std::vector<std::string> gaps = {"not opened"};
    CModalResponderScope scope([&](CModalRequest& r) {
        if (auto* window = dynamic_cast<CTrackerDlg*>(r.window)) gaps = MenuGaps(*window, window->GetMenu());
        return INT_PTR(IDCANCEL);
    });
    EXPECT_EQ(m_tracker.StartFileCtrls("PART7"), 0);
    EXPECT_EQ(gaps, std::vector<std::string>{});
    m_tracker.SetTrackerOff();
}
