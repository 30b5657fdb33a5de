// The flag words that are never stored: construction directions, feature-type pairs, the wizard's result.
#pragma once
#include "ornvik/model/flagword.h"

// Directions of construction inputs: approaches X, Y, Z, projection planes A (XY), B (YZ), C (ZX), 3-D.
class CFeatTypeFlags : public CPlainFlagWord<CFeatTypeFlags> {
public:
    enum : DWORD {
        ApproachX = 0x1,
        ApproachY = 0x2,
        ApproachZ = 0x4,
        PlaneA = 0x8,
        PlaneB = 0x10,
        PlaneC = 0x20,
        ThreeD = 0x40,
    };
    // The direction ('6', '8', '9', '5') or plane character ('A', 'B', 'C') of the inputs; 0 for none.
    char GetPlaneCode() const;
};

// One bit per feature type: point 1, line 2, circle 4, plane 8, cylinder 16, cone 32, sphere 64, ... bit 11.
class CPairTypeFlags : public CPlainFlagWord<CPairTypeFlags> {
public:
    enum : DWORD { AllTypes = 0xFFF };
    // All twelve types when the low byte of on is non-zero, else none.
    void SetAll(UINT on) { m_word = (on & 0xFF) ? DWORD(AllTypes) : 0; }
};

class CTolWizardFlags : public CPlainFlagWord<CTolWizardFlags> {};
