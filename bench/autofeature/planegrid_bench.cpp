// The automatic plane's grid of 100 x 100 points evaluated against ten radial and ten quad zones.
// Goal: under 50 ms (the grid and the path built from it together).
#include <benchmark/benchmark.h>
#include "ornvik/autofeature/planegeometry.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/dataarray.h"

namespace {
void PlaneGridWithZones(benchmark::State& state) {
    ResetPcsTable(false);
    CPlaneGeometry g;
    const double corners[4][3] = {{0, 0, 0}, {10, 0, 0.01}, {10, 8, 0.02}, {0, 8, 0.0}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) g.m_dCorners[k][i] = corners[k][i];
    g.m_dStylusRadius = 0.02;
    if (g.ComputePlane() != 1) state.SkipWithError("no plane");
    CDataArray zones;
    for (int z = 0; z < 10; ++z) {
        const double centre[3] = {1.0 + 0.8 * z, 2.0, 0.0};
        zones.SetExcludeKind1(0, z, 0, 0.3, centre);
        double quad[4][3] = {{1.0 + 0.8 * z, 5, 0}, {1.5 + 0.8 * z, 5, 0}, {1.5 + 0.8 * z, 6, 0}, {1.0 + 0.8 * z, 6, 0}};
        g.SortZoneCorners(quad);
        zones.SetExcludeKind2(0, z, quad);
    }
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
}  // namespace
