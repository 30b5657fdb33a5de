/*
 * A mutex-guarded flag whose timed waits, relative ones included, become deadlines on the suite's
 * clock.
 */
#include "clockevent.h"
#include "framework/core/clock.h"

void CClockEvent::SetEvent() {
    {
        std::lock_guard lock(m_mutex);
        m_signalled = true;
    }
    m_cv.notify_all();
}

bool CClockEvent::IsSet() const {
    std::lock_guard lock(m_mutex);
    return m_signalled;
}

DWORD CClockEvent::Wait(DWORD milliseconds) { return WaitUntil(CClock::NowMs() + milliseconds); }

DWORD CClockEvent::WaitUntil(std::int64_t deadlineMs) {
    std::unique_lock lock(m_mutex);
    if (!ClockWaitUntil(m_cv, lock, deadlineMs, [this] { return m_signalled; })) return WAIT_TIMEOUT;
    // An auto-reset event is used up by the one wait that sees it, still under the lock.
    if (!m_manual) m_signalled = false;
    return WAIT_OBJECT_0;
}
