// The computation of one characteristic (goal: under 2 ms) and the summary of one study (goal: under
// 40 ms) in a database of 100 studies of 20 characteristics of 3 appraisers, 3 trials and 10 parts.
#include <benchmark/benchmark.h>
#include <cmath>
#include "ornrepro/dataarray.h"
#include "ornrepro/featurestudy.h"

namespace {
using namespace ornrepro;

const char* kNames[] = {"Anna", "Bert", "Cleo"};

// The database is built on the first call and kept until the process ends, so both benchmarks read
// the same 180,000 readings (100 x 20 x 90). Each benchmark fetches it before its loop, which
// keeps the filling out of the times.
const CDataArray& Database() {
    static CDataArray* db = [] {
        auto* d = new CDataArray;
        for (DWORD study = 1; study <= 100; ++study) {
            for (int key = 105; key <= 111; ++key) d->SetHeaderField(UINT(key), key == 106 ? 10 : 3, 0.0, kNames[(key - 109) % 3], study);
            for (DWORD c = 0; c < 20; ++c) {
                // The twenty characteristics become features 1 to 5 with codes 115 to 118 each: c
                // = 10 gives feature 3 and code 117, the pair that the computation below asks for.
                DWORD feature = 1 + c / 4, code = 115 + c % 4;
                for (int p = 1; p <= 10; ++p)
                    for (int a = 0; a < 3; ++a)
                        for (int t = 1; t <= 3; ++t) {
                            auto* r = new CDataAttrib;
                            r->m_nStudyKey = study;
                            r->m_nFeatureNumber = feature;
                            r->m_nAttributeCode = code;
                            r->m_nPart = p;
                            r->m_nTrial = t;
                            r->m_strAppraiserName = kNames[a];
                            // Parts lie 1 apart while the sine adds at most 0.01 either way, so
                            // the parts stay clearly distinct. With no random numbers, each run
                            // computes on the same values.
                            r->m_dValue = p + 0.01 * std::sin(double(a * 7 + t * 3 + p + c));
                            d->Add(r);
                        }
                d->AddFeatureHeader(study, feature, code, "Bore");
            }
        }
        return d;
    }();
    return *db;
}

void BM_ComputeFeatureStudy(benchmark::State& state) {
    const CDataArray& db = Database();
    CFeatureStudy study;
    for (auto _ : state) {
        // The three keys must name a characteristic that Database() made, here c = 10 of study 50.
        study.RecomputeFeatureStudy(&db, 50, 3, 117);
        benchmark::DoNotOptimize(study.m_dTV);
    }
}
BENCHMARK(BM_ComputeFeatureStudy)->Unit(benchmark::kMillisecond);

void BM_BuildSummary(benchmark::State& state) {
    const CDataArray& db = Database();
    CFeatureStudy study;
    for (auto _ : state) {
        study.BuildSummary(&db, 50);
        benchmark::DoNotOptimize(study.m_summary.data());
    }
}
BENCHMARK(BM_BuildSummary)->Unit(benchmark::kMillisecond);
}  // namespace
