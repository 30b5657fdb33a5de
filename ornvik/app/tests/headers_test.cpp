// The report header of Report Controls/Report Header and the run header that File/Run asks, opened as
// the operator opens them: the recent files, the fixture edits, the gauge study's next run, the date,
// the texts they store, the serial number the statistics database proposes, the tips and the placement.
#include <QComboBox>
#include <QFont>
#include <QWidget>
#include <vector>
#include "autorunfixture.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/placement.h"
#include "menudialog.h"
#include "ornvik/app/headerdialog.h"
#include "ornvik/app/progheader.h"
#include "ornvik/app/restartoptionsdlg.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/programstatdb.h"
#include "ornvik/ui/dateformat.h"

namespace {
// Drives both header dialogs through the main window's menu commands and checks what they show,
// what they store in the document and the profile, and what a run does after them.
// OpenReportHeader hands the open report header to a callback; RunHeaders does so for the run
// header and then pumps until no run is active. Callbacks carry their findings out in captured
// locals, because most checks are made after the dialog has closed. Document, profile and machine
// flags last from one opening to the next within a test, so the order of writes and openings
// matters.
constexpr const char* kSettings = "SYSTEM SETTINGS";
// The ids are declared by CProgHeader but are looked up in CHeaderDialog as well, so both dialogs
// have to keep the same id for the same control.
const int kFixtureIds[] = {CProgHeader::IDC_FIXTURE_GROUP, CProgHeader::IDC_FIXTURE1, CProgHeader::IDC_FIXTURE2,
                           CProgHeader::IDC_FIXTURE3};

class HeadersTest : public AutoRunFixture {
protected:
    // The base class runs first because it supplies m_frame. The header texts are copied before a
    // test can type others, and the save gives the document a file on disk to fall back on.
    void SetUp() override {
        AutoRunFixture::SetUp();
        m_saved = CurrentRunHeader(m_frame->Document().header);
        // A run header given up reopens the last file.
        m_header = SaveAs("Header.OVK");
    }
    // The texts go back while the window and its document still exist, so before the base class
    // takes them down. The test for null covers a set-up that never produced a window.
    void TearDown() override {
        if (m_frame) StoreRunHeader(m_saved, m_frame->Document().header);
        AutoRunFixture::TearDown();
    }

    // File/Save of the open program under the name in the inspection folder; the path.
    CString SaveAs(const char* name) {
        const CString path = PathJoin(AfxGetDefaultInspectionFolder(), name);
        // The name is put on the document before the command is sent, so the save writes to this
        // path.
        m_frame->Document().programFileName = path;
        m_frame->Document().askFileName = 0;
        m_frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with
        // a result does not allow.
        EXPECT_TRUE(FileExists(path)) << path;
        return path;
    }
    // The report header from its menu item.
    bool OpenReportHeader(const std::function<void(CHeaderDialog&)>& use, std::vector<CString>* messages = nullptr) {
        return OpenFromMenu<CHeaderDialog>(*m_frame, "Report &Header", use, {}, messages);
    }
    // File/Run from its menu item with the run's own outputs, the run header handed to use; the run is given
    // up with the answer use returns, and the restart offer at a run's end is closed.
    int RunHeaders(const std::function<int(CProgHeader&)>& use) {
        m_frame->m_ProgramRun.SetRunOutputs(nullptr);
        int shown = 0;
        // The scope has to outlive the pumping below, since a run goes on opening windows after
        // SendMessage has returned. The result type is spelled out because the branches return
        // values of different types.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CProgHeader*>(r.window)) {
                ++shown;
                return use(*dlg);
            }
            if (dynamic_cast<CRestartOptionsDlg*>(r.window)) return IDCANCEL;
            // Texts are collected over every call within one test and are not cleared here, so a
            // test that counts them has to allow for its earlier runs.
            if (r.kind == ModalKind::MessageBox) {
                m_runMessages.push_back(r.text);
                return IDOK;
            }
            // This report header was not opened by OpenReportHeader: it comes up by itself when a
            // cancelled run header leads to a new inspection. It is counted and closed at once.
            if (dynamic_cast<CHeaderDialog*>(r.window)) {
                ++m_reportHeaders;
                return IDCANCEL;
            }
            // An unexpected window fails the test but still gets its default answer, so the run
            // can come to an end.
            ADD_FAILURE() << r.Describe();
            return r.defaultResult;
        });
        m_frame->UpdateCmdUI();
        m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "&Run"));
        // Waits for the run to become inactive. The limit keeps a run that never ends from hanging
        // the whole suite.
        PumpUntil([this] { return !m_frame->Document().runStatus.Active(); }, 10000);
        // The count lets a test tell a header asked once from one that never came or came twice.
        return shown;
    }
    // A control counts as visible only while its parents are, so this is meaningful only inside a
    // callback, with the dialog still open. The id must exist in that dialog.
    static bool Shown(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

    // Taken in SetUp and put back in TearDown, so texts typed by one test do not reach the next.
    CRunHeaderTexts m_saved;
    CString m_header;
    std::vector<CString> m_runMessages;  // the message boxes a run showed
    int m_reportHeaders = 0;  // the report headers of new inspections that a run header led to
};

