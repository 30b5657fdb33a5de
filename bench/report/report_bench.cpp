// The full report of a 1,000-feature program rendered to a PDF file (goal: under 1 s).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include "framework/gui/dc.h"
#include "framework/gui/winapp.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/inspectionreport.h"
#include "ornvik/report/reportlisting.h"
#include "ornvik/results/tests/resulttest.h"

namespace {
constexpr int kFeatures = 1000;

void AddFeatures(MainObject& program) {
    for (int n = 1; n <= kFeatures; ++n) {
        const double at = 0.001 * n;
        ent_tp* f = n % 2 ? MakeCircle(n, at, 2.0, 0.0, 0.25) : MakeSphere(n, at, 4.0, 6.0, 0.5);
        // The nominal for 'R' is twice the last argument above: 0.5 for a circle's 0.25, 1.0 for a
        // sphere's 0.5.
        f->SetTolerance('R', n % 2 ? 0.5 : 1.0, 0.001, -0.001, 1, false);
        f->SetTolerance('X', at, 0.002, -0.002, 1, false);
        f->SetTolerance('Y', 2.0, 0.002, -0.002, 1, false);
        program.steps->AddTail(f);
    }
}

void BM_FullReportOfAThousandFeaturesToPdf(benchmark::State& state) {
    // Qt reads the platform when its application is made, so the variable is set first; a value
    // the caller chose stays.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    AfxEnsureGuiApplication();
    // Declared before the list that has it as parent, so it is destroyed after the list.
    CWnd frame;
    frame.Create(nullptr, "results", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600), nullptr, 0);
    ResultWin list;
    list.Create(0x50300909, CRect(0, 0, 880, 580), &frame, 7);
    CFakeResultHost host;
    host.window = &list;
    host.Attach(list);
    list.CreateFonts();
    AddFeatures(*host.program.EnsureProgramObject(1));
    CDocumentListing listing(host.program);
    CInspectionReport report(listing, host.program, &frame);
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "ornvik-bench-report.pdf";
    for (auto _ : state) {
        // The device context is made and closed inside the timed loop, so that starting and
        // finishing the PDF count as part of the report.
        CDC dc;
        dc.CreatePdfDC(pdf.c_str());
        benchmark::DoNotOptimize(report.PrintFullReport(&dc, CInspectionReport::kFullReport));
        dc.DeleteDC();
    }
    state.counters["pages"] = report.m_pageNumber;
    std::filesystem::remove(pdf);
}
BENCHMARK(BM_FullReportOfAThousandFeaturesToPdf)->Unit(benchmark::kMillisecond);
}  // namespace
