// One full profile of the line laser, 480 records, turned into hits on the main window: the validity test,
// the move to machine coordinates and the append to the hit list, as timer 6 does for every profile of a
// continuous laser pass (goal: under 0.5 ms).
#include <benchmark/benchmark.h>
#include "ornvik/app/mainwnd.h"
#include "guibench.h"
#include "mainwindowbench.h"

namespace {
struct Session : MainWindowSession {
    Session() : MainWindowSession("profile") {}
};

void BM_ProfileOf480RecordsIntoHits(benchmark::State& state) {
    Session& session = SharedForBenchmarks<Session>();
    if (!session.frame) {
        state.SkipWithError("no main window");
        return;
    }
    // A stripe across a flat face: x falls along the line as the scanner reports it.
    static double records[2 * 480];
    for (int i = 0; i < 480; ++i) {
        records[2 * i] = 0.75 - 1.5 * i / 479.0;
        records[2 * i + 1] = 0.01 * (i % 3);
    }
    const double at[3] = {15.0, 13.0, 3.2};
    CMeasurePart& measure = session.frame->Measure();
    for (auto _ : state) {
        state.PauseTiming();
        measure.Measuring().ClearHits();
        session.frame->Document().session.requiredHits = 0;
        state.ResumeTiming();
        if (measure.FeedLaserProfile(records, at) != 480) {
            state.SkipWithError("not every record was taken");
            return;
        }
    }
}
BENCHMARK(BM_ProfileOf480RecordsIntoHits)->Unit(benchmark::kMicrosecond);
}  // namespace
