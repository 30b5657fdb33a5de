// The part-program library's index of 1,000 entries of 50 records each: writing it and reading it back (goal:
// under 300 ms each way), and the lookups that opening a program with 10 linked blocks makes of it, one read
// of the whole index per block (goal: under 3 s).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "ornvik/model/enttp.h"
#include "ornvik/program/libraryindex.h"

namespace {
constexpr int kEntries = 1000;
constexpr int kRecords = 50;
constexpr int kBlocks = 10;

CString EntryName(int n) { return FormatString("Entry %04d", n); }

// A library written once into a home of its own.
struct Library {
    CLibraryIndex index;
    bool ready = false;

    // Any early return leaves ready false, which the benchmarks report instead of timing. The home
    // is set before the profile is opened and the index saved, since both come after it in the
    // same process.
    Library() {
        // mkdtemp writes the real name over the X's, so this must be a writable array, not a
        // pointer to a literal.
        char home[] = "/tmp/ornvik-bench-library-XXXXXX";
        if (!mkdtemp(home)) return;
        setenv("ORNVIK_HOME", home, 1);
        AfxSetProfile("ORNVIK BENCH", "library");
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default Library Dir", home);
        index.AddDefaultTab();
        for (int n = 0; n < kEntries; ++n) {
            // An entry is a list of 51 records: the header step, which carries the name and the
            // date, and then 50 circles numbered from 1.
            auto* entry = new CObList;
            auto* header = new ent_tp;
            header->kind = kKindStep;
            header->block.step.stepCode = kCodeLibraryEntry;
            header->SetStepText(EntryName(n));
            header->description = EntryName(n);
            // Each entry gets its own date, one second after the last; the lookup benchmark
            // derives the same date from the same n.
            header->block.step.SetLibraryDate(1.0e9 + n);
            entry->AddTail(header);
            for (int r = 1; r <= kRecords; ++r) {
                auto* circle = new ent_tp;
                circle->kind = kKindCircle;
                circle->featureNumber = r;
                circle->uniqueId = r;
                circle->SetTolerance('X', 1.0, 0.01, 0.01, 1, true);
                circle->SetTolerance('Y', 2.0, 0.01, 0.01, 1, true);
                entry->AddTail(circle);
            }
            // tabs[0] exists only because AddDefaultTab was called before the loop.
            index.tabs[0].page->InsertEntryAt(EntryName(n), entry);
        }
        ready = index.SaveIndex();
    }
};

// The first benchmark to call this builds the library, before its own loop, so the benchmarks can
// run in any order or alone.
Library& TheLibrary() {
    static Library library;
    return library;
}

void BM_WriteIndex(benchmark::State& state) {
    Library& library = TheLibrary();
    // After an error raised before the loop, the loop makes no pass, so no return is needed.
    if (!library.ready) state.SkipWithError("the library could not be written");
    for (auto _ : state)
        if (!library.index.SaveIndex()) state.SkipWithError("the library could not be written");
}

void BM_ReadIndex(benchmark::State& state) {
    if (!TheLibrary().ready) state.SkipWithError("the library could not be written");
    for (auto _ : state) {
        CLibraryIndex index;
        index.LoadIndex();
        // The test for an empty list comes first, as tabs[0] would not exist after a failed load.
        if (index.tabs.empty() || index.tabs[0].page->GetEntryCount() != kEntries)
            state.SkipWithError("the library did not read back");
    }
}

void BM_CheckLinkedBlocks(benchmark::State& state) {
    // The call is needed even though the index object is not used below: it sets the home and
    // writes the file that the lookups read.
    if (!TheLibrary().ready) state.SkipWithError("the library could not be written");
    ent_tp link;
    link.kind = kKindStep;
    link.block.step.stepCode = 502;
    for (auto _ : state) {
        for (int block = 0; block < kBlocks; ++block) {
            // Ten entries spread over the index, from the last towards the front: 999, 902, 805
            // and so on down to 999 - 9 * 97 = 126. All lie within 0 to 999, so each must be
            // found.
            const int n = kEntries - 1 - block * 97;
            link.description = EntryName(n);
            link.block.step.SetLibraryDate(1.0e9 + n);
            if (CLibraryIndex::FindLinkedEntry(link) != 1) state.SkipWithError("a linked entry was not found");
        }
    }
}
}  // namespace

BENCHMARK(BM_WriteIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckLinkedBlocks)->Unit(benchmark::kMillisecond);
