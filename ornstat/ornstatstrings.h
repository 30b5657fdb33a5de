// OrnStat's own string table: its messages, labels and menu prompts under the program's own numbers,
// which overlap the main program's, so they are kept apart from the suite's table.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/wintypes.h"

// Empty when the program has no string of that number.
CString OrnStatString(UINT id);
bool OrnStatHasString(UINT id);
