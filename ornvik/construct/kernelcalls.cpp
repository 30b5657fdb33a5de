/*
 * Wraps vector and placement calls of the geometry kernel so that the constructions can pass plain
 * arrays and coordinate-system slots. Failures come back as a kernel status or as an integer code,
 * depending on the function.
 */
#include "kernelcalls.h"
#include <cmath>
#include "ornvik/geometry/pcs.h"
#include "platform/kernel/iwgu.h"

// The kernel has no angle call of its own yet: its vectors give it, accurate near 0 and pi alike.
double AngleBetweenVectors(const double a[3], const double b[3]) {
    const IwVector3d u(a), v(b);
    // The lengths of both vectors scale the two arguments alike, so neither has to be a unit
    // vector.
    return std::atan2(u.CrossProduct(v).Length(), u.Dot(v));
}

IwStatus PcsPlacement(std::int16_t slot, IwAxis2Placement& out) {
    const view_tp& r = PcsRecord(slot);
    return out.SetCanonical(IwPoint3d(r.origin), IwVector3d(r.axes[0]), IwVector3d(r.axes[1]));
}

IwStatus PcsPlacementInCad(std::int16_t slot, IwAxis2Placement& out) {
    IwAxis2Placement placement, cad;
    IwStatus status = PcsPlacement(slot, placement);
    if (status == IW_SUCCESS) status = PcsPlacement(kCadPcsSlot, cad);
    if (status == IW_SUCCESS) {
        // The model's inverse applied to the slot: its origin and axes in the model's coordinates.
        auto inCad = [&cad](const IwVector3d& v) {
            // Directions are only rotated, by projecting on the model's axes; the origin also
            // needs the shift, which GlobalToLocal adds.
            return IwVector3d(v.Dot(cad.GetXAxis()), v.Dot(cad.GetYAxis()), v.Dot(cad.GetZAxis()));
        };
        status = out.SetCanonical(cad.GlobalToLocal(placement.GetOrigin()), inCad(placement.GetXAxis()),
                                  inCad(placement.GetYAxis()));
    }
    if (status != IW_SUCCESS) iwos_ErrorMessage(status, "constrct", __LINE__);
    return status;
}

int PlanePlaneIntersectionLine(double p[3], double q[3], const double a[3], const double n[3], const double b[3],
                               const double m[3]) {
    const IwVector3d r = IwVector3d(n).CrossProduct(IwVector3d(m));
    // w lies in plane A at right angles to the common line, so walking from a along w must reach
    // plane B. For the planes z = 0 and x = 5, starting at the origin, w is (-1, 0, 0), t is -5,
    // and P is (5, 0, 0).
    const IwVector3d w = IwVector3d(n).CrossProduct(r);
    // Parallel normals give no line: the test is relative to their lengths.
    if (r.Length() <= 1e-12 * IwVector3d(n).Length() * IwVector3d(m).Length() || w.Length() == 0.0) return -1;
    double t = 0.0;
    if (iwgu_LinePlaneIntersect(IwPoint3d(a), w, IwPoint3d(b), IwVector3d(m), t) != IW_SUCCESS) return -1;
    for (int i = 0; i < 3; ++i) {
        p[i] = a[i] + t * w[i];
        q[i] = p[i] + r[i];
    }
    return 0;
}

int LineSphereIntersection(const double p[3], const double e[3], const double centre[3], double radius, double& t1,
                           double& t2) {
    const IwVector3d toCentre = IwVector3d(centre[0] - p[0], centre[1] - p[1], centre[2] - p[2]);
    const IwVector3d dir(e);
    const double foot = toCentre.Dot(dir);
    const double distance = toCentre.CrossProduct(dir).Length();
    t1 = t2 = foot;
    if (std::fabs(distance - radius) <= 1e-7) return 1;
    if (distance > radius) return 0;
    // The product form keeps digits that r * r - d * d would lose near touching. With radius 5,
    // distance 3 and the foot at 10, the crossings are at 6 and 14.
    const double h = std::sqrt((radius - distance) * (radius + distance));
    t1 = foot - h;
    t2 = foot + h;
    return 2;
}
