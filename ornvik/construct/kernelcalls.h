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

// The line where plane A (point a, normal n) meets plane B (point b, normal m): P on both, Q = P + n x m.
// 0, or -1 for parallel planes.
int PlanePlaneIntersectionLine(double p[3], double q[3], const double a[3], const double n[3], const double b[3],
                               const double m[3]);
// Where the line through p along the unit direction e meets the sphere: 0 missing (t1 the foot of the
// centre), 1 touching within 1e-7 (t1 the touching point), 2 the parameters t1 < t2 of the two crossings.
int LineSphereIntersection(const double p[3], const double e[3], const double centre[3], double radius, double& t1,
                           double& t2);
