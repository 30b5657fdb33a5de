/*
 * Looks up a control's text by its own number, offset into the shared string table.
 */
#include "trackerstrings.h"
#include "framework/core/stringtable.h"

CString TrackerString(UINT id) { return AfxLoadString(kTrackerStringBase + id); }
