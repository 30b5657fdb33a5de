// The refill of the results list for a program of 10,000 toleranced circles, planes and spheres (goal:
// under 200 ms) and its cost a feature against a refill of 1,000 ("ratio" near 1: linear), the output of
// one more step to the end of that list, and that output with the repaint after it at 10,000 features
// against 100 (goal: "ratio" at most 2).
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdlib>
#include <memory>
#include "framework/gui/winapp.h"
#include "ornvik/model/systemstate.h"
#include "listedprogram.h"

namespace {
constexpr int kFeatures = 10000;

void BM_RefillTenThousandFeatures(benchmark::State& state) {
    ListedProgram listed(kFeatures);
    for (auto _ : state) {
        listed.host.program.characteristicCounts = {};
        listed.list.FillList(true, 1, false);
        AfxPumpUntilIdle();
    }
    state.counters["lines"] = listed.list.GetCount();
    state.SetItemsProcessed(state.iterations() * kFeatures);
}
BENCHMARK(BM_RefillTenThousandFeatures)->Unit(benchmark::kMillisecond);

// The median time of a refill with its repaint.
double RefillSeconds(int features) {
    ListedProgram listed(features);
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        listed.host.program.characteristicCounts = {};
        const auto begin = std::chrono::steady_clock::now();
        listed.list.FillList(true, 1, false);
        AfxPumpUntilIdle();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

void BM_RefillTenThousandAgainstAThousandPerFeature(benchmark::State& state) {
    double small = 0.0, large = 0.0;
    for (auto _ : state) {
        small = RefillSeconds(kFeatures / 10);
        large = RefillSeconds(kFeatures);
    }
    state.counters["at1000_ms"] = small * 1e3;
    state.counters["at10000_ms"] = large * 1e3;
    state.counters["ratio"] = large / (10.0 * small);
}
BENCHMARK(BM_RefillTenThousandAgainstAThousandPerFeature)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OutputOneCircleToTheFullList(benchmark::State& state) {
    ListedProgram listed(kFeatures);
    listed.list.FillList(true, 1, false);
    const std::unique_ptr<ent_tp> circle(MakeCircle(kFeatures + 1, 1.0, 1.0, 0.0, 0.25));
    for (auto _ : state) listed.list.OutputStep(*circle, false);
}
BENCHMARK(BM_OutputOneCircleToTheFullList)->Unit(benchmark::kMillisecond)->Iterations(20);

// The median time of one more circle output to a filled list and repainted, its lines taken away again
// between the samples.
double OneMoreStepSeconds(int features) {
    ListedProgram listed(features);
    listed.list.FillList(true, 1, false);
    AfxPumpUntilIdle();
    const std::unique_ptr<ent_tp> circle(MakeCircle(features + 1, 1.0, 1.0, 0.0, 0.25));
    const int lines = listed.list.GetCount();
    std::vector<double> times;
    for (int i = 0; i < 15; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        listed.list.OutputStep(*circle, false);
        listed.frame.UpdateWindow();
        AfxPumpUntilIdle();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        while (listed.list.GetCount() > lines) listed.list.DeleteString(UINT(listed.list.GetCount() - 1));
        AfxPumpUntilIdle();
    }
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

void BM_OneMoreStepAtTenThousandAgainstAHundred(benchmark::State& state) {
    double small = 0.0, large = 0.0;
    for (auto _ : state) {
        small = OneMoreStepSeconds(100);
        large = OneMoreStepSeconds(kFeatures);
    }
    state.counters["at100_ms"] = small * 1e3;
    state.counters["at10000_ms"] = large * 1e3;
    state.counters["ratio"] = large / small;
}
BENCHMARK(BM_OneMoreStepAtTenThousandAgainstAHundred)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
