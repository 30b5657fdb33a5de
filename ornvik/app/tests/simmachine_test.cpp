// The machine commands of the main window on the simulated machine: the real table control hosted by
// the window, the in-process simulator behind it.
#include <chrono>
#include <functional>
#include <thread>
#include "framework/gui/controlregistry.h"
#include "framework/gui/winapp.h"
#include "sim/simulator.h"
#include "apptest.h"

class SimMachineTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        CSimulatorOptions options;
        options.tableLine = options.headLine = options.mailbox = false;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
        ASSERT_EQ(AfxRegisterControlLibrary(ORNVIK_STAGERA_CLIENTLIB, &error), CTL_OK) << error;
        ASSERT_NE(Start(), nullptr);
    }
    void TearDown() override {
        AppTest::TearDown();
        m_sim.Stop();
    }
    bool RunUntil(const std::function<bool()>& done, int maxMs = 60000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (std::chrono::steady_clock::now() < until) {
            AfxPumpUntilIdle();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }

    CSimulator m_sim;
};

TEST_F(SimMachineTest, MenuCommandsSwitchTheMotorsAndHomeTheMachine) {
    CStagera& table = m_frame->m_Stagera;
    ASSERT_FALSE(table.IsHomed());
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });

    Command(MainWnd::ID_TOGGLE_MOTORS);
    EXPECT_TRUE(table.IsMotorOn());
    EXPECT_TRUE(m_frame->m_StatusWnd.IsFlashing()) << "\"Turning Motors On...\" is shown for a while";

    Command(MainWnd::ID_HOME_MACHINE);
    EXPECT_TRUE(RunUntil([&] { return table.IsHomed() != FALSE; })) << "the machine homed";

    Command(MainWnd::ID_TOGGLE_MOTORS);
    EXPECT_TRUE(RunUntil([&] { return table.IsMotorOn() == FALSE; })) << "the motors went off";
    EXPECT_TRUE(table.IsHomed());
}
