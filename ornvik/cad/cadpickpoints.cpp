// The pick points of a CAD entity that the graphics window marks and the pick commands choose from: the
// entity's kind decides which of the CAD feature tools gives them.
#include "ornvik/cad/cadentity.h"
#include "ornvik/cad/cadpart.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/cadpoints.h"

// A face takes precedence: the curve is looked at only when face is null. The result is true only
// when the feature tool returns 1. On false, arrow may already be set and the arrays hold whatever
// the tool left there, so callers must go by the return value.
bool CCadPart::GetCadPickPoints(IwFace* face, IwCurve* curve, IwTArray<IwPoint3d>& points, IwTArray<long>& flags,
                                IwVector3d& direction, bool& arrow) {
    arrow = false;
    points.ReSet(5);
    flags.ReSet(5);
    if (face) {
        IwSurface* surface = face->GetSurface();
        arrow = true;
        switch (ClassifyCadSurface(surface)) {
        case kCadPlaneKind: {
            // The test of the wrapper stands before get() in the same condition, so a failed
            // conversion ends in false instead of a null dereference. The plane tool takes
            // direction before points and flags, unlike the other tools here.
            CCadAnalytic<IwPlane> plane(CadSurfaceAsPlane(surface), surface);
            return plane && CadPlaneFeaturePoints(*plane.get(), kCadPcsSlot, direction, points, flags, false) == 1;
        }
        case kCadCylinderKind: {
            // Cylinders and cones share the type IwCone, so the classification alone decides which
            // tool runs.
            CCadAnalytic<IwCone> cylinder(CadSurfaceAsCylinder(surface), surface);
            return cylinder && CadCylinderFeaturePoints(*cylinder.get(), kCadPcsSlot, points, flags, direction, false) == 1;
        }
        case kCadConeKind: {
            CCadAnalytic<IwCone> cone(CadSurfaceAsCone(surface), surface);
            return cone && CadConeFeaturePoints(*cone.get(), kCadPcsSlot, points, flags, direction, false) == 1;
        }
        case kCadSphereKind: {
            CCadAnalytic<IwSphere> sphere(CadSurfaceAsSphere(surface), surface);
            return sphere && CadSphereFeaturePoints(*sphere.get(), kCadPcsSlot, points, flags, direction, false) == 1;
        }
        default: return false;
        }
    }
    switch (ClassifyCadCurve(curve)) {
    case kCadLineKind: {
        CCadAnalytic<IwLine> line(CadCurveAsLine(curve), curve);
        return line && CadLineFeaturePoints(*line.get(), kCadPcsSlot, points, flags, direction, false) == 1;
    }
    case kCadCircleKind: {
        CCadAnalytic<IwCircle> circle(CadCurveAsCircle(curve), curve);
        // The circle tool needs somewhere to put the radius; the value is dropped here.
        double radius = 0.0;
        arrow = true;
        return circle && CadCircleFeaturePoints(*circle.get(), kCadPcsSlot, points, flags, direction, radius, false) == 1;
    }
    default: return false;
    }
}
