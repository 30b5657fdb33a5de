// What the wrapper tests share with their stand-in control: the dispatch ids of its call log and of
// the failure it is told to give.
#pragma once
#include "framework/gui/wintypes.h"

inline constexpr DISPID kRecordLogDispid = 9000;    // the calls so far, one a line
inline constexpr DISPID kRecordFailDispid = 9001;   // (dispid): that id fails from now on
inline constexpr short kRecordAnswer = 7;          // what every other call answers
