// Circle, cylinder and cone fits of 1,000 to 1,000,000 noisy hits, taken as rings and in random order (circles
// also over a quarter turn), against two plain passes over the same hits measured beside them: "passes" is a
// fit's time in passes that take each hit's distance from the known axis, "sums" in passes that only add up the
// hits' coordinates. Beside them the same cylinders fitted by Ceres Solver from the
// same start and objective (the orthogonal distances), with "ratio" our fit's time over Ceres's.
#include <benchmark/benchmark.h>
#include <ceres/ceres.h>
#include <algorithm>
#include <ctime>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>
#include "ornvik/geometry/fit.h"
#include "ornvik/geometry/fitsolver.h"
#include "ornvik/geometry/fitstart.h"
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

// Rings of hits at random angles over the arc (radians) from height 0 to length, radius r0 at the bottom and r1
// at the top; or the same hits in random order.
std::vector<double> Hits(int hits, bool shuffled, double r0, double r1, double length, double arc = 2 * kPi) {
    Shape s;
    const int rings = hits >= 100000 ? 1000 : 10;
    const int perRing = hits / rings;
    std::mt19937 random{unsigned(hits)};
    std::uniform_real_distribution<double> angle(0.0, arc);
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
    if (shuffled)
        for (int i = int(out.size() / 3) - 1; i > 0; --i) {
            int j = std::uniform_int_distribution<int>(0, i)(random);
            for (int c = 0; c < 3; ++c) std::swap(out[size_t(3 * i + c)], out[size_t(3 * j + c)]);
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

// The hits' coordinates added up, four running sums at a time so that the pass runs at the speed of memory.
double CoordinateSum(const std::vector<double>& hits) {
    double sum[4] = {0.0, 0.0, 0.0, 0.0};
    size_t i = 0;
    for (; i + 4 <= hits.size(); i += 4)
        for (int c = 0; c < 4; ++c) sum[c] += hits[i + size_t(c)];
    for (; i < hits.size(); ++i) sum[0] += hits[i];
    return sum[0] + sum[1] + sum[2] + sum[3];
}

// The thread's processor time: on a shared machine the fit and the passes beside it then count alike.
double Now() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

double Seconds(double since) { return Now() - since; }

// The fastest of a few plain passes.
template <class Pass>
double PassSeconds(const std::vector<double>& hits, Pass pass, int times = 5) {
    double fastest = 1e300;
    for (int i = 0; i < times; ++i) {
        const double start = Now();
        benchmark::DoNotOptimize(pass(hits));
        fastest = std::min(fastest, Seconds(start));
    }
    return fastest;
}

double PassSeconds(const std::vector<double>& hits) { return PassSeconds(hits, PlainPass); }

HitView View(const std::vector<double>& hits) { return HitView(hits.data(), int(hits.size() / 3)); }

int FitCylinderOf(const std::vector<double>& hits, double& diameter) {
    double point[3], axis[3], length, form;
    return FitCylinder(View(hits), diameter, point, axis, length, form);
}

int FitConeOf(const std::vector<double>& hits) {
    double angle, apex[3], axis[3], end1[3], end2[3], length, form;
    return FitCone(View(hits), angle, apex, axis, end1, end2, length, form);
}

// The counters compare the fastest fit with the fastest passes, each pass taken beside a fit: the memory that
// other work on the machine shares then slows both alike.
template <class Fit>
void Run(benchmark::State& state, const std::vector<double>& hits, Fit fit) {
    double pass = PassSeconds(hits), sum = PassSeconds(hits, CoordinateSum), fastest = 1e300;
    for (auto _ : state) {
        const double start = Now();
        if (fit(hits) != 1) state.SkipWithError("the fit failed");
        fastest = std::min(fastest, Seconds(start));
        state.PauseTiming();
        pass = std::min(pass, PassSeconds(hits, PlainPass, 1));
        sum = std::min(sum, PassSeconds(hits, CoordinateSum, 1));
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["passes"] = fastest / pass;
    state.counters["sums"] = fastest / sum;
}

int FitCircleOf(const std::vector<double>& hits) {
    double radius, centre[3];
    char plane;
    return FitCircle(View(hits), radius, centre, 0, plane);
}

void BM_FitCircle(benchmark::State& state) { Run(state, Hits(int(state.range(0)), false, 2.0, 2.0, 0.0), FitCircleOf); }

void BM_FitCircleShuffled(benchmark::State& state) {
    Run(state, Hits(int(state.range(0)), true, 2.0, 2.0, 0.0), FitCircleOf);
}

void BM_FitCircleQuarterTurn(benchmark::State& state) {
    Run(state, Hits(int(state.range(0)), true, 2.0, 2.0, 0.0, kPi / 2), FitCircleOf);
}

void BM_FitCylinderRings(benchmark::State& state) {
    Run(state, Hits(int(state.range(0)), false, 2.0, 2.0, 5.0), [](const std::vector<double>& hits) {
        double diameter;
        return FitCylinderOf(hits, diameter);
    });
}

void BM_FitCylinderShuffled(benchmark::State& state) {
    Run(state, Hits(int(state.range(0)), true, 2.0, 2.0, 5.0), [](const std::vector<double>& hits) {
        double diameter;
        return FitCylinderOf(hits, diameter);
    });
}

void BM_FitConeRings(benchmark::State& state) {
    Run(state, Hits(int(state.range(0)), false, 3.0, 2.0, 5.0), FitConeOf);
}

void BM_FitConeShuffled(benchmark::State& state) {
    Run(state, Hits(int(state.range(0)), true, 3.0, 2.0, 5.0), FitConeOf);
}

// Ceres's residual: a hit's distance from the axis (a point and a unit direction, kept so by Ceres's line
// manifold, the point normal to the direction) minus the radius.
struct AxisDistance {
    double x[3];
    template <class T>
    bool operator()(const T* line, const T* radius, T* residual) const {
        const T w[3] = {x[0] - line[0], x[1] - line[1], x[2] - line[2]};
        const T* d = line + 3;
        const T c[3] = {w[1] * d[2] - w[2] * d[1], w[2] * d[0] - w[0] * d[2], w[0] * d[1] - w[1] * d[0]};
        residual[0] = ceres::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) - radius[0];
        return true;
    }
};

// The start our fit keeps: of its starts, the one with the least sum of squares on the pick of the hits.
FitVector CylinderStart(const FitScaledHits& all, const FitMatrix& sample) {
    FitVector sections, best;
    FitCylinderStart(all.Ends(), sample, sections);
    double least = 1e300;
    for (FitVector& start : FitStarts(kFitKindCylinder, sample, sections))
        if (double sum = FitSumSquares(kFitKindCylinder, sample, start); sum < least) {
            least = sum;
            best = start;
        }
    return best;
}

// Ceres from that start on the same centred, scaled hits, stopping on the same relative step.
void CeresCylinder(benchmark::State& state, bool shuffled) {
    const std::vector<double> hits = Hits(int(state.range(0)), shuffled, 2.0, 2.0, 5.0);
    const double pass = PassSeconds(hits);
    FitScaledHits all;
    std::vector<FitMatrix> samples;
    FitLoadHits(View(hits), 6, all, samples);
    const FitVector start = CylinderStart(all, samples.front());
    double ours = 0.0, diameter = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double begin = Now();
        FitCylinderOf(hits, diameter);
        ours += Seconds(begin) / 3;
    }
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Ceres's line: the point, then the direction.
        double line[6], radius = start[7];
        for (int c = 0; c < 3; ++c) {
            line[c] = start[c + 4];
            line[c + 3] = start[c + 1];
        }
        ceres::Problem problem;
        for (int i = 0; i < all.GetRows(); ++i) {
            auto* distance = new AxisDistance;
            all.Row(i, distance->x);
            problem.AddResidualBlock(new ceres::AutoDiffCostFunction<AxisDistance, 1, 6, 1>(distance), nullptr, line,
                                     &radius);
        }
        problem.SetManifold(line, new ceres::LineManifold<3>);
        ceres::Solver::Options options;
        options.linear_solver_type = ceres::DENSE_NORMAL_CHOLESKY;
        options.num_threads = 1;
        options.parameter_tolerance = 1e-6;
        options.function_tolerance = 1e-16;
        options.gradient_tolerance = 1e-16;
        ceres::Solver::Summary summary;
        state.ResumeTiming();
        const double begin = Now();
        ceres::Solve(options, &problem, &summary);
        total += Seconds(begin);
        if (!summary.IsSolutionUsable() || std::fabs(2 * radius * all.scale - diameter) > 1e-6 * diameter)
            state.SkipWithError("Ceres found another cylinder");
    }
    const double ceres = total / double(state.iterations());
    state.SetComplexityN(state.range(0));
    state.counters["passes"] = ceres / pass;
    state.counters["ratio"] = ours / ceres;
}

void BM_CeresCylinderRings(benchmark::State& state) { CeresCylinder(state, false); }
void BM_CeresCylinderShuffled(benchmark::State& state) { CeresCylinder(state, true); }
}  // namespace

namespace {
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
}  // namespace

BENCHMARK(BM_FitCircle)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FitCircleShuffled)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitCircleQuarterTurn)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitCylinderRings)->Apply(Sizes);
BENCHMARK(BM_FitCylinderShuffled)->Apply(Sizes);
BENCHMARK(BM_FitConeRings)->Apply(Sizes);
BENCHMARK(BM_FitConeShuffled)->Apply(Sizes);
BENCHMARK(BM_CeresCylinderRings)->Apply(Sizes);
BENCHMARK(BM_CeresCylinderShuffled)->Apply(Sizes);
