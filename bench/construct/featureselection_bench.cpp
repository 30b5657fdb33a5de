// The feature-selection list filled from a program of 10,000 steps, as on every change of its filters.
// Goal: under 300 ms.
#include <benchmark/benchmark.h>
#include <memory>
#include "guibench.h"
#include "ornvik/construct/featureselection.h"
#include "ornvik/construct/featureselectionhost.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/graphics/graphicselection.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/runstatus.h"

namespace {
// Times the dialog's FillList against a host that supplies a generated program. The host, the
// status, the table and the dialog are function statics, made on the first entry and reused when
// the benchmark function is entered again, which keeps their making out of the timing.
constexpr int kSteps = 10000;

// The unnamed namespace keeps this class apart from the automatic-feature benchmarks' class of the
// same name.
class BenchHost : public CFeatureSelectionHost {
public:
    BenchHost() {
        m_program.steps = new CObList;
        constexpr std::int16_t kKinds[] = {kKindPoint, kKindLine, kKindCircle, kKindPlane, kKindStep, kKindDistance};
        for (int i = 0; i < kSteps; ++i) {
            auto* step = new ent_tp;
            // The kinds come by turns: 10000 is 6 x 1666 + 4, so the first four occur 1667 times
            // and the last two 1666 times.
            step->kind = kKinds[i % 6];
            step->method = 'M';
            step->plane = '2';
            step->featureNumber = i + 1;
            step->uniqueId = i + 1;
            step->pcsSlot = 0;
            m_program.steps->AddTail(step);
        }
    }
    MainObject* SelectionProgram() override { return &m_program; }
    const CGraphicSelection& SelectionPicks() override { return m_picks; }
    void ClearGraphicsSelection() override {}
    void ClearResultsSelection() override {}
    void FillResults() override {}
    void SaveRecoveryFile() override {}
    void StoreConstructSel(const std::vector<int>&, int) override {}
    void SetConstructSelCount(int) override {}
    void PostMainCommand(UINT) override {}
    bool IsDccCapable() const override { return false; }

private:
    MainObject m_program;
    CGraphicSelection m_picks;
};

void BM_FillList(benchmark::State& state) {
    // These three statics must stand before the dialog, whose initialiser dereferences them.
    static BenchHost* host = new BenchHost;
    static const CRunStatus* idle = new CRunStatus;
    static const CPcsTable* pcs = new CPcsTable();
    static CFeatureSelection* dialog = [] {
        auto* d = new CFeatureSelection(*host, *pcs, *idle);
        d->Create(CFeatureSelection::IDD);
        // The dialog goes before the objects it was built on; only d is captured, as the others
        // are statics.
        AtBenchmarksEnd([d] {
            d->DestroyWindow();
            delete d;
            delete host;
            delete idle;
            delete pcs;
        });
        return d;
    }();
    for (auto _ : state) dialog->FillList();
    state.counters["rows"] = dialog->GetList().GetItemCount();
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond);
}  // namespace
