/*
 * Releases waiters by a changed arrival count rather than a flag, so one arrival satisfies every
 * caller that counted before it and nothing needs resetting.
 */
#include "replywait.h"
#include "framework/core/clock.h"

void CReplyWait::Arrived() {
    {
        std::lock_guard lock(m_mutex);
        ++m_arrivals;
    }
    m_cv.notify_all();
}

std::uint64_t CReplyWait::Arrivals() {
    std::lock_guard lock(m_mutex);
    return m_arrivals;
}

bool CReplyWait::WaitAfter(std::uint64_t counted, DWORD milliseconds) {
    const std::int64_t deadline = CClock::NowMs() + milliseconds;
    std::unique_lock lock(m_mutex);
    return ClockWaitUntil(m_cv, lock, deadline, [&] { return m_arrivals != counted; });
}
