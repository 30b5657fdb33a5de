// What the automatic run asks of the probe part: the stylus a hold prompts for, a step's change of stylus
// and the stylus manager.
#pragma once
#include "framework/core/types.h"

class CProbeForRun {
public:
    virtual ~CProbeForRun() = default;

    // The stylus a hold prompts for.
    virtual void SetPendingStylus(int stylus) = 0;
    // The step ends with the change unless the caller ends it; record: the change is recorded as a step.
    virtual void ChangeRunStylus(int stylus, bool force, bool callerEndsStep, bool record) = 0;
    virtual INT_PTR RunStylusSheet(UINT command) = 0;
};
