// What the probe side (the probe part, the rack and its set-up page, the stylus change and the
// automatic-feature commands) asks of the program: a command's step recorded, a step output, and the
// rack's prompt with its Stage choice.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/types.h"

class ent_tp;

class CProgramForProbe {
public:
    // The answer of PromptWithStage when the operator chose Stage.
    static constexpr int kStage = 1000;

    virtual ~CProgramForProbe() = default;

    // The step of the command with its value, appended and numbered but not output; null when none results.
    virtual ent_tp* RecordCommandStep(UINT command, double value) = 0;
    virtual void OutputStep(ent_tp* step) = 0;
    // The prompt with OK, Stage and Cancel: IDOK, kStage or IDCANCEL.
    virtual int PromptWithStage(const CString& text) = 0;
};
