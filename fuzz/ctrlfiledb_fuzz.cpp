// Arbitrary bytes as the control-file database of the system folder, loaded as every control-file
// operation loads it: each control's record, limit and entries as the dialogs list them. A database that
// loads must save and load back to the same bytes.
// Run: fuzz_ctrlfiledb NEW_CORPUS_DIR fuzz/corpus/ctrlfiledb
#include "modelfuzzhome.h"
#include "ornvik/model/ctrlfiledb.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/program/ctrlfileload.h"
#include "ornvik/program/records/ctrlfilerecords.h"

namespace {
std::vector<BYTE> Saved(CFeatureHostStandIn& host) {
    if (SaveCtrlFileDatabase(host) != 1) std::abort();
    return ReadWholeFile(CtrlFileDbPath().c_str());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ModelFuzzHome harness;
    CFeatureHostStandIn& host = harness.host;
    WriteFuzzInput(CtrlFileDbPath(), data, size);
    if (LoadCtrlFileDatabase(host) == 1) {
        if (const CDataArray* records = CtrlFileRecords(host)) {
            const COleDateTime now(2026, 3, 14, 10, 0, 0);
            for (int n = 1; n <= records->CountMasterRecords(); ++n) {
                const CString name = records->GetMasterRecordName(n);
                records->GetMasterRecordText(name);
                if (const CCtrlFileMasterRecord* master = records->FindMasterRecord(name)) master->CheckLimit(now);
                for (int e = 1; e <= records->CountControlEntriesNamed(name); ++e)
                    if (const CCtrlFileData* entry = records->FindCtrlFileData(name, e)) entry->lastRunDate.Format();
            }
            records->CountControlEntries();
            records->CountRunRecords();
        }
        const std::vector<BYTE> saved = Saved(host);
        if (LoadCtrlFileDatabase(host) != 1 || Saved(host) != saved) std::abort();
    }
    host.DeleteProgramObject(3);
    harness.EndInput();
    return 0;
}
