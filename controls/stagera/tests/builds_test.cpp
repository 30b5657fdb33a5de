// The same host on all three builds of the table control: each registered in turn under the one
// class identifier, created by the host's control hosting, driven by dispatch id against the
// simulated machine, and unloaded while its thread runs. Where the builds differ, each is held to its own.
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <thread>
#include "controls/stagera/stageraids.h"
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "framework/gui/controlregistry.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"
#include "platform/pmac/protocol/pmacloader.h"
#include "platform/pmac/protocol/serialframe.h"
#include "platform/serial/serialport.h"
#include "sim/simulator.h"

namespace {
struct CBuild {
    const char* name;
    const char* library;
    short interfaceType;
    bool commandQueue;
};

const CBuild kBuilds[] = {
    {"stagera", STAGERA_CLIENTLIB, kInterfaceClientLibrary, false},
    {"stagera_lcd", STAGERA_LCD, kInterfaceCommandQueue, true},
    {"stagera_pmac2", STAGERA_PMAC2, kInterfaceCommandQueue, true},
};

void PrintTo(const CBuild& build, std::ostream* out) { *out << build.name; }

struct CHostEvent {
    DISPID dispid;
    COleVariantArray args;
    double Arg(size_t i) const { return args.at(i).ToDouble(); }
};

// The host's window: it keeps every event of its control.
class CHostWnd : public CWnd {
public:
    std::vector<CHostEvent> events;
    std::vector<CHostEvent> Of(DISPID dispid) const {
        std::vector<CHostEvent> out;
        for (const CHostEvent& e : events)
            if (e.dispid == dispid) out.push_back(e);
        return out;
    }
    BOOL OnControlEvent(UINT, DISPID dispid, const COleVariantArray& args) override {
        events.push_back({dispid, args});
        return TRUE;
    }
};

constexpr double kBallRadius = 0.0787402 / 2;

class BuildsTest : public GuiTest, public testing::WithParamInterface<CBuild> {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        CClock::SetManual(true);
        AfxEnsureFolder(AfxGetDefaultSystemFolder());
        StartSim();
    }
    void StartSim() {
        CSimulatorOptions options;
        options.settings.startHomed = true;
        // The user-interface thread's calls wait for the controller while the clock stands: it answers at once.
        options.settings.servoPeriodMs = 0;
        options.headLine = false;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
    }
    double Variable(char type, int number) {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().controller.Variable(type, number);
    }
    std::uint64_t ControllerLines() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().controller.Lines();
    }
    bool MotorsOn() { return m_sim.Command("status").Find("motors: on") != -1; }
    void TearDown() override {
        if (m_table.IsWindow()) m_table.DestroyWindow();
        if (m_host.IsWindow()) m_host.DestroyWindow();
        m_sim.Stop();
        GuiTest::TearDown();
    }

    void CreateTable() {
        CString error;
        ASSERT_EQ(AfxRegisterControlLibrary(GetParam().library, &error), CTL_OK) << error;
        ASSERT_TRUE(m_host.Create(nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 100), nullptr, 0));
        ASSERT_TRUE(m_table.CreateControl(kStageraClassId, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 24), &m_host, 6))
            << m_table.GetControlErrorText();
    }

    COleVariant Call(DISPID dispid, std::initializer_list<COleVariant> args = {}) {
        return m_table.InvokeMethod(dispid, args);
    }

    // Steps the clock until the condition holds; after each step the control's thread gets a moment
    // to talk to the machine, so the clock never runs far ahead of the line.
    bool RunUntil(const std::function<bool()>& done, int maxSteps = 3000) {
        for (int i = 0; i < maxSteps; ++i) {
            AfxPumpUntilIdle();
            if (done()) return true;
            CClock::Advance(20);
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
            while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
        }
        AfxPumpUntilIdle();
        return done();
    }
    void RunFor(std::int64_t ms) {
        const std::int64_t end = CClock::NowMs() + ms;
        RunUntil([end] { return CClock::NowMs() >= end; });
    }

    // The last DROUpdate is at the place.
    bool ShownAt(double x, double y, double z) const {
        const std::vector<CHostEvent> dro = m_host.Of(eventidDROUpdate);
        if (dro.empty()) return false;
        const CHostEvent& e = dro.back();
        return std::fabs(e.Arg(0) - x) < 1e-4 && std::fabs(e.Arg(1) - y) < 1e-4 && std::fabs(e.Arg(2) - z) < 1e-4;
    }

    // Started, motors on and in DCC mode, as a host begins.
    void Ready() {
        Call(dispidStart);
        Call(dispidMotorsOn);
        Call(dispidModeDCC);
        ASSERT_TRUE(RunUntil([&] { return Call(dispidIsMotorOn).ToBool() && Call(dispidIsDCC).ToShort() == 1; }));
        RunFor(500);
    }

    CSimulator m_sim;
    CHostWnd m_host;
    CWnd m_table;
};
}  // namespace

