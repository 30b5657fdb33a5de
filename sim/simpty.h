// The controller's end of a serial line: the master side of a pseudo-terminal, linked under a
// port name in the runtime folder so that the suite opens it as "COM1", "COM2"...
#pragma once
#include <string_view>
#include "framework/core/cstring.h"

class CSimPty {
public:
    CSimPty() = default;
    ~CSimPty();
    CSimPty(const CSimPty&) = delete;
    CSimPty& operator=(const CSimPty&) = delete;

    bool Open(const CString& portName, CString& error);
    void Close();
    int Fd() const { return m_master; }
    const CString& TerminalPath() const { return m_slave; }
    // Writes everything the host side will take within a second; the rest is dropped.
    void Write(std::string_view bytes);
    // While nobody has the line open: waits until a host opens it, the wake descriptor turns readable or
    // the time passes, whichever comes first.
    void WaitForHost(int wakeFd, int ms);

private:
    int m_master = -1;
    int m_opens = -1;  // notifications of the terminal's opens
    CString m_slave;
    CString m_link;
};

// XON and XOFF from the host, which the master side of a pseudo-terminal does not act on: true when the
// byte was one of them, with held set by it.
inline bool SimFlowControl(char byte, bool& held) {
    if (byte != 0x11 && byte != 0x13) return false;
    held = byte == 0x13;
    return true;
}
