// Clearance coordinate systems: a part coordinate system shifted along its own axes, whose machine form
// is the scratch slot 1 of the table while it is active.
#pragma once
#include <cstdint>

class view_tp;

constexpr std::int16_t kClearancePcsSlot = 1;

// Slot 1 becomes a copy of the PCS slot the record was built from (its number too), with the origin
// moved by the record's offsets along that system's axes. False, with slot 1 unchanged, when the slot is
// outside the table or is slot 1 itself.
bool ActivateClearanceCs(const view_tp& record, std::int16_t pcsSlot);
