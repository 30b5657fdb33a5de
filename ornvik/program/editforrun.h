// What the automatic run asks of program editing: the edit history it forgets at its start, the undo of a
// restart, and insert mode's arrival at the next feature's path. The program's edit part answers it.
#pragma once

class CEditForRun {
public:
    virtual ~CEditForRun() = default;

    virtual void CloseEditHistory() = 0;
    // The undo of the last action with a caller code; its answer.
    virtual int OnUndo(int caller) = 0;
    virtual void StitchInsertedPath() = 0;
};
