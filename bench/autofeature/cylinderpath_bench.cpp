// A full cylinder path of 100 slices of 100 hits, with a nominal hit for every one, from an outside
// cylinder whose hits need arc points between them. Goal: under 5 ms.
#include <benchmark/benchmark.h>
#include "benchhost.h"
#include "ornvik/autofeature/autofeaturesubclass.h"
#include "ornvik/geometry/pcs.h"

namespace {
void FullCylinderPath(benchmark::State& state) {
    ResetPcsTable(false);
    BenchHost host;
    CAutoFeatureSubClass dlg(0, host);
    dlg.ResetCylinderParams();
    dlg.m_strSize = "2.0";
    dlg.m_strStartAngle = "0";
    dlg.m_strStopAngle = "355";
    dlg.m_nDirection = 0;
    dlg.m_bOutside = 1;
    dlg.m_nHits = 100;
    dlg.m_nLevels = 100;
    dlg.m_dLength = 10.0;
    dlg.m_dStandOff = 0.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dlg.GenerateCylinderPath(true, true));
        benchmark::DoNotOptimize(host.features.pendingPath->GetSize());
    }
}
BENCHMARK(FullCylinderPath)->Unit(benchmark::kMillisecond);
}  // namespace
