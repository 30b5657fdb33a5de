// The main window's stylus commands: the "Probes / Sensor Manager" sheets, a stylus entered by its
// diameter, the stylus database manager, and when they are open to the operator.
#include <functional>
#include <vector>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/cmmflags.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/probesheet.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusscr200.h"
#include "ornvik/probe/stylusnamedlg.h"
#include "ornvik/probe/tests/probetest.h"
#include "ornvik/ui/dataentry.h"
#include "apptest.h"
#include "operator.h"

namespace {
// The fixture opens the real main window over a stylus database holding three known styli, and the
// tests reach the code through WM_COMMAND as a menu would. The modal windows a command opens are
// answered by responder scopes, so a scope has to be in place before its command is sent. The
// database and systemState are shared globals: what a test sets there stays until TearDown clears
// it.
class StylusCommandsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        systemState.logFlags.SetWord(LOG_GENERAL);
        // Styli 1, 2 and 3, the first the reference, the last current.
        StylusDb& db = TheStylusDb();
        db.Reset();
        for (int id = 1; id <= 3; ++id) {
            auto* s = new Stylus_tp;
            s->id = id;
            s->qualType = 0;
            s->diameter = 0.1 * id;
            ASSERT_TRUE(db.AddOrReplace(s));
        }
        // The cancel and close tests count on stylus 3 being the current one at the start.
        db.SelectStylus(3, 0);
    }
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        m_frame->Document().session.hitsTaken = 0;
        // SetWord replaces the whole word, so head, rack and lock options set by a test all go at
        // once.
        systemState.machineFlags.SetWord(0);
        systemState.logFlags.SetWord(0);
        TheStylusDb().Reset();
        AppTest::TearDown();
    }
    // SendMessage comes back only when the handler is done, which for a modal command means after
    // its window has closed. The pump then deals with whatever the handler posted.
    void Command(UINT id) {
        m_frame->SendMessage(WM_COMMAND, id, 0);
        AfxPumpUntilIdle();
    }
    // This asks the command's own update handler, as a menu does before it shows. TRUE disables a
    // command that has no handler, so an unrouted command also counts as grayed.
    bool Grayed(UINT id) {
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(m_frame, TRUE);
        return !state.m_bEnabled;
    }
    int StepCount() { return m_frame->Document().GetProgramObject(1)->steps->GetCount(); }

    // Runs the command; its sheet is driven, then cancelled as the operator cancels it.
    void RunSheet(UINT command, const std::function<void(CPropertySheet&)>& drive) {
        int sheets = 0;
        // The responder runs while the sheet is open, so drive sees live pages and the command has
        // not yet returned.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* sheet = dynamic_cast<CPropertySheet*>(r.window);
            // A window of another kind fails the test but is still cancelled, so the command can
            // finish.
            if (!sheet) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            ++sheets;
            drive(*sheet);
            sheet->PressButton(PSBTN_CANCEL);
            return IDCANCEL;
        });
        Command(command);
        // With no sheet opened, drive would never run and its expectations would pass unnoticed;
        // the count rules that out.
        EXPECT_EQ(sheets, 1) << command;
    }
};
}  // namespace

TEST_F(StylusCommandsTest, TheManagerIsAWizardOfTheProbeSheetWithItsPages) {
    using namespace ProbePage;
    systemState.machineFlags.SetWord(CMMflags::MotorizedHead);
    RunSheet(ID_STYLUS_MANAGER, [](CPropertySheet& sheet) {
        EXPECT_NE(dynamic_cast<ProbeSheet*>(&sheet), nullptr);
        EXPECT_TRUE(sheet.IsWizard());
        CString caption;
        sheet.GetWindowText(caption);
        EXPECT_EQ(caption, "Probes / Sensor Manager");
        // The vectors are compared in order, so moving a page fails this as much as dropping one.
        // The head controls page is expected with the motorized head flag set above.
        EXPECT_EQ(PageTemplates(sheet), (std::vector<UINT>{kStylusManager, kQualify, kHeadControls, kQualification,
                                                        kEnterDiameter, kReQualify}));
    });
    EXPECT_EQ(ReadLog("OrnTrace.txt").Find("is not available"), -1);
    EXPECT_EQ(OpenSetupPage(), nullptr);
}

