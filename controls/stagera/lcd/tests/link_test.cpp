// The communication thread's rules apart from any transport: which line goes next, what six failures
// make of a line, and what each report line changes.
#include <gtest/gtest.h>
#include <algorithm>
#include "controls/stagera/lcd/queuelink.h"
#include "controls/stagera/lcd/queuemessages.h"
#include "controls/stagera/lcd/queuestate.h"
#include "controls/stagera/stageraids.h"
#include "controls/stagera/tablepoint.h"
#include "framework/core/clock.h"
#include "framework/core/trace.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/winapp.h"
#include "framework/gui/wnd.h"
#include "platform/pmac/protocol/reportline.h"

namespace {
// Plays the communication thread by hand, so that each rule of CQueueLink can be checked step by
// step without a transport. A test queues commands in the shared CQueueState, lets the link take
// up a line, reports it written, and then answers it with Accept or fails it with Failed. Results
// are read from the state, from the traces and from the messages the link posts to a sink window,
// which arrive when the message queue is pumped. Begin leaves a first line pending, so a report
// has to answer it before a queued command can be taken up.
struct CPosted {
    UINT message;
    LPARAM lParam;
};

// Keeps what the thread posts to the control's window.
class CMessageSink : public CWnd {
public:
    std::vector<CPosted> posted;
    // Copies the matches in the order they arrived, so tests can count them and look at the first.
    std::vector<CPosted> Of(UINT message) const {
        std::vector<CPosted> out;
        std::copy_if(posted.begin(), posted.end(), std::back_inserter(out),
                     [message](const CPosted& p) { return p.message == message; });
        return out;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The status-changed message is left out because it would upset the tests that expect
        // exactly one message after a report. wParam is not kept.
        if (message >= WM_USER && message != WM_QUEUE_STATUS_CHANGED) posted.push_back({message, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

DWORD Flags(std::initializer_list<int> flags) {
    DWORD bits = 0;
    // Bit f stands for flag f: {0, 3} gives 1 + 8 = 9. The shift is done on an unsigned 1, so flag
    // 31 is within range as well.
    for (int f : flags) bits |= 1u << f;
    return bits;
}

class LinkTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The sink needs a real window handle, or messages posted to it would have nowhere to go.
        ASSERT_TRUE(sink.Create(nullptr, "sink", 0, CRect(0, 0, 10, 10), nullptr, 0));
        AfxSetTraceSink([this](const char*, int, const std::string& text) { traces.push_back(text); });
        // Every test therefore starts with this line pending, and the first Accept or Failed
        // applies to it.
        link.Begin(kFirstLineSerial);
    }
    void TearDown() override {
        // The trace sink captures this, so it is removed before the fixture and its list go away.
        AfxSetTraceSink({});
        sink.DestroyWindow();
        GuiTest::TearDown();
    }

    // A status report with these flags, at this place and tag, answers the pending line.
    void Status(DWORD flags, double x = 1, double y = 2, double z = 3, double tag = 0) {
        // The values are X, Y, Z, a fourth one held at 0, and the tag in fifth place.
        link.Accept(FormatReport(kReportStatus, flags, {x, y, z, 0, tag}));
        // Posted messages reach the sink during this pump. Tests that call Accept directly skip
        // it, so they check the state and not the sink.
        AfxPumpUntilIdle();
    }
    // The line the thread takes up next, without taking up anything else.
    CString Next() {
        // An empty string means that nothing is to go out. Otherwise the text comes without the
        // carriage return that Line() has at its end.
        if (!link.TakeUpLine()) return "";
        return link.LineText();
    }
    bool Traced(const std::string& start) const {
        return std::any_of(traces.begin(), traces.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
    }

    CQueueState state;
    CMessageSink sink;
    // The link is given the state by reference and the sink by address, so it is declared after
    // both: it is built last and destroyed before them.
    CQueueLink link{state, &sink, {true, true}};
    std::vector<std::string> traces;
};

// The two sets differ in the DCC flag alone, so a different result between them comes from the
// mode.
const DWORD kReadyDcc = Flags({QF_READY_FOR_MSG, QF_DCC_MODE, QF_MOTORS_ON, QF_HOMED});
const DWORD kReadyJoystick = Flags({QF_READY_FOR_MSG, QF_MOTORS_ON, QF_HOMED});
}  // namespace

TEST_F(LinkTest, TheFirstLineAsksForAReportAndEndsInACarriageReturn) {
    ASSERT_TRUE(link.HasLine());
    EXPECT_EQ(link.Line(), CString(kFirstLineSerial) + "\r");
    EXPECT_TRUE(link.ExpectsReport());
}

TEST_F(LinkTest, EachGateLetsItsCommandGoOrPollsInstead) {
    struct Case {
        const char* queued;
        DWORD flags;
        const char* sent;  // "" when nothing goes out
        bool stays;        // still queued afterwards
    };
    // The three characters in front are not sent. The third is the gate: ^ goes whatever the
    // flags, * needs a ready controller, d also DCC mode, and j needs it ready and out of DCC. A
    // gate that is shut keeps the command and polls, except that a ready controller outside DCC
    // has a d command thrown out.
    const Case cases[] = {
        {"p+^Q21=1.0WL$1420,$40", 0, "Q21=1.0WL$1420,$40", false},
        {"m+dQ1=1.000000WL$1400,$112", kReadyDcc, "Q1=1.000000WL$1400,$112", false},
        {"m+dQ1=1.000000WL$1400,$112", kReadyJoystick, "", false},
        {"m+dQ1=1.000000WL$1400,$112", Flags({QF_DCC_MODE}), kGatePoll, true},
        {"m+jWL$1400,$150", kReadyJoystick, "WL$1400,$150", false},
        {"m+jWL$1400,$150", kReadyDcc, kGatePoll, true},
        {"m+*WL$1400,$122", kReadyJoystick, "WL$1400,$122", false},
        {"m+*WL$1400,$122", Flags({QF_MOTORS_ON}), kGatePoll, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queued);
        // The report comes before the command: it frees the pending line and sets the flags the
        // gate reads, and a report with an error would empty the queue.
        Status(c.flags);
        state.Queue(c.queued);
        EXPECT_EQ(Next(), c.sent);
        EXPECT_EQ(state.QueuedTexts().size(), c.stays ? 1u : 0u);
        // A command that stayed must not be the one taken up in the next case.
        state.queue.Empty();
    }
    // The trace names the command in its queued form, prefix included.
    EXPECT_TRUE(Traced("Throwing out: <m+dQ1=1.000000WL$1400,$112>"));
}

TEST_F(LinkTest, WithNothingQueuedTheIdlePollGoesUnlessADownloadIsBeingQueued) {
    Status(kReadyDcc);
    EXPECT_EQ(Next(), kIdlePoll);
    // This answers the poll; until then it is the pending line and nothing else can be taken up.
    link.Accept("0101");
    // During a download even the idle poll is held back, so whoever sets the flag has to clear it
    // again or polling stays off.
    state.download = true;
    EXPECT_EQ(Next(), "");
}

TEST_F(LinkTest, WhileAHoldIsOutstandingOnlyPriorityCommandsGo) {
    Status(kReadyDcc);
    // The h marks a command with a hold: once its line is written, state.hold is set.
    state.Queue("h+dQ1=5.000000WL$1400,$112");
    ASSERT_EQ(Next(), "Q1=5.000000WL$1400,$112");
    link.Written();
    {
        CSingleLock lock(&state.statusLock, true);
        EXPECT_TRUE(state.hold);
        // The record holds the target, the tag and the number for the event. Here the test adds it
        // by hand; the list takes the pointer.
        state.inPos.Append(new CInPosTag(5, 0, 0, 1, -3));
    }
    link.Accept("0101");
    Status(kReadyDcc);
    state.Queue("m+dQ1=6.000000WL$1400,$112");
    // The m command would pass its d gate with these flags, so it is the hold that keeps it in the
    // queue.
    EXPECT_EQ(Next(), kIdlePoll);
    link.Accept("0101");
    state.QueueAtHead("p+*WL$1400,$12E");
    EXPECT_EQ(Next(), "WL$1400,$12E");
    EXPECT_EQ(state.QueuedTexts(), std::vector<CString>{"m+dQ1=6.000000WL$1400,$112"});
}

TEST_F(LinkTest, ModeChangesHoldOrdinaryCommandsUntilAStatusShowsTheMode) {
    Status(kReadyJoystick);
    state.Queue("m+*WL$1400,$122");
    ASSERT_EQ(Next(), "WL$1400,$122");
    link.Written();
    link.Accept(kReportWaitDcc);
    // Its * gate is open in joystick mode too; what stops it is the wait for DCC that the
    // controller's answer began.
    state.Queue("m+*Q1=1.000000Q2=P191WL$1400,$120");
    EXPECT_EQ(Next(), kIdlePoll);
    link.Written();
    // A report that still shows the old mode does not end the wait, so another poll follows.
    link.Accept(FormatReport(kReportStatus, kReadyJoystick, {0, 0, 0, 0, 0}));
    EXPECT_EQ(Next(), kIdlePoll);
    link.Written();
    link.Accept(FormatReport(kReportStatus, kReadyDcc, {0, 0, 0, 0, 0}));
    EXPECT_EQ(Next(), "Q1=1.000000Q2=P191WL$1400,$120");
}

TEST_F(LinkTest, TheSixthFailureInARowPutsTheRecoveryAndTheLineAtTheHead) {
    struct Case {
        CQueueLink::EFailure failure;
        const char* queued;
        const char* handshake;
        const char* again;
    };
    // Each line comes back behind the * gate, whatever gate it had. After a timeout it comes back
    // as p, even if it was m; after the other failures as m, even if it was p. The + or - is kept.
    const Case cases[] = {
        {CQueueLink::FailTimeout, "m+*WL$1400,$131", kRecoverTimeout, "p+*WL$1400,$131"},
        {CQueueLink::FailNak, "m+*WL$1400,$131", kRecoverNak, "m+*WL$1400,$131"},
        {CQueueLink::FailLineChecksum, "m+*WL$1400,$131", kRecoverLineChecksum, "m+*WL$1400,$131"},
        {CQueueLink::FailReport, "m+*WL$1400,$131", kRecoverReportChecksum, "m+*WL$1400,$131"},
        // A line without a report keeps its answer: nobody waits for a report that never comes.
        {CQueueLink::FailNak, "p-^DISABLE PLC 0..31", kRecoverNak, "m-*DISABLE PLC 0..31"},
        {CQueueLink::FailTimeout, "p-^ENABLE PLC 1", kRecoverTimeout, "p-*ENABLE PLC 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queued);
        Status(kReadyDcc);
        state.Queue(c.queued);
        state.Queue("m+*WL$1400,$130");
        const CString line = Next();
        // Five failures leave the same line pending for another try; the sixth, after the loop,
        // gives it up.
        for (int i = 0; i < 5; ++i) {
            link.Written();
            link.Failed(c.failure);
            EXPECT_EQ(link.LineText(), line) << "try " << i + 2 << " sends the same line";
        }
        link.Written();
        link.Failed(c.failure);
        EXPECT_FALSE(link.HasLine());
        // The recovery line must go before the repeated one, and both before whatever was queued
        // behind them.
        EXPECT_EQ(state.QueuedTexts(), (std::vector<CString>{c.handshake, c.again, "m+*WL$1400,$130"}));
        state.queue.Empty();
    }
}

TEST_F(LinkTest, AFailedPollIsPutBackTheSameWay) {
    // The pending line comes from Begin and was never in the queue, so it has no prefix of its
    // own; it is put back with m+* in front.
    for (int i = 0; i < 6; ++i) {
        link.Written();
        link.Failed(CQueueLink::FailReport);
    }
    EXPECT_EQ(state.QueuedTexts(), (std::vector<CString>{kRecoverReportChecksum, CString("m+*") + kFirstLineSerial}));
}

TEST_F(LinkTest, ALatchedPointIsTakenOnceUntilTheClearIsDone) {
    const DWORD latched = kReadyDcc | Flags({QF_MP_POINT});
    Status(latched, 1, 2, 3, 7.0001);
    // The flag is still set because the clear is not yet done, so this is the same point again and
    // must not be stored twice.
    Status(latched, 1, 2, 3, 7.0001);
    {
        CSingleLock lock(&state.statusLock, true);
        EXPECT_EQ(state.points.GetSize(), 1);
    }
    // The clear goes out at once and again on every report until "0102".
    EXPECT_EQ(state.QueuedTexts(), (std::vector<CString>{kClearLatch, kClearLatch}));
    EXPECT_TRUE(state.clearSent);
    // One of the two clears goes out; the other stays queued until the queue is emptied below.
    ASSERT_EQ(Next(), "WL$1400,$148");
    link.Written();
    link.Accept(kReportCleared);
    EXPECT_FALSE(state.clearSent);
    state.queue.Empty();
    // The latch flag was never seen to drop. It is the finished clear, not a falling flag, that
    // makes the next latched report a new point.
    Status(latched, 4, 5, 6, 8.0001);
    CSingleLock lock(&state.statusLock, true);
    ASSERT_EQ(state.points.GetSize(), 2);
    // In the order taken, each with the tag the controller reported when it latched.
    EXPECT_NEAR(state.points.RecordAt<CTablePoint>(0)->tag, 7.0001, 1e-9);
    EXPECT_NEAR(state.points.RecordAt<CTablePoint>(1)->tag, 8.0001, 1e-9);
    EXPECT_EQ(state.points.RecordAt<CTablePoint>(1)->x, 4);
}

TEST_F(LinkTest, AnIntermediatePointIsOfTypeTwo) {
    Status(kReadyJoystick | Flags({QF_IP_POINT}));
    CSingleLock lock(&state.statusLock, true);
    ASSERT_EQ(state.points.GetSize(), 1);
    EXPECT_EQ(state.points.RecordAt<CTablePoint>(0)->type, kPointIntermediate);
}

TEST_F(LinkTest, AnErrorEmptiesTheQueueAndIsPostedWithTheWholeTagOnEveryReport) {
    state.Queue("m+dQ1=1.000000WL$1400,$112");
    state.Queue("m+dQ1=2.000000WL$1400,$112");
    Status(kReadyDcc | Flags({QF_OUT_OF_LIMITS}), 0, 0, 0, 215.0101);
    EXPECT_TRUE(state.QueuedTexts().empty());
    // The link does not filter repeats; turning them into one event is left to the control.
    Status(kReadyDcc | Flags({QF_OUT_OF_LIMITS}), 0, 0, 0, 215.0101);
    const std::vector<CPosted> limits = sink.Of(WM_QUEUE_LIMITS);
    ASSERT_EQ(limits.size(), 2u);
    // Past feature 214 the tag no longer fits a 32-bit count of 1e-7 steps; it comes whole.
    EXPECT_NEAR(ParamToTag(limits[0].lParam), 215.0101, 1e-8);
}

TEST_F(LinkTest, EachErrorFlagHasItsMessage) {
    struct Case {
        DWORD flags;
        UINT message;
    };
    // The motors-off case sets DCC mode alone: the error is DCC without the motors flag. The key
    // case must stay last, because its message is checked after the loop.
    const Case cases[] = {
        {Flags({QF_MP_MISSED}), WM_QUEUE_MP_MISSED},
        {Flags({QF_UNEXPECTED_TRIP}), WM_QUEUE_TRIP},
        {Flags({QF_OUT_OF_LIMITS}), WM_QUEUE_LIMITS},
        {Flags({QF_GENERAL_ERROR}), WM_QUEUE_GENERAL},
        {Flags({QF_DCC_MODE}), WM_QUEUE_MOTORS_OFF},
        {Flags({QF_FIRST_BUTTON + 2}), WM_QUEUE_KEY},
    };
    for (const Case& c : cases) {
        sink.posted.clear();
        Status(c.flags);
        ASSERT_EQ(sink.posted.size(), 1u) << c.message;
        EXPECT_EQ(sink.posted[0].message, c.message);
    }
    EXPECT_EQ(sink.posted[0].lParam, 3) << "the Y button is key 3";
}

TEST_F(LinkTest, TheFourthReportAtTheTargetWithTheTagFiresTheHoldOnce) {
    // The tag the move sent with six decimals comes back through a 48-bit word.
    const double rec = 1234.5678911;
    {
        CSingleLock lock(&state.statusLock, true);
        state.inPos.Append(new CInPosTag(10, 10, 10, rec, -3));
        state.hold = true;
    }
    // With four reports needed, this one at 0.3 off does not count, nor does the one at 11. Those
    // at 10.2, 10.1 and 10 make three, and the next at the target is the fourth.
    Status(kReadyDcc, 10.3, 10, 10, 1234.567891);
    Status(kReadyDcc, 11, 10, 10, 1234.567891);
    Status(kReadyDcc, 10.2, 10, 10, 1234.567891);
    Status(kReadyDcc, 10, 10.1, 10, 1234.567891);
    Status(kReadyDcc, 10, 10, 10, 1234.567891);
    // A report elsewhere does not start the count again.
    Status(kReadyDcc, 12, 10, 10, 1234.567891);
    EXPECT_TRUE(sink.Of(WM_QUEUE_IN_POSITION).empty());
    Status(kReadyDcc, 10, 10, 10, 1234.567891);
    // A further report at the target must not post again; the record's fired mark shows that it
    // has been dealt with.
    Status(kReadyDcc, 10, 10, 10, 1234.567891);
    EXPECT_EQ(sink.Of(WM_QUEUE_IN_POSITION).size(), 1u);
    CSingleLock lock(&state.statusLock, true);
    EXPECT_EQ(state.inPos.Head()->fired, 1);
}

TEST_F(LinkTest, AnotherTagAtTheTargetDoesNotCount) {
    {
        CSingleLock lock(&state.statusLock, true);
        // A difference of 0.0001 is another move's tag and has to be told apart, while the 1e-7 of
        // rounding above is accepted.
        state.inPos.Append(new CInPosTag(10, 10, 10, 3.0001, -3));
        state.hold = true;
    }
    // Six reports are more than the four that would fire the hold if the tag were ignored.
    for (int i = 0; i < 6; ++i) Status(kReadyDcc, 10, 10, 10, 3.0002);
    EXPECT_TRUE(sink.Of(WM_QUEUE_IN_POSITION).empty());
}

TEST_F(LinkTest, RepliesAreStoredAndAnUnreadableReportChangesNothing) {
    state.Queue(kAskSoftLimits);
    Status(kReadyDcc, 1, 2, 3);
    ASSERT_EQ(Next(), "WL$1400,$142");
    link.Written();
    // The six limits are stored in the order reported, so index 3 holds the 24.
    link.Accept(FormatReport(kReportSoftLimits, 0, {-1, -2, -3, 24, 30, 20}));
    Status(kReadyDcc);
    link.Written();
    link.Accept("0111ZZ000000 garbage");
    link.Accept("0131 short");
    CSingleLock lock(&state.statusLock, true);
    EXPECT_EQ(state.softLimits[3], 24);
    // The X of the earlier good reports is still there; the unreadable ones were counted and
    // otherwise ignored.
    EXPECT_EQ(state.values[0], 1);
    EXPECT_EQ(link.UnreadableReports(), 2);
}

// The answer to a question can come before the asker reaches its wait: counted before the question went,
// it is not missed, and a wait with the clock standing does not hang on an answer already in.
TEST(ReplyWaitTest, AnAnswerBeforeTheWaitBeginsReleasesIt) {
    // With the clock standing, the 5000 can not run out by itself, so the wait has to end because
    // of the answer.
    CClock::SetManual(true);
    CReplyWait reply;
    // The count is taken before the answer arrives; WaitAfter compares against it, so an early
    // answer is still seen as new.
    const std::uint64_t counted = reply.Arrivals();
    reply.Arrived();
    EXPECT_TRUE(reply.WaitAfter(counted, 5000));
    EXPECT_FALSE(reply.WaitAfter(reply.Arrivals(), 0)) << "no later answer";
    // The manual clock is a global setting, so it is put back for the tests that follow.
    CClock::SetManual(false);
}
