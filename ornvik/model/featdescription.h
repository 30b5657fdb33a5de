// What the descriptions of features and of program steps share.
#pragma once
#include "framework/core/cstring.h"

class ent_tp;

// The current number of the feature with the unique id in the current program; 0 when it is gone.
int CurrentFeatureNumber(int uniqueId);
// "%.*lf" with the feature's display precision (1 to 20, else 1).
CString FormatWithFeaturePrecision(const ent_tp& feature, double value);
// The base text of a program step; references is cleared for the steps that list none.
CString StepDescription(const ent_tp& step, bool& references);
