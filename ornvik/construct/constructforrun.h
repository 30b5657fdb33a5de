// What the automatic run asks of the constructions: a step's construction and math function, and the
// feature a rolled-back run restarts at. The construct part answers it.
#pragma once
#include "framework/core/types.h"

class CWnd;
class ent_tp;

class CConstructForRun {
public:
    virtual ~CConstructForRun() = default;

    // The operator's pick: its unique id, 0 when none.
    virtual int ChooseJumpFeature(CWnd* parent) = 0;
    virtual bool ReplayConstruction(const ent_tp& masterStep) = 0;
    virtual int OnMathFunction(UINT command) = 0;
};
