// The geometry kernel's calls the constructions make, each behind one function of ours.
#pragma once
#include <cstdint>
#include "platform/kernel/iwbase.h"

// The angle between two directions, radians 0 to pi; 0 when either has no length.
double AngleBetweenVectors(const double a[3], const double b[3]);

// The kernel placement of a coordinate-system slot: its origin and its X and Y axes, machine coordinates.
IwStatus PcsPlacement(std::int16_t slot, IwAxis2Placement& out);
// The slot's placement relative to the CAD model's coordinate system (slot 404). A failure is reported
// through the kernel's error routine.
IwStatus PcsPlacementInCad(std::int16_t slot, IwAxis2Placement& out);
