// One measured hit through hit entry: axis-factor compensation, the tip offset of a stylus other than the
// reference, the part coordinate system, the measuring session. No sound, no logs, no taught path (a run),
// and a command that completes nothing. Goal: under 2 microseconds a hit.
#include <benchmark/benchmark.h>
#include <cmath>
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/hitentry.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/measure/tests/fakemeasurehost.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"

namespace {
// The measuring tests' host, keeping no log of the points.
class BenchHost : public FakeMeasureHost {
public:
    int GetCurrentStylusNumber() const override { return 7; }
    void LogPointCaptured(const CTablePoint&) override {}
};

Stylus_tp* MakeStylus(int id, double x, double y, double z) {
    auto* s = new Stylus_tp;
    s->id = id;
    s->diameter = 0.125;
    s->offset[0] = x;
    s->offset[1] = y;
    s->offset[2] = z;
    return s;
}

void BM_HitEntry(benchmark::State& state) {
    StylusDb& db = TheStylusDb();
    db.Reset();
    db.RemoveDefaultTip();
    Stylus_tp* reference = MakeStylus(1, 10.0, 20.0, -5.0);
    Stylus_tp* current = MakeStylus(7, 10.5, 19.0, -4.0);
    db.AddOrReplace(reference);
    db.AddOrReplace(current);
    db.SetReferenceStylus(reference);
    db.SetCurrent(current);

    BenchHost host;
    // A part system turned 30 degrees about Z and moved.
    view_tp& pcs = host.pcs.records[1];
    const double a = 0.5235987755982988;
    pcs.origin[0] = 4.0, pcs.origin[1] = -2.0, pcs.origin[2] = 1.0;
    const double axes[3][3] = {{std::cos(a), std::sin(a), 0.0}, {-std::sin(a), std::cos(a), 0.0}, {0.0, 0.0, 1.0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) pcs.axes[r][c] = axes[r][c];
    host.pcs.current = host.pcs.highest = 1;

    host.compensation.axisFactors[0] = 1.0001;
    host.compensation.axisFactors[1] = 0.9999;
    host.tipRadius = 0.0625;
    host.session.command = ID_VECTOR_DRIVE_TARGET;  // completes nothing
    host.session.requiredHits = 1 << 30;
    systemState.beeperOn = 0;
    systemState.logFlags.SetWord(0);
    host.runStatus.Start(1);
    CMeasuring measuring(host, host, host);
    CHitEntry entry(host, measuring);

    double x = 0.0;
    int n = 0;
    for (auto _ : state) {
        const CTablePoint point(1.0 + x, 2.0, 3.0, 0.0, kPointMeasured, 0.0, 0.0, 0.0, -1.0);
        benchmark::DoNotOptimize(entry.OnPoint(point));
        x += 1e-6;
        if (++n == 4096) {  // keep the list the size of a large feature
            host.session.ClearHits();
            n = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
    host.runStatus.Clear();
    host.pcs.current = host.pcs.highest = 0;
    db.Reset();
}
BENCHMARK(BM_HitEntry);
}  // namespace
