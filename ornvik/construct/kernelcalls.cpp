#include "kernelcalls.h"
#include <cmath>
#include "ornvik/geometry/pcs.h"

// The kernel has no angle call of its own yet: its vectors give it, accurate near 0 and pi alike.
double AngleBetweenVectors(const double a[3], const double b[3]) {
    const IwVector3d u(a), v(b);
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
            return IwVector3d(v.Dot(cad.GetXAxis()), v.Dot(cad.GetYAxis()), v.Dot(cad.GetZAxis()));
        };
        status = out.SetCanonical(cad.GlobalToLocal(placement.GetOrigin()), inCad(placement.GetXAxis()),
                                  inCad(placement.GetYAxis()));
    }
    if (status != IW_SUCCESS) iwos_ErrorMessage(status, "constrct", __LINE__);
    return status;
}
