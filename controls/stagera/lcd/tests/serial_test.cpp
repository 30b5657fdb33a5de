// The serial line as the controller sees it, and what the link does when the line fails: a refusal,
// garbage, a damaged or overlong report, a controller that stops answering.
#include <fstream>
#include "controls/stagera/lcd/programdownload.h"
#include "platform/pmac/protocol/reportline.h"
#include "platform/pmac/protocol/serialframe.h"
#include "scriptedtest.h"

namespace {
// The text AbsoluteMove(5, 5, 5, 1.0001) puts on the line. The script and the counts compare it
// whole, so the six decimals matter.
const CString kMoveLine = "Q1=5.000000Q2=5.000000Q3=5.000000Q5=1.000100WL$1400,$112";
}

TEST_F(ScriptedTest, TheLinkStartsWithItsFirstLineThenAsksForTheSettingsAndPolls) {
    CLcdCtrl* control = CreateLcd();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(RunUntil([&] { return m_line->LineCount() >= 4; }));
    const std::vector<CString> lines = m_line->Lines();
    EXPECT_EQ(lines[0], "Q21=11.0WL$1420,$40");
    EXPECT_EQ(lines[1], "WL$1400,$143");
    EXPECT_EQ(lines[2], kIdlePoll);
    EXPECT_GE(m_line->ClearBytes(), 1) << "the line is reset before the first line";
    // The "0141" answer gives the controller's speeds.
    EXPECT_EQ(control->GetTraverseSpeed(), 10.0);
    EXPECT_NEAR(control->GetProbingSpeed(), 0.2, 1e-9);
    EXPECT_EQ(Link().FailureTotal(), 0);
}

