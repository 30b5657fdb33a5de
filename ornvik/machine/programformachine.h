// What the machine part asks of the program part: the program a digital input opens, the motion paths around
// the insert position, and the steps its commands record.
#pragma once
#include "framework/core/types.h"

class ent_tp;

class CProgramForMachine {
public:
    virtual ~CProgramForMachine() = default;
    // Opens the program the file-name index lists under the index as the current program; 1 when opened,
    // 0 after the message of what failed.
    virtual int OpenIndexedProgram(int index) = 0;
    // Insert mode's nearest feature with a motion path before the insert position, or after it; null when
    // there is none.
    virtual const ent_tp* InsertMotionFeature(bool next) = 0;
    // Records the step of a command without a value, and outputs it.
    virtual void RecordCommandStep(UINT command) = 0;
};
