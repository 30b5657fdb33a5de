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
#include "ornvik/results/tests/resulttest.h"

namespace {
constexpr int kFeatures = 10000;

void AddFeatures(MainObject& program, int features) {
    program.steps->AddTail(NewHeaderStep());
    const double normal[3] = {0.0, 0.0, 1.0};
    for (int n = 1; n <= features; ++n) {
        const double at = 0.001 * n;
        ent_tp* f = nullptr;
        switch (n % 3) {
        case 0:
            f = MakeCircle(n, at, 2.0, 0.0, 0.25);
            f->SetTolerance('R', 0.5, 0.001, -0.001, 1, false);
            break;
        case 1: {
            const double point[3] = {1.0, 2.0, at};
            f = MakePlane(n, point, normal, '8');
            break;
        }
        default:
            f = MakeSphere(n, at, 4.0, 6.0, 0.5);
            f->SetTolerance('R', 1.0, 0.001, -0.001, 1, false);
            f->SetTolerance('Z', 6.0, 0.002, -0.002, 1, false);
            break;
        }
        f->SetTolerance('X', at, 0.002, -0.002, 1, false);
        f->SetTolerance('Y', 2.0, 0.002, -0.002, 1, false);
        program.steps->AddTail(f);
    }
}

// The results list on an offscreen frame, owned by a main-window stand-in that holds the program.
struct ListedProgram {
    explicit ListedProgram(int features = kFeatures) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        AfxEnsureGuiApplication();
        maxLimit = 100000000.0;
        frame.Create(nullptr, "results", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600), nullptr, 0);
        frame.ShowWindow(SW_SHOW);
        list.Create(0x50300909, CRect(0, 0, 880, 580), &frame, 7);
        host.window = &list;
        list.SetMainWnd(&host);
        list.CreateFonts();
        AddFeatures(*host.program.EnsureProgramObject(1), features);
    }
    CWnd frame;
    ResultWin list;
    CFakeResultHost host;
};

void BM_RefillTenThousandFeatures(benchmark::State& state) {
    ListedProgram listed;
    for (auto _ : state) {
        listed.host.characteristicCounts = {};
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
        listed.host.characteristicCounts = {};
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
    ListedProgram listed;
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
