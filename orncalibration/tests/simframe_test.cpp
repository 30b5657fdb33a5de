// OrnCalibration against the in-process simulated machine: the real table control on the client
// library's channel and the simulator's laser unit on COM3.
#include "calframetest.h"
#include "orncalibration/laserconfigdlg.h"
#include <cmath>
#include <set>
#include "sim/simulator.h"

namespace {
// Starts the simulator before the controls are registered and the frame opens, and stops it after
// the base class has torn down. Derived fixtures rely on this order and change only the options,
// through Configure.
class CalSimTest : public CalFrameTest {
protected:
    void SetUp() override {
        CalFrameTest::SetUp();
        CSimulatorOptions options;
        options.tableLine = options.headLine = options.mailbox = false;
        options.settings.homingSpeed = 20.0;
        options.settings.acceleration = 200.0;
        Configure(options);
        CString error;
        // A fatal failure here ends SetUp and the test body is not run. TearDown still runs, so
        // Stop is also reached after a failed Start.
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
        Register(ORNVIK_STAGERA_CLIENTLIB);
        Register(ORNVIK_CHART_CONTROL);
        Start();
    }
    void TearDown() override {
        CalFrameTest::TearDown();
        m_sim.Stop();
    }
    // Called from SetUp after the defaults are set and before the machine starts, so an override
    // can replace any of them.
    virtual void Configure(CSimulatorOptions&) {}
    template <class Look>
    auto Locked(Look look) {
        // The look runs with the core's mutex held. The plain auto return type drops references,
        // so what leaves the lock is a copy and not a view into the running core.
        std::lock_guard lock(m_sim.Core().mutex);
        return look(m_sim.Core());
    }
    CSimulator m_sim;
};

TEST_F(CalSimTest, HomeFromThePromptStripHomesTheMachineAndThePromptMovesOn) {
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_nPromptState == 1; }, 20000)) << "a position report arrives";
    EXPECT_EQ(ItemText(&m_frame->m_wndPromptStrip, IDC_PROMPT), "CMM must be Homed before calibration.");
    WithSteppedClock([&] { PressButton(&m_frame->m_wndPromptStrip, IDC_UPDATE); });
    // Homing is awaited in the simulator's core first and in the frame's prompt after that, each
    // with its own limit, so a failure shows which side did not follow.
    EXPECT_TRUE(PumpUntil([&] { return Locked([](CSimCore& c) { return c.machine.Homed(); }); }, 60000));
    ASSERT_TRUE(PumpUntil([&] { return m_frame->m_nPromptState == 2; }, 10000));
    EXPECT_EQ(ItemText(&m_frame->m_wndPromptStrip, IDC_PROMPT), "Laser is not attached. Please run Laser Configuration.");
    EXPECT_EQ(ItemText(&m_frame->m_wndMachineStrip, IDC_HOME), "Is Homed");
    EXPECT_TRUE(PumpUntil([&] { return ItemText(&m_frame->m_wndMachineStrip, IDC_MOTORS) == "On"; }, 5000));
    // Closing switches the motors off.
    Close();
    // The frame is closed by now, so the motors are read from the core and not from the machine
    // strip.
    EXPECT_TRUE(PumpUntil([&] { return !Locked([](CSimCore& c) { return c.machine.MotorsAreOn(); }); }, 5000));
}

