// The program's steps as the parts that record them see it: the results window, the CAD part and the GD&T
// part make a step and hand it to the program to be listed and run. Played by the program part.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/wintypes.h"

class ent_tp;

class CProgramStepsForParts {
public:
    virtual ~CProgramStepsForParts() = default;

    // The program step a command records, appended but not output; null for a command without one.
    virtual ent_tp* CreateCommandStep(UINT command, double value, const CString& text) = 0;
    // A runout step over the plane and the cylinder of those numbers, appended but not output.
    virtual ent_tp* CreateRunoutStep(double runout, int planeNumber, int cylinderNumber) = 0;
    // The dispatcher: one step to the end of the list.
    virtual void OutputFeature(ent_tp* feature, int noHistory, bool replay) = 0;
};
