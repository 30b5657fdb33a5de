// The moves to the production cell's stage position on the simulated machine, whose Z counts down from
// the top of its travel: the operator's "Move to Stage Position" and the run's return to the stage, each
// ending in its hold, and the outputs the holds set read back from the simulated board.
#include <cmath>
#include "framework/core/profile.h"
#include "ornvik/machine/digitalio.h"
#include "ornvik/machine/programreadydlg.h"
#include "ornvik/model/commandids.h"
#include "ornvik/results/resulthost.h"
#include "platform/dio/dio.h"
#include "simmeasuretest.h"

namespace {
constexpr Vec kStage{10.0, 20.0, -6.0};
constexpr double kCrossingZ = -0.5;

class SimCellTest : public SimMeasureTest {
protected:
    void Configure(CSimulatorOptions& options) override {
        options.settings.travelLow = {0, 0, -20};
        options.settings.travelHigh = {24, 30, 0};
        options.settings.homePosition = {0, 0, 0};
        options.settings.startPosition = {12, 15, -5};
        options.settings.scene = PathJoin(ORNVIK_APP_TEST_DATA, "cell.scene");
    }
    void SetUp() override {
        SimMeasureTest::SetUp();
        if (HasFatalFailure()) return;
        CProfile& p = AfxGetProfile();
        p.WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage X", kStage.x);
        p.WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage Y", kStage.y);
        p.WriteProfileDouble("SYSTEM SETTINGS", "Robot Stage Z", kStage.z);
        m_frame->Machine().DigitalIO().SetValue(DigitalIOFlags::Installed | DigitalIOFlags::Active |
                                       DigitalIOFlags::StandbyScreen);
        m_frame->Machine().StartDigitalIO();
        ASSERT_EQ(m_frame->Machine().m_workerThreads.size(), 1u);
    }
    void TearDown() override {
        if (m_frame) {
            m_frame->Machine().StopWorkerThreads();
            m_frame->Machine().CloseProgramReady();
            m_frame->Machine().DigitalIO().SetValue(0);
        }
        SimMeasureTest::TearDown();
    }
    // Channels 8 to 10 as the board's port B shows them, bits 0 to 2.
    unsigned Outputs() {
        std::lock_guard lock(m_sim.Core().mutex);
        return (m_sim.Core().dio.OutputLines() >> 8) & 0x7;
    }
    // The machine at p, and the main window told so by the position reports.
    void StandAt(Vec p) {
        ASSERT_TRUE(MoveTo(p));
        ASSERT_TRUE(RunUntil([&] {
            const double* at = m_frame->Machine().m_dMachinePosition;
            return std::fabs(at[0] - p.x) + std::fabs(at[1] - p.y) + std::fabs(at[2] - p.z) < 1e-4;
        }, 10000));
    }
    // Standing still at the stage, whether the control is still under DCC or already back on the joystick
    // (the hold's handling may switch back before a poll sees the machine in position).
    bool AtStage() {
        const Vec at = SimPosition();
        if (std::fabs(at.x - kStage.x) + std::fabs(at.y - kStage.y) + std::fabs(at.z - kStage.z) >= 1e-4) return false;
        std::lock_guard lock(m_sim.Core().mutex);
        return !m_sim.Core().machine.Moving();
    }
    UINT ReadyMessage() {
        const CProgramReadyDlg* ready = m_frame->Machine().GetProgramReady();
        return ready ? ready->GetMessageId() : 0u;
    }
};

TEST_F(SimCellTest, MoveToStagePositionCrossesAtTheTopAndItsHoldClearsTheRunOutputs) {
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });  // message files not there
    StandAt({kStage.x + 0.4, kStage.y, kStage.z});
    m_frame->Machine().DigitalIO().SetChannel(9, true);
    size_t start = MoveLogSize();
    Command(ID_MOVE_TO_STAGE);
    AfxPumpUntilIdle();
    EXPECT_FALSE(m_frame->Machine().DigitalIO().GetChannel(9)) << "the cycle-done output goes off first";
    EXPECT_EQ(MoveLogSize(), start) << "0.4 from the stage: nothing moves";
    EXPECT_EQ(ReadyMessage(), 0u);

    const Vec from{kStage.x + 0.6, kStage.y, kStage.z};
    StandAt(from);
    m_frame->Machine().DigitalIO().SetChannel(10, true);
    ASSERT_TRUE(RunUntil([&] { return (Outputs() & 0x4u) != 0; }, 5000));
    start = MoveLogSize();
    Command(ID_MOVE_TO_STAGE);
    ASSERT_TRUE(RunUntil([&] { return AtStage() && ReadyMessage() == ID_STANDBY_SCREEN; }, 60000))
        << SimPosition().x << " " << SimPosition().y << " " << SimPosition().z << ", message " << ReadyMessage()
        << ", moves " << MoveLogFrom(start).size();
    const auto moves = MoveLogFrom(start);
    ASSERT_EQ(moves.size(), 3u);
    const Vec targets[] = {{from.x, from.y, kCrossingZ}, {kStage.x, kStage.y, kCrossingZ}, kStage};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(moves[i].target.x, targets[i].x, 1e-6);
        EXPECT_NEAR(moves[i].target.y, targets[i].y, 1e-6);
        EXPECT_NEAR(moves[i].target.z, targets[i].z, 1e-6);
    }
    EXPECT_TRUE(RunUntil([&] { return Outputs() == 0x1u; }, 5000)) << "hold -24: channels 9 and 10 off, " << Outputs();
    EXPECT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 10000)) << "the joystick back";
}

TEST_F(SimCellTest, TheRunsReturnToTheStageEndsInTheCycleDoneOutputs) {
    CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDOK); });
    StandAt({kStage.x, kStage.y - 3.0, kStage.z});
    m_frame->Document().characteristicCounts.outOfTolerance = 1;
    ent_tp step;
    step.kind = kKindStep;
    step.featureNumber = 4;
    step.block.step.stepCode = 601;
    const size_t start = MoveLogSize();
    m_frame->ProgramRun().TrackRunFeature(&step, 0, 0);
    ASSERT_TRUE(RunUntil([&] { return AtStage() && Outputs() == 0x7u; }, 60000)) << Outputs();
    ASSERT_EQ(MoveLogFrom(start).size(), 1u) << "one hold move straight to the stage";
    EXPECT_EQ(ReadyMessage(), ID_STANDBY_SCREEN);
}
}  // namespace