// The order of the two saves sets the order of the list: Second.OVK, saved last, is at index 0 and
// First.OVK at index 1. Choosing index 1 must change the name and the tip together, and the button
// must then open the full path behind the short name.
TEST_F(HeadersTest, TheRecentFilesFillTheComboAndLoadLastOpensTheChosenOne) {
    AddTestPoint();
    const CString first = SaveAs("First.OVK");
    SaveAs("Second.OVK");
    // Two entries: the fixture's own file leaves the list.
    AfxGetProfile().DeleteKey("Recent File List", "File3");
    {
        // Questions asked by File/New get their default answer. The braces end this responder
        // before the report header is opened.
        CModalResponderScope answer([](CModalRequest& r) { return r.defaultResult; });
        m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    }
    // With no name on the document now, the name found at the end of the test can only come from
    // the button.
    ASSERT_TRUE(m_frame->Document().programFileName.IsEmpty());
    std::vector<CString> items;
    CString shownName, tip;
    ASSERT_TRUE(OpenReportHeader([&](CHeaderDialog& dlg) {
        auto* combo = qobject_cast<QComboBox*>(dlg.GetDlgItem(CHeaderDialog::IDC_RECENT)->GetSafeHwnd());
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i) items.push_back(CString(combo->itemText(i).toStdString()));
        EXPECT_EQ(Read(&dlg, CHeaderDialog::IDC_RECENT_NAME), CString("Second.OVK")) << "the newest, chosen first";
        combo->setCurrentIndex(1);
        // Qt emits activated only for a choice made by the user. setCurrentIndex alone would leave
        // the dialog unaware of the new choice, so the signal is emitted by hand.
        emit combo->activated(1);
        shownName = Read(&dlg, CHeaderDialog::IDC_RECENT_NAME);
        tip = dlg.ToolTips().GetToolText(dlg.GetDlgItem(CHeaderDialog::IDC_LOAD_LAST));
        PressButton(&dlg, CHeaderDialog::IDC_LOAD_LAST);
    }));
    EXPECT_EQ(items, (std::vector<CString>{"Second.OVK", "First.OVK"}));
    EXPECT_EQ(shownName, CString("First.OVK"));
    EXPECT_EQ(tip, first) << "the tip follows the choice";
    // Work that the closing dialog left in the message queue has to be done before the document's
    // name is read.
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->Document().programFileName, first);
}

