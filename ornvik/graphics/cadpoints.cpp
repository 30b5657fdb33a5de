/*
 * Derives the points that can be picked on a line, circle, plane, cylinder, cone or sphere, mainly
 * where the entity or its axis meets the planes and axes of a coordinate-system slot. The
 * list-filling functions clear the caller's lists, compute in model coordinates and convert to the
 * slot at the end, because the slot's record holds its origin and axes in model coordinates. The
 * caller owns the lists and must size them beforehand. CadSolutionPoint stands apart: it evaluates
 * one object of a solver result.
 */
#include "cadpoints.h"
#include <cassert>
#include <cmath>
#include "ornvik/geometry/pcs.h"
#include "platform/kernel/iwbrep.h"
#include "platform/kernel/iwgu.h"

namespace {

void Clear(IwTArray<IwPoint3d>& points, IwTArray<long>& flags) {
    // The lists are cleared at the size they came with and are not enlarged; Set drops an entry
    // that does not fit.
    assert(points.GetSize() == flags.GetSize());
    for (auto& p : points) p = IwPoint3d();
    for (auto& f : flags) f = 0;
}

void Set(IwTArray<IwPoint3d>& points, IwTArray<long>& flags, std::size_t entry, const IwPoint3d& p, long flag = 1) {
    if (entry >= points.GetSize() || entry >= flags.GetSize()) return;
    points[entry] = p;
    flags[entry] = flag;
}

IwPoint3d ToSlot(const IwPoint3d& p, std::int16_t slot) {
    double in[3], out[3];
    p.Get(in);
    McsToPcs(out, in, slot, 1);
    return IwPoint3d(out);
}

IwPoint3d FromSlot(const IwPoint3d& p, std::int16_t slot) {
    double in[3], out[3];
    p.Get(in);
    PcsToMcs(out, in, slot, 1);
    return IwPoint3d(out);
}

void Transform(IwTArray<IwPoint3d>& points, std::int16_t slot, bool transform) {
    if (!transform) return;
    // Unset entries are converted too: with an unturned slot at (10, 0, 0) an unset (0, 0, 0)
    // becomes (-10, 0, 0). Validity must therefore be read from the flags and not from the
    // coordinates.
    for (auto& p : points) p = ToSlot(p, slot);
}

// Where the line (p, d) pierces the slot's coordinate plane normal to axis row `normal`, into entry.
void Pierce(const IwPoint3d& p, const IwVector3d& d, std::int16_t slot, int normal, IwTArray<IwPoint3d>& points,
            IwTArray<long>& flags, std::size_t entry) {
    const view_tp& r = PcsRecord(slot);
    double t = 0.0;
    // The parameter t counts in lengths of d. From p = (1, 2, 5) with d = (0, 0, -1), the plane z
    // = 0 gives t = 5 and the point (1, 2, 0). On failure the entry stays cleared with flag 0.
    if (iwgu_LinePlaneIntersect(p, d, IwPoint3d(r.origin), IwVector3d(r.axes[normal]), t) == IW_SUCCESS)
        Set(points, flags, entry, p + d * t);
}

int AxisFeaturePoints(const IwElementarySurface& surface, std::int16_t slot, IwTArray<IwPoint3d>& points,
                      IwTArray<long>& flags, IwVector3d& axis, bool transform) {
    Clear(points, flags);
    const IwAxis2Placement placement = surface.GetPlacement();
    const IwPoint3d o = placement.GetOrigin();
    axis = placement.GetZAxis();
    Set(points, flags, 0, o);
    // The entry follows the plane, XY in 2, YZ in 3 and ZX in 4, so axis rows 0, 1 and 2 go to
    // entries 3, 4 and 2. Lines use the plain order 2, 3, 4.
    Pierce(o, axis, slot, 0, points, flags, 3);
    Pierce(o, axis, slot, 1, points, flags, 4);
    Pierce(o, axis, slot, 2, points, flags, 2);
    Transform(points, slot, transform);
    return 1;
}

}  // namespace

int CadLineFeaturePoints(const IwLine& line, std::int16_t slot, IwTArray<IwPoint3d>& points, IwTArray<long>& flags,
                         IwVector3d& direction, bool transform) {
    Clear(points, flags);
    IwPoint3d p;
    line.GetCanonical(p, direction);
    Set(points, flags, 0, p);
    // The end lies one direction vector from the start, so it depends on the length that
    // GetCanonical gives the direction.
    Set(points, flags, 1, p + direction);
    for (int plane = 0; plane < 3; ++plane) Pierce(p, direction, slot, plane, points, flags, std::size_t(2 + plane));
    Transform(points, slot, transform);
    return 1;
}

int CadCircleFeaturePoints(const IwCircle& circle, std::int16_t slot, IwTArray<IwPoint3d>& points,
                           IwTArray<long>& flags, IwVector3d& axis, double& radius, bool transform) {
    Clear(points, flags);
    IwAxis2Placement placement;
    circle.GetCanonical(placement, radius);
    const IwPoint3d c = placement.GetOrigin();
    axis = placement.GetZAxis();
    Set(points, flags, 0, c);
    int dominant = 0;
    // Picks the axis component of largest magnitude: (0.1, -0.9, 0.2) gives 1. The strict
    // comparison keeps the lower index on a tie.
    for (int i = 1; i < 3; ++i)
        if (std::fabs(axis[i]) > std::fabs(axis[dominant])) dominant = i;
    IwPoint3d flat = ToSlot(c, slot);
    flat[dominant] = 0.0;
    // With the centre at (4, 5, 6) in the slot and dominant 2, the flattened point is (4, 5, 0).
    // It goes back to model coordinates so that Transform can treat the entries alike, and flag 0
    // marks it as no valid pick.
    Set(points, flags, 1, FromSlot(flat, slot), 0);
    Transform(points, slot, transform);
    return 1;
}

