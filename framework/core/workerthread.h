// A worker thread with a kill event (asks it to stop) and a dead event (set when it has ended).
#pragma once
#include <functional>
#include <thread>
#include "sync.h"

class CWorkerThread {
public:
    CWorkerThread() : m_killEvent(false, true), m_deadEvent(false, true) {}
    virtual ~CWorkerThread();
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;

    // Runs ThreadFunc on a new thread; false when it is already running.
    bool Start();
    // Sets the kill event and waits up to the time for the dead event; true when the thread ended.
    bool Stop(DWORD milliseconds = INFINITE);
    bool IsRunning() const { return m_thread.joinable() && !m_deadEvent.IsSet(); }

    CEvent& KillEvent() { return m_killEvent; }
    CEvent& DeadEvent() { return m_deadEvent; }
    // True once the kill event is set; workers poll it between steps or wait on it.
    bool KillRequested() const { return m_killEvent.IsSet(); }

protected:
    virtual void ThreadFunc() = 0;

private:
    CEvent m_killEvent;
    CEvent m_deadEvent;
    std::thread m_thread;
};

// A worker whose body is a function given at construction.
class CFunctionThread : public CWorkerThread {
public:
    explicit CFunctionThread(std::function<void(CWorkerThread&)> body) : m_body(std::move(body)) {}
    ~CFunctionThread() override { Stop(); }

protected:
    void ThreadFunc() override { m_body(*this); }

private:
    std::function<void(CWorkerThread&)> m_body;
};
