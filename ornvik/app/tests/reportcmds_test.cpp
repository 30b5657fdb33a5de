// The report and save steps the main window records, its synchronisation modes, and the stylus database
// a program is opened with.
#include <QTest>
#include <filesystem>
#include <functional>
#include "framework/core/paths.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/probe/stylusdbdlg.h"
#include "ornvik/probe/stylusdblist.h"
#include "ornvik/report/printoptions.h"
#include "apptest.h"
#include "menudialog.h"
#include "operator.h"

namespace {
// Tests send a command or key to the frame and then look at the tail of program 1, where a
// recorded step is expected. The three report filters are global flags that the dialog's boxes set
// at once, so TearDown puts them back to 0 for the next test.
class ReportStepTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        ClearControlLog();
    }
    void TearDown() override {
        if (m_frame) m_frame->Document().runStatus.Clear();
        systemState.reportOotOnly = systemState.reportTaggedOnly = systemState.reportSpcOnly = 0;
        AppTest::TearDown();
    }
    void Command(UINT id) {
        m_frame->SendMessage(WM_COMMAND, id, 0);
        AfxPumpUntilIdle();
    }
    // The step code of the program's last step, 0 when the last record is no step.
    int LastStepCode() {
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        if (!program || program->steps->IsEmpty()) return 0;
        const auto* last = static_cast<const ent_tp*>(program->steps->GetTail());
        // Features and steps share one list, and a feature at the tail gives 0 as well, so a test
        // that expects a code fails when nothing was recorded.
        return last->kind == kKindStep ? last->GetStepCode() : 0;
    }
    // Counts features as well as steps and needs program 1 to exist. Tests compare it before and
    // after a command rather than with a fixed number.
    int StepCount() { return m_frame->Document().GetProgramObject(1)->steps->GetCount(); }
    // The key of the Report Control Center, as the operator presses it.
    void PressF8() {
        QTest::keyClick(m_frame->GetSafeHwnd(), Qt::Key_F8);
        AfxPumpUntilIdle();
    }
};

TEST_F(ReportStepTest, AttachingTheReportChoiceRecordsItsStep) {
    // A row gives the boxes to press, the command the session should note and the code and text of
    // the recorded step. With tags and SPC on, for example, command 200 and step 925 are expected;
    // with no box pressed, 1423 and 920, the full report.
    const struct {
        int tags, oot, spc;
        int command, code;
        const char* listed;
    } cases[] = {
        {1, 0, 0, 40052, 921, "Print out only tagged features."},
        {0, 0, 0, 1423, 920, "Print Out Full Report."},
        {1, 0, 1, 200, 925, "Print all features tagged under Print Exceptions and SPC."},
        {0, 1, 1, 201, 926, "Print all features tagged under Out of Tolerance and SPC."},
        {1, 1, 1, 203, 927, "Print out all Print Exceptions, SPC and Out of Tolerance."},
        {0, 0, 1, 40028, 923, "Print SPC Tagged Features."},
    };
    for (const auto& c : cases) {
        // Recording a step writes this file. Removing it in each pass makes the check at the end
        // of the pass prove a fresh write.
        std::filesystem::remove((SystemFolder() + "RECOVER.TMP").c_str());
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CPrintOptions*>(r.window);
            if (!dlg) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            for (auto [id, on] : {std::pair{int(CPrintOptions::IDC_PRINT_TAGS), c.tags},
                                  std::pair{int(CPrintOptions::IDC_OUT_OF_TOLERANCE), c.oot},
                                  std::pair{int(CPrintOptions::IDC_SPC_TAGS), c.spc}})
                if (on) PressButton(dlg, id);
            // The full report box is on just when the three others are off: true for the row 0, 0,
            // 0 and false for the other five.
            EXPECT_EQ(dlg->IsDlgButtonChecked(CPrintOptions::IDC_FULL_REPORT), !c.tags && !c.oot && !c.spc);
            PressButton(dlg, CPrintOptions::IDC_ATTACH_STEP);
            // The button press has already settled the outcome: the flags checked below keep the
            // choice although IDCANCEL is returned here.
            return IDCANCEL;
        });
        PressF8();
        EXPECT_EQ(LastStepCode(), c.code) << c.command;
        const auto* step = static_cast<const ent_tp*>(m_frame->Document().GetProgramObject(1)->steps->GetTail());
        EXPECT_EQ(step->GetStepText(), CString(c.listed)) << c.command;
        EXPECT_EQ(m_frame->Document().session.command, c.command);
        EXPECT_EQ(systemState.reportTaggedOnly, c.tags);
        EXPECT_EQ(systemState.reportSpcOnly, c.spc);
        EXPECT_TRUE(FileExists(SystemFolder() + "RECOVER.TMP")) << c.command;
        // The next dialog starts from the choice.
        systemState.reportOotOnly = systemState.reportTaggedOnly = systemState.reportSpcOnly = 0;
    }
}

