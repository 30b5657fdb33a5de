/*
 * Every call works on one shared state under its mutex. In real time the steady clock is read; in
 * manual mode a stored number stands in for it, set by SetManual and moved on by Advance. Sleepers
 * wait on the condition variable and check again at each notification, while a generation counter
 * lets Wake and SetManual end the sleeps under way.
 */
#include "clock.h"
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {
struct ClockState {
    std::mutex mutex;
    std::condition_variable cv;
    bool manual = false;
    std::int64_t manualNow = 0;
    std::uint64_t wakeGeneration = 0;
    int nextHandle = 1;
    std::map<int, std::function<void(std::int64_t)>> listeners;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::int64_t RealNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

std::int64_t CClock::NowMs() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.manual ? s.manualNow : RealNowMs();
}

void CClock::SetManual(bool manual) {
    ClockState& s = State();
    {
        std::lock_guard lock(s.mutex);
        // Starts from the real time, so readings do not jump at the switch; setting manual mode
        // again keeps the time reached.
        if (manual && !s.manual) s.manualNow = RealNowMs();
        s.manual = manual;
        ++s.wakeGeneration;
    }
    s.cv.notify_all();
}

bool CClock::IsManual() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.manual;
}

void CClock::Advance(std::int64_t ms) {
    ClockState& s = State();
    std::int64_t now;
    std::map<int, std::function<void(std::int64_t)>> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (!s.manual) return;
        s.manualNow += ms;
        now = s.manualNow;
        // Copied here and called after the lock is released: the mutex is not recursive, so a
        // listener calling NowMs or Unsubscribe under it would deadlock.
        listeners = s.listeners;
    }
    s.cv.notify_all();
    for (auto& [handle, listener] : listeners) listener(now);
}

void CClock::SleepMs(std::int64_t ms) { SleepUntil(NowMs() + ms); }

void CClock::SleepUntil(std::int64_t whenMs) {
    ClockState& s = State();
    std::unique_lock lock(s.mutex);
    // Only a later change ends this sleep; a Wake from before it began does not count.
    std::uint64_t generation = s.wakeGeneration;
    for (;;) {
        if (s.wakeGeneration != generation) return;
        if (s.manual) {
            if (s.manualNow >= whenMs) return;
            // A wake-up need not mean the time has come: with whenMs 500 and manualNow 480,
            // Advance(10) wakes the sleeper at 490 and it waits again.
            s.cv.wait(lock);
            continue;
        }
        std::int64_t left = whenMs - RealNowMs();
        if (left <= 0) return;
        s.cv.wait_for(lock, std::chrono::milliseconds(left));
    }
}

void CClock::Wake() {
    ClockState& s = State();
    {
        std::lock_guard lock(s.mutex);
        ++s.wakeGeneration;
    }
    s.cv.notify_all();
}

int CClock::Subscribe(std::function<void(std::int64_t)> listener) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    int handle = s.nextHandle++;
    s.listeners.emplace(handle, std::move(listener));
    return handle;
}

void CClock::Unsubscribe(int handle) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(handle);
}
