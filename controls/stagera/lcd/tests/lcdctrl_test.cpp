// The serial build's methods, holds and events against the simulated machine on its serial line.
#include <algorithm>
#include <cmath>
#include "controls/stagera/lcd/lcdctrl.h"
#include "controls/stagera/lcd/statuswnd.h"
#include "framework/core/trace.h"
#include "queuetest.h"

namespace {
// Runs a real control and its communication link against the simulated machine: a test calls
// control methods, which queue command lines, then pumps with RunUntil or RunFor until the
// machine's position, the fired events or the emptied queue shows the result. Events arrive some
// ticks after the machine has acted, so waits come before checks, and a negative check first runs
// on for a while. Queue, status and holds are shared with the link's thread, so tests that read
// them directly take the status lock. The trace sink feeds m_traces under its own mutex, and
// MovesSent and TracedThrowingOut read from there.
class LcdTest : public QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        StartSim(true, false);
        // An ASSERT that fails inside a called function returns from that function alone, so
        // without this check the set-up would go on without a simulator.
        if (HasFatalFailure()) return;
        // The sink is in place before the control exists, so that its first lines are caught too.
        // It keeps move lines and thrown-out commands and drops the rest.
        AfxSetTraceSink([this](const char*, int, const std::string& text) {
            if (text.rfind("Sent: <Q1=", 0) == 0 || text.rfind("Throwing out", 0) == 0) {
                std::lock_guard lock(m_traceMutex);
                m_traces.push_back(text);
            }
        });
        // The function passed in yields the number of status reports, and 0 as long as the control
        // has no link to ask.
        m_lcd = Create<CLcdCtrl>([](CLcdCtrl& c) { return c.Watch() ? c.Watch()->Link().StatusReports() : 0; });
        ASSERT_NE(m_lcd, nullptr);
        // Tests start from a control that already has several status reports behind it, so its
        // flags and position come from the machine and not from initial values.
        ASSERT_TRUE(RunUntil([&] { return Reports() >= 3; }));
    }
    void TearDown() override {
        // The control goes before the sink, and both before the fixture: the sink captures this
        // and writes to its members, so nothing may trace through it once they are gone.
        m_control.reset();
        AfxSetTraceSink({});
        QueueTest::TearDown();
    }
    // The X of every move sent, in order.
    std::vector<double> MovesSent() {
        std::lock_guard lock(m_traceMutex);
        std::vector<double> xs;
        for (const std::string& t : m_traces) {
            double x;
            // A move counts once its trace also holds a reply, so a line without one is left out.
            // The scan must yield one number before x is read: "Sent: <Q1=7.000000..." gives 7.
            if (t.find(" Rcv: ") != std::string::npos && std::sscanf(t.c_str(), "Sent: <Q1=%lf", &x) == 1) xs.push_back(x);
        }
        return xs;
    }
    bool TracedThrowingOut() {
        std::lock_guard lock(m_traceMutex);
        // This tells that some command was dropped, not which one; it fits tests that provoke a
        // single drop.
        return std::any_of(m_traces.begin(), m_traces.end(), [](const std::string& t) { return t.rfind("Throwing out", 0) == 0; });
    }

    // Borrowed from m_control, which owns the control: after m_control.reset() this pointer must
    // not be used.
    CLcdCtrl* m_lcd = nullptr;
    std::mutex m_traceMutex;
    std::vector<std::string> m_traces;
};
}  // namespace

