// Flatness and cylindricity of a million points against a loop that only reads every point's
// coordinates from the same list. Goal: each within 2x of the reading loop.
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include "framework/core/coll.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/tolerance/orntol.h"

namespace {
constexpr int kPoints = 1000000;

// A cylinder of radius 2 along Z; its points serve the plane as well.
std::unique_ptr<ent_tp> MakeFeature(std::int16_t kind) {
    auto f = std::make_unique<ent_tp>();
    f->kind = kind;
    f->plane = '2';
    f->hits = new CObList;
    for (int i = 0; i < kPoints; ++i) {
        auto* h = new hit_tp;
        const double a = 0.001 * i;
        h->point[0] = 2.0 * std::cos(a);
        h->point[1] = 2.0 * std::sin(a);
        h->point[2] = 1e-5 * i;
        f->hits->AddTail(h);
    }
    f->block.line.end[2] = kind == kKindPlane ? 1.0 : 10.0;
    return f;
}

void BM_ReadEveryPoint(benchmark::State& state) {
    const auto f = MakeFeature(kKindPlane);
    for (auto _ : state) {
        double sum = 0.0;
        for (POSITION pos = f->hits->GetHeadPosition(); pos;) {
            const double* p = static_cast<const hit_tp*>(f->hits->GetNext(pos))->point;
            sum += p[0] + p[1] + p[2];
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadEveryPoint)->Unit(benchmark::kMillisecond);

void BM_Flatness(benchmark::State& state) {
    const auto f = MakeFeature(kKindPlane);
    double lo, hi;
    for (auto _ : state) benchmark::DoNotOptimize(EvalFlatness(*f, lo, hi, true));
}
BENCHMARK(BM_Flatness)->Unit(benchmark::kMillisecond);

void BM_Cylindricity(benchmark::State& state) {
    const auto f = MakeFeature(kKindCylinder);
    for (auto _ : state) benchmark::DoNotOptimize(EvalCylindricity(*f, false));
}
BENCHMARK(BM_Cylindricity)->Unit(benchmark::kMillisecond);
}  // namespace
