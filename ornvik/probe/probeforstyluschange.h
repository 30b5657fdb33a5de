// What the stylus change asks of the probe part: the rack's loaded bay and its pick-up, the operator's
// confirmation that the path to the rack is clear, and the end of the run's step unless a change holds it.
#pragma once

class CProbeForStylusChange {
public:
    virtual ~CProbeForStylusChange() = default;

    // The bay whose module is on the probe.
    virtual int LoadedBay() const = 0;
    // The pick-up of a bay (the module on the probe parked first); false when it was not queued.
    virtual bool RackPickUp(int bay, bool confirm) = 0;
    virtual void SetRackConfirmed() = 0;
    virtual void AutoStepComplete() = 0;
};
