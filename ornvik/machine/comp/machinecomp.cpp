/*
 * Corrects a position read from the machine and, in the opposite direction, a target on its way to
 * it, by the method that mode selects. The coordinates change in place; a mode that is not handled
 * leaves them as they are.
 */
#include "ornvik/machine/comp/machinecomp.h"
#include "ornvik/machine/comp/c3dcomp.h"
#include "ornvik/machine/comp/linearcomp.h"

void CompensateMachinePosition(int mode, const double axisFactors[3], const CLinearComp& linear,
                               const C3dComp& volumetric, double& x, double& y, double& z) {
    switch (mode) {
    case kCompAxisFactors:
        x *= axisFactors[0];
        y *= axisFactors[1];
        z *= axisFactors[2];
        break;
    case kCompLinearTable:
        linear.Compensate(x, y, z);
        break;
    case kCompVolumetric: {
        // FALSE adds the table errors to the position; TRUE would subtract them.
        auto corrected = volumetric.Compensate(x, y, z, FALSE);
        x = corrected[0];
        y = corrected[1];
        z = corrected[2];
        break;
    }
    default:
        break;
    }
}

void CompensateMachineTarget(int mode, const double axisFactors[3], const CLinearComp& linear, double& x,
                             double& y, double& z) {
    if (mode == kCompAxisFactors) {
        // With a factor of 1.001 a target of 10.01 goes out as 10, which reads back as 10.01.
        x /= axisFactors[0];
        y /= axisFactors[1];
        z /= axisFactors[2];
    } else if (mode == kCompLinearTable) {
        linear.Uncompensate(x, y, z);
    }
}
