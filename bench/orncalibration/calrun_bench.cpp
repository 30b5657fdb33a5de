// The run's arithmetic: the scan points of a full 80-inch axis at the finest step (16000 points), goal under
// 2 ms; and the DRO compensation of one position report by 1000-point tables, goal under 10 microseconds.
#include <benchmark/benchmark.h>
#include "framework/core/coll.h"
#include "orncalibration/calrun.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/linearcompentry.h"

namespace {
void BM_ScanPointsOfAFullAxis(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<CCalPosition> points = BuildScanPoints({0, 5, -2}, {80, 5, -2}, 0.005, 0);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_ScanPointsOfAFullAxis)->Unit(benchmark::kMillisecond);

void BM_CompensateAPositionReport(benchmark::State& state) {
    CObArray tables[3];
    for (CObArray& table : tables) {
        const CLinearCompEntry* previous = nullptr;
        for (int i = 0; i < 1000; ++i) {
            auto* entry = new CLinearCompEntry(i * 0.08, i * 0.08 * 1.0005);
            entry->SetSlope(previous);
            table.Add(entry);
            previous = entry;
        }
    }
    double v = 0.0;
    for (auto _ : state) {
        v += 0.001;
        if (v > 80) v = 0;
        double p[3] = {v, v, v};
        for (int a = 0; a < 3; ++a) p[a] = CLinearComp::MapForward(tables[a], p[a]);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_CompensateAPositionReport)->Unit(benchmark::kMicrosecond);
}  // namespace