// Each case spoils one poll for a control of its own, then asks for ten status reports to show
// that the link recovered.
TEST_F(ScriptedTest, BadAnswersAreFailuresOfTheLineWhichIsSentAgainAndTheLinkGoesOn) {
    struct Case {
        const char* name;
        std::function<CString(const CString& simAnswer)> answer;
    };
    const Case cases[] = {
        {"garbage in place of the acknowledgement", [](const CString&) { return CString("\x01zz\x7f"); }},
        {"a refusal", [](const CString&) { return CString(char(kPmacNak), 1); }},
        {"a wrong line checksum",
         [](const CString& a) {
             // Only the second byte changes, so the report behind it stays intact.
             CString bad = a;
             bad[1] = char(bad[1] + 1);
             return bad;
         }},
        {"a damaged report",
         [](const CString& a) {
             CString bad = a;
             // One digit of the report text turns from 0 to 1 or back while the checksum at the
             // end stays, so the two no longer agree.
             bad[5] = bad[5] == '0' ? '1' : '0';
             return bad;
         }},
        {"a report longer than the buffer",
         [](const CString& a) { return a.Left(2) + CString('0', 600) + CScriptedLine::FramedReport("0101"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_answered = 0;
        m_line->SetScript([this, answer = c.answer](const CString& line, const CString& simAnswer) {
            // The counter moves only on idle polls, because the line is compared first. The first
            // poll is spoiled and its repeat gets the simulator's answer.
            if (line == kIdlePoll && m_answered++ == 0) return answer(simAnswer);
            return simAnswer;
        });
        CLcdCtrl* control = CreateLcd();
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(RunUntil([&] { return Link().StatusReports() >= 10; }));
        EXPECT_GE(Link().FailureTotal(), 1);
        // The spoiled poll was sent again after the line was reset.
        EXPECT_GE(Count(kIdlePoll), 2u);
        // One clear comes before the first line, and at least one more after the failure.
        EXPECT_GE(m_line->ClearBytes(), 2);
        // A fresh line for the next case: nothing the last control sent may reach its script.
        m_control.reset();
        // The assignment destroys the old line, thread included, before Open claims COM1 again.
        m_line = std::make_unique<CScriptedLine>(m_sim);
        CString error;
        ASSERT_TRUE(m_line->Open(error)) << error;
    }
    // The traces pile up over all the cases; this one stems from the refusal.
    EXPECT_TRUE(Traced("NACK Error: <"));
}

// The report carries a correct checksum, so the line itself has not failed and nothing is sent
// again. Only reading its text fails, which is why the unreadable count rises and the failure
// total stays at 0.
TEST_F(ScriptedTest, AReportThatCannotBeReadChangesNothingAndIsCounted) {
    m_line->SetScript([this](const CString& line, const CString& simAnswer) {
        // The fourth poll gets the bad report, so good ones have already set the status that must
        // survive.
        if (line == kIdlePoll && m_answered++ == 3)
            return CString(simAnswer.Left(2) + CScriptedLine::FramedReport("0111ZZZZ0000 0"));
        return simAnswer;
    });
    CLcdCtrl* control = CreateLcd();
    ASSERT_TRUE(RunUntil([&] { return Link().StatusReports() >= 10; }));
    EXPECT_EQ(Link().UnreadableReports(), 1);
    EXPECT_EQ(Link().FailureTotal(), 0);
    EXPECT_TRUE(control->IsHomed());
    EXPECT_TRUE(Traced("Unreadable report: <0111ZZZZ0000 0>"));
}

TEST_F(ScriptedTest, SixTimeOutsLeadToTheRecoveryLineAndTheCommandAgainAtTheHeadOfTheQueue) {
    // The controller takes nothing from the move on, the recovery handshake included.
    m_line->SetScript([this](const CString& line, const CString& simAnswer) {
        // The flag latches: from the first move line on, every line meets silence, not just the
        // move.
        if (line == kMoveLine) m_dead = true;
        return m_dead ? CString() : simAnswer;
    });
    CLcdCtrl* control = CreateLcd();
    Ready(*control);
    control->AbsoluteMove(5, 5, 5, 1.0001);
    // Steps of 5000 ms get through the six time-outs in few passes.
    ASSERT_TRUE(RunUntil([&] { return Count("Q21=250.1WL$1420,$40") == 1; }, 5000, 200));
    EXPECT_EQ(Count(kMoveLine), 6u);
    EXPECT_EQ(m_line->Lines().back(), "Q21=250.1WL$1420,$40");
    // The move was queued with the prefix m+d and comes back as p+*, without a new handshake in
    // front.
    EXPECT_EQ(control->QueuedTexts(), std::vector<CString>{"p+*" + kMoveLine});
    EXPECT_EQ(Link().FailureTotal(), 6);
    EXPECT_TRUE(Traced("Timeout: <" + kMoveLine + ">"));
}

TEST_F(ScriptedTest, ADownloadLineRefusedSixTimesGoesAgainWithoutWaitingForAReport) {
    {
        // The inner block closes the file, so its text is written out before DownloadCode needs
        // it.
        std::ofstream file(CProgramFileSetting().GetPath());
        file << "OPEN PLC 1 CLEAR\nP1=1\nCLOSE\n";
    }
    m_line->SetScript([this](const CString& line, const CString& simAnswer) {
        // Six refusals, then the seventh attempt passes, hence the count of 7 below.
        if (line == "DISABLE PLC 0..31" && m_answered < 6) {
            ++m_answered;
            return CString(char(kPmacNak), 1);
        }
        return simAnswer;
    });
    CLcdCtrl* control = CreateLcd();
    ASSERT_TRUE(RunUntil([&] { return Link().StatusReports() >= 3; }));
    const std::int64_t start = CClock::NowMs();
    control->DownloadCode();
    ASSERT_TRUE(RunUntil([&] { return Count("ENABLE PLC 1") == 1; }));
    // The whole download takes less than one answer time-out on the stepped clock, so not even a
    // single line can have waited one out.
    EXPECT_LT(CClock::NowMs() - start, CSerialWatch::kAnswerTimeoutMs) << "no line waited for its time-out";
    // The recovery line after refusals in a download is Q21=255.1; the timed-out move above led to
    // Q21=250.1.
    EXPECT_EQ(Count("Q21=255.1WL$1420,$40"), 1u);
    EXPECT_EQ(Count("DISABLE PLC 0..31"), 7u);
    for (const char* line : {"A", "OPEN PLC 1 CLEAR", "P1=1", "CLOSE", "SAVE"}) EXPECT_EQ(Count(line), 1u) << line;
    EXPECT_EQ(Link().FailureTotal(), 6);
    EXPECT_FALSE(Traced("Timeout:"));
}

TEST_F(ScriptedTest, QueuedMethodsQueueTheirHandshakeAndTheirExactCommand) {
    CLcdCtrl* control = CreateSilent();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(RunUntil([&] { return m_line->LineCount() == 1; }));
    // Drops whatever the start left queued, so that the list holds only what the methods add. The
    // first line is already out and unanswered, and the clock is not stepped from here on, so no
    // time-out can set the thread going again.
    control->State().queue.Empty();
    // The last decimal of the fourth argument differs from move to move, so a queued text shows
    // which call made it.
    control->AbsoluteMove(1, 2, 3, 4.0001);
    control->ModeDCC();
    control->ModeJOY();
    control->MeasurementMove(1, 2, 3, 4.0002);
    control->AbsoluteBlendMove(1, 2, 3, 4.0003);
    control->SetPCSAxis(1, 0, 0, 0, 1, 0, 0, 0, 1);
    control->SetProbingSpeed(0.5);
    control->AbsoluteRotaryMove(90);
    control->SetTraverseSpeed(-0.25);
    control->MotorsOn();
    control->MotorsOff();
    control->GoHome();
    control->AbsoluteMoveHold(1, 2, 3, 4.0004, -3);
    control->AbsoluteBlendMoveHold(1, 2, 3, 4.0005, 2);
    // Texts come in pairs, the handshake and then the command. A speed command sets one value and
    // fills the other's place with a P variable: SetProbingSpeed(0.5) gives Q1=P190 and
    // Q2=0.500000. Hold moves carry the prefix h+d, and the blended one ends in $112 like the
    // plain one, not in $113.
    const std::vector<CString> expected = {
        "p+^Q21=1.0WL$1420,$40",   "m+dQ1=1.000000Q2=2.000000Q3=3.000000Q5=4.000100WL$1400,$112",
        "p+^Q21=2.0WL$1420,$40",   "m+*WL$1400,$122",
        "p+^Q21=3.1WL$1420,$40",   "m+*WL$1400,$121",
        "p+^Q21=4.0WL$1420,$40",   "m+dQ1=1.000000Q2=2.000000Q3=3.000000Q5=4.000200WL$1400,$110",
        "p+^Q21=5.0WL$1420,$40",   "m+dQ1=1.000000Q2=2.000000Q3=3.000000Q5=4.000300WL$1400,$113",
        "p+^Q21=5.0WL$1420,$40",
        "m+*Q1=1.000000Q2=0.000000Q3=0.000000Q4=0.000000Q5=1.000000Q6=0.000000Q7=0.000000Q8=0.000000Q9=1.000000"
        "WL$1400,$123",
        "p+^Q21=7.0WL$1420,$40",   "m+*Q1=P190Q2=0.500000WL$1400,$120",
        "p+^Q21=9.0WL$1420,$40",   "m+dQ1=0.0Q2=0.0Q3=0.0Q4=90.000000Q5=0.0wl$1400,$114",
        "p+^Q21=10.0WL$1420,$40",  "m+*Q1=-0.250000Q2=P191WL$1400,$120",
        "p+^Q21=3.4WL$1420,$40",   "p+*WL$1400,$12F",
        "p+^Q21=3.5WL$1420,$40",   "p+*WL$1400,$130",
        "p+^Q21=3.6WL$1420,$40",   "m+*WL$1400,$131",
        "p+^Q21=1.0WL$1420,$40",   "h+dQ1=1.000000Q2=2.000000Q3=3.000000Q5=4.000400WL$1400,$112",
        "p+^Q21=5.0WL$1420,$40",   "h+dQ1=1.000000Q2=2.000000Q3=3.000000Q5=4.000500WL$1400,$112",
    };
    EXPECT_EQ(control->QueuedTexts(), expected);
    // The speeds answer at once with what was set.
    EXPECT_EQ(control->GetProbingSpeed(), 0.5);
    EXPECT_EQ(control->GetTraverseSpeed(), -0.25);
    CSingleLock lock(&control->State().statusLock, true);
    // Only the two hold moves have entries here, in the order of the calls, so index 1 is the
    // blended one with hold 2.
    ASSERT_EQ(control->State().inPos.GetCount(), 2);
    EXPECT_EQ(control->State().inPos.GetAt(1)->hold, 2);
    EXPECT_EQ(control->State().inPos.GetAt(1)->zone, 0.25);
}

TEST_F(ScriptedTest, Test3QueuesItsSequenceAndTheQuietMethodsQueueNothing) {
    CLcdCtrl* control = CreateSilent();
    ASSERT_TRUE(RunUntil([&] { return m_line->LineCount() == 1; }));
    control->State().queue.Empty();
    control->SetInPosZoneSize(3);
    control->SetPCSOrigin(1, 2, 3);
    for (short code : {0, 1, 4, 6, 50, 70}) control->ConfigPort(code);
    control->SetDelay(77);
    control->ReqPts(3);
    control->BufferInsertModeOn();
    control->BufferInsertModeOff();
    control->ReleaseHold();
    EXPECT_TRUE(control->QueuedTexts().empty());
    EXPECT_EQ(control->GetPollingDelay(), 77);
    // Ten texts make five pairs of handshake and command, so the commands sit at the odd places:
    // DCC mode at 1, the move to Z 10 at 5, joystick mode at 9.
    control->Test3();
    const std::vector<CString> texts = control->QueuedTexts();
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[1], "m+*WL$1400,$122");
    EXPECT_EQ(texts[5], "m+dQ1=0.000000Q2=0.000000Q3=10.000000Q5=2.000000WL$1400,$112");
    EXPECT_EQ(texts[9], "m+*WL$1400,$121");
}

TEST_F(ScriptedTest, ASoftLimitNobodyAnswersGivesTheStoredValueAfterFiveSeconds) {
    CLcdCtrl* control = CreateSilent();
    ASSERT_TRUE(RunUntil([&] { return m_line->LineCount() == 1; }));
    {
        CSingleLock lock(&control->State().statusLock, true);
        // Index 3 is the one asked for below; 7.5 shows that the result comes from this store and
        // not from an answer.
        control->State().softLimits[3] = 7.5;
    }
    std::atomic<bool> done{false};
    // GetSoftLimits blocks this thread until it gives up, and the manual clock does not move by
    // itself, so a second thread has to step it.
    std::thread clock([&] {
        while (!done) {
            CClock::Advance(100);
            std::this_thread::yield();
        }
    });
    const std::int64_t start = CClock::NowMs();
    const double limit = control->GetSoftLimits(3);
    const std::int64_t waited = CClock::NowMs() - start;
    done = true;
    clock.join();
    EXPECT_EQ(limit, 7.5);
    // A lower bound only: the other thread may step the clock further before the waiting call
    // notices.
    EXPECT_GE(waited, 5000);
}
