// Window placements as the profile keeps them: "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d" (flags, show command,
// minimised x y, maximised x y, normal rectangle left top right bottom).
#pragma once
#include "framework/core/cstring.h"
#include "wintypes.h"

CString AfxFormatWindowPlacement(const WINDOWPLACEMENT& wp);
// True only when all ten numbers are read; wp is changed only then.
bool AfxParseWindowPlacement(const char* text, WINDOWPLACEMENT& wp);
// The placement in the program's profile (AfxGetProfile).
BOOL AfxReadWindowPlacement(const char* section, const char* key, WINDOWPLACEMENT& wp);
void AfxWriteWindowPlacement(const WINDOWPLACEMENT& wp, const char* section, const char* key);
