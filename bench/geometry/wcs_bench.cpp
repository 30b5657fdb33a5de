// A hit turned back about the rotary axis of the wobble system by the table angle, as hit entry does for
// every hit while the system is on: an oblique axis away from the machine zero, a new angle each hit.
// Goal: under 1 microsecond a point.
#include <benchmark/benchmark.h>
#include <vector>
#include "ornvik/geometry/wcs.h"

namespace {
void BM_RotatePoint(benchmark::State& state) {
    wcs_tp wcs;
    wcs.active = 1;
    wcs.axisRow = 2;
    const double row[3] = {0.05, -0.02, 0.9985};
    const double origin[3] = {14.25, -3.5, 2.0};
    for (int i = 0; i < 3; ++i) wcs.matrix[2][i] = row[i], wcs.origin[i] = origin[i];
    std::vector<double> points;
    for (int n = 0; n < 1024; ++n) {
        points.push_back(10.0 + 0.01 * n);
        points.push_back(-5.0 + 0.003 * n);
        points.push_back(1.0 + 0.0005 * n);
    }
    std::size_t n = 0;
    for (auto _ : state) {
        const double* p = &points[3 * (n & 1023)];
        double x, y, z;
        wcs.RotatePoint(p[0], p[1], p[2], 0.37 * double(n & 1023), x, y, z);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(z);
        ++n;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}
BENCHMARK(BM_RotatePoint);
}  // namespace
