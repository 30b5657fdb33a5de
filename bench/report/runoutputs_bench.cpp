// The outputs at the end of a run for a program of 500 features: the SPC study file, the values into a
// statistics database of 1,000 characteristics of 100 records each, and the append to a history of 50
// stored runs (goal: under 1 s together).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "ornstat/model/listfile.h"
#include "ornstat/model/ornstatdata.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/programheader.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/archivedbtools.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/programstatdb.h"
#include "ornvik/report/spcfile.h"

namespace {
constexpr int kFeatures = 500, kCharacteristics = 1000, kRecords = 100, kStoredRuns = 50;

void AddFeatures(MainObject& program) {
    program.steps->AddTail(NewHeaderStep());
    program.SetHeaderB("", 1);
    for (int n = 1; n <= kFeatures; ++n) {
        auto* c = new ent_tp;
        c->kind = kKindCircle;
        c->plane = '2';
        c->featureNumber = n;
        c->uniqueId = n;
        c->pcsSlot = 0;
        // The step's location and the circle's centre get the same x, from 0.01 at n = 1 to 5.0 at
        // n = 500.
        c->location[0] = c->block.circle.centre[0] = 0.01 * n;
        c->block.circle.normal[2] = 1.0;
        c->block.circle.radius = 0.25;
        c->block.circle.sizeMode = '6';
        c->spcFlags.SetWord(0x1 | 0x2 | 0x8);
        program.steps->AddTail(c);
    }
}

void MakeStatisticsDb(const CString& path) {
    CObList list;
    for (int i = 0; i < kCharacteristics; ++i) {
        auto* c = new COrnStatObject;
        // Two characteristics a feature: i = 0 and 1 give feature 1 the codes '6' and '2', and i =
        // 999 gives feature 500 the code '2', which matches the 500 features of the program.
        c->featureId = i / 2 + 1;
        c->characteristicCode = i % 2 ? '2' : '6';
        c->name = FormatString("c%d", i);
        // The values rise from 0.001 to 0.1 and the dates by one day a record, as COleDateTime
        // counts in days.
        for (int r = 1; r <= kRecords; ++r) c->AddRecord(0.001 * r, "", 0, COleDateTime(46000.0 + r), "OP", "1", "", "", "", r);
        list.AddTail(c);
    }
    StoreListFile(list, path);
}

void BM_EndOfRunOutputsOfFiveHundredFeatures(benchmark::State& state) {
    // A writable array, because mkdtemp puts the folder's real name in place of the X's.
    char home[] = "/tmp/ornvik-bench-outputs-XXXXXX";
    if (!mkdtemp(home)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // Set before the code below asks for its first path; the folder is removed as a whole at the
    // end.
    setenv("ORNVIK_HOME", home, 1);
    MainObject program;
    AddFeatures(program);
    const CString programPath = PathJoin(AfxGetDataRoot(), "parts/Bracket.ovk");
    const CString statPath = CProgramStatDb::ProgramFilePath(programPath);
    AfxEnsureFolder(PathFolder(statPath));
    AfxEnsureFolder(SpcFolder());
    AfxEnsureFolder(AfxGetDefaultInspectionFolder());
    systemState.inspectionDir = AfxGetDefaultInspectionFolder();
    // The history starts with 50 runs; each iteration appends one more, and the trim in the next
    // untimed part brings it back to 50.
    for (int run = 0; run < kStoredRuns; ++run) AppendHistoricalDb(&program, programPath);
    CRunStamp run;
    run.running = true;
    run.start = COleDateTime::GetCurrentTime();
    for (auto _ : state) {
        state.PauseTiming();
        // Written anew before each timed part, so the values sent by the iteration before do not
        // make the database grow.
        MakeStatisticsDb(statPath);
        // The study file goes too, so each iteration writes it from nothing rather than meeting
        // the last one's.
        std::filesystem::remove(std::string(SpcFolder() + "Bracket.SPC"));
        CArchiveDbTools tools(&program, programPath);
        tools.OpenDatabase(tools.GetDatabasePath(), false);
        tools.GetArchive()->TrimToCount(kStoredRuns);
        tools.OpenDatabase(tools.GetDatabasePath(), true);
        state.ResumeTiming();
        WriteSpcFile(&program, "Bracket.ovk", "Bracket.SPC", CurrentSpcHeader(CProgramHeader()));
        SendRunResults(program, programPath, run, nullptr);
        AppendHistoricalDb(&program, programPath);
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_EndOfRunOutputsOfFiveHundredFeatures)->Unit(benchmark::kMillisecond);
}  // namespace
