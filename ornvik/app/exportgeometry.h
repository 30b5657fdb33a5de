// The kernel geometry an IGES export takes of a feature, in machine coordinates (a negative slot) or moved
// into a coordinate system: the feature's own one, or the given slot. The caller owns what comes back.
#pragma once
#include <cstdint>
#include "platform/kernel/iwgeom.h"

class ent_tp;

// A cone reported as this mode exports its apex as a point; any other cone its circle, and with a mode of
// 0 or less its surface as well.
constexpr int kConeApexPoint = 3;

// The point of a point feature, a cone's apex, the mid point of a slot or web; any other kind fails, leaving
// the vector as it was.
IwStatus BuildExportPoint(const ent_tp& feature, IwVector3d& point, bool ownSystem, std::int16_t slot);
// A line's segment, a circle's full circle, a cone's circle of its reporting mode; IW_SUCCESS and no curve
// for kinds without one.
IwStatus BuildExportCurve(const ent_tp& feature, IwContext& context, IwBSplineCurve*& curve, bool ownSystem,
                          std::int16_t slot);
// A plane's 1-inch square on its hits, a cylinder's or a cone's patch along its axis, a sphere; IW_SUCCESS
// and no surface for kinds without one.
IwStatus BuildExportSurface(const ent_tp& feature, IwContext& context, IwSurface*& surface, bool ownSystem,
                            std::int16_t slot);
// A point or direction moved by the coordinate-system choice.
IwVector3d ExportPosition(const ent_tp& feature, const double machine[3], bool isPoint, bool ownSystem,
                          std::int16_t slot);
