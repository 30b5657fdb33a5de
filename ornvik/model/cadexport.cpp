// The kernel geometry an IGES export takes of a feature.
#include "framework/core/coll.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "platform/iges/hwiges.h"
#include "platform/kernel/iwgeom.h"

namespace {
constexpr double kPlaneSquare = 1.0;  // inches
// A cone's reporting modes besides 0 (the circle at its reference point) and kConeApexPoint.
constexpr int kConeAtOffset = 1;
constexpr int kConeAtRadius = 2;

// An axis placement about the direction, its X and Y the kernel's orthonormal frame of it.
IwStatus PlacementAbout(const IwPoint3d& origin, const IwVector3d& direction, IwAxis2Placement& placement) {
    IwVector3d a, x, y;
    if (const IwStatus s = direction.MakeUnitOrthoVectors(a, x, y); s != IW_SUCCESS) return s;
    return placement.SetCanonical(origin, x, y);
}
// The patch about the axis from start to end, from the first radius at the start to the second at the end.
IwStatus AxisPatch(IwContext& context, const IwPoint3d& start, const IwPoint3d& end, double startRadius,
                   double endRadius, IwSurface*& surface) {
    IwAxis2Placement placement;
    if (const IwStatus s = PlacementAbout(start, end - start, placement); s != IW_SUCCESS) return s;
    IwBSplineSurface* patch = nullptr;
    const IwStatus s = IwBSplineSurface::CreateConePatch(context, placement, startRadius, endRadius,
                                                         (end - start).Length(), 0.0, 360.0, patch);
    surface = patch;
    return s;
}
}  // namespace

IwVector3d ent_tp::ExportPosition(const double machine[3], bool isPoint, bool ownSystem, std::int16_t slot) const {
    double moved[3] = {machine[0], machine[1], machine[2]};
    if (slot >= 0) McsToPcs(moved, machine, ownSystem ? std::int16_t(pcsSlot) : slot, isPoint ? 1 : 0);
    return IwVector3d(moved);
}

IwStatus ent_tp::BuildExportPoint(IwVector3d& point, bool ownSystem, std::int16_t slot) const {
    const ent_tp& feature = *this;
    switch (feature.kind) {
    case kKindPoint:
        point = ExportPosition(feature.block.point.point, true, ownSystem, slot);
        return IW_SUCCESS;
    case kKindCone: {
        double apex[3];
        ConeApex(apex, feature.block.cone);
        point = ExportPosition(apex, true, ownSystem, slot);
        return IW_SUCCESS;
    }
    case kKindSlot:
        point = ExportPosition(feature.block.slot.centre, true, ownSystem, slot);
        return IW_SUCCESS;
    default:
        return IW_ERR_BAD_ARGUMENT;
    }
}

