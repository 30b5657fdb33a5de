// What each method queues or sends: the exact controller lines, where in the queue they go, and the
// answers that come from the latest status or from one controller query.
#include <functional>
#include "framework/gui/modal.h"
#include "stagerafixture.h"

namespace {
// One method call and the single line it must leave in the queue; the name only labels a failure.
struct CQueuedCase {
    const char* name;
    std::function<void(CStageraClientCtrl&)> call;
    const char* text;
};

// The move's tag travels in Q5 with six decimals. The hold value is in no line: AbsoluteMoveHold
// gives the same text as AbsoluteMove, so the hold has to be kept beside the text. A blend move
// with a hold goes out as 274, the plain move, and not as 275. The rotary move puts its angle in
// Q4 and zeros in the other four.
const CQueuedCase kQueued[] = {
    {"AbsoluteMove", [](auto& c) { c.AbsoluteMove(1, 2, 3, 12.0001); },
     "Q1=1.000000Q2=2.000000Q3=3.000000Q5=12.000100 M759=274.000000"},
    {"MeasurementMove", [](auto& c) { c.MeasurementMove(1, 2, 3, 12.0001); },
     "Q1=1.000000Q2=2.000000Q3=3.000000Q5=12.000100 M759=272.000000"},
    {"AbsoluteBlendMove", [](auto& c) { c.AbsoluteBlendMove(1, 2, 3, 12.0001); },
     "Q1=1.000000Q2=2.000000Q3=3.000000Q5=12.000100 M759=275.000000"},
    {"AbsoluteMoveHold", [](auto& c) { c.AbsoluteMoveHold(1, 2, 3, 12.0001, -4); },
     "Q1=1.000000Q2=2.000000Q3=3.000000Q5=12.000100 M759=274.000000"},
    {"AbsoluteBlendMoveHold", [](auto& c) { c.AbsoluteBlendMoveHold(1, 2, 3, 12.0001, -4); },
     "Q1=1.000000Q2=2.000000Q3=3.000000Q5=12.000100 M759=274.000000"},
    {"AbsoluteRotaryMove", [](auto& c) { c.AbsoluteRotaryMove(90); },
     "Q1=0.000000Q2=0.000000Q3=0.000000Q4=90.000000Q5=0.000000 M759=276.000000"},
    {"ModeJOY", [](auto& c) { c.ModeJOY(); }, "M759=289.000000"},
    {"ModeDCC", [](auto& c) { c.ModeDCC(); }, "M759=290.000000"},
    {"SetProbingSpeed", [](auto& c) { c.SetProbingSpeed(0.5); }, "Q1=0.500000 M759=308.000000"},
    {"SetTraverseSpeed", [](auto& c) { c.SetTraverseSpeed(2); }, "Q1=2.000000 M759=309.000000"},
    {"ConfigPort 70", [](auto& c) { c.ConfigPort(70); }, "M759=315.000000"},
    {"ConfigPort 71", [](auto& c) { c.ConfigPort(71); }, "M759=316.000000"},
};

// Here the lines are what the call itself sends, in order; an empty list means that the call must
// send nothing.
struct CSentCase {
    const char* name;
    std::function<void(CStageraClientCtrl&)> call;
    std::vector<CString> lines;
};

// The cases share one control, so a toggle keeps its state between calls: port 50 steps through 2,
// 4 and back to 0, which is why one case calls it three times. The sign picks the route of
// SetTraverseSpeed: 2 is queued with M759=309, while -0.5 is sent at once as P127=0.500000,
// without its sign. Ports 60 and 61 send at once, unlike 70 and 71, which queue.
const CSentCase kSent[] = {
    {"SetPCSAxis", [](auto& c) { c.SetPCSAxis(1, 0, 0, 0, 1, 0, 0, 0, 1); },
     {"Q1=1.000000Q2=0.000000Q3=0.000000Q4=0.000000Q5=1.000000Q6=0.000000Q7=0.000000Q8=0.000000Q9=1.000000",
      "M759=291.000000"}},
    {"MasterReset", [](auto& c) { c.MasterReset(); }, {"M759=301.000000"}},
    {"ConfigPort 60", [](auto& c) { c.ConfigPort(60); }, {"M759=313.000000"}},
    {"ConfigPort 61", [](auto& c) { c.ConfigPort(61); }, {"M759=314.000000"}},
    {"ConfigPort 1", [](auto& c) { c.ConfigPort(1); }, {"M95=1"}},
    {"ConfigPort 2", [](auto& c) { c.ConfigPort(2); }, {"M95=0", "M96=1"}},
    {"ConfigPort 11", [](auto& c) { c.ConfigPort(11); }, {"M8=1"}},
    {"ConfigPort 20", [](auto& c) { c.ConfigPort(20); }, {"M7=0"}},
    {"ConfigPort 30", [](auto& c) { c.ConfigPort(30); }, {"M6=0"}},
    {"ConfigPort 50 three times", [](auto& c) { c.ConfigPort(50), c.ConfigPort(50), c.ConfigPort(50); },
     {"M28=2", "M28=4", "M28=0"}},
    {"ConfigPort 80 and 81", [](auto& c) { c.ConfigPort(80), c.ConfigPort(81); }, {"M97=1", "M97=0"}},
    {"SetTraverseSpeed negative", [](auto& c) { c.SetTraverseSpeed(-0.5); }, {"P127=0.500000"}},
    {"GetSoftLimits 60", [](auto& c) { c.GetSoftLimits(60); }, {"P9"}},
    {"ConfigPort unknown", [](auto& c) { c.ConfigPort(99); }, {}},
};
}  // namespace

