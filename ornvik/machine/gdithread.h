// The program's worker threads: a framework worker that runs one step after another until its kill event
// is set, waiting on that event between steps, and that its owner ends with KillThread.
#pragma once
#include <atomic>
#include "framework/core/types.h"
#include "framework/core/workerthread.h"

class CWnd;

class CGDIThread : public CWorkerThread {
public:
    // Kinds of worker in the main window's list.
    enum : int { kDigitalIO = 1 };

    CGDIThread(CWnd* owner, int kind);
    ~CGDIThread() override;

    int GetKind() const { return m_nKind; }
    CWnd* GetOwner() const { return m_pOwner; }
    // From another thread: asks the thread to end, waits for it without limit and deletes the object.
    void KillThread();

    // One pass of the worker.
    virtual void Step() = 0;
    // The worker objects that exist now.
    static int Alive();

protected:
    // The wait on the kill event after each step, milliseconds.
    virtual DWORD PassInterval() const = 0;
    void ThreadFunc() override;

private:
    CWnd* m_pOwner;
    int m_nKind;
};
