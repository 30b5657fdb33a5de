// The ASCII point import's reading of a file of a million points into the hits of one point cloud; goal:
// under 1 s.
#include <benchmark/benchmark.h>
#include <string>
#include "framework/core/coll.h"
#include "framework/core/cstring.h"
#include "ornvik/model/asciipoints.h"
#include "ornvik/model/enttp.h"

namespace {
std::string PointFile(int points) {
    std::string text = "# a million points\n";
    text.reserve(size_t(points) * 32);
    for (int n = 0; n < points; ++n)
        text += FormatString("%.4f, %.4f, %.4f\n", n * 0.001, -n * 0.002, 1e-3 * (n % 997));
    return text + "POLYLINE_END\n";
}

void BM_ImportPolyline(benchmark::State& state) {
    const std::string text = PointFile(int(state.range(0)));
    for (auto _ : state) {
        CObList* hits = new CObList;
        AsciiPoints read;
        benchmark::DoNotOptimize(ReadAsciiPoints(text, *hits, 1, read, nullptr));
        state.PauseTiming();
        DeleteObList(&hits, 'H');
        state.ResumeTiming();
    }
}
}  // namespace

BENCHMARK(BM_ImportPolyline)->Arg(1000000)->Unit(benchmark::kMillisecond);
