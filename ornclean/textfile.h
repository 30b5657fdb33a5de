// Text files read and written whole: the backups OrnClean writes are never left half-written.
#pragma once
#include <vector>
#include "framework/core/cstring.h"

namespace ornclean {

// The lines without their line ends ("\n" or "\r\n"); throws CFileException.
std::vector<CString> ReadTextLines(const CString& path);
// Each line ended by "\n", the file replaced atomically; throws CFileException.
void WriteTextLines(const CString& path, const std::vector<CString>& lines);

}  // namespace ornclean
