// A transport of the simulator: one thread serving one device line until it is stopped.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/workerthread.h"
#include "platform/serial/fdwait.h"

struct CSimCore;
class CSimPty;

class CSimService : protected CWorkerThread {
public:
    explicit CSimService(CSimCore& core) : m_core(core) {}
    ~CSimService() override = default;
    // Opens the transport and starts serving it; false, with the reason, when it cannot be opened.
    virtual bool Start(CString& error) = 0;
    // Ends the thread and closes the transport.
    void Stop();

protected:
    bool Run() { return CWorkerThread::Start(); }
    virtual void Close() = 0;
    // A short pause in real time that a stop ends at once.
    void Nap(int ms);
    // The pause of a line that nobody has open: until a host opens it, or a second at the most.
    void NapWithoutHost(CSimPty& pty);
    // Waits until the suite's clock reads the time; false when the service is stopped first.
    bool WaitUntil(std::int64_t whenMs);
    // When the controller answers the line that has just arrived.
    std::int64_t AnswerTime(const CString& line);

    CSimCore& m_core;
    CWakePipe m_wake;
};
