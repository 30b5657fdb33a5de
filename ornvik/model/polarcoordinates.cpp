/*
 * Turns a feature's location into a distance and up to three plane angles, choosing the angles by
 * the plane letter.
 */
#include "ornvik/model/polarcoordinates.h"
#include "framework/core/oneof.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/planegeom.h"
#include "ornvik/model/enttp.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerRadian = 57.29577951308233;

double ProjectedDegrees(const double* p, char plane) {
    double angle = PlaneAngle(p, plane);
    // Wrapping comes before the conversion, so its limits are in radians.
    WrapAngle(-kPi, kPi, &angle);
    return angle * kDegreesPerRadian;
}
}  // namespace

void GetPolarCoordinates(const ent_tp& f, double& radius, double& angleXY, double& angleYZ, double& angleZX) {
    angleXY = angleYZ = angleZX = 0.0;
    // The radius is the full spatial distance even for a flat feature: (3, 4, 12) gives 13 with
    // letter '2', not 5.
    radius = VecNorm(f.location, 3);
    const char c = f.plane;
    const bool solid = IsOneOf(c, "357D");
    if (solid || IsOneOf(c, "2A")) angleXY = ProjectedDegrees(f.location, 'A');
    if (solid || IsOneOf(c, "6B")) angleYZ = ProjectedDegrees(f.location, 'B');
    if (solid || IsOneOf(c, "4C")) angleZX = ProjectedDegrees(f.location, 'C');
}
