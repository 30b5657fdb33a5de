// What OrnStat's window tests share with their stand-in chart: the dispatch ids that read and clear its
// call log, script its ExceedsLimits answer and make it fire ReturnSelectedID.
#pragma once
#include "framework/gui/wintypes.h"

inline constexpr DISPID kChartLogDispid = 9000;      // the calls since the last read, one a line; clears them
inline constexpr DISPID kChartExceedsDispid = 9001;  // (BOOL): what ExceedsLimits answers from now on
inline constexpr DISPID kChartFireDispid = 9002;     // (short): fires ReturnSelectedID with it