TEST_F(HeadersTest, FixtureReportingZeroHidesTheFixtureEditsInBothHeaders) {
    // Both settings are tried in one test, so a dialog that ignores the key fails in one of the
    // two passes.
    for (int reporting : {0, 1}) {
        AfxGetProfile().WriteProfileInt(kSettings, "Fixture Reporting", reporting);
        std::vector<bool> report, run;
        ASSERT_TRUE(OpenReportHeader([&](CHeaderDialog& dlg) {
            for (int id : kFixtureIds) report.push_back(Shown(dlg, id));
        }));
        EXPECT_EQ(RunHeaders([&](CProgHeader& dlg) {
                      for (int id : kFixtureIds) run.push_back(Shown(dlg, id));
                      return IDCANCEL;
                  }),
                  1);
        // One value for each id in kFixtureIds: 0 gives four times false, 1 gives four times true.
        // An id added to that array needs this 4 raised as well.
        const std::vector<bool> expected(4, reporting == 1);
        EXPECT_EQ(report, expected) << reporting;
        EXPECT_EQ(run, expected) << reporting;
    }
}

// The study's next run is the second trial of the first part, by Ann: asked, it is not counted yet.
TEST_F(HeadersTest, TheGaugeStudysOperatorAndTrialGoIntoBothHeadersAndItsButtonRunsItsProgram) {
    AddTestPoint();
    AddTestPoint();
    const CString study = SaveAs("Study.OVK");
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileString(kGaugeSection, "Current File", "Study.OVK");
    profile.WriteProfileString(kGaugeSection, "Oper 1", "Ann");
    profile.WriteProfileString(kGaugeSection, "Oper 2", "Bob");
    // Stored trial 1 and part 1 must come out as "Trial 2 of Part 1" in the note: the trial shown
    // is one above the stored one, the part is the stored one.
    profile.WriteProfileInt(kGaugeSection, "Current Trial", 1);
    profile.WriteProfileInt(kGaugeSection, "Current Part", 1);

    // Starts as true so that the check below fails if the callback never sets it.
    bool gaugeShown = true;
    ASSERT_TRUE(OpenReportHeader([&](CHeaderDialog& dlg) { gaugeShown = Shown(dlg, CHeaderDialog::IDC_GAUGE_RUN); }));
    EXPECT_FALSE(gaugeShown) << "no study in progress";

    // The other study keys were already there at the first opening, which showed no button, so
    // they are not enough without this one.
    profile.WriteProfileInt(kGaugeSection, "In Progress", 1);
    // The name is emptied so that finding the study's path later proves that the button had its
    // program opened.
    m_frame->Document().programFileName.Empty();
    CString status;
    ASSERT_TRUE(OpenReportHeader([&](CHeaderDialog& dlg) {
        gaugeShown = Shown(dlg, CHeaderDialog::IDC_GAUGE_RUN) && Shown(dlg, CHeaderDialog::IDC_GAUGE_STATUS);
        status = Read(&dlg, CHeaderDialog::IDC_GAUGE_STATUS);
        PressButton(&dlg, CHeaderDialog::IDC_GAUGE_RUN);
    }));
    EXPECT_TRUE(gaugeShown);
    EXPECT_EQ(status, CString("Study.OVK - (0 of 40 Completed)"));
    EXPECT_EQ(m_frame->Document().header.operatorName, CString("Ann")) << "stored before the run";
    EXPECT_EQ(ProfileText(kSettings, "Note"), CString("Trial 2 of Part 1"));

    CString shownOperator, shownNote;
    // The button only posts the open and the run, and the pumping in RunHeaders carries them out.
    // Exactly one run header may appear, although RunHeaders sends the Run command too.
    EXPECT_EQ(RunHeaders([&](CProgHeader& dlg) {
                  shownOperator = Read(&dlg, CProgHeader::IDC_OPERATOR);
                  shownNote = Read(&dlg, CProgHeader::IDC_NOTE);
                  return IDCANCEL;
              }),
              1)
        << "the posted open and run";
    // The study's points have no qualified stylus: after its header the run says so and stops.
    ASSERT_EQ(m_runMessages.size(), 1u);
    EXPECT_NE(m_runMessages[0].Find("holds no stylus"), -1) << m_runMessages[0].c_str();
    EXPECT_EQ(m_frame->Document().programFileName, study);
    EXPECT_EQ(shownOperator, CString("Ann"));
    EXPECT_EQ(shownNote, CString("Trial 2 of Part 1"));
    // A run given up at its header does not count as a completed part: the key is either missing
    // or still 0.
    EXPECT_EQ(profile.GetProfileInt(kGaugeSection, "Completed Parts", 0), 0);
    EXPECT_TRUE(m_frame->Document().pendingFileName.IsEmpty()) << "opened once";

    // The study's program gone: the button says so and the dialog stays.
    std::remove(study.c_str());
    std::vector<CString> told;
    bool stayed = false;
    ASSERT_TRUE(OpenReportHeader(
        [&](CHeaderDialog& dlg) {
            PressButton(&dlg, CHeaderDialog::IDC_GAUGE_RUN);
            // Read inside the callback, straight after the press: an action still at kNone means
            // that the button chose nothing and the dialog goes on.
            stayed = dlg.m_action == CHeaderDialog::kNone;
        },
        &told));
    EXPECT_TRUE(stayed);
    ASSERT_EQ(told.size(), 1u);
    // The message has to name the full path of the missing program.
    EXPECT_NE(told[0].Find(study.c_str()), -1) << told[0];
}