IwStatus ent_tp::BuildExportCurve(IwContext& context, IwBSplineCurve*& curve, bool ownSystem,
                                  std::int16_t slot) const {
    const ent_tp& feature = *this;
    curve = nullptr;
    auto at = [&](const double* v, bool isPoint) { return ExportPosition(v, isPoint, ownSystem, slot); };
    switch (feature.kind) {
    case kKindLine:
        return IwBSplineCurve::CreateLineSegment(context, at(feature.block.line.start, true),
                                                 at(feature.block.line.end, true), curve);
    case kKindCircle: {
        // The circle lies in the plane of two rows of a system's axes: its own, or the slot's with the
        // own-system option.
        const int u = plane == '4' || plane == 'C' ? 2 : plane == '6' || plane == 'B' ? 1 : 0;
        const int v = plane == '4' || plane == 'C' ? 0 : plane == '6' || plane == 'B' ? 2 : 1;
        double centre[3];
        GetReferencePoint(centre, std::int16_t(pcsSlot));
        const view_tp& rows = PcsRecord(slot >= 0 && ownSystem ? slot : std::int16_t(pcsSlot));
        if (slot >= 0) McsToPcs(centre, centre, ownSystem ? std::int16_t(pcsSlot) : slot, 1);
        IwAxis2Placement placement;
        if (const IwStatus s = placement.SetCanonical(IwPoint3d(centre), IwVector3d(rows.axes[u]), IwVector3d(rows.axes[v]));
            s != IW_SUCCESS)
            return s;
        return IwBSplineCurve::CreateCircleSegment(context, placement, feature.block.circle.radius, 0.0, 360.0, curve);
    }
    case kKindCone: {
        // The circle of the reporting mode: at the reference point (mode 0), at the reported offset (1), or
        // where the cone has the reported radius (2), across the axis.
        const ConeBlock& c = feature.block.cone;
        // A mode without a circle of its own has nothing to export as a curve.
        if (c.coneMode < 0 || c.coneMode > kConeAtRadius) return IW_ERR_BAD_ARGUMENT;
        double reference[3], toSecond[3];
        PcsToMcs(reference, feature.location, std::int16_t(feature.pcsSlot), 1);
        for (int i = 0; i < 3; ++i) toSecond[i] = c.axisEnd[i] - c.axisStart[i];
        double offset = 0.0, radius = ConeRadiusAtOffset(c, 0.0);
        if (c.coneMode == kConeAtOffset) {
            offset = c.coneOffset;
            radius = ConeRadiusAtOffset(c, offset);
        } else if (c.coneMode == kConeAtRadius) {
            double onAxis[3];
            radius = c.coneOffset;
            offset = ConeOffsetAtRadius(c, radius, 0, onAxis);
        }
        const IwVector3d axis = IwVector3d(toSecond).Unitized();
        double centre[3];
        (IwVector3d(reference) + axis * offset).Get(centre);
        IwAxis2Placement placement;
        if (const IwStatus s = PlacementAbout(at(centre, true), at(toSecond, false), placement); s != IW_SUCCESS)
            return s;
        return IwBSplineCurve::CreateCircleSegment(context, placement, radius, 0.0, 360.0, curve);
    }
    default:
        return IW_SUCCESS;
    }
}

IwStatus ent_tp::BuildExportSurface(IwContext& context, IwSurface*& surface, bool ownSystem,
                                    std::int16_t slot) const {
    const ent_tp& feature = *this;
    surface = nullptr;
    auto at = [&](const double* v, bool isPoint) { return ExportPosition(v, isPoint, ownSystem, slot); };
    switch (feature.kind) {
    case kKindPlane: {
        const IwVector3d normal = at(feature.block.plane.normal, false);
        const IwPoint3d origin = at(feature.block.plane.point, true);
        IwVector3d n, k, l;
        if (const IwStatus s = normal.MakeUnitOrthoVectors(n, k, l); s != IW_SUCCESS) return s;
        // The square lies on the hits' centroid, projected onto the plane.
        IwPoint3d centroid = origin;
        if (feature.HitCount() > 0) {
            IwPoint3d sum;
            for (POSITION pos = feature.hits->GetHeadPosition(); pos;)
                sum += at(static_cast<const hit_tp*>(feature.hits->GetNext(pos))->point, true);
            centroid = sum / double(feature.HitCount());
        }
        const IwPoint3d f = centroid - n * (centroid - origin).Dot(n);
        const IwVector3d hk = k * (kPlaneSquare / 2), hl = l * (kPlaneSquare / 2);
        IwBSplineSurface* patch = nullptr;
        const IwStatus s =
            IwBSplineSurface::CreateBilinearSurface(context, f - hk - hl, f + hk - hl, f - hk + hl, f + hk + hl, patch);
        surface = patch;
        return s;
    }
    case kKindCylinder: {
        const CylinderBlock& c = feature.block.cylinder;
        return AxisPatch(context, at(c.axisStart, true), at(c.axisEnd, true), c.radius, c.radius, surface);
    }
    case kKindCone: {
        const ConeBlock& c = feature.block.cone;
        return AxisPatch(context, at(c.axisStart, true), at(c.axisEnd, true), c.radius1, c.radius2, surface);
    }
    case kKindSphere:
        return HwMakeSphere(context, at(feature.block.sphere.centre, true), feature.block.sphere.radius, surface);
    default:
        return IW_SUCCESS;
    }
}
