// The arithmetic of the offset constructions: a plane, a line or a point at a known distance from a source
// feature, in machine coordinates.
#pragma once
#include <cstdint>

// The plane's point moved by d along its normal, the normal turned towards the positive side of its dominant
// machine axis (away from it for d of 0 or less).
void OffsetPlanePoint(const double point[3], const double normal[3], double d, double out[3]);

// The index of the axis normal to a line's plane letter ('A' Z, 'B' X, 'C' Y), else fallback.
int OffsetLineNormalAxis(char planeLetter, int fallback);
// The start of a line moved by d inside its plane, perpendicular to the line, towards the positive side of
// that in-plane axis of a scratch frame that the line's dominant axis does not take. The frame is built from
// the slot's system levelled on axis; the slot's record is left alone.
void OffsetLineStart(const double start[3], const double end[3], int axis, std::int16_t slot, double d,
                     double out[3]);

// A 1-D point is asked about when its offset points along the positive direction of one axis or is zero:
// the vector's length equals its largest-magnitude component.
bool OffsetKeepsOneAxis(const double v[3]);