TEST_F(CalSimTest, TheLaserConfigurationAttachesTheSimulatedUnitAndShowsItsValues) {
    SetStoredPort(3);
    std::vector<CString> states;
    // This runs while the dialog is open, that is, during the press of "Laser" further down. The
    // scope object must therefore stay alive until that press has returned.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<CLaserConfigDlg*>(r.window);
        EXPECT_NE(dlg, nullptr) << r.Describe();
        if (!dlg) return IDCANCEL;
        // Waits for one connection text and records it only if it was seen. A missed state fails
        // here and again in the comparison of the whole sequence after the dialog has closed.
        auto watch = [&](const char* state) {
            const bool seen = PumpUntil([&] { return ItemText(dlg, IDC_CONNECTION) == state; }, 15000);
            EXPECT_TRUE(seen) << state << ", showing " << ItemText(dlg, IDC_CONNECTION);
            if (seen) states.push_back(state);
        };
        watch("Initializing");
        watch("ATC Update");
        watch("Connected");
        EXPECT_EQ(ItemText(dlg, IDC_AIR_PRESSURE), "29.91");
        EXPECT_EQ(ItemText(dlg, IDC_AIR_TEMP), "68.04");
        EXPECT_EQ(ItemText(dlg, IDC_MATERIAL_TEMP), "68.037");
        // After "LY" field 2 is the intensity, drawn as the bar.
        EXPECT_TRUE(PumpUntil([&] { return dlg->m_IntensityBar.GetPos() == 8; }, 5000));
        EXPECT_TRUE(dlg->m_IntensityBar.IsWindowVisible());
        // The expected displacement is worked out by the simulated laser from the machine's true
        // position, under one lock, and not from the read-out the frame shows.
        const double x = Locked([](CSimCore& c) { return c.laser.Displacement(c.machine.TruePosition()); });
        EXPECT_NEAR(std::atof(ItemText(dlg, IDC_DISPLACEMENT).c_str()), x, 1e-4);
        // The box starts clear although the update ended in "LY": the first tick sends "LY" again.
        PressCaption(dlg, "Alignment");
        PressCaption(dlg, "Alignment");
        EXPECT_TRUE(PumpUntil([&] { return !dlg->m_IntensityBar.IsWindowVisible(); }, 5000));
        PressCaption(dlg, "OK");
        return IDOK;
    });
    PressCaption(&m_frame->m_wndMachineStrip, "Laser");
    EXPECT_EQ(states, (std::vector<CString>{"Initializing", "ATC Update", "Connected"}));
    EXPECT_TRUE(m_frame->IsLaserAttached());
    // The comparison is exact, so an extra, missing or reordered command fails. The first "LY"
    // belongs to the update, the second to the first press of "Alignment".
    const std::vector<CString> commands = Locked([](CSimCore& c) { return c.laser.Commands(); });
    EXPECT_EQ(commands, (std::vector<CString>{"SDS", "DS", "CRRTF", "LY", "LY", "AK"}));
    ASSERT_NE(Project(), nullptr);
    EXPECT_NEAR(Project()->GetCurrentChart()->m_dAirPressure, 29.91, 0.01);
}

// Stands in for the sound output and keeps the aliases in playing order, repeats included, so that
// a test can count one sound for each captured point.
class CRecordingPlayer : public CSoundPlayer {
public:
    bool PlayAlias(const char* alias) override {
        aliases.push_back(alias);
        return true;
    }
    bool PlayFile(const CString&) override { return false; }
    std::vector<CString> aliases;
};

// A calibration of X on a machine whose X read-out runs 500 ppm long, the simulated laser's beam along X.
class CalSimRunTest : public CalSimTest {
protected:
    static constexpr double kScaleError = 500e-6;
    void Configure(CSimulatorOptions& options) override {
        // The setting is in parts per million: 500e-6 * 1e6 = 500 for X, and no error for Y and Z.
        options.settings.scaleError = {kScaleError * 1e6, 0, 0};
        options.settings.startHomed = startHomed;
        options.settings.laser.axis = 0;
    }
    // Connects the laser through its dialog, as an operator would, and returns once readings are
    // flowing. A failed ASSERT in this helper leaves only the helper, and the calling test goes
    // on.
    void AttachLaser() {
        SetStoredPort(3);
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CLaserConfigDlg*>(r.window);
            // Another window than the laser dialog is answered with OK, so it cannot hold up the
            // press below.
            if (!dlg) return IDOK;
            EXPECT_TRUE(PumpUntil([&] { return ItemText(dlg, IDC_CONNECTION) == "Connected"; }, 20000));
            PressCaption(dlg, "OK");
            return IDOK;
        });
        PressCaption(&m_frame->m_wndMachineStrip, "Laser");
        ASSERT_TRUE(m_frame->IsLaserAttached());
        ASSERT_TRUE(PumpUntil([&] { return m_frame->m_Laser.RecordCount() > 10; }, 10000)) << "readings arrive";
    }
    // Also true before a commanded move has begun. Callers therefore pair it with a run state, the
    // DCC mode or a target position.
    bool Standing() {
        return Locked([](CSimCore& c) { return !c.machine.Moving(); });
    }
    // The chart's scan from X 0 to X 10 by 2.5, as the project set-up leaves it.
    void PresetChart() {
        CDocData* chart = Project()->GetCurrentChart();
        chart->m_bStartSet = chart->m_bEndSet = TRUE;
        // Start and end agree at 15 in Y and Z, so the scan runs along X alone once X has its own
        // values. From 0 to 10 by 2.5 that makes 10 / 2.5 + 1 = 5 points, the "5" expected in the
        // run count.
        for (int a = 0; a < 3; ++a) chart->m_dStart[a] = chart->m_dEnd[a] = 15;
        chart->m_dStart[0] = 0;
        chart->m_dEnd[0] = 10;
        chart->m_dStep = 2.5;
    }
    // The machine to the first point, and the laser offset taken there.
    void ToTheStart(CAutoCalibrate& dlg) {
        // Waits for the client side to know that the machine is homed. The simulator's own state
        // may be ahead of what the frame has been told.
        ASSERT_TRUE(PumpUntil([&] { return m_frame->m_Stagera.IsHomed(); }, 20000));
        EXPECT_EQ(ItemText(&dlg, IDC_RUN_COUNT), "5");
        dlg.m_ScanList.SelectItem(dlg.m_ScanList.GetRootItem());
        PressCaption(&dlg, "Position To...");
        // Both conditions are needed: the dialog must have finished its move and the machine must
        // have come to rest, since the laser offset is taken at the place where it stands.
        EXPECT_TRUE(PumpUntil([&] { return dlg.m_nRunState == kRunIdle && Standing(); }, 20000));
        EXPECT_NEAR(m_frame->m_dRawPos[0], 0.0, 0.25);
        PressCaption(&dlg, "DRO Controls");
        PressCaption(&dlg, "DRO Offset");
    }
    // Searches all the messages gathered so far. They must be cleared before a second pass, or the
    // first pass's message would end the wait at once.
    bool Completed() {
        return std::find(messages.begin(), messages.end(), CString("Laser Scan has completed!")) != messages.end();
    }
    bool startHomed = true;
    std::vector<CString> messages;
    std::vector<INT_PTR> answers;
};

