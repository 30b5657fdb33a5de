/*
 * Works out cone geometry from a cone block, and the closest points of two lines. Radii along the
 * axis follow from the two end radii, while the apex follows from the cone angle and the second
 * radius. GetConeBase carries apex and axis into a coordinate system and finds where the axis
 * pierces a principal plane; the signed offsets are measured from there. Only the ball drop writes
 * to a feature, storing its result as attributes.
 */
#include "ornvik/model/constructgeom.h"
#include <cmath>
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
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
    // The angle is the full one in degrees, so dividing by 360 gives half of it in radians. With
    // 90 degrees and radius2 1 the apex lies 1 beyond axisEnd; a zero tangent leaves it at
    // axisEnd.
    double t = std::tan(cone.coneAngle * kPi / 360.0);
    double distance = t != 0.0 ? cone.radius2 / t : 0.0;
    VecLinComb(out, 1.0, cone.axisEnd, distance, u, 3);
}

double ConeRadiusAtOffset(const ConeBlock& cone, double offset) {
    // The offset runs from axisStart and is not limited to the axis: radii 2 and 1 over length 4
    // give 1.5 at offset 2.
    return cone.radius1 + ConeSlope(cone) * offset;
}

double ConeOffsetAtRadius(const ConeBlock& cone, double radius, std::int16_t slot, double out[3]) {
    double u[3];
    ConeAxis(cone, u);
    double slope = ConeSlope(cone);
    // Without a slope no single offset has the radius, so the start of the axis is taken.
    double offset = slope != 0.0 ? (radius - cone.radius1) / slope : 0.0;
    double p[3];
    VecLinComb(p, 1.0, cone.axisStart, offset, u, 3);
    McsToPcs(out, p, slot, 1);
    return offset;
}

bool GetConeBase(const ConeBlock& cone, std::int16_t slot, ConeBase& out) {
    double apex[3], u[3];
    ConeApex(apex, cone);
    ConeAxis(cone, u);
    McsToPcs(out.apex, apex, slot, 1);
    // The axis is a direction, so it is passed with 0 where the apex, a point, has 1.
    McsToPcs(out.axis, u, slot, 0);
    out.major = VecMaxAbsIndex(out.axis, 3);
    out.tanHalfAngle = std::tan(cone.coneAngle * kPi / 360.0);
    double line[6], plane[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    VecCopy(line, out.apex, 3);
    VecAdd(line + 3, out.apex, out.axis, 3);
    // The plane passes through the system's origin, square to the axis's largest component, which
    // keeps the axis from running parallel to it.
    plane[3 + out.major] = 1.0;
    return LinePlaneIntersection(out.pierce, line, plane) == kGeomSuccess;
}

double ConeApexOffset(const ConeBase& base) {
    double d[3];
    VecSub(d, base.apex, base.pierce, 3);
    const double offset = VecNorm(d, 3);
    // The sign is that of the largest component from pierce point to apex: (0, 0, -3) gives -3.
    return d[VecMaxAbsIndex(d, 3)] < 0.0 ? -offset : offset;
}

double ConeSectionAtOffset(const ConeBlock& cone, double offset, std::int16_t slot, double out[3]) {
    ConeBase base;
    GetConeBase(cone, slot, base);
    // A positive offset moves towards the positive side of the major axis, whichever way the
    // cone's axis points.
    const double s = base.axis[base.major] < 0.0 ? -offset : offset;
    VecLinComb(out, 1.0, base.pierce, s, base.axis, 3);
    double d[3];
    VecSub(d, base.apex, out, 3);
    return base.tanHalfAngle * VecNorm(d, 3);
}

int ConeDropBall(ent_tp& cone, double radius) {
    const ConeBlock& c = cone.block.cone;
    const double angle = c.coneAngle * kPi / 180.0;
    // The law of cosines gives the chord between opposite contact points. For a 90 degree cone and
    // radius 1 it is 2 squared, so contact is 0.707 and the centre lies 1.414 from the apex.
    const double chordSquared = 2.0 * radius * radius - 2.0 * radius * radius * std::cos(kPi - angle);
    // Written as a negation so that NaN is refused too; nothing has been stored on the cone yet.
    if (!(chordSquared > 0.0)) return 0;
    const double contact = std::sqrt(chordSquared) / 2.0;
    const double half = angle / 2.0;
    const double fromApex =
        std::sqrt(std::fmax(radius * radius - contact * contact, 0.0)) + contact * std::cos(half) / std::sin(half);
    double apex[3], e[3], d[3], centre[3], top[3];
    ConeApex(apex, c);
    // This direction runs from end to start, against ConeAxis, because the ball sits back from the
    // apex inside the cone.
    VecSub(d, c.axisStart, c.axisEnd, 3);
    VecNormalize(e, d, 3);
    VecLinComb(centre, 1.0, apex, fromApex, e, 3);
    VecLinComb(top, 1.0, apex, fromApex + radius, e, 3);
    cone.CreateDataArray();
    cone.attributes->SetAttribVector(kKeyConstructionPoint1, kKeyConstructionPoint1, centre);
    cone.attributes->SetAttribVector(kKeyConstructionPoint2, kKeyConstructionPoint2, top);
    cone.attributes->SetAttribValue(kKeyTangentRadius, contact);
    cone.attributes->SetAttribValue(kKeyBallDropRadius, radius);
    return 1;
}

int LineLineClosestPoint(double c1[3], double c2[3], const double line1[6], const double line2[6]) {
    double d1[3], d2[3], common[3];
    VecSub(d1, line1 + 3, line1, 3);
    VecSub(d2, line2 + 3, line2, 3);
    // Parallel lines make this zero, and with it both plane normals; success needs both
    // intersections to succeed.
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
