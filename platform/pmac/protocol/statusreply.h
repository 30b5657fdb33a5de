// The controller status snapshot that the client library reads with "RHL$1440,6": six words of twelve
// hexadecimal digits separated by blanks and a final carriage return, 78 characters in all.
#pragma once
#include <string_view>
#include "framework/core/cstring.h"

// Bits of the status word (the low 32 bits of the first word).
enum EPmacStatusBit : int {
    PMAC_HOMED = 0,
    PMAC_HOMING = 1,
    PMAC_DCC_IN_POSITION = 2,
    PMAC_MOTORS_ON = 3,
    PMAC_DCC_MODE = 4,
    PMAC_LATCHED_POINT = 5,
    PMAC_UNEXPECTED_TRIP = 6,
    PMAC_EXCEEDS_SOFT_LIMITS = 7,
    PMAC_GENERAL_ERROR = 8,
    PMAC_MP_MISSED = 9,
    PMAC_X_SOFT_LIMIT = 10,
    PMAC_Y_SOFT_LIMIT = 11,
    PMAC_Z_SOFT_LIMIT = 12,
    PMAC_ENCODER_ERROR = 13,
    PMAC_PHASING_ERROR = 14,    // "Option Error 2"
    PMAC_AMPLIFIER_ERROR = 15,  // "Option Error 3"
    PMAC_PROBE_DEFLECTED = 16,
    PMAC_PROBE_ENABLED = 17,
    PMAC_ESTOP = 18,
    PMAC_LIMIT_SWITCHES = 19,
    PMAC_SLOW_SPEED = 20,
    PMAC_EXTRA_SLOW_SPEED = 21,
    PMAC_CLEAR_TO_SEND = 22,
    PMAC_RUNAWAY = 23,
};

inline constexpr int kPmacStatusReplyLength = 78;
inline constexpr const char* kPmacStatusRequest = "M752=64";    // asks the controller for a snapshot
inline constexpr const char* kPmacStatusHandshake = "M752";     // reads 0 once the snapshot is ready
inline constexpr const char* kPmacStatusRead = "RHL$1440,6";

struct CPmacStatus {
    DWORD status = 0;
    double x = 0, y = 0, z = 0, r = 0;
    double tag = 0;  // the Q5 value of the move the controller reports
    bool Bit(int bit) const { return (status >> bit) & 1u; }
};

// The 78-character reply, carriage return included.
CString FormatStatusReply(const CPmacStatus& status);
// Reads the six words (a leading 0x18 is skipped); false when a word is missing or not a controller word.
bool ParseStatusReply(std::string_view reply, CPmacStatus& status);
