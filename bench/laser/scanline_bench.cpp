// The main window's scan line: two profiles of 480 points read through the line-laser library from the
// simulated machine's scanner over the block's top face, filtered and written as one scan feature, as
// timer 6 collects one every 50 ms during a continuous laser scan (goal: under 1 ms); and the same line by
// turns with the library calls alone that it makes (the density set for each sensor and the two profiles read
// from the simulated scanner), so that the program's own share shows beside them (goal: "own_us" under 300);
// and the line by turns with the program's own part alone, what it does with a recorded line's two profiles
// once the library has read them (goal: "own_us" under 300, "own_share" the part of the line it is).
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <vector>
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/mainwndmeasurehost.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "sim/simulator.h"
#include "guibench.h"

namespace {
struct Session {
    COrnvikApp app;
    CSimulator sim;
    MainWnd* frame = nullptr;

    Session() {
        char home[] = "/tmp/ornvik-bench-scan-XXXXXX";
        if (!mkdtemp(home)) return;
        setenv("ORNVIK_HOME", home, 1);
        CSimulatorOptions options;
        options.tableLine = options.headLine = options.mailbox = options.laserLine = false;
        options.settings.startPosition = {15.0, 13.0, 3.2};
        CString error;
        if (!sim.Start(options, error)) return;
        AfxSetUnansweredModalHandler([](const CModalRequest& request) { return request.defaultResult; });
        if (AfxRegisterControlLibrary(ORNVIK_FAKE_CONTROLS, nullptr) != CTL_OK) return;
        const CString system = CString(home) + "/system/";
        AfxEnsureFolder(system);
        AfxSetProfile(kOrnvikRegistryRoot, COrnvikApp::kProfileName);
        CProfile& profile = AfxGetProfile();
        profile.WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0);
        profile.WriteProfileString("SYSTEM SETTINGS", "Default System Dir", system.c_str());
        profile.WriteProfileString("SYSTEM SETTINGS", "cflags", "2048");
        profile.WriteProfileInt("PROBE SYSTEM", "Density", 480);
        systemState.systemDir = system;
        if (!app.InitInstance()) return;
        frame = static_cast<MainWnd*>(app.m_pMainWnd);
        AfxPumpUntilIdle();
        auto* laser = new Stylus_tp;
        laser->id = 2;
        laser->qualType = 7;
        laser->bay = 480;
        TheStylusDb().AddOrReplace(laser);
        TheStylusDb().SetCurrent(laser);
    }
    ~Session() { sim.Stop(); }
};

void BM_LaserScanLineOf480Points(benchmark::State& state) {
    Session& session = SharedForBenchmarks<Session>();
    if (!session.frame || !session.frame->Measure().LaserScanLine()) {
        state.SkipWithError("no scan line: the window, the library beside the benchmark or the simulator is missing");
        return;
    }
    for (auto _ : state)
        if (session.frame->Measure().LaserScanLine() != 480) {
            state.SkipWithError("a profile of fewer than 480 readings");
            return;
        }
}
BENCHMARK(BM_LaserScanLineOf480Points)->Unit(benchmark::kMicrosecond);

// The library's two calls as the window finds them; false, the benchmark skipped, when there is no scan line.
struct LibraryCalls {
    CMainWndMeasureHost* host = nullptr;
    int (*set)(int, int, int) = nullptr;
    int (*read)(short, int*, double*) = nullptr;

    LibraryCalls(Session& session, benchmark::State& state) {
        host = session.frame ? &session.frame->m_MeasureHost : nullptr;
        set = host ? reinterpret_cast<int (*)(int, int, int)>(host->LaserFunction("laser_set")) : nullptr;
        read = host ? reinterpret_cast<int (*)(short, int*, double*)>(host->LaserFunction("laser_read")) : nullptr;
        if (!set || !read || !session.frame->Measure().LaserScanLine()) {
            state.SkipWithError("no scan line: the window, the library beside the benchmark or the simulator is missing");
            host = nullptr;
        }
    }
    explicit operator bool() const { return host; }
    // The calls of one line, as the scan line makes them, into two profiles; 0 when every call succeeded.
    int ReadLine(double* first, double* second) const {
        const short sensor = short(host->LaserSensor());
        int count = 0;
        set(0, 32, 3);
        set(0, 32, 3);
        const int one = read(sensor, &count, first);
        set(1, 32, 3);
        return one | read(sensor, &count, second);
    }
};

void BM_LaserScanLineAgainstItsLibraryCalls(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Session& session = SharedForBenchmarks<Session>();
    const LibraryCalls calls(session, state);
    if (!calls) return;
    std::vector<double> first(2 * 480), second(2 * 480);
    Clock::duration whole{}, library{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        calls.ReadLine(first.data(), second.data());
        const Clock::time_point t1 = Clock::now();
        if (session.frame->Measure().LaserScanLine() != 480) {
            state.SkipWithError("a profile of fewer than 480 readings");
            return;
        }
        const Clock::time_point t2 = Clock::now();
        library += t1 - t0;
        whole += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["line_us"] = std::chrono::duration<double, std::micro>(whole).count() / n;
    state.counters["library_us"] = std::chrono::duration<double, std::micro>(library).count() / n;
    state.counters["own_us"] = std::chrono::duration<double, std::micro>(whole - library).count() / n;
}
BENCHMARK(BM_LaserScanLineAgainstItsLibraryCalls)->Unit(benchmark::kMicrosecond);

void BM_LaserScanLineAgainstItsOwnPart(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Session& session = SharedForBenchmarks<Session>();
    const LibraryCalls calls(session, state);
    if (!calls) return;
    // One line recorded as the scan line reads it.
    std::vector<double> first(2 * 480), second(2 * 480);
    if (calls.ReadLine(first.data(), second.data()) != 0) {
        state.SkipWithError("the line was not recorded");
        return;
    }
    CAutoFeatureHost& machine = calls.host->AutoFeatureHost();
    machine.GetSoftLimits(10);
    const double at[3] = {machine.GetSoftLimits(11), machine.GetSoftLimits(12), machine.GetSoftLimits(13)};
    CMeasurePart& measure = session.frame->Measure();
    Clock::duration whole{}, own{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const int line = measure.LaserScanLine();
        const Clock::time_point t1 = Clock::now();
        const int taken = measure.TakeLaserLine(first.data(), second.data(), at);
        const Clock::time_point t2 = Clock::now();
        if (line != 480 || taken != 480) {
            state.SkipWithError("a profile of fewer than 480 readings");
            return;
        }
        whole += t1 - t0;
        own += t2 - t1;
    }
    const double n = double(state.iterations());
    state.counters["line_us"] = std::chrono::duration<double, std::micro>(whole).count() / n;
    state.counters["own_us"] = std::chrono::duration<double, std::micro>(own).count() / n;
    state.counters["own_share"] = std::chrono::duration<double>(own) / std::chrono::duration<double>(whole);
}
BENCHMARK(BM_LaserScanLineAgainstItsOwnPart)->Unit(benchmark::kMicrosecond);
}  // namespace