TEST_F(ReportStepTest, TheReportControlCenterRecordsNothingWithoutAttachAndCancelReturnsToTheFullReport) {
    for (int button : {IDOK, IDCANCEL}) {
        // The first pass ends with OK and leaves the flags at 1. The dialog starts from them, so
        // without this reset the presses of the second pass would switch the boxes off.
        systemState.reportOotOnly = systemState.reportTaggedOnly = systemState.reportSpcOnly = 0;
        const int before = StepCount();
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            for (int box : {CPrintOptions::IDC_PRINT_TAGS, CPrintOptions::IDC_OUT_OF_TOLERANCE,
                            CPrintOptions::IDC_SPC_TAGS})
                PressButton(r.window, box);
            EXPECT_EQ(systemState.reportOotOnly, 1) << "the boxes act at once";
            PressButton(r.window, button);
            return IDCANCEL;
        });
        PressF8();
        EXPECT_EQ(StepCount(), before) << button;
        // OK keeps what the boxes set and Cancel puts 0 in each flag, the full report; neither
        // adds a step.
        const BYTE kept = button == IDOK ? 1 : 0;
        EXPECT_EQ(systemState.reportTaggedOnly, kept);
        EXPECT_EQ(systemState.reportOotOnly, kept);
        EXPECT_EQ(systemState.reportSpcOnly, kept);
    }
}

TEST_F(ReportStepTest, TheReportControlCenterShowsItsTipsOnlyUnderTheTooltipOption) {
    for (bool tips : {true, false}) {
        systemState.machineFlags.SetBits(CMMflags::ToolTips, tips);
        EXPECT_TRUE(OpenFromMenu<CPrintOptions>(*m_frame, "Report &Control Center", [&](CPrintOptions& dlg) {
            EXPECT_EQ(dlg.GetToolTips().IsActive(), tips);
            const struct {
                int id;
                const char* tip;
            } expected[] = {
                {CPrintOptions::IDC_FULL_REPORT, "Prints out the full Inspection Report."},
                {CPrintOptions::IDC_PRINT_TAGS, "Prints out only the 'Tagged' Features and their corresponding results."},
                {CPrintOptions::IDC_OUT_OF_TOLERANCE, "Prints out only the results that are out of tolerance."},
                {CPrintOptions::IDC_SPC_TAGS, "Report items that are tagged under SPC."},
            };
            // The texts are the same in both passes: the option decides whether the tool tips are
            // active, not whether they are registered.
            for (const auto& e : expected) EXPECT_EQ(dlg.GetToolTips().GetToolText(dlg.GetDlgItem(e.id)), CString(e.tip));
            PressButton(&dlg, IDOK);
        }));
    }
}

