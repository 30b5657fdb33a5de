// Files for the fuzz targets: the input written where a loader reads it, a scratch file of the target's own
// that goes when the target ends, and the bytes an object stores.
#pragma once
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/file.h"

// The input as the file at path, replacing what was there.
inline void WriteFuzzInput(const CString& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path.c_str(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// The folder of the targets' files: in memory where the machine has a memory file system, since loaders
// and profiles sync what they write to disk, and a restore writes hundreds of settings.
inline std::filesystem::path FuzzTempRoot() {
    std::error_code ec;
    const std::filesystem::path shm("/dev/shm");
    return std::filesystem::is_directory(shm, ec) && access(shm.c_str(), W_OK) == 0 ? shm
                                                                                     : std::filesystem::temp_directory_path();
}

// A new file in FuzzTempRoot whose name ends in suffix; removed with the object.
struct FuzzScratchFile {
    explicit FuzzScratchFile(const char* suffix) {
        std::string pattern = (FuzzTempRoot() / "ornvik-fuzz-XXXXXX").string() + suffix;
        const int fd = mkstemps(pattern.data(), int(std::char_traits<char>::length(suffix)));
        if (fd < 0) std::abort();
        close(fd);
        path = pattern;
    }
    ~FuzzScratchFile() { std::filesystem::remove(path.c_str()); }
    FuzzScratchFile(const FuzzScratchFile&) = delete;
    FuzzScratchFile& operator=(const FuzzScratchFile&) = delete;
    CString path;
};

// What the object's Serialize stores.
template <class T>
std::vector<BYTE> StoredBytes(T& object) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
    return file.Detach();
}
