// The motion primitives against the fake table control: what is sent, what is logged, what is returned.
#include <atomic>
#include <thread>
#include "framework/core/clock.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"
#include "fakecontrols.h"

namespace {
// Calls the motion methods of the started program and compares three traces: the control log, the
// text logs and the returned value. The control log holds one line for each call, such as "table
// 20(0.25)", and grows until ClearControlLog, so a count covers everything since the last
// clearing. Flags, settings and last targets are state shared with the program and are set before
// the call they influence. CountOf goes on one character after each match, so it returns 0 when
// the text is absent.
int CountOf(const CString& text, const char* what) {
    int n = 0;
    for (int at = text.Find(what); at >= 0; at = text.Find(what, at + 1)) ++n;
    return n;
}
}  // namespace

class MotionTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        // Both kinds of logging are on, so a line missing from one log means it was not sent
        // there, not that logging was off.
        systemState.logFlags.SetWord(CLogFlags::General | CLogFlags::DccCommands);
        // Drops whatever starting the program sent, since several tests compare the whole log.
        ClearControlLog();
    }
};

TEST_F(MotionTest, EachMoveKindGoesToItsControlMethod) {
    // Blending moves kinds 2 and 3 from method 3 to 9 and kind 4 from 31 to 30, but leaves kind 1
    // alone. Kind 5 is sent only with both DCC and the rotary flag, yet returns 1 either way.
    // Kinds 0 and 6 lie outside the range and return -1.
    const struct {
        int kind;
        int blending;
        int dcc;
        DWORD options;
        const char* sent;  // nullptr: nothing is sent
        int result;
    } cases[] = {
        {1, 0, 0, 0, "table 6(1,2,3,7.0001)", 1},
        {1, 1, 0, 0, "table 6(1,2,3,7.0001)", 1},
        {2, 0, 0, 0, "table 3(1,2,3,7.0001)", 1},
        {2, 1, 0, 0, "table 9(1,2,3,7.0001)", 1},
        {3, 0, 0, 0, "table 3(1,2,3,7.0001)", 1},
        {3, 1, 0, 0, "table 9(1,2,3,7.0001)", 1},
        {4, 0, 0, 0, "table 31(1,2,3,7.0001,-3)", -1},
        {4, 1, 0, 0, "table 30(1,2,3,7.0001,-3)", -1},
        {5, 0, 1, CMMflags::RotaryAxis, "table 21(0.5)", 1},
        {5, 0, 0, CMMflags::RotaryAxis, nullptr, 1},
        {5, 0, 1, 0, nullptr, 1},
        {0, 0, 1, CMMflags::RotaryAxis, nullptr, -1},
        {6, 0, 1, CMMflags::RotaryAxis, nullptr, -1},
    };
    for (const auto& c : cases) {
        ClearControlLog();
        systemState.blending = c.blending;
        m_frame->Settings().m_bDcc = c.dcc;
        systemState.machineFlags.SetWord(c.options);
        // No row moves to -9, so a target that still reads -9 was not written.
        LastMoveTarget[0] = LastMoveTarget[1] = LastMoveTarget[2] = -9.0;
        LastRotaryTarget = -9.0;
        EXPECT_EQ(m_frame->Machine().PerformMove(c.kind, 1, 2, 3, 0.5, -3, 7.0001), c.result) << "kind " << c.kind;
        EXPECT_EQ(ControlLog(), c.sent ? CString(c.sent) + "\n" : CString()) << "kind " << c.kind;
        // The target follows the result and not the sending: kind 5 records 1 even when nothing
        // goes out, while kind 4 is sent, returns -1 and leaves -9.
        EXPECT_EQ(LastMoveTarget[0], c.result == 1 ? 1.0 : -9.0) << "kind " << c.kind;
        EXPECT_EQ(LastRotaryTarget, c.kind == 5 && c.sent ? 0.5 : -9.0) << "kind " << c.kind;
    }
    // Every call wrote its line to the DCC log, a bad kind included.
    CString log = ReadLog("dccerror.txt");
    EXPECT_EQ(CountOf(log, "MainWnd::PerformMove"), int(std::size(cases)));
    // Two rows have a bad kind, 0 and 6.
    EXPECT_EQ(CountOf(log, "Bad uType in MoveLogFormat"), 2) << log;
    EXPECT_EQ(ReadLog("OrnTrace.txt").Find("PerformMove"), -1);
}

TEST_F(MotionTest, DccModeAskedTwiceSendsOneModeChange) {
    // The numbers 12 and 13 tell the callers apart in the log. The second call finds the mode
    // already set and neither sends nor logs, so the one line carries 12.
    m_frame->Machine().ActivateModeDCC(12);
    m_frame->Machine().ActivateModeDCC(13);
    CString sent = ControlLog();
    EXPECT_EQ(CountOf(sent, "table 4()"), 1) << sent;
    EXPECT_EQ(CountOf(sent, "table 28()"), 2) << "the mode is asked each time";
    CString log = ReadLog("dccerror.txt");
    EXPECT_EQ(CountOf(log, "DCC Mode"), 1) << log;
    EXPECT_NE(log.Find(" 12, DCC Mode, 0, MainWnd::ActivateModeDCC \n"), -1) << log;

    // Joystick mode is not checked first: asking twice sends twice and logs twice.
    m_frame->Machine().ActivateModeJOY(54);
    m_frame->Machine().ActivateModeJOY(54);
    EXPECT_EQ(CountOf(ControlLog(), "table 5()"), 2);
    EXPECT_EQ(CountOf(ReadLog("dccerror.txt"), "Joystcick Mode"), 2);
}

