// Start-up and shutdown of the main program, headless.
#include <QMenuBar>
#include <QStatusBar>
#include "framework/core/profile.h"
#include "framework/core/singleinstance.h"
#include "framework/core/paths.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/msgbox.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "ornvik/coordsys/pcscommands.h"
#include "ornvik/geometry/geometryids.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "fakecontrols.h"

namespace {
const char* const kLayoutSections[] = {"Settings", "Default Menu Settings-Bar0", "Default Menu Settings-Bar19",
                                       "Default Menu Settings-Summary", "Pimora Menu Settings-Bar7",
                                       "Pimora Menu Settings-Summary"};

// The number stored does not matter, since AnyLayoutSection asks only whether the key exists. The
// window position goes into Settings beside its Bars key.
void WriteLayoutSections() {
    for (const char* section : kLayoutSections) AfxGetProfile().WriteProfileInt(section, "Bars", 3);
    AfxGetProfile().WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,10,10,500,400");
}

// One remaining key is enough for true, so a false result proves that all six sections lost
// theirs, while a true result proves only that at least one was kept.
bool AnyLayoutSection() {
    for (const char* section : kLayoutSections)
        if (AfxGetProfile().HasKey(section, "Bars")) return true;
    return false;
}

// With these markers set the one-time updates do not run at start-up. They would remove the layout
// sections themselves and hide what the command line did.
void MarkUpdatesDone() {
    for (const char* key : {"SDRO 001", "SREL1204", "SREL111605"}) AfxGetProfile().WriteProfileInt("Updates", key, 1);
}

// Ends each entry with a newline, the last one too, so that two blocks can be joined with + as the
// control log joins them.
CString Lines(std::initializer_list<const char*> lines) {
    CString text;
    for (const char* line : lines) text += CString(line) + "\n";
    return text;
}
}  // namespace

TEST_F(AppTest, CreationRunsItsStepsInOrderAndLogsStart) {
    // The false keeps the posted first command waiting, so the log can be compared after creation
    // alone; AfxPumpUntilIdle below then lets the command run.
    ASSERT_NE(Start({}, false), nullptr);
    // The controls in their order, the settings read between probe head and tracker (the interface type
    // is asked by the system and the DCC settings), the head type and status flags last.
    const CString creation = Lines({"table created", "table 1()", "webhelp created", "webhelp 3()", "pivotra created",
                                    "table 34()", "table 34()", "tracker created", "tracker 2()", "pivotra put 3(3)",
                                    "pivotra 11()", "pivotra 12()", "pivotra 13()"});
    EXPECT_EQ(ControlLog(), creation);
    // Then the posted first command starts a new inspection: the settings again, the joystick back-off,
    // the port and the identity axes of a new inspection, and the run state stopped.
    AfxPumpUntilIdle();
    // The log is not cleared in between, so the expected text is the creation block followed by
    // the calls of the new inspection.
    EXPECT_EQ(ControlLog(), creation + Lines({"table 34()", "table 34()", "table 22(-0.2)", "table 34()", "table 16(2)",
                                              "table 12(1,0,0,0,1,0,0,0,1)", "table 23()", "table 34()",
                                              "table 16(2)"}));
    ASSERT_NE(m_frame->Document().GetProgramObject(1), nullptr);
    // A new inspection counts as unmodified, which is what lets an untouched program close without
    // the save question.
    EXPECT_EQ(m_frame->Document().GetProgramObject(1)->dirty, 0);
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_EQ(m_frame->GetSafeHwnd()->findChild<QMenuBar*>()->actions().size(), 14) << "with the Version and Help menus";
    EXPECT_EQ(m_frame->m_Toolbars[MainWnd::TB_FEATURES].GetCount(), 14) << "with recognition, then the scan methods after a separator";
    EXPECT_EQ(m_frame->m_StatusBar.GetCount(), 6);
    EXPECT_TRUE(m_frame->m_StatusWnd.IsWindowVisible());
    EXPECT_FALSE(m_frame->m_Stagera.IsWindowVisible()) << "\"Display Strip\" 0 hides the table control";
    CString log = ReadLog("ornlog.txt");
    EXPECT_NE(log.Find(" START, 0,  \n"), -1) << log;
}

