// The main window's machine commands, timers, posted messages and table-control keys, and the approach
// bookkeeping of the hits, against the fake controls.
#include <cstring>
#include <QAction>
#include <vector>
#include "framework/core/clock.h"
#include "framework/gui/variant.h"
#include "framework/gui/winapp.h"
#include "ornvik/geometry/approach.h"
#include "ornvik/app/dccerrordlg.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/measureids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/genmsgbox.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "ornvik/ui/textformat.h"
#include "apptest.h"
#include "commandsink.h"
#include "fakecontrols.h"

namespace {
// Gives the message text of the busy box on show, or an empty string when there is none. An empty
// result therefore can't tell a missing box from a blank one, which is why the tests also look at
// GenMsgBox::Current() where that matters.
CString BusyText() {
    CString text;
    if (GenMsgBox* box = GenMsgBox::Current()) box->GetDlgItemText(GenMsgBox::IDC_MESSAGE, text);
    return text;
}

// A flat copy of a hit's fields, taken inside the point hook. The hook gets the point by
// reference, so the tests keep their own values to compare after the call has returned.
struct PointSeen {
    double x, y, z, r;
    short type;
    double tag, i, j, k;
};
}  // namespace

// Runs each test on a started main window. Hits reported by the measuring part land in m_points,
// commands to the table control land in the control log, and the two sinks stand in for the prompt
// and Target dialogs. Tests drive the window through Command, Choose or Key and then compare these
// records.
class MachineTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_frame->Measure().SetPointHook([this](const CTablePoint& p) {
            m_points.push_back({p.x, p.y, p.z, p.r, short(p.type), p.tag, p.i, p.j, p.k});
        });
        // Whatever the start-up sent to the controls is dropped here, because the tests compare
        // the whole log text and not just its end.
        ClearControlLog();
    }
    // The order matters: the sinks are members of this fixture and the frame holds bare pointers
    // to them, so the windows go first, then the frame's pointers, and the frame itself is left to
    // the base class at the end. The machine flags and the PCS table are globals that outlive the
    // frame, and values left in them would reach the next test.
    void TearDown() override {
        for (CCommandSink* sink : {&m_prompt, &m_target})
            if (sink->IsWindow()) sink->DestroyWindow();
        m_frame->m_ProgramRun.m_pUserPromptDlg = m_frame->Machine().m_pTargetDlg = nullptr;
        GenMsgBox::CloseCurrent();
        systemState.machineFlags.SetWord(0);
        m_frame->Machine().DigitalIO().SetValue(0);
        ResetPcsTable(false);
        AppTest::TearDown();
    }
    // Sends the command straight to the frame and returns when it has been handled. It makes no
    // check of the menu item, whereas Choose first asserts that the item exists and is enabled.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // The menu item chosen as the operator chooses it.
    void Choose(const std::vector<const char*>& path) {
        // QAction::trigger does nothing on a disabled action, so the state is asserted first to
        // give a clear failure. A failed ASSERT here leaves just this helper, and the calling test
        // runs on. The pump at the end lets posted work finish before the caller looks at results.
        QAction* item = MenuBarItem(m_frame, path);
        ASSERT_NE(item, nullptr) << path.back();
        ASSERT_TRUE(item->isEnabled()) << path.back() << " is disabled";
        item->trigger();
        AfxPumpUntilIdle();
    }
    // Plays the table control's event 4 with a key code as its single argument. The Enter (1051)
    // and Continue (8) keys can end in a command to another window, so the tests pump the message
    // queue before they read a sink.
    void Key(short code) { m_frame->OnControlEvent(MainWnd::IDC_STAGERA, 4, {COleVariant(code)}); }
    // The slot is a reference to the frame's own dialog pointer, so the assignment makes the frame
    // see the sink as its open dialog. If the window can't be created the ASSERT returns first and
    // the slot keeps its old value.
    void OpenSink(CCommandSink& sink, CWnd*& slot, bool visible = true) {
        ASSERT_TRUE(sink.Create(nullptr, "sink", WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), CRect(0, 0, 50, 50),
                                nullptr, 0));
        slot = &sink;
    }

    std::vector<PointSeen> m_points;
    CCommandSink m_prompt, m_target;
};