TEST_F(ReportStepTest, DuringARunTheReportControlCenterRecordsTheFullReportWithoutADialog) {
    // These stand for a choice left on from before the run. The key has to clear them besides
    // recording its step, since step 920 means the full report.
    systemState.reportOotOnly = systemState.reportTaggedOnly = 1;
    std::filesystem::remove((SystemFolder() + "RECOVER.TMP").c_str());
    m_frame->Document().runStatus.Start(1);
    int dialogs = 0;
    {
        // Counts any modal window, not just the control center, so a message box would fail the
        // test too.
        CModalResponderScope scope([&](CModalRequest&) -> INT_PTR {
            ++dialogs;
            return IDCANCEL;
        });
        PressF8();
    }
    m_frame->Document().runStatus.Clear();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(LastStepCode(), 920);
    EXPECT_EQ(systemState.reportOotOnly, 0);
    EXPECT_EQ(systemState.reportTaggedOnly, 0);
    EXPECT_TRUE(FileExists(SystemFolder() + "RECOVER.TMP"));
}

TEST_F(ReportStepTest, ReportAndSaveCommandsRecordTheirSteps) {
    // Both report commands record 928, so the code doesn't tell them apart; the count shows that
    // one record was added for each command.
    const struct {
        UINT command;
        int code;
    } cases[] = {{ID_CONCISE_REPORT_STEP, 928}, {ID_ORDERED_REPORT_STEP, 928}, {ID_AUTO_SAVE_STEP, 908},
                 {ID_PROMPT_SAVE_STEP, 910}};
    for (const auto& c : cases) {
        const int before = StepCount();
        Command(c.command);
        EXPECT_EQ(StepCount(), before + 1) << c.command;
        EXPECT_EQ(LastStepCode(), c.code) << c.command;
        EXPECT_TRUE(FileExists(SystemFolder() + "RECOVER.TMP"));
    }
}

TEST_F(ReportStepTest, OnlyOneSynchronisationModeIsOn) {
    // The rows build on each other, because a command switches its own mode from the state the row
    // before left. Slave after Master turns Master off and Slave on with a single 40; the same
    // command again turns it off and sends 41.
    const struct {
        UINT command;
        BYTE master, slave;
        const char* sent;
    } steps[] = {
        {ID_SYNC_MODE_MASTER, 1, 0, "table 16(40)\n"},
        {ID_SYNC_MODE_SLAVE, 0, 1, "table 16(40)\n"},
        {ID_SYNC_MODE_SLAVE, 0, 0, "table 16(41)\n"},
        {ID_SYNC_MODE_MASTER, 1, 0, "table 16(40)\n"},
        {ID_SYNC_MODE_MASTER, 0, 0, "table 16(41)\n"},
    };
    for (const auto& s : steps) {
        ClearControlLog();
        Command(s.command);
        EXPECT_EQ(m_frame->Program().m_bSyncMaster, s.master) << s.command;
        EXPECT_EQ(m_frame->Program().m_bSyncSlave, s.slave) << s.command;
        EXPECT_EQ(ControlLog(), CString(s.sent)) << s.command;
    }
}

TEST_F(ReportStepTest, TheCommandsAreOnTheirMenus) {
    for (const char* caption : {"Report &Control Center", "Concise &Report", "Sync Mode: Master", "Sync Mode: Slave"})
        EXPECT_NE(MenuCommandByText(m_frame->GetMenu(), caption), 0u) << caption;
}

