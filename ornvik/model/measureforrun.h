// What the automatic run asks of measuring: a step's measurement and its completion, the re-qualification,
// the stylus in use, and the positioning window that leads the operator to a recorded vector point. The
// measure part answers it.
#pragma once
#include "framework/core/types.h"

class CWnd;
class ent_tp;

class CMeasureForRun {
public:
    virtual ~CMeasureForRun() = default;

    virtual BOOL OnMeasure(UINT command) = 0;
    virtual void CompleteMeasuredFeature() = 0;
    virtual void OnReQualify() = 0;
    virtual int GetCurrentStylusNumber() const = 0;
    // Null when the window cannot open.
    virtual CWnd* OpenRunVectorDrive(const ent_tp& record) = 0;
};
