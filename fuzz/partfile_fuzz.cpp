// Arbitrary bytes through the part-program loader as File/Open reads a file: the coordinate-system table,
// the program, then the counters and modes taken from it. A file that loads must store and load back to
// the same bytes.
// Run: fuzz_partfile NEW_CORPUS_DIR fuzz/corpus/partfile
#include "modelfuzzhome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ModelFuzzHome harness;
    harness.StartInput();
    CMemFile file(std::vector<BYTE>(data, data + size));
    if (ReadProgramFile(harness.host, file)) {
        RefreshProgramState(harness.host, true);
        harness.CheckProgramRoundTrip();
    }
    harness.EndInput();
    return 0;
}
