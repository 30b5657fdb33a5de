// The communication thread's cycle against the simulated machine: status replies, errors, latched
// points with their approach direction, moves with hold, and the dispatch of the queue.
#include <algorithm>
#include <cmath>
#include "platform/pmac/protocol/pmacfloat.h"
#include "platform/pmac/protocol/statusreply.h"
#include "stagerafixture.h"

namespace {
CString StatusReply(DWORD bits, double x = 1, double y = 2, double z = 3, double tag = 0) {
    CPmacStatus s;
    s.status = bits;
    s.x = x;
    s.y = y;
    s.z = z;
    s.tag = tag;
    return FormatStatusReply(s);
}
}  // namespace

TEST_F(StageraTest, AStatusReplyOfTheWrongLengthIsDropped) {
    auto* device = new CScriptedDevice;
    Create(device);
    Cycle();
    const int good = m_ctrl->ReadCounter();
    const CString reply = StatusReply(1u << PMAC_MOTORS_ON, 7, 8, 9);
    ASSERT_EQ(reply.GetLength(), 78);
    for (const CString& bad : {reply.Left(77), CString(reply + "0")}) {
        device->replies["RHL$1440,6"] = bad;
        const int before = m_ctrl->BadLengthCount();
        Cycle();
        EXPECT_EQ(m_ctrl->BadLengthCount(), before + 1) << bad.GetLength();
        EXPECT_EQ(m_ctrl->ReadCounter(), good);
        EXPECT_FALSE(m_ctrl->IsMotorOn());
    }
    device->replies["RHL$1440,6"] = reply;
    Cycle();
    EXPECT_TRUE(m_ctrl->IsMotorOn());
    EXPECT_EQ(m_ctrl->BadLengthCount(), 2);
    EXPECT_NE(m_ctrl->FaceText().Find("l=2"), -1);
}

TEST_F(StageraTest, OnlyTheFirstErrorBitIsPosted) {
    auto* device = new CScriptedDevice;
    Create(device);
    struct {
        DWORD bits;
        short code;
    } cases[] = {
        {1u << PMAC_UNEXPECTED_TRIP | 1u << PMAC_EXCEEDS_SOFT_LIMITS, kDccErrorUnexpectedTrip},
        {1u << PMAC_EXCEEDS_SOFT_LIMITS | 1u << PMAC_GENERAL_ERROR, kDccErrorOutOfLimits},
        {1u << PMAC_GENERAL_ERROR, kDccErrorGeneral},
    };
    for (const auto& c : cases) {
        m_events.clear();
        device->replies["RHL$1440,6"] = StatusReply(c.bits, 1, 2, 3, 4.0002);
        Cycle();
        AfxPumpUntilIdle();
        std::vector<CFiredEvent> errors = Events(eventidDCCError);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].args[0].ToShort(), c.code);
        EXPECT_NEAR(errors[0].Arg(1), 4.0002, 1e-9);  // the tag the controller reported
    }
}

TEST_F(StageraTest, ALatchedPointStillReportedIsTakenOnce) {
    auto* device = new CScriptedDevice;
    Create(device);
    const DWORD latched = 1u << PMAC_LATCHED_POINT | 1u << PMAC_CLEAR_TO_SEND;
    device->replies["RHL$1440,6"] = StatusReply(latched, 1, 2, 3, 5.0001);
    Cycle(3);
    // With an error the latch is not taken either.
    device->replies["RHL$1440,6"] = StatusReply(latched | 1u << PMAC_GENERAL_ERROR, 4, 5, 6, 6.0001);
    Cycle();
    Step(3);
    std::vector<CFiredEvent> points = Events(eventidPoint);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].Arg(0), 1.0);
    EXPECT_EQ(points[0].args[4].ToShort(), kPointMeasured);
    EXPECT_NEAR(points[0].Arg(5), 5.0001, 1e-9);
}

