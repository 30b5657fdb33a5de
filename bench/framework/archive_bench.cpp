// Storing and loading 100,000 small objects through the framework's archive, beside Boost.Serialization's
// binary archive on the same graph (an array of pointers to heap objects of a registered class, each
// stored with its class and created by it on load), and beside a memcpy of the archive's bytes: "ratio" is
// the time over that memcpy's, measured in the same run (goal: at most 12 both ways, beside stress -c 8).
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <sstream>
#include <streambuf>
#include <vector>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/vector.hpp>
#include "framework/core/archive.h"
#include "framework/core/coll.h"

namespace {
constexpr int kObjects = 100000;

// A hit's shape and make: three doubles and a number, from its class's own blocks as the suite's hits are.
class BenchPoint : public CObject {
    DECLARE_SERIAL(BenchPoint)
    DECLARE_FIXED_ALLOC(BenchPoint)
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) ar << x << y << z << id; else ar >> x >> y >> z >> id;
    }
    double x = 1, y = 2, z = 3;
    LONG id = 4;
};
IMPLEMENT_SERIAL(BenchPoint, CObject, 1)
IMPLEMENT_FIXED_ALLOC(BenchPoint, 256)

// Boost's form of the same graph: a polymorphic base, as CObject is, and the class registered with the
// archive.
struct BoostObject {
    virtual ~BoostObject() = default;
    template <class A>
    void serialize(A&, unsigned) {}
};

struct BoostPoint : BoostObject {
    template <class A>
    void serialize(A& ar, unsigned) {
        ar & boost::serialization::base_object<BoostObject>(*this);
        ar & x & y & z & id;
    }
    double x = 1, y = 2, z = 3;
    std::int32_t id = 4;
};

using BoostGraph = std::vector<BoostObject*>;

void Store(const CObject* root, CMemFile& file) {
    CArchive ar(&file, CArchive::store);
    ar << root;
    ar.Close();
}

std::vector<BYTE> StoreToBytes(const CObject* root) {
    CMemFile file;
    Store(root, file);
    return file.Detach();
}

CObArray* Load(CMemFile& file) {
    CArchive ar(&file, CArchive::load);
    CObArray* root = nullptr;
    ar >> root;
    return root;
}

const CObArray& Points() {
    static CObArray points;
    if (points.IsEmpty())
        for (int i = 0; i < kObjects; ++i) points.Add(new BenchPoint);
    return points;
}

const BoostGraph& BoostPoints() {
    static const BoostGraph points = [] {
        BoostGraph made;
        for (int i = 0; i < kObjects; ++i) made.push_back(new BoostPoint);
        return made;
    }();
    return points;
}

std::string BoostStored() {
    std::stringbuf out;
    {
        boost::archive::binary_oarchive ar(out);
        ar.register_type<BoostPoint>();
        ar << BoostPoints();
    }
    return std::move(out).str();
}

// Reads bytes in place, as the archive's memory file does.
class InPlaceBuf : public std::streambuf {
public:
    explicit InPlaceBuf(const std::string& bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

// Seconds for one memcpy of the bytes, the best of many.
double MemcpySeconds(const std::vector<BYTE>& bytes) {
    std::vector<BYTE> out(bytes.size());
    double best = 1e9;
    for (int i = 0; i < 200; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    return best;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The archive alone is timed, as the memcpy is: both write into memory that was written before, and the
// load's file is made and its objects are deleted outside the time.
void BM_StoreObjects(benchmark::State& state) {
    const double memcpyTime = MemcpySeconds(StoreToBytes(&Points()));
    CMemFile file;
    double best = 1e9;
    for (auto _ : state) {
        file.SetLength(0);
        const auto begin = std::chrono::steady_clock::now();
        Store(&Points(), file);
        benchmark::DoNotOptimize(file.Data().data());
        best = std::min(best, Seconds(begin));
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(file.GetLength()));
    state.counters["ratio"] = best / memcpyTime;
}

void BM_LoadObjects(benchmark::State& state) {
    const std::vector<BYTE> bytes = StoreToBytes(&Points());
    const double memcpyTime = MemcpySeconds(bytes);
    double best = 1e9;
    for (auto _ : state) {
        CMemFile file(bytes);
        const auto begin = std::chrono::steady_clock::now();
        std::unique_ptr<CObArray> back(Load(file));
        benchmark::DoNotOptimize(back.get());
        best = std::min(best, Seconds(begin));
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
    state.counters["ratio"] = best / memcpyTime;
}

void BM_BoostStoreObjects(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string stored = BoostStored();
        bytes = stored.size();
        benchmark::DoNotOptimize(stored.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}

void BM_BoostLoadObjects(benchmark::State& state) {
    const std::string bytes = BoostStored();
    for (auto _ : state) {
        InPlaceBuf in(bytes);
        BoostGraph back;
        {
            boost::archive::binary_iarchive ar(in);
            ar.register_type<BoostPoint>();
            ar >> back;
        }
        benchmark::DoNotOptimize(back.data());
        for (BoostObject* p : back) delete p;
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

void BM_MemcpySameBytes(benchmark::State& state) {
    const std::vector<BYTE> bytes = StoreToBytes(&Points());
    std::vector<BYTE> out(bytes.size());
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}
}  // namespace

BENCHMARK(BM_StoreObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostStoreObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoostLoadObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMicrosecond);
