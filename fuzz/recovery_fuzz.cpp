// Arbitrary bytes as the recovery copy of the system folder, read as the start and File/Recover/Part read
// it: whether it holds steps, then the program with its recorded steps applied. A program that loads must
// store and load back to the same bytes.
// Run: fuzz_recovery NEW_CORPUS_DIR fuzz/corpus/partfile
#include "modelfuzzhome.h"
#include "ornvik/model/recoveryjournal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ModelFuzzHome harness;
    static const CString path = PathJoin(systemState.systemDir, kRecoveryFileName);
    harness.StartInput();
    ForgetRecoveryCopy();
    WriteFuzzInput(path, data, size);
    RecoveryCopyHoldsSteps();
    if (LoadProgram(harness.host, path, true) && harness.host.GetProgramObject(1)) harness.CheckProgramRoundTrip();
    harness.EndInput();
    return 0;
}
