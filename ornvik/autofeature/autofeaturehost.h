// What the automatic-feature dialogs need of the main window beyond its feature and motion roles: the
// hit list, the run modes of the table control, the required hits and the probe switch.
#pragma once
#include <cstdint>

class CFeatureHost;
class CMotionHost;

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
    // Clears the hit counter and sends the required hits to the table control.
    virtual void SetRequiredHits(int count) = 0;
    // The table control's soft-limit query.
    virtual double GetSoftLimits(short code) = 0;
    // The last target commanded through the move primitive, machine coordinates; writable.
    virtual double* LastMoveTarget() = 0;
    virtual bool IsProbeEnabled() const = 0;
    virtual void EnableProbe() = 0;
};
