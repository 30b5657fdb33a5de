// Constructing a bolt-hole pattern of 100 holes of 16 hits with tolerances: the paths, the nominal hits,
// the circles appended to the program and given their results rows. Goal: under 200 ms.
#include <benchmark/benchmark.h>
#include "framework/gui/modal.h"
#include "ornvik/autofeature/boltholegenerator.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/probe/records/stylus.h"
#include "benchhost.h"

namespace {
// Runs the timing loop inside the dialog's own modal call: DoModal reaches the responder, which
// fills in the controls, builds the pattern once per iteration and then ends the dialog.
void ConstructPattern(benchmark::State& state) {
    ResetPcsTable(false);
    BenchHost host;
    Stylus_tp stylus;
    stylus.id = 1;
    stylus.diameter = 0.1;
    host.features.currentStylus = &stylus;
    host.features.styli = {&stylus};
    SetFeatureHost(&host.features);
    MainObject* program = host.features.EnsureProgramObject(1);
    if (!program->steps) program->steps = new CObList;
    long outputs = 0;
    CBoltHoleGenerator dlg(host);
    CBoltHoleGenerator::Links links;
    links.outputFeature = [&outputs](ent_tp*) { ++outputs; };
    dlg.SetLinks(links);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // A modal request from another window gets IDOK at once, so the loop does not wait for a
        // user.
        if (r.window != &dlg) return IDOK;
        dlg.SetDlgItemText(CBoltHoleGenerator::IDC_HOLES, "100");
        dlg.SetDlgItemText(CBoltHoleGenerator::IDC_PATTERN_RADIUS, "20.0");
        dlg.SetDlgItemText(CBoltHoleGenerator::IDC_HOLE_SIZE, "0.5");
        dlg.SetDlgItemText(CBoltHoleGenerator::IDC_HITS, "16");
        dlg.CheckDlgButton(CBoltHoleGenerator::IDC_APPLY_TOL, 1);
        for (auto _ : state) {
            if (!dlg.ConstructHoles()) state.SkipWithError("the pattern was refused");
            state.PauseTiming();
            // Emptied outside the timing, so that the next iteration does not append to an ever
            // longer list.
            program->steps->DeleteAll();
            state.ResumeTiming();
        }
        dlg.EndDialog(IDCANCEL);
        return 0;
    });
    dlg.DoModal();
    // The total is divided by the iterations: 500 outputs over 5 iterations show as 100.
    state.counters["circles"] = benchmark::Counter(double(outputs), benchmark::Counter::kAvgIterations);
    // The host is a local, so the pointer to its features is withdrawn before it is destroyed.
    SetFeatureHost(nullptr);
}
BENCHMARK(ConstructPattern)->Unit(benchmark::kMillisecond);
}  // namespace
