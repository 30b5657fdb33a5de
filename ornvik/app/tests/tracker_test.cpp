// The inspection tracker hosted by the main window, with the real control library registered in place
// of the stand-in: the end of a run appends its record, and the "OrnTracker" command opens the
// tracker window on the program's database.
#include <gtest/gtest.h>
#include <filesystem>
#include "autorunfixture.h"
#include "controls/orntracker/trackerdatabase.h"
#include "controls/orntracker/trackerdlg.h"
#include "framework/core/paths.h"
#include "framework/core/file.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/printdialog.h"
#include "tests/support/testhome.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/reportfilter.h"
#include "ornvik/report/reportlisting.h"
#include "ornvik/report/tests/pdftext.h"
#include "ornvik/results/resultwin.h"
#include "menudialog.h"

namespace {
// Checks that the end of a run leaves one record in the tracker database and that its counts do
// not depend on what the results window shows. The records come from a whole run, from the
// File/Run menu item or from a direct AddTrackerRecord call; the tests then load the database file
// named after the program and compare. The report filter and the machine flags are global state,
// so a test that filters circles out sets the filter back to all kinds at its end.
class TrackerHostTest : public AutoRunFixture {
protected:
    // Calls the set-up of AppTest directly and does the remaining steps itself, so that the
    // tracker library is registered after the base set-up and before Start brings up the main
    // window.
    void SetUp() override {
        AppTest::SetUp();
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(ORNVIK_TRACKER_LIBRARY, &error), CTL_OK) << error;
        ASSERT_NE(Start(), nullptr);
        m_frame->m_ProgramRun.SetRunOutputs(&outputs);
        // Taken before a test sets TrackerActive, so the saved word is free of that change.
        m_savedOptions = systemState.machineFlags.GetWord();
        // A header is added only when the program has no steps, which keeps a program that already
        // has one from getting a second.
        if (!Program().steps || Program().steps->IsEmpty()) m_frame->AddFeature(NewHeaderStep());
        // The database takes its name from this file name without folder and extension: PART7.OVK
        // gives PART7.OTR, the default of DatabaseFile.
        m_frame->Document().programFileName = "/parts/PART7.OVK";
        m_frame->Document().header.operatorName = "ANN";
        m_frame->Document().header.serialNumber = "S9";
        m_frame->Document().header.headerText1 = "F1";
    }
    // The results window's fixture program under the name: 13 characteristics, one in zone 2 and two out
    // of tolerance.
    void OpenResultsFixture(const char* name) {
        // The fixture is copied under the wanted name because the database is named after the
        // program; each test that opens it thus gets a database of its own, such as PART8.OTR.
        const std::vector<BYTE> fixture = ReadWholeFile(ORNVIK_RESULTS_TESTDATA "/fixture.ovk");
        const CString program = CString(TestHome()) + "/" + name + ".OVK";
        WriteFileAtomically(program.c_str(), fixture.data(), fixture.size());
        // Questions raised while the file opens are answered with No.
        ASSERT_TRUE(OpenThroughFileMenu(program, [](CModalRequest&) { return INT_PTR(IDNO); }));
    }
    // File/Print into a PDF file, read back as text.
    CString PrintedText(const char* name) {
        const std::filesystem::path pdf = std::filesystem::path(TestHome()) / (std::string(name) + ".pdf");
        // A file left from an earlier print would otherwise be read as the result of this one.
        std::filesystem::remove(pdf);
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            // Only the print dialog gets the output file and OK; other windows get their default
            // answer.
            auto* dialog = dynamic_cast<CPrintDialog*>(request.window);
            if (!dialog) return request.defaultResult;
            dialog->SetOutputFile(pdf.c_str());
            return IDOK;
        });
        QAction* print = MenuBarItem(m_frame, {"&File", "&Print..."});
        // The failure comes back as text, so the caller's search for the watermark fails and
        // prints this reason.
        if (!print) return "no File/Print";
        print->trigger();
        AfxPumpUntilIdle();
        return PdfText(pdf.c_str());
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
    // The times are compared as formatted text, so a difference finer than the format shows does
    // not count.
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
    // The responder copies what the window shows into the outer strings. If the tracker window
    // does not open, both stay empty and the comparisons below fail.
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
    OpenResultsFixture("PART8");
    // The record is appended without a run, from the characteristics of the program just opened.
    m_frame->AddTrackerRecord();
    ASSERT_TRUE(FileExists(DatabaseFile("PART8")));
    auto db = CTrackerDatabase::Load(DatabaseFile("PART8"));
    ASSERT_EQ(db->CountRecords(), 1);
    const CTrackerAttrib* r = db->RecordAt(0);
    // The five counts split the total without overlap: 10 in zone A, 0 in B, 1 in C, 0 in D and 2
    // out of tolerance make 13. The fixture's characteristic in zone 2 is the one counted in
    // m_zoneCCount.
    EXPECT_EQ(r->m_totalAttributes, 13);
    EXPECT_EQ(r->m_zoneBCount, 0);
    EXPECT_EQ(r->m_zoneCCount, 1);
    EXPECT_EQ(r->m_zoneDCount, 0);
    EXPECT_EQ(r->m_ootCount, 2);
    EXPECT_EQ(r->m_zoneACount, 10);
}