// The steps are one sequence, not separate cases, since a toggle depends on the state left by the
// step before. In the number sent, the tens digit is the axis (1 X, 2 Y, 3 Z) and the last digit
// is 1 to engage or 0 to release. After engaging all, Brake X sends 10 and then 11; after
// releasing all, Brake Z sends 31.
TEST_F(MachineTest, BrakesToggleOneAxisOrSetAll) {
    const struct {
        UINT command;
        const char* sent;
    } steps[] = {
        {ID_BRAKES_ENGAGE, "table 16(11)\ntable 16(21)\ntable 16(31)\n"},
        {ID_BRAKE_X, "table 16(10)\n"},
        {ID_BRAKE_X, "table 16(11)\n"},
        {ID_BRAKES_RELEASE, "table 16(10)\ntable 16(20)\ntable 16(30)\n"},
        {ID_BRAKE_Z, "table 16(31)\n"},
        {ID_BRAKE_Y, "table 16(21)\n"},
    };
    // The log is cleared for each step but the brake flags are not, so a new row must fit the
    // state at its place in the table.
    for (const auto& s : steps) {
        ClearControlLog();
        Command(s.command);
        EXPECT_EQ(ControlLog(), CString(s.sent)) << s.command;
    }
    // The flags must agree with the last command sent per axis: X was last released with the
    // others, while Z and Y were engaged one by one after that.
    EXPECT_FALSE(m_frame->Machine().m_bBrakeX);
    EXPECT_TRUE(m_frame->Machine().m_bBrakeY && m_frame->Machine().m_bBrakeZ);
}

// Follows one stepping session through the log: 16(1) switches stepping on, 16(3) releases a step
// and 16(2) switches it off. The menu command never switches it off here; that is left to
// WM_SINGLE_STEP.
TEST_F(MachineTest, SingleStepTurnsOnThenAdvancesAndTheMessageTurnsItOff) {
    m_frame->SetTimer(MainWnd::TIMER_WATCHDOG, 30000);
    Command(ID_SINGLE_STEP);
    EXPECT_TRUE(m_frame->Machine().m_bSingleStep);
    EXPECT_NE(GenMsgBox::Current(), nullptr);
    // Find returning 0 means that the text starts with this sentence; more may follow it in the
    // box.
    EXPECT_EQ(BusyText().Find("You are now in Single Step Mode."), 0);
    CString title;
    if (GenMsgBox::Current()) GenMsgBox::Current()->GetDlgItemText(GenMsgBox::IDC_STATUS, title);
    EXPECT_EQ(title, "Single Step Motion Mode");
    EXPECT_EQ(ControlLog(), "table 16(1)\n");

    ClearControlLog();
    Command(ID_SINGLE_STEP);
    EXPECT_TRUE(m_frame->Machine().m_bSingleStep) << "the second use advances one step";
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
    EXPECT_EQ(ControlLog(), "table 16(3)\n");

    // Joystick Enter while stepping releases the next step, never the Target dialog.
    OpenSink(m_target, m_frame->Machine().m_pTargetDlg);
    ClearControlLog();
    // Without stepping, this key would send ID_TARGET_NEXT to the visible Target sink, as the next
    // test shows. The empty sink therefore proves that stepping is asked first.
    Key(1051);
    AfxPumpUntilIdle();
    EXPECT_EQ(ControlLog(), "table 16(3)\n");
    EXPECT_TRUE(m_target.commands.empty());

    // A box with a foreign text is put up before stepping ends, to show that the message handler
    // leaves a box alone that does not belong to stepping.
    m_frame->Machine().OpenGenMsgBox("left alone", "", false, false);
    ClearControlLog();
    EXPECT_EQ(m_frame->SendMessage(MainWnd::WM_SINGLE_STEP), 0);
    EXPECT_FALSE(m_frame->Machine().m_bSingleStep);
    EXPECT_EQ(ControlLog(), "table 16(2)\n");
    EXPECT_EQ(BusyText(), "left alone");
}

