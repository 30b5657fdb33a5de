// A feature's motion path run against the simulated machine through the client-library table control,
// created by its class identifier and called through CStagera: the machine carries out the moves in
// order under their tags, and the hit comes back through the Point event with its tag.
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <thread>
#include "controls/stagera/stageraids.h"
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "ornvik/machine/machinetarget.h"
#include "ornvik/machine/motionhost.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/pathexecute.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornvik/model/systemstate.h"
#include "sim/simulator.h"

namespace {
// Half a diameter of 0.0787402, about 0.03937. The fixture's host reports it as the stylus radius,
// so it enters both expected z values of the first test: the target below the surface and the hit
// above it.
constexpr double kBallRadius = 0.0787402 / 2;

struct CHostEvent {
    DISPID dispid;
    COleVariantArray args;
};

// The program's side: the container of the table control, which keeps its events, and the move
// primitive as the main window has it.
class CSimHost : public CWnd, public CMotionHost {
public:
    BOOL OnControlEvent(UINT, DISPID dispid, const COleVariantArray& args) override {
        events.push_back({dispid, args});
        return TRUE;
    }
    // Gives copies in the order of arrival, so back() of the result is the latest event of that
    // kind. ShownAt relies on this.
    std::vector<CHostEvent> Of(DISPID dispid) const {
        std::vector<CHostEvent> out;
        for (const CHostEvent& e : events)
            if (e.dispid == dispid) out.push_back(e);
        return out;
    }

    // The kind picks the control's method and which arguments count: r matters for the rotary move
    // alone, hold for the hold move alone, and the stand-off and intermediate kinds share
    // AbsoluteMove. rec goes on as the move's tag, except for the rotary move, which passes none.
    // A known kind answers 1 whatever the control returned; an unknown one answers -1 and moves
    // nothing.
    int PerformMove(int kind, double x, double y, double z, double r, double hold, double rec) override {
        switch (kind) {
            case kMeasureMove: table.MeasurementMove(x, y, z, rec); break;
            case kStandOffMove:
            case kIpMove: table.AbsoluteMove(x, y, z, rec); break;
            case kHoldMove: table.AbsoluteMoveHold(x, y, z, rec, hold); break;
            case kRotaryMove: table.AbsoluteRotaryMove(r); break;
            default: return -1;
        }
        return 1;
    }
    // The host's convention is 1 or -1, so any result other than S_OK counts as a refusal.
    int SetTraverseSpeed(double speed) override { return table.SetTraverseSpeed(speed) == S_OK ? 1 : -1; }
    int SetProbingSpeed(double speed) override { return table.SetProbingSpeed(speed) == S_OK ? 1 : -1; }
    // Readiness here is the control's homed state, which is how startHomed in StartMachine reaches
    // the path code.
    bool CheckDccReady() override { return table.IsHomed() != FALSE; }
    bool IsDccMode() const override { return true; }
    double GetMachineRotary() const override { return 0.0; }
    double GetCurrentStylusRadius() const override { return kBallRadius; }
    void GetStylusTipOffset(int, double out[3]) const override { out[0] = out[1] = out[2] = 0.0; }
    bool WobbleSystemAvailable() const override { return false; }
    void RotateAboutWobbleAxis(double[3], double) const override {}
    void UncompensateTarget(double&, double&, double&) const override {}
    const view_tp* FindClearanceCs(int, std::int16_t&) const override { return nullptr; }
    void SetClearanceCsNumber(int) override {}
    void RefusePath(UINT) override {}

    CStagera table;
    std::vector<CHostEvent> events;
};

class PathSimTest : public GuiTest {
protected:
    // The steps build on each other: the simulator runs before the control starts, the library is
    // registered before the control is created from it, and the host window exists before it
    // becomes the parent. A failed ASSERT leaves only this helper, so each test must look at
    // HasFatalFailure before going on.
    void StartMachine(bool homed) {
        // From here on time passes only through CClock::Advance, which RunUntil calls.
        CClock::SetManual(true);
        AfxEnsureFolder(AfxGetDefaultSystemFolder());
        CSimulatorOptions options;
        options.settings.startHomed = homed;
        // The user-interface thread's calls wait for the controller while the clock stands: it answers at once.
        options.settings.servoPeriodMs = 0;
        options.tableLine = options.headLine = options.mailbox = false;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
        ASSERT_EQ(AfxRegisterControlLibrary(STAGERA_LIBRARY, &error), CTL_OK) << error;
        ASSERT_TRUE(m_host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 100), nullptr, 0));
        ASSERT_TRUE(m_host.table.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 99, 12), &m_host, 6))
            << m_host.table.GetControlErrorText();
        m_host.table.Start();
        m_host.table.MotorsOn();
        m_host.table.ModeDCC();
        // The three commands above are requests; the clock has to be stepped until the control
        // reports both states.
        ASSERT_TRUE(RunUntil([&] { return m_host.table.IsMotorOn() && m_host.table.IsDCC() == 1; }));
    }
    // Undoes the set-up backwards, the child window before its parent and both before the
    // simulator stops. The IsWindow tests are needed because StartMachine may have ended halfway.
    void TearDown() override {
        if (m_host.table.IsWindow()) m_host.table.DestroyWindow();
        if (m_host.IsWindow()) m_host.DestroyWindow();
        m_sim.Stop();
        GuiTest::TearDown();
    }

    // A snapshot taken under the simulator's mutex, which is released again on return, so the
    // simulator is not held up while the test works with the value.
    double MachineTag() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.Tag();
    }
    // Steps the clock until the condition holds, giving the control's thread a moment after each step,
    // and notes every new tag the machine works under.
    bool RunUntil(const std::function<bool()>& done, int maxSteps = 4000) {
        // Messages are pumped before the condition is tested, so events already posted count in
        // the same step. Giving up after the default 4000 steps takes at least 12 seconds of real
        // time, 3 ms a step.
        for (int i = 0; i < maxSteps; ++i) {
            AfxPumpUntilIdle();
            const double tag = MachineTag();
            // Zero is passed over and a repeated tag is kept once, so samples 0, a, a, 0, a, b are
            // noted as a, b.
            if (tag != 0.0 && (m_tags.empty() || m_tags.back() != tag)) m_tags.push_back(tag);
            if (done()) return true;
            CClock::Advance(20);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
            while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
        }
        // The loop ends on an advance, so the condition gets one last test after it.
        return done();
    }
    // Compares only the latest position event, each axis within 1e-4, and is false until the first
    // one has come.
    bool ShownAt(double x, double y, double z) const {
        const std::vector<CHostEvent> dro = m_host.Of(eventidDROUpdate);
        if (dro.empty()) return false;
        const COleVariantArray& a = dro.back().args;
        return std::fabs(a[0].ToDouble() - x) < 1e-4 && std::fabs(a[1].ToDouble() - y) < 1e-4 &&
               std::fabs(a[2].ToDouble() - z) < 1e-4;
    }

    // Members are destroyed in reverse order, so the host with its table control goes before the
    // simulator.
    CSimulator m_sim;
    CSimHost m_host;
    std::vector<double> m_tags;
};
}  // namespace

