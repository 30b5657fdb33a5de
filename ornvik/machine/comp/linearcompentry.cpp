/*
 * Gives a table point its slope; a first point at nominal 0 gets 1.0, avoiding division by zero.
 */
#include "ornvik/machine/comp/linearcompentry.h"

IMPLEMENT_DYNAMIC(CLinearCompEntry, CObject)

void CLinearCompEntry::SetSlope(const CLinearCompEntry* previous) {
    if (!previous)
        slope = nominal == 0.0 ? 1.0 : actual / nominal;
    else
        slope = (actual - previous->actual) / (nominal - previous->nominal);
}