TEST_F(StylusCommandsTest, ClosingTheManagerLeavesTheStylusCurrentAtCloseAndRecordsNoStep) {
    StylusDb& db = TheStylusDb();
    // Each act runs while the manager is open, and current is the id expected after the cancel.
    // Cancelling does not roll the choice back: selecting 2 inside the sheet leaves 2 current.
    const struct {
        const char* what;
        std::function<void()> act;
        int current;  // -1 for none
    } cases[] = {
        {"nothing changed", [] {}, 3},
        {"another stylus made current", [&db] { db.SelectStylus(2, 0); }, 2},
        {"the default record made current", [&db] { db.SelectStylus(0, 0); }, 0},
        {"no stylus current", [&db] { db.SetCurrent(nullptr); }, -1},
        {"the rack set-up's edge finder current", [&db] { db.AddEdgeFinder(); }, StylusDb::kEdgeFinderId},
    };
    for (const auto& c : cases) {
        // Each case starts from stylus 3 again, or it would inherit the choice of the case before.
        db.SelectStylus(3, 0);
        const int steps = StepCount();
        RunSheet(ID_STYLUS_MANAGER, [&](CPropertySheet&) { c.act(); });
        // Id 0 is the default record, a valid current stylus, so "none" needs the separate value
        // -1.
        EXPECT_EQ(db.GetCurrent() ? db.GetCurrent()->id : -1, c.current) << c.what;
        EXPECT_EQ(StepCount(), steps) << c.what;
        // This runs after every case, including those that added no edge finder.
        db.RemoveStylus(StylusDb::kEdgeFinderId);
    }
}

TEST_F(StylusCommandsTest, EnteringADiameterLeavesTheDefaultRecordAndTheOneStylusEntered) {
    StylusDb& db = TheStylusDb();
    const int steps = StepCount();
    CString prompt, label;
    {
        // The inner block ends the responder's scope before the results are checked. The prompt
        // and label are copied out because the dialog is gone by then.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* entry = dynamic_cast<CDataEntry*>(r.window);
            if (!entry) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            prompt = Read(entry, CDataEntry::IDC_PROMPT);
            label = Read(entry, CDataEntry::IDC_LABEL);
            EXPECT_EQ(Read(entry, CDataEntry::IDC_MAXIMUM), "10");
            Type(entry, CDataEntry::IDC_VALUE, "0.25");
            PressButton(entry, IDOK);
            return IDOK;
        });
        Command(ID_STYLUS_ENTER_DIAMETER);
    }
    EXPECT_EQ(prompt, "Enter the Diameter for this stylus.");
    EXPECT_EQ(label, "Enter New Value :");
    // Styli 1, 2 and 3 from SetUp are gone, and the entered one takes id 1 beside the default
    // record 0.
    EXPECT_EQ(Ids(db), (std::vector<int>{0, 1}));
    Stylus_tp* entered = db.FindStylus(1);
    ASSERT_NE(entered, nullptr);
    // The old stylus 1 had qualType 0 and diameter 0.1, so 3 and 0.25 prove that this is the
    // entered stylus and not the one SetUp added.
    EXPECT_EQ(entered->qualType, 3);
    EXPECT_DOUBLE_EQ(entered->diameter, 0.25);
    EXPECT_EQ(entered->offset[0], 0.0);
    EXPECT_EQ(entered->offset[1], 0.0);
    EXPECT_EQ(entered->offset[2], 0.0);
    EXPECT_EQ(db.GetReferenceStylus(), entered);
    EXPECT_EQ(db.GetCurrent(), entered);
    EXPECT_EQ(db.GetPendingStylus(), nullptr);
    EXPECT_EQ(StepCount(), steps);
    // A second database object reads the stored copy, which shows that the change was saved and
    // not just made in memory.
    StylusDb stored;
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(Ids(stored), (std::vector<int>{0, 1}));
}

