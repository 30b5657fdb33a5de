// The automatic plane's grid of 100 x 100 points evaluated against ten radial and ten quad zones, and the
// dialog's grid with the probe path built from it. Goal: under 50 ms (the grid and the path together).
#include <benchmark/benchmark.h>
#include "benchhost.h"
#include "ornvik/autofeature/planeedit.h"
#include "ornvik/autofeature/planegeometry.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"

namespace {
const double kCorners[4][3] = {{0, 0, 0}, {10, 0, 0.01}, {10, 8, 0.02}, {0, 8, 0.0}};

// Ten radial zones along y = 2 and ten quad zones along y = 5.5; g needs its plane frame.
void AddZones(const CPlaneGeometry& g, CDataArray& zones) {
    for (int z = 0; z < 10; ++z) {
        const double centre[3] = {1.0 + 0.8 * z, 2.0, 0.0};
        zones.SetExcludeKind1(0, z, 0, 0.3, centre);
        double quad[4][3] = {{1.0 + 0.8 * z, 5, 0}, {1.5 + 0.8 * z, 5, 0}, {1.5 + 0.8 * z, 6, 0}, {1.0 + 0.8 * z, 6, 0}};
        g.SortZoneCorners(quad);
        zones.SetExcludeKind2(0, z, quad);
    }
}

void PlaneGridWithZones(benchmark::State& state) {
    ResetPcsTable(false);
    CPlaneGeometry g;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) g.m_dCorners[k][i] = kCorners[k][i];
    g.m_dStylusRadius = 0.02;
    if (g.ComputePlane() != 1) state.SkipWithError("no plane");
    CDataArray zones;
    AddZones(g, zones);
    g.m_pZones = &zones;
    g.m_nRows = g.m_nColumns = 100;
    long excluded = 0;
    for (auto _ : state) {
        if (g.GenerateGrid(400, 300) != 10000) state.SkipWithError("no grid");
        excluded = 0;
        for (const auto& p : g.Points())
            if (p.status < 0) ++excluded;
    }
    state.counters["excluded"] = double(excluded);
}
BENCHMARK(PlaneGridWithZones)->Unit(benchmark::kMillisecond);

// The plane dialog's work for OK or Execute: the plane, the grid against the zones, and the path of SO, MP
// and SO with a nominal hit for every reachable point.
void PlaneGridAndPointPath(benchmark::State& state) {
    ResetPcsTable(false);
    BenchHost host;
    CPlaneEdit dlg(host);
    CPlaneGeometry& g = dlg.Plane();
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) g.m_dCorners[k][i] = kCorners[k][i];
    g.m_nDirection = 2;
    g.m_nRows = g.m_nColumns = 100;
    if (g.ComputePlane() != 1) state.SkipWithError("no plane");
    AddZones(g, *dlg.CreateZoneArray());
    int probed = 0;
    for (auto _ : state) {
        if (dlg.Regenerate() != 10000) state.SkipWithError("no grid");
        probed = dlg.BuildPath();
        benchmark::DoNotOptimize(host.features.pendingPath->GetSize());
    }
    state.counters["probed"] = double(probed);
}
BENCHMARK(PlaneGridAndPointPath)->Unit(benchmark::kMillisecond);
}  // namespace
