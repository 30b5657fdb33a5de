// What the measuring code asks of the part program: the steps its commands record, their output to the
// results window, the editor's undo, and the edit-point dialog's capture of a hit.
#pragma once
#include "framework/core/cstring.h"

class ent_tp;

class CProgramForMeasure {
public:
    virtual ~CProgramForMeasure() = default;
    // The program step a command records, appended to the program but not output; null for a command
    // without one.
    virtual ent_tp* RecordCommandStep(UINT command, const CString& text) = 0;
    // A step to the results window; noHistory leaves the edit history without its line.
    virtual void OutputFeature(ent_tp* feature, int noHistory, bool replay) = 0;
    // The program editor's undo of the last action, as the command asks it.
    virtual int UndoLastAction(int caller) = 0;
    // True when the edit-point dialog captured the point.
    virtual bool CaptureEditPoint(double x, double y, double z, double r, int type) = 0;
};
