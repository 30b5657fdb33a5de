// Storing and loading a part program of 10,000 mixed features (goal: under 100 ms each way).
#include <benchmark/benchmark.h>
#include "framework/core/archive.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/tests/mixedprogram.h"

namespace {
constexpr int kFeatures = 10000;

const MainObject& Program() {
    static CFeatureHostStandIn host;
    static const MainObject* program = BuildMixedProgram(host, kFeatures);
    return *program;
}

std::vector<BYTE> Stored() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << &Program();
    ar.Close();
    return file.Detach();
}

void BM_StoreProgram(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Stored());
    state.SetItemsProcessed(state.iterations() * kFeatures);
}

void BM_LoadProgram(benchmark::State& state) {
    std::vector<BYTE> bytes = Stored();
    for (auto _ : state) {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        MainObject* back = nullptr;
        ar >> back;
        benchmark::DoNotOptimize(back);
        delete back;
    }
    state.SetItemsProcessed(state.iterations() * kFeatures);
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}
}  // namespace

BENCHMARK(BM_StoreProgram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProgram)->Unit(benchmark::kMillisecond);