// The run's counts are its characteristics', whatever the results window shows: the tracker record, the
// digital out-of-tolerance line and the printed watermark are the same with the window shown, hidden, or
// its list filtered to leave the circles (one of them out of tolerance) out.
TEST_F(TrackerHostTest, ARunCountsAlikeWithTheResultsShownHiddenOrFiltered) {
    OpenResultsFixture("PART9");
    ResultWin& results = m_frame->m_ResultWin;
    // The order matters, since each pass starts from the window state the one before it left.
    const enum Shown { Listed, Hidden, CirclesFiltered } shown[] = {Listed, Hidden, CirclesFiltered};
    for (Shown s : shown) {
        if (s == Hidden) results.ShowWindow(SW_HIDE);
        if (s == CirclesFiltered) {
            // The hidden pass came just before, so the window is shown again first.
            results.ShowWindow(SW_SHOW);
            ASSERT_TRUE(OpenFromMenu<CReportFilter>(*m_frame, "&Apply Filters", [](CReportFilter& dlg) {
                // Pressing the box toggles it. The check after it makes sure that the box was
                // ticked before and that circles are now left out.
                PressButton(&dlg, CReportFilter::kBoxIds[2]);
                ASSERT_FALSE(dlg.IsDlgButtonChecked(CReportFilter::kBoxIds[2])) << "circles";
                PressCaption(&dlg, "OK");
            }));
            ASSERT_FALSE(systemState.reportFilter.TestBits(ReportFlags::Circles));
        }
        ASSERT_EQ(results.IsWindowVisible() != FALSE, s != Hidden) << s;
        // The run: its counts start afresh, every step is output as it is measured, then the run ends.
        m_frame->Document().characteristicCounts = {};
        const MainObject* steps = m_frame->Document().GetProgramObject(1);
        ASSERT_TRUE(steps && steps->steps);
        // GetNext returns the step at pos and moves pos on, so the loop ends after the last step.
        for (POSITION pos = steps->steps->GetHeadPosition(); pos;)
            m_frame->Program().OutputFeature(static_cast<ent_tp*>(steps->steps->GetNext(pos)), 0, false);
        // The line is cleared first, so a non-zero reading below can only come from this pass's
        // SetCycleDoneOutputs and not from the pass before.
        m_frame->Machine().DigitalIO().SetChannel(10, false);
        m_frame->Machine().SetCycleDoneOutputs();
        EXPECT_NE(m_frame->Machine().DigitalIO().GetChannel(10), 0u) << "out-of-tolerance line, " << s;
        EXPECT_EQ(CDocumentListing(m_frame->Document()).OutOfToleranceCount(), 2) << "the watermark's count, " << s;
        m_frame->AddTrackerRecord();
    }
    // The filter is global and is set back before the database checks, so a failure there does not
    // leave circles filtered out.
    systemState.reportFilter.SetWord(ReportFlags::AllKinds);
    auto db = CTrackerDatabase::Load(DatabaseFile("PART9"));
    // The three passes append to the same PART9 database, in order, so record i belongs to
    // shown[i].
    ASSERT_EQ(db->CountRecords(), 3);
    for (int i = 0; i < 3; ++i) {
        const CTrackerAttrib* r = db->RecordAt(i);
        EXPECT_EQ(r->m_totalAttributes, 13) << shown[i];
        EXPECT_EQ(r->m_zoneCCount, 1) << shown[i];
        EXPECT_EQ(r->m_ootCount, 2) << shown[i];
    }
}

