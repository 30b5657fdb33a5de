// One point of a per-axis linear error table: the machine's reading, the true position there, and the
// slope of the segment that ends at it.
#pragma once
#include "framework/core/object.h"

class CLinearCompEntry : public CObject {
    DECLARE_DYNAMIC(CLinearCompEntry)
public:
    CLinearCompEntry() = default;
    CLinearCompEntry(double nominalValue, double actualValue) : nominal(nominalValue), actual(actualValue) {}
    CLinearCompEntry(const CLinearCompEntry&) = default;
    CLinearCompEntry& operator=(const CLinearCompEntry&) = default;

    // The slope of this entry after previous (none for the first entry, whose slope runs from the origin).
    void SetSlope(const CLinearCompEntry* previous);

    double nominal = 0.0;  // inches, the machine's own scale
    double actual = 0.0;   // inches, the reference
    double slope = 1.0;
};
