// One repaint of a six-chart combined view of 500 calibration pairs a chart, each chart loaded into and
// drawn by the chart control (goal: under 50 ms).
#include <benchmark/benchmark.h>
#include <QImage>
#include <cstdlib>
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/dc.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "orncalibration/mainfrm.h"
#include "orncalibration/orncalibration.h"
#include "orncalibration/orncalibrationdoc.h"
#include "guibench.h"

namespace {

// Starts the application on a temporary home folder and fills one document with six charts. Any
// step that fails returns early and leaves view null, which the benchmark tests before it draws.
struct Session {
    COrnCalibrationApp app;
    COrnCalibrationView* view = nullptr;

    Session() {
        char home[] = "/tmp/orncal-bench-view-XXXXXX";
        if (!mkdtemp(home)) return;
        setenv("ORNVIK_HOME", home, 1);
        // Nobody answers dialogs here, so each unanswered one gets its default result. The handler
        // has to be in place before InitInstance, which could otherwise stop at a dialog.
        AfxSetUnansweredModalHandler([](const CModalRequest& request) { return request.defaultResult; });
        if (AfxRegisterControlLibrary(ORNVIK_FAKE_CONTROLS, nullptr) != CTL_OK) return;
        if (AfxRegisterControlLibrary(ORNVIK_CHART_CONTROL, nullptr) != CTL_OK) return;
        const CString system = CString(home) + "/system/";
        AfxEnsureFolder(system);
        // The profile is chosen first, so that the two values below are written to it before
        // InitInstance runs.
        AfxSetProfile("ORNVIK ALDER", "OrnCalibration");
        AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", system.c_str());
        AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0);
        if (!app.InitInstance()) return;
        AfxPumpUntilIdle();
        CMDIChildWnd* child = GetMainFrame() ? GetMainFrame()->MDIGetActive() : nullptr;
        view = child ? dynamic_cast<COrnCalibrationView*>(child->GetActiveView()) : nullptr;
        if (!view) return;
        COrnCalibrationDoc* doc = view->GetDocument();
        for (int c = 0; c < 6; ++c) {
            // The first round uses the chart that is already current; the other five create
            // theirs, with first arguments 1, 2, 0, 1 and 2.
            if (c) doc->CreateChart(c % 3, FALSE);
            // The pairs run from 0 to 499 * 0.16 = 79.84, the second value lower by at most
            // 0.000036.
            for (int i = 0; i < 500; ++i) doc->AddCalibrationPair(i * 0.16, i * 0.16 - 1e-6 * (i % 37));
            doc->FitAllLimits();
            doc->m_nChartGroups[3][c] = doc->GetCurrentChartNumber();
        }
        doc->m_nCombinedCount = 6;
    }
};

void BM_SixChartRepaint(benchmark::State& state) {
    Session& session = SharedForBenchmarks<Session>();
    if (!session.view) {
        state.SkipWithError("the project window did not open");
        return;
    }
    QImage page(816, 1056, QImage::Format_RGB32);
    for (auto _ : state) {
        page.fill(Qt::white);
        CDC dc;
        // The view draws straight into the image through OnDraw, so no window paint event is
        // involved. The page is declared outside the loop and outlives each CDC.
        dc.AttachDevice(&page);
        session.view->OnDraw(&dc);
    }
}
BENCHMARK(BM_SixChartRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
