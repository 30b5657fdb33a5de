// The measuring state of the feature being measured that its measuring session does not hold. The probe
// direction, second direction, projection plane and report axis codes and the inside and radius flags are
// the program state's approachDir1, approachDir2, workingPlane, secondPlane, insideSize and radiusSize.
#pragma once

struct CMeasureState {
    int remainingHits = -1;  // what the status window shows; -1 nothing
    bool recognitionReset = false;
    int candidateBits = 0;  // automatic recognition: 2 line, 4 circle, 8 plane, 16 cylinder, 32 cone, 64 sphere
    bool qualificationCompleted = false;
    bool remeasure = false;  // set for the automatic run's step completion to measure the step again
    double lastFormError = 0.0;
    double lineScanStart[3] = {0.0, 0.0, 0.0};  // current system
    double lineScanEnd[3] = {0.0, 0.0, 0.0};
};

// Set while the out-of-form question is open: hit entry ignores every probe hit then.
extern bool hitsSuppressed;
