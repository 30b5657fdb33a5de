// One recognition pass over 200 hits on a cylinder, as hit entry runs it after every hit of a large
// feature: the line, circle, plane, cone, cylinder and sphere tests. Goal: under 2 ms, so that hits stay
// responsive.
#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include "ornvik/measure/measuring.h"
#include "ornvik/measure/recognition.h"
#include "ornvik/measure/tests/fakemeasurehost.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"

namespace {
void BM_RecognitionPassOf200Hits(benchmark::State& state) {
    FakeMeasureHost host;
    CMeasuring measuring(host, host, host);
    CRecognition recognition(measuring);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> noise(-0.0002, 0.0002);
    // Ten rings of twenty on a cylinder of radius 1.5 along Z.
    for (int n = 0; n < 200; ++n) {
        auto* hit = new hit_tp;
        const double a = (n % 20) * 0.31415926535897931, z = 0.25 * (n / 20);
        hit->point[0] = 3.0 + 1.5 * std::cos(a) + noise(random);
        hit->point[1] = -2.0 + 1.5 * std::sin(a) + noise(random);
        hit->point[2] = z + noise(random);
        hit->direction = '5';
        host.session.AddHit(hit);
    }
    systemState.machineFlags.SetWord(CMMflags::AutoDirectionAvailable);
    systemState.approachDir1 = '6';
    ornMagicErrorLimit = 0.005;
    for (auto _ : state) benchmark::DoNotOptimize(recognition.RunCandidateTests());
    if (!(measuring.State().candidateBits & kCandidateCylinder)) state.SkipWithError("the cylinder was not recognised");
    systemState.machineFlags.SetWord(0);
}
BENCHMARK(BM_RecognitionPassOf200Hits)->Unit(benchmark::kMillisecond);
}  // namespace
