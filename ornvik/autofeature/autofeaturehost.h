// What the automatic-feature dialogs need of the main window beyond its feature and motion roles: the
// hit list, the run modes of the table control, the required hits, the probe switch and the clearance
// coordinate systems.
#pragma once
#include <cstdint>

class CFeatureHost;
class CMotionHost;
class CPmacArray;

class CAutoFeatureHost {
public:
    virtual ~CAutoFeatureHost() = default;

    virtual CFeatureHost& Features() = 0;
    virtual CMotionHost& Motion() = 0;

    // A hit in machine coordinates (ball centre) appended to the measuring session.
    virtual void AddHit(std::int16_t stylus, char direction, const double* machinePoint) = 0;
    // 0 when the operator cancels the motor start.
    virtual int SwitchMotors(int reason, int on, int wait) = 0;
    virtual int ActivateModeDCC(int reason) = 0;
    // Back to joystick mode once the moves sent so far are done: switching at once would stop them.
    virtual void ReturnToJoystick(int reason) = 0;
    // The machine still runs under computer control: the return to joystick mode after the last path
    // driven is not reached yet, and a path sent now would be cut off by it.
    virtual bool IsPathRunning() = 0;
    // Clears the hit counter and sends the required hits to the table control.
    virtual void SetRequiredHits(int count) = 0;
    // The table control's soft-limit query.
    virtual double GetSoftLimits(short code) = 0;
    // The last target commanded through the move primitive, machine coordinates; writable.
    virtual double* LastMoveTarget() = 0;
    virtual bool IsProbeEnabled() const = 0;
    virtual void EnableProbe() = 0;
    // The number of the active clearance coordinate system, below 1 for none; writable.
    virtual int& ActiveClearanceCs() = 0;
    // The clearance coordinate-system manager, in the system's display units.
    virtual void RunClearanceCsManager() = 0;
    // Under automatic direction sensing: the direction code of the approach the operator's hits have
    // accumulated, which starts again from nothing; 0 when nothing has accumulated.
    virtual char TakeApproachDirCode() = 0;
};

// Sends the path's points as moves under DCC, tagged (feature count + 1) + move x 0.0001 + stylus x 0.000001,
// then returns to joystick mode once they are done. The whole path requires a hit for each measuring point;
// leadInOnly drives only the intermediate points before the first measuring or stand-off point. False when
// the machine refused before or during the moves: nothing more is sent then.
bool DrivePath(CAutoFeatureHost& host, CPmacArray& path, bool leadInOnly);
