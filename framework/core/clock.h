// The one clock of the suite and the simulated machine: real time in use, stepped by tests.
#pragma once
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

class CClock {
public:
    // Monotonic milliseconds.
    static std::int64_t NowMs();
    // Tests switch to a clock that stands still until Advance; false returns to real time.
    static void SetManual(bool manual);
    static bool IsManual();
    // Moves the manual clock on, waking sleepers whose time has come and calling the listeners.
    static void Advance(std::int64_t ms);
    // Sleeps in real time, or until the manual clock has passed now + ms (or Wake is called).
    static void SleepMs(std::int64_t ms);
    // Sleeps until the clock reads at least the time; returns at once when it does.
    static void SleepUntil(std::int64_t whenMs);
    // Ends every sleep at once (a stopping thread must not wait for a clock nobody advances).
    static void Wake();
    // Called (on the advancing thread) after each Advance; returns a handle for Unsubscribe.
    static int Subscribe(std::function<void(std::int64_t nowMs)> listener);
    static void Unsubscribe(int handle);
};

// Waits on the condition, its lock held, until the predicate holds or the clock reads the deadline; true
// when the predicate held. A stepped clock moves without notifying the condition, so waiters look often.
template <class Pred>
bool ClockWaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, std::int64_t deadlineMs,
                    Pred pred) {
    constexpr std::int64_t kSteppedLookMs = 2;
    for (;;) {
        if (pred()) return true;
        const std::int64_t left = deadlineMs - CClock::NowMs();
        if (left <= 0) return false;
        const std::int64_t slice = CClock::IsManual() ? std::min(kSteppedLookMs, left) : left;
        cv.wait_for(lock, std::chrono::milliseconds(slice));
    }
}
