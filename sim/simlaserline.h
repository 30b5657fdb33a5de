// The laser measuring unit on a serial line of its own (9600 baud, 8N1, XON/XOFF). The master side of a
// pseudo-terminal has no line discipline, so the unit honours XON and XOFF itself.
#pragma once
#include "simpty.h"
#include "simservice.h"

class CSimLaserLine : public CSimService {
public:
    CSimLaserLine(CSimCore& core, const CString& portName) : CSimService(core), m_portName(portName) {}
    ~CSimLaserLine() override { Stop(); }
    bool Start(CString& error) override;
    const CSimPty& Pty() const { return m_pty; }

protected:
    void ThreadFunc() override;
    void Close() override { m_pty.Close(); }

private:
    CString m_portName;
    CSimPty m_pty;
};