TEST_F(MotionTest, RequiredHitsSendsTheMemberNotTheArgument) {
    m_frame->Document().session.requiredHits = 3;
    // The 5 goes nowhere, as the session's 3 is what reaches the control. The 21 appears only as
    // the number that opens the log line.
    EXPECT_EQ(m_frame->Machine().SetReqNoOfHits(5, 21), 1);
    EXPECT_EQ(ControlLog(), "table 17(3)\n");
    EXPECT_NE(ReadLog("OrnTrace.txt").Find(" 21, Set Required Hit to 3, 0, MainWnd::SetReqNoOfHits \n"), -1);
    EXPECT_EQ(ReadLog("dccerror.txt").Find("Required"), -1);
}

TEST_F(MotionTest, SpeedsGoToTheControlWithoutALogLine) {
    EXPECT_EQ(m_frame->Machine().SetProbingSpeed(0.25), 1);
    EXPECT_EQ(m_frame->SetTraverseSpeed(-0.1), 1);
    EXPECT_EQ(ControlLog(), "table 20(0.25)\ntable 22(-0.1)\n");
    EXPECT_TRUE(ReadLog("dccerror.txt").IsEmpty());
}

TEST_F(MotionTest, MotorsSwitchOnAndOff) {
    EXPECT_EQ(m_frame->Machine().SwitchMotors(3, 1, 500), 1);
    // The state is asked, the motors are switched on, and the state is asked again to confirm.
    // Switching off sends no second question.
    EXPECT_EQ(ControlLog(), "table 14()\ntable 25()\ntable 14()\n");
    EXPECT_EQ(m_frame->m_StatusWnd.GetStatusText(), "Turning Motors On...");
    ClearControlLog();
    EXPECT_EQ(m_frame->Machine().SwitchMotors(3, 1, 500), 1);
    EXPECT_EQ(ControlLog(), "table 14()\n") << "already on: nothing else";
    EXPECT_EQ(m_frame->Machine().SwitchMotors(3, 0, 0), 1);
    EXPECT_EQ(ControlLog(), "table 14()\ntable 26()\n");
}

TEST_F(MotionTest, MotorsThatDoNotComeOnAskUntilCancelled) {
    SetTableValue(kTableMotorsOnAnswers, 0);
    // With a manual clock, time passes only through Advance. SwitchMotors blocks this thread while
    // it waits, so a second thread has to move the clock.
    CClock::SetManual(true);
    std::atomic<bool> done{false};
    std::thread clock([&] {
        while (!done) {
            CClock::Advance(50);
            std::this_thread::yield();
        }
    });
    int questions = 0;
    CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
        EXPECT_EQ(request.text, "Press < OK > to start the motors.");
        // The first question gets OK and leads to another try; the second gets Cancel, which ends
        // the call with 0.
        return ++questions < 2 ? IDOK : IDCANCEL;
    });
    EXPECT_EQ(m_frame->Machine().SwitchMotors(3, 1, 500), 0);
    // Must be set before join, or the clock thread would never leave its loop.
    done = true;
    clock.join();
    EXPECT_EQ(questions, 2);
    // Four waits before the first question, one before the second.
    EXPECT_EQ(CountOf(ControlLog(), "table 14()"), 7);
}

TEST_F(MotionTest, InterfaceQueriesFollowTheReportedType) {
    // The two answers are independent: type 6 is no PMAC but supports directions, and type 2 does
    // neither although it has a name.
    const struct {
        int type;
        bool pmac;
        bool directions;
        const char* name;
    } cases[] = {{4, true, true, "PMAC Interface"},
                 {10, true, true, "PMAC 1 with Sound Card Joystick"},
                 {2, false, false, "Heidenhain VRZ775 Interface"},
                 {6, false, true, "n/a"},
                 {101, false, true, "CMM Interface Simulator, Stgra16.ocx"},
                 {99, false, false, "n/a"}};
    for (const auto& c : cases) {
        SetTableValue(kTableInterfaceType, c.type);
        EXPECT_EQ(m_frame->Machine().IsPmacInterface(), c.pmac) << c.type;
        EXPECT_EQ(m_frame->Machine().SupportsAutoDirection(), c.directions) << c.type;
        // With -1 the type is taken from the control; a given type is looked up directly, and both
        // must give the same name.
        EXPECT_EQ(m_frame->Machine().GetInterfaceName(-1), c.name) << c.type;
        EXPECT_EQ(m_frame->Machine().GetInterfaceName(c.type), c.name) << c.type;
    }
    EXPECT_TRUE(m_frame->Document().IsProgramEmpty(1)) << "no master program outside a run";
}
