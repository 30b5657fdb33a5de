// The machine commands of the main window on the simulated machine: the real table control hosted by
// the window, the in-process simulator behind it.
#include <sys/wait.h>
#include <csignal>
#include "controls/stagera/stageraids.h"
#include "framework/core/profile.h"
#include "framework/gui/msgbox.h"
#include "platform/pmac/protocol/pmacloader.h"
#include "platform/pmac/protocol/simlauncher.h"
#include "simapptest.h"

// Drives the main window's motor, homing and link handling against a simulator and checks the
// table control, the status window and the simulator's own state. SimMachineTest keeps the
// simulator in this process, so a test can stop it, command it and read its variables under its
// mutex, while SimulatorProcessTest runs it as a separate process that can be killed. Commands
// enter through the window, and states that change later are awaited with RunUntil or PumpUntil. A
// CModalResponderScope must be in place before a step that may open a message box, as it answers
// for the operator.
class SimMachineTest : public SimAppTest {
protected:
    void SetUp() override {
        SimAppTest::SetUp();
        StartWithSimulator(ChannelOnly());
    }
};

TEST_F(SimMachineTest, MenuCommandsSwitchTheMotorsAndHomeTheMachine) {
    CStagera& table = m_frame->m_Stagera;
    // Not homed at first, so the wait further down can end only through the homing command.
    ASSERT_FALSE(table.IsHomed());
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });

    Command(ID_TOGGLE_MOTORS);
    EXPECT_TRUE(table.IsMotorOn());
    EXPECT_TRUE(m_frame->m_StatusWnd.IsFlashing()) << "\"Turning Motors On...\" is shown for a while";

    Command(ID_HOME_MACHINE);
    EXPECT_TRUE(RunUntil([&] { return table.IsHomed() != FALSE; })) << "the machine homed";

    Command(ID_TOGGLE_MOTORS);
    EXPECT_TRUE(RunUntil([&] { return table.IsMotorOn() == FALSE; })) << "the motors went off";
    EXPECT_TRUE(table.IsHomed());
}

TEST_F(SimMachineTest, TheStatusWindowSaysWhatTheMotorsAndTheHomingDid) {
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
    const StatusWnd& status = m_frame->m_StatusWnd;
    Command(ID_TOGGLE_MOTORS);
    // The flashing text has to run out first; only then does the window show the lasting one.
    EXPECT_TRUE(RunUntil([&] { return !status.IsFlashing(); }));
    EXPECT_EQ(status.GetStatusText(), "Motors On") << "after the flash";
    Command(ID_HOME_MACHINE);
    EXPECT_EQ(status.GetStatusText(), "Homing the machine...");
    EXPECT_TRUE(RunUntil([&] { return status.GetStatusText() == "Machine Homed"; })) << status.GetStatusText();
    Command(ID_TOGGLE_MOTORS);
    EXPECT_EQ(status.GetStatusText(), "Motors Off");
}

TEST_F(SimMachineTest, TheStatusWindowSaysWhenTheMachineLinkIsLostAndWhenItIsBack) {
    const StatusWnd& status = m_frame->m_StatusWnd;
    m_sim.Stop();
    ASSERT_TRUE(RunUntil([&] { return status.GetLinkNotice() == kLinkLostText; }, 10000));
    // The large text, measured as a fixed-width font would be.
    auto largeText = [&] {
        // Each character counts as half the height wide, so 10 characters at height 20 measure 100
        // by 20.
        const auto measure = [](CStatusText::Font, int height, const CString& text) {
            return CSize(int(text.GetLength()) * height / 2, height);
        };
        for (const CStatusText& t : status.GetTexts(600, 120, measure))
            if (t.font == CStatusText::kText) return t;
        return CStatusText{};
    };
    EXPECT_EQ(largeText().text, kLinkLostText) << "in place of the large text";
    EXPECT_NE(largeText().color, COLORREF(0));
    m_frame->m_StatusWnd.SetStatusText("Measure Point");
    EXPECT_EQ(largeText().text, kLinkLostText) << "while the link is lost";

    CString error;
    // The machine back says it must be homed.
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
    ASSERT_TRUE(m_sim.Start(ChannelOnly(), error)) << error;
    ASSERT_TRUE(RunUntil([&] { return status.GetLinkNotice().IsEmpty(); }, 10000));
    EXPECT_TRUE(status.IsFlashing());
    EXPECT_EQ(status.GetStatusText(), kLinkBackText);
}

