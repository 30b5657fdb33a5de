// The least-squares feature fits of probe hits: circles in a part coordinate system, 2-D lines, and
// cylinders and cones in machine coordinates.
#pragma once
#include "framework/core/types.h"
#include "hitview.h"

class CPcsTable;

// Results: 1 success, -1 no hit list or no solution, -2 too few hits.

// Centre in machine coordinates. planeChar (the working plane of measurement) becomes '2', '4' or '6' for a
// circle normal to Z, Y or X of the slot.
int FitCircle(const HitView& hits, double& radius, double* centre, int slot, char& planeChar);
// As FitCircle, giving the normal axis (0 X, 1 Y, 2 Z) instead of a plane code.
int FitCircleInPcs(const HitView& hits, double& radius, double* centre, int& normalAxis, int slot);

// End points in pcs's current system; currentPlaneChar is the working plane of measurement. 999 (nothing
// done) for a plane code of 0.
int FitLineFromHits(const CPcsTable& pcs, const HitView& hits, double* end1, double* end2, char plane,
                    char currentPlaneChar);
// The projection plane ('2', '4', '6') spanned by a line's direction and the approach direction code of the
// hits, or 0. optionWord is the program's option word, command the command being measured.
char AutoLinePlane(const CPcsTable& pcs, const HitView& hits, DWORD optionWord, int command, char approachCode);

int FitCylinder(const HitView& hits, double& diameter, double* axisPoint, double* axisDirection, double& length,
                double& form);
// angle: the included angle in radians.
int FitCone(const HitView& hits, double& angle, double* apex, double* axisDirection, double* end1, double* end2,
            double& length, double& form);
