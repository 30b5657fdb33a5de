// Counting the measure points of every block of a 100,000-line vector-point file, as the import's block
// list and the viewer do when a file is opened. Goal: under 200 ms.
#include <benchmark/benchmark.h>
#include "ornvik/measure/vpfile.h"

namespace {
std::vector<CString> MakeFile() {
    std::vector<CString> lines = {"U:M", "H: 0.01 L: -0.01", "E: 0.002"};
    int block = 0;
    while (lines.size() < 100000) {
        lines.push_back("START");
        lines.push_back(FormatString("N: Section %d", ++block));
        lines.push_back("REM points of one section");
        lines.push_back("IP: 10.0 20.0 55.0");
        for (int i = 0; i < 90; ++i) {
            if (i % 3 == 0)
                lines.push_back(FormatString("%.4f-%.4f 3.2500 0.0 0.6 0.8", i * 0.25, 12.5 + i * 0.1));
            else
                lines.push_back(FormatString("X = %.4f Y = %.4f Z = 3.25 I = 0 J = 0.6 K = 0.8", i * 0.25, i * 1e-3));
        }
        lines.push_back("STOP");
    }
    return lines;
}

void BM_CountEveryBlock(benchmark::State& state) {
    CVectorPointFile file;
    file.SetLines(MakeFile());
    const int blocks = file.CountBlockLabels();
    int records = 0;
    for (auto _ : state) {
        records = 0;
        for (int b = 1; b <= blocks; ++b) records += file.CountBlockRecords(b);
        benchmark::DoNotOptimize(records);
    }
    state.counters["blocks"] = blocks;
    state.counters["records"] = records;
}
BENCHMARK(BM_CountEveryBlock)->Unit(benchmark::kMillisecond);
}  // namespace
