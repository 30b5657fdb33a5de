// A headless automatic run of a master of 10,000 program steps that complete at once (unit, format and
// tolerancing steps), from File/Run to the end of the run (goal: under 1 s), on the tests' stand-in machine;
// a Move in a program of 10,000 features with the edit history open: the renumbering, the recovery copy
// and one snapshot (goal: under 150 ms); and the fast-start menu's control check of 200 assigned slots on a
// database of 20 controls, 200 entries and 10,000 run records, loaded once per slot (goal: under 2 s).
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/app/progheader.h"
#include "ornvik/model/featureaccess.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/ctrlfiledata.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/program/programpart.h"
#include "guibench.h"

namespace {
constexpr int kSteps = 10000;
constexpr int kCodes[] = {730, 731, 770, 771, 772, 773, 710, 711, 720, 721};

// One application and main window serve all the benchmarks here, as SharedForBenchmarks hands out
// the session. The frame stays null if any part of the start fails, so each benchmark tests it
// first. What one benchmark does to the documents is still there for the next.
struct Session {
    COrnvikApp app;
    MainWnd* frame = nullptr;

    Session() {
        char home[] = "/tmp/ornvik-bench-run-XXXXXX";
        if (!mkdtemp(home)) return;
        setenv("ORNVIK_HOME", home, 1);
        // Whatever the start asks (no machine is connected) takes its default answer; the run header goes on.
        AfxSetUnansweredModalHandler([](const CModalRequest& request) { return request.defaultResult; });
        // The run header is told apart by the type of its window. A null window makes dynamic_cast
        // give null, so such a request gets the default answer too.
        AfxSetModalResponder([](CModalRequest& request) -> INT_PTR {
            return dynamic_cast<CProgHeader*>(request.window) ? IDOK : request.defaultResult;
        });
        if (AfxRegisterControlLibrary(ORNVIK_FAKE_CONTROLS, nullptr) != CTL_OK) return;
        const CString system = CString(home) + "/system/";
        AfxEnsureFolder(system);
        // The profile, its settings and the system folder must be in place before InitInstance,
        // which starts the application on them.
        AfxSetProfile(kOrnvikRegistryRoot, COrnvikApp::kProfileName);
        CProfile& profile = AfxGetProfile();
        profile.WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0);
        profile.WriteProfileString("SYSTEM SETTINGS", "Default System Dir", system.c_str());
        systemState.systemDir = system;
        if (!app.InitInstance()) return;
        frame = static_cast<MainWnd*>(app.m_pMainWnd);
        // Messages still queued by the start are handled now, so that they fall neither into the
        // filling nor into the first timed run.
        AfxPumpUntilIdle();
        MainObject* program = frame->Document().EnsureProgramObject(1);
        // The header step is added only to an empty program, so the steps that follow never get a
        // second one.
        if (program->steps->IsEmpty()) program->steps->AddTail(NewHeaderStep());
        // The ten codes take turns, so each occurs 1,000 times; with the header the program has at
        // least 10,001 steps.
        for (int i = 0; i < kSteps; ++i)
            program->steps->AddTail(
                NewStepRecord(frame->Document(), std::int16_t(kCodes[i % std::size(kCodes)]), "", 0, 'C', nullptr));
    }
};

void BM_RunOfTenThousandSteps(benchmark::State& state) {
    Session& session = SharedForBenchmarks<Session>();
    if (!session.frame) {
        state.SkipWithError("the main window did not start");
        return;
    }
    for (auto _ : state) {
        session.frame->ProgramRun().OnFileRun();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (session.frame->Document().runStatus.Active() && std::chrono::steady_clock::now() < until) AfxPumpUntilIdle();
        // The loop above also ends when the time is up, so the state is asked again to tell the
        // two cases apart.
        if (session.frame->Document().runStatus.Active()) {
            state.SkipWithError("the run did not end");
            return;
        }
    }
    // The object is fetched again after the runs, not kept from before them, and at least 10,000
    // steps show that the steps were gone through and not cut short.
    const MainObject* results = session.frame->Document().GetProgramObject(1);
    if (!results || results->steps->GetCount() < kSteps) state.SkipWithError("the run did not replay the master");
}
BENCHMARK(BM_RunOfTenThousandSteps)->Unit(benchmark::kMillisecond);

