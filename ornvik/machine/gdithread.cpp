/*
 * Repeats Step until the kill event is set; the pause between steps waits on that event, so a kill
 * cuts it short.
 */
#include "gdithread.h"

namespace {
std::atomic<int> g_alive{0};
}  // namespace

CGDIThread::CGDIThread(CWnd* owner, int kind) : m_pOwner(owner), m_nKind(kind) { ++g_alive; }

CGDIThread::~CGDIThread() {
    Stop();
    --g_alive;
}

int CGDIThread::Alive() { return g_alive; }

void CGDIThread::ThreadFunc() {
    while (!KillRequested()) {
        Step();
        KillEvent().Wait(PassInterval());
    }
}

void CGDIThread::KillThread() {
    // Stopping before the delete keeps the loop from calling Step once the derived part is
    // destroyed.
    Stop();
    delete this;
}
