// The import pass over a feature definition file of 10,000 blocks (about 120,000 statements); goal: under 1 s.
#include <benchmark/benchmark.h>
#include <memory>
#include "framework/core/cstring.h"
#include "ornvik/model/featimportpass.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/statementstore.h"

namespace {
// Each block adds 12 statements: four opening ones, seven PTMEAS and the ENDMEAS. With the single
// OUTPUT line, 10,000 blocks make 120,001. The block for n = 2 is circle C3 at x = 1.000.
std::unique_ptr<CStringArrayStorage> Statements(int blocks) {
    auto store = std::make_unique<CStringArrayStorage>();
    store->AddStatement("OUTPUT,X,Y,Z");
    for (int n = 0; n < blocks; ++n) {
        const double x = n * 0.5;
        store->AddStatement(FormatString("FEAT/CIRCLE,INNER,CART,%.3f,1,0,0,0,1,0.5", x));
        store->AddStatement(FormatString("MEAS/CIRCLE,C%d,8", n + 1));
        store->AddStatement(FormatString("GOTO/%.3f,1,1", x));
        store->AddStatement("VALUE,FEDRAT,MESVEL,0.5");
        for (int k = 0; k < 7; ++k) store->AddStatement(FormatString("PTMEAS,%.3f,1.25,0,0,-1,0", x));
        store->AddStatement("ENDMEAS");
    }
    store->LoadKeywords();
    return store;
}

void BM_ImportPass(benchmark::State& state) {
    // Built once ahead of the loop, so every iteration reads the same store and formatting the
    // text stays out of the time.
    std::unique_ptr<CStringArrayStorage> store = Statements(int(state.range(0)));
    const CFeatureHostStandIn host;
    for (auto _ : state) {
        CFeatImportPass pass;
        pass.BuildRecords(host, *store);
        benchmark::DoNotOptimize(pass.records);
        // The clock stops while the records are deleted, so the figure covers building them and
        // not freeing them. Each iteration starts again with a new pass object.
        state.PauseTiming();
        pass.DeleteRecords();
        state.ResumeTiming();
    }
    state.counters["statements"] = store->GetStatementCount();
}
}  // namespace

BENCHMARK(BM_ImportPass)->Arg(10000)->Unit(benchmark::kMillisecond);
