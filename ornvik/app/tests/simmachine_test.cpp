// The machine commands of the main window on the simulated machine: the real table control hosted by
// the window, the in-process simulator behind it.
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
