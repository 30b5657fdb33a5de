// What the measuring code asks of the coordinate systems: the rotary axis a hit is turned about, and the
// one-step coordinate system it completes hit by hit.
#pragma once
#include "framework/core/cstring.h"

class CCoordSysForMeasure {
public:
    virtual ~CCoordSysForMeasure() = default;
    // Called while the rotary-axis coordinate system is on: the point turned about its axis by r degrees.
    virtual void RotateAboutRotaryAxis(double* point, double r) const = 0;
    // The one-step coordinate system's step after a hit.
    virtual int CompleteOneStepPcs() = 0;
    // The approach the one-step coordinate system asks for after that many hits.
    virtual CString ApproachDirText(int hitsTaken) const = 0;
};