// Runs the whole cycle: a pass that records the scale error, tables built from its rows, then a
// validation pass with compensation on, whose differences must vanish within the noise.
TEST_F(CalSimRunTest, ACalibrationOfXFollowsTheScaleErrorAndItsTableCompensatesTheReadOut) {
    AttachLaser();
    PresetChart();
    m_frame->m_nDwellValue = 5;
    CRecordingPlayer player;
    m_app->m_pSoundPlayer = &player;
    const double noise = 3e-5;
    OperateAutoCalibrate(m_frame, [&](CAutoCalibrate& dlg) {
        ToTheStart(dlg);
        std::set<CString> counts;
        PressCaption(&dlg, "Run");
        // The count is sampled at each poll because its earlier values are gone once the pass has
        // ended. The set drops the repeats.
        ASSERT_TRUE(PumpUntil([&] {
            counts.insert(ItemText(&dlg, IDC_RUN_COUNT));
            return Completed();
        }, 60000)) << "the pass ends";
        EXPECT_TRUE(counts.count("1 / 5") && counts.count("3 / 5") && counts.count("5 / 5"));
        EXPECT_EQ(player.aliases, std::vector<CString>(5, "MPPoint")) << "a sound for each point";
        ASSERT_EQ(dlg.m_List.GetItemCount(), 5);
        // The offset was taken near the start: the differences fall by the scale error from the first row on.
        const double dro0 = std::atof(dlg.m_List.GetCellText(0, 1).c_str());
        const double difference0 = std::atof(dlg.m_List.GetCellText(0, 2).c_str());
        for (int i = 0; i < 5; ++i) {
            const double laser = std::atof(dlg.m_List.GetCellText(i, 0).c_str());
            const double dro = std::atof(dlg.m_List.GetCellText(i, 1).c_str());
            const double difference = std::atof(dlg.m_List.GetCellText(i, 2).c_str());
            EXPECT_NEAR(dro, 2.5 * i, 1e-5) << "row " << i;
            EXPECT_NEAR(difference, laser - dro, 1.5e-6);
            // The read-out is the true travel times (1 + e), so the laser sees dro / (1 + e) and
            // the difference changes by -dro * e / (1 + e). Over the 10 units to the last row that
            // is -10 * 0.0005 / 1.0005, about -0.005, which is why the check after the loop asks
            // for less than -0.004.
            EXPECT_NEAR(difference - difference0, -(dro - dro0) * kScaleError / (1 + kScaleError), noise)
                << "row " << i;
        }
        EXPECT_LT(std::atof(dlg.m_List.GetCellText(4, 2).c_str()) - difference0, -0.004) << "the error shows";
        messages.clear();
        // Set before the press, because the question is raised and answered while the press is
        // still running.
        answers = {IDYES};
        PressCaption(&dlg, "Build Tables");
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1], OcLoadString(IDS_TABLES_WRITTEN));
        EXPECT_EQ(m_frame->GetCompTable(0).GetSize(), 5);
        // Removes the messages so far, so that Completed can only become true through the
        // validation pass.
        messages.clear();
        // The operator looks at the table first: the machine is back on the joystick by then.
        ASSERT_TRUE(PumpUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 5000));
        PressCaption(&dlg, "Validate");
        EXPECT_TRUE(m_frame->m_bCompensation);
        ASSERT_TRUE(PumpUntil([&] { return Completed(); }, 60000))
            << "the validation pass ends; state " << dlg.m_nRunState << " step " << ItemText(&dlg, IDC_RUN_COUNT)
            << " remaining " << ItemText(&dlg, IDC_REMAINING) << " at " << m_frame->m_dRawPos[0] << " stable "
            << dlg.m_Steadiness.StableCount() << " rows " << dlg.m_List.GetItemCount();
        ASSERT_EQ(dlg.m_List.GetItemCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(std::atof(dlg.m_List.GetCellText(i, 2).c_str()), 0.0, noise) << "validation row " << i;
        // The machine stands at the last point here, so the live compensated position can be
        // compared with the live laser value as well as the stored rows.
        EXPECT_NEAR(m_frame->m_dCompPos[0], m_frame->LaserValue(TRUE), noise)
            << "the compensated read-out agrees with the laser";
        answers = {IDYES};
        PressCaption(&dlg, "OK");
    }, messages, answers);
    CDocData* chart = Project()->GetCurrentChart();
    EXPECT_EQ(chart->m_CalList.size(), 5u);
    EXPECT_EQ(chart->m_ValList.size(), 5u);
    EXPECT_TRUE(FileExists(m_systemFolder + "Lerror.DAT"));
    // The player is a local of this test, so the application's pointer is cleared before it goes.
    // A failed ASSERT inside the lambda returns from the lambda only, and this line is still
    // reached.
    m_app->m_pSoundPlayer = nullptr;
}

