// The automatic line's path of 10000 hits with every tenth hit excluded, with a nominal hit for each hit
// in use. Goal: under 5 ms, as the cylinder's path of as many hits.
#include <benchmark/benchmark.h>
#include "benchhost.h"
#include "ornvik/autofeature/autofeaturesubclass.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/systemstate.h"

namespace {
void LinePathOfManyHits(benchmark::State& state) {
    ResetPcsTable(false);
    BenchHost host;
    CAutoFeatureSubClass dlg(0, host);
    dlg.ResetState();
    dlg.m_nHits = 10000;
    dlg.m_skip.assign(std::size_t(dlg.m_nHits), 0);
    for (int i = 10; i < dlg.m_nHits - 1; i += 10) dlg.m_skip[std::size_t(i)] = 1;
    dlg.m_dDirectionPcs[0] = 100.0;
    dlg.m_dStandOff = 0.1;
    systemState.approachDir1 = '9';
    for (auto _ : state) {
        if (!dlg.GenerateLinePath(true)) state.SkipWithError("no path");
        benchmark::DoNotOptimize(host.features.pendingPath->GetSize());
    }
}
BENCHMARK(LinePathOfManyHits)->Unit(benchmark::kMillisecond);
}  // namespace
