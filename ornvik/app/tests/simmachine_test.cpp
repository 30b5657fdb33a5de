// The machine commands of the main window on the simulated machine: the real table control hosted by
// the window, the in-process simulator behind it.
#include "controls/stagera/stageraids.h"
#include "platform/pmac/protocol/pmacloader.h"
#include "simapptest.h"

class SimMachineTest : public SimAppTest {
protected:
    void SetUp() override {
        SimAppTest::SetUp();
        StartWithSimulator(ChannelOnly());
    }
};

TEST_F(SimMachineTest, MenuCommandsSwitchTheMotorsAndHomeTheMachine) {
    CStagera& table = m_frame->m_Stagera;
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
    auto deflection = [&](int n) {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().controller.Variable('P', 910 + n);
    };
    ASSERT_TRUE(RunUntil([&] { return deflection(0) != 0.0; }));

    Close();
    ASSERT_EQ(m_frame, nullptr);
    EXPECT_NE(m_sim.Command("status").Find("motors: off"), -1) << m_sim.Command("status");
    for (int n = 0; n < 4; ++n) EXPECT_EQ(deflection(n), 0.0) << "P" << 910 + n;
    char reply[32];
    EXPECT_EQ(pmac.PmacGetResponseExA(0, reply, sizeof reply, "P9"), 0) << "the device is closed";
}