TEST_F(CalSimRunTest, CancelDuringAPassStopsTheMachineAndKeepsTheCapturedRows) {
    AttachLaser();
    PresetChart();
    m_frame->m_nDwellValue = 5;
    OperateAutoCalibrate(m_frame, [&](CAutoCalibrate& dlg) {
        ToTheStart(dlg);
        PressCaption(&dlg, "Run");
        // Two rows and a moving state mean that the points at 0 and 2.5 are captured and the
        // machine is on its way to 5.
        ASSERT_TRUE(PumpUntil([&] { return dlg.m_List.GetItemCount() == 2 && dlg.m_nRunState == kRunMovingCal; }, 30000));
        // Gives the machine up to 2 seconds to get going, so that Cancel meets a real movement.
        // The result is not checked, since this is only preparation.
        PumpUntil([&] { return !Standing(); }, 2000);
        PressCaption(&dlg, "Cancel");
        EXPECT_EQ(dlg.m_nRunState, kRunIdle);
        EXPECT_TRUE(PumpUntil([&] { return Standing(); }, 3000)) << "the machine stops";
        // A condition that is never true makes this a plain wait of 300 ms with messages still
        // handled, so the frame's position can catch up with the stopped machine before it is
        // noted.
        PumpUntil([] { return false; }, 300);
        const double stoppedAt = m_frame->m_dRawPos[0];
        PumpUntil([] { return false; }, 500);
        EXPECT_NEAR(m_frame->m_dRawPos[0], stoppedAt, 1e-6) << "and stays";
        // The next point is at 5, so a machine stopped in time stands below 4.75.
        EXPECT_LT(stoppedAt, 5.0 - 0.25) << "short of the next point";
        EXPECT_EQ(dlg.m_List.GetItemCount(), 2);
        EXPECT_TRUE(PumpUntil([&] { return !Locked([](CSimCore& c) { return c.machine.Dcc(); }); }, 3000))
            << "the machine goes back to the joystick";
        // The first Cancel ended the pass and left the dialog open. With the run idle, the same
        // button now closes it.
        PressCaption(&dlg, "Cancel");
        EXPECT_EQ(dlg.GetModalResult(), IDCANCEL) << "a second Cancel closes";
    }, messages, answers);
}