TEST_P(BuildsTest, MoveHitPositionHoldAndErrorReachTheHostAlike) {
    CreateTable();
    ASSERT_EQ(Call(dispidInterfaceType).ToShort(), GetParam().interfaceType);
    Ready();

    Call(dispidAbsoluteMove, {4.0, 4.0, 8.0, 1.0001});
    ASSERT_TRUE(RunUntil([&] { return ShownAt(4, 4, 8); }));

    Call(dispidReqPts, {short(1)});
    Call(dispidMeasurementMove, {4.0, 4.0, 6.0, 1.0002});
    ASSERT_TRUE(RunUntil([&] { return !m_host.Of(eventidPoint).empty(); }));
    const CHostEvent point = m_host.Of(eventidPoint).front();
    EXPECT_EQ(point.args[4].ToShort(), kPointMeasured);
    EXPECT_NEAR(point.Arg(2), 6.5 + kBallRadius, 0.002);
    EXPECT_NEAR(point.Arg(5), 1.0002, 1e-6);

    Call(dispidAbsoluteMoveHold, {6.0, 7.0, 8.0, 1.0003, -3.0});
    Call(dispidAbsoluteMove, {9.0, 9.0, 9.0, 1.0004});
    ASSERT_TRUE(RunUntil([&] { return !m_host.Of(eventidInPosition).empty(); }));
    const CHostEvent arrived = m_host.Of(eventidInPosition).front();
    EXPECT_NEAR(arrived.Arg(4), 1.0003, 1e-6);
    EXPECT_EQ(arrived.Arg(5), -3.0);
    RunFor(2000);
    EXPECT_TRUE(ShownAt(6, 7, 8)) << "nothing moves until ReleaseHold";
    EXPECT_EQ(m_host.Of(eventidInPosition).size(), 1u);
    Call(dispidReleaseHold);
    ASSERT_TRUE(RunUntil([&] { return ShownAt(9, 9, 9); }));

    Call(dispidAbsoluteMove, {100.0, 9.0, 9.0, 1.0005});
    ASSERT_TRUE(RunUntil([&] { return !m_host.Of(eventidDCCError).empty(); }));
    EXPECT_EQ(m_host.Of(eventidDCCError).front().args[0].ToShort(), kDccErrorOutOfLimits);
    RunFor(1000);
    EXPECT_EQ(m_host.Of(eventidDCCError).size(), 1u);
    EXPECT_EQ(m_host.Of(eventidPoint).size(), 1u);
}

