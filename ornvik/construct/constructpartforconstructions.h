// What the constructions ask of the construct part that owns them: the construction selection the
// feature-selection dialog leaves, and the stored steps they do not build themselves.
#pragma once
#include "framework/core/types.h"

class CConstructPartForConstructions {
public:
    virtual ~CConstructPartForConstructions() = default;

    // The construction selection: pairs of doubles, a feature's unique id and 0; null when there is none.
    virtual const double* GetConstructSel() const = 0;
    virtual int GetConstructSelCount() const = 0;
    virtual void SetConstructSelCount(int count) = 0;
    virtual void FreeConstructSel() = 0;

    // A stored step the constructions do not build themselves: the commands of the intersection, bisector,
    // offset features, PCS recall and math functions, and the feature recall (mode 0 from the command and
    // the run, 10080 or 560 from the results window). False when that part of the program is not available.
    virtual bool RunReplayCommand(UINT command) = 0;
    virtual bool RecallFeature(int featureNumber, int mode) = 0;
};
