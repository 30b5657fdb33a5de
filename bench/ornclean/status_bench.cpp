// One status update of the motor test against the simulated machine over its socket, through the controller
// library loaded by name: the four exchanges (snapshot request, handshake, status word, five values) with the
// machine's default 20 ms servo period; goal under 20 ms. The snapshot request is answered at the controller's
// next update, so the updates come at the dialog's own pace (its 200 ms timer and 50 ms pause, not counted),
// which sets where in the servo period a request falls; back to back, every request would wait a whole period.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>
#include "ornclean/pc104testdlg.h"
#include "platform/pmac/protocol/pmacloader.h"
#include "sim/simulator.h"

namespace {
struct Link {
    CSimulator sim;
    CPmacLibrary library;
    bool open = false;
    Link() {
        char home[] = "/tmp/ornvik-bench-pc104-XXXXXX";
        if (!mkdtemp(home)) return;
        setenv("ORNVIK_HOME", home, 1);
        CSimulatorOptions options;
        options.tableLine = options.headLine = options.mailbox = options.laserLine = false;
        CString error;
        open = sim.Start(options, error) && library.Load(error, "libPmac.so", CPmacLibrary::DeviceEntries) &&
               library.OpenPmacDevice(0);
    }
    ~Link() {
        if (open) library.ClosePmacDevice(0);
    }
};

void BM_StatusUpdate(benchmark::State& state) {
    static Link link;
    if (!link.open) {
        state.SkipWithError("the simulated machine did not answer");
        return;
    }
    auto send = [](const CString& line) {
        char reply[256] = {};
        link.library.PmacGetResponseExA(0, reply, 255, line.c_str());
        return CString(reply);
    };
    DWORD status = 0;
    double values[5];
    using ornclean::CPc104TestDlg;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(CPc104TestDlg::kStatusMs + CPc104TestDlg::kSettleMs));
        state.ResumeTiming();
        if (!ornclean::ReadControllerStatus(send, status, values, 0, CPc104TestDlg::kHandshakeLimitMs)) {
            state.SkipWithError("the handshake did not clear");
            return;
        }
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_StatusUpdate)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