TEST_F(StageraTest, QueuedMethodsAppendTheirExactCommandLines) {
    Create();
    for (const CQueuedCase& c : kQueued) {
        // The check compares the whole queue with one text, so Start() must leave nothing of the
        // previous case behind. No cycle runs in between, so the line is still queued when it is
        // read.
        m_ctrl->Start();
        c.call(*m_ctrl);
        EXPECT_EQ(m_ctrl->QueuedTexts(), std::vector<CString>{c.text}) << c.name;
    }
}

TEST_F(StageraTest, ImmediateMethodsSendAtOnceAndQueueNothing) {
    LogTraffic();
    Create();
    for (const CSentCase& c : kSent) {
        // A fresh mark for each case keeps the lines of earlier cases out of the comparison.
        // Without a cycle, whatever is logged after it was sent by the call and not by the
        // dispatch of the queue.
        size_t mark = LogMark();
        c.call(*m_ctrl);
        EXPECT_EQ(SentSince(mark), c.lines) << c.name;
        EXPECT_TRUE(m_ctrl->QueuedTexts().empty()) << c.name;
    }
}

TEST_F(StageraTest, UrgentCommandsOvertakeTheQueue) {
    Create();
    m_ctrl->AbsoluteMove(1, 2, 3, 1.0001);
    m_ctrl->AbsoluteMove(1, 2, 4, 1.0002);
    m_ctrl->AbsoluteMove(1, 2, 5, 1.0003);
    m_ctrl->MotorsOff();
    m_ctrl->GoHome();
    m_ctrl->MotorsOn();
    std::vector<CString> texts = m_ctrl->QueuedTexts();
    // Three moves and three urgent commands: none replaces another, and with the urgent ones in
    // the first three places the moves are left behind them.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "M759=303.000000");
    EXPECT_EQ(texts[1], "M759=305.000000");
    EXPECT_EQ(texts[2], "M759=304.000000");
    // Abort abandons everything queued and goes first.
    m_ctrl->AbortProgram();
    EXPECT_EQ(m_ctrl->QueuedTexts(), std::vector<CString>{"M759=302.000000"});
}

TEST_F(StageraTest, QueuedLinesReachTheControllerInOrder) {
    LogTraffic();
    Create();
    Ready();
    size_t mark = LogMark();
    m_ctrl->SetProbingSpeed(0.5);
    m_ctrl->AbsoluteMove(12, 14, 14, 12.0001);
    // Leaving DCC mode first is what makes the ModeDCC behind it go out; with the mode already on
    // it would be dropped and the last line would be absent.
    m_ctrl->ModeJOY();
    m_ctrl->ModeDCC();
    Cycle(6);
    EXPECT_EQ(SentSince(mark), (std::vector<CString>{"Q1=0.500000 M759=308.000000",
                                                      "Q1=12.000000Q2=14.000000Q3=14.000000Q5=12.000100 M759=274.000000",
                                                      "M759=289.000000", "M759=290.000000"}));
    EXPECT_TRUE(m_ctrl->QueuedTexts().empty());
    EXPECT_NEAR(m_ctrl->GetProbingSpeed(), 0.5, 1e-9);
}

