/*
 * Packs library entries into a flat byte block, unpacks such a block, and wraps one for a drag.
 * Writer and reader have to agree byte for byte. The reader checks each length before it reads and
 * fills the caller's list only after all counted entries have been read.
 */
#include "librarydragblock.h"
#include <QMimeData>
#include <cstring>

std::vector<BYTE> WriteLibraryDragBlock(const std::vector<CLibraryDragEntry>& entries) {
    std::vector<BYTE> block;
    auto put32 = [&](DWORD v) {
        // Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
        for (int i = 0; i < 4; ++i) block.push_back(BYTE(v >> (8 * i)));
    };
    put32(DWORD(entries.size()));
    for (const CLibraryDragEntry& e : entries) {
        block.insert(block.end(), e.name.begin(), e.name.end());
        block.push_back(0);
        put32(e.entryId);
    }
    return block;
}

bool ReadLibraryDragBlock(const BYTE* block, std::size_t size, std::vector<CLibraryDragEntry>& entries) {
    entries.clear();
    auto get32 = [&](std::size_t at) {
        return DWORD(block[at]) | DWORD(block[at + 1]) << 8 | DWORD(block[at + 2]) << 16 | DWORD(block[at + 3]) << 24;
    };
    if (!block || size < 4) return false;
    DWORD count = get32(0);
    // Each entry takes at least five bytes, so a count that cannot fit is refused before anything else.
    if (count > (size - 4) / 5) return false;
    std::vector<CLibraryDragEntry> read;
    std::size_t at = 4;
    for (DWORD i = 0; i < count; ++i) {
        const void* end = std::memchr(block + at, 0, size - at);
        if (!end) return false;
        std::size_t length = std::size_t(static_cast<const BYTE*>(end) - (block + at));
        // The subtraction cannot wrap, because the terminator was found inside the block. With
        // size 12, at 4 and a name of 3 characters, 12 - 4 - 3 - 1 leaves 4 bytes, just enough for
        // the id.
        if (size - at - length - 1 < 4) return false;
        CLibraryDragEntry e;
        e.name.assign(reinterpret_cast<const char*>(block + at), length);
        at += length + 1;
        e.entryId = get32(at);
        at += 4;
        read.push_back(std::move(e));
    }
    entries = std::move(read);
    return true;
}

const char* LibraryDragMimeType() { return "application/x-ornvik-library"; }

QMimeData* MakeLibraryMimeData(const std::vector<BYTE>& block) {
    auto* data = new QMimeData;
    data->setData(LibraryDragMimeType(),
                  QByteArray(reinterpret_cast<const char*>(block.data()), qsizetype(block.size())));
    return data;
}