TEST_F(StylusCommandsTest, CancellingTheDiameterEntryLeavesTheDatabase) {
    StylusDb& db = TheStylusDb();
    {
        CModalResponderScope scope([](CModalRequest& r) -> INT_PTR {
            EXPECT_NE(dynamic_cast<CDataEntry*>(r.window), nullptr) << r.Describe();
            return IDCANCEL;
        });
        Command(ID_STYLUS_ENTER_DIAMETER);
    }
    // SetUp adds 1, 2 and 3 itself; 0 is the default record that stands beside them.
    EXPECT_EQ(Ids(db), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_NE(db.GetCurrent(), nullptr);
    EXPECT_EQ(db.GetCurrent()->id, 3);
}

TEST_F(StylusCommandsTest, TheHeadControlsReloadTheFeatureBarWhenTheyClose) {
    CToolBar& bar = m_frame->m_Toolbars[MainWnd::TB_FEATURES];
    const int buttons = bar.GetCount();
    const UINT one[] = {ID_UNDO};
    // Cutting the bar down to one button makes the reload visible: the count stays 1 while the
    // sheet is open and returns to the saved number once it closes.
    bar.SetButtons(one, 1);
    systemState.machineFlags.SetWord(CMMflags::MotorizedHead);
    RunSheet(ID_STYLUS_HEAD_CONTROLS, [&](CPropertySheet& sheet) {
        // Unlike the manager, this command opens a plain property sheet with a single page.
        EXPECT_EQ(dynamic_cast<ProbeSheet*>(&sheet), nullptr);
        EXPECT_EQ(PageTemplates(sheet), (std::vector<UINT>{ProbePage::kHeadControls}));
        EXPECT_EQ(bar.GetCount(), 1);
    });
    EXPECT_EQ(bar.GetCount(), buttons);
}

TEST_F(StylusCommandsTest, TheRackSetupSheetsHoldTheirPages) {
    using namespace ProbePage;
    // The rack option picks the command's rack type, and both types expect the same three pages.
    // The head variants add the motorized head flag and expect the head controls page in front of
    // them.
    const struct {
        UINT command;
        DWORD options;
        std::vector<UINT> pages;
    } cases[] = {
        {ID_STYLUS_SCR200_SETUP, CMMflags::Scr200, {kRackOrientation, kRackBayGeometry, kRackSetup}},
        {ID_STYLUS_MCR20_SETUP, CMMflags::Mcr20, {kRackOrientation, kRackBayGeometry, kRackSetup}},
        {ID_STYLUS_SCR200_HEAD_SETUP, CMMflags::Scr200 | CMMflags::MotorizedHead,
         {kHeadControls, kRackOrientation, kRackBayGeometry, kRackSetup}},
        {ID_STYLUS_MCR20_HEAD_SETUP, CMMflags::Mcr20 | CMMflags::MotorizedHead,
         {kHeadControls, kRackOrientation, kRackBayGeometry, kRackSetup}},
    };
    for (const auto& c : cases) {
        systemState.machineFlags.SetWord(c.options);
        RunSheet(c.command, [&](CPropertySheet& sheet) {
            EXPECT_TRUE(sheet.IsWizard()) << c.command;
            EXPECT_EQ(PageTemplates(sheet), c.pages) << c.command;
        });
        EXPECT_EQ(OpenSetupPage(), nullptr) << c.command;
    }
}

TEST_F(StylusCommandsTest, TheDatabaseManagerIsItsDialog) {
    int dialogs = 0;
    // This responder stays in force to the end of the test, so it covers the command below.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        EXPECT_NE(dynamic_cast<CStylusNameDlg*>(r.window), nullptr) << r.Describe();
        ++dialogs;
        return IDCANCEL;
    });
    Command(ID_STYLUS_DB_MANAGER);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(StylusCommandsTest, TheManagersAreClosedDuringARun) {
    const UINT managers[] = {ID_STYLUS_MANAGER, ID_STYLUS_EDIT_CONTROL, ID_STYLUS_DB_MANAGER};
    // The commands are first shown to be open, so the graying that follows can be put down to the
    // run.
    for (UINT id : managers) EXPECT_FALSE(Grayed(id)) << id;
    m_frame->Document().runStatus.Start(3);
    for (UINT id : managers) EXPECT_TRUE(Grayed(id)) << id;
    m_frame->Document().runStatus.Clear();

    // The file lock, and hits already taken in hard-probe mode, close the stylus manager and the list, not
    // the database manager.
    systemState.machineFlags.SetBits(CMMflags::FileLock, true);
    EXPECT_TRUE(Grayed(ID_STYLUS_MANAGER));
    EXPECT_TRUE(Grayed(ID_STYLUS_EDIT_CONTROL));
    EXPECT_FALSE(Grayed(ID_STYLUS_DB_MANAGER));
    // Each condition is lifted before the next is tried, so that it is tested alone.
    systemState.machineFlags.SetBits(CMMflags::FileLock, false);

    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Hard Probe Support", 1);
    // The hard-probe setting by itself closes nothing; it takes hits as well, here 2.
    EXPECT_FALSE(Grayed(ID_STYLUS_MANAGER));
    m_frame->Document().session.hitsTaken = 2;
    EXPECT_TRUE(Grayed(ID_STYLUS_MANAGER));
    EXPECT_TRUE(Grayed(ID_STYLUS_EDIT_CONTROL));
    EXPECT_FALSE(Grayed(ID_STYLUS_DB_MANAGER));
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Hard Probe Support", 0);
    // The 2 hits are still there, but with the setting back at 0 they no longer count.
    EXPECT_FALSE(Grayed(ID_STYLUS_MANAGER));
}

