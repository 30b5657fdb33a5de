// The kernel's geometric utilities over points, lines, planes and circles.
#pragma once
#include "iwbase.h"

// t such that linePoint + t·lineDirection lies on the plane; IW_ERR_PARALLEL for a line parallel to the
// plane (or a zero direction or normal), t unchanged.
IwStatus iwgu_LinePlaneIntersect(const IwPoint3d& linePoint, const IwVector3d& lineDirection,
                                 const IwPoint3d& planePoint, const IwVector3d& planeNormal, double& t);
// The foot of the point on the plane; fails for a zero normal.
IwStatus iwgu_PointProjectToPlane(const IwPoint3d& point, const IwPoint3d& planePoint,
                                  const IwVector3d& planeNormal, IwPoint3d& projected);
// The distance of the point from the line through linePoint along lineDirection.
IwStatus iwgu_LinePointDistance(const IwPoint3d& linePoint, const IwVector3d& lineDirection,
                                const IwPoint3d& point, double& distance);
// t of the point of the line nearest the point: linePoint + t·lineDirection.
IwStatus iwgu_LineClosestPoint(const IwPoint3d& linePoint, const IwVector3d& lineDirection,
                               const IwPoint3d& point, double& t);
// The common point of three planes; IW_ERR_PARALLEL when two of them (or all three) share a direction.
IwStatus iwgu_IntersectThreePlanes(const IwPoint3d& point1, const IwVector3d& normal1, const IwPoint3d& point2,
                                   const IwVector3d& normal2, const IwPoint3d& point3, const IwVector3d& normal3,
                                   IwPoint3d& intersection);
// The points where two circles of one plane (the normal is the plane's) meet: two points, the same point
// twice where they touch within the tolerance; IW_ERR_NO_SOLUTION when they do not meet or are concentric.
IwStatus iwgu_CircleCoPlanarCircleIntersect(const IwPoint3d& centre1, double radius1, const IwPoint3d& centre2,
                                            double radius2, const IwVector3d& normal, double tolerance,
                                            IwPoint3d& first, IwPoint3d& second);
