// Arbitrary bytes as the part-program library's index, loaded as the library window loads it: every tab's
// entries with their names, headers and dates as the list shows them, and a linked block's lookup of each.
// An index that loads must save and load back to the same bytes.
// Run: fuzz_libraryindex NEW_CORPUS_DIR fuzz/corpus/libraryindex
#include "modelfuzzhome.h"
#include "ornvik/model/enttp.h"
#include "ornvik/program/libraryindex.h"

namespace {
std::vector<BYTE> Saved(CLibraryIndex& index) {
    if (!index.SaveIndex()) std::abort();
    return ReadWholeFile(CLibraryIndex::IndexPath().c_str());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ModelFuzzHome harness;
    static const CString path = [] {
        AfxEnsureFolder(PathFolder(CLibraryIndex::IndexPath()));
        return CLibraryIndex::IndexPath();
    }();
    WriteFuzzInput(path, data, size);
    CLibraryIndex index;
    index.LoadIndex();
    // A file that could not be read is kept as it was: nothing to save.
    CObList records;
    const CLibraryIndex::ReadResult read = CLibraryIndex::ReadRecords(records);
    records.DeleteAll();
    if (read != CLibraryIndex::kRead) return 0;
    for (const CLibraryTab& tab : index.tabs)
        for (int row = 0; row < tab.page->GetEntryCount(); ++row) {
            tab.page->GetEntryName(row);
            tab.page->GetEntryModified(row);
            if (const ent_tp* header = tab.page->GetEntryHeader(row)) CLibraryIndex::FindLinkedEntry(*header);
        }
    if (index.tabs.empty()) return 0;
    const std::vector<BYTE> saved = Saved(index);
    CLibraryIndex back;
    back.LoadIndex();
    if (Saved(back) != saved) std::abort();
    harness.EndInput();
    return 0;
}
