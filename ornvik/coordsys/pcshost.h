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
    // The axis-selection dialog with three choices under the prompt: '6', '9' or '8' for the first, second
    // or third, 0 when none was chosen, -1 on Cancel.
    virtual int SelectPcsAxis(UINT promptId, const char* const choices[3]) = 0;
    // A number from the entry dialog (label and prompt string ids), in the display unit; false on Cancel.
    virtual bool AskPcsValue(UINT labelId, UINT promptId, double* value) = 0;
    virtual void ClearPcsHits() = 0;
    // The rotate dialog: the axis and the angle in degrees (0 when none was typed); false on Cancel.
    virtual bool AskPcsRotation(int* axis, double* degrees) = 0;
    // The translate dialog: offsets in inches along the current axes, the step code and the direction flags;
    // false on Cancel or with nothing typed.
    virtual bool AskPcsTranslation(double* offsets, int* code, int* directions) = 0;
    // A note with the question-mark icon and an OK button.
    virtual void ShowPcsNote(UINT stringId) = 0;
    virtual void ReloadPcsToolBar() = 0;
    // Starts measuring a feature of the quick-PCS sequence.
    virtual void StartPcsMeasuring(UINT command) = 0;

    // The recalls of the coordinate-system table and the fixture table: a step's results row, the graphics
    // view fitted to the model, the idle prompt.
    virtual void OutputFcsStep(ent_tp* step) = 0;
    virtual void FitPcsView() = 0;
    virtual void RestorePcsPrompt() = 0;
    // The rotary-axis coordinate system; switching it on loads it from the profile. False when the machine
    // has none that can be switched.
    virtual bool IsRotaryWcsActive() = 0;
    virtual bool SwitchRotaryWcs(bool on) = 0;
    // The list of every slot of the coordinate-system table.
    virtual void ShowPcsTableList() = 0;
};
