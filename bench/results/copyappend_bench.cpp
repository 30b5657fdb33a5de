// Copy and Append of five picked steps a thousand times: 5,000 copies appended and each listed, with its
// progress window, and one recovery copy (goal: under 2 s).
#include <benchmark/benchmark.h>
#include <memory>
#include "framework/gui/modal.h"
#include "ornvik/ui/dataentry.h"
#include "listedprogram.h"

namespace {
constexpr int kPicked = 5;

// The program's five steps picked, listed.
std::unique_ptr<ListedProgram> PickedProgram() {
    auto listed = std::make_unique<ListedProgram>(kPicked);
    listed->host.program.GetProgramObject(1)->ForEachStep([&](ent_tp& f) {
        // Selection entries are unique ids shifted by kIdOffset. The header step is left out, so
        // five entries remain.
        if (f.kind != kKindHeader) listed->host.selection.Add(int(f.GetUniqueId()) + CGraphicSelection::kIdOffset);
        return true;
    });
    // AddFeatures numbered the steps 1 to 5, so both counters stand at the last number in use
    // before the append.
    listed->host.program.lastFeatureNumber = kPicked;
    uniqueIdCounter = kPicked;
    listed->list.FillList(false, 1, false);
    return listed;
}

void BM_CopyAndAppendFiveStepsAThousandTimes(benchmark::State& state) {
    // Answers the entry dialog with 1000 copies as a user would; a modal window of another class
    // gets its default result.
    CModalResponderScope respond([](CModalRequest& r) -> INT_PTR {
        auto* entry = dynamic_cast<CDataEntry*>(r.window);
        if (!entry) return r.defaultResult;
        entry->SetDlgItemText(CDataEntry::IDC_VALUE, "1000");
        entry->OnOK();
        return IDOK;
    });
    int appended = 0, lines = 0, recoveryCopies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ListedProgram> picked = PickedProgram();
        const int before = picked->host.program.GetProgramObject(1)->steps->GetCount();
        state.ResumeTiming();
        picked->list.SendMessage(WM_COMMAND, 2879);
        // Pumped inside the timed part, so work the command leaves in the message queue counts.
        AfxPumpUntilIdle();
        state.PauseTiming();
        appended = picked->host.program.GetProgramObject(1)->steps->GetCount() - before;
        lines = picked->list.GetCount();
        recoveryCopies = picked->host.recoverySaves;
        picked->host.program.DeleteProgramObject(1);
        picked.reset();
        // The timer has to run when the body ends, because the library stops it itself after the
        // last iteration and PauseTiming expects it running.
        state.ResumeTiming();
    }
    // Checks the last iteration: 1,000 copies of 5 steps are 5,000 new steps.
    if (appended != 1000 * kPicked || recoveryCopies != 1) state.SkipWithError("not every copy was appended once");
    state.counters["appended"] = appended;
    state.counters["lines"] = lines;
    state.counters["recovery_copies"] = recoveryCopies;
}
BENCHMARK(BM_CopyAndAppendFiveStepsAThousandTimes)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
