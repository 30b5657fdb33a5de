/*
 * Runs a program's benchmarks with a Qt application in place, then calls the ends that were
 * registered along the way.
 */
#include "guibench.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>
#include "framework/gui/winapp.h"

namespace {
std::vector<std::function<void()>>& Ends() {
    static std::vector<std::function<void()>> ends;
    return ends;
}
}  // namespace

void AtBenchmarksEnd(std::function<void()> end) { Ends().push_back(std::move(end)); }

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AfxEnsureGuiApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Newest first, so an object made with the help of an older one ends before it.
    for (auto end = Ends().rbegin(); end != Ends().rend(); ++end) (*end)();
    Ends().clear();
    benchmark::Shutdown();
    return 0;
}
