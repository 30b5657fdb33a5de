#include "gdithread.h"

CGDIThread::CGDIThread(CWnd* owner, int kind) : m_pOwner(owner), m_nKind(kind) {}

CGDIThread::~CGDIThread() { Stop(); }

void CGDIThread::ThreadFunc() {
    while (!KillRequested()) {
        Step();
        KillEvent().Wait(PassInterval());
    }
}

void CGDIThread::KillThread() {
    Stop();
    delete this;
}
