// Runs the event loop until a condition holds or the time is up.
#pragma once
#include <chrono>
#include <functional>
#include <thread>
#include "framework/gui/winapp.h"

// The condition's last answer.
inline bool PumpUntil(const std::function<bool()>& done, int maxMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (std::chrono::steady_clock::now() < until) {
        AfxPumpUntilIdle();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}
