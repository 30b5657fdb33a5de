// The main window over the in-process simulated machine, with the real table control hosted.
#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>
#include "framework/gui/controlregistry.h"
#include "framework/gui/winapp.h"
#include "sim/simulator.h"
#include "apptest.h"
#include "pumpuntil.h"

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
    bool RunUntil(const std::function<bool()>& done, int maxMs = 60000) { return PumpUntil(done, maxMs); }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // The simulator's log of the moves taken, from the first'th on.
    size_t MoveLogSize() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.MoveLog().size();
    }
    std::vector<CSimMachine::CLoggedMove> MoveLogFrom(size_t first) {
        std::lock_guard lock(m_sim.Core().mutex);
        const auto& log = m_sim.Core().machine.MoveLog();
        return {log.begin() + std::ptrdiff_t(std::min(first, log.size())), log.end()};
    }

    CSimulator m_sim;
};
