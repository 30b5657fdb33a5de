// What the probe side (the rack, its set-up page and the stylus change) asks of the measure part.
#pragma once
#include "framework/core/types.h"

class CMeasureForProbe {
public:
    virtual ~CMeasureForProbe() = default;

    virtual bool IsPcs1Established() const = 0;
    // Starts a measure command as its menu entry does.
    virtual BOOL OnMeasure(UINT command) = 0;
};