int CadCircleCentre(const IwCircle& circle, std::int16_t slot, IwPoint3d& centre, IwVector3d& axis, double& radius,
                    bool transform) {
    IwAxis2Placement placement;
    circle.GetCanonical(placement, radius);
    axis = placement.GetZAxis();
    centre = transform ? ToSlot(placement.GetOrigin(), slot) : placement.GetOrigin();
    return 1;
}

int CadPlaneAxisPoint(const IwPlane& plane, std::int16_t slot, IwPoint3d& point, int axis) {
    if (axis < 0 || axis > 2) return 0;
    const view_tp& r = PcsRecord(slot);
    const IwAxis2Placement placement = plane.GetPlacement();
    const IwPoint3d origin(r.origin);
    const IwVector3d along = IwVector3d(r.axes[axis]).Unitized();
    double t = 0.0;
    // The roles are the reverse of those in Pierce: here the slot supplies the line and the entity
    // supplies the plane. The point found is in model coordinates.
    if (iwgu_LinePlaneIntersect(origin, along, placement.GetOrigin(), placement.GetZAxis(), t) != IW_SUCCESS) return 0;
    point = origin + along * t;
    return 1;
}

int CadPlaneFeaturePoints(const IwPlane& plane, std::int16_t slot, IwVector3d& normal, IwTArray<IwPoint3d>& points,
                          IwTArray<long>& flags, bool transform) {
    Clear(points, flags);
    const IwAxis2Placement placement = plane.GetPlacement();
    normal = placement.GetZAxis();
    Set(points, flags, 0, placement.GetOrigin());
    for (int i = 0; i < 3; ++i) {
        IwPoint3d p;
        // For an unturned slot at the model origin and the plane z = 3, the X and Y axes run
        // parallel to the plane, so entries 2 and 3 stay unset and entry 4 is (0, 0, 3).
        if (CadPlaneAxisPoint(plane, slot, p, i)) Set(points, flags, std::size_t(2 + i), p);
    }
    Transform(points, slot, transform);
    return 1;
}

int CadCylinderFeaturePoints(const IwElementarySurface& surface, std::int16_t slot, IwTArray<IwPoint3d>& points,
                             IwTArray<long>& flags, IwVector3d& axis, bool transform) {
    return AxisFeaturePoints(surface, slot, points, flags, axis, transform);
}

int CadConeFeaturePoints(const IwElementarySurface& surface, std::int16_t slot, IwTArray<IwPoint3d>& points,
                         IwTArray<long>& flags, IwVector3d& axis, bool transform) {
    return AxisFeaturePoints(surface, slot, points, flags, axis, transform);
}

int CadSphereFeaturePoints(const IwSphere& sphere, std::int16_t slot, IwTArray<IwPoint3d>& points,
                           IwTArray<long>& flags, IwVector3d& axis, bool transform) {
    Clear(points, flags);
    const IwAxis2Placement placement = sphere.GetPlacement();
    axis = placement.GetZAxis();
    // The centre is converted on its own, so the unused entries stay (0, 0, 0).
    Set(points, flags, 0, transform ? ToSlot(placement.GetOrigin(), slot) : placement.GetOrigin());
    return 1;
}

void CadSolutionPoint(IwPoint3d& point, const IwSolution& solution, long k) {
    point = IwPoint3d();
    // The parameters of the objects lie packed in one list: a curve or edge takes one, a face two,
    // a vertex none. For an edge, a vertex and a face, k = 2 arrives with position 1 and reads
    // values 1 and 2.
    std::size_t position = 0;
    const IwTArray<double>& values = solution.parameters;
    const auto value = [&](std::size_t at) { return at < values.GetSize() ? values[at] : NAN; };
    // This error is what the last line reports when k lies outside the list, or object k is null
    // or of an unsupported kind.
    IwStatus status = IW_ERR_GENERAL;
    for (std::size_t i = 0; i < solution.objects.GetSize(); ++i) {
        const IwObject* object = solution.objects[i];
        if (long(i) == k && object) {
            if (object->IsKindOf(IwVertex_TYPE)) {
                point = static_cast<const IwVertex*>(object)->GetPoint();
                return;
            }
            const IwCurve* curve = object->IsKindOf(IwEdge_TYPE) ? static_cast<const IwEdge*>(object)->GetCurve()
                                   : object->IsKindOf(IwCurve_TYPE) ? static_cast<const IwCurve*>(object)
                                                                    : nullptr;
            const IwSurface* surface =
                object->IsKindOf(IwFace_TYPE) ? static_cast<const IwFace*>(object)->GetSurface() : nullptr;
            if (curve || surface) {
                IwPoint3d p;
                status = IW_ERR_BAD_ARGUMENT;
                if (curve && position < values.GetSize()) status = curve->EvaluatePoint(value(position), p);
                if (surface && position + 1 < values.GetSize())
                    status = surface->EvaluatePoint({value(position), value(position + 1)}, p);
                if (status == IW_SUCCESS) {
                    point = p;
                    return;
                }
                iwos_ErrorMessage(status, __FILE__, __LINE__);
                return;
            }
        }
        if (!object) continue;
        if (object->IsKindOf(IwCurve_TYPE) || object->IsKindOf(IwEdge_TYPE)) position += 1;
        if (object->IsKindOf(IwFace_TYPE)) position += 2;
    }
    iwos_ErrorMessage(status, __FILE__, __LINE__);
}