// Ready() leaves the machine in DCC mode. The command must then leave the queue as well as stay
// unsent, or it would block whatever is queued behind it.
TEST_F(StageraTest, DccModeAlreadyOnIsDroppedUnsent) {
    LogTraffic();
    Create();
    Ready();
    size_t mark = LogMark();
    m_ctrl->ModeDCC();
    Cycle(2);
    EXPECT_TRUE(SentSince(mark).empty());
    EXPECT_TRUE(m_ctrl->QueuedTexts().empty());
}

TEST_F(StageraTest, AnAbsoluteMoveDrivesTheMachineToItsTarget) {
    Create();
    Ready();
    m_ctrl->AbsoluteMove(10, 12, 14, 3.0001);
    TravelTo(10, 12, 14);
    EXPECT_EQ(m_ctrl->GetSoftLimits(9), 0.0);  // in position
    // The read-out event is fired by the tick, so one more is needed before the last event can
    // show the position reached.
    Tick();
    const CFiredEvent last = Events(eventidDROUpdate).back();
    EXPECT_NEAR(last.Arg(0), 10, 1e-6);
    EXPECT_NEAR(last.Arg(1), 12, 1e-6);
    EXPECT_NEAR(last.Arg(2), 14, 1e-6);
}

// The hold stops the machine where it is, out of position; let go, it reaches the target. An abort ends
// the hold the control reports.
TEST_F(StageraTest, AHoldStopsTheMoveUnderWayUntilItIsLetGo) {
    Create();
    Ready();
    // The long way in y, 14.5, keeps the move under way after three steps, so that the hold
    // catches it between start and target.
    m_ctrl->AbsoluteMove(12, 0.5, 15, 3.0001);  // from y 15
    Step(3);
    m_ctrl->ConfigPort(kConfigPortHoldMotion);
    EXPECT_EQ(m_ctrl->GetSoftLimits(kConfigPortHoldMotion), 1.0);
    Step();
    // Query 10 captures the position and 11 to 13 then read x, y and z from that capture. It has
    // to be repeated before the second reading of 12, or the comparison would only see the old
    // capture again.
    m_ctrl->GetSoftLimits(10);
    const double heldAt = m_ctrl->GetSoftLimits(12);
    Step(50);
    m_ctrl->GetSoftLimits(10);
    EXPECT_EQ(m_ctrl->GetSoftLimits(12), heldAt);
    EXPECT_GT(heldAt, 0.5 + 1e-3);
    EXPECT_LT(heldAt, 15 - 1e-3);
    EXPECT_EQ(m_ctrl->GetSoftLimits(9), 1.0) << "not in position";
    m_ctrl->ConfigPort(kConfigPortContinueMotion);
    EXPECT_EQ(m_ctrl->GetSoftLimits(kConfigPortHoldMotion), 0.0);
    TravelTo(12, 0.5, 15);
    EXPECT_EQ(m_ctrl->GetSoftLimits(9), 0.0);

    m_ctrl->ConfigPort(kConfigPortHoldMotion);
    m_ctrl->AbortProgram();
    // The hold is reported as ended before any cycle has run, so the answer does not wait for the
    // abort to be dispatched. The move that follows shows that the machine travels again.
    EXPECT_EQ(m_ctrl->GetSoftLimits(kConfigPortHoldMotion), 0.0);
    Cycle(2);
    m_ctrl->AbsoluteMove(12, 2, 15, 3.0002);
    TravelTo(12, 2, 15);
}

TEST_F(StageraTest, QueriesAnswerFromTheLatestStatusOrOneControllerQuery) {
    auto* device = new CScriptedDevice;
    Create(device);
    EXPECT_EQ(m_ctrl->GetSoftLimits(11), 0.0);  // nothing captured yet
    EXPECT_EQ(m_ctrl->GetSoftLimits(7), 1.0);
    EXPECT_EQ(m_ctrl->GetSoftLimits(50), 100.0);
    EXPECT_EQ(m_ctrl->GetSoftLimits(60), 10613.0);  // the simulated controller program's version
    // A scripted reply takes the place of the simulated machine's answer. Neither the number 9876
    // nor an empty reply is passed on to the caller: both give 1.
    device->replies["P9"] = "9876\r";
    EXPECT_EQ(m_ctrl->GetSoftLimits(60), 1.0);
    device->replies["P9"] = "";
    EXPECT_EQ(m_ctrl->GetSoftLimits(60), 1.0);
    EXPECT_NEAR(m_ctrl->GetTraverseSpeed(), 10.0, 1e-9);
    EXPECT_NEAR(m_ctrl->GetProbingSpeed(), 0.2, 1e-9);
    EXPECT_FALSE(m_ctrl->IsMotorOn());
    // Up to here no status has been read, so IsMotorOn answered false. The cycle reads the first
    // one, and the answers below come from it.
    Cycle();
    EXPECT_TRUE(m_ctrl->IsHomed());
    EXPECT_EQ(m_ctrl->IsDCC(), 0);
    EXPECT_EQ(m_ctrl->GetSoftLimits(10), 1.0);
    EXPECT_NEAR(m_ctrl->GetSoftLimits(11), 12.0, 1e-6);
    EXPECT_NEAR(m_ctrl->GetSoftLimits(13), 15.0, 1e-6);
}

