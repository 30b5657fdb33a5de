#include "replywait.h"
#include <algorithm>
#include <chrono>
#include "framework/core/clock.h"

namespace {
// A stepped clock moves without telling the waiters, so they look at it often.
constexpr std::int64_t kSteppedLookMs = 2;
}  // namespace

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
    for (;;) {
        if (m_arrivals != seen) return true;
        const std::int64_t left = deadline - CClock::NowMs();
        if (left <= 0) return false;
        const std::int64_t slice = CClock::IsManual() ? kSteppedLookMs : left;
        m_cv.wait_for(lock, std::chrono::milliseconds(std::min(slice, left)));
    }
}
