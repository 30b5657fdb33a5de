// The identity of the inspection-tracker control for its host: class identifier, dispatch ids, and
// where its texts lie in the string table.
#pragma once
#include "framework/gui/wintypes.h"

inline constexpr const char* kTrackerClassId = "{F5A94403-22C7-4937-94EB-A618D078F0DA}";

enum ETrackerDispid : DISPID {
    dispidStartFileCtrls = 1,
    dispidSetTrackerOn = 2,
    dispidIsTrackerActive = 3,
    dispidSetEditOn = 4,
    dispidSetTrackerOff = 5,
    dispidSetEditToolsOff = 6,
    dispidAddRec = 7,
};

// The control's texts in the string table: its own numbers plus this.
inline constexpr UINT kTrackerStringBase = 6400000;