// Under joystick control every hit carries the tag of the last move: the follow-up of a latch lasts
// only while the controller still reports it, or the next hit would be lost.
TEST_F(StageraTest, TheLatchFollowUpLastsWhileTheControllerStillHoldsTheLatch) {
    LogTraffic();
    auto* device = new CScriptedDevice;
    Create(device);
    auto clears = [] {
        const std::vector<CString> lines = LogLines();
        return std::count(lines.begin(), lines.end(), CString("SNT ClearLatch: P723=0"));
    };
    const DWORD ready = 1u << PMAC_CLEAR_TO_SEND, latched = ready | 1u << PMAC_LATCHED_POINT;
    device->replies["RHL$1440,6"] = StatusReply(latched, 1, 2, 3, 5.0001);
    Cycle(2);
    EXPECT_EQ(clears(), 2) << "taken, then cleared again while still held";
    device->replies["RHL$1440,6"] = StatusReply(ready, 1, 2, 3, 5.0001);
    Cycle(3);
    EXPECT_EQ(clears(), 2) << "a cleared latch is not cleared again";
    device->replies["RHL$1440,6"] = StatusReply(latched, 7, 8, 9, 5.0001);
    Cycle();
    Step(3);
    const std::vector<CFiredEvent> points = Events(eventidPoint);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].Arg(0), 7.0);
}

TEST_F(StageraTest, TravelAlongXThenALatchGivesThatApproachDirection) {
    Create();
    Ready();
    m_ctrl->AbsoluteMove(11, 13, 1.5, 1.0001);
    TravelTo(11, 13, 1.5);
    // The block's face at x = 12 stops the measuring move.
    m_ctrl->MeasurementMove(13, 13, 1.5, 1.0002);
    for (int i = 0; i < 200 && Events(eventidPoint).empty(); ++i) Step();
    std::vector<CFiredEvent> points = Events(eventidPoint);
    ASSERT_EQ(points.size(), 1u);
    const CFiredEvent& p = points[0];
    EXPECT_NEAR(p.Arg(0), 12 - 0.0787402 / 2, 0.002);
    EXPECT_NEAR(p.Arg(1), 13, 1e-3);
    EXPECT_EQ(p.args[4].ToShort(), kPointMeasured);
    EXPECT_NEAR(p.Arg(5), 1.0002, 1e-9);
    EXPECT_NEAR(p.Arg(6), 1.0, 1e-9);
    EXPECT_NEAR(p.Arg(7), 0.0, 1e-9);
    EXPECT_NEAR(p.Arg(8), 0.0, 1e-9);
    // The controller keeps reporting the move's tag after the latch is cleared; the next move still goes.
    m_ctrl->AbsoluteMove(11, 13, 1.5, 1.0003);
    TravelTo(11, 13, 1.5);
    EXPECT_EQ(Events(eventidPoint).size(), 1u);
}

TEST_F(StageraTest, TheApproachDirectionOfAMachineStandingStillIsZero) {
    Create();
    Ready();
    Step(12);
    // A point taken now carries the direction of the last second.
    m_sim.Command("joybutton 2 press");
    Cycle();
    Step(2);
    std::vector<CFiredEvent> points = Events(eventidPoint);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].args[4].ToShort(), kPointIntermediate);
    EXPECT_EQ(points[0].Arg(5), 0.0);
    EXPECT_EQ(points[0].Arg(6), 0.0);
    EXPECT_EQ(points[0].Arg(7), 0.0);
    EXPECT_EQ(points[0].Arg(8), 0.0);
}

