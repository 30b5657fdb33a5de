/*
 * Fills the scratch slot with a copy of another slot whose origin is moved by the record's
 * offsets.
 */
#include "clearance.h"
#include "pcs.h"

bool ActivateClearanceCs(const view_tp& record, std::int16_t pcsSlot) {
    if (!IsPcsSlot(pcsSlot) || pcsSlot == kClearancePcsSlot) return false;
    double origin[3];
    PcsToMcs(origin, record.origin, pcsSlot, 1);
    PcsTable[kClearancePcsSlot] = PcsTable[pcsSlot];
    // The copy brought the source's own origin along, so the moved one has to be written after it.
    for (int i = 0; i < 3; ++i) PcsTable[kClearancePcsSlot].origin[i] = origin[i];
    return true;
}
