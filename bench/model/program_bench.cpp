// The part-program file by step count: storing and loading the file layout (goal: under 100 ms each way for
// 10,000 steps), the recovery copy rewritten after every step appended, and a measured step recorded with
// its copy at step 10,001 against step 101 (goal: "ratio" at most 2), and the copy's size while 10,000 steps are
// recorded without a save, against the program written whole (goal: "ratio_max" at most 2 at every step).
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include <sys/stat.h>
#include "framework/core/file.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/tests/mixedprogram.h"

namespace {
// The header step and steps - 1 mixed features.
void BuildProgram(CFeatureHost& host, int steps) { BuildMixedProgram(host, steps - 1); }

void BM_StoreProgram(benchmark::State& state) {
    CFeatureHostStandIn host;
    BuildProgram(host, int(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<BYTE> image = StoreProgramImage(host);
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}

void BM_LoadProgram(benchmark::State& state) {
    CFeatureHostStandIn host;
    BuildProgram(host, int(state.range(0)));
    const std::vector<BYTE> image = StoreProgramImage(host);
    CFeatureHostStandIn loader;
    for (auto _ : state) {
        CMemFile file(image);
        if (!ReadProgramFile(loader, file)) state.SkipWithError("the stored program did not load");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * std::int64_t(image.size()));
}

// A system folder of its own for the copies, removed at the end.
class TempSystemFolder {
public:
    TempSystemFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ornvik-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_path = pattern;
        m_previous = systemState.systemDir;
        systemState.systemDir = pattern + "/";
    }
    ~TempSystemFolder() {
        systemState.systemDir = m_previous;
        std::filesystem::remove_all(m_path);
    }

private:
    std::filesystem::path m_path;
    CString m_previous;
};

// One pass appends range(0) steps behind the header, the recovery copy written after each; the total
// per pass shows how the copy's cost grows with the program.
void BM_RecoveryCopyAfterEachAppendedStep(benchmark::State& state) {
    const int appended = int(state.range(0));
    TempSystemFolder folder;
    CFeatureHostStandIn host;
    CObList& steps = *BuildMixedProgram(host, appended)->steps;
    std::vector<CObject*> all;
    for (POSITION pos = steps.GetHeadPosition(); pos;) all.push_back(steps.GetNext(pos));
    for (auto _ : state) {
        steps.RemoveAll();
        steps.AddTail(all.front());
        for (std::size_t i = 1; i < all.size(); ++i) {
            steps.AddTail(all[i]);
            SaveRecoveryFile(host);
        }
    }
    state.SetItemsProcessed(state.iterations() * appended);
}

// A program of `before` steps and the steps recorded behind it, taken off again after each block.
struct RecordingProgram {
    RecordingProgram(int before, int recordedCount) : steps(*BuildMixedProgram(host, before - 1 + recordedCount)->steps) {
        for (int i = 0; i < recordedCount; ++i) recorded.insert(recorded.begin(), steps.RemoveTail());
    }
    ~RecordingProgram() {
        for (CObject* step : recorded) steps.AddTail(step);
    }
    // One block: the copy written whole, as after a save, then each step recorded with its copy.
    void RecordBlock(std::vector<double>& times) {
        SaveRecoveryFile(host);
        for (CObject* step : recorded) {
            const auto begin = std::chrono::steady_clock::now();
            steps.AddTail(step);
            AppendRecoveryCopy(host);
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        }
        for (std::size_t i = 0; i < recorded.size(); ++i) steps.RemoveTail();
    }
    CFeatureHostStandIn host;
    CObList& steps;
    std::vector<CObject*> recorded;
};

double Median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// Step 101 and step 10,001 in alternating blocks, so that both meet the same load on the disk.
void BM_RecordedStepWithTheCopy(benchmark::State& state) {
    TempSystemFolder folder;
    RecordingProgram small(100, 10), large(10000, 10);
    std::vector<double> smallTimes, largeTimes;
    for (auto _ : state) {
        for (int block = 0; block < 8; ++block) {
            small.RecordBlock(smallTimes);
            large.RecordBlock(largeTimes);
        }
    }
    const double at101 = Median(smallTimes), at10001 = Median(largeTimes);
    state.counters["step101_ms"] = at101 * 1e3;
    state.counters["step10001_ms"] = at10001 * 1e3;
    state.counters["ratio"] = at10001 / at101;
}
// Every 100th step the copy on disk is weighed against the program stored whole at that step.
void BM_RecoveryCopySizeOverTenThousandSteps(benchmark::State& state) {
    TempSystemFolder folder;
    const CString path = systemState.systemDir + kRecoveryFileName;
    double worst = 0.0, last = 0.0, copyBytes = 0.0;
    for (auto _ : state) {
        RecordingProgram program(1, 10000);
        SaveRecoveryFile(program.host);
        worst = 0.0;
        for (std::size_t i = 0; i < program.recorded.size(); ++i) {
            program.steps.AddTail(program.recorded[i]);
            AppendRecoveryCopy(program.host);
            if ((i + 1) % 100) continue;
            struct stat st {};
            if (::stat(path.c_str(), &st) != 0) {
                state.SkipWithError("no recovery copy");
                return;
            }
            state.PauseTiming();
            const double whole = double(StoreProgramImage(program.host).size());
            state.ResumeTiming();
            copyBytes = double(st.st_size);
            last = copyBytes / whole;
            worst = std::max(worst, last);
        }
        program.recorded.clear();
    }
    state.counters["copy_MB"] = copyBytes / 1e6;
    state.counters["ratio_last"] = last;
    state.counters["ratio_max"] = worst;
}
}  // namespace

BENCHMARK(BM_RecoveryCopySizeOverTenThousandSteps)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordedStepWithTheCopy)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreProgram)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProgram)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecoveryCopyAfterEachAppendedStep)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
