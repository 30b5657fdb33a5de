// The command codes of the controller program. A command line sets its Q variables and writes
// 0x100 + code to the command word: "M759=%lf" in the client library, "WL$1400,$1xx" on the command queue.
#pragma once

enum EPmacCommand : int {
    PMAC_CMD_MEASURE = 0x10,
    PMAC_CMD_MOVE = 0x12,
    PMAC_CMD_BLEND_MOVE = 0x13,
    PMAC_CMD_ROTARY_MOVE = 0x14,
    PMAC_CMD_SPEEDS = 0x20,           // Q1 traverse, Q2 probing speed
    PMAC_CMD_JOYSTICK_MODE = 0x21,
    PMAC_CMD_DCC_MODE = 0x22,
    PMAC_CMD_PCS_AXES = 0x23,         // Q1..Q9
    PMAC_CMD_MASTER_RESET = 0x2D,
    PMAC_CMD_ABORT = 0x2E,
    PMAC_CMD_MOTORS_ON = 0x2F,
    PMAC_CMD_MOTORS_OFF = 0x30,
    PMAC_CMD_HOME = 0x31,
    PMAC_CMD_PROBING_SPEED = 0x34,    // Q1
    PMAC_CMD_TRAVERSE_SPEED = 0x35,   // Q1
    PMAC_CMD_ENCODER_RESET = 0x37,    // sent bare: "m759=55"
    PMAC_CMD_PROBE_OFF = 0x39,
    PMAC_CMD_PROBE_ON = 0x3A,
    PMAC_CMD_SCANNING_OFF = 0x3B,
    PMAC_CMD_SCANNING_ON = 0x3C,
    PMAC_CMD_SOFT_LIMITS = 0x42,      // answered by "0131"
    PMAC_CMD_SETTINGS = 0x43,         // answered by "0141"
    PMAC_CMD_CLEAR_LATCH = 0x48,      // clears a latched point or error; answered by "0102"
};

inline constexpr int kPmacCommandOffset = 0x100;
inline constexpr int kPmacCommandWord = 0x1400;  // M759
inline constexpr int kPmacPollWord = 0x1420;     // M752; "WL$1420,$40" asks for a report
inline constexpr int kPmacSnapshotWords = 0x1440;
