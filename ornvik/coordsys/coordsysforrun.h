// What the automatic run asks of the coordinate systems: the replay of a step's alignment, origin,
// rotation and translation, fixture and work systems. The coordinate system part answers it.
#pragma once
#include "framework/core/types.h"

class ent_tp;

class CCoordSysForRun {
public:
    virtual ~CCoordSysForRun() = default;

    virtual void OnPcsOrient() = 0;
    virtual BOOL OnPcsAlign(UINT command) = 0;
    virtual void OnPcsOrigin(int mode) = 0;
    virtual void OnPcsIcsToPcs() = 0;
    virtual void ApplyPcsRotateTranslate(const double* values, UINT command) = 0;
    virtual bool ReplayRecallFcs(int fcsNumber) = 0;
    virtual bool ReplayUpdateFcs(const ent_tp& record) = 0;
    virtual void ReplayWcsStep(const ent_tp& record) = 0;
    virtual void ReplayOneStepPcs(const ent_tp& master) = 0;
};