TEST_F(StageraTest, DroUpdateFollowsTheSimulatedAxes) {
    Create();
    Ready();
    m_ctrl->AbsoluteMove(6, 7, 8, 2.0001);
    double lastX = 12;
    bool moved = false;
    for (int i = 0; i < 40; ++i) {
        Step();
        const CString pos = m_sim.Command("position");
        double sx, sy, sz, sr;
        ASSERT_EQ(std::sscanf(pos.c_str(), "%lf %lf %lf %lf", &sx, &sy, &sz, &sr), 4);
        Tick();
        const CFiredEvent dro = Events(eventidDROUpdate).back();
        // The read-out of the tick after a status read is the machine as that read found it.
        EXPECT_NEAR(dro.Arg(0), sx, 1e-5);
        EXPECT_NEAR(dro.Arg(1), sy, 1e-5);
        EXPECT_NEAR(dro.Arg(2), sz, 1e-5);
        moved = moved || dro.Arg(0) < lastX - 0.1;
        lastX = dro.Arg(0);
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(lastX, 6, 1e-6);
}

TEST_F(StageraTest, AHeldMoveBlocksTheQueueUntilReleaseHold) {
    Create();
    Ready();
    m_ctrl->AbsoluteMoveHold(10, 12, 14, 5.0001, -4);
    m_ctrl->AbsoluteMove(9, 12, 14, 5.0002);
    for (int i = 0; i < 60 && Events(eventidInPosition).empty(); ++i) Step();
    std::vector<CFiredEvent> arrived = Events(eventidInPosition);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_NEAR(arrived[0].Arg(0), 10, 0.25);  // within the in-position zone
    EXPECT_NEAR(arrived[0].Arg(4), 5.0001, 1e-9);
    EXPECT_EQ(arrived[0].Arg(5), -4.0);
    // Still held: the next move waits, and InPosition fires once.
    Step(10);
    EXPECT_EQ(m_ctrl->QueuedTexts().size(), 1u);
    EXPECT_EQ(Events(eventidInPosition).size(), 1u);
    m_ctrl->ReleaseHold();
    TravelTo(9, 12, 14);
    EXPECT_TRUE(m_ctrl->QueuedTexts().empty());
}

TEST_F(StageraTest, AHoldWhoseTagTruncatesAwayIsStillReleased) {
    // A tag whose 48-bit round trip crosses a thousandth, so that truncating tag x 1000 never matches.
    double tag = 0;
    for (int feature = 1; feature < 200 && tag == 0; ++feature)
        for (int step = 10; step < 100 && tag == 0; step += 10) {
            const double t = feature + step * 0.0001;
            const double sent = std::atof(FormatString("%lf", t).c_str());
            double back = 0;
            ASSERT_TRUE(DecodePmacFloat(EncodePmacFloat(sent).c_str(), back));
            if (std::trunc(back * 1000) != std::trunc(t * 1000)) tag = t;
        }
    ASSERT_NE(tag, 0.0);
    Create();
    Ready();
    m_ctrl->AbsoluteMoveHold(10, 12, 14, tag, 3);
    m_ctrl->AbsoluteMove(9, 12, 14, tag + 0.0001);
    for (int i = 0; i < 60 && Events(eventidInPosition).empty(); ++i) Step();
    ASSERT_EQ(Events(eventidInPosition).size(), 1u) << tag;
    m_ctrl->ReleaseHold();
    TravelTo(9, 12, 14);
}

TEST_F(StageraTest, ReleaseHoldWaitsForTheControllerToReportTheHeldTag) {
    auto* device = new CScriptedDevice;
    Create(device);
    const DWORD ready = 1u << PMAC_DCC_MODE | 1u << PMAC_MOTORS_ON | 1u << PMAC_CLEAR_TO_SEND;
    device->replies["RHL$1440,6"] = StatusReply(ready, 0, 0, 0, 1.0);
    m_ctrl->AbsoluteMoveHold(1, 2, 3, 7.0001, -1);
    m_ctrl->AbsoluteMove(4, 5, 6, 7.0002);
    Cycle(3);
    EXPECT_EQ(m_ctrl->QueuedTexts().size(), 1u);
    m_ctrl->ReleaseHold();  // the controller still reports another tag
    Cycle(2);
    EXPECT_EQ(m_ctrl->QueuedTexts().size(), 1u);
    // Arrived exactly at the zone's radius.
    device->replies["RHL$1440,6"] = StatusReply(ready, 1.25, 2, 3, 7.0001);
    Cycle();
    Step();
    ASSERT_EQ(Events(eventidInPosition).size(), 1u);
    m_ctrl->ReleaseHold();
    Cycle(2);
    EXPECT_TRUE(m_ctrl->QueuedTexts().empty());
}

TEST_F(StageraTest, AMoveOutsideDccLetsTheCommandsBehindItPass) {
    LogTraffic();
    Create();
    m_ctrl->MotorsOn();
    Cycle(2);
    ASSERT_EQ(m_ctrl->IsDCC(), 0);
    size_t mark = LogMark();
    m_ctrl->AbsoluteMove(10, 12, 14, 8.0001);
    m_ctrl->SetProbingSpeed(0.3);
    m_ctrl->ModeDCC();
    Cycle(2);
    EXPECT_EQ(SentSince(mark), (std::vector<CString>{"Q1=0.300000 M759=308.000000", "M759=290.000000"}));
    TravelTo(10, 12, 14);
    EXPECT_TRUE(m_ctrl->QueuedTexts().empty());
}

TEST_F(StageraTest, InsertModePutsMovesAheadOfTheRestOfThePath) {
    LogTraffic();
    Create();
    Ready();
    m_ctrl->AbsoluteMoveHold(10, 12, 14, 9.0001, -4);
    m_ctrl->AbsoluteMove(9, 12, 14, 9.0002);
    m_ctrl->AbsoluteMove(8, 12, 14, 9.0003);
    for (int i = 0; i < 60 && Events(eventidInPosition).empty(); ++i) Step();
    ASSERT_EQ(Events(eventidInPosition).size(), 1u);
    // The host's rack pick-up, inserted while the move is held.
    size_t mark = LogMark();
    m_ctrl->BufferInsertModeOn();
    m_ctrl->AbsoluteMove(10, 11, 14, 0.1);
    m_ctrl->AbsoluteMove(10, 10, 14, 0.2);
    m_ctrl->BufferInsertModeOff();
    m_ctrl->AbsoluteMove(7, 12, 14, 9.0004);
    m_ctrl->ReleaseHold();
    TravelTo(7, 12, 14, 400);
    std::vector<CString> sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_NE(sent[0].Find("Q5=0.100000"), -1);
    EXPECT_NE(sent[1].Find("Q5=0.200000"), -1);
    EXPECT_NE(sent[2].Find("Q5=9.000200"), -1);
    EXPECT_NE(sent[3].Find("Q5=9.000300"), -1);
    EXPECT_NE(sent[4].Find("Q5=9.000400"), -1);
}

// A machine that answers again may have been restarted: the host hears it is back only once the status is
// its own, or a host that asks at once would take the motors of the machine before the loss.
TEST_F(StageraTest, AMachineIsShownBackOnlyWithItsOwnStatus) {
    Create();
    Ready();
    auto link = [&] { return Events(eventidStockError); };
    m_sim.Stop();
    EXPECT_FALSE(m_ctrl->Comm()->TurnAndWatch());
    AfxPumpUntilIdle();
    ASSERT_EQ(link().size(), 1u);
    EXPECT_EQ(link().back().args.at(1).ToString(), kLinkLostText);

    StartSim();
    ASSERT_EQ(m_ctrl->Comm()->HandshakeState(), 0);
    // The snapshot is asked for and ready, not yet read.
    for (int turn = 0; turn < 2; ++turn) ASSERT_TRUE(m_ctrl->Comm()->TurnAndWatch());
    ASSERT_EQ(m_ctrl->Comm()->HandshakeState(), 2);
    AfxPumpUntilIdle();
    EXPECT_EQ(link().size(), 1u) << "back before the status is read";
    ASSERT_TRUE(m_ctrl->Comm()->TurnAndWatch());
    AfxPumpUntilIdle();
    ASSERT_EQ(link().size(), 2u);
    EXPECT_EQ(link().back().args.at(1).ToString(), kLinkBackText);
    EXPECT_FALSE(m_ctrl->IsMotorOn()) << "the motors of the machine that answers";
}