TEST_P(BuildsTest, EachBuildKeepsItsOwnDifferences) {
    CreateTable();
    const CBuild& build = GetParam();
    const bool serial = build.library == CString(STAGERA_LCD);
    const bool clientLibrary = !build.commandQueue;
    Ready();
    // Speed code 50 exists in the client-library build only; the others do not know it.
    EXPECT_EQ(Call(dispidGetSoftLimits, {short(50)}).ToDouble(), clientLibrary ? 100.0 : 1.0);
    // Codes 10 to 13 capture and give the position, except in the dual-ported-memory build.
    EXPECT_EQ(Call(dispidGetSoftLimits, {short(10)}).ToDouble(), 1.0);
    const double x = Call(dispidGetSoftLimits, {short(11)}).ToDouble();
    if (build.commandQueue && !serial) {
        EXPECT_EQ(x, 1.0);
    } else {
        EXPECT_NEAR(x, 12.0, 1e-6);
    }
    // The traverse speed: the controller's in the client library, its "0141" answer in the serial
    // build, nothing until set in the dual-ported-memory build.
    EXPECT_EQ(Call(dispidGetTraverseSpeed).ToDouble(), build.commandQueue && !serial ? 0.0 : 10.0);

    // A measuring move that meets nothing: error 1 in the command-queue builds only.
    Call(dispidReqPts, {short(1)});
    Call(dispidMeasurementMove, {12.0, 15.0, 14.5, 2.0001});
    RunFor(4000);
    const std::vector<CHostEvent> errors = m_host.Of(eventidDCCError);
    if (build.commandQueue) {
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().args[0].ToShort(), kDccErrorMissed);
    } else {
        for (const CHostEvent& e : errors) EXPECT_NE(e.args[0].ToShort(), kDccErrorMissed);
    }

    // Keys: the pendant's buttons 1 to 14 in the command-queue builds, the joystick's in the other.
    m_sim.Command(build.commandQueue ? "button 3 press" : "joybutton 1 press");
    ASSERT_TRUE(RunUntil([&] { return !m_host.Of(eventidDCCKeyPressed).empty(); }));
    EXPECT_EQ(m_host.Of(eventidDCCKeyPressed).front().args[0].ToShort(), build.commandQueue ? 3 : 1051);

    // Stop ends the serial link and its events; it changes nothing in the other builds.
    Call(dispidStop);
    RunFor(400);
    const size_t dro = m_host.Of(eventidDROUpdate).size();
    RunFor(1000);
    if (serial) {
        EXPECT_EQ(m_host.Of(eventidDROUpdate).size(), dro);
    } else {
        EXPECT_GT(m_host.Of(eventidDROUpdate).size(), dro);
    }
    Call(dispidStart);
    RunFor(1000);
    EXPECT_GT(m_host.Of(eventidDROUpdate).size(), dro);
}

