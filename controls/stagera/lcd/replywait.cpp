#include "replywait.h"
#include "framework/core/clock.h"

void CReplyWait::Arrived() {
    {
        std::lock_guard lock(m_mutex);
        ++m_arrivals;
    }
    m_cv.notify_all();
}

bool CReplyWait::WaitNext(DWORD milliseconds) {
    const std::int64_t deadline = CClock::NowMs() + milliseconds;
    std::unique_lock lock(m_mutex);
    const std::uint64_t seen = m_arrivals;
    return ClockWaitUntil(m_cv, lock, deadline, [&] { return m_arrivals != seen; });
}