// A run on the machine counts its out-of-tolerance circle whether the results window is hidden or its list
// filtered to leave circles out: the tracker record, the digital out-of-tolerance line and the printed
// watermark all have it.
TEST_F(TrackerHostTest, ARunCountsItsOutOfToleranceCircleWithTheResultsHiddenOrFiltered) {
    // These two profile entries switch the out-of-tolerance message on and give its text, which is
    // then looked for in the printed pages.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "OOT Msg Flag", 1);
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "OOT Msg Text", "REJECTED PART");
    ResultWin& results = m_frame->m_ResultWin;
    const struct {
        const char* name;
        bool hidden;
    } cases[] = {{"results hidden", true}, {"circles filtered out", false}};
    // Counts on across the cases, because both append to the same PART7 database: one record after
    // the first case, two after the second.
    int records = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The program afresh: the header and the circle.
        m_frame->Document().DeleteProgramObject(1);
        m_frame->AddFeature(NewHeaderStep());
        AddOutOfToleranceCircle();
        results.ShowWindow(c.hidden ? SW_HIDE : SW_SHOW);
        if (!c.hidden) {
            ASSERT_TRUE(OpenFromMenu<CReportFilter>(*m_frame, "&Apply Filters", [](CReportFilter& dlg) {
                PressButton(&dlg, CReportFilter::kBoxIds[2]);
                PressCaption(&dlg, "OK");
            }));
        }
        // One comparison serves both cases: with the window hidden the circles bit must still be
        // set, and with the filter applied it must be clear.
        ASSERT_EQ(systemState.reportFilter.TestBits(ReportFlags::Circles), c.hidden);
        ASSERT_EQ(results.IsWindowVisible() == FALSE, c.hidden);

        QAction* run = MenuBarItem(m_frame, {"&File", "&Run"});
        ASSERT_TRUE(run && run->isEnabled());
        run->trigger();
        // The run may still be going when trigger returns, so messages are pumped until its status
        // is no longer active. Reading the database earlier could miss the record.
        ASSERT_TRUE(PumpUntil([this] { return !m_frame->Document().runStatus.Active(); }, 10000));

        auto db = CTrackerDatabase::Load(DatabaseFile());
        ASSERT_EQ(db->CountRecords(), ++records);
        const CTrackerAttrib* r = db->RecordAt(records - 1);
        EXPECT_EQ(r->m_totalAttributes, 3) << "the size and the centre's X and Y";
        EXPECT_EQ(r->m_ootCount, 1);
        // The line is tested twice. Here the run itself must have set it; then it is cleared, and
        // SetCycleDoneOutputs must set it again from the same counts.
        EXPECT_NE(m_frame->Machine().DigitalIO().GetChannel(10), 0u) << "the run's end";
        m_frame->Machine().DigitalIO().SetChannel(10, false);
        m_frame->Machine().SetCycleDoneOutputs();
        EXPECT_NE(m_frame->Machine().DigitalIO().GetChannel(10), 0u) << "the cell's cycle done";
        // Each case prints to a file of its own, so both PDFs can be looked at afterwards.
        const CString printed = PrintedText(c.hidden ? "tracker-hidden" : "tracker-filtered");
        EXPECT_NE(printed.find("REJECTED PART"), CString::npos) << printed;
    }
    systemState.reportFilter.SetWord(ReportFlags::AllKinds);
}
