// The point text export of 1,000,000 hits (ten point clouds), text and file; goal: under 2 s.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>
#include "framework/core/coll.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/report/pointexport.h"

namespace {
void BM_ExportPointsAscii(benchmark::State& state) {
    const int hits = int(state.range(0)), clouds = 10;
    MainObject program;
    program.steps = new CObList;
    for (int c = 1; c <= clouds; ++c) {
        auto* cloud = new ent_tp;
        cloud->kind = kKindCloud;
        cloud->featureNumber = c;
        cloud->uniqueId = c;
        cloud->hits = new CObList;
        // Integer division: 1,000,000 hits give 100,000 a cloud, and a count that ten does not
        // divide loses its remainder, so 1,005 gives 1,000 hits.
        for (int n = 0; n < hits / clouds; ++n) {
            auto* hit = new hit_tp;
            hit->point[0] = n * 0.001;
            hit->point[1] = -c * 0.5;
            hit->point[2] = 1e-3 * (n % 997);
            cloud->hits->AddTail(hit);
        }
        program.steps->AddTail(cloud);
    }
    // Eleven entries of 1 for ten clouds: the feature numbers start at 1, so the number 10 is
    // still a valid index.
    const std::vector<int> selection(clouds + 1, 1);
    const std::string file = (std::filesystem::temp_directory_path() / "ornvik-bench-points.ASC").string();
    const CString path(file.c_str());
    for (auto _ : state) {
        // A fresh string each time, so no iteration gains from the memory or the text of the one
        // before.
        std::string text;
        PointsAsciiText(program, {&selection, 0}, 5, false, false, text, [] { return true; });
        benchmark::DoNotOptimize(WritePointFile(path, text));
    }
    // Removed after the loop, since the iterations all write to the same path.
    std::filesystem::remove(file);
}
}  // namespace

BENCHMARK(BM_ExportPointsAscii)->Arg(1000000)->Unit(benchmark::kMillisecond);
