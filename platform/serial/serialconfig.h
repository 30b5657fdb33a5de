// The line settings of a serial port and their termios form.
#pragma once
#include <termios.h>
#include "framework/core/cstring.h"

enum class EParity { None, Odd, Even, Mark, Space };

struct CSerialConfig {
    DWORD baudRate = 9600;
    int dataBits = 8;          // 5 to 8
    EParity parity = EParity::None;
    bool parityCheck = false;  // check the parity of received bytes
    int stopBits = 1;          // 1 or 2
    bool rtsCts = false;       // hardware output flow control
    bool xonXoff = false;      // software flow control in both directions
    char xonChar = 0x11;
    char xoffChar = 0x13;
};

// Raw byte mode with the settings; false (and the reason) for a setting termios cannot express.
bool ApplySerialConfig(const CSerialConfig& config, termios& tio, CString& error);
