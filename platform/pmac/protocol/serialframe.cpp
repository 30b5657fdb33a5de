#include "serialframe.h"
#include "framework/core/clock.h"
#include "platform/serial/serialport.h"

BYTE PmacChecksum(std::string_view text) {
    unsigned sum = 0;
    for (char c : text) sum += static_cast<unsigned char>(c);
    return BYTE(sum & 0xFF);
}

bool PmacResetLine(CSerialPort& port) {
    bool ok = port.Purge(PURGE_RXCLEAR | PURGE_TXCLEAR);
    const char clear = char(kPmacClearBuffers);
    ok = port.Write(&clear, 1, 1000) == 1 && ok;
    CClock::SleepMs(kPmacLineResetMs);
    // Only what came in meanwhile is stale; clearing the output could still drop the clear byte itself
    // when the line is slower than the clock (a stepped clock in tests, a busy pseudo-terminal).
    return port.Purge(PURGE_RXCLEAR) && ok;
}
