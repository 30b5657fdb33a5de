// OrnStat's window: rebuilding the working copy and the tree for 100 characteristics of 1,000 records
// each (goal: under 200 ms); Expand All on that tree, which makes the 100,000 value items.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include "framework/core/profile.h"
#include "framework/gui/winapp.h"
#include "ornstat/ornstatdlg.h"

namespace {
// The window on a database it was handed, as an open leaves it.
class CBenchWindow {
public:
    // The path is empty while the dialog is created and is set only in Open(). A benchmark can
    // therefore create the window, write the file and then open it.
    CBenchWindow() {
        dialog.m_commandLinePath = "";
        dialog.Create(COrnStatDlg::IDD);
    }
    // This runs before the member dialog is destroyed, so the window is closed while its object is
    // still whole.
    ~CBenchWindow() { dialog.DestroyWindow(); }
    void Open() {
        dialog.m_commandLinePath = DatabasePath();
        dialog.OpenCommandLineFile();
    }
    // It is static because the benchmark that writes the file needs the path apart from any
    // window.
    static std::string DatabasePath() {
        return std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench_window.OZQ";
    }
    COrnStatDlg dialog;
};

void Fill(COrnStatDb& db) {
    const COleDateTime start(2006, 1, 1, 8, 0, 0);
    for (int c = 0; c < 100; ++c) {
        auto* h = new COrnStatObject;
        h->name = "C" + std::to_string(c);
        h->subgroupSize = 5;
        h->lookback = 200;
        for (int i = 0; i < 1000; ++i)
            h->AddRecord(10.0 + (i * 7919 % 1000) / 1000.0, i % 50 == 0 ? "A1" : "", 0,
                         start + COleDateTimeSpan(i / 3.0), "Operator", "SN12345", "F1", "", "", i + 1);
        db.Headers().AddTail(h);
    }
}

void BM_RebuildWorkingCopyAndTree(benchmark::State& state) {
    CBenchWindow window;
    COrnStatDlg& dlg = window.dialog;
    {
        COrnStatDb db;
        Fill(db);
        db.LoadStore(true, true, CBenchWindow::DatabasePath());
    }
    window.Open();
    for (auto _ : state) {
        dlg.BuildWorkingCopy(true);
        dlg.RebuildTree();
    }
    // The item count is read once after the loop, so it shows the size of the last tree without
    // adding to the time.
    state.counters["items"] = double(dlg.GetTree().GetCount());
}
BENCHMARK(BM_RebuildWorkingCopyAndTree)->Unit(benchmark::kMillisecond);

// It opens the file that the benchmark above has stored, so that one must have run before. The
// difference between the two times is the cost of the tree.
void BM_WorkingCopyOnly(benchmark::State& state) {
    CBenchWindow window;
    COrnStatDlg& dlg = window.dialog;
    window.Open();
    for (auto _ : state) dlg.BuildWorkingCopy(true);
}
BENCHMARK(BM_WorkingCopyOnly)->Unit(benchmark::kMillisecond);

void BM_RebuildTreeAndExpandAll(benchmark::State& state) {
    CBenchWindow window;
    COrnStatDlg& dlg = window.dialog;
    window.Open();
    CWnd* expandAll = dlg.GetDlgItem(1083);
    for (auto _ : state) {
        dlg.RebuildTree();
        // SendMessage returns only after the click has been handled, so the handling lies wholly
        // inside the timing. The second click is left out of it, and each pass starts again from a
        // rebuilt tree.
        expandAll->SendMessage(BM_CLICK);
        state.PauseTiming();
        expandAll->SendMessage(BM_CLICK);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RebuildTreeAndExpandAll)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is made, so it has to be set before the
    // next line. The final 0 leaves a platform chosen by the caller in force.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AfxEnsureGuiApplication();
    // The profile is named before any benchmark creates a dialog, which keeps the settings under a
    // name of the benchmark's own.
    AfxSetProfile("OrnStat", "OrnStatBench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
