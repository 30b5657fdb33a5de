// The texts the window-free OrnStat libraries give the user, by their number in OrnStat's string table.
// The program installs its table; without it a text is empty.
#pragma once
#include <functional>
#include "framework/core/cstring.h"
#include "framework/core/types.h"

using OrnStatTextLookup = std::function<CString(UINT id)>;
void SetOrnStatTextLookup(OrnStatTextLookup lookup);
CString OrnStatText(UINT id);
