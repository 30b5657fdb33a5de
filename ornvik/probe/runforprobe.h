// What the probe side (the probe part, the stylus change and the rack) asks of the program run: the end of
// the current step, its measurement again, and the run abandoned.
#pragma once

class CRunForProbe {
public:
    virtual ~CRunForProbe() = default;

    virtual void AutoStepComplete() = 0;
    // 0 when no run is active.
    virtual int AbortProgramRun() = 0;
    // The run measures its current step again.
    virtual void ReMeasureStep() = 0;
};
