// What the machine's motion asks of the coordinate systems: the rotary-axis (wobble) system that turns
// taught targets, and the clearance system of a path.
#pragma once
#include <cstdint>

class view_tp;

class CCoordSysForMotion {
public:
    virtual ~CCoordSysForMotion() = default;
    virtual bool WobbleSystemAvailable() const = 0;
    virtual void RotateAboutWobbleAxis(double t[3], double degrees) const = 0;
    virtual const view_tp* FindClearanceCs(int number, std::int16_t& slot) const = 0;
    // The clearance system in use, below 0 none.
    virtual int ClearanceCsNumber() const = 0;
    virtual void SetClearanceCsNumber(int number) = 0;
};
