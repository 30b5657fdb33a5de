// The main window over the in-process simulated machine, with the real table control hosted.
#pragma once
#include <chrono>
#include <functional>
#include <thread>
#include "framework/gui/controlregistry.h"
#include "framework/gui/winapp.h"
#include "sim/simulator.h"
#include "apptest.h"

class SimAppTest : public AppTest {
protected:
    // The serial and mailbox transports stay off: the client library's channel is the machine's line.
    static CSimulatorOptions ChannelOnly() {
        CSimulatorOptions options;
        options.tableLine = options.headLine = options.mailbox = false;
        return options;
    }
    void StartWithSimulator(const CSimulatorOptions& options) {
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
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }

    CSimulator m_sim;
};
