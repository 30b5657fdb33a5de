// What motion path execution needs of the program that drives the machine (the main window): its move
// primitive, the speeds, the DCC readiness check and the state the machine targets depend on.
#pragma once
#include <cstdint>
#include "framework/core/types.h"

class view_tp;

class CMotionHost {
public:
    // Move kinds of PerformMove.
    enum : int { kMeasureMove = 1, kStandOffMove = 2, kIpMove = 3, kHoldMove = 4, kRotaryMove = 5 };

    virtual ~CMotionHost() = default;

    virtual int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) = 0;
    virtual int SetTraverseSpeed(double speed) = 0;
    virtual int SetProbingSpeed(double speed) = 0;
    // May ask the operator to home the machine; false when the machine is not ready for moves (homing
    // cancelled or failed).
    virtual bool CheckDccReady() = 0;
    // Nonzero while the machine runs under computer control.
    virtual bool IsDccMode() const = 0;
    // The rotary angle of the latest position report, degrees.
    virtual double GetMachineRotary() const = 0;

    // The tip radius of the stylus current in the stylus database, inches.
    virtual double GetCurrentStylusRadius() const = 0;
    // The tip offset of a stylus, machine coordinates; zero for stylus 0 or an unknown stylus.
    virtual void GetStylusTipOffset(int stylus, double out[3]) const = 0;
    // False when the rotary-axis (wobble) coordinate system cannot turn targets: a path with points taught
    // in it is then refused.
    virtual bool WobbleSystemAvailable() const = 0;
    // Turns a machine position about the rotary axis of the wobble system by the angle (degrees), with that
    // system loaded for the turn when it is not active.
    virtual void RotateAboutWobbleAxis(double t[3], double degrees) const = 0;
    // Tells the operator why a path is not run (a string-table message).
    virtual void RefusePath(UINT messageId) = 0;
    // The inverse machine-error compensation of the active mode, in place.
    virtual void UncompensateTarget(double& x, double& y, double& z) const = 0;

    // The clearance coordinate system with that number among the records of the current part program, or
    // nullptr; slot is the PCS slot its origin is stored in.
    virtual const view_tp* FindClearanceCs(int number, std::int16_t& slot) const = 0;
    virtual void SetClearanceCsNumber(int number) = 0;
};
