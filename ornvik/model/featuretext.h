// The few text forms the feature model writes itself: it sits below the interface's text formatters.
#pragma once
#include "framework/core/cstring.h"

// Decimals outside 1 to 20 mean 1.
int ClampPrecision(int decimals);
// "%5.*lf" with the decimals clamped.
CString FormatFixed5(double value, int decimals);
// "+45° 30' 30\"", rounded to the nearest second.
CString FormatDegreesDMS(double degrees);
// A string-table text with one blank on each side.
CString LoadPaddedString(UINT id);
// "ID", "IR", "OD", "OR" for the size modes '2', '4', '6', '8', else "D".
CString SizeModeLabelText(char sizeMode);