TEST_F(AppTest, SecondInstanceIsRefusedBeforeAnythingIsTouched) {
    // Holds the instance name as a running program would. The object lives to the end of the test,
    // so the name is still taken when Start tries for it.
    CSingleInstance running(COrnvikApp::kInstanceName);
    ASSERT_FALSE(running.AlreadyExists());
    CString text;
    // A value no box leaves behind: masked with MB_TYPEMASK it gives 0xF, not the 0 of MB_OK, so
    // the check below fails if no message was shown.
    UINT type = 0xFFFF;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        text = request.text;
        type = request.type;
        return IDOK;
    });
    EXPECT_EQ(Start(), nullptr);
    EXPECT_EQ(text, "Ornvik is already running.\nOnly one instance of Ornvik may run at a time!");
    EXPECT_EQ(type & MB_TYPEMASK, MB_OK);
    // The update marker is written early in a normal start, so its absence shows that the refusal
    // came before the settings were changed.
    EXPECT_FALSE(AfxGetProfile().HasKey("Updates", "SDRO 001"));
}

TEST_F(AppTest, CancelAtTheSaveQuestionKeepsTheProgramRunning) {
    ASSERT_NE(Start(), nullptr);
    MainObject* program = m_frame->Document().EnsureProgramObject(1);
    // The modified mark is what brings up the save question on closing.
    program->dirty = 1;
    int questions = 0;
    {
        // Lives only to the end of this block, so that the second close further down gets its own
        // answer from Close.
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            ++questions;
            EXPECT_EQ(request.text, "Save File Before Exit?");
            EXPECT_EQ(request.type & MB_TYPEMASK, MB_YESNOCANCEL);
            return IDCANCEL;
        });
        m_frame->SendMessage(WM_CLOSE);
        AfxPumpUntilIdle();
    }
    EXPECT_EQ(questions, 1);
    ASSERT_EQ(m_app->m_pMainWnd, m_frame);
    EXPECT_TRUE(m_frame->IsWindowVisible());
    // The same object, not merely an equal one: a cancelled close must not replace or reload the
    // inspection.
    EXPECT_EQ(m_frame->Document().GetProgramObject(1), program);
    EXPECT_EQ(program->dirty, 1);
    EXPECT_EQ(m_frame->m_Stagera.IsDCC(), 0) << "the table control still answers";
    // Neither the STOP entry nor the window position may be written until the close really goes
    // through.
    EXPECT_EQ(ReadLog("ornlog.txt").Find("STOP"), -1);
    EXPECT_FALSE(AfxGetProfile().HasKey("Settings", "WindowPos"));

    // The next close asks again.
    Close(IDNO);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_NE(ReadLog("ornlog.txt").Find("STOP"), -1);
}

TEST_F(AppTest, YesAtTheSaveQuestionAsksForANameThenSavesAndWritesTheRecoveryCopy) {
    ASSERT_NE(Start(), nullptr);
    m_frame->Document().GetProgramObject(1)->dirty = 1;
    const CString path = SystemFolder() + "part.ovk";
    bool askedName = false;
    {
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            // One responder serves both requests, the question and then the file dialog. The cast
            // gives null for the message box, which falls through to the Yes below.
            if (auto* files = dynamic_cast<CFileDialog*>(request.window)) {
                askedName = true;
                files->SetSelectedPaths({path});
                return IDOK;
            }
            EXPECT_EQ(request.text, "Save File Before Exit?");
            return IDYES;
        });
        m_frame->SendMessage(WM_CLOSE);
        AfxPumpUntilIdle();
    }
    EXPECT_TRUE(askedName);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(FileExists(SystemFolder() + "RECOVER.TMP"));
}

TEST_F(AppTest, ShutdownSavesLayoutLogsStopAndSavesSettingsLast) {
    ASSERT_NE(Start(), nullptr);
    // Values other than the ones expected after shutdown, so that the zeros read at the end prove
    // the switches were written. Print Motion is removed instead, to show that shutdown does not
    // create it.
    AfxGetProfile().WriteProfileInt("Showcode", "Printhits", 1);
    AfxGetProfile().WriteProfileInt("Showcode", "Showmode", 3);
    AfxGetProfile().DeleteKey("Showcode", "Print Motion");
    ClearControlLog();
    // Nothing modified: the close asks nothing (an unanswered box would fail the test).
    m_frame->SendMessage(WM_CLOSE);
    AfxPumpUntilIdle();
    ASSERT_EQ(m_app->m_pMainWnd, nullptr);
    CString log = ReadLog("ornlog.txt");
    // Find gives -1 for a missing entry, so the check needs START to be present and STOP to come
    // after it.
    int start = log.Find("START"), stop = log.Find("STOP");
    EXPECT_TRUE(start >= 0 && stop > start) << log;
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Display Strip"), "0");
    // ProfileText answers "<missing>" for an absent key; the layout values themselves are not
    // fixed here, only that they were stored.
    EXPECT_NE(ProfileText("Settings", "WindowPos"), "<missing>");
    EXPECT_NE(ProfileText("ToolBars", "SnapShot"), "<missing>");
    EXPECT_NE(ProfileText("Default Menu Settings-Summary", "State"), "<missing>");
    // The destructor: the settings and the debug switches.
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "cflags"), "4098.0000000000000000");
    EXPECT_EQ(ProfileText("DCC Settings", "StandOff"), "0.2000000000000000");
    EXPECT_EQ(ProfileText("Showcode", "Printhits"), "0");
    EXPECT_EQ(ProfileText("Showcode", "Showmode"), "0");
    EXPECT_EQ(ProfileText("Showcode", "Print Motion"), "<missing>");
}

