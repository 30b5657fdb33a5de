// The vector-point set-up: what the dialog and the plane routine's surface-normal step share.
#pragma once

// The probing code for a vector point whose nominal direction (machine coordinates) is normal: the axis of
// the largest component in the current part system, the probe travelling against the normal along it.
char ProjectionCodeOfVector(const double* normal);
