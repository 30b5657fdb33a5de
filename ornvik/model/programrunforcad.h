// What the CAD part's steps ask of the automatic run: the programmed step's attributes for a step made
// while it runs, and the end of a run that cannot go on. Played by the program run.
#pragma once

class ent_tp;

class CProgramRunForCad {
public:
    virtual ~CProgramRunForCad() = default;

    // The run's programmed step gives the new one its attributes.
    virtual void ApplyProgramStepAttributes(ent_tp* record) = 0;
    // 0 when no run is active.
    virtual int AbortProgramRun() = 0;
};
