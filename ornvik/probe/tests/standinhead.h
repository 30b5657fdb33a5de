// What the head page's tests share with their stand-in probe-head control: the dispatch ids that set it up
// and read back what it was sent.
#pragma once
#include "framework/gui/wintypes.h"

inline constexpr DISPID kStandInMovesDispid = 9100;   // the moves so far, "a,b" one a line
inline constexpr DISPID kStandInErrorDispid = 9101;   // (bool): the E flag
inline constexpr DISPID kStandInRefuseDispid = 9102;  // (bool): moves fail and the head stays
inline constexpr DISPID kStandInPlaceDispid = 9103;   // (a, b): where the head stands
