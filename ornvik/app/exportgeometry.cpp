/*
 * Turns a measured feature into kernel points, curves and surfaces for export. Every coordinate
 * first passes through ExportPosition, which applies the choice of coordinate system, so the
 * builders work wholly in the target system. Curves and surfaces come back through a pointer that
 * is cleared first, which lets a caller tell a kind without geometry (success and null) from a
 * kernel failure.
 */
#include "exportgeometry.h"
#include "framework/core/coll.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "platform/iges/hwiges.h"

namespace {
// Edge length of the square that stands for a plane; half of it lies on each side of the middle.
constexpr double kPlaneSquare = 1.0;  // inches

// An axis placement about the direction, its X and Y the kernel's orthonormal frame of it.
IwStatus PlacementAbout(const IwPoint3d& origin, const IwVector3d& direction, IwAxis2Placement& placement) {
    // Only the two perpendicular vectors go into the placement; the unit direction itself is not
    // needed here.
    IwVector3d a, x, y;
    if (const IwStatus s = direction.MakeUnitOrthoVectors(a, x, y); s != IW_SUCCESS) return s;
    return placement.SetCanonical(origin, x, y);
}
}  // namespace

// A negative slot returns the machine values, even with ownSystem set. With slot 3 and a feature
// whose pcsSlot is 5, ownSystem true uses 5 and false uses 3. The isPoint flag tells the
// transformation a position from a direction such as a normal.
IwVector3d ExportPosition(const ent_tp& feature, const double machine[3], bool isPoint, bool ownSystem,
                          std::int16_t slot) {
    double moved[3] = {machine[0], machine[1], machine[2]};
    if (slot >= 0) McsToPcs(moved, machine, ownSystem ? std::int16_t(feature.pcsSlot) : slot, isPoint ? 1 : 0);
    return IwVector3d(moved);
}

IwStatus BuildExportPoint(const ent_tp& feature, IwVector3d& point, bool ownSystem, std::int16_t slot) {
    if (feature.kind != kKindPoint) return IW_ERR_BAD_ARGUMENT;
    point = ExportPosition(feature, feature.block.point.point, true, ownSystem, slot);
    return IW_SUCCESS;
}

IwStatus BuildExportCurve(const ent_tp& feature, IwContext& context, IwBSplineCurve*& curve, bool ownSystem,
                          std::int16_t slot) {
    curve = nullptr;
    auto at = [&](const double* v, bool isPoint) { return ExportPosition(feature, v, isPoint, ownSystem, slot); };
    switch (feature.kind) {
    case kKindLine:
        return IwBSplineCurve::CreateLineSegment(context, at(feature.block.line.start, true),
                                                 at(feature.block.line.end, true), curve);
    // The centre is moved as a point and the normal as a direction; the radius is passed on
    // unchanged.
    case kKindCircle: {
        const CircleBlock& c = feature.block.circle;
        IwAxis2Placement placement;
        if (const IwStatus s = PlacementAbout(at(c.centre, true), at(c.normal, false), placement); s != IW_SUCCESS)
            return s;
        return IwBSplineCurve::CreateCircleSegment(context, placement, c.radius, 0.0, 360.0, curve);
    }
    default:
        return IW_SUCCESS;
    }
}

IwStatus BuildExportSurface(const ent_tp& feature, IwContext& context, IwSurface*& surface, bool ownSystem,
                            std::int16_t slot) {
    surface = nullptr;
    auto at = [&](const double* v, bool isPoint) { return ExportPosition(feature, v, isPoint, ownSystem, slot); };
    switch (feature.kind) {
    case kKindPlane: {
        const IwVector3d normal = at(feature.block.plane.normal, false);
        const IwPoint3d origin = at(feature.block.plane.point, true);
        IwVector3d n, k, l;
        // From here n is the plane's unit normal, and k and l span the plane.
        if (const IwStatus s = normal.MakeUnitOrthoVectors(n, k, l); s != IW_SUCCESS) return s;
        // The square lies on the hits' centroid, projected onto the plane.
        IwPoint3d centroid = origin;
        // Without hits the square is centred on the plane's own point.
        if (feature.HitCount() > 0) {
            IwPoint3d sum;
            for (POSITION pos = feature.hits->GetHeadPosition(); pos;)
                sum += at(static_cast<const hit_tp*>(feature.hits->GetNext(pos))->point, true);
            centroid = sum / double(feature.HitCount());
        }
        // Takes away the centroid's distance from the plane along n. With origin (0,0,0), n
        // (0,0,1) and centroid (2,3,0.5), the dot product is 0.5 and f becomes (2,3,0).
        const IwPoint3d f = centroid - n * (centroid - origin).Dot(n);
        // With an edge of 1.0 each half vector is 0.5 long, so the four corners lie at f plus or
        // minus 0.5 along k and l.
        const IwVector3d hk = k * (kPlaneSquare / 2), hl = l * (kPlaneSquare / 2);
        IwBSplineSurface* patch = nullptr;
        const IwStatus s =
            IwBSplineSurface::CreateBilinearSurface(context, f - hk - hl, f + hk - hl, f - hk + hl, f + hk + hl, patch);
        surface = patch;
        return s;
    }
    case kKindCylinder: {
        const CylinderBlock& c = feature.block.cylinder;
        const IwPoint3d start = at(c.axisStart, true), end = at(c.axisEnd, true);
        IwAxis2Placement placement;
        if (const IwStatus s = PlacementAbout(start, end - start, placement); s != IW_SUCCESS) return s;
        IwBSplineSurface* patch = nullptr;
        // Equal radii at both ends make the cone patch a cylinder, as long as the distance between
        // the moved axis ends.
        const IwStatus s = IwBSplineSurface::CreateConePatch(context, placement, c.radius, c.radius,
                                                             (end - start).Length(), 0.0, 360.0, patch);
        surface = patch;
        return s;
    }
    case kKindSphere:
        return HwMakeSphere(context, at(feature.block.sphere.centre, true), feature.block.sphere.radius, surface);
    default:
        return IW_SUCCESS;
    }
}
