// The digital input/output board library: board 1 with an 8-bit port A and an 8-bit port B,
// reached through the simulated machine's socket. Every call returns NOERRORS or an error code.
#pragma once
#include "framework/core/types.h"

using USHORT = unsigned short;

enum : int {
    FIRSTPORTA = 10,
    FIRSTPORTB = 11,
    DIGITALOUT = 1,
    DIGITALIN = 2,
};

enum : int {
    NOERRORS = 0,
    BADBOARD = 1,         // no such board
    DEADDIGITALDEV = 2,   // the board does not answer
    BADPORTNUM = 3,       // no such port, or a direction that is neither in nor out
    BADBITNUMBER = 4,     // no such bit
    WRONGDIRECTION = 5,   // the port is not configured for this transfer
};

extern "C" {
int cbDConfigPort(int board, int port, int direction);
// Reads the port; a port configured for output reads back what was written.
int cbDIn(int board, int port, USHORT* value);
// bit counts on from port A: bits 8 to 15 are lines 0 to 7 of port B.
int cbDBitOut(int board, int portType, int bit, USHORT value);
int cbFlashLED(int board);
}