// Walks down the order in which the Enter key looks for a taker, changing one condition at a time:
// Target hidden, Target visible, no Target, and last a stage move waiting with the prompt still
// open.
TEST_F(MachineTest, EnterKeyTriesStageMoveThenTargetThenPrompt) {
    OpenSink(m_prompt, m_frame->m_ProgramRun.m_pUserPromptDlg);
    // A hidden Target dialog still counts as open. It gets no command, but it also keeps the key
    // from falling through to the prompt; that happens once the slot is null.
    OpenSink(m_target, m_frame->Machine().m_pTargetDlg, false);
    Key(1051);
    AfxPumpUntilIdle();
    EXPECT_TRUE(m_target.commands.empty()) << "a hidden Target dialog takes nothing";
    EXPECT_TRUE(m_prompt.commands.empty()) << "nor does the prompt behind it";

    m_target.ShowWindow(SW_SHOW);
    Key(1051);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_target.commands, std::vector<UINT>{MainWnd::ID_TARGET_NEXT});

    m_frame->Machine().m_pTargetDlg = nullptr;
    Key(1051);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_prompt.commands, std::vector<UINT>{MainWnd::ID_PROMPT_OK});

    // A run state of 200 in this entry makes the key serve the stage move. The prompt's count
    // stays at the 1 it reached above, so this press did not get to it.
    m_frame->m_nRunState[2] = 200;
    Key(1051);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_prompt.commands.size(), 1u) << "the stage move goes first";
    m_frame->m_nRunState[2] = 0;
    // The log has not been cleared since SetUp, so this covers all four presses: none of them sent
    // a command to the table.
    EXPECT_EQ(ControlLog(), CString());
}

// The same key is pressed twice with the prompt open throughout. The first press closes the error
// dialog and must not also answer the prompt; the second finds no error dialog and goes to the
// prompt.
TEST_F(MachineTest, ContinueKeyServesTheErrorDialogBeforeThePrompt) {
    OpenSink(m_prompt, m_frame->m_ProgramRun.m_pUserPromptDlg);
    m_frame->OnDCCError(2, 3.0001);
    ASSERT_NE(m_frame->GetDccErrorDlg(), nullptr);
    Key(8);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_frame->GetDccErrorDlg(), nullptr) << "continued";
    EXPECT_TRUE(m_prompt.commands.empty());
    Key(8);
    AfxPumpUntilIdle();
    EXPECT_EQ(m_prompt.commands, std::vector<UINT>{MainWnd::ID_PROMPT_OK});
}

// One key has three outcomes: nothing, a toggle of AutoIpAvailable when AutoIpActive is set, or a
// hit when the current command takes one. The hit wins over the toggle.
TEST_F(MachineTest, PointKeyTakesAHitAtTheTipOrTogglesAutoIps) {
    m_frame->Machine().m_dCurrentPoint[0] = 1.5;
    m_frame->Machine().m_dCurrentPoint[1] = 2.5;
    m_frame->Machine().m_dCurrentPoint[2] = -3.0;
    Key(11);
    EXPECT_TRUE(m_points.empty()) << "no command that takes one";

    systemState.machineFlags.SetWord(CMMflags::AutoIpActive);
    // Pressed twice so that the bit is seen going on and off again. It is clear before the hit
    // below, so a press that both took a hit and toggled would be caught by the last check.
    Key(11);
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoIpAvailable));
    Key(11);
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoIpAvailable));

    // The command is set for just this one press and put back at once, so that nothing later in
    // the test or its teardown sees a measurement in progress.
    m_frame->Document().session.command = ID_QUALIFY_VIDEO;
    Key(11);
    m_frame->Document().session.command = 0;
    // This has to be an ASSERT, since the next line indexes the vector and would read past its end
    // if no hit had come.
    ASSERT_EQ(m_points.size(), 1u);
    const PointSeen& p = m_points[0];
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, 2.5);
    EXPECT_EQ(p.z, -3.0);
    // Type 1 and tag 0 mark a hit from this key; the space bar's hit carries type 2 and tag 1.
    EXPECT_EQ(p.type, 1);
    EXPECT_EQ(p.tag, 0.0);
    EXPECT_EQ(p.k, 1.0);
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoIpAvailable)) << "the hit came first";
}

// The whole part of the tag is the feature and the fraction times 10000 is the step. The product
// has to be rounded: 12.00339999 gives 33.9999, which must become step 34, while cutting it off
// would give 33.
TEST_F(MachineTest, ErrorTagsAreRoundedToTheStep) {
    const struct {
        double tag;
        int feature, step;
    } cases[] = {{12.0035, 12, 35}, {5.0, 5, 0}, {12.0034, 12, 34}, {12.00339999, 12, 34}, {3.0099, 3, 99}};
    for (const auto& c : cases) {
        m_frame->OnDCCError(9, c.tag);
        ASSERT_NE(m_frame->GetDccErrorDlg(), nullptr);
        EXPECT_EQ(m_frame->GetDccErrorDlg()->GetFeatureNumber(), c.feature) << c.tag;
        EXPECT_EQ(m_frame->GetDccErrorDlg()->GetStepNumber(), c.step) << c.tag;
        // Ends the case before the next error is raised, so that the numbers read in the next turn
        // come from a new report.
        m_frame->OnStopAutoRun();
    }
}

