#include "ornvik/model/constructgeom.h"
#include <cmath>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/kindblock.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// The unit axis and the axis length.
double ConeAxis(const ConeBlock& cone, double u[3]) {
    double d[3];
    VecSub(d, cone.axisEnd, cone.axisStart, 3);
    double length = VecNorm(d, 3);
    VecNormalize(u, d, 3);
    return length;
}

// The change of radius per unit of axis; 0 for an axis without length.
double ConeSlope(const ConeBlock& cone) {
    double u[3];
    double length = ConeAxis(cone, u);
    return length > 0.0 ? (cone.radius2 - cone.radius1) / length : 0.0;
}
}  // namespace

void ConeApex(double out[3], const ConeBlock& cone) {
    double u[3];
    ConeAxis(cone, u);
    double t = std::tan(cone.coneAngle * kPi / 360.0);
    double distance = t != 0.0 ? cone.radius2 / t : 0.0;
    VecLinComb(out, 1.0, cone.axisEnd, distance, u, 3);
}

double ConeRadiusAtOffset(const ConeBlock& cone, double offset) {
    return cone.radius1 + ConeSlope(cone) * offset;
}

double ConeOffsetAtRadius(const ConeBlock& cone, double radius, std::int16_t slot, double out[3]) {
    double u[3];
    ConeAxis(cone, u);
    double slope = ConeSlope(cone);
    double offset = slope != 0.0 ? (radius - cone.radius1) / slope : 0.0;
    double p[3];
    VecLinComb(p, 1.0, cone.axisStart, offset, u, 3);
    McsToPcs(out, p, slot, 1);
    return offset;
}

int LineLineClosestPoint(double c1[3], double c2[3], const double line1[6], const double line2[6]) {
    double d1[3], d2[3], common[3];
    VecSub(d1, line1 + 3, line1, 3);
    VecSub(d2, line2 + 3, line2, 3);
    VecCross(common, d1, d2, 3);
    // The plane through one line and the common normal cuts the other line in its closest point.
    double plane2[6] = {line2[0], line2[1], line2[2]};
    VecCross(plane2 + 3, d2, common, 3);
    double plane1[6] = {line1[0], line1[1], line1[2]};
    VecCross(plane1 + 3, d1, common, 3);
    int first = LinePlaneIntersection(c1, line1, plane2);
    int second = LinePlaneIntersection(c2, line2, plane1);
    return first == kGeomSuccess && second == kGeomSuccess ? kGeomSuccess : -1;
}
