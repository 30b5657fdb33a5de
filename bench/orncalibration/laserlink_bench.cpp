// Cutting and parsing 1 MB of laser records as they arrive, in the port's 100-byte reads; goal: under 50 ms.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include "orncalibration/laserlink.h"

namespace {
std::string Records(size_t bytes) {
    std::string out;
    for (int i = 0; out.size() < bytes; ++i) {
        char r[32];
        std::snprintf(r, sizeof r, "  +%011.6f   12  345\r\n", (i % 100000) / 1000.0);
        out += r;
    }
    return out;
}

void BM_CutAndParseOneMegabyte(benchmark::State& state) {
    const std::string data = Records(1 << 20);
    for (auto _ : state) {
        CLaserLink link;
        int taken = 0;
        for (size_t i = 0; i < data.size(); i += 100) taken += link.Receive(std::string_view(data).substr(i, 100));
        benchmark::DoNotOptimize(taken);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(data.size()));
}
BENCHMARK(BM_CutAndParseOneMegabyte)->Unit(benchmark::kMillisecond);
}  // namespace
