// A window test on the in-process simulated machine with the stepped clock: the machine homed, only
// the client library's socket served.
#pragma once
#include "framework/core/clock.h"
#include "framework/gui/tests/support/guitest.h"
#include "sim/simulator.h"

class SimTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        CClock::SetManual(true);
        StartSim();
    }
    void StartSim() {
        CSimulatorOptions options;
        options.settings.startHomed = true;
        // The thread is turned by hand while the clock stands: the controller answers at once.
        options.settings.servoPeriodMs = 0;
        options.tableLine = options.headLine = options.mailbox = false;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
    }
    void TearDown() override {
        m_sim.Stop();
        GuiTest::TearDown();
    }

    CSimulator m_sim;
};
