// The texts of the read-outs and the machine windows: the unit, the rows of the on-screen read-out,
// cartesian or polar, and the angles.
#pragma once
#include "framework/core/cstring.h"

// 25.4 while the system shows millimetres, else 1.
double DisplayUnitFactor();
// A stored precision outside 1 to 20 shows 1 decimal.
int DroPrecision(int stored);
// The angle precision of the current tolerance column.
int DroAnglePrecision();
// Degrees as shown: degrees-minutes-seconds with the system's "dms" flag, else with the precision.
CString FormatDroAngle(double degrees, int precision);

struct CDroRows {
    CString units;
    CString labels[3];
    CString values[3];
};
// v in inches, in the coordinates to show; the view preset chooses the polar plane (2 ZX, 6 YZ, else XY).
CDroRows FormatDroRows(const double* v, int precision, int viewPreset);
