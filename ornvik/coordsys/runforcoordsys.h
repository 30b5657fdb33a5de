// What the coordinate-system part asks of the automatic run: the replayed step ended, or the run abandoned.
#pragma once

class CRunForCoordSys {
public:
    virtual ~CRunForCoordSys() = default;
    virtual void AutoStepComplete() = 0;
    virtual int AbortProgramRun() = 0;
};