TEST_F(MachineTest, ErrorLogLineCarriesTheTime) {
    systemState.logFlags.SetWord(CLogFlags::DccCommands);
    m_frame->OnDCCError(3, 12.0035);
    const CString log = ReadLog("dccerror.txt");
    const int at = log.Find("Feature: 12, Step: 35 ");
    ASSERT_NE(at, -1) << log;
    // 22 is the length of the text searched for above, so the rest starts behind it. Otherwise the
    // colons of "Feature:" and "Step:" would pass for the one in the time.
    const CString rest = log.Mid(at + 22);
    EXPECT_NE(rest.Find(':'), -1) << "a time before the label: " << rest;
    // This also fails when the label is missing: Find then gives -1, and no position of a colon is
    // less than that.
    EXPECT_LT(rest.Find(':'), rest.Find("Out of bounds")) << rest;
    m_frame->OnStopAutoRun();
}

// With the manual clock, time moves only through AdvanceClock, so the edges can be hit exactly
// without waiting. The three timers are run in turn and share the log and settings of one window.
TEST_F(MachineTest, TimersActOnceEach) {
    CClock::SetManual(true);
    // The synchronisation pulse: 43 now, 42 a second later.
    m_frame->OnTimer(MainWnd::TIMER_SYNC_START);
    EXPECT_EQ(ControlLog(), "table 16(43)\n");
    // At 999 ms the pulse must still be on; the next 20 ms carry the clock past 1000 and the 42
    // follows.
    AdvanceClock(999, 10);
    EXPECT_EQ(ControlLog(), "table 16(43)\n");
    AdvanceClock(20, 10);
    EXPECT_EQ(ControlLog(), "table 16(43)\ntable 16(42)\n");
    AdvanceClock(3000, 100);
    EXPECT_EQ(ControlLog(), "table 16(43)\ntable 16(42)\n") << "once per arming";

    // The dwell is set to 300 ms and the clock moved by 320, so the flag must have dropped by
    // itself. Under DCC the start call must leave the flag down from the beginning.
    m_frame->Settings().m_nPointDwell = 300;
    m_frame->Machine().StartPointDwell();
    EXPECT_TRUE(m_frame->Machine().m_bPointDwell);
    AdvanceClock(320, 10);
    EXPECT_FALSE(m_frame->Machine().m_bPointDwell);
    m_frame->Settings().m_bDcc = 1;
    m_frame->Machine().StartPointDwell();
    EXPECT_FALSE(m_frame->Machine().m_bPointDwell) << "no dwell under DCC";
    m_frame->Settings().m_bDcc = 0;

    // The stage move of timer 31 only with digital I/O active and the safe stage on, and only once.
    m_frame->OnTimer(MainWnd::TIMER_STAGE_PROMPT);
    // The first call finds no digital I/O, so the pending mark stays. With all three flags set the
    // same call clears it, and arming the timer again must not bring it back.
    EXPECT_TRUE(m_frame->m_bStageMovePending);
    m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active | DigitalIOFlags::SafeStage);
    m_frame->OnTimer(MainWnd::TIMER_STAGE_PROMPT);
    EXPECT_FALSE(m_frame->m_bStageMovePending);
    m_frame->SetTimer(MainWnd::TIMER_STAGE_PROMPT, 5000);
    AdvanceClock(5100, 100);
    EXPECT_FALSE(m_frame->m_bStageMovePending);
    // An unknown timer number has no expected effect; the call just has to return.
    m_frame->OnTimer(77);
}

// The order of stop and message can be seen only while the message is up, so the run status is
// checked inside the responder. A check after AdvanceClock would pass in either order.
TEST_F(MachineTest, WatchdogStopsTheRunThenSaysWhy) {
    CClock::SetManual(true);
    m_frame->Document().runStatus.Start(1);
    CString said;
    CModalResponderScope answer([&](CModalRequest& request) -> INT_PTR {
        if (auto* box = dynamic_cast<COrnMessageDlg*>(request.window)) said = box->GetMessage();
        EXPECT_EQ(m_frame->Document().runStatus.Value(), 0) << "stopped before the message";
        return IDOK;
    });
    m_frame->SetTimer(MainWnd::TIMER_WATCHDOG, 30000);
    AdvanceClock(30100, 100);
    EXPECT_EQ(said.Find("The CMM has reached an expiration time."), 0) << said;
    EXPECT_EQ(ControlLog().Find("table 23()"), 0) << ControlLog();
    // The text is emptied and the same span passes again. It stays empty, which shows that the
    // watchdog does not fire a second time unless it is armed anew.
    said.Empty();
    AdvanceClock(30100, 1000);
    EXPECT_TRUE(said.IsEmpty());
}