void BM_MoveInTenThousandFeatures(benchmark::State& state) {
    Session& session = SharedForBenchmarks<Session>();
    if (!session.frame) {
        state.SkipWithError("the main window did not start");
        return;
    }
    MainWnd& frame = *session.frame;
    // The session is shared, so program 1 may still hold the steps of the run benchmark. It is
    // deleted and made anew, and pointers to the old one must not be used after this.
    frame.Document().DeleteProgramObject(1);
    MainObject* program = frame.Document().EnsureProgramObject(1);
    program->steps->AddTail(NewHeaderStep());
    for (int i = 0; i < kSteps; ++i) {
        const double p[3] = {double(i), 0.0, 0.0}, dir[3] = {1.0, 0.0, 0.0};
        PointParams params;
        params.raw = params.location = params.compensated = p;
        params.direction = dir;
        params.approach = params.plane = '6';
        // Appended directly: the feature factory writes the recovery copy after each one.
        program->steps->AddTail(NewPointFeature(frame.Document(), params));
    }
    // The points were appended without the feature factory's own bookkeeping, so they are numbered
    // in one go before a feature is moved.
    RenumberFeatures(frame.Document());
    CProgramEdit& edit = frame.Program().Edit();
    // The call is a toggle and would close a history that is already open, hence the test before
    // it. The same test afterwards finds out whether it opened.
    if (!edit.GetEditHistory()) edit.OnToggleEditHistory();
    if (!edit.GetEditHistory()) {
        state.SkipWithError("the edit history did not open");
        return;
    }
    // The program is not put back between passes, so each move works on the order that the moves
    // before it left.
    for (auto _ : state)
        if (!edit.MoveFeature(kSteps / 2, 1)) {
            state.SkipWithError("the move was refused");
            return;
        }
    // The history is closed so that the shared session does not carry it into the next benchmark.
    edit.CloseEditHistory();
}
BENCHMARK(BM_MoveInTenThousandFeatures)->Unit(benchmark::kMillisecond);
}  // namespace

void BM_ControlCheckOfTwoHundredSlots(benchmark::State& state) {
    constexpr int kControls = 20, kSlots = 200, kRuns = 10000;
    Session& session = SharedForBenchmarks<Session>();
    if (!session.frame) {
        state.SkipWithError("the main window did not start");
        return;
    }
    MainWnd& frame = *session.frame;
    CProgramPart& part = frame.Program();
    // The entries, the run records and the lookup all take their file names from here, so number 7
    // is /parts/P007.OVK in each of them.
    auto fileOf = [](int number) { return FormatString("/parts/P%03d.OVK", number); };
    if (part.LoadCtrlFileDb() != 1) {
        state.SkipWithError("no database");
        return;
    }
    // The records belong to program object 3, which is reached only after the load above has
    // succeeded. The reference ends with the DeleteProgramObject(3) below and must not be used
    // after it.
    CDataArray& records = *frame.Document().GetProgramObject(3)->GetHeaderStep()->attributes;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    for (int c = 0; c < kControls; ++c) {
        CCtrlFileMasterRecord master;
        master.name = FormatString("/masters/M%02d.OVK", c);
        master.active = 1;
        master.maxRunCount = kRuns;
        records.SetMasterRecord(master);
    }
    // The 200 files are dealt out over the 20 controls, ten to each: numbers 1, 21, 41 and so on
    // go to M01, and 20, 40 up to 200 go to M00.
    for (int number = 1; number <= kSlots; ++number)
        records.StoreCtrlFileData(1, now, FormatString("/masters/M%02d.OVK", number % kControls), fileOf(number), 0, 0,
                                  number, false);
    for (int run = 0; run < kRuns; ++run) {
        // The runs go round the files: run 0 and run 200 both belong to number 1, so each file
        // gets 50 records and each control 500. The control is derived as for the entries, so a
        // run always names the control its file was stored under.
        const int number = run % kSlots + 1;
        records.SetRunRecord(FormatString("/masters/M%02d.OVK", number % kControls), fileOf(number), number,
                             now + COleDateTimeSpan(0, 0, 0, run), now, "", "", "", 1);
    }
    // The database is saved before its object is deleted, because the checks get it back through
    // the load callback.
    part.SaveCtrlFileDb();
    frame.Document().DeleteProgramObject(3);
    // The checks reach the database only through these two callbacks. They hold the program part
    // by reference, and it lives in the main window, which outlasts the checks.
    CCtrlFileChecks checks(frame.Document(), [&part] { return part.LoadCtrlFileDb(); },
                           [&part] { return part.SaveCtrlFileDb(); });
    for (auto _ : state) {
        // The callback turns a page and slot into a file number and that into a name, which must
        // match the stored entries for a control to be found.
        const auto reached = checks.ReachedControls(
            [&](int page, int slot) { return fileOf(FastStartFileNumber(page, slot)); });
        benchmark::DoNotOptimize(reached.names.size());
    }
}
BENCHMARK(BM_ControlCheckOfTwoHundredSlots)->Unit(benchmark::kMillisecond)->Iterations(1);