TEST_F(LcdTest, AMoveTheHitAndThePositionComeBackAsEvents) {
    Ready(*m_lcd);
    m_lcd->AbsoluteMove(4, 4, 8, 2.0001);
    ASSERT_TRUE(RunUntil([&] { return SimAt(4, 4, 8); }));
    // The machine can be at the target before an event says so, hence the second wait, for the Z
    // of the latest event. The check for an empty list must come first, as back() on one is
    // undefined.
    ASSERT_TRUE(RunUntil([&] { return !Events(eventidDROUpdate).empty() && std::fabs(Events(eventidDROUpdate).back().Arg(2) - 8) < 1e-6; }));
    const CFiredEvent dro = Events(eventidDROUpdate).back();
    EXPECT_NEAR(dro.Arg(0), 4, 1e-6);
    EXPECT_NEAR(dro.Arg(1), 4, 1e-6);
    // In DCC mode a point is held back until the host asks for it; this allows one.
    m_lcd->ReqPts(1);
    m_lcd->MeasurementMove(4, 4, 6, 2.0002);
    // Steps long enough for each report to move the probe past the approach direction's threshold.
    ASSERT_TRUE(RunUntil([&] { return !Events(eventidPoint).empty(); }, 40));
    // Running on gives a repeated event time to turn up, so that the count of one below means
    // something.
    RunFor(1000);
    const std::vector<CFiredEvent> points = Events(eventidPoint);
    ASSERT_EQ(points.size(), 1u);
    // The move aimed at Z 6, but the point is expected at 6.5 + 0.0393701 = 6.5393701, where the
    // contact ended the move.
    EXPECT_NEAR(points[0].Arg(2), 6.5 + 0.0787402 / 2, 0.002);
    // The event's arguments are X, Y, Z at 0 to 2, the type at 4, the tag at 5 and the direction
    // at 6 to 8.
    EXPECT_EQ(points[0].args[4].ToShort(), kPointMeasured);
    EXPECT_NEAR(points[0].Arg(5), 2.0002, 1e-8);
    // Coming down from above: the approach direction is -Z.
    EXPECT_NEAR(points[0].Arg(8), -1, 1e-4);
    EXPECT_TRUE(Events(eventidDCCError).empty());
}

TEST_F(LcdTest, AMoveOutsideDccIsThrownOut) {
    m_lcd->MotorsOn();
    // The empty queue matters as well as the motors: nothing queued earlier may still be on its
    // way when the position is noted.
    ASSERT_TRUE(RunUntil([&] { return m_lcd->IsMotorOn() && m_lcd->QueuedTexts().empty(); }));
    double before[4];
    SimPosition(before);
    m_lcd->AbsoluteMove(6, 7, 8, 1.0001);
    // A dropped line leaves the queue just as a sent one does, so the empty queue proves nothing
    // yet. The unchanged position and the trace together show that the move was thrown out.
    ASSERT_TRUE(RunUntil([&] { return m_lcd->QueuedTexts().empty(); }));
    RunFor(1000);
    EXPECT_TRUE(SimAt(before[0], before[1], before[2]));
    EXPECT_TRUE(TracedThrowingOut());
    // Nothing waits for it: the next commands go as usual.
    m_lcd->ModeDCC();
    m_lcd->AbsoluteMove(6, 7, 8, 1.0002);
    EXPECT_TRUE(RunUntil([&] { return SimAt(6, 7, 8); }));
}

TEST_F(LcdTest, AMoveWithHoldStopsTheQueueUntilInPositionAndReleaseHold) {
    Ready(*m_lcd);
    // With no hold outstanding this must leave nothing behind: if it were remembered, it would let
    // go the hold of the next move before the host had handled its event.
    m_lcd->ReleaseHold();
    // The tag 3.0001 and the number -3 come back as arguments 4 and 5 of the InPosition event.
    m_lcd->AbsoluteMoveHold(6, 7, 8, 3.0001, -3);
    m_lcd->AbsoluteMove(9, 9, 9, 3.0002);
    ASSERT_TRUE(RunUntil([&] { return !Events(eventidInPosition).empty(); }));
    // ReleaseHold before the record fired would have changed nothing; now the host has not called it yet.
    RunFor(2000);
    EXPECT_TRUE(SimAt(6, 7, 8));
    const std::vector<CFiredEvent> arrived = Events(eventidInPosition);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].Arg(4), 3.0001);
    EXPECT_EQ(arrived[0].Arg(5), -3);
    // The face shows <W> while the hold is outstanding and drops it after the release.
    EXPECT_NE(m_lcd->FaceText().Find("<W>"), -1);
    m_lcd->ReleaseHold();
    ASSERT_TRUE(RunUntil([&] { return SimAt(9, 9, 9); }));
    // The second move carried no hold, so its arrival adds no event.
    EXPECT_EQ(Events(eventidInPosition).size(), 1u);
    EXPECT_EQ(m_lcd->FaceText().Find("<W>"), -1);
}

