// The nominal points and direction of a picked CAD entity, optionally in a coordinate-system slot, and the
// point of a solution of the kernel's point solver.
//
// Each feature-point function fills a list of five points with a parallel list of five flags (1 valid; an
// invalid point is (0, 0, 0)) and returns 1:
//   entry  line                  circle               plane               cylinder, cone   sphere
//   0      start                 centre               placement origin    axis origin      centre
//   1      end                   centre, one coordinate cleared (invalid)
//   2      pierces slot's YZ     -                    slot's X pierces    axis pierces XY  -
//   3      pierces slot's ZX     -                    slot's Y pierces    axis pierces YZ  -
//   4      pierces slot's XY     -                    slot's Z pierces    axis pierces ZX  -
// With the transform flag every entry is then expressed in the slot; directions stay in model coordinates.
#pragma once
#include <cstdint>
#include "platform/kernel/iwgeom.h"
#include "platform/kernel/iwsolver.h"

int CadLineFeaturePoints(const IwLine& line, std::int16_t slot, IwTArray<IwPoint3d>& points,
                         IwTArray<long>& flags, IwVector3d& direction, bool transform);
int CadCircleFeaturePoints(const IwCircle& circle, std::int16_t slot, IwTArray<IwPoint3d>& points,
                           IwTArray<long>& flags, IwVector3d& axis, double& radius, bool transform);
int CadCircleCentre(const IwCircle& circle, std::int16_t slot, IwPoint3d& centre, IwVector3d& axis, double& radius,
                    bool transform);
int CadPlaneFeaturePoints(const IwPlane& plane, std::int16_t slot, IwVector3d& normal, IwTArray<IwPoint3d>& points,
                          IwTArray<long>& flags, bool transform);
// 1 and where the slot's axis (0 X, 1 Y, 2 Z) through its origin pierces the plane; 0 with the point
// unchanged when it runs parallel to it.
int CadPlaneAxisPoint(const IwPlane& plane, std::int16_t slot, IwPoint3d& point, int axis);
int CadCylinderFeaturePoints(const IwElementarySurface& surface, std::int16_t slot, IwTArray<IwPoint3d>& points,
                             IwTArray<long>& flags, IwVector3d& axis, bool transform);
int CadConeFeaturePoints(const IwElementarySurface& surface, std::int16_t slot, IwTArray<IwPoint3d>& points,
                         IwTArray<long>& flags, IwVector3d& axis, bool transform);
// Only the centre is taken into the slot.
int CadSphereFeaturePoints(const IwSphere& sphere, std::int16_t slot, IwTArray<IwPoint3d>& points,
                           IwTArray<long>& flags, IwVector3d& axis, bool transform);
// The point of object k of the solution: a vertex's point, an edge's or curve's point at its parameter, a
// face's at its two. (0, 0, 0), reported to the trace, for an object of another kind or outside the list, or
// when the evaluation fails.
void CadSolutionPoint(IwPoint3d& point, const IwSolution& solution, long k);
