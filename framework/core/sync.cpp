/*
 * Builds the event from a flag under a mutex and a condition variable; a signal set before anyone
 * waits is kept in the flag, so it is not lost.
 */
#include "sync.h"
#include <chrono>

void CEvent::SetEvent() {
    {
        std::lock_guard lock(m_mutex);
        m_signalled = true;
    }
    if (m_manual) m_cv.notify_all(); else m_cv.notify_one();
}

void CEvent::ResetEvent() {
    std::lock_guard lock(m_mutex);
    m_signalled = false;
}

DWORD CEvent::Wait(DWORD milliseconds) {
    std::unique_lock lock(m_mutex);
    auto ready = [this] { return m_signalled; };
    if (milliseconds == INFINITE)
        m_cv.wait(lock, ready);
    else if (!m_cv.wait_for(lock, std::chrono::milliseconds(milliseconds), ready))
        return WAIT_TIMEOUT;
    // Still under the lock, so one waiter alone takes an auto-reset signal.
    if (!m_manual) m_signalled = false;
    return WAIT_OBJECT_0;
}

bool CEvent::IsSet() const {
    std::lock_guard lock(m_mutex);
    return m_signalled;
}
