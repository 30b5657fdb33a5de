// One scan line's calls of the line-laser library over the simulated machine's socket: the density set for
// each sensor and a 480-point profile read from each, as the scan line collects them. The scan line runs
// every 50 ms during a continuous scan; its whole goal is under 1 ms.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <vector>
#include "framework/core/paths.h"
#include "platform/laser/rpslaser.h"
#include "sim/simscanner.h"
#include "sim/simulator.h"

namespace {
CString BesideMe(const char* name) {
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    return n > 0 ? PathJoin(PathFolder(CString(exe, size_t(n))), name) : CString(name);
}
}  // namespace

static void BM_ScanLineOverTheBlock(benchmark::State& state) {
    const std::string home = (std::filesystem::temp_directory_path() / ("bench_laser_" + std::to_string(::getpid()))).string();
    setenv("ORNVIK_HOME", home.c_str(), 1);
    CSimulatorOptions options;
    options.tableLine = options.headLine = options.mailbox = options.laserLine = false;
    options.settings.startPosition = {15.0, 13.0, 3.2};
    CSimulator sim;
    CString error;
    void* lib = ::dlopen(BesideMe("libRPSLaser.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib || !sim.Start(options, error)) {
        state.SkipWithError(lib ? error.c_str() : "libRPSLaser.so is not beside the benchmark");
        return;
    }
    auto init = reinterpret_cast<int (*)(const char*)>(::dlsym(lib, "laser_init"));
    auto set = reinterpret_cast<int (*)(int, int, int)>(::dlsym(lib, "laser_set"));
    auto read = reinterpret_cast<int (*)(short, int*, double*)>(::dlsym(lib, "laser_read"));
    std::vector<double> first(2 * LASER_PROFILE_RECORDS), second(2 * LASER_PROFILE_RECORDS);
    int count = 0;
    const bool ready = init("") == LASER_OK;
    if (!ready) state.SkipWithError("the scanner does not answer");
    for (auto _ : state) {
        if (!ready) break;
        set(0, 32, 3);
        set(0, 32, 3);
        const bool one = read(2, &count, first.data()) == LASER_OK && count == 480;
        set(1, 32, 3);
        if (!one || read(2, &count, second.data()) != LASER_OK) {
            state.SkipWithError("no profile");
            break;
        }
        benchmark::DoNotOptimize(second.data());
    }
    sim.Stop();
    ::dlclose(lib);
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_ScanLineOverTheBlock)->Unit(benchmark::kMicrosecond);

// The simulator's share: one 480-point profile cut from the default scene over the block's top face.
static void BM_ProfileCutFromTheScene(benchmark::State& state) {
    CSimScene scene;
    CString error;
    if (!scene.Load(DefaultScenePath(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    CSimScanner scanner(1);
    scanner.Set(-1, 32, 3);
    std::vector<CSimScanner::CPoint> profile;
    for (auto _ : state) {
        scanner.Read(0, scene, {{15.0, 13.0, 3.2}, 0, 0}, 0.00004, profile);
        benchmark::DoNotOptimize(profile.data());
    }
}
BENCHMARK(BM_ProfileCutFromTheScene)->Unit(benchmark::kMicrosecond);