// The port comes from wParam, whichever of the two messages carries it.
TEST_F(MachineTest, PortMessagesConfigureThePortTheirWParamNames) {
    // The wParam equal to WM_CONFIG_PORT_1074 gives port 1074, and the other values tried (1075's
    // own, 7 and 0) give 1075. The second and last rows have message and wParam disagree, to show
    // that the message number has no say.
    const struct {
        UINT message;
        WPARAM wParam;
        const char* sent;
    } cases[] = {{MainWnd::WM_CONFIG_PORT_1074, MainWnd::WM_CONFIG_PORT_1074, "table 16(1074)\n"},
                 {MainWnd::WM_CONFIG_PORT_1075, MainWnd::WM_CONFIG_PORT_1074, "table 16(1074)\n"},
                 {MainWnd::WM_CONFIG_PORT_1075, MainWnd::WM_CONFIG_PORT_1075, "table 16(1075)\n"},
                 {MainWnd::WM_CONFIG_PORT_1075, 7, "table 16(1075)\n"},
                 {MainWnd::WM_CONFIG_PORT_1074, 0, "table 16(1075)\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.message << " " << c.wParam);
        ClearControlLog();
        EXPECT_EQ(m_frame->SendMessage(c.message, c.wParam), 1);
        EXPECT_EQ(ControlLog(), c.sent);
    }
}

// Both commands first ask the control for its type with table 34() and then branch on the answer.
// Types 10 and 17 accept the speed toggle. About opens the control's own box, member -552, for 10,
// 17 and 35, while types 4 and 101 get a text in the busy box.
TEST_F(MachineTest, InterfaceCommandsFollowTheInterfaceType) {
    const struct {
        int type;
        const char* speed;   // what Toggle Motor Speed sends after the type query
        const char* about;   // the control's about box, or the busy box text
    } cases[] = {
        {10, "table 16(50)\n", nullptr}, {17, "table 16(50)\n", nullptr}, {35, "", nullptr},
        {4, "", "PMAC Interface"},       {101, "", "CMM Interface Simulator, Stgra16.ocx"},
    };
    for (const auto& c : cases) {
        SetTableValue(kTableInterfaceType, c.type);
        ClearControlLog();
        Command(ID_TOGGLE_MOTOR_SPEED);
        EXPECT_EQ(ControlLog(), CString("table 34()\n") + c.speed) << c.type;
        ClearControlLog();
        // Closes the box a former case may have left, so that the check for no box, or for its
        // text, speaks of this case alone.
        m_frame->Machine().CloseGenMsgBox();
        Command(ID_ABOUT_INTERFACE);
        if (c.about) {
            EXPECT_EQ(ControlLog(), "table 34()\n") << c.type;
            EXPECT_EQ(BusyText(), c.about) << c.type;
        } else {
            EXPECT_EQ(ControlLog(), "table 34()\ntable -552()\n") << c.type;
            EXPECT_EQ(GenMsgBox::Current(), nullptr);
        }
    }
    ClearControlLog();
    // The configuration command is sent without the type query, hence the single line in the log.
    Command(ID_INTERFACE_CONFIGURATION);
    EXPECT_EQ(ControlLog(), "table 16(0)\n");
}

// In the log 14() asks for the motor state, 27() starts homing and 26() turns the motors off.
// Homing goes through two gates: motors off ends in a refusal, and motors on leads to a question
// whose Cancel stops it before 27().
TEST_F(MachineTest, HomingNeedsTheMotorsAndTheOperatorsOk) {
    std::vector<CString> asked;
    // The responder reads this variable by reference at each request, so changing it later in the
    // test changes the operator's next answer.
    INT_PTR reply = IDCANCEL;
    CModalResponderScope answer([&](CModalRequest& request) {
        asked.push_back(request.text);
        return reply;
    });
    Command(ID_HOME_MACHINE);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "You must turn the motors on before Homing the machine.");
    EXPECT_EQ(ControlLog(), "table 14()\n");

    Command(ID_TOGGLE_MOTORS);
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "Turning Motors On...");
    ClearControlLog();
    Command(ID_HOME_MACHINE);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].Find("Move your probe to a safe location to start the Home sequence."), 0) << asked[1];
    EXPECT_EQ(ControlLog(), "table 14()\n") << "Cancel sends nothing";
    reply = IDOK;
    ClearControlLog();
    Command(ID_HOME_MACHINE);
    EXPECT_EQ(ControlLog(), "table 14()\ntable 27()\n");

    ClearControlLog();
    Command(ID_TOGGLE_MOTORS);
    EXPECT_EQ(ControlLog(), "table 14()\ntable 26()\n");
}

