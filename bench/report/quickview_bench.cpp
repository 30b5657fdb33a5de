// The motion-map check before a run: a program of 10,000 features with paths of 20 points (an IP and, per
// measuring point, its stand-offs); goal: under 50 ms.
#include <benchmark/benchmark.h>
#include "framework/core/coll.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/report/quickview.h"

namespace {
void BM_CountMotionMapWarnings(benchmark::State& state) {
    const int features = int(state.range(0));
    MainObject program;
    program.steps = new CObList;
    for (int f = 1; f <= features; ++f) {
        auto* step = new ent_tp;
        step->kind = kKindCircle;
        step->featureNumber = f;
        step->uniqueId = f;
        step->motionPath = new CPmacArray;
        CPmacArray& path = *step->motionPath;
        path.AddAttrib(-1, 0.2, 10.0, 0.1, 0.2, 0);
        path.AddIP(f, 0.0, 2.0, 0.0, 0, 1);
        // Six measuring points, each between two stand-offs; every 97th feature's last stand-off too close.
        for (int m = 0; m < 6; ++m) {
            const double x = f + m * 0.1;
            path.AddSO(x, 0.2, 0.0, 0.0, 0, 1);
            path.AddMP(x, 0.0, 0.0, 0.0, 0, 1);
            path.AddSO(x, f % 97 == 0 && m == 5 ? 0.001 : 0.2, 0.0, 0.0, 0, 1);
        }
        path.AddIP(f, 0.0, 2.0, 0.0, 0, 1);
        program.steps->AddTail(step);
    }
    const CPcsTable pcs{};
    for (auto _ : state) {
        CQuickView check(pcs, nullptr);
        check.m_pProgram = &program;
        benchmark::DoNotOptimize(check.CountMotionMapWarnings());
    }
}
}  // namespace

BENCHMARK(BM_CountMotionMapWarnings)->Arg(10000)->Unit(benchmark::kMillisecond);
