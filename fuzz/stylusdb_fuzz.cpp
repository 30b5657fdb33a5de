// Arbitrary bytes through the stylus-database loader, as the program reads its file from the system
// folder at start-up. What loads must store and load back to the same bytes.
// Run: fuzz_stylusdb NEW_CORPUS_DIR fuzz/corpus/stylusdb
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/trace.h"
#include "framework/gui/modal.h"
#include "ornvik/probe/stylusdb.h"

namespace {
std::filesystem::path MakeHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ornvik-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    setenv("ORNVIK_HOME", pattern.c_str(), 1);
    return pattern;
}

// A settings root of its own, removed at the end; every message box takes its default answer.
struct Harness {
    Harness() : answers([](CModalRequest& r) { return r.defaultResult; }) {
        AfxSetTraceSink([](const char*, int, const std::string&) {});
        AfxEnsureFolder(folder);
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", folder.c_str());
    }
    ~Harness() { std::filesystem::remove_all(home); }
    std::filesystem::path home = MakeHome();
    CString folder = AfxGetDataRoot() + "/system/";
    CString path = folder + StylusDb::GetFileName();
    CModalResponderScope answers;
};


std::vector<BYTE> Store(StylusDb& db) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    db.Serialize(ar);
    ar.Close();
    return file.Detach();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    std::ofstream(harness.path.c_str(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    StylusDb db;
    if (db.Load()) {
        const std::vector<BYTE> stored = Store(db);
        CMemFile file(stored);
        CArchive ar(&file, CArchive::load);
        StylusDb back;
        back.Serialize(ar);
        if (Store(back) != stored) std::abort();
    }
    std::filesystem::remove(std::string(harness.path) + ".damaged");
    return 0;
}
