/*
 * Checks the choice of controller from both ends: the simulator's joystick when nothing else is
 * there, and a scripted one put in place through a scope. The first test is skipped on a computer
 * with its own joystick, which would be chosen first.
 */
#include <gtest/gtest.h>
#include "platform/joystick/evdevcontroller.h"
#include "platform/joystick/gamecontroller.h"
#include "sim/simulator.h"

// With no joystick on the computer and no test's own, the simulated machine's joystick serves, in the
// interface's units: full deflection reads 1000 (the X axis, as the table control reads it, the other way).
TEST(GameControllerTest, TheSimulatedMachinesJoystickServesInTheInterfacesUnits) {
    if (OpenFirstEventJoystick()) GTEST_SKIP() << "this computer has a joystick of its own";
    CSimulatorOptions options;
    options.tableLine = options.headLine = options.mailbox = options.laserLine = false;
    CSimulator sim;
    CString error;
    ASSERT_TRUE(sim.Start(options, error)) << error;
    sim.Command("joystick 1 0 -0.5");
    std::unique_ptr<CGameController> controller = OpenFirstGameController();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->Acquire());
    CGameControllerState state;
    ASSERT_TRUE(controller->Poll(state));
    EXPECT_EQ(state.x, -1000);
    EXPECT_EQ(state.y, 0);
    // The command gave Z as -0.5, so this axis comes back reversed as well.
    EXPECT_EQ(state.z, 500);
    EXPECT_FALSE(state.Held(1));
    sim.Stop();
    EXPECT_FALSE(controller->Poll(state)) << "the machine is gone";
}

TEST(GameControllerTest, AScriptedControllerTakesTheTestsPlaceAndKeepsItsLastState) {
    auto* scripted = new CScriptedGameController(false);
    // The factory hands over ownership of the one object, so it may be called only once; scripted
    // stays usable while controller lives.
    CGameControllerScope scope([&] { return std::unique_ptr<CGameController>(scripted); });
    std::unique_ptr<CGameController> controller = OpenFirstGameController();
    ASSERT_EQ(controller.get(), scripted);
    EXPECT_FALSE(controller->HasAxis(CGameController::AxisZ));
    CGameControllerState state;
    EXPECT_FALSE(controller->Poll(state)) << "not acquired";
    CGameControllerState pressed;
    pressed.x = 1000;
    pressed.buttons[3] = 0x80;
    scripted->Push(pressed);
    ASSERT_TRUE(controller->Acquire());
    ASSERT_TRUE(controller->Poll(state));
    // Buttons are numbered from 1, so byte 3 is button 4.
    EXPECT_TRUE(state.Held(4));
    // The queue is empty now, and the poll repeats the last state.
    ASSERT_TRUE(controller->Poll(state));
    EXPECT_EQ(state.x, 1000);
    {
        // The inner scope hides the scripted factory until the block ends.
        CGameControllerScope none(nullptr);
        EXPECT_EQ(OpenFirstGameController(), nullptr);
    }
}
