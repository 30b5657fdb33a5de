// The arithmetic of the constructions that needs no program: projection codes, the extended-distance table,
// plane intercepts, plane angles, the CAD-model conversions and the integer power.
#pragma once
#include <cstdint>
#include "framework/core/types.h"

class CPcsTable;

// The projection code of a distance from the OR of its sources' direction classes: '6', '9', '8' along an
// axis, 'A', 'B', 'C' in a coordinate plane, '5' in space; 0 when the pair is refused.
char DistanceProjectionCode(DWORD classes);

// Where an extended distance starts on the first feature (0 outside, 1 centre, 2 inside) and ends on the
// second (3 inside, 4 centre, 5 outside), for a centre distance and the two radii. An option outside its
// range gives 0, the value shown before both ends are chosen.
double ExtendedDistance(double centreDistance, double r1, double r2, int first, int second);

// The crossings of a plane (point and normal) with the three axes: d / n per axis, with d = p . n. An axis
// the plane runs along (|n| below 1e-7) gets d * 1e7 and its flag false.
void PlaneAxisIntercepts(const double point[3], const double normal[3], double out[3], bool crosses[3]);

// The angle's plane code from the OR of the two sources' plane classes: 'A', 'B', 'C' or '5'.
char AnglePlaneCode(DWORD planeClasses);
// The angles of the second direction less the first in the XY, YZ and ZX planes, degrees in -180 .. 180.
void PlaneAngles(const double first[3], const double second[3], double out[3]);

// A machine point in the CAD model's coordinate system expressed in the current one (as a displacement from
// the model's origin).
void CadPcsToActivePcs(const CPcsTable& pcs, double out[3], const double in[3]);

// base to the power exponent by repeated squaring, in extended floating point so that no result overflows
// an integer (exact up to 64 bits). A negative exponent gives the integer quotient 1 / base^|exponent|: 1 or
// -1 for a base of 1 or -1, else 0 (0 to a negative power too, which has no quotient).
long double IntPower(int base, int exponent);
