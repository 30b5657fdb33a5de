// One repaint of the feature report of a study of 3 appraisers, 3 trials and 10 parts: the view's
// recomputation of the study and its drawing of the page into a recording device. Goal: under 5 ms.
#include <benchmark/benchmark.h>
#include <QPicture>
#include <cmath>
#include "framework/gui/dc.h"
#include "ornrepro/ornreprodoc.h"
#include "ornrepro/ornreproview.h"

namespace {
using namespace ornrepro;

const char* kNames[] = {"Anna", "Bert", "Cleo"};

void BM_RepaintFeatureReport(benchmark::State& state) {
    COrnReproDoc doc;
    doc.m_pDataArray = std::make_unique<CDataArray>();
    CDataArray& db = *doc.m_pDataArray;
    db.SetHeaderField(105, 3, 0.0, "", 1);
    db.SetHeaderField(106, 10, 0.0, "", 1);
    db.SetHeaderField(107, 3, 0.0, "", 1);
    for (int a = 0; a < 3; ++a) db.SetHeaderField(UINT(109 + a), 0, 0.0, kNames[a], 1);
    for (int p = 1; p <= 10; ++p)
        for (int a = 0; a < 3; ++a)
            for (int t = 1; t <= 3; ++t)
                db.AddReading(1, "7", 118, FormatString("%d", p), FormatString("%d", t),
                              FormatString("%.5f", p + 0.01 * std::sin(double(a * 7 + t * 3 + p))), kNames[a], "", "Bore");
    db.BuildFeatureHeaders(1);
    db.ApplyToleranceBand(1, 0.05);
    doc.m_nCurrentStudy = 1;
    doc.m_nCurrentFeature = 7;
    doc.m_nCurrentAttribute = 118;
    auto* view = new COrnReproView;
    doc.AddView(view);
    view->m_rectPage = CRect(0, 0, 850, -1100);
    int width = 0;
    for (auto _ : state) {
        QPicture picture;
        CDC dc;
        dc.AttachDevice(&picture);
        dc.SetMapMode(MM_LOENGLISH);
        view->UpdateTitle();
        benchmark::DoNotOptimize(view->DrawFeatureReport(&dc, &doc, 0, width));
        dc.DeleteDC();
    }
    doc.RemoveView(view);
    delete view;
}
BENCHMARK(BM_RepaintFeatureReport)->Unit(benchmark::kMillisecond);
}  // namespace
