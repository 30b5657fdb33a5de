// What the automatic run asks of the CAD part: a step's alignment to the model and its turn of the model.
#pragma once

class ent_tp;

class CCadForRun {
public:
    virtual ~CCadForRun() = default;

    virtual void RunCadAlignmentStep(const ent_tp& step) = 0;
    virtual int RotateCadModel(int code) = 0;
};
