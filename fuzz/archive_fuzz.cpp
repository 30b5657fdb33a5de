// Arbitrary bytes through the archive loader into a small graph of registered classes.
// Run: fuzz_archive NEW_CORPUS_DIR fuzz/corpus/archive
#include <cstdint>
#include "graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CMemFile f(std::vector<BYTE>(data, data + size));
    try {
        CArchive ar(&f, CArchive::load);
        TestNode* node = nullptr;
        ar >> node;
        delete node;
    } catch (const CArchiveException&) {
    } catch (const CFileException&) {
    }
    return 0;
}