TEST_F(AppTest, TheSavedLayoutComesBackAtTheNextStart) {
    ASSERT_NE(Start(), nullptr);
    // One bar is hidden and one shown, so both directions of the change must survive; the features
    // bar is left alone and must come back visible.
    m_frame->ShowControlBar(&m_frame->m_Toolbars[MainWnd::TB_PCS], FALSE, FALSE);
    m_frame->ShowControlBar(&m_frame->m_Toolbars[MainWnd::TB_EDIT], TRUE, FALSE);
    Close();
    // The closed application is not started again: the second start needs a fresh object, which
    // has only the profile to take the layout from.
    m_app = std::make_unique<COrnvikApp>();
    ASSERT_NE(Start(), nullptr);
    EXPECT_FALSE(m_frame->m_Toolbars[MainWnd::TB_PCS].IsWindowVisible());
    EXPECT_TRUE(m_frame->m_Toolbars[MainWnd::TB_EDIT].IsWindowVisible());
    EXPECT_TRUE(m_frame->m_Toolbars[MainWnd::TB_FEATURES].IsWindowVisible());
}

// One case per control. The name becomes the end of the test's name, and starts tells whether the
// program must come up without that control.
struct MissingControl {
    const char* name;
    const char* classId;
    bool starts;
    const char* message;  // the start of the message shown, or nullptr for none
};

class MissingControlTest : public AppTest, public ::testing::WithParamInterface<MissingControl> {};

TEST_P(MissingControlTest, EndsStartUpOnlyForTheTableAndHelpControls) {
    const MissingControl& c = GetParam();
    // Settings written as text the program would rewrite: a refused start must leave them alone.
    AfxGetProfile().WriteProfileString("DCC Settings", "StandOff", "0.5");
    // Must come before Start, which then finds no class to create the control from.
    Unregister(c.classId);
    CString shown;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        shown = request.text;
        return IDOK;
    });
    EXPECT_EQ(Start() != nullptr, c.starts);
    if (c.message) {
        // Only the beginning is fixed, hence position 0; the rest carries the reason, of which the
        // next check wants one word.
        EXPECT_EQ(shown.Find(c.message), 0) << shown;
        EXPECT_NE(shown.Find("registered"), -1) << "the message tells why: " << shown;
        EXPECT_EQ(m_app->m_pMainWnd, nullptr);
        // A save would have turned this into sixteen decimals, the form in which shutdown stores
        // StandOff, so the unchanged text shows that nothing was written back.
        EXPECT_EQ(ProfileText("DCC Settings", "StandOff"), "0.5");
    } else {
        // The probe head and the tracker may be absent without a word to the operator.
        EXPECT_TRUE(shown.IsEmpty()) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MissingControlTest,
    ::testing::Values(
        MissingControl{"Table", kFakeTableClassId, false,
                       "Ornvik cannot start: the machine-table control cannot be created."},
        MissingControl{"WebHelp", kFakeWebHelpClassId, false,
                       "Ornvik cannot start: the web-help control cannot be created."},
        MissingControl{"ProbeHead", kFakePivotraClassId, true, nullptr},
        MissingControl{"Tracker", kFakeTrackerClassId, true, nullptr}),
    [](const ::testing::TestParamInfo<MissingControl>& info) { return std::string(info.param.name); });

// One start with a single argument: whether it must remove the stored layouts, and which file name
// must then be waiting, empty for none.
struct CommandLine {
    const char* argument;
    bool cleans;
    const char* pending;
};

class CommandLineTest : public AppTest, public ::testing::WithParamInterface<CommandLine> {};

TEST_P(CommandLineTest, CleansLayoutsOrKeepsOnlyOvkFiles) {
    const CommandLine& c = GetParam();
    MarkUpdatesDone();
    WriteLayoutSections();
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Beeper On", 0);
    // Looked at before the first command runs: the new inspection opens the pending file and clears it.
    ASSERT_NE(Start({c.argument}, false), nullptr);
    // The layouts must be gone exactly when the argument is a cleaning word; a file name, accepted
    // or not, leaves them in place.
    EXPECT_EQ(AnyLayoutSection(), !c.cleans);
    // The path is kept as given, so /parts/B.OVK stays in capitals although the ending is matched
    // in either case.
    EXPECT_EQ(m_frame->Document().pendingFileName, c.pending);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Beeper On"), "0") << "other sections stay";
}

