// The machine command position of a motion point (push-through of a measuring move, rotary turn, tip
// offset, inverse compensation) and the run-time re-projection of automatic clearance points.
#pragma once

class CMotionHost;
class CPmacPt;

// Shortest push-through of a measuring move, inches.
inline constexpr double kMinPushThrough = 0.025;

// previous is the approach point of a measuring point, in the point's own slot as stored; may be null.
void GetMachineTarget(const CMotionHost& host, const CPmacPt& point, const CPmacPt* previous, double& x, double& y,
                      double& z, double& rotary);
// The same with the previous position in machine coordinates; may be null.
void GetMachineTargetFrom(const CMotionHost& host, const CPmacPt& point, const double* previousMachine, double& x,
                          double& y, double& z, double& rotary);

// Re-projects a GP point onto the plane of its clearance system through the machine position; false
// (point unchanged) when the point is no GP point, has no clearance system or no axis.
bool ProjectToFeature(CMotionHost& host, CPmacPt& point, double x, double y, double z);
// The same with the clearance system and the axis (0 X, 1 Y, 2 Z) given, for any point.
bool ProjectToFeatureAxis(CMotionHost& host, CPmacPt& point, double x, double y, double z, int clearanceCs, int axis);