TEST_F(PathSimTest, AFeaturePathRunsInOrderAndItsHitComesBackThroughPoint) {
    StartMachine(true);
    if (HasFatalFailure()) return;
    // Enters the measuring move's target as the last 0.1 in the expected z below.
    overTravel = 0.1;
    constexpr unsigned kFeature = 3;
    CPmacArray path;
    path.AddIP(4, 4, 8, 0, 0, 1);
    path.AddSO(4, 4, 7, 0, 0, 1);
    path.AddMP(4, 4, 6.5, 0, 0, 1);
    path.AddSO(4, 4, 7, 0, 0, 1);
    path.AddIP(5, 5, 8, 0, 0, 1);
    // Zero-based index of the measuring point added third.
    constexpr int kMp = 2;

    // As the feature's motion executor: up to the hit, the measuring move, then the rest.
    ASSERT_EQ(ExecutePath(m_host, &path, kFeature, 0, kMp, 0), 1);
    double x, y, z, r;
    // The approach from the stand-off at z 7 to the nominal 6.5 is carried on by the ball radius
    // and the over-travel: 6.5 - 0.03937 - 0.1 = 6.36063.
    GetMachineTarget(m_host, *path.PointAt(kMp), path.PointAt(kMp - 1), x, y, z, r);
    EXPECT_NEAR(z, 7 - 0.5 - kBallRadius - 0.1, 1e-12);
    // The point is requested before the measuring move is sent, so that the hit on the way finds a
    // request waiting.
    ASSERT_EQ(m_host.table.ReqPts(1), S_OK);
    ASSERT_EQ(m_host.PerformMove(CMotionHost::kMeasureMove, x, y, z, r, 0, MakeMoveTag(kFeature, kMp, 1)), 1);
    ASSERT_EQ(ExecutePath(m_host, &path, kFeature, kMp + 1, path.GetSize(), 0), 1);
    // The hit arrives while two moves are still to come. Waiting for the last position as well
    // lets their tags be noted.
    ASSERT_TRUE(RunUntil([&] { return !m_host.Of(eventidPoint).empty() && ShownAt(5, 5, 8); }));

    std::vector<int> steps;
    for (double tag : m_tags) {
        const MoveTagParts parts = DecodeMoveTag(tag);
        EXPECT_EQ(parts.feature, int(kFeature));
        EXPECT_EQ(parts.stylus, 1);
        steps.push_back(parts.step);
    }
    // Decoded steps count from one: path index 0 comes back as 1, and the measuring point at index
    // 2 as 3.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));

    const std::vector<CHostEvent> points = m_host.Of(eventidPoint);
    ASSERT_EQ(points.size(), 1u);
    // The surface is met at 6.5 and the event gives a z one ball radius higher, 6.53937, so the
    // radius has not been taken off.
    EXPECT_NEAR(points[0].args[2].ToDouble(), 6.5 + kBallRadius, 0.002);
    EXPECT_EQ(points[0].args[4].ToShort(), kPointMeasured);
    const MoveTagParts hit = DecodeMoveTag(points[0].args[5].ToDouble());
    EXPECT_EQ(hit.feature, int(kFeature));
    EXPECT_EQ(hit.step, kMp + 1);
    EXPECT_TRUE(m_host.Of(eventidDCCError).empty());
}

TEST_F(PathSimTest, NothingMovesWhenTheMachineIsNotHomed) {
    StartMachine(false);
    if (HasFatalFailure()) return;
    CPmacArray path;
    path.AddIP(4, 4, 8, 0, 0, 1);
    path.AddSO(4, 4, 7, 0, 0, 1);
    EXPECT_EQ(ExecutePath(m_host, &path, 1, 0, path.GetSize(), 0), 0);
    // The condition is never met, so all 200 steps run and any move wrongly sent would have time
    // to show its tag.
    RunUntil([] { return false; }, 200);
    EXPECT_TRUE(m_tags.empty());
}
