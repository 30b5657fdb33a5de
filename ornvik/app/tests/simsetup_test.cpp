// The machine set-up on the simulated machine: homing from the Motor Controls dialog and the laser
// calibration run stepped through with the stepped clock.
#include <atomic>
#include <cmath>
#include <thread>
#include <fstream>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/gui/controls.h"
#include "framework/gui/modal.h"
#include "ornvik/machine/optodynesetupdlg.h"
#include "ornvik/machine/setupdlgs.h"
#include "operator.h"
#include "simapptest.h"
#include "tests/support/testhome.h"

namespace {
constexpr const char* kHomedStatus = "Motors are  On\nCMM is Homed";

struct Position {
    double x, y, z;
};

class SimSetupTest : public SimAppTest {
protected:
    void SetUp() override {
        SimAppTest::SetUp();
        StartWithSimulator(ChannelOnly());
    }
    void TearDown() override {
        CClock::SetManual(false);
        SimAppTest::TearDown();
    }
    Position SimPosition() {
        std::lock_guard lock(m_sim.Core().mutex);
        const CSimVec p = m_sim.Core().machine.TruePosition();
        return {p[0], p[1], p[2]};
    }
    bool Moving() {
        std::lock_guard lock(m_sim.Core().mutex);
        return !m_sim.Core().machine.InPosition();
    }
    // Runs the Motor Controls dialog: "&Start Home" pressed with or without "Auto Close When Homed", then
    // the event loop until the machine is homed and a timer tick later. The dialog's end code (-1 while
    // open) and its last status.
    std::pair<int, CString> HomeFromDialog(bool autoClose) {
        std::pair<int, CString> seen{-2, ""};
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CMotorControlsDlg*>(r.window);
            if (!dlg) return IDOK;  // "Press < OK > to start the motors."
            EXPECT_TRUE(dlg->GetDlgItem(CMotorControlsDlg::IDC_PAUSE)->IsWindowEnabled());
            dlg->CheckDlgButton(CMotorControlsDlg::IDC_AUTO_CLOSE, autoClose ? 1 : 0);
            dlg->OnAutoClose();
            EXPECT_TRUE(PressCaption(dlg, "&Start Home"));
            RunUntil([&] { return m_frame->m_Stagera.IsHomed() != FALSE; });
            RunUntil([] { return false; }, 600);
            seen = {dlg->GetModalResult(), dlg->GetNoteText()};
            if (seen.first == -1) {
                EXPECT_TRUE(PressCaption(dlg, "Close"));
            }
            return IDCANCEL;
        });
        Command(ID_HOME_SYSTEM);
        return seen;
    }
    void HomeInDcc() {
        CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
        Command(ID_TOGGLE_MOTORS);
        Command(ID_HOME_MACHINE);
        ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsHomed() != FALSE; }));
        m_frame->Machine().ActivateModeDCC(0);
    }
    bool At(double x, double y, double z) {
        const Position p = SimPosition();
        return std::fabs(p.x - x) + std::fabs(p.y - y) + std::fabs(p.z - z) < 1e-5;
    }
    bool Held() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.Holding();
    }
};
}  // namespace

TEST_F(SimSetupTest, StartHomeHomesTheMachineAndAutoCloseEndsTheDialog) {
    ASSERT_FALSE(m_frame->m_Stagera.IsHomed());
    const auto [open, status] = HomeFromDialog(false);
    EXPECT_EQ(open, -1) << "without Auto Close the dialog stays";
    EXPECT_EQ(status, kHomedStatus);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("DCC Settings", "Auto Close", -1), 0);

    // Homed already: "&Start Home" closes at once and still keeps the choice.
    const auto [closed, unused] = HomeFromDialog(true);
    EXPECT_EQ(closed, IDCANCEL);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("DCC Settings", "Auto Close", -1), 1);
}

TEST_F(SimSetupTest, AutoCloseEndsTheDialogOnceTheMachineIsHomed) {
    const auto [closed, status] = HomeFromDialog(true);
    EXPECT_EQ(closed, IDCANCEL);
    EXPECT_EQ(status, kHomedStatus);
}

// "&Pause/Cont." stops a DCC move where it is, and the main window is told the position it stands at; a
// second press lets it go on to its target.
TEST_F(SimSetupTest, PauseContinueOfTheMotorControlsHoldsADccMoveAndLetsItGoOn) {
    HomeInDcc();
    m_frame->SetTraverseSpeed(2.0);
    m_frame->Machine().PerformMove(2, 20.0, 25.0, 15.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(RunUntil([&] { return Moving() && SimPosition().x > 1.0; }));
    Position held{};
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CMotorControlsDlg*>(r.window);
        if (!dlg) return IDOK;
        EXPECT_TRUE(PressCaption(dlg, "&Pause/Cont."));
        EXPECT_TRUE(Held());
        held = SimPosition();
        const double* shown = m_frame->Machine().m_dMachinePosition;
        EXPECT_TRUE(RunUntil([&] { return std::fabs(shown[0] - held.x) + std::fabs(shown[1] - held.y) < 1e-4; }))
            << "the table control reports the machine standing";
        EXPECT_TRUE(At(held.x, held.y, held.z));
        EXPECT_FALSE(At(20.0, 25.0, 15.0));
        EXPECT_TRUE(Moving()) << "held short of its target, not in position";
        EXPECT_TRUE(PressCaption(dlg, "&Pause/Cont."));
        EXPECT_FALSE(Held());
        EXPECT_TRUE(RunUntil([&] { return At(20.0, 25.0, 15.0) && !Moving(); }));
        EXPECT_TRUE(PressCaption(dlg, "Close"));
        return IDCANCEL;
    });
    Command(ID_HOME_SYSTEM);
    EXPECT_GT(held.x, 1.0);
    EXPECT_LT(held.x, 20.0 - 1e-3);
}

