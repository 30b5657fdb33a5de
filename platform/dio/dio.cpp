/*
 * Sends each board call to the simulator as a line of text and turns the reply into a result code.
 * Call does the exchange over one link that all calls share; a failed request or a reply without a
 * leading number counts as DEADDIGITALDEV.
 */
#include "dio.h"
#include <cstdlib>
#include "platform/pmac/protocol/simframe.h"
#include "platform/pmac/protocol/simlink.h"

namespace {
// One exchange with the board; the answer starts with the board's result code.
int Call(const CString& command, CString* rest = nullptr) {
    static CSimLink link;
    CString answer;
    if (!link.Request(SIM_FRAME_COMMAND, command, answer)) return DEADDIGITALDEV;
    char* end = nullptr;
    long code = std::strtol(answer.c_str(), &end, 10);
    if (end == answer.c_str()) return DEADDIGITALDEV;
    if (rest) *rest = CString(end).Trim();
    return int(code);
}
}  // namespace

extern "C" {
int cbDConfigPort(int board, int port, int direction) {
    return Call(FormatString("dio config %d %d %d", board, port, direction));
}

int cbDIn(int board, int port, USHORT* value) {
    CString rest;
    int code = Call(FormatString("dio read %d %d", board, port), &rest);
    // A reply of "0 0x1F" gives code 0 and rest "0x1F", which base 0 reads as hexadecimal 31.
    if (value) *value = code == NOERRORS ? USHORT(std::strtoul(rest.c_str(), nullptr, 0)) : 0;
    return code;
}

int cbDBitOut(int board, int portType, int bit, USHORT value) {
    return Call(FormatString("dio bitout %d %d %d %u", board, portType, bit, unsigned(value)));
}

int cbFlashLED(int board) { return Call(FormatString("dio flash %d", board)); }
}
