// The 4-point scan's grid over a 10 x 10 in boundary at grid 0.01: about a million candidate points, each
// tested against the corners' bearings. Goal: under 300 ms.
#include <benchmark/benchmark.h>
#include "ornvik/autofeature/tests/scantest.h"
#include "ornvik/geometry/pcs.h"

namespace {
void BuildBoundaryGridOf10By10(benchmark::State& state) {
    ResetPcsTable(false);
    CFakeScanHost host;
    CFakeScanView view;
    CScanSubClass scan(host, view, CScanSubClass::kKindFourPoint);
    const double corners[4][2] = {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}};
    for (const auto& c : corners) host.Hit(c[0], c[1], 1.0);
    if (scan.CaptureCorners() != 1) state.SkipWithError("the corners were refused");
    scan.taught = true;
    scan.gridDistance = 0.01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scan.BuildBoundaryGrid());
    }
    state.counters["targets"] = double(host.points.size());
}
BENCHMARK(BuildBoundaryGridOf10By10)->Unit(benchmark::kMillisecond);
}  // namespace
