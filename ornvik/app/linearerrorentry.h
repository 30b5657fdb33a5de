// One entry of a per-axis linear error table: a machine read-out, the true position measured there, and
// the factor that compensates the stretch up to it.
#pragma once
#include "framework/core/object.h"

class CLinearErrorEntry : public CObject {
    DECLARE_DYNAMIC(CLinearErrorEntry)
public:
    // The first entry's factor is actual / nominal (1 at nominal 0); a later one's the slope from the entry
    // before it. Two read-outs alike have no slope: the entry keeps the factor before it.
    static double Slope(const CLinearErrorEntry* previous, const CLinearErrorEntry& entry);

    double nominal = 0.0;
    double actual = 0.0;
    double factor = 1.0;
};
