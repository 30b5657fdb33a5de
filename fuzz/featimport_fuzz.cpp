// Arbitrary bytes as a feature definition file, imported as the feature import dialog does: the statements
// read, the records built and the tree rows that say what became of each, then the records added to the
// program. The program then stores and loads back to the same bytes.
// Run: fuzz_featimport NEW_CORPUS_DIR fuzz/corpus/featimport
#include "modelfuzzhome.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featimportpass.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/statementstore.h"

namespace {
void Walk(const std::vector<CImportRow>& rows) {
    for (const CImportRow& row : rows) {
        if (row.text.size() > (1u << 20)) std::abort();
        Walk(row.children);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ModelFuzzHome harness;
    static const CString path = harness.systemFolder + "features.txt";
    harness.StartInput();
    WriteFuzzInput(path, data, size);
    std::unique_ptr<CStringArrayStorage> store = ReadStatementFile(path);
    if (!store) return 0;
    CFeatImportPass pass;
    pass.BuildRecords(harness.host, *store);
    Walk(pass.rows);
    pass.GetRecordCountText();
    MainObject* program = harness.host.EnsureProgramObject(1);
    if (pass.records && pass.records->GetSize() > 0 && program->AddImportedFeatures(harness.host, *pass.records) > 0)
        harness.CheckProgramRoundTrip();
    harness.EndInput();
    return 0;
}