TEST_F(HeadersTest, UpdatePutsTheDateAndAcceptWritesTheFiveKeysUnderTheCaptionWithTheVersion) {
    CString caption, date, before, after;
    QFont dialogFont, editFont;
    ASSERT_TRUE(OpenReportHeader([&](CHeaderDialog& dlg) {
        dlg.GetWindowText(caption);
        dialogFont = dlg.GetSafeHwnd()->font();
        editFont = dlg.GetDlgItem(CProgHeader::IDC_NOTE)->GetSafeHwnd()->font();
        const std::pair<int, const char*> typed[] = {
            {CProgHeader::IDC_DRAWING, "D-100"}, {CProgHeader::IDC_PART, "Bracket"}, {CProgHeader::IDC_SERIAL, "S-7"},
            {CProgHeader::IDC_OPERATOR, "Ann"},  {CProgHeader::IDC_NOTE, "first off"}};
        for (const auto& [id, text] : typed) Type(&dlg, id, text);
        // The date is cleared first, so the text read after the press can only come from the
        // Update button.
        Type(&dlg, CProgHeader::IDC_DATE, "");
        // The time is taken on both sides of the press. If the formatted text changes in between,
        // the dialog's date still equals one of the two.
        before = FormatNow(kNowUsFormat);
        PressButton(&dlg, CProgHeader::IDC_UPDATE);
        after = FormatNow(kNowUsFormat);
        date = Read(&dlg, CProgHeader::IDC_DATE);
        EXPECT_TRUE(PressCaption(&dlg, "&Accept"));
    }));
    EXPECT_EQ(caption, "Inspection Report Header - Ornvik " + AfxLoadString(1));
    // Arial 10: 13 pixels on a screen of 96 dots an inch, which the edits take too.
    for (const QFont& font : {dialogFont, editFont}) {
        EXPECT_EQ(font.family(), QString("Arial"));
        // 10 points at 96 dots an inch are 10 * 96 / 72 = 13.3, taken as 13 pixels. A QFont whose
        // size was set in points would report -1 here.
        EXPECT_EQ(font.pixelSize(), 13);
    }
    EXPECT_TRUE(date == before || date == after) << date << " between " << before << " and " << after;
    EXPECT_EQ(m_frame->Document().header.inspectionDate, date);
    EXPECT_EQ(ProfileText(kSettings, "Drawing Number"), CString("D-100"));
    EXPECT_EQ(ProfileText(kSettings, "Part Name"), CString("Bracket"));
    EXPECT_EQ(ProfileText(kSettings, "Serial Number"), CString("S-7"));
    EXPECT_EQ(ProfileText(kSettings, "Operator"), CString("Ann"));
    EXPECT_EQ(ProfileText(kSettings, "Note"), CString("first off"));
    // Accept also writes the serial number into the program itself, as the description of step
    // 1072 in program object 1.
    const ent_tp* serial = m_frame->Document().GetProgramObject(1)->FindStep(1072);
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(serial->description, CString("S-7")) << "written into the program";

    CString runCaption;
    // The returned count is not needed: if no run header appeared, runCaption would stay empty and
    // the comparison would fail.
    RunHeaders([&](CProgHeader& dlg) {
        dlg.GetWindowText(runCaption);
        return IDCANCEL;
    });
    EXPECT_EQ(runCaption, caption) << "the run header's caption is the report header's";
}