TEST_F(SimMachineTest, ClosingTheMainWindowWithTheMotorsOnSwitchesThemOffAndClosesTheDevice) {
    // The client library the table control loads, held here too so that its device can be looked at.
    CPmacLibrary pmac;
    CString error;
    ASSERT_TRUE(pmac.Load(error)) << error;
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
    Command(ID_TOGGLE_MOTORS);
    ASSERT_TRUE(m_frame->m_Stagera.IsMotorOn());
    m_sim.Command("joystick 0.5 0 0");
    // The mutex is held for one read only, so the simulator's state is not locked between the
    // polls of RunUntil.
    auto deflection = [&](int n) {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().controller.Variable('P', 910 + n);
    };
    // Waiting for a deflection other than zero gives the zero check after closing its meaning.
    ASSERT_TRUE(RunUntil([&] { return deflection(0) != 0.0; }));

    Close();
    ASSERT_EQ(m_frame, nullptr);
    EXPECT_NE(m_sim.Command("status").Find("motors: off"), -1) << m_sim.Command("status");
    for (int n = 0; n < 4; ++n) EXPECT_EQ(deflection(n), 0.0) << "P" << 910 + n;
    char reply[32];
    EXPECT_EQ(pmac.PmacGetResponseExA(0, reply, sizeof reply, "P9"), 0) << "the device is closed";
}

// The simulated machine as the program starts it, a process of its own: when it ends the window reaps it,
// says so and offers it again, and the machine that comes back must be homed before it moves.
class SimulatorProcessTest : public AppTest {};

TEST_F(SimulatorProcessTest, AnEndedSimulatorIsReapedOfferedAgainAndComesBackNotHomed) {
    CSimLauncher launcher;
    CString error;
    // Homed from its start, so the wait below needs no homing command and the last check shows
    // that the window does not carry this state over the restart.
    ASSERT_TRUE(launcher.Start(error, CMMSIM_PROGRAM, {"--no-serial", "--no-head", "--no-dpram", "--no-laser",
                                                       "--set", "Start Homed=1"}))
        << error;
    ASSERT_EQ(AfxRegisterControlLibrary(ORNVIK_STAGERA_CLIENTLIB, &error), CTL_OK) << error;
    ASSERT_NE(Start(), nullptr);
    MainWnd& frame = *m_frame;
    // The launcher is a local object handed over by address, so the window is closed at the end
    // before the launcher stops.
    frame.Machine().SetSimulator(&launcher);
    ASSERT_TRUE(PumpUntil([&] { return frame.m_Stagera.IsHomed() != FALSE; }, 10000));
    CCmdUI start;
    start.m_nID = ID_START_SIMULATOR;
    start.DoUpdate(&frame, FALSE);
    EXPECT_FALSE(start.m_bEnabled) << "it runs";

    std::vector<CString> said;
    // Yes to the first message starts the simulator again; the texts are kept in order, so said[1]
    // is the message of the machine that came back.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        said.push_back(r.text);
        return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
    });
    const pid_t first = launcher.Process();
    ASSERT_EQ(::kill(first, SIGKILL), 0);
    ASSERT_TRUE(PumpUntil([&] { return !said.empty(); }, 20000)) << "the operator is told";
    EXPECT_NE(said.front().Find("The simulated machine has ended"), -1) << said.front();
    EXPECT_NE(said.front().Find("Start the simulated machine again?"), -1) << said.front();
    // waitpid gives -1 when the process is no longer a child of this one; a zombie would give its
    // id and a running child 0.
    EXPECT_EQ(::waitpid(first, nullptr, WNOHANG), -1) << "reaped: no zombie is left";
    EXPECT_TRUE(launcher.StartedOne()) << "Yes started it again";
    EXPECT_NE(launcher.Process(), first);
    ASSERT_TRUE(PumpUntil([&] { return said.size() >= 2; }, 20000)) << "the machine comes back";
    EXPECT_NE(said[1].Find("no DCC move is sent until the machine is homed"), -1) << said[1];
    EXPECT_TRUE(frame.m_StatusWnd.GetLinkNotice().IsEmpty());
    EXPECT_FALSE(frame.Machine().IsMachineHomed()) << "homed as it starts, yet taken as not homed";
    Close();
    launcher.Stop();
}
