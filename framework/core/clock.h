// The one clock of the suite and the simulated machine: real time in use, stepped by tests.
#pragma once
#include <cstdint>
#include <functional>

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