// "R&un File" runs only a program of more than one step; its command on one step keeps the dialog.
TEST_F(HeadersTest, RunFileOnAProgramOfOneStepShows1242AndTheDialogStays) {
    // Replaces the fixture's program with one that holds a single header step, the longest program
    // for which Run File stays disabled.
    m_frame->Document().DeleteProgramObject(1);
    m_frame->AddFeature(NewHeaderStep());
    ASSERT_EQ(Program().steps->GetCount(), 1);
    bool enabled = true, stayed = false;
    std::vector<CString> told;
    ASSERT_TRUE(OpenReportHeader(
        [&](CHeaderDialog& dlg) {
            enabled = dlg.GetDlgItem(CHeaderDialog::IDC_RUN_FILE)->IsWindowEnabled();
            // A disabled button cannot be clicked, so its command is sent straight to the dialog.
            // This reaches the check in the handler, which has to refuse by itself.
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CHeaderDialog::IDC_RUN_FILE, BN_CLICKED), 0);
            stayed = dlg.IsWindow() && dlg.m_action == CHeaderDialog::kNone;
        },
        &told));
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(told, std::vector<CString>{AfxLoadString(1242)});

    // The point is the second step, and two steps are enough to enable the button.
    AddTestPoint();
    ASSERT_TRUE(OpenReportHeader([&](CHeaderDialog& dlg) {
        enabled = dlg.GetDlgItem(CHeaderDialog::IDC_RUN_FILE)->IsWindowEnabled();
    }));
    EXPECT_TRUE(enabled);
}

// The database proposes "1" for a fresh holder: it is taken only where no serial number stands.
TEST_F(HeadersTest, TheSerialTypedForTheLastRunStaysAndOnlyAnEmptyOneTakesTheDatabasesProposal) {
    const CString path = SaveAs("Serial.OVK");
    ASSERT_TRUE(AfxEnsureFolder(OutputFolder("Default OrnStat Dir", "OrnStat Data")));
    CProgramStatDb db;
    ASSERT_TRUE(db.LoadStoreProgramFile(true, true, path, false));
    for (const char* serial : {"S-41", ""}) {
        // "S-41" is expected back unchanged, while the empty text is expected to turn into "1".
        const CString expected = *serial ? serial : "1";
        m_frame->Document().header.serialNumber = serial;
        CString report, run;
        ASSERT_TRUE(OpenReportHeader([&](CHeaderDialog& dlg) { report = Read(&dlg, CProgHeader::IDC_SERIAL); }));
        // Set again because the report header may have changed the document's serial number. Both
        // dialogs must start from the same one.
        m_frame->Document().header.serialNumber = serial;
        RunHeaders([&](CProgHeader& dlg) {
            run = Read(&dlg, CProgHeader::IDC_SERIAL);
            return IDCANCEL;
        });
        EXPECT_EQ(report, expected) << serial;
        EXPECT_EQ(run, expected) << serial;
    }
}