TEST_P(BuildsTest, UnloadingTheLibraryAfterItsControlIsGoneIsSafe) {
    void* library = ::dlopen(GetParam().library, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << ::dlerror();
    auto entry = reinterpret_cast<OrnGetControlModuleFn>(::dlsym(library, ORN_CONTROL_ENTRY));
    ASSERT_NE(entry, nullptr);
    const OrnControlModule* module = entry();
    ASSERT_EQ(module->classCount, 1);
    OrnControlSite site{nullptr, [](void*, int32_t, const OrnVariant*, int32_t) {}};
    OrnControl* control = nullptr;
    ASSERT_EQ(module->CreateControl(kStageraClassId, &site, &control), ORN_S_OK);
    OrnVariant args[4] = {};
    for (int i = 0; i < 4; ++i) {
        args[i].vt = ORN_VT_R8;
        args[i].u.dblVal = i == 3 ? 1.0001 : 5.0;
    }
    control->vtbl->Invoke(control, dispidMotorsOn, ORN_INVOKE_METHOD, nullptr, 0, nullptr);
    control->vtbl->Invoke(control, dispidModeDCC, ORN_INVOKE_METHOD, nullptr, 0, nullptr);
    control->vtbl->Invoke(control, dispidAbsoluteMove, ORN_INVOKE_METHOD, args, 4, nullptr);
    // The communication thread runs, the timer ticks and messages arrive while the control goes.
    RunFor(300);
    control->vtbl->Destroy(control);
    ASSERT_EQ(::dlclose(library), 0);
    RunFor(300);
    SUCCEED();
}

// Closing as the main program does: the host's window goes, and the table control with it.
TEST_P(BuildsTest, ClosingTheHostWithTheMotorsOnStopsTheMachineAndLetsGoOfTheDevice) {
    const CBuild& build = GetParam();
    const bool serial = build.library == CString(STAGERA_LCD);
    // The client library the control loads, held here too so that its device can be looked at afterwards.
    CPmacLibrary pmac;
    CString error;
    if (!build.commandQueue) {
        ASSERT_TRUE(pmac.Load(error)) << error;
    }
    CreateTable();
    Ready();
    if (!build.commandQueue) {
        // Under joystick control the client-library build sends the joystick's deflection.
        Call(dispidModeJOY);
        m_sim.Command("joystick 0.5 0 0");
        ASSERT_TRUE(RunUntil([&] { return Variable('P', 910) != 0.0; }));
    }
    ASSERT_TRUE(MotorsOn());

    m_host.DestroyWindow();
    EXPECT_FALSE(MotorsOn()) << m_sim.Command("status");
    if (!build.commandQueue) {
        for (int n = 910; n <= 913; ++n) EXPECT_EQ(Variable('P', n), 0.0) << "P" << n;
        char reply[32];
        EXPECT_EQ(pmac.PmacGetResponseExA(0, reply, sizeof reply, "P9"), 0) << "the device is closed";
    }
    if (serial) {
        CSerialPort port;
        EXPECT_TRUE(port.Open("COM1")) << "the port is free: " << port.GetLastError();
        // The controller may not have read the control's last lines yet. It reads the line in order, so once a
        // line of the test's own has run, so has everything the control wrote before it let go.
        const CString marker = CString(char(kPmacClearBuffers), 1) + "P5000=1" + kPmacLineEnd;
        ASSERT_EQ(port.Write(marker.data(), marker.GetLength()), marker.GetLength());
        ASSERT_TRUE(RunUntil([&] { return Variable('P', 5000) == 1.0; }));
    }
    const std::uint64_t lines = ControllerLines();
    RunFor(1000);
    EXPECT_EQ(ControllerLines(), lines) << "nothing more reaches the controller";
}

TEST_P(BuildsTest, AMachineThatGoesAwayIsShownLostAndBackWhenItReturns) {
    CreateTable();
    Ready();
    auto link = [&] { return m_host.Of(eventidStockError); };
    m_sim.Stop();
    // Within a second on the clock: the silence after which a command-queue build gives the machine up.
    ASSERT_TRUE(RunUntil([&] { return !link().empty(); }, 1100 / 20));
    EXPECT_EQ(link().front().args.at(1).ToString(), kLinkLostText);
    EXPECT_EQ(link().front().args.at(2).ToLong(), kCtlDeviceUnavailable);
    RunFor(3000);
    EXPECT_EQ(link().size(), 1u) << "told once";

    StartSim();
    ASSERT_TRUE(RunUntil([&] { return link().size() >= 2; }, 3000 / 20));
    EXPECT_EQ(link().size(), 2u);
    EXPECT_EQ(link().back().args.at(1).ToString(), kLinkBackText);
    EXPECT_EQ(link().back().args.at(2).ToLong(), 0);
    // The machine that came back is driven as before.
    Ready();
    Call(dispidAbsoluteMove, {4.0, 5.0, 8.0, 3.0001});
    EXPECT_TRUE(RunUntil([&] { return ShownAt(4, 5, 8); }));
}

INSTANTIATE_TEST_SUITE_P(AllBuilds, BuildsTest, testing::ValuesIn(kBuilds),
                         [](const testing::TestParamInfo<CBuild>& info) { return std::string(info.param.name); });
