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

// The line where two planes (point and normal each) meet: a point of it and its unit direction. False for
// parallel planes, the test relative to the normals' lengths.
bool PlanePlaneIntersectionLine(const double p1[3], const double n1[3], const double p2[3], const double n2[3],
                                double point[3], double direction[3]);
// Where the line through p along the unit direction e meets the sphere: 0 missing (t1 the foot of the
// centre), 1 touching within 1e-7 (t1 the touching point), 2 the parameters t1 < t2 of the two crossings.
int LineSphereIntersection(const double p[3], const double e[3], const double centre[3], double radius, double& t1,
                           double& t2);
