// Circle, cylinder and cone fits of 1,000 to 1,000,000 noisy hits taken as rings, against one plain pass
// over the same hits (each hit's distance from the known axis). "passes" is a fit's time in such passes.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/math.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kNoise = 1e-4;

struct Shape {
    double base[3] = {12.0, -4.0, 3.0};
    double axis[3], e1[3], e2[3];
    Shape() {
        const double tilted[3] = {0.15, -0.1, 1.0}, other[3] = {1.0, 0.0, 0.0};
        VecNormalize(axis, tilted, 3);
        VecCross(e1, axis, other, 3);
        VecNormalize(e1, e1, 3);
        VecCross(e2, axis, e1, 3);
    }
};

// Rings of hits at random angles from height 0 to length, radius r0 at the bottom and r1 at the top.
std::vector<double> Rings(int hits, double r0, double r1, double length) {
    Shape s;
    const int rings = hits >= 100000 ? 1000 : 10;
    const int perRing = hits / rings;
    std::mt19937 random(hits);
    std::uniform_real_distribution<double> angle(0.0, 2 * kPi);
    std::normal_distribution<double> noise(0.0, kNoise);
    std::vector<double> out;
    out.reserve(size_t(hits) * 3);
    for (int ring = 0; ring < rings; ++ring) {
        double f = double(ring) / (rings - 1), h = f * length, r = r0 + f * (r1 - r0);
        for (int i = 0; i < perRing; ++i) {
            double t = angle(random), rr = r + noise(random);
            for (int c = 0; c < 3; ++c)
                out.push_back(s.base[c] + h * s.axis[c] + rr * (std::cos(t) * s.e1[c] + std::sin(t) * s.e2[c]));
        }
    }
    return out;
}

double PlainPass(const std::vector<double>& hits) {
    Shape s;
    const double* a = s.axis;
    double sum = 0.0;
    for (size_t i = 0; i < hits.size(); i += 3) {
        double w[3] = {hits[i] - s.base[0], hits[i + 1] - s.base[1], hits[i + 2] - s.base[2]};
        double t = w[0] * a[0] + w[1] * a[1] + w[2] * a[2];
        sum += std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2] - t * t);
    }
    return sum;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

template <class Fit>
void Run(benchmark::State& state, const std::vector<double>& hits, Fit fit) {
    double pass = 1e300;
    for (int i = 0; i < 5; ++i) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PlainPass(hits));
        pass = std::min(pass, Seconds(start));
    }
    HitView view(hits.data(), int(hits.size() / 3));
    double total = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (fit(view) != 1) state.SkipWithError("the fit failed");
        total += Seconds(start);
    }
    state.SetComplexityN(state.range(0));
    state.counters["passes"] = total / double(state.iterations()) / pass;
}

void BM_FitCircle(benchmark::State& state) {
    std::vector<double> hits = Rings(int(state.range(0)), 2.0, 2.0, 0.0);
    Run(state, hits, [](const HitView& view) {
        double radius, centre[3];
        char plane;
        return FitCircle(view, radius, centre, 0, plane);
    });
}

void BM_FitCylinder(benchmark::State& state) {
    std::vector<double> hits = Rings(int(state.range(0)), 2.0, 2.0, 5.0);
    Run(state, hits, [](const HitView& view) {
        double diameter, point[3], axis[3], length, form;
        return FitCylinder(view, diameter, point, axis, length, form);
    });
}

void BM_FitCone(benchmark::State& state) {
    std::vector<double> hits = Rings(int(state.range(0)), 3.0, 2.0, 5.0);
    Run(state, hits, [](const HitView& view) {
        double angle, apex[3], axis[3], end1[3], end2[3], length, form;
        return FitCone(view, angle, apex, axis, end1, end2, length, form);
    });
}
}  // namespace

BENCHMARK(BM_FitCircle)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FitCylinder)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FitCone)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
