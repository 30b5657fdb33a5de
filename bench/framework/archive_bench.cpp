// Storing and loading 100,000 small objects through the framework's archive, beside Boost.Serialization's
// binary archive on the same graph (an array of pointers to heap objects of a registered class, each
// stored with its class and created by it on load), and beside a memcpy of the archive's bytes: "ratio" is
// the time over that memcpy's, measured in the same run (goal: at most 12 both ways, beside stress -c 8).
// Each pass of the archive is followed by its own memcpy, so a machine whose load comes and goes slows the
// two alike, and the ratio is the median of the passes' ratios. Both are timed by the thread's own CPU
// time: while the scheduler has the thread aside for another process nothing of the archive runs, but what
// the other processes do to the caches and the memory still counts.
#include <benchmark/benchmark.h>
#include <time.h>
#include <algorithm>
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

double ThreadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds for a memcpy of the bytes into out (as large): one copy warms the caches, as the passes before
// warmed them for the archive, then three are timed together, so the clock's own cost is a small part.
double MemcpySeconds(const std::vector<BYTE>& bytes, std::vector<BYTE>& out) {
    std::memcpy(out.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
    constexpr int kCopies = 3;
    const double begin = ThreadSeconds();
    for (int i = 0; i < kCopies; ++i) {
        std::memcpy(out.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    return (ThreadSeconds() - begin) / kCopies;
}

// The archive's time over the memcpy's, pass by pass.
class PassRatios {
public:
    explicit PassRatios(const std::vector<BYTE>& bytes) : m_bytes(bytes), m_out(bytes.size()) {}
    void Add(double archiveSeconds) { m_ratios.push_back(archiveSeconds / MemcpySeconds(m_bytes, m_out)); }
    double Median() {
        if (m_ratios.empty()) return 0;
        auto mid = m_ratios.begin() + m_ratios.size() / 2;
        std::nth_element(m_ratios.begin(), mid, m_ratios.end());
        return *mid;
    }

private:
    const std::vector<BYTE>& m_bytes;
    std::vector<BYTE> m_out;
    std::vector<double> m_ratios;
};


// The archive alone is timed, as the memcpy is: both write into memory that was written before, and the
// load's file is made and its objects are deleted outside the time.
void BM_StoreObjects(benchmark::State& state) {
    const std::vector<BYTE> bytes = StoreToBytes(&Points());
    PassRatios ratios(bytes);
    CMemFile file;
    for (auto _ : state) {
        file.SetLength(0);
        const double begin = ThreadSeconds();
        Store(&Points(), file);
        benchmark::DoNotOptimize(file.Data().data());
        ratios.Add(ThreadSeconds() - begin);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(file.GetLength()));
    state.counters["ratio"] = ratios.Median();
}

void BM_LoadObjects(benchmark::State& state) {
    const std::vector<BYTE> bytes = StoreToBytes(&Points());
    PassRatios ratios(bytes);
    for (auto _ : state) {
        CMemFile file(bytes);
        const double begin = ThreadSeconds();
        std::unique_ptr<CObArray> back(Load(file));
        benchmark::DoNotOptimize(back.get());
        ratios.Add(ThreadSeconds() - begin);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
    state.counters["ratio"] = ratios.Median();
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
