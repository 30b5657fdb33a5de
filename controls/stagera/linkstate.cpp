/*
 * Tracks whether the controller answers and paces the retries; the window gets a message only when
 * the state flips.
 */
#include "linkstate.h"
#include <algorithm>
#include "framework/core/clock.h"
#include "framework/gui/wnd.h"

namespace {
// A stepped clock moves without waking the wait: look at it often.
constexpr std::int64_t kSteppedLookMs = 2;
}  // namespace

void CLinkState::Answered() {
    m_delay = kFirstRetryMs;
    if (!m_lost.exchange(false) || !m_window) return;
    m_window->PostMessage(WM_STAGERA_LINK, 0, 0);
}

void CLinkState::Failed() {
    if (m_lost.exchange(true)) {
        // Failures in a row give delays of 50, 100, 200, 400, 800 and then 1000 ms.
        m_delay = std::min(m_delay * 2, kLongestRetryMs);
        return;
    }
    m_delay = kFirstRetryMs;
    if (m_window) m_window->PostMessage(WM_STAGERA_LINK, 1, 0);
}

bool CLinkState::WaitToRetry(CEvent& kill) const {
    const std::int64_t until = CClock::NowMs() + m_delay;
    for (;;) {
        const std::int64_t left = until - CClock::NowMs();
        // A kill already set wins even when the delay has run out.
        if (left <= 0) return !kill.IsSet();
        const std::int64_t slice = CClock::IsManual() ? std::min(left, kSteppedLookMs) : left;
        if (kill.Wait(DWORD(slice)) == WAIT_OBJECT_0) return false;
    }
}
