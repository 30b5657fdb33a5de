// A session of the main window that a test kills: the program's start-up on the home folder given, the
// real table control on the in-process simulated machine, and points measured by DCC moves onto the
// test block's top face. It prints "measured N" once N point features are in the part program, then
// runs on until it is killed or its window closes; then it prints "closed, motors off" or "closed, motors
// on" and ends. Given SAVED, it saves the program with File/Save as "part.OVK" in the system folder once
// it has that many points, and measures on. Given "modal" instead, it opens the report header dialog once
// it has its points, waits in that dialog's modal loop and says how it ended and whether the frame was
// still open then.
#include <QDialog>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include "framework/core/locale.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/docids.h"
#include "framework/gui/modal.h"
#include "framework/gui/winapp.h"
#include "ornvik/app/mainwnd.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "sim/simulator.h"
#include "pumpuntil.h"

namespace {
constexpr UINT kMinusZPoint = 40011;
constexpr double kBallDiameter = 0.1;
constexpr double kAboveFace = 3.4, kBelowFace = 2.8;  // the block's top face lies at z = 3
const double kSpots[][2] = {{12.5, 10.5}, {17.5, 10.5}, {17.5, 12.5}, {12.5, 12.5}, {15.0, 15.8}, {12.5, 15.8}};

bool RunUntil(const std::function<bool()>& done, int maxMs = 30000) { return PumpUntil(done, maxMs); }

int Points(const MainWnd& frame) {
    int n = 0;
    if (const MainObject* program = frame.Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
        n += s.kind == kKindPoint;
        return true;
    });
    return n;
}

int Fail(const char* what) {
    std::fprintf(stderr, "sessionchild: %s\n", what);
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if ((argc != 3 && argc != 4) || !std::getenv("ORNVIK_HOME"))
        return Fail("usage: ORNVIK_HOME=home sessionchild SYSTEMDIR POINTS [SAVED|modal]");
    const CString systemFolder = argv[1];
    const int points = std::atoi(argv[2]);
    const bool modal = argc == 4 && std::strcmp(argv[3], "modal") == 0;
    const int saved = argc == 4 && !modal ? std::atoi(argv[3]) : 0;
    if (points < 1 || points > int(std::size(kSpots))) return Fail("the number of points is out of range");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    AfxForceCLocale();
    AfxEnsureGuiApplication();
    CModalResponderScope answers([](CModalRequest& r) { return r.defaultResult; });

    CSimulatorOptions options;
    options.tableLine = options.headLine = options.mailbox = false;
    options.settings.ballDiameter = kBallDiameter;
    options.settings.preTravel = 0.0;
    options.settings.startHomed = true;
    options.settings.acceleration = 200.0;
    CSimulator sim;
    CString error;
    if (!sim.Start(options, error)) return Fail(error.c_str());
    if (AfxRegisterControlLibrary(ORNVIK_STAGERA_CLIENTLIB, &error) != CTL_OK) return Fail(error.c_str());

    AfxSetProfile(kOrnvikRegistryRoot, COrnvikApp::kProfileName);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Simulated Machine", 0);
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", systemFolder.c_str());
    systemState.systemDir = systemFolder;
    COrnvikApp app;
    if (!app.InitInstance()) return Fail("the program did not start");
    AfxPumpUntilIdle();
    auto& frame = *static_cast<MainWnd*>(app.m_pMainWnd);

    auto* stylus = new Stylus_tp;
    stylus->id = 1;
    stylus->qualType = 0;
    stylus->diameter = kBallDiameter;
    StylusDb& db = TheStylusDb();
    if (!db.AddOrReplace(stylus)) return Fail("no stylus");
    db.SetCurrent(stylus);
    db.SetReferenceStylus(stylus);

    frame.SendMessage(WM_COMMAND, ID_TOGGLE_MOTORS, 0);
    if (!RunUntil([&] { return frame.m_Stagera.IsMotorOn() != FALSE; })) return Fail("the motors stay off");
    frame.Machine().ActivateModeDCC(0);
    frame.Machine().SetProbingSpeed(0.5);
    frame.SetTraverseSpeed(20.0);
    frame.SetTraverseSpeed(-0.02);
    auto inPosition = [&] {
        std::lock_guard lock(sim.Core().mutex);
        return sim.Core().machine.InPosition();
    };
    for (int n = 0; n < points; ++n) {
        const double x = kSpots[n][0], y = kSpots[n][1];
        frame.SendMessage(WM_COMMAND, kMinusZPoint, 0);
        frame.Machine().PerformMove(2, x, y, kAboveFace, 0.0, 0.0, 0.0);
        auto above = [&] {
            std::lock_guard lock(sim.Core().mutex);
            const CSimVec p = sim.Core().machine.TruePosition();
            return std::fabs(p[0] - x) + std::fabs(p[1] - y) + std::fabs(p[2] - kAboveFace) < 1e-5 &&
                   sim.Core().machine.InPosition();
        };
        if (!RunUntil(above)) return Fail("the move above the face did not end");
        frame.Machine().PerformMove(1, x, y, kBelowFace, 0.0, 0.0, 1.0 + 0.0001 * (n + 1) + 0.000001);
        if (!RunUntil([&] { return Points(frame) == n + 1; }) || !RunUntil(inPosition)) return Fail("no point");
        if (n + 1 == saved) {
            frame.Document().programFileName = PathJoin(systemFolder, "part.OVK");
            frame.Document().askFileName = 0;
            frame.SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
            if (!FileExists(frame.Document().programFileName)) return Fail("the program was not saved");
        }
    }
    const int measured = Points(frame);
    auto sayMeasured = [measured] {
        std::printf("measured %d\n", measured);
        std::fflush(stdout);
    };
    std::unique_ptr<CModalResponderScope> inDialog;
    if (modal) {
        // The dialog's own loop runs, as on a screen, until someone ends it.
        inDialog = std::make_unique<CModalResponderScope>([&](CModalRequest& r) -> INT_PTR {
            if (r.kind != ModalKind::Dialog || !r.window) return r.defaultResult;
            sayMeasured();
            const int ended = static_cast<QDialog*>(r.window->GetSafeHwnd())->exec();
            // What the dialog's caller goes on with.
            std::printf("dialog %s, frame %s\n", ended == QDialog::Accepted ? "accepted" : "cancelled",
                        app.m_pMainWnd ? "open" : "closed");
            std::fflush(stdout);
            return ended == QDialog::Accepted ? IDOK : IDCANCEL;
        });
        frame.PostMessage(WM_COMMAND, ID_REPORT_HEADER, 0);
    } else {
        sayMeasured();
    }
    if (!RunUntil([&] { return app.m_pMainWnd == nullptr; }, 600000)) return Fail("not killed");
    std::printf("closed, motors %s\n", sim.Command("status").Find("motors: off") >= 0 ? "off" : "on");
    std::fflush(stdout);
    return 0;
}
