/*
 * Reduces a hit vector to its dominant axis and sign, from which the class bit and the keypad code
 * are derived.
 */
#include "approach.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"

ApproachAxis DominantApproachAxis(const double v[3], std::int16_t slot) {
    double inPcs[3];
    RotateToPcs(inPcs, v, slot);
    ApproachAxis a;
    a.axis = VecMaxAbsIndex(inPcs, 3);
    a.negative = inPcs[a.axis] < 0.0;
    return a;
}

// Each axis has two neighbouring bits, the negative one higher: -Y shifts 256 by 3 and gives 2048.
DWORD ApproachClassBit(ApproachAxis a) { return DWORD(0x100) << (a.axis * 2 + (a.negative ? 1 : 0)); }

char ApproachDirCode(ApproachAxis a) {
    static const char kCodes[3][2] = {{'6', '4'}, {'9', '1'}, {'8', '2'}};
    return kCodes[a.axis][a.negative ? 1 : 0];
}

