// The walk over a stretch of a motion path: positioning, hold and rotary moves through the host's move
// primitive, and the motion attributes applied on the way.
#pragma once

class CMotionHost;
class CPmacArray;
class CPmacAttrib;

// Smallest rotary change that is sent as a rotary move, degrees.
inline constexpr double kMinRotaryMove = 0.0045;

// Issues the moves of the elements first .. end - 1, tagged from tagBase; the last one holds with endHold
// when that is nonzero. -1 without a path; 0 (nothing sent) when the machine is not ready for moves, the
// path is too long for its tags to differ, or a point needs the rotary-axis coordinate system the host
// does not have (the host tells the operator of the last two); else 1.
int ExecutePath(CMotionHost& host, const CPmacArray* path, unsigned tagBase, int first, int end, unsigned endHold);

// Over-travel and blending of an attribute record, and with speeds its traverse and probing speeds.
void ApplyPathAttrib(CMotionHost& host, const CPmacAttrib& attrib, bool speeds);

// The attribute records of first .. end - 1; -1 when the path is empty or shorter than end, else 1.
int ApplyAttribs(CMotionHost& host, const CPmacArray* path, int first, int end);
int ApplyAllAttribs(CMotionHost& host, const CPmacArray* path);
// From the last element back to the first SO point; -1 when there is no such stretch.
int ApplyLastAttrib(CMotionHost& host, const CPmacArray* path);
