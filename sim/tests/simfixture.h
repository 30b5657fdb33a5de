// An in-process simulated machine on the stepped clock, and reading from its lines without hanging.
#pragma once
#include <gtest/gtest.h>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include "framework/core/clock.h"
#include "platform/pmac/protocol/serialframe.h"
#include "platform/serial/serialport.h"
#include "sim/simulator.h"

// A 1-inch sphere at (4, 4, 6) and nothing else.
inline std::shared_ptr<CSimScene> SphereScene() {
    auto scene = std::make_shared<CSimScene>();
    CString error;
    EXPECT_TRUE(scene->Parse("sphere ref 4 4 6 1\n", "test", error)) << error;
    return scene;
}

class SimulatorTest : public testing::Test {
protected:
    static CSimSettings Immediate() {
        CSimSettings settings;
        settings.servoPeriodMs = 0;
        return settings;
    }
    void SetUp() override { CClock::SetManual(true); }
    void TearDown() override {
        sim.Stop();
        CClock::SetManual(false);
    }
    // The controller answers at once: the tests talk to it on their own thread while the clock stands.
    void StartSim(CSimSettings settings = Immediate()) {
        settings.startHomed = true;
        CSimulatorOptions options;
        options.settings = settings;
        CString error;
        ASSERT_TRUE(sim.Start(options, error)) << error;
    }

    // The simulator's threads change the core under its lock; a test looks at it the same way.
    template <class Look>
    auto Locked(Look look) {
        std::lock_guard lock(sim.Core().mutex);
        return look(sim.Core());
    }

    CSimulator sim;
};

// The answers come from the simulator's threads; a missing one fails the test instead of hanging it.
inline std::string ReadUntil(CSerialPort& port, size_t count, char end = 0) {
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (out.size() < count && (end == 0 || out.empty() || out.back() != end)) {
        char c;
        if (port.Read(&c, 1, 0) == 1) {
            out += c;
            continue;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the simulator did not answer; got \"" << out << "\"";
            break;
        }
        std::this_thread::yield();
    }
    return out;
}

inline std::string ReadLine(CSerialPort& port) { return ReadUntil(port, 4096, '\r'); }

// The line reset waits 75 ms on the suite's clock; the clock is stepped until it has.
inline void ResetLine(CSerialPort& port) {
    auto done = std::async(std::launch::async, [&] { return PmacResetLine(port); });
    while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        CClock::Advance(25);
        std::this_thread::yield();
    }
    EXPECT_TRUE(done.get());
}
