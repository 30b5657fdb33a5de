// Arbitrary bytes through the stylus-database loader, as the program reads its file from the system
// folder at start-up. What loads must store and load back to the same bytes.
// Run: fuzz_stylusdb NEW_CORPUS_DIR fuzz/corpus/stylusdb
#include "fuzzhome.h"
#include "ornvik/probe/stylusdb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzHome harness;
    static const CString path = harness.systemFolder + StylusDb::GetFileName();
    WriteFuzzInput(path, data, size);
    StylusDb db;
    if (db.Load()) {
        const std::vector<BYTE> stored = StoredBytes(db);
        CMemFile file(stored);
        CArchive ar(&file, CArchive::load);
        StylusDb back;
        back.Serialize(ar);
        if (StoredBytes(back) != stored) std::abort();
    }
    std::filesystem::remove(std::string(path) + ".damaged");
    return 0;
}
