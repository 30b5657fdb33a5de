// The link to the controller as a communication thread finds it: lost when the controller stops
// answering, back when it answers again. The control's window hears of each change once, by a posted
// message; while the link is lost the thread tries again after a delay that grows up to a second, so
// that a machine that is gone costs a few attempts a second and no more.
#pragma once
#include <atomic>
#include <cstdint>
#include "framework/core/sync.h"
#include "framework/gui/messages.h"

class CWnd;

// Posted to the control's window: wParam 1 when the link is lost, 0 when it is back.
inline constexpr UINT WM_STAGERA_LINK = WM_APP + 0x130;

class CLinkState {
public:
    static constexpr DWORD kFirstRetryMs = 50;
    static constexpr DWORD kLongestRetryMs = 1000;
    // A controller that answers with every update and has been silent this long is gone.
    static constexpr std::int64_t kSilenceMs = 1000;

    explicit CLinkState(CWnd* window) : m_window(window) {}

    void Answered();
    // The first failure tells the window; each one makes the next delay longer.
    void Failed();
    bool IsLost() const { return m_lost; }
    DWORD RetryDelay() const { return m_delay; }
    // Waits the delay on the suite's clock; false when the kill event comes first.
    bool WaitToRetry(CEvent& kill) const;

private:
    CWnd* m_window;
    std::atomic<bool> m_lost{false};
    DWORD m_delay = kFirstRetryMs;
};
