/*
 * Solves small intersection, projection and distance problems in closed form with dot and cross
 * products. The functions share no state and don't call each other. Each one tests for the
 * degenerate case before it divides and writes its outputs last, so a failure status leaves the
 * caller's output arguments as they were.
 */
#include "iwgu.h"
#include <cmath>

namespace {
// Relative to the lengths of the vectors involved, so that any scale of input answers alike.
constexpr double kParallel = 1e-12;
}  // namespace

IwStatus iwgu_LinePlaneIntersect(const IwPoint3d& linePoint, const IwVector3d& lineDirection,
                                 const IwPoint3d& planePoint, const IwVector3d& planeNormal, double& t) {
    const double scale = lineDirection.Length() * planeNormal.Length();
    const double along = lineDirection.Dot(planeNormal);
    // Written as a negated comparison so that a NaN length is refused along with a zero one.
    if (!(scale > 0) || std::fabs(along) <= kParallel * scale) return IW_ERR_PARALLEL;
    // With the line from the origin along (0,0,2) and the plane z = 3, this is 3 * 1 / 2 = 1.5.
    t = (planePoint - linePoint).Dot(planeNormal) / along;
    return IW_SUCCESS;
}

IwStatus iwgu_PointProjectToPlane(const IwPoint3d& point, const IwPoint3d& planePoint,
                                  const IwVector3d& planeNormal, IwPoint3d& projected) {
    const IwVector3d n = planeNormal.Unitized();
    if (n.LengthSquared() == 0) return IW_ERR_DEGENERATE;
    projected = point - n * (point - planePoint).Dot(n);
    return IW_SUCCESS;
}

IwStatus iwgu_LinePointDistance(const IwPoint3d& linePoint, const IwVector3d& lineDirection,
                                const IwPoint3d& point, double& distance) {
    const double length = lineDirection.Length();
    if (!(length > 0)) return IW_ERR_DEGENERATE;
    // The cross product's length is the distance times the direction's length, so the direction
    // need not be a unit vector.
    distance = (point - linePoint).CrossProduct(lineDirection).Length() / length;
    return IW_SUCCESS;
}

IwStatus iwgu_LineClosestPoint(const IwPoint3d& linePoint, const IwVector3d& lineDirection, const IwPoint3d& point,
                               double& t) {
    const double squared = lineDirection.LengthSquared();
    if (!(squared > 0)) return IW_ERR_DEGENERATE;
    // Dividing by the squared length gives t in units of the direction: for (3,4,0) and direction
    // (2,0,0) from the origin, 6 / 4 = 1.5, the point (3,0,0).
    t = (point - linePoint).Dot(lineDirection) / squared;
    return IW_SUCCESS;
}

IwStatus iwgu_IntersectThreePlanes(const IwPoint3d& point1, const IwVector3d& normal1, const IwPoint3d& point2,
                                   const IwVector3d& normal2, const IwPoint3d& point3, const IwVector3d& normal3,
                                   IwPoint3d& intersection) {
    const IwVector3d n1 = normal1.Unitized(), n2 = normal2.Unitized(), n3 = normal3.Unitized();
    const IwVector3d c23 = n2.CrossProduct(n3), c31 = n3.CrossProduct(n1), c12 = n1.CrossProduct(n2);
    // With unit normals this lies between -1 and 1, so the fixed limit suits any input scale. It
    // also vanishes for three normals in one plane, as of a prism's sides, though no two are
    // parallel.
    const double det = n1.Dot(c23);
    if (std::fabs(det) <= kParallel) return IW_ERR_PARALLEL;
    const double d1 = n1.Dot(point1), d2 = n2.Dot(point2), d3 = n3.Dot(point3);
    intersection = (c23 * d1 + c31 * d2 + c12 * d3) / det;
    return IW_SUCCESS;
}

IwStatus iwgu_CircleCoPlanarCircleIntersect(const IwPoint3d& centre1, double radius1, const IwPoint3d& centre2,
                                            double radius2, const IwVector3d& normal, double tolerance,
                                            IwPoint3d& first, IwPoint3d& second) {
    const IwVector3d n = normal.Unitized();
    if (n.LengthSquared() == 0 || !(radius1 >= 0) || !(radius2 >= 0)) return IW_ERR_BAD_ARGUMENT;
    // The second centre in the plane of the first circle.
    IwVector3d between = centre2 - centre1;
    between -= n * between.Dot(n);
    const double d = between.Length();
    if (!(d > tolerance)) return IW_ERR_NO_SOLUTION;
    // The signed distance from the first centre to the common chord. Radii 5 and 5 with centres 6
    // apart give a = 36 / 12 = 3 and h2 = 25 - 9 = 16, so the points lie 4 to either side.
    const double a = (radius1 * radius1 - radius2 * radius2 + d * d) / (2 * d);
    double h2 = radius1 * radius1 - a * a;
    if (h2 < 0) {
        // Apart or nested by no more than the tolerance: they touch.
        const double gap = std::min(std::fabs(d - (radius1 + radius2)), std::fabs(d - std::fabs(radius1 - radius2)));
        if (gap > tolerance) return IW_ERR_NO_SOLUTION;
        h2 = 0;
    }
    const IwVector3d u = between / d;
    // Fixes which point is first: reversing the normal or swapping the circles swaps the two
    // results.
    const IwVector3d side = n.CrossProduct(u);
    const IwPoint3d foot = centre1 + u * a;
    const double h = std::sqrt(h2);
    first = foot + side * h;
    second = foot - side * h;
    return IW_SUCCESS;
}