TEST_F(StylusCommandsTest, TheQualifyMenuOffersTheManagers) {
    // The item is looked up by its full text, ampersand included, so a changed mnemonic fails here
    // too.
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "&Stylus Manager"), UINT(ID_STYLUS_MANAGER));
    EXPECT_EQ(MenuCommandByText(m_frame->GetMenu(), "Stylus Db &Manager"), UINT(ID_STYLUS_DB_MANAGER));
}

TEST_F(StylusCommandsTest, TheBayStatusSheetShowsTheBaysAndTheManagerAssignsThem) {
    // Both commands lead to the same page class, and status tells which of its two faces is
    // expected.
    const struct {
        UINT command;
        bool status;
    } cases[] = {{ID_STYLUS_BAY_STATUS, true}, {ID_STYLUS_MANAGER, false}};
    for (const auto& c : cases) {
        systemState.machineFlags.SetWord(CMMflags::Scr200);
        RunSheet(c.command, [&](CPropertySheet& sheet) {
            StylusSCR200* bays = nullptr;
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                if (auto* page = dynamic_cast<StylusSCR200*>(sheet.GetPage(i))) bays = page;
            // A failed ASSERT leaves just this lambda, so RunSheet still cancels the sheet.
            ASSERT_NE(bays, nullptr) << c.command;
            if (c.status) {
                EXPECT_EQ(sheet.GetPageCount(), 1);
            }
            // Controls of a page that is not active do not count as visible, so the page has to
            // come forward before the checks.
            sheet.SetActivePage(bays);
            // Status: maintenance is offered; assignment: "no rack" is.
            EXPECT_EQ(bays->GetDlgItem(StylusSCR200::IDC_MAINTENANCE)->IsWindowVisible(), c.status) << c.command;
            EXPECT_EQ(bays->GetDlgItem(StylusSCR200::IDC_NO_RACK)->IsWindowVisible(), !c.status) << c.command;
        });
    }
}