// A program saved with two styli and the name of another stylus database, then opened again.
class ProgramDatabaseTest : public ReportStepTest {
protected:
    // Leaves a program file that names Shop.db and holds styli 2 and 3, beside a current database
    // Stylus.db that holds stylus 2 alone. The order matters: the program has to be saved before
    // stylus 3 is removed.
    void SetUp() override {
        ReportStepTest::SetUp();
        StylusDb& db = TheStylusDb();
        db.Reset();
        db.RemoveDefaultTip();
        for (int id : {2, 3}) {
            auto* s = new Stylus_tp;
            s->id = id;
            s->qualType = 0;
            s->diameter = 0.1 * id;
            db.AddOrReplace(s);
        }
        // Slot 1 is taken by the current database, so a database added on opening shows up in slot
        // 2.
        StylusDbList::WriteSlot(1, "Stylus.db");
        StylusDbList::WriteCurrent("Stylus.db");
        AddTestPoint();
        // The first step carries the name of the program's database. It differs from the current
        // one, which is what the choice dialog on opening is about.
        m_frame->Document().GetProgramObject(1)->SetFirstStepText("Shop.db", false);
        path = SystemFolder() + "part.ovk";
        {
            CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
                if (auto* files = dynamic_cast<CFileDialog*>(r.window)) files->SetSelectedPaths({path});
                return IDOK;
            });
            Command(ID_FILE_SAVE_AS);
        }
        ASSERT_TRUE(FileExists(path));
        // The current database has moved on since.
        db.RemoveStylus(3);
        // Stylus 3 is now found in the saved program only, which lets HasStylus(3) tell whose
        // styli the database got.
        db.Save();
    }
    // Opens the program; the choice dialog gets the answer.
    void Open(const std::function<void(CWnd*)>& answer) {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (auto* files = dynamic_cast<CFileDialog*>(r.window)) {
                files->SetSelectedPaths({path});
                return IDOK;
            }
            if (dynamic_cast<CStylusDbDlg*>(r.window)) {
                shown = true;
                answer(r.window);
                return IDCANCEL;
            }
            // Message boxes on the way get No and other windows Cancel, so the file dialog and the
            // database dialog alone steer the opening.
            return r.kind == ModalKind::MessageBox ? IDNO : IDCANCEL;
        });
        Command(ID_FILE_OPEN);
    }
    CString path;
    bool shown = false;
};

TEST_F(ProgramDatabaseTest, SwitchMakesTheProgramsDatabaseFromItsStyli) {
    Open([](CWnd* w) { PressButton(w, CStylusDbDlg::IDC_SWITCH); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(StylusDb::GetFileName(), CString("Shop.db"));
    EXPECT_EQ(StylusDbList::ReadSlot(2), CString("Shop.db"));
    EXPECT_TRUE(TheStylusDb().HasStylus(3));
    // SetUp never made this file; switching wrote it from the styli in the program.
    EXPECT_TRUE(FileExists(SystemFolder() + "Shop.db"));
    EXPECT_EQ(m_frame->Document().programFileName, path);
}

TEST_F(ProgramDatabaseTest, CancelEndsTheOpenAndLeavesTheDatabase) {
    Open([](CWnd* w) { PressButton(w, IDCANCEL); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(StylusDb::GetFileName(), CString("Stylus.db"));
    // Cancel has to leave things as SetUp left them: slot 2 empty, stylus 3 still gone and no new
    // file.
    EXPECT_TRUE(StylusDbList::ReadSlot(2).IsEmpty());
    EXPECT_FALSE(TheStylusDb().HasStylus(3));
    EXPECT_FALSE(FileExists(SystemFolder() + "Shop.db"));
}
TEST_F(ProgramDatabaseTest, OpeningAProgramEndsTheEmbeddedStyliAsTheActiveDatabase) {
    // Memory is made to hold stylus 9 marked as embedded, while Stylus.db on disk still holds
    // stylus 2 from SetUp. Use Current has to drop the first and load the second.
    StylusDb& db = TheStylusDb();
    db.Reset();
    auto* embedded = new Stylus_tp;
    embedded->id = 9;
    db.AddOrReplace(embedded);
    db.embeddedData = 1;
    StylusDbList::WriteCurrent("Embedded");
    Open([](CWnd* w) { PressButton(w, CStylusDbDlg::IDC_USE_CURRENT); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(db.embeddedData, 0);
    EXPECT_EQ(StylusDb::GetFileName(), CString("Stylus.db"));
    EXPECT_TRUE(db.HasStylus(2));
    EXPECT_FALSE(db.HasStylus(9));
    // Keeping the current database also rewrites the name in the program, from Shop.db to the one
    // in use.
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->GetFirstStepText(""), CString("Stylus.db"));
}
}  // namespace
