// What the automatic run asks of tolerancing: the replay of a result step and the printed profile of a
// plane's step. The tolerance part answers it.
#pragma once

class ent_tp;

class CToleranceForRun {
public:
    virtual ~CToleranceForRun() = default;

    virtual bool ReplayResultStep(const ent_tp& masterStep, ent_tp* lastFeature) = 0;
    // A step of kind 494: the plane's feature profile printed and the step recorded again.
    virtual void PrintProfileStep(const ent_tp& step) = 0;
};