TEST_F(HeadersTest, TheTipsOfBothHeadersAreActiveOnlyWithTheTooltipBit) {
    for (bool tips : {false, true}) {
        systemState.machineFlags.SetBits(CMMflags::ToolTips, tips);
        // Both start as the opposite of what is expected, so a dialog that never opened cannot
        // pass.
        bool reportActive = !tips, runActive = !tips;
        CString serialTip, recoverTip, okTip;
        ASSERT_TRUE(OpenReportHeader([&](CHeaderDialog& dlg) {
            reportActive = dlg.ToolTips().IsActive();
            serialTip = dlg.ToolTips().GetToolText(dlg.GetDlgItem(CProgHeader::IDC_SERIAL));
            recoverTip = dlg.ToolTips().GetToolText(dlg.GetDlgItem(CHeaderDialog::IDC_RECOVER));
        }));
        RunHeaders([&](CProgHeader& dlg) {
            runActive = dlg.ToolTips().IsActive();
            okTip = dlg.ToolTips().GetToolText(dlg.GetDlgItem(IDOK));
            return IDCANCEL;
        });
        EXPECT_EQ(reportActive, tips);
        EXPECT_EQ(runActive, tips);
        // The tip texts are there in both passes: the flag decides whether tips are active, not
        // whether they are registered.
        EXPECT_EQ(serialTip, CString("Enter a serial number for this part."));
        EXPECT_EQ(recoverTip, CString("Recover last inspection file. Only available on a new startup or re-start."));
        EXPECT_EQ(okTip, CString("Accepts all entries and continues operations."));
    }
}

TEST_F(HeadersTest, CancelOfTheRunHeaderStartsANewInspectionWithTheOptionWordsBitTwo) {
    const CString path = SaveAs("Cancelled.OVK");
    // The pass without the flag comes first because it leaves the saved program open, which the
    // second pass needs. The second ends with an unnamed document.
    for (bool newInspection : {false, true}) {
        systemState.machineFlags.SetBits(CMMflags::FastStartMenus, newInspection);
        // RunHeaders only adds to this counter, so each pass has to start it at zero.
        m_reportHeaders = 0;
        EXPECT_EQ(RunHeaders([&](CProgHeader& dlg) {
                      PressButton(&dlg, IDCANCEL);
                      return IDCANCEL;
                  }),
                  1);
        // A run cancelled at its header is not counted, with or without the flag.
        EXPECT_EQ(m_frame->m_ProgramRun.m_run.runCounter, 0);
        EXPECT_EQ(m_reportHeaders, newInspection ? 1 : 0);
        if (newInspection) {
            EXPECT_TRUE(m_frame->Document().programFileName.IsEmpty()) << "a new inspection";
            EXPECT_EQ(m_frame->Document().GetProgramObject(2), nullptr) << "the master is gone";
        } else {
            EXPECT_EQ(m_frame->Document().programFileName, path) << "the program reopened";
        }
    }
}

TEST_F(HeadersTest, TheRunHeaderOpensAgainWhereItWasLeftMaximisedToo) {
    RunHeaders([](CProgHeader& dlg) {
        dlg.ShowWindow(SW_MAXIMIZE);
        return IDCANCEL;
    });
    WINDOWPLACEMENT wp{};
    // The placement is read from the profile after the dialog has closed, which shows that it is
    // stored on Cancel too.
    ASSERT_TRUE(AfxReadWindowPlacement("Settings", "ProgHdr", wp));
    EXPECT_EQ(wp.showCmd, UINT(SW_SHOWMAXIMIZED));
    bool zoomed = false;
    RunHeaders([&](CProgHeader& dlg) {
        zoomed = dlg.IsZoomed();
        // Restoring the window before it closes proves that the normal state is stored as well.
        // Otherwise a stored maximised state would stay for good.
        dlg.ShowWindow(SW_RESTORE);
        return IDCANCEL;
    });
    EXPECT_TRUE(zoomed);
    ASSERT_TRUE(AfxReadWindowPlacement("Settings", "ProgHdr", wp));
    EXPECT_EQ(wp.showCmd, UINT(SW_SHOWNORMAL));
}
}  // namespace
