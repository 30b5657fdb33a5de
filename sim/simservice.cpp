/*
 * Stops, pauses and times the worker thread of a transport; each wait here also watches the wake
 * pipe, so that a stop cuts it short.
 */
#include "simservice.h"
#include <poll.h>
#include "framework/core/clock.h"
#include "simcore.h"
#include "simpty.h"

void CSimService::Stop() {
    KillEvent().SetEvent();
    // Wakes a wait on the pipe; Close comes only after the base Stop has returned.
    m_wake.Signal();
    CWorkerThread::Stop();
    m_wake.Clear();
    Close();
}

void CSimService::Nap(int ms) {
    pollfd p{m_wake.Fd(), POLLIN, 0};
    ::poll(&p, 1, ms);
}

void CSimService::NapWithoutHost(CSimPty& pty) {
    constexpr int kLongestMs = 1000;
    pty.WaitForHost(m_wake.Fd(), kLongestMs);
}

bool CSimService::WaitUntil(std::int64_t whenMs) {
    return !KillRequested() && WaitForDescriptorUntil(m_wake.Fd(), POLLIN, whenMs) == 0 && !KillRequested();
}

std::int64_t CSimService::AnswerTime(const CString& line) {
    std::lock_guard lock(m_core.mutex);
    return m_core.controller.AnswerTime(line, CClock::NowMs());
}
