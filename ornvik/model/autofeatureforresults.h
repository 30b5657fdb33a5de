// The automatic-feature editors the results window opens on a stored step. Played by the automatic-feature
// part.
#pragma once
#include "framework/gui/wintypes.h"

class CAutoFeatureForResults {
public:
    virtual ~CAutoFeatureForResults() = default;

    // The editor of the command (940 cylinder, 969 cone) on the stored step: the dialog's result, or 0 when
    // the step cannot be opened in it.
    virtual INT_PTR RunAutoFeatureEditor(UINT command, int uniqueId) = 0;
    // The cardinal-spline settings of the graphics selection: its answer; changed when a feature changed.
    virtual INT_PTR RunSplineParameters(bool& changed) = 0;
};
