// The feature profile of a plane of 100,000 points (a laser scan gives as many): placing and classing every
// point. Goal: under 100 ms together with the drawing.
#include <benchmark/benchmark.h>
#include <cmath>
#include "ornvik/tolerance/planarprofile.h"

namespace {
void BM_ComputePlanarProfile(benchmark::State& state) {
    PlanarProfileInput in;
    for (int i = 0; i < 100000; ++i) {
        const double x = (i % 400) * 0.01, y = (i / 400) * 0.01;
        in.points.push_back({x, y, 0.002 * std::sin(x * 3.0) * std::cos(y * 2.0)});
    }
    in.plotWidth = 600;
    in.plotHeight = 450;
    for (auto _ : state) benchmark::DoNotOptimize(ComputePlanarProfile(in));
}
BENCHMARK(BM_ComputePlanarProfile)->Unit(benchmark::kMillisecond);
}  // namespace
