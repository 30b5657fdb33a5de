// The "Library" drag data: a count, then for each library entry its name with a terminating 0 byte
// and its 32-bit entry id, little-endian and unaligned. Only meaningful inside the running program.
#pragma once
#include <vector>
#include "framework/core/cstring.h"

class QMimeData;

struct CLibraryDragEntry {
    CString name;
    DWORD entryId = 0;
    bool operator==(const CLibraryDragEntry&) const = default;
};

std::vector<BYTE> WriteLibraryDragBlock(const std::vector<CLibraryDragEntry>& entries);
// False (and entries empty) when the block is shorter than its count says.
bool ReadLibraryDragBlock(const BYTE* block, std::size_t size, std::vector<CLibraryDragEntry>& entries);

// The MIME type under which the "Library" format travels in a drag.
const char* LibraryDragMimeType();
QMimeData* MakeLibraryMimeData(const std::vector<BYTE>& block);