// The refused names come close to the ending: .ovkx goes on after it, .ovk.bak has it in the
// middle, and /parts/ovk lacks the dot. The cases are named by index because the arguments hold
// characters that a test name may not contain.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest,
                         ::testing::Values(CommandLine{"CLEAN", true, ""}, CommandLine{"-CLEAN", true, ""},
                                           CommandLine{"clean", true, ""}, CommandLine{"-Clean", true, ""},
                                           CommandLine{"/parts/a.ovk", false, "/parts/a.ovk"},
                                           CommandLine{"/parts/B.OVK", false, "/parts/B.OVK"},
                                           CommandLine{"/parts/a.ovkx", false, ""},
                                           CommandLine{"/parts/ovk.txt", false, ""},
                                           CommandLine{"/parts/a.ovk.bak", false, ""},
                                           CommandLine{"/parts/ovk", false, ""}),
                         [](const ::testing::TestParamInfo<CommandLine>& info) { return std::to_string(info.index); });

// Calls the update step directly, without starting the program. The first call finds no markers,
// cleans and sets them; the second finds them and must leave the same keys, written again in
// between, untouched.
TEST_F(AppTest, OneTimeUpdatesRunOnceEach) {
    WriteLayoutSections();
    AfxGetProfile().WriteProfileInt("Settings", "DRO", 1);
    COrnvikApp::ApplySettingsUpdates();
    EXPECT_FALSE(AnyLayoutSection());
    EXPECT_FALSE(AfxGetProfile().HasKey("Settings", "DRO"));
    for (const char* key : {"SDRO 001", "SREL1204", "SREL111605"}) EXPECT_EQ(ProfileText("Updates", key), "1") << key;
    WriteLayoutSections();
    AfxGetProfile().WriteProfileInt("Settings", "DRO", 1);
    COrnvikApp::ApplySettingsUpdates();
    EXPECT_TRUE(AnyLayoutSection());
    EXPECT_TRUE(AfxGetProfile().HasKey("Settings", "DRO"));
}

TEST_F(AppTest, CleaningTakesOnlyTheExactWords) {
    // Lower case is refused here, though the command line accepts it, so the folding of case
    // happens outside CleanBarLayouts. A trailing space, a longer word, a second dash and an empty
    // text are refused as well.
    for (const char* text : {"clean", "CLEAN ", "CLEANER", "--CLEAN", ""}) {
        // Written anew for each word, so that one wrong removal cannot spoil the rounds after it.
        WriteLayoutSections();
        EXPECT_FALSE(COrnvikApp::CleanBarLayouts(text)) << text;
        EXPECT_TRUE(AnyLayoutSection()) << text;
    }
    // The sections of the last refused round are still there for this call to remove.
    EXPECT_TRUE(COrnvikApp::CleanBarLayouts("-CLEAN"));
    EXPECT_FALSE(AnyLayoutSection());
}

// The geometry routines see the program's units and show nothing themselves: their callers speak.
TEST_F(AppTest, TheGeometryRoutinesReadTheProgramsUnitsAndLeaveTheirRefusalsToTheirCallers) {
    ASSERT_NE(Start(), nullptr);
    // The factor follows this flag at each call: 25.4 millimetres to the inch when it is set, 1.0
    // when it is cleared.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    EXPECT_EQ(GetUnitFactor(nullptr), 25.4);
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    EXPECT_EQ(GetUnitFactor(nullptr), 1.0);

    std::vector<CString> shown;
    CModalResponderScope answer([&](CModalRequest& request) {
        shown.push_back(request.text);
        // The cast gives the lambda its return type, as no trailing type is written.
        return INT_PTR(IDOK);
    });
    // The highest slot is a global, so it is kept here and put back below, before other code can
    // meet a table that looks full.
    const std::int16_t highest = HighestPcsSlot;
    HighestPcsSlot = kLastNewPcsSlot;
    // With the last slot marked as taken the plain routine returns -1 and leaves the message list
    // empty.
    EXPECT_EQ(NewPcsSlot(), -1);
    EXPECT_TRUE(shown.empty());
    CCoordSysHost& host = m_frame->CoordSys().Host();
    // The wrapper gives the same -1 but also reports it through the host, which makes it the
    // source of the one message expected.
    EXPECT_EQ(NewPcsSlotOrRefuse(host.FeatureHost().pcs, host), -1);
    HighestPcsSlot = highest;
    // Comparing the whole list also proves that the refusal was shown once and not twice.
    EXPECT_EQ(shown, std::vector<CString>{AfxLoadString(IDS_PCS_TABLE_FULL)});
}
