// The approach direction of a hit as the measuring routines classify it: its dominant axis in a part
// coordinate system, the bit that records the class and the keypad direction code.
#pragma once
#include <cstdint>
#include "framework/core/types.h"

struct ApproachAxis {
    int axis = 0;  // 0 X, 1 Y, 2 Z
    bool negative = false;
};

// The vector rotated into the slot's system; a tie keeps the earlier axis and a zero vector gives +X.
ApproachAxis DominantApproachAxis(const double v[3], std::int16_t slot);
// 256 +X, 512 -X, 1024 +Y, 2048 -Y, 4096 +Z, 8192 -Z.
DWORD ApproachClassBit(ApproachAxis a);
// The keypad layout: '6' +X, '4' -X, '9' +Y, '1' -Y, '8' +Z, '2' -Z.
char ApproachDirCode(ApproachAxis a);
