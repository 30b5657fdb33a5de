// The controller client library: one device, reached through the simulated machine's socket.
// Entry points are C so that the table control binds them by name.
#pragma once
#include "framework/core/types.h"

extern "C" {
// Non-zero when the device is open. Only device 0 exists.
BOOL OpenPmacDevice(DWORD device);
BOOL ClosePmacDevice(DWORD device);
// The device's configuration: the simulated device has nothing to set; non-zero.
BOOL PmacConfigure(void* owner, DWORD device);
// Discards reply text still pending.
void PmacFlush(DWORD device);
// Sends one command line and puts the reply, zero-terminated, in response (at most maxChars with the zero;
// the rest stays pending for PmacGetBufferA). Returns the characters stored plus one for the zero,
// so a successful exchange is always above 0; 0 when the device is closed or does not answer.
LONG PmacGetResponseExA(DWORD device, char* response, UINT maxChars, const char* command);
// Reply text still pending, as PmacGetResponseExA stores it; 0 with an empty buffer when there is none.
LONG PmacGetBufferA(DWORD device, char* response, UINT maxChars);
// The value of variable type ('P', 'Q', 'M' or 'I') number, or defaultValue when it cannot be read.
double PmacGetVariableDouble(DWORD device, char type, UINT number, double defaultValue);
// Sends one control character (24 clears the controller's buffers); non-zero when it went out.
BOOL PmacSendCharA(DWORD device, char ch);
}