TEST_F(LcdTest, InInsertModeMovesGoAheadOfTheRestOfThePathInTheirOrder) {
    Ready(*m_lcd);
    // The hold keeps the move to 10 in the queue, which gives the inserted moves something to go
    // ahead of.
    m_lcd->AbsoluteMoveHold(6, 7, 8, 4.0001, -4);
    m_lcd->AbsoluteMove(10, 10, 10, 4.0002);
    ASSERT_TRUE(RunUntil([&] { return !Events(eventidInPosition).empty(); }));
    // What the host does in its InPosition handler for a rack pick-up.
    m_lcd->BufferInsertModeOn();
    // Putting each call simply at the head would send these as 9, 8, 7; they have to keep the
    // order of the calls.
    m_lcd->AbsoluteMove(7, 7, 8, 4.0003);
    m_lcd->AbsoluteMove(8, 7, 8, 4.0004);
    m_lcd->AbsoluteMove(9, 7, 8, 4.0005);
    m_lcd->BufferInsertModeOff();
    m_lcd->ReleaseHold();
    ASSERT_TRUE(RunUntil([&] { return SimAt(10, 10, 10); }));
    // Each move has its own X, so the list alone shows the order: the held move 6, the inserted 7,
    // 8 and 9, then 10.
    EXPECT_EQ(MovesSent(), (std::vector<double>{6, 7, 8, 9, 10}));
}

TEST_F(LcdTest, AnErrorFiresOnceWithTheControllersTagUntilMasterReset) {
    Ready(*m_lcd);
    m_lcd->AbsoluteMove(6, 7, 8, 300.0001);
    ASSERT_TRUE(RunUntil([&] { return SimAt(6, 7, 8); }));
    {
        // Both moves are queued before the link takes up the first, as a host's calls in one go are while
        // the link is slower than the host: the error reported after the first abandons the second.
        CSingleLock queueing(&m_lcd->State().queue.Lock(), true);
        // X 100 lies beyond the high X travel, which the simulated controller gives as 24.
        m_lcd->AbsoluteMove(100, 7, 8, 300.0002);
        m_lcd->AbsoluteMove(9, 9, 9, 300.0003);
    }
    ASSERT_TRUE(RunUntil([&] { return !Events(eventidDCCError).empty(); }));
    // The link posts an error on every report that carries its flag; running on shows that the
    // control makes one event of the repeats.
    RunFor(2000);
    const std::vector<CFiredEvent> errors = Events(eventidDCCError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].args[0].ToShort(), kDccErrorOutOfLimits);
    // The tag is that of the move completed before, 300.0001, not 300.0002 of the move that was
    // refused.
    EXPECT_NEAR(errors[0].Arg(1), 300.0001, 1e-8);
    // The move queued behind the error was abandoned.
    EXPECT_TRUE(SimAt(6, 7, 8));
    m_lcd->MasterReset();
    Ready(*m_lcd);
    m_lcd->AbsoluteMove(100, 7, 8, 300.0004);
    // Events are not cleared in between, so the second error makes the count two. It shows that
    // MasterReset lets errors through again.
    ASSERT_TRUE(RunUntil([&] { return Events(eventidDCCError).size() == 2; }));
}

// The hold stops the machine where it is, out of position; let go, it reaches the target. An abort ends
// the hold the control reports.
TEST_F(LcdTest, AHoldStopsTheMoveUnderWayUntilItIsLetGo) {
    Ready(*m_lcd);
    double start[4];
    SimPosition(start);
    m_lcd->AbsoluteMove(6, 7, 8, 301.0001);
    ASSERT_TRUE(RunUntil([&] {
        double p[4];
        SimPosition(p);
        // The hold has to catch the move in its course, so the test waits until X, Y and Z
        // together have changed by more than 0.5.
        return std::fabs(p[0] - start[0]) + std::fabs(p[1] - start[1]) + std::fabs(p[2] - start[2]) > 0.5;
    }));
    m_lcd->ConfigPort(kConfigPortHoldMotion);
    // The answer changes with the call itself, before the command has left the queue.
    EXPECT_EQ(m_lcd->GetSoftLimits(kConfigPortHoldMotion), 1.0);
    ASSERT_TRUE(RunUntil([&] { return m_lcd->QueuedTexts().empty(); }));
    // Once the command is out the machine gets time to come to rest; the first sample is taken
    // after that.
    RunFor(200);
    double held[4], later[4];
    SimPosition(held);
    RunFor(2000);
    SimPosition(later);
    // The comparison is exact on purpose: a held machine may not creep at all between the two
    // samples.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(later[i], held[i]) << i;
    EXPECT_FALSE(SimAt(6, 7, 8));
    m_lcd->ConfigPort(kConfigPortContinueMotion);
    EXPECT_EQ(m_lcd->GetSoftLimits(kConfigPortHoldMotion), 0.0);
    ASSERT_TRUE(RunUntil([&] { return SimAt(6, 7, 8); }));

    m_lcd->ConfigPort(kConfigPortHoldMotion);
    m_lcd->AbortProgram();
    EXPECT_EQ(m_lcd->GetSoftLimits(kConfigPortHoldMotion), 0.0);
}

