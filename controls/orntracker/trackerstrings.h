// The control's texts: its own numbers, placed in the shared string table above kTrackerStringBase.
#pragma once
#include "controls/orntracker/trackerids.h"
#include "framework/core/cstring.h"

CString TrackerString(UINT id);
