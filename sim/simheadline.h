// The probe head's controller on its serial line: commands and replies end in a carriage return,
// and XOFF from the host holds the replies until XON.
#pragma once
#include <deque>
#include "simpty.h"
#include "simservice.h"

class CSimHeadLine : public CSimService {
public:
    CSimHeadLine(CSimCore& core, const CString& portName) : CSimService(core), m_portName(portName) {}
    ~CSimHeadLine() override { Stop(); }
    bool Start(CString& error) override;
    const CSimPty& Pty() const { return m_pty; }

protected:
    void ThreadFunc() override;
    void Close() override { m_pty.Close(); }

private:
    void Receive(char byte);
    void Flush();

    CString m_portName;
    CSimPty m_pty;
    CString m_command;
    bool m_bad = false;
    bool m_held = false;
    std::deque<CString> m_out;
};