// The system is found by its number and not by its slot: number 4 sits in slot 9. The three calls
// give two log lines, because number 5 matches no entry and sends nothing. The nine values are the
// axes row by row, and number 0 sends the unit matrix.
TEST_F(MachineTest, JoystickVectoringFollowsThePcsNumber) {
    view_tp& cs = PcsTable[9];
    cs.number = 4;
    const double axes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    std::memcpy(cs.axes, axes, sizeof axes);
    // Slot 9 is filled by hand, so the highest used slot is raised to take it in.
    HighestPcsSlot = 9;
    PcsTable[0].number = 0;
    m_frame->Machine().ApplyJoystickPcsVectoring(4);
    m_frame->Machine().ApplyJoystickPcsVectoring(0);
    m_frame->Machine().ApplyJoystickPcsVectoring(5);
    EXPECT_EQ(ControlLog(), "table 12(0,1,0,-1,0,0,0,0,1)\ntable 12(1,0,0,0,1,0,0,0,1)\n");
}

// Without keyboard hits the command flips m_bPromptFlag and takes no point. With m_bKeyboardIps
// set it takes one at m_dMachinePosition, whereas the control's point key uses m_dCurrentPoint.
TEST_F(MachineTest, SpaceBarTakesAPointOrTogglesTheManualState) {
    m_frame->Machine().m_dMachinePosition[0] = 4.0;
    const bool before = m_frame->m_bPromptFlag;
    Command(ID_RECORD_POINT);
    EXPECT_TRUE(m_points.empty());
    EXPECT_NE(m_frame->m_bPromptFlag, before);

    m_frame->m_bKeyboardIps = TRUE;
    Command(ID_RECORD_POINT);
    m_frame->m_bKeyboardIps = FALSE;
    ASSERT_EQ(m_points.size(), 1u);
    EXPECT_EQ(m_points[0].x, 4.0);
    EXPECT_EQ(m_points[0].type, 2);
    EXPECT_EQ(m_points[0].tag, 1.0);
}

// The component with the largest size decides, and its sign picks the bit: (-3, 1, 2) is minus X,
// 512. On a tie X wins, so (0.7, -0.7, 0) gives 256, and the zero vector also falls to plus X. In
// the turned system (1, 0, 0) times the second row (-1, 0, 0) is -1, hence minus Y, 2048.
TEST_F(MachineTest, ApproachDirectionsClassifyInTheCurrentPcs) {
    const struct {
        double v[3];
        bool rotated;  // in a PCS turned 90 degrees about Z
        DWORD bit;
        char code;
    } cases[] = {
        {{0, 0, -1}, false, 8192, '2'}, {{0.7, -0.7, 0}, false, 256, '6'}, {{0, 0, 0}, false, 256, '6'},
        {{-3, 1, 2}, false, 512, '4'},  {{0, 0.2, 0.1}, false, 1024, '9'}, {{0, -5, 0}, false, 2048, '1'},
        {{0, 0, 2}, false, 4096, '8'},  {{1, 0, 0}, true, 2048, '1'},
    };
    // Slot 9 starts as a full copy of slot 0 and then gets its own axes, so the two differ in the
    // rotation alone.
    PcsTable[9] = PcsTable[0];
    const double axes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    std::memcpy(PcsTable[9].axes, axes, sizeof axes);
    for (const auto& c : cases) {
        CurrentPcsSlot = c.rotated ? 9 : 0;
        // AccumulateApproach returns the bits gathered so far, not just the new one. Without this
        // reset the second case would report 8192 along with its own 256.
        systemState.probeDirections.SetWord(0);
        EXPECT_EQ(m_frame->Measure().AccumulateApproach(c.v[0], c.v[1], c.v[2]), c.bit) << c.v[0] << c.v[1] << c.v[2];
        EXPECT_EQ(m_frame->Measure().GetApproachDirCode(c.v[0], c.v[1], c.v[2], false), c.code) << c.v[0] << c.v[1] << c.v[2];
    }
    CurrentPcsSlot = 0;
}

