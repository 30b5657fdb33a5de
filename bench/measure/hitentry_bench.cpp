// One measured hit through hit entry: axis-factor compensation, the tip offset of a stylus other than the
// reference, the part coordinate system, the current-hit list. No sound, no logs, no taught path (a run),
// and a command that completes nothing. Goal: under 2 microseconds a hit.
#include <benchmark/benchmark.h>
#include <cmath>
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/hitentry.h"
#include "ornvik/measure/measuring.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"

namespace {
class BenchHost : public CFeatureHostStandIn, public CMeasureHost {
public:
    CFeatureHost& GetFeatureHost() override { return *this; }
    int GetCurrentStylusType() const override { return 0; }
    int GetCurrentStylusNumber() const override { return 7; }
    double GetCurrentTipRadius() const override { return 0.0625; }
    void OpenStylusManager() override {}
    void ShowMessage(UINT) override {}
    using CFeatureHostStandIn::ShowMessage;
    bool AskYesNo(UINT) override { return false; }
    void ShowPrompt(const CString&) override {}
    void SetRemainingHits(int) override {}
    int SelectFromNumberPad(NumberPad, char&) override { return -1; }
    CMachineCompensation GetMachineCompensation() const override { return compensation; }
    CMachineCompensation compensation;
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

    // A part system turned 30 degrees about Z and moved.
    view_tp& pcs = PcsTable[1];
    const double a = 0.5235987755982988;
    pcs.origin[0] = 4.0, pcs.origin[1] = -2.0, pcs.origin[2] = 1.0;
    const double axes[3][3] = {{std::cos(a), std::sin(a), 0.0}, {-std::sin(a), std::cos(a), 0.0}, {0.0, 0.0, 1.0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) pcs.axes[r][c] = axes[r][c];
    CurrentPcsSlot = HighestPcsSlot = 1;

    BenchHost host;
    host.compensation.axisFactors[0] = 1.0001;
    host.compensation.axisFactors[1] = 0.9999;
    host.measureCommand = 288;  // completes nothing
    systemState.beeperOn = 0;
    systemState.logFlags.SetWord(0);
    autoRunActive = 1;
    CMeasuring measuring(host);
    measuring.State().requiredHits = 1 << 30;
    CHitEntry entry(host, measuring);

    double x = 0.0;
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(entry.OnPoint(1.0 + x, 2.0, 3.0, 0.0, kPointMeasured, 0.0, 0.0, 0.0, -1.0));
        x += 1e-6;
        if (++n == 4096) {  // keep the list the size of a large feature
            while (!currentHitList->IsEmpty()) delete currentHitList->RemoveHead();
            n = 0;
        }
    }
    state.SetItemsProcessed(state.iterations());
    DeleteObList(&currentHitList, 'H');
    autoRunActive = 0;
    CurrentPcsSlot = HighestPcsSlot = 0;
    db.Reset();
}
BENCHMARK(BM_HitEntry);
}  // namespace
