// Window timers: Qt timers in real time, or ticks of the manual CClock delivered in time order
// through the event loop, so that tests step time without sleeping. Internal to the framework.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include "wintypes.h"

class QObject;
class QTimer;

class CWndTimers {
public:
    static CWndTimers& Instance();
    // Starts or restarts the window's timer; returns the id.
    UINT_PTR Set(CWnd* wnd, UINT_PTR id, UINT elapse);
    bool Kill(CWnd* wnd, UINT_PTR id);
    void KillAll(CWnd* wnd);
    // On the user-interface thread: hands one tick to its window when the timer still runs.
    void Deliver(std::uint64_t generation);

private:
    struct Timer {
        CWnd* wnd = nullptr;
        UINT_PTR id = 0;
        std::int64_t period = 0;
        std::int64_t nextDue = 0;
        bool manual = false;
        QTimer* qtimer = nullptr;
    };
    CWndTimers() = default;
    void OnClockAdvanced(std::int64_t now);
    QObject* Receiver();
    void RemoveLocked(std::map<std::uint64_t, Timer>::iterator it);

    std::mutex m_mutex;
    std::map<std::uint64_t, Timer> m_timers;  // by generation: a restarted timer gets a new one
    std::uint64_t m_nextGeneration = 1;
    int m_subscription = 0;
    QObject* m_receiver = nullptr;
};