TEST_F(LcdTest, AMeasuringMoveThatMissesRaisesErrorOne) {
    Ready(*m_lcd);
    m_lcd->MeasurementMove(12, 15, 14.5, 5.0001);
    ASSERT_TRUE(RunUntil([&] { return !Events(eventidDCCError).empty(); }));
    EXPECT_EQ(Events(eventidDCCError)[0].args[0].ToShort(), kDccErrorMissed);
}

TEST_F(LcdTest, APendantButtonIsAKey) {
    // No host command is involved: the button reaches the control as a flag in a status report,
    // the third button flag giving key 3.
    m_sim.Command("button 3 press");
    ASSERT_TRUE(RunUntil([&] { return !Events(eventidDCCKeyPressed).empty(); }));
    EXPECT_EQ(Events(eventidDCCKeyPressed)[0].args[0].ToShort(), 3);
}

TEST_F(LcdTest, MasterResetForgetsTheHoldsOfTheMovesItAbandoned) {
    Ready(*m_lcd);
    m_lcd->AbsoluteMoveHold(1, 1, 1, 6.0001, -3);
    // An empty queue means the held move has been taken up, so the reset meets a hold in force and
    // not merely a queued line.
    ASSERT_TRUE(RunUntil([&] { return m_lcd->QueuedTexts().empty(); }));
    m_lcd->MasterReset();
    Ready(*m_lcd);
    m_lcd->AbsoluteMoveHold(9, 9, 9, 6.0002, -4);
    ASSERT_TRUE(RunUntil([&] { return !Events(eventidInPosition).empty(); }));
    // If the record of 6.0001 had outlived the reset, its hold would keep the new move back or the
    // first event could carry the old tag.
    EXPECT_EQ(Events(eventidInPosition)[0].Arg(4), 6.0002);
}

TEST_F(LcdTest, AbortProgramAbandonsTheQueueTheHoldsAndThePoints) {
    Ready(*m_lcd);
    m_lcd->AbsoluteMoveHold(1, 1, 1, 7.0001, -3);
    m_lcd->AbsoluteMove(2, 2, 2, 7.0002);
    m_lcd->AbortProgram();
    // Both moves are gone from the queue and the abort's own line stands at its end. Its p makes
    // it a priority command, which goes even during a hold.
    EXPECT_EQ(m_lcd->QueuedTexts().back(), "p+*WL$1400,$12E");
    ASSERT_TRUE(RunUntil([&] { return m_lcd->QueuedTexts().empty(); }));
    RunFor(3000);
    EXPECT_TRUE(Events(eventidInPosition).empty());
    EXPECT_FALSE(SimAt(2, 2, 2));
    // The communication thread changes the records and the hold flag as reports come in, so both
    // are read under the status lock.
    CSingleLock lock(&m_lcd->State().statusLock, true);
    EXPECT_TRUE(m_lcd->State().inPos.IsEmpty());
    EXPECT_FALSE(m_lcd->State().hold);
}

TEST_F(LcdTest, SoftLimitQueriesAnswerFromTheStatusOrAskTheController) {
    Ready(*m_lcd);
    EXPECT_EQ(m_lcd->GetSoftLimits(9), 1.0) << "the machine stands still";
    // Besides answering, code 10 keeps the current position, which codes 11 to 13 then return as
    // X, Y and Z.
    EXPECT_EQ(m_lcd->GetSoftLimits(10), 1.0);
    double p[4];
    SimPosition(p);
    // Moving away first tells the kept position from the current one: a wrong answer to code 11
    // would now be 6.
    m_lcd->AbsoluteMove(6, 7, 8, 8.0001);
    ASSERT_TRUE(RunUntil([&] { return SimAt(6, 7, 8); }));
    EXPECT_NEAR(m_lcd->GetSoftLimits(11), p[0], 1e-6) << "the X of the moment of code 10";
    EXPECT_NEAR(m_lcd->GetSoftLimits(13), p[2], 1e-6);
    EXPECT_EQ(m_lcd->GetSoftLimits(3), 24) << "the fourth soft limit is the high X travel";
    // Codes the report does not carry are not asked for.
    for (short code : {short(-1), short(6), short(50), short(60)}) {
        // The queue is checked straight after the call, since a question to the controller would
        // show there as a line.
        EXPECT_EQ(m_lcd->GetSoftLimits(code), 1.0) << code;
        EXPECT_TRUE(m_lcd->QueuedTexts().empty());
    }
}

