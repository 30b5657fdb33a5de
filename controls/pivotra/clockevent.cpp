#include "clockevent.h"
#include <algorithm>
#include <chrono>
#include "framework/core/clock.h"

namespace {
// A stepped clock moves without telling the waiters, so they look at it often.
constexpr std::int64_t kManualSliceMs = 2;
}  // namespace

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
    for (;;) {
        if (m_signalled) {
            if (!m_manual) m_signalled = false;
            return WAIT_OBJECT_0;
        }
        const std::int64_t left = deadlineMs - CClock::NowMs();
        if (left <= 0) return WAIT_TIMEOUT;
        const std::int64_t slice = CClock::IsManual() ? kManualSliceMs : left;
        m_cv.wait_for(lock, std::chrono::milliseconds(std::min(slice, left)));
    }
}
