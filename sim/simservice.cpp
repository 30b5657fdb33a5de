#include "simservice.h"
#include <poll.h>

void CSimService::Stop() {
    KillEvent().SetEvent();
    m_wake.Signal();
    CWorkerThread::Stop();
    m_wake.Clear();
    Close();
}

void CSimService::Nap(int ms) {
    pollfd p{m_wake.Fd(), POLLIN, 0};
    ::poll(&p, 1, ms);
}
