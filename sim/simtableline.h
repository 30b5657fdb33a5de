// The command-queue controller on its serial line: each line from the host is acknowledged
// (6, or 21 for a line it cannot read), followed by its checksum and, when due, a report line.
#pragma once
#include "simpty.h"
#include "simservice.h"

class CSimTableLine : public CSimService {
public:
    CSimTableLine(CSimCore& core, const CString& portName) : CSimService(core), m_portName(portName) {}
    ~CSimTableLine() override { Stop(); }
    bool Start(CString& error) override;
    const CSimPty& Pty() const { return m_pty; }

    // The answer to one byte from the host: empty until a line ends.
    CString Receive(char byte);

protected:
    void ThreadFunc() override;
    void Close() override { m_pty.Close(); }

private:
    CString m_portName;
    CSimPty m_pty;
    CString m_line;
    bool m_bad = false;
};
