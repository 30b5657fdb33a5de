// One step entering the program through the main window, with its recovery copy, at step 10,001 against
// step 101 (goal: "ratio", of the processor time, at most 1.2 on every path; "wall_ratio" with the disk's sync): a measured step appended and its copy appended to, a
// step added through the main window as the run, the recall and the library do, and a construction
// recorded with its two sources. The blocks of the two lengths alternate, so that both meet the same load;
// each entry syncs its record to the disk, so the times are the disk's as much as the program's.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <functional>
#include <time.h>
#include "ornvik/app/mainwnd.h"
#include "ornvik/construct/constructing.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "guibench.h"
#include "mainwindowbench.h"

namespace {
// Settings of the machine's start: no simulated machine is started beside the window.
void NoSimulator(CProfile& profile) { profile.WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0); }

struct Window : MainWindowSession {
    Window() : MainWindowSession("recording", NoSimulator) {}
};

ent_tp* NewPoint(MainWnd& frame, int i) {
    const double p[3] = {double(i % 100), double(i / 100), 0.0}, dir[3] = {0.0, 0.0, 1.0};
    PointParams params;
    params.raw = params.location = params.compensated = p;
    params.direction = dir;
    params.approach = params.plane = '6';
    return NewPointFeature(frame.Document(), params);
}

// The processor time of this thread: the program's own work, without the wait for the disk's sync.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// A program of the header and `steps` points that a block of entries extends and gives back again.
class Program {
public:
    Program(MainWnd& frame, int steps) : m_frame(frame) {
        m_steps.AddTail(NewHeaderStep());
        for (int i = 0; i < steps; ++i) m_steps.AddTail(NewPoint(frame, i));
    }
    ~Program() {
        MainObject* program = m_frame.Document().EnsureProgramObject(1);
        if (program->steps == &m_steps) program->steps = m_kept;
        while (!m_steps.IsEmpty()) delete static_cast<ent_tp*>(m_steps.RemoveTail());
    }
    // The copy written whole, as after a save, then five entries timed one by one.
    void Block(const std::function<void(MainWnd&)>& entry, std::vector<double>& times, std::vector<double>& cpu) {
        MainObject* program = m_frame.Document().EnsureProgramObject(1);
        if (program->steps != &m_steps) m_kept = program->steps;
        program->steps = &m_steps;
        const int before = int(m_steps.GetCount());
        SaveRecoveryFile(m_frame.Document());
        for (int i = 0; i < 5; ++i) {
            const double cpuBegin = ThreadSeconds();
            const auto begin = std::chrono::steady_clock::now();
            entry(m_frame);
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
            cpu.push_back(ThreadSeconds() - cpuBegin);
        }
        while (int(m_steps.GetCount()) > before) delete static_cast<ent_tp*>(m_steps.RemoveTail());
        program->steps = m_kept;
        m_kept = nullptr;
        SaveRecoveryFile(m_frame.Document());
    }

private:
    MainWnd& m_frame;
    CObList m_steps;
    CObList* m_kept = nullptr;
};

double Median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

void Compare(benchmark::State& state, const std::function<void(MainWnd&)>& entry) {
    Window& window = SharedForBenchmarks<Window>();
    if (!window.frame) {
        state.SkipWithError("the main window did not start");
        return;
    }
    std::vector<double> small, large, smallCpu, largeCpu;
    {
        Program at101(*window.frame, 100), at10001(*window.frame, 10000);
        for (auto _ : state)
            // Short blocks, many of them: the disk's sync time comes and goes in bursts.
            for (int block = 0; block < 30; ++block) {
                at101.Block(entry, small, smallCpu);
                at10001.Block(entry, large, largeCpu);
            }
    }
    state.counters["step101_ms"] = Median(small) * 1e3;
    state.counters["step10001_ms"] = Median(large) * 1e3;
    state.counters["wall_ratio"] = Median(large) / Median(small);
    state.counters["cpu101_ms"] = Median(smallCpu) * 1e3;
    state.counters["cpu10001_ms"] = Median(largeCpu) * 1e3;
    state.counters["ratio"] = Median(largeCpu) / Median(smallCpu);
}

void BM_MeasuredStep(benchmark::State& state) {
    Compare(state, [](MainWnd& frame) {
        ent_tp* record = AddFeature(frame.Document(), NewPoint(frame, 7));
        frame.Document().AnnounceCompleted(record, FeatureCompletion::kJournaled);
    });
}
BENCHMARK(BM_MeasuredStep)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StepAddedThroughTheMainWindow(benchmark::State& state) {
    Compare(state, [](MainWnd& frame) { frame.AddFeature(NewPoint(frame, 7)); });
}
BENCHMARK(BM_StepAddedThroughTheMainWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// The construction's record appended, then its sources (the two steps before it) recorded and its results
// line given.
void BM_ConstructedStep(benchmark::State& state) {
    Compare(state, [](MainWnd& frame) {
        CObList& steps = *frame.Document().GetProgramObject(1)->steps;
        POSITION pos = steps.GetTailPosition();
        const int second = static_cast<const ent_tp*>(steps.GetPrev(pos))->GetUniqueId();
        const int first = static_cast<const ent_tp*>(steps.GetPrev(pos))->GetUniqueId();
        ent_tp* record = AddFeature(frame.Document(), NewPoint(frame, 7));
        frame.Construct().Constructing().StoreConstructionSources(record, first, second);
    });
}
BENCHMARK(BM_ConstructedStep)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
