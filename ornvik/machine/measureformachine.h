// What the machine part asks of the measuring part: the points the machine takes, the hits it drops, and the
// surface tracer's probe.
#pragma once

class CMeasureForMachine {
public:
    virtual ~CMeasureForMachine() = default;
    // Hit entry: false when the hit was refused.
    virtual bool OnPoint(double x, double y, double z, double r, short type, double tag, double i, double j,
                         double k) = 0;
    // The space bar while tracing a surface turns the tracer's probe on or off.
    virtual void ToggleTracerProbe() = 0;
    // The hits of the measuring session, not yet given to a feature, are dropped.
    virtual void ClearMeasuringHits() = 0;
};
