// The machine-error compensation of the active mode ("COMP SETTINGS"/"Mode"), for a position read from the
// machine and for a move target sent to it. Only X, Y and Z are compensated.
#pragma once

class C3dComp;
class CLinearComp;

enum CompMode { kCompAxisFactors = 0, kCompLinearTable = 1, kCompVolumetric = 2 };

// Axis factors in X, Y, Z order: a reading is multiplied by its factor, a target divided by it.
void CompensateMachinePosition(int mode, const double axisFactors[3], const CLinearComp& linear,
                               const C3dComp& volumetric, double& x, double& y, double& z);
// The volumetric mode sends targets unchanged.
void CompensateMachineTarget(int mode, const double axisFactors[3], const CLinearComp& linear, double& x,
                             double& y, double& z);
