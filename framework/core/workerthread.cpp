/*
 * Starts and stops a thread around two events.
 */
#include "workerthread.h"
#include "clock.h"

CWorkerThread::~CWorkerThread() {
    // A subclass must have stopped its thread: ThreadFunc cannot run on a destroyed object.
    if (m_thread.joinable()) {
        m_killEvent.SetEvent();
        m_thread.join();
    }
}

bool CWorkerThread::Start() {
    if (m_thread.joinable()) {
        if (!m_deadEvent.IsSet()) return false;
        // A finished thread must still be joined, because assigning to a joinable std::thread ends
        // the program.
        m_thread.join();
    }
    m_killEvent.ResetEvent();
    m_deadEvent.ResetEvent();
    m_thread = std::thread([this] {
        ThreadFunc();
        m_deadEvent.SetEvent();
    });
    return true;
}

bool CWorkerThread::Stop(DWORD milliseconds) {
    if (!m_thread.joinable()) return true;
    m_killEvent.SetEvent();
    CClock::Wake();
    // On a timeout the thread stays joinable and the kill event set, so Stop can be called again.
    if (m_deadEvent.Wait(milliseconds) != WAIT_OBJECT_0) return false;
    m_thread.join();
    return true;
}