// "&Slow Mode" switches the motor speed as "Toggle Motor Speed" does and shows the speed in force; the next
// jog runs at the slow speed, a quarter of the normal one.
TEST_F(SimSetupTest, SlowModeOfTheSystemAdminSwitchesTheSpeedTheNextJogRunsAt) {
    HomeInDcc();
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* admin = dynamic_cast<CSysAdminDlg*>(r.window);
        if (!admin) return IDOK;
        CString speed;
        EXPECT_TRUE(admin->GetDlgItem(CSysAdminDlg::IDC_SLOW_MODE)->IsWindowEnabled());
        admin->GetDlgItemText(CSysAdminDlg::IDC_SPEED, speed);
        EXPECT_EQ(speed, "Normal");
        EXPECT_FALSE(admin->IsDlgButtonChecked(CSysAdminDlg::IDC_SLOW_MODE));
        EXPECT_TRUE(PressCaption(admin, "&Slow Mode"));
        admin->GetDlgItemText(CSysAdminDlg::IDC_SPEED, speed);
        EXPECT_EQ(speed, "Slow");
        EXPECT_TRUE(admin->IsDlgButtonChecked(CSysAdminDlg::IDC_SLOW_MODE));
        EXPECT_TRUE(PressCaption(admin, "Cancel"));
        return IDCANCEL;
    });
    Command(ID_SYSTEM_ADMINISTRATION);
    EXPECT_TRUE(RunUntil([&] {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.SpeedIndex() == 1;
    }));
    EXPECT_TRUE(RunUntil([&] { return m_frame->m_Stagera.GetSoftLimits(50) == 101.0; })) << "as the controller reports";

    m_frame->Machine().ActivateModeJOY(0);
    ASSERT_TRUE(RunUntil([&] {
        std::lock_guard lock(m_sim.Core().mutex);
        return !m_sim.Core().machine.Dcc();
    }));
    // Half a second of full deflection on the simulated clock, from where the machine stands now.
    std::lock_guard lock(m_sim.Core().mutex);
    CSimMachine& machine = m_sim.Core().machine;
    const double now = double(CClock::NowMs()) / 1000.0 + 1.0;
    machine.Update(now);
    const CSimVec from = machine.Position();
    machine.SetHostJoystick(0, 1.0);
    machine.Update(now + 0.5);
    machine.SetHostJoystick(0, 0.0);
    const double normal = machine.Settings().joystickSpeed;
    EXPECT_EQ(machine.SpeedIndex(), 1);
    EXPECT_NEAR((machine.Position() - from).Length(), 0.5 * normal / 4, 1e-9 * normal);
}