TEST_F(MachineTest, ApproachSumAndProbePoint) {
    systemState.probeDirections.SetWord(0);
    m_frame->Document().approachVector[0] = m_frame->Document().approachVector[1] =
        m_frame->Document().approachVector[2] = 0.0;
    m_frame->Measure().AccumulateApproach(0, 0, -4);
    // The first vector becomes (0, 0, -1) and the second (1, 0, 0), so the sum is (1, 0, -1)
    // whatever their lengths, and the word holds both bits.
    EXPECT_EQ(m_frame->Measure().AccumulateApproach(3, 0, 0), DWORD(8192 | 256));
    EXPECT_EQ(m_frame->Document().approachVector[0], 1.0) << "unit vectors are summed";
    EXPECT_EQ(m_frame->Document().approachVector[2], -1.0);
    // Passing true as the last argument clears the summed vector once the code has been worked
    // out.
    m_frame->Measure().GetApproachDirCode(0, 1, 0, true);
    EXPECT_EQ(m_frame->Document().approachVector[0], 0.0);

    m_frame->Measure().StoreProbePoint(1, 2, 3, 0, 0, -2);
    // The point moves against the vector by 0.002 of its length: 3 - (-2 * 0.002) = 3.004. With a
    // unit vector it would be 3.002. The tolerance allows for rounding in the product.
    EXPECT_NEAR(m_frame->Measure().m_dProbePoint[2], 3.004, 1e-12) << "moved back along the unnormalised vector";
    EXPECT_EQ(m_frame->Measure().m_dProbePoint[0], 1.0);
    EXPECT_TRUE(systemState.probeDirections.TestBits(8192));
}

TEST_F(MachineTest, KeypadChoiceSetsTheSizeMode) {
    const struct {
        char choice, mode;
    } cases[] = {{'2', '2'}, {'E', '2'}, {'4', '4'}, {'6', '6'}, {'8', '8'}};
    for (const auto& c : cases) {
        // The mode is first set to something other than the expected one, '6' or else '8', so a
        // choice that does nothing can't pass by chance.
        SetSizeReportMode('6');
        if (c.mode == '6') SetSizeReportMode('8');
        m_frame->Measure().m_cKeypadChoice = c.choice;
        m_frame->Measure().SetSizeModeFromPad();
        EXPECT_EQ(GetSizeReportMode(), c.mode) << c.choice;
    }
    SetSizeReportMode('4');
    m_frame->Measure().m_cKeypadChoice = '5';
    m_frame->Measure().SetSizeModeFromPad();
    EXPECT_EQ(GetSizeReportMode(), '4') << "other keys change nothing";
}

TEST_F(MachineTest, RepeatedActionIsRefused) {
    CString said;
    CModalResponderScope answer([&](CModalRequest& request) {
        said = request.text;
        return INT_PTR(IDOK);
    });
    // Different numbers are let through in silence; equal ones return true and show the message.
    EXPECT_FALSE(m_frame->Measure().RefuseRepeatedAction(3, 4));
    EXPECT_TRUE(said.IsEmpty());
    EXPECT_TRUE(m_frame->Measure().RefuseRepeatedAction(4, 4));
    EXPECT_EQ(said, "You can not repeat the previous action!");
}

TEST_F(MachineTest, AutoDirectionTogglesOnlyWhereAvailable) {
    EXPECT_EQ(m_frame->Measure().OnAutoDirection(), 0u);
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable));
    systemState.machineFlags.SetWord(CMMflags::AutoDirectionActive);
    EXPECT_NE(m_frame->Measure().OnAutoDirection(), 0u);
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable));
    // Choose insists on an enabled item, and the enabled state depends on the interface type as
    // well as on the flag, so a type that has the function is set first.
    SetTableValue(kTableInterfaceType, 101);
    Choose({"&Measure", "Auto Direction"});
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable));

    // The vector point switches sensing on where the controller has it, and opens its dialog.
    std::vector<CString> messages;
    CModalResponderScope answer([&](CModalRequest& r) {
        messages.push_back(r.text);
        return INT_PTR(IDOK);
    });
    // The toggle above left the bit off, so finding it on now is the work of this command. No
    // modal request may turn up on the way.
    Command(ID_VECTOR_POINT);
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(m_frame->Measure().HasVectorPointDialog());
}

