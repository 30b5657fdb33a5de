/*
 * Works out the compensation factor of one entry in an error table.
 */
#include "linearerrorentry.h"

IMPLEMENT_DYNAMIC(CLinearErrorEntry, CObject)

double CLinearErrorEntry::Slope(const CLinearErrorEntry* previous, const CLinearErrorEntry& entry) {
    if (!previous) return entry.nominal == 0.0 ? 1.0 : entry.actual / entry.nominal;
    // Read-outs 10 and 20 with true positions 10.01 and 20.03 give 10.02 / 10 = 1.002.
    double run = entry.nominal - previous->nominal;
    return run == 0.0 ? previous->factor : (entry.actual - previous->actual) / run;
}
