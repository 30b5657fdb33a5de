/*
 * Turns a stored motion point into the position sent to the machine, and puts projected machine
 * positions back into points. The target is built in a fixed order: push-through in the point's
 * own slot, then machine coordinates, rotary turn, tip offset and inverse compensation. The order
 * matters, because the turn and the offset work on machine coordinates.
 */
#include "ornvik/machine/machinetarget.h"
#include <algorithm>
#include <cmath>
#include "ornvik/geometry/clearance.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/systemstate.h"

void GetMachineTarget(const CMotionHost& host, const CPmacPt& point, const CPmacPt* previous, double& x, double& y,
                      double& z, double& rotary) {
    double t[3] = {point.position[0], point.position[1], point.position[2]};
    if (point.IsKind(CPmacPt::kMP) && previous) {
        // Aim through the surface by the tip radius and the over-travel, starting at the approach point.
        double d[3];
        for (int i = 0; i < 3; ++i) d[i] = point.position[i] - previous->position[i];
        const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        // With length 0.1, tip radius 0.05 and over-travel 0.02 the reach is 0.17, so the target
        // lies 0.07 past the point. A length of 0.01 counts as 0.025 and gives 0.095. At length 0
        // there is no direction, and the target stays at the approach point.
        const double reach = std::max(length, kMinPushThrough) + host.GetCurrentStylusRadius() + overTravel;
        for (int i = 0; i < 3; ++i) t[i] = previous->position[i] + (length > 0.0 ? reach * d[i] / length : 0.0);
    }
    PcsToMcs(t, t, std::int16_t(point.pcsSlot), 1);
    if (point.wobble == 1) host.RotateAboutWobbleAxis(t, -point.rotary);
    if (point.stylus != 0) {
        double offset[3];
        host.GetStylusTipOffset(point.stylus, offset);
        for (int i = 0; i < 3; ++i) t[i] -= offset[i];
    }
    host.UncompensateTarget(t[0], t[1], t[2]);
    x = t[0];
    y = t[1];
    z = t[2];
    rotary = point.rotary;
}

void GetMachineTargetFrom(const CMotionHost& host, const CPmacPt& point, const double* previousMachine, double& x,
                          double& y, double& z, double& rotary) {
    if (!previousMachine) {
        GetMachineTarget(host, point, nullptr, x, y, z, rotary);
        return;
    }
    // The copy carries the point's slot, so both positions are in one system when they are
    // subtracted.
    CPmacPt previous(point);
    McsToPcs(previous.position, previousMachine, std::int16_t(point.pcsSlot), 1);
    GetMachineTarget(host, point, &previous, x, y, z, rotary);
}

bool ProjectToFeature(CMotionHost& host, CPmacPt& point, double x, double y, double z) {
    if (!point.IsKind(CPmacPt::kGP) || point.clearanceCs < 1 || point.GetAxis() < 0) return false;
    return ProjectToFeatureAxis(host, point, x, y, z, point.clearanceCs, point.GetAxis());
}

bool ProjectToFeatureAxis(CMotionHost& host, CPmacPt& point, double x, double y, double z, int clearanceCs, int axis) {
    if (axis < 0 || axis > 2) return false;
    std::int16_t slot = 0;
    const view_tp* clearance = host.FindClearanceCs(clearanceCs, slot);
    // Has to succeed before the origin and axis are read from kClearancePcsSlot below.
    if (!clearance || !ActivateClearanceCs(*clearance, slot)) return false;
    host.SetClearanceCsNumber(clearanceCs);
    const double* o = PcsTable[kClearancePcsSlot].origin;
    const double* n = PcsTable[kClearancePcsSlot].axes[axis];
    const double p[3] = {x, y, z};
    // Signed distance from the plane along n: origin (0,0,1), n (0,0,1) and p (2,3,5) give 4, and
    // the projection is (2,3,1).
    const double along = (p[0] - o[0]) * n[0] + (p[1] - o[1]) * n[1] + (p[2] - o[2]) * n[2];
    double projected[3];
    for (int i = 0; i < 3; ++i) projected[i] = p[i] - along * n[i];
    // Into the point's own slot: that is the slot its target is read back from.
    McsToPcs(point.position, projected, std::int16_t(point.pcsSlot), 1);
    return true;
}