TEST_F(MachineTest, RecoverRefSphereStartsItsMeasurementOnOk) {
    INT_PTR reply = IDCANCEL;
    CModalResponderScope answer([&](CModalRequest&) { return reply; });
    m_frame->Document().session.command = 0;
    Choose({"&File", "&Recover", "Ref &Sphere"});
    EXPECT_EQ(m_frame->Document().session.command, 0);
    reply = IDOK;
    // The inside size and the approach vector are given stale values on purpose, to show that
    // starting the measurement clears them.
    systemState.insideSize = 1;
    m_frame->Document().approachVector[1] = 2.0;
    Choose({"&File", "&Recover", "Ref &Sphere"});
    EXPECT_EQ(m_frame->Document().session.command, ID_RECOVER_REF_SPHERE);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 5);
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 5);
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "Qualify Stylus (Ball)");
    EXPECT_EQ(systemState.insideSize, 0);
    EXPECT_EQ(m_frame->Document().approachVector[1], 0.0);
    m_frame->Document().session.command = 0;
}

TEST_F(MachineTest, ReQualZonesAreEnteredInDisplayUnitsAndKeptInInches) {
    // With metric display on, the stored inches are shown times 25.4, so 0.0005 becomes 0.0127.
    // The entry 0.0254 is divided by the same factor and kept as 0.001.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    CString shown, prompt;
    CString entry = "0.0254";
    CModalResponderScope answer([&](CModalRequest& request) -> INT_PTR {
        request.window->GetDlgItemText(CDataEntry::IDC_VALUE, shown);
        request.window->GetDlgItemText(CDataEntry::IDC_PROMPT, prompt);
        // An empty entry is the signal for the Cancel run further down. The shown value is read
        // before this point, so it can be checked in both runs.
        if (entry.IsEmpty()) return IDCANCEL;
        request.window->SetDlgItemText(CDataEntry::IDC_VALUE, entry.c_str());
        PressButton(request.window, IDOK);
        return IDOK;
    });
    Command(ID_REQUAL_POS_ZONE);
    EXPECT_EQ(shown, "0.01270") << "0.0005 inch in millimetres";
    EXPECT_EQ(prompt, "Enter the 3D position tolerance zone for ReQual operations.");
    EXPECT_EQ(ProfileText("PROBE SYSTEM", "ReQual Pos Zone"), "0.0010000000");

    entry.Empty();
    Command(ID_REQUAL_DIA_ZONE);
    EXPECT_EQ(shown, "0.00508");
    EXPECT_EQ(ProfileText("PROBE SYSTEM", "ReQual Dia Zone"), "<missing>") << "Cancel writes nothing";
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
}

TEST_F(MachineTest, DirectionCommandsAreEnabledByTheOptionWordAndInterface) {
    const struct {
        DWORD flags;
        int type;
        bool autoEnabled, autoChecked, vectorEnabled;
    } cases[] = {
        {0, 10, false, false, false},
        {CMMflags::AutoDirectionActive, 10, true, false, false},
        {CMMflags::AutoDirectionActive, 2, false, false, false},
        {CMMflags::AutoDirectionActive | CMMflags::AutoDirectionAvailable, 101, true, true, false},
    };
    // Auto Direction needs both the Active bit and a suitable interface: type 10 passes and type 2
    // does not. The Available bit drives just the check mark. Vector Point stays disabled in all
    // four rows.
    for (const auto& c : cases) {
        systemState.machineFlags.SetWord(c.flags);
        SetTableValue(kTableInterfaceType, c.type);
        // New objects are made for each case, so an enabled state or check mark can't carry over
        // from the last one.
        CCmdUI autoDir, vector;
        autoDir.m_nID = ID_AUTO_DIRECTION;
        vector.m_nID = ID_VECTOR_POINT;
        autoDir.DoUpdate(m_frame, FALSE);
        vector.DoUpdate(m_frame, FALSE);
        EXPECT_EQ(autoDir.m_bEnabled != FALSE, c.autoEnabled) << c.flags << " " << c.type;
        EXPECT_EQ(autoDir.m_nCheck != 0, c.autoChecked) << c.flags;
        EXPECT_EQ(vector.m_bEnabled != FALSE, c.vectorEnabled) << "no ball stylus is current";
    }
}