TEST_F(LcdTest, UnderDccPointsAreDeliveredAsReqPtsAllows) {
    Ready(*m_lcd);
    m_lcd->AbsoluteMove(4, 4, 8, 9.0001);
    m_lcd->MeasurementMove(4, 4, 6, 9.0002);
    // The point must already be in the table before the test looks for a missing event; otherwise
    // an empty list would merely mean that the probe had not touched yet.
    ASSERT_TRUE(RunUntil([&] {
        CSingleLock lock(&m_lcd->State().statusLock, true);
        return m_lcd->State().points.GetSize() == 1;
    }));
    RunFor(1000);
    EXPECT_TRUE(Events(eventidPoint).empty()) << "ModeDCC allowed no point";
    // The stored point goes out on this request, without a new measurement.
    m_lcd->ReqPts(1);
    ASSERT_TRUE(RunUntil([&] { return Events(eventidPoint).size() == 1; }));
}

TEST_F(LcdTest, StopEndsTheLinkAndStartOpensItAgain) {
    m_lcd->Stop();
    EXPECT_FALSE(m_lcd->IsRunning());
    const size_t dro = Events(eventidDROUpdate).size();
    RunFor(1000, 200);
    EXPECT_EQ(Events(eventidDROUpdate).size(), dro) << "the timer stops with the link";
    COleVariant result;
    // Start goes through Invoke because the test needs the HRESULT a host would see, here and for
    // the failure below.
    EXPECT_EQ(m_lcd->Invoke(dispidStart, DISPATCH_METHOD, {}, result), S_OK);
    EXPECT_TRUE(m_lcd->IsRunning());
    EXPECT_TRUE(RunUntil([&] { return Events(eventidDROUpdate).size() > dro && Reports() >= 3; }));
    // Start on a running link starts it again; a port that has gone is the caller's error.
    m_sim.Stop();
    EXPECT_EQ(m_lcd->Invoke(dispidStart, DISPATCH_METHOD, {}, result), kCtlDeviceUnavailable);
    // The link was running before the failed call, so a start that finds no port leaves the
    // control stopped.
    EXPECT_FALSE(m_lcd->IsRunning());
}

TEST_F(LcdTest, WithoutItsPortTheControlHasNoWindow) {
    // The fixture's control goes first, then the port, so the new control finds nothing to open.
    // From here on m_lcd points to a destroyed object.
    m_control.reset();
    m_sim.Stop();
    CLcdCtrl control(&m_site);
    EXPECT_FALSE(control.CreateControlWindow());
}

TEST_F(LcdTest, ADoubleClickOpensTheStatusWindowWithTheLastFlagsAndTheNextClosesIt) {
    m_lcd->MotorsOn();
    ASSERT_TRUE(RunUntil([&] { return m_lcd->IsMotorOn(); }));
    m_lcd->ToggleStatusWindow();
    CPmacStatusWnd* status = m_lcd->StatusWindow();
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(status->IsWindow());
    CString caption;
    status->GetWindowText(caption);
    EXPECT_EQ(caption, "Status Window");
    CRect rect;
    status->GetClientRect(&rect);
    EXPECT_EQ(rect.Width(), 600);
    // Cells works from the width passed in, not from the window's 600. Cell 0 is the direction
    // line and each flag k then takes two cells, label 1 + 2k and value 2 + 2k: 59 and 60 for flag
    // 29.
    const std::vector<CStatusCell> cells = status->Cells(700);
    // Flag 29 "Motors On": its label and its value below it, 20 pixels a column.
    const CStatusCell& label = cells[1 + 2 * 29];
    EXPECT_EQ(label.text, "Motors On");
    EXPECT_EQ(label.x, 600);
    EXPECT_TRUE(label.slanted);
    EXPECT_EQ(cells[2 + 2 * 29].text, "1");
    EXPECT_EQ(cells[2 + 2 * 29].y, 105);
    // A flag that is not set shows as a blank, not as "0".
    EXPECT_EQ(cells[2 + 2 * 1].text, " ") << "CMM is Moving";
    RunFor(200);
    // This destroys the window, so the pointer taken above is stale afterwards.
    m_lcd->ToggleStatusWindow();
    EXPECT_EQ(m_lcd->StatusWindow(), nullptr);
}

TEST_F(LcdTest, AnIdleMachineIsPolledOnceAnEventTickUntilACommandIsQueued) { ExpectOnePollAnEventTick(*m_lcd); }
