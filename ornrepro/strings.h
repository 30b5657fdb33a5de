// OrnRepro's own string table: its numbers overlap the main program's, so it is kept apart.
#pragma once
#include "framework/core/cstring.h"

namespace ornrepro {

// The framework's lookup of the program's own texts: true with the text when the table has it.
bool FindString(UINT id, CString& text);
// The text with this number; empty when there is none.
CString LoadString(UINT id);
// printf-style text of the table.
CString FormatStringId(UINT id, ...);

// The settings profile of the program.
inline constexpr const char* kRegistryRoot = "Ornvik Gage R&R";
inline constexpr const char* kProfileName = "OrnRepro";

}  // namespace ornrepro
