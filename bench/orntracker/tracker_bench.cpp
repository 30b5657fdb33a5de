// A tracker database of 20,000 records loaded, shown in the window's tree (offscreen) and stored again,
// as the window opens, fills and saves it. Goal: under 1 s together.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include "controls/orntracker/trackerdlg.h"
#include "controls/orntracker/trackerprofile.h"

namespace {
constexpr int kRecords = 20000;

void BM_LoadFillStore(benchmark::State& state) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "bench_orntracker";
    std::filesystem::create_directories(home);
    // The home is set before the window and its database exist, so that what they look up under it
    // lies in the folder removed at the end.
    setenv("ORNVIK_HOME", home.c_str(), 1);
    CTrackerDlg window;
    window.m_database = std::make_unique<CTrackerDatabase>();
    for (int i = 0; i < kRecords; ++i) {
        auto* r = new CTrackerAttrib;
        // A record starts every 0.01 day (14.4 minutes) and lasts half of that, so no two overlap;
        // 20,000 of them cover 200 days.
        r->m_startTime = COleDateTime(40000.0 + i * 0.01);
        r->m_stopTime = COleDateTime(40000.005 + i * 0.01);
        r->m_totalAttributes = 20;
        r->m_zoneACount = 15;
        r->m_zoneBCount = 3;
        r->m_zoneCCount = r->m_zoneDCount = 0;
        // Every seventh record, beginning with the first, gets a count of 2: 2,858 of the 20,000.
        r->m_ootCount = i % 7 == 0 ? 2 : 0;
        r->m_serialNumber = "SN" + std::to_string(i);
        r->m_operator = i % 2 ? "ANN" : "bob";
        r->m_fixture1 = "J1";
        window.m_database->Add(r);
    }
    // The first store makes the file that the first pass loads, and the window is created only if
    // it succeeded. Each pass ends with a store, which leaves the file for the next load.
    if (!window.ReadWriteDatabase(true, "BENCH") || !window.Create(CTrackerDlg::IDD)) {
        state.SkipWithError("the database or the window could not be made");
        return;
    }
    for (auto _ : state) {
        window.ReadWriteDatabase(false, "BENCH");
        window.FillTree();
        window.ReadWriteDatabase(true, "BENCH");
    }
    state.counters["records"] = window.m_totalCount;
    window.DestroyWindow();
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_LoadFillStore)->Unit(benchmark::kMillisecond);
}  // namespace
