// The box the graphics window zooms to, over 10,000 shown features of mixed kinds with 100 point clouds of
// 1,000 hits each, after their first call has kept their boxes (goal: under 1 ms per call).
#include <benchmark/benchmark.h>
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"

namespace {
void BuildShownProgram(MainObject& program, int features, int clouds, int hitsPerCloud) {
    const std::int16_t kinds[] = {kKindPoint, kKindLine, kKindCircle, kKindCylinder, kKindCone, kKindSphere};
    for (int i = 0; i < features; ++i) {
        auto* step = new ent_tp;
        step->method = 'M';
        const bool cloud = i % (features / clouds) == 0;
        step->kind = cloud ? std::int16_t(kKindCloud) : kinds[i % 6];
        if (cloud) {
            step->hits = new CObList;
            for (int h = 0; h < hitsPerCloud; ++h) {
                auto* hit = new hit_tp;
                hit->point[0] = i + h * 1e-3;
                hit->point[1] = -h * 1e-3;
                step->hits->AddTail(hit);
            }
        } else {
            step->block.sphere.centre[0] = i;
            step->block.sphere.radius = 1.0;
        }
        program.steps->AddTail(step);
    }
}

void BM_ComputeExtents(benchmark::State& state) {
    MainObject program;
    BuildShownProgram(program, 10000, 100, 1000);
    double lo[3], hi[3];
    program.ComputeExtents(nullptr, lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], 0, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(program.ComputeExtents(nullptr, lo[0], hi[0], lo[1], hi[1], lo[2], hi[2], 0, false));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ComputeExtents)->Unit(benchmark::kMicrosecond);
}  // namespace