TEST_F(SimSetupTest, TheLaserRunWaitsTheDwellAtEveryStepAndStopLeavesTheMachineStanding) {
    {
        CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
        Command(ID_TOGGLE_MOTORS);
        Command(ID_HOME_MACHINE);
        ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsHomed() != FALSE; }));
    }
    m_frame->Machine().ActivateModeDCC(0);
    m_frame->SetTraverseSpeed(20.0);
    m_frame->Machine().PerformMove(2, 5.0, 5.0, 5.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(RunUntil([&] {
        const Position p = SimPosition();
        return std::fabs(p.x - 5.0) + std::fabs(p.y - 5.0) + std::fabs(p.z - 5.0) < 1e-5 && !Moving();
    }));
    RunUntil([] { return false; }, 400);  // the next position report

    const std::string path = TestHome() + "/run.1cf";
    std::ofstream(path) << "NUMPOINTS=5\nSTARTX=5 STARTY=5 STARTZ=5\nENDX=7 ENDY=5 ENDZ=5\n"
                           "DOINGLINEARSEQUENTIAL(Y OR N(DEFAULT))=N\n";
    AfxGetProfile().WriteProfileInt("Laser Calib", "Dwell Time", 1);
    m_frame->Machine().ToggleLaserSetup();
    COptoDyneSetupDlg* laser = m_frame->Machine().GetLaserSetup();
    ASSERT_NE(laser, nullptr);
    laser->OpenFile(path.c_str());
    ASSERT_EQ(laser->GetStepCount(), 5);
    ASSERT_EQ(laser->GetDwell(), 1);
    ASSERT_TRUE(RunUntil([&] { return std::fabs(std::atof(Read(laser, COptoDyneSetupDlg::IDC_UNCOMP_X).c_str()) - 5.0) < 1e-3; }, 5000))
        << "the window follows the position reports";

    // The stepped clock runs on its own thread, five times as fast as real time, so that the window's
    // exchanges with the controller, which wait for the controller's next update, never stop it.
    CClock::SetManual(true);
    std::atomic<bool> ticking{true};
    std::thread ticker([&] {
        while (ticking) {
            CClock::Advance(5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    struct StopTicker {
        std::atomic<bool>& ticking;
        std::thread& ticker;
        ~StopTicker() {
            ticking = false;
            ticker.join();
        }
    } stopTicker{ticking, ticker};
    // The hold of a step comes once the machine is inside the in-position zone; it has come to rest at the
    // step well within the dwell, where it is looked at.
    constexpr std::int64_t kLookMs = 900;
    struct Reached {
        int step;
        std::int64_t at;
        Position where{};
        bool moving = true;
        bool looked = false;
    };
    std::vector<Reached> reached;
    // The event loop until the condition holds or the clock has gone on by ms; the step shown and when it
    // came, and where the machine stood during the dwell.
    auto run = [&](std::int64_t ms, const std::function<bool()>& until) {
        for (const std::int64_t end = CClock::NowMs() + ms; CClock::NowMs() < end;) {
            AfxPumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (reached.empty() || reached.back().step != laser->GetCurrentStep())
                reached.push_back({laser->GetCurrentStep(), CClock::NowMs()});
            Reached& last = reached.back();
            if (!last.looked && CClock::NowMs() >= last.at + kLookMs) {
                last = {last.step, last.at, SimPosition(), Moving(), true};
            }
            if (until && until()) return true;
        }
        return false;
    };
    reached.push_back({laser->GetCurrentStep(), CClock::NowMs()});
    ASSERT_TRUE(PressCaption(laser, "Start &Moves"));
    ASSERT_TRUE(run(20000, [&] { return laser->GetCurrentStep() == 4; }));
    run(1500, nullptr);  // the last dwell and its release

    // Start Moves shows step 0, then each step as the machine arrives there.
    std::vector<int> steps;
    for (const Reached& r : reached) steps.push_back(r.step);
    ASSERT_EQ(steps, (std::vector<int>{-1, 0, 1, 2, 3, 4})) << "every step in order";
    for (size_t i = 1; i < reached.size(); ++i) {
        const int step = reached[i].step;
        ASSERT_TRUE(reached[i].looked) << "step " << step;
        EXPECT_NEAR(reached[i].where.x, 5.0 + 0.5 * step, 1e-4) << "step " << step;
        EXPECT_NEAR(reached[i].where.y, 5.0, 1e-4);
        EXPECT_FALSE(reached[i].moving) << "at rest during the dwell at step " << step;
        if (i >= 2) {
            EXPECT_GE(reached[i].at - reached[i - 1].at, 1000) << "the dwell at step " << reached[i - 1].step;
        }
    }

    // Again from the start, stopped in the middle.
    ASSERT_TRUE(PressCaption(laser, "Move to &Start"));
    ASSERT_TRUE(run(20000, [&] {
        const Position p = SimPosition();
        return std::fabs(p.x - 5.0) < 1e-5 && !Moving();
    }));
    run(400, nullptr);
    reached.clear();
    ASSERT_TRUE(PressCaption(laser, "Start &Moves"));
    ASSERT_TRUE(run(20000, [&] { return laser->GetCurrentStep() == 2; }));
    // After the dwell the machine sets off for step 3: stopped on the way.
    ASSERT_TRUE(run(5000, [&] { return SimPosition().x > 6.05; }));
    const Position pressed = SimPosition();
    ASSERT_TRUE(PressCaption(laser, "Sto&p"));
    // The axes brake to a stand at once.
    ASSERT_TRUE(run(1000, [&] { return !Moving(); }));
    const Position stopped = SimPosition();
    EXPECT_LT(stopped.x - pressed.x, 0.1);
    run(5000, nullptr);
    const Position later = SimPosition();
    EXPECT_NEAR(later.x, stopped.x, 1e-6) << "the machine stands";
    EXPECT_LT(later.x, 6.5 - 1e-3) << "step 3 is never reached";
    EXPECT_EQ(laser->GetStepCount(), 5);
    EXPECT_EQ(laser->GetSteps().size(), 5u);

    // A new run begins.
    ASSERT_TRUE(PressCaption(laser, "Move to &Start")) << "at " << later.x;
    ASSERT_TRUE(run(20000, [&] { return std::fabs(SimPosition().x - 5.0) < 1e-5 && !Moving(); }));
    run(400, nullptr);
    ASSERT_TRUE(PressCaption(laser, "Start &Moves"));
    EXPECT_TRUE(run(20000, [&] { return laser->GetCurrentStep() == 1; }));
    m_frame->Machine().ToggleLaserSetup();
}
