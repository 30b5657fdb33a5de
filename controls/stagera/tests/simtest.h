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
        CSimulatorOptions options;
        options.settings.startHomed = true;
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