// The machine's read-out once a move has run: in DCC first, then standing on the joystick again.
class CalSimMoveTest : public CalSimRunTest {
protected:
    static constexpr double kInPosition = 0.001;
    void SetUp() override {
        CalSimRunTest::SetUp();
        // Besides homing this waits for a Y position other than 0, which serves as the sign that a
        // position report has reached the frame.
        ASSERT_TRUE(PumpUntil([&] { return m_frame->m_Stagera.IsHomed() && m_frame->m_dRawPos[1] != 0; }, 20000));
    }
    CSimVec Position() {
        return Locked([](CSimCore& c) { return c.machine.Position(); });
    }
    bool Dcc() {
        return Locked([](CSimCore& c) { return c.machine.Dcc(); });
    }
    void EndOfMove() {
        // The move must be seen in DCC first. Right after the command the machine may still be
        // standing on the joystick, and the second wait would then pass before the move had begun.
        ASSERT_TRUE(PumpUntil([&] { return Dcc(); }, 5000)) << "the move starts";
        ASSERT_TRUE(PumpUntil([&] { return !Dcc() && Standing(); }, 20000)) << "and ends on the joystick";
    }
};

TEST_F(CalSimMoveTest, AbsoluteAndRelativeMovesOfOneAxisReachTheirTargets) {
    // Noted before the first move, because the relative move and the axes that must not move are
    // measured against it.
    const CSimVec start = Position();
    m_frame->MoveAxis(0, 5.0, TRUE);
    EndOfMove();
    EXPECT_NEAR(Position()[0], 5.0, kInPosition);
    EXPECT_NEAR(Position()[1], start[1], kInPosition);
    // Keeps the second move apart from the joystick switch that ended the first. The following
    // test covers a move without such a pause.
    PumpUntil([] { return false; }, 300);
    m_frame->MoveAxis(1, -2.5, FALSE);
    EndOfMove();
    EXPECT_NEAR(Position()[0], 5.0, kInPosition);
    EXPECT_NEAR(Position()[1], start[1] - 2.5, kInPosition);
    EXPECT_NEAR(Position()[2], start[2], kInPosition);
}

TEST_F(CalSimMoveTest, AMoveRightAfterTheJoystickSwitchOfAPassStillMoves) {
    m_frame->MoveTo(4, 5, 6, FALSE);
    // Unlike the single-axis moves above, this one is expected to leave the machine standing at
    // its target in DCC, so the test itself has to switch to the joystick.
    ASSERT_TRUE(PumpUntil([&] { return Dcc() && Standing() && std::fabs(Position()[0] - 4) <= kInPosition; }, 20000));
    PumpUntil([&] { return m_frame->m_Stagera.IsDCC() != 0; }, 2000);
    // The pass ends as the run ends it, and the next move follows at once.
    m_frame->m_Stagera.ModeJOY();
    ASSERT_TRUE(m_frame->MoveTo(7, 5, 6, FALSE));
    EXPECT_TRUE(PumpUntil([&] { return Standing() && std::fabs(Position()[0] - 7) <= kInPosition; }, 20000))
        << "at " << Position()[0];
}

class CalSimUnhomedTest : public CalSimRunTest {
protected:
    void Configure(CSimulatorOptions& options) override {
        // Must come before the base class's Configure, which copies the flag into the options.
        startHomed = false;
        CalSimRunTest::Configure(options);
    }
};

TEST_F(CalSimUnhomedTest, ARunOnAMachineThatIsNotHomedStaysIdle) {
    AttachLaser();
    PresetChart();
    // Declines the question about homing, so the run has no homed machine to start on.
    answers = {IDCANCEL};
    OperateAutoCalibrate(m_frame, [&](CAutoCalibrate& dlg) {
        EXPECT_EQ(ItemText(&dlg, IDC_RUN_COUNT), "5");
        // The offset is taken where the machine stands. ToTheStart cannot be used here, as it
        // waits for a homed machine.
        PressCaption(&dlg, "DRO Controls");
        PressCaption(&dlg, "DRO Offset");
        PressCaption(&dlg, "Run");
        EXPECT_EQ(dlg.m_nRunState, kRunIdle);
        PumpUntil([] { return false; }, 300);
        EXPECT_EQ(ItemText(&dlg, IDC_LASER_STATUS), "Ready") << "not \"Moving...\" for ever";
        PressCaption(&dlg, "Cancel");
    }, messages, answers);
    // Exactly one message: the refused run asks once and reports nothing more, neither at its end
    // nor when the dialog closes.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Your CMM is not homed at this time.\nPress < OK > to begin the home sequence.");
}
}  // namespace
