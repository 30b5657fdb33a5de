/*
 * Serves the controller calls for device 0 by sending each request over one socket link and
 * handing the reply back in pieces that fit the caller's buffer. The calls that touch the device
 * share one static object and hold its mutex through the whole exchange, so requests from several
 * threads go out one at a time. Text that did not fit stays in pending until PmacGetBufferA
 * fetches it, or until a new reply, a flush, an open or a close drops it.
 */
#include "pmac.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include "platform/pmac/protocol/simframe.h"
#include "platform/pmac/protocol/simlink.h"

namespace {
struct Device {
    std::mutex mutex;
    bool open = false;
    CString pending;
    CSimLink link;
};

Device& TheDevice() {
    static Device device;
    return device;
}

// Call with the device's mutex held, since it reads the open flag.
Device* OpenDevice(DWORD number) {
    if (number != 0) return nullptr;
    Device& d = TheDevice();
    return d.open ? &d : nullptr;
}

// Moves the front of pending into the buffer. With 10 characters pending and maxChars 5, it stores
// 4 and a zero, returns 5 and leaves 6 pending.
LONG Deliver(CString& pending, char* response, UINT maxChars) {
    if (!response || maxChars == 0) return 0;
    size_t count = std::min<size_t>(pending.size(), maxChars - 1);
    std::memcpy(response, pending.data(), count);
    response[count] = 0;
    pending.erase(0, count);
    return LONG(count + 1);
}
}  // namespace

extern "C" {
BOOL OpenPmacDevice(DWORD device) {
    if (device != 0) return FALSE;
    Device& d = TheDevice();
    std::lock_guard lock(d.mutex);
    if (!d.open) d.open = d.link.Connect();
    d.pending.clear();
    return d.open ? TRUE : FALSE;
}

BOOL ClosePmacDevice(DWORD device) {
    if (device != 0) return FALSE;
    Device& d = TheDevice();
    std::lock_guard lock(d.mutex);
    d.link.Disconnect();
    d.open = false;
    d.pending.clear();
    return TRUE;
}

BOOL PmacConfigure(void*, DWORD device) { return device == 0 ? TRUE : FALSE; }

void PmacFlush(DWORD device) {
    Device& d = TheDevice();
    std::lock_guard lock(d.mutex);
    if (OpenDevice(device)) d.pending.clear();
}

LONG PmacGetResponseExA(DWORD device, char* response, UINT maxChars, const char* command) {
    if (response && maxChars) response[0] = 0;
    Device& d = TheDevice();
    std::lock_guard lock(d.mutex);
    if (!OpenDevice(device) || !command) return 0;
    CString reply;
    if (!d.link.Request(SIM_FRAME_CONTROLLER, command, reply)) return 0;
    d.pending = reply;
    return Deliver(d.pending, response, maxChars);
}

LONG PmacGetBufferA(DWORD device, char* response, UINT maxChars) {
    if (response && maxChars) response[0] = 0;
    Device& d = TheDevice();
    std::lock_guard lock(d.mutex);
    if (!OpenDevice(device) || d.pending.empty()) return 0;
    return Deliver(d.pending, response, maxChars);
}

double PmacGetVariableDouble(DWORD device, char type, UINT number, double defaultValue) {
    // strchr also finds the terminating zero of its string, so type 0 is ruled out first.
    if (type == 0 || !std::strchr("PQMIpqmi", type)) return defaultValue;
    Device& d = TheDevice();
    std::lock_guard lock(d.mutex);
    CString reply;
    const CString query = FormatString("%c%u", std::toupper(static_cast<unsigned char>(type)), number);
    if (!OpenDevice(device) || !d.link.Request(SIM_FRAME_CONTROLLER, query, reply)) return defaultValue;
    char* end = nullptr;
    double value = std::strtod(reply.c_str(), &end);
    // The number must fill the reply up to its end or a carriage return: "12.5\r" gives 12.5,
    // while "12.5x" gives the default. strtod also accepts "inf" and "nan", hence the finite
    // check.
    if (end == reply.c_str() || (*end && *end != '\r') || !std::isfinite(value)) return defaultValue;
    return value;
}

BOOL PmacSendCharA(DWORD device, char ch) {
    Device& d = TheDevice();
    std::lock_guard lock(d.mutex);
    if (!OpenDevice(device)) return FALSE;
    CString answer;
    return d.link.Request(SIM_FRAME_CHAR, CString(ch, 1), answer) ? TRUE : FALSE;
}
}
