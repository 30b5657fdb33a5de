// What the scan set-up dialogs ask of the main window: the table control and the line laser, the machine
// position and moves, and the scan state they hand their values to. Lengths in inches, machine coordinates.
#pragma once
#include "framework/core/cstring.h"

class CLaserLibrary;
class CStagera;

class CScanDialogHost {
public:
    virtual ~CScanDialogHost() = default;

    virtual CStagera& Table() = 0;
    virtual CLaserLibrary& Laser() = 0;
    // The "DCC Settings" / "DCC" setting.
    virtual bool IsDccOn() const = 0;
    // The command of the measuring session, 0 when none.
    virtual int CurrentCommand() const = 0;
    virtual void GetMachinePosition(double* out) const = 0;

    // The 2-D scan: the approach code the table control is sent after OK, and the scan feature begun when
    // no command was under way (10000 hits each, hits taken, command 825).
    virtual void SetScanApproach(int code) = 0;
    virtual void BeginSurfaceScan2D() = 0;
    // The current stylus's diameter as its record formats it, empty without one.
    virtual CString StylusDiameterText() const = 0;

    // Surface tracing: the distance between recorded points, the points of one line, and the probe made
    // inactive so tracing waits for the space bar.
    virtual void SetTracer(double distance, int pointsPerLine) = 0;

    // The line laser: the sensor and exposure (seconds, writable) the program keeps and its point density.
    virtual short LaserSensor() const = 0;
    virtual double& LaserExposure() = 0;
    virtual int LaserDensity() const = 0;
    // The start and stop points of a laser pass (also a taught line's ends); writable.
    virtual double* PassStart() = 0;
    virtual double* PassStop() = 0;
    virtual void SetShowGraphicsAtEnd(bool show) = 0;
    // Centres the stripe in the scanner's range, moving the machine.
    virtual void LaserCenterRange() = 0;
    // Drives the passes between the start and stop points under DCC at the scan speed (inches per second),
    // alternating in direction, each one 1.0 further along X; the profiles are read on the way.
    virtual void RunLaserPasses(int passes, double speed) = 0;
    virtual void ActivateModeJoy(int reason) = 0;
    virtual void ToggleTargetHoming() = 0;
};
