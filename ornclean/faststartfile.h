// The fast-start backup file: the header "FSBU", the default fast-start page, then for each of the ten
// pages its title and twenty entries of file, description and "SN Bool", one value a line.
#pragma once
#include <vector>
#include "framework/core/cstring.h"

namespace ornclean {

inline constexpr int kFastStartPages = 10;
inline constexpr int kFastStartEntries = 20;
inline constexpr size_t kFastStartLines = 2 + kFastStartPages * (1 + 3 * kFastStartEntries);

// The backup of the current profile's pages; a default page outside 0 to 9 is written as 0.
std::vector<CString> FastStartBackupLines();
// A whole backup: the header, all 612 lines and whole numbers where numbers stand.
bool IsFastStartBackup(const std::vector<CString>& lines);
// Writes a checked backup into the current profile, each page's section cleared first.
void RestoreFastStart(const std::vector<CString>& lines);

}  // namespace ornclean
