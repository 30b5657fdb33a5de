// The report lines of the command-queue controller program ("0111" status, "0131", "0141", "0101"...):
// a four-character code, for "0111" eight hexadecimal flag digits, then from the first blank value fields
// of twelve characters (controller 48-bit words) one blank apart.
#pragma once
#include <string_view>
#include <vector>
#include "framework/core/cstring.h"

inline constexpr const char* kReportStatus = "0111";      // flags, then X, Y, Z, rotary, tag
inline constexpr const char* kReportSoftLimits = "0131";  // six soft limits
inline constexpr const char* kReportSettings = "0141";    // traverse speed, probing speed, five unused
inline constexpr const char* kReportNothing = "0101";
inline constexpr const char* kReportCleared = "0102";     // a latched point or error was cleared
inline constexpr const char* kReportWaitDcc = "0103";     // hold ordinary commands until DCC mode shows
inline constexpr const char* kReportWaitJoystick = "0104";
inline constexpr const char* kReportEndWaits = "0105";

// Status flags of "0111"; flag k is read from the digits most significant bit first.
enum EQueueFlag : int {
    QF_HOMING = 0,
    QF_MOVING = 1,
    QF_PROBE_DEFLECTED = 2,
    QF_READY_FOR_MSG = 3,
    QF_MP_MISSED = 4,
    QF_GENERAL_ERROR = 5,
    QF_OUT_OF_LIMITS = 6,
    QF_UNEXPECTED_TRIP = 7,
    QF_MP_POINT = 8,
    QF_IP_POINT = 9,
    QF_FIRST_BUTTON = 10,  // "Home Button"; flags 10 to 23 are the pendant's buttons, key code = flag - 9
    QF_ESTOP_PRESSED = 16,
    QF_LAST_BUTTON = 23,   // "Yes Pressed"
    QF_BZ_SWITCH = 24,
    QF_Z_BRAKE = 25,
    QF_Y_BRAKE = 26,
    QF_X_BRAKE = 27,
    QF_JOYSTICK_SLOW = 28,
    QF_MOTORS_ON = 29,
    QF_DCC_MODE = 30,
    QF_HOMED = 31,
};

struct CPmacReport {
    CString code;
    DWORD flags = 0;  // bit k holds flag k (only "0111" carries flags)
    std::vector<double> values;
    bool Flag(int k) const { return (flags >> k) & 1u; }
};

// The report line without its carriage return.
CString FormatReport(const char* code, DWORD flags, const std::vector<double>& values);
// False for a line shorter than a code, a status without eight flag digits, or a damaged value field;
// the fields read are those complete before the end of the line.
bool ParseReport(std::string_view line, CPmacReport& report);
