// What the coordinate-system commands ask of the main window: the features at the end of the program, the
// program steps they record and their output, the operator's messages and questions, and the redraw and
// recovery copy after a change. The main window implements it.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/types.h"

class ent_tp;

class CPcsHost {
public:
    virtual ~CPcsHost() = default;

    // -1 the last geometric feature, -2 the one before; null when there is none.
    virtual ent_tp* GetPcsFeature(int n) = 0;
    virtual bool IsPcsProgramEmpty() = 0;
    // The step factory's step, appended to the program; null for a command without one.
    virtual ent_tp* RecordPcsStep(UINT command, double value, const CString& text) = 0;
    // The recorded step's programmed attributes during a run, its results row and prompt line.
    virtual void OutputPcsStep(ent_tp* step) = 0;
    // The PCS or quick-PCS action under way; the output of a step takes it as the last command.
    virtual int& CommandUnderWay() = 0;
    // The command that produced the last step.
    virtual int GetLastStepCommand() const = 0;
    // True (after telling the operator) when present repeats previous.
    virtual bool RefusePcsRepeat(int previous, int present) = 0;
    // A point set as origin moved by the stylus radius along its probing direction.
    virtual void CompensateOriginPoint(double* point, const ent_tp& feature) = 0;
    virtual void ShowPcsMessage(UINT stringId) = 0;
    virtual bool AskPcsYesNo(UINT stringId) = 0;
    virtual void RedrawPcsViews() = 0;
    virtual void SavePcsRecoveryCopy() = 0;
    virtual void PostPcsCommand(UINT command) = 0;
};
