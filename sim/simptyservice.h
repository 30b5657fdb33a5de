// A device of the simulator on a serial line of its own: a pseudo-terminal linked under the port name,
// served by the service's thread.
#pragma once
#include "simpty.h"
#include "simservice.h"

class CSimPtyService : public CSimService {
public:
    CSimPtyService(CSimCore& core, const CString& portName) : CSimService(core), m_portName(portName) {}
    bool Start(CString& error) override {
        if (!m_pty.Open(m_portName, error)) return false;
        Reset();
        return Run();
    }
    const CSimPty& Pty() const { return m_pty; }

protected:
    // Forgets what the line held before it was opened.
    virtual void Reset() {}
    void Close() override { m_pty.Close(); }
    CString m_portName;
    CSimPty m_pty;
};
