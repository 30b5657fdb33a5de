// The auto update of one characteristic over 20 links to databases of 10,000 records each, every link
// never run before (goal: under 1 s).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include "ornstat/model/autoupdate.h"

namespace {
constexpr int kLinks = 20;
constexpr int kRecords = 10000;

// The writing, the links and the removal all build the name here, so they agree on the file for a
// given number, counted from 0.
std::string LinkedPath(int i) {
    return (std::filesystem::temp_directory_path() / ("bench_autoupdate_" + std::to_string(i) + ".OZQ")).string();
}

void WriteLinkedFiles() {
    const COleDateTime start(2006, 1, 1, 8, 0, 0);
    for (int link = 0; link < kLinks; ++link) {
        COrnStatDb db;
        auto* h = new COrnStatObject;
        h->name = "C";
        // Each file covers 10 days and starts one day after the one before, so the files overlap
        // in time: record 1000 of link 0 and record 0 of link 1 both fall on day 1.
        for (int i = 0; i < kRecords; ++i)
            h->AddRecord(10.0 + (i * 7919 % 1000) / 1000.0, "", 0, start + COleDateTimeSpan(link + i / 1000.0),
                         "Operator", "SN12345", "F1", "", "", i + 1);
        db.Headers().AddTail(h);
        db.LoadStore(true, false, LinkedPath(link));
    }
}

void BM_RunAutoUpdate(benchmark::State& state) {
    WriteLinkedFiles();
    COrnStatDb db, scratch;
    auto* h = new COrnStatObject;
    h->name = "C";
    for (int link = 0; link < kLinks; ++link) h->AddLink(LinkedPath(link), 0);
    db.Headers().AddTail(h);
    for (auto _ : state) {
        // Emptying the target and setting every link back to date zero gives each pass the same
        // start, outside the timing. GetLink counts from 1, while LinkedPath counts from 0.
        state.PauseTiming();
        h->RemoveAllRecords();
        for (int link = 1; link <= kLinks; ++link) h->GetLink(link)->lastUpdate = COleDateTime(0.0);
        state.ResumeTiming();
        RunAutoUpdate(db, scratch, {}, false);
        benchmark::DoNotOptimize(h->GetRecordCount());
    }
    // All 200,000 records must have arrived, those with equal times included; the count is that of
    // the last pass.
    if (h->GetRecordCount() != kLinks * kRecords) state.SkipWithError("not every record was copied");
    for (int link = 0; link < kLinks; ++link) std::filesystem::remove(LinkedPath(link));
}
}  // namespace

BENCHMARK(BM_RunAutoUpdate)->Unit(benchmark::kMillisecond);
