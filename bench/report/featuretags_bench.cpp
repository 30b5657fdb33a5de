// The rows and tags of every feature of a 5,000-feature program, as "Ta&g All" walks them (goal: under
// 0.5 s).
#include <benchmark/benchmark.h>
#include "ornvik/model/mainobject.h"
#include "ornvik/report/featuretagrows.h"

namespace {
constexpr int kFeatures = 5000;

void BM_RowsAndTagsOfFiveThousandFeatures(benchmark::State& state) {
    MainObject program;
    const std::int16_t kinds[] = {kKindPoint, kKindLine, kKindCircle, kKindPlane, kKindCylinder, kKindSphere};
    for (int n = 1; n <= kFeatures; ++n) {
        auto* f = new ent_tp;
        // n % 6 walks the six kinds in turn from the second one: feature 1 is a line, feature 5 a
        // sphere and feature 6 a point.
        f->kind = kinds[n % 6];
        f->method = 'M';
        f->plane = 'A';
        f->axisCode = '2';
        f->featureNumber = n;
        f->uniqueId = n;
        f->pcsSlot = 0;
        f->block.plane.normal[2] = 1.0;
        program.steps->AddTail(f);
    }
    CFeatureTagRows rows;
    int print[kTagRowCount], spc[kTagRowCount];
    for (auto _ : state) {
        for (int n = 1; n <= kFeatures; ++n) {
            // The search by number is inside the timed loop, so its cost counts along with the
            // filling of the rows and tags.
            ent_tp* f = program.FindFeatureByNumber(n);
            FillTagRows(*f, rows);
            LoadTagChecks(*f, print, spc);
        }
        benchmark::DoNotOptimize(print);
    }
}
// One iteration is one pass over all 5,000 features, so the reported milliseconds compare directly
// with the goal.
BENCHMARK(BM_RowsAndTagsOfFiveThousandFeatures)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
