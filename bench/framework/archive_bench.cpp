// Storing and loading 100,000 small objects, against copying the same bytes with memcpy.
#include <benchmark/benchmark.h>
#include <cstring>
#include "framework/core/archive.h"
#include "framework/core/coll.h"

namespace {
class BenchPoint : public CObject {
    DECLARE_SERIAL(BenchPoint)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) ar << x << y << z << id; else ar >> x >> y >> z >> id;
    }
    double x = 1, y = 2, z = 3;
    LONG id = 4;
};
IMPLEMENT_SERIAL(BenchPoint, CObject, 1)

constexpr int kObjects = 100000;

CObArray& Points() {
    static CObArray points;
    if (points.IsEmpty())
        for (int i = 0; i < kObjects; ++i) points.Add(new BenchPoint);
    return points;
}

std::vector<BYTE> Stored() {
    CMemFile f;
    CArchive ar(&f, CArchive::store);
    ar << &Points();
    ar.Close();
    return f.Detach();
}

void BM_StoreObjects(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Stored());
    state.SetBytesProcessed(state.iterations() * std::int64_t(Stored().size()));
}

void BM_LoadObjects(benchmark::State& state) {
    std::vector<BYTE> bytes = Stored();
    for (auto _ : state) {
        CMemFile f(bytes);
        CArchive ar(&f, CArchive::load);
        CObArray* back = nullptr;
        ar >> back;
        benchmark::DoNotOptimize(back);
        delete back;
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

void BM_MemcpySameBytes(benchmark::State& state) {
    std::vector<BYTE> bytes = Stored();
    std::vector<BYTE> out(bytes.size());
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}
}  // namespace

BENCHMARK(BM_StoreObjects);
BENCHMARK(BM_LoadObjects);
BENCHMARK(BM_MemcpySameBytes);
