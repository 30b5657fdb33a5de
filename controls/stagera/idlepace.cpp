#include "idlepace.h"
#include <algorithm>
#include <chrono>
#include "framework/core/clock.h"
#include "linkstate.h"

void CIdlePace::Rest(bool busy, const std::function<bool()>& stop) {
    std::unique_lock lock(m_mutex);
    if (busy || m_stirred || m_ended) {
        m_stirred = false;
        m_nextMs = -1;
        return;
    }
    // Due on a steady beat, so that a clock that jumps brings the read of the event tick it skipped;
    // a beat ahead of the clock (a rest cut short in real time) starts again from now.
    const std::int64_t now = CClock::NowMs();
    const std::int64_t beat = m_nextMs < 0 || m_nextMs > now ? now : std::max(m_nextMs, now - kEventTickMs);
    m_nextMs = beat + kEventTickMs;
    m_dueMs = m_nextMs;
    const auto realEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(CLinkState::kSilenceMs);
    m_resting = true;
    ClockWaitUntil(m_cv, lock, m_nextMs, [&] {
        return m_stirred || m_ended || stop() || std::chrono::steady_clock::now() >= realEnd;
    });
    m_resting = false;
}

void CIdlePace::Stir() {
    {
        std::lock_guard lock(m_mutex);
        m_stirred = true;
        // The rest is over from now on, not only once the thread has woken: a look at the rest in between
        // must not take the thread for caught up while work waits for it.
        m_resting = false;
    }
    m_cv.notify_all();
}

void CIdlePace::End() {
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        m_resting = false;
    }
    m_cv.notify_all();
}
