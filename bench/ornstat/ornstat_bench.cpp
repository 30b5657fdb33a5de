// The statistics database and its charts: load and store of 100 characteristics of 1,000 records each
// (goal: under 100 ms each way), and the seven displays' figures for one characteristic of 10,000
// records over 365 days (goal: under 10 ms together).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include "ornstat/stats/chartstatistics.h"

namespace {
void AddRecords(COrnStatObject& h, int count, int days) {
    COleDateTime start(2006, 1, 1, 8, 0, 0);
    for (int i = 0; i < count; ++i) {
        // Records go round the days, and the second term moves each round later within the day.
        // With 10,000 records over 365 days, record 365 returns to day 0 at 0.01825 day, about 26
        // minutes after 8:00. The term stays below half a day, so a record never leaves its date,
        // but records are not added in time order.
        double day = double(i % days) + double(i) / count * 0.5;
        h.AddRecord(10.0 + (i * 7919 % 1000) / 1000.0, i % 50 == 0 ? "A1" : "", 0, start + COleDateTimeSpan(day),
                    "Operator", "SN12345", "F1", "", "", i + 1);
    }
}

std::string DatabasePath() { return (std::filesystem::temp_directory_path() / "bench_ornstat.OZQ").string(); }

void FillDatabase(COrnStatDb& db) {
    for (int c = 0; c < 100; ++c) {
        auto* h = new COrnStatObject;
        h->name = "C" + std::to_string(c);
        h->subgroupSize = 5;
        AddRecords(*h, 1000, 365);
        db.Headers().AddTail(h);
    }
}

void BM_StoreDatabase(benchmark::State& state) {
    COrnStatDb db;
    FillDatabase(db);
    for (auto _ : state) benchmark::DoNotOptimize(db.LoadStore(true, true, DatabasePath()));
}

// The file is written here first, so this benchmark does not depend on the storing one having run.
// The inner block destroys the filled database before the timing starts.
void BM_LoadDatabase(benchmark::State& state) {
    {
        COrnStatDb db;
        FillDatabase(db);
        db.LoadStore(true, true, DatabasePath());
    }
    for (auto _ : state) {
        // Each load goes into an empty database, whose construction and destruction are part of
        // the time.
        COrnStatDb db;
        benchmark::DoNotOptimize(db.LoadStore(false, true, DatabasePath()));
    }
}

void BM_SevenDisplays(benchmark::State& state) {
    COrnStatObject h;
    // The band from 10.0 to 11.0 holds every value that AddRecords makes, 10.000 to 10.999; the
    // lower tolerance carries its minus sign.
    h.nominal = 10.5;
    h.plusTolerance = 0.5;
    h.minusTolerance = -0.5;
    h.subgroupSize = 5;
    AddRecords(h, 10000, 365);
    CChartStatistics stats;
    // One figure of each result is handed to DoNotOptimize, so that the compiler cannot drop the
    // computation as unused.
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats.XBar(h).lines.centre);
        benchmark::DoNotOptimize(stats.Range(h).lines.centre);
        benchmark::DoNotOptimize(stats.Sigma(h).lines.centre);
        benchmark::DoNotOptimize(stats.RawData(h).defects);
        benchmark::DoNotOptimize(stats.Histogram(h).mean);
        benchmark::DoNotOptimize(stats.Moving(h, true).mean);
        benchmark::DoNotOptimize(stats.Moving(h, false).mean);
    }
}
}  // namespace

BENCHMARK(BM_StoreDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenDisplays)->Unit(benchmark::kMillisecond);
