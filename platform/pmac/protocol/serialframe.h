// The serial framing of the command-queue protocol: a line and its carriage return go out; the controller
// answers the acknowledgement byte 6 (anything else is a refusal), the checksum of the line, and for a line
// that asks for one a report line, its carriage return and the report's checksum.
#pragma once
#include <string_view>
#include "framework/core/types.h"

class CSerialPort;

inline constexpr BYTE kPmacAck = 6;
inline constexpr BYTE kPmacNak = 21;
inline constexpr BYTE kPmacClearBuffers = 24;
inline constexpr char kPmacLineEnd = '\r';
inline constexpr int kPmacLineResetMs = 75;

// Sum of the character codes modulo 256. A line's checksum leaves its carriage return out,
// a report's includes it.
BYTE PmacChecksum(std::string_view text);
// Purges both directions, sends the clear-buffers byte, waits 75 ms on the suite's clock, purges again.
bool PmacResetLine(CSerialPort& port);
