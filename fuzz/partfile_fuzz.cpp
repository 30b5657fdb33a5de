// Arbitrary bytes through the part-program loader as File/Open reads a file: the coordinate-system table,
// the program, then the counters and modes taken from it. A file that loads must store and load back to
// the same bytes.
// Run: fuzz_partfile NEW_CORPUS_DIR fuzz/corpus/partfile
#include <cstdint>
#include <cstdlib>
#include "framework/core/file.h"
#include "framework/core/trace.h"
#include "framework/gui/modal.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/file.h"
#include "ornvik/model/systemstate.h"

namespace {
// Every message box takes its default answer; the trace stays quiet.
struct Harness {
    Harness() : answers([](CModalRequest& r) { return r.defaultResult; }) {
        AfxSetTraceSink([](const char*, int, const std::string&) {});
        SetFeatureHost(&host);
    }
    ~Harness() { SetFeatureHost(nullptr); }
    CModalResponderScope answers;
    CFeatureHostStandIn host;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    CFeatureHostStandIn& host = harness.host;
    // Each input starts from the same state, so that a finding replays alone.
    ResetPcsTable(false);
    LatestPcsSlot = 0;
    systemState.generalFlags = 0;
    uniqueIdCounter = 0;
    CMemFile file(std::vector<BYTE>(data, data + size));
    if (ReadProgramFile(host, file)) {
        RefreshProgramState(host, true);
        const std::vector<BYTE> stored = StoreProgramImage(host);
        CMemFile again(stored);
        if (!ReadProgramFile(host, again) || StoreProgramImage(host) != stored) std::abort();
    }
    host.messages.clear();
    return 0;
}