TEST_F(StageraTest, MethodsWithoutEffectLeaveTheControlUnchanged) {
    LogTraffic();
    Create();
    // One queued move makes a change visible in both directions: a method that queued something
    // would give two records, one that cleared the queue none. ReleaseHold finds no held move here
    // and must leave the waiting one alone.
    m_ctrl->AbsoluteMove(1, 2, 3, 1.0);
    size_t mark = LogMark();
    m_ctrl->Stop();
    m_ctrl->Test3();
    m_ctrl->SetDelay(5);
    m_ctrl->SetPCSOrigin(1, 2, 3);
    m_ctrl->ReqPts(4);
    m_ctrl->ReleaseHold();
    EXPECT_EQ(m_ctrl->QueuedTexts().size(), 1u);
    EXPECT_TRUE(SentSince(mark).empty());
}

TEST_F(StageraTest, TheHostCallsByDispatchId) {
    Create();
    OrnControl* abi = m_ctrl->GetAbiObject();
    // Arguments go in the order in which the method declares them, not reversed as in a COM
    // DISPPARAMS: 1, 2, 3, 12.0001 arrive as Q1, Q2, Q3 and Q5. The result is handed over through
    // TakeAbi only when the caller asks for it.
    auto invoke = [&](DISPID id, COleVariantArray args, COleVariant* result = nullptr) {
        std::vector<OrnVariant> in;
        for (const COleVariant& a : args) in.push_back(a.ToAbi());
        OrnVariant out{};
        LONG status = abi->vtbl->Invoke(abi, id, DISPATCH_METHOD, in.data(), int32_t(in.size()), &out);
        if (result) *result = COleVariant::TakeAbi(out);
        return status;
    };
    COleVariant type;
    EXPECT_EQ(invoke(dispidInterfaceType, {}, &type), S_OK);
    EXPECT_EQ(type.vt, VT_I2);
    EXPECT_EQ(type.ToShort(), kInterfaceClientLibrary);
    EXPECT_EQ(invoke(dispidAbsoluteMove, {1.0, 2.0, 3.0, 12.0001}), S_OK);
    // The method takes five arguments. A call with too few must be refused before it has any
    // effect, which the queue check below confirms by finding only the valid move.
    EXPECT_EQ(invoke(dispidAbsoluteMoveHold, {1.0, 2.0}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(invoke(99, {}), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(m_ctrl->QueuedTexts(), std::vector<CString>{"Q1=1.000000Q2=2.000000Q3=3.000000Q5=12.000100 M759=274.000000"});
    EXPECT_EQ(abi->vtbl->GetWidget(abi), m_ctrl->GetSafeHwnd());
}

TEST_F(StageraTest, WithoutAControllerTheControlStillReportsZeroPositions) {
    m_sim.Stop();
    std::vector<CString> shown;
    // The responder must be in place before Create, because the message box appears during it;
    // returning IDOK answers the box.
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        shown.push_back(r.text);
        return IDOK;
    });
    Create();
    EXPECT_EQ(shown, std::vector<CString>{"Could not initialize PMAC Comm."});
    m_ctrl->AbsoluteMove(1, 2, 3, 1.0);
    Step(3);
    EXPECT_EQ(m_ctrl->QueuedTexts().size(), 1u);  // never clear to send
    ASSERT_EQ(Events(eventidDROUpdate).size(), 3u);
    EXPECT_EQ(Events(eventidDROUpdate).back().Arg(0), 0.0);
    // Three steps give three position events and nothing else, so no error event is fired for a
    // controller that was absent from the start.
    EXPECT_EQ(m_events.size(), 3u);
    // With no controller to answer, the speed reads as -1, where the simulated machine gives 10.
    EXPECT_EQ(m_ctrl->GetTraverseSpeed(), -1.0);
}
