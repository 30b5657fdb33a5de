// The program's undo of its last action, for the parts whose commands offer it (the constructions and
// the CAD set-up window's Clear Last). Played by the program's edits.
#pragma once

class CProgramUndoForParts {
public:
    virtual ~CProgramUndoForParts() = default;

    // The undo of the last action with a caller code; its answer.
    virtual int OnUndo(int caller) = 0;
};
