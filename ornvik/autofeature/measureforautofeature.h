// What the automatic-feature commands ask of the measure part: a measurement started, the session's hits
// made a scan feature, and the line scan's end points.
#pragma once
#include "framework/core/types.h"

class CMeasureForAutoFeature {
public:
    virtual ~CMeasureForAutoFeature() = default;

    // Starts a measure command as its menu entry does.
    virtual BOOL OnMeasure(UINT command) = 0;
    // The session's hits as one scan feature of the step code, appended, shown and drawn.
    virtual void CreateScanFeature(int origin) = 0;
    // The first and second line end points, machine coordinates.
    virtual void GetLineEnds(double* first, double* second) const = 0;
};
