// The probe-head control as its host sees it, on the simulated machine's head line and on a head
// controller of the test's own.
#include <gtest/gtest.h>
#include <algorithm>
#include "controls/pivotra/pivotrahead.h"
#include "controls/pivotra/pivotramessages.h"
#include "fakehead.h"
#include "framework/gui/propertysheet.h"
#include "pivotrafixture.h"
#include "sim/simulator.h"

namespace {
// Idle status requests follow each other at this pace of the clock.
constexpr std::int64_t kPollMs = 20;

// Runs the control against the simulated machine. The simulator starts after the base fixture is
// set up and stops after it is torn down.
class PivotraSimTest : public PivotraTest {
protected:
    void SetUp() override {
        PivotraTest::SetUp();
        CSimulatorOptions options;
        // These tests need the simulator's head line, so its socket, table line and mailbox are
        // switched off.
        options.socket = options.tableLine = options.mailbox = false;
        CString error;
        ASSERT_TRUE(m_sim.Start(options, error)) << error;
    }
    void TearDown() override {
        PivotraTest::TearDown();
        m_sim.Stop();
    }
    // Reads the head under the simulator's own mutex and by the shared clock, so a rotation lasts
    // until a test advances that clock.
    bool Rotating() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().head.Rotating(CClock::NowMs());
    }
    void SetFault(CSimHead::EFault fault) {
        std::lock_guard lock(m_sim.Core().mutex);
        m_sim.Core().head.SetFault(fault);
    }
    // Long enough for the rotations of these tests, short of every time-out.
    bool GotoOnTheSimulator(double a, double b) {
        return GotoAndAdvance(a, b, [this] { return Rotating(); }, 4000);
    }

    CSimulator m_sim;
};

// Runs the control against CFakeHead, whose replies and faults a test can script and whose command
// record it can read.
class PivotraFakeTest : public PivotraTest {
protected:
    void TearDown() override {
        // The control lets go of the line before its far end goes.
        head.reset();
        fake.reset();
        PivotraTest::TearDown();
    }
    // The head's polls come one per step of the clock.
    void Polls(int count) {
        // Waits for a poll to be recorded before the clock moves on, so that steps do not run
        // together. The poll is counted when the command arrives, not when its reply has been
        // read, so a check on the last reply still has to wait for it.
        for (int i = 0; i < count; ++i) {
            const int before = fake->Count("S");
            CClock::Advance(kPollMs);
            ASSERT_TRUE(WaitFor([&] { return fake->Count("S") > before; }));
        }
    }

    // Made with the fixture, so "COM2" already leads to this terminal when a test creates the
    // control.
    std::unique_ptr<CFakeHead> fake = std::make_unique<CFakeHead>();
};
}  // namespace

TEST_F(PivotraSimTest, GotoIndexesTheHeadAndAnswersItsAnglesAndFlags) {
    Store("HeadType", kHeadPH10);
    // The stored port is a number, not an index: 2 is "COM2".
    Store("ComPort", 2);
    CreateHead();
    EXPECT_EQ(head->GetCEM(), 5);
    EXPECT_EQ(head->ParkHead(), 1);

    EXPECT_TRUE(GotoOnTheSimulator(30.0, 90.0));
    EXPECT_DOUBLE_EQ(head->GetA(), 30.0);
    EXPECT_DOUBLE_EQ(head->GetB(), 90.0);
    EXPECT_TRUE(head->GetC());
    EXPECT_FALSE(head->GetE());
    EXPECT_FALSE(head->GetM());

    // Where the head already is, and with no angle, nothing is sent and nothing waits.
    EXPECT_TRUE(head->Goto(30.0, 90.0));
    EXPECT_TRUE(head->Goto(kNoHeadAngle, 15.0));
    EXPECT_TRUE(head->Goto(15.0, kNoHeadAngle));
    // If one of the three calls above had sent a move, the simulated head could be turning now.
    EXPECT_FALSE(Rotating());

    // Sent with one decimal, the target is reached when the head reports that decimal.
    EXPECT_TRUE(GotoOnTheSimulator(7.53, -90.04));
    EXPECT_DOUBLE_EQ(head->GetA(), 7.5);
    EXPECT_DOUBLE_EQ(head->GetB(), -90.0);
    EXPECT_FALSE(head->GetE());
    EXPECT_TRUE(shown.empty()) << shown.front().text;
}

TEST_F(PivotraTest, ThePropertiesVerbShowsTheGeneralPageOverTheHost) {
    CreateHead();
    CString caption, page;
    CWnd* parent = nullptr;
    // Answers the modal sheet in the operator's place. What the test checks later is copied out
    // here, while the sheet is still up.
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        auto* sheet = dynamic_cast<CPropertySheet*>(r.window);
        EXPECT_NE(sheet, nullptr);
        // An ASSERT would return without a value, which this lambda cannot do, so a wrong window
        // is left by hand.
        if (!sheet) return IDCANCEL;
        sheet->GetWindowText(caption);
        page = sheet->GetPage(0)->GetCaption();
        parent = sheet->GetParent();
        return IDOK;
    });
    EXPECT_EQ(head->DoVerb(OLEIVERB_PROPERTIES, &Container()), S_OK);
    EXPECT_EQ(caption, CString("Pivotra Control"));
    EXPECT_EQ(page, CString("General"));
    EXPECT_EQ(parent, &Container());
    // A verb other than the properties verb is refused.
    EXPECT_EQ(head->DoVerb(0, &Container()), DISP_E_MEMBERNOTFOUND);
}

TEST_F(PivotraFakeTest, AnErrorLetterIsShownOnceUntilACleanStatus) {
    // The first 'D' is shown and the second is not; the clean status between them and the 'O' lets
    // the 'O' be shown. After these four the fake answers with its own clean status.
    fake->QueueStatusReplies({"A0.0B0.0D", "A0.0B0.0D", "A0.0B0.0", "A0.0B0.0O"});
    Store("HeadType", kHeadPH9);
    CreateHead();
    ASSERT_TRUE(WaitFor([&] { return head->GetE(); }));
    // The first poll has brought the first 'D'; four more bring the other three texts and one
    // clean status.
    Polls(4);
    // The last poll has been sent, but its reply may still be on the way.
    EXPECT_TRUE(WaitFor([&] { return !head->GetE(); }));
    EXPECT_EQ(Shown("Datum Error!"), 1);
    EXPECT_EQ(Shown("Obstruct Error!"), 1);
    EXPECT_EQ(shown.size(), 2u);
}

// No head type is stored, so the control starts with the default, the manual head. Its settings
// can still be changed and are stored at once, without a command on the line.
TEST_F(PivotraFakeTest, AManualHeadNeverOpensThePort) {
    CreateHead();
    EXPECT_EQ(head->GetHeadType(), kHeadManual);
    EXPECT_TRUE(head->Goto(30.0, 90.0));
    head->SetBaudRate(1);
    head->SetComPort(1);
    head->SetParkA(12.5);
    EXPECT_TRUE(fake->Commands().empty());
    // Index 1 is stored as its rate, 19200.
    EXPECT_EQ(Settings().GetProfileInt("Pivotra", "BaudRate", 0), 19200);
    EXPECT_EQ(Settings().GetProfileString("Pivotra", "PH9 Park A"), "12.500000");

    // A motorised head connects at once and is stored.
    head->SetHeadType(kHeadPH50);
    // The poll comes without a Goto: changing the type is enough to open the link.
    EXPECT_TRUE(WaitFor([&] { return fake->Count("S") > 0; }));
    EXPECT_EQ(Settings().GetProfileInt("Pivotra", "HeadType", -1), kHeadPH50);
    // Back to the manual head, the link closes and Goto sends nothing.
    head->SetHeadType(kHeadManual);
    // Taken after the link has closed, so an equal count below means that Goto added no command.
    const size_t sent = fake->Commands().size();
    EXPECT_TRUE(head->Goto(30.0, 90.0));
    EXPECT_EQ(fake->Commands().size(), sent);
    EXPECT_TRUE(shown.empty());
}

TEST_F(PivotraFakeTest, StoredPortZeroOpensCom2AndIsWrittenBackAsTwo) {
    Store("HeadType", kHeadPH9);
    // 0 less one is index -1, which is out of range and becomes index 1, "COM2". Written back,
    // index 1 becomes 2.
    Store("ComPort", 0);
    CreateHead();
    EXPECT_TRUE(WaitFor([&] { return fake->Count("S") > 0; }));
    EXPECT_EQ(head->GetComPort(), 1);
    EXPECT_EQ(head->GetBaudRate(), 2);
    // The settings are read after the control is gone, as they are to hold what it leaves behind.
    // The baud rate was not stored by the test, so it comes back as the default 9600.
    head.reset();
    EXPECT_EQ(Settings().GetProfileInt("Pivotra", "ComPort", -1), 2);
    EXPECT_EQ(Settings().GetProfileInt("Pivotra", "BaudRate", -1), 9600);
    EXPECT_EQ(Settings().GetProfileInt("Pivotra", "HeadType", -1), kHeadPH9);
}

TEST_F(PivotraFakeTest, AMoveIsSentBetweenNAndMOrBetweenStatusRequestsOnceTheHeadReportedH) {
    for (bool h : {false, true}) {
        SCOPED_TRACE(h ? "with H" : "without H");
        // The new fake stores its name as "COM2" before the assignment destroys the old one, whose
        // destructor does not touch the profile.
        fake = std::make_unique<CFakeHead>();
        fake->SetReportsH(h);
        Store("HeadType", kHeadPH9);
        CreateHead();
        ASSERT_TRUE(WaitFor([&] { return fake->Count("S") > 0; }));
        ASSERT_TRUE(head->Goto(30.0, 90.0));
        EXPECT_DOUBLE_EQ(head->GetA(), 30.0);
        EXPECT_DOUBLE_EQ(head->GetB(), 90.0);
        // The command after "U" follows the completion.
        std::vector<std::string> sent;
        std::vector<std::string>::iterator a;
        ASSERT_TRUE(WaitFor([&] {
            sent = fake->Commands();
            a = std::find(sent.begin(), sent.end(), "A30.0");
            // Four entries from "A30.0" on are the two angles, "U" and the command after it. That
            // last one may come after Goto has returned, hence the wait. The iterator is found
            // anew with each copy, as a fresh copy of the record makes the old one invalid.
            return a != sent.end() && sent.end() - a >= 4;
        }));
        // The slice below starts one entry earlier, at the command that opened the move.
        ASSERT_TRUE(a != sent.begin());
        const std::vector<std::string> move(a - 1, a + 4);
        const std::vector<std::string> expected =
            h ? std::vector<std::string>{"S", "A30.0", "B90.0", "U", "S"}
              : std::vector<std::string>{"N", "A30.0", "B90.0", "U", "M"};
        EXPECT_EQ(move, expected);
        head.reset();
    }
}

TEST_F(PivotraFakeTest, GarbageOnTheLineIsShownOnceAndLosesNeitherAnglesNorTheLink) {
    // One good status, then three replies that cannot be read: no numbers, control characters, and
    // 200 letters.
    fake->QueueStatusReplies({"A15.0B45.0", "AxxB??", std::string("A1\x01\x02" "B2"), std::string(200, 'Z')});
    Store("HeadType", kHeadPH9);
    CreateHead();
    ASSERT_TRUE(WaitFor([&] { return fake->Count("S") > 0; }));
    // The first poll brought the good status, so these three bring the bad replies. The angles
    // must still be 15 and 45 afterwards.
    Polls(3);
    EXPECT_DOUBLE_EQ(head->GetA(), 15.0);
    EXPECT_DOUBLE_EQ(head->GetB(), 45.0);
    // The next good status is read again.
    Polls(1);
    // The fake's own angles are 0, so a change from 15 to 0 proves that a later status got
    // through.
    EXPECT_TRUE(WaitFor([&] { return head->GetA() == 0.0; }));
    AfxPumpUntilIdle();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "The head controller sent a reply that cannot be read: \"AxxB??\"");
    EXPECT_EQ(shown[0].type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_TRUE(head->Goto(30.0, 90.0));
    EXPECT_DOUBLE_EQ(head->GetA(), 30.0);
}

// The "I" drops the request, so no completion comes and Goto waits until its time-out. The retry
// queues the move again, and as the one rejection is used up, "A30.0" is now accepted; so it is
// sent twice and complained of once.
TEST_F(PivotraFakeTest, ARejectedAngleEndsInTheTimeOutQuestionAndRetryMovesAgain) {
    fake->RejectA(1);
    Store("HeadType", kHeadPH9);
    CreateHead();
    answers.push_back([] { return IDRETRY; });
    // "M" shows that the rejected sequence has ended, so the clock may now be advanced past the
    // time-out.
    EXPECT_TRUE(GotoAndAdvance(30.0, 90.0, [&] { return fake->Count("M") > 0; }, 10001));
    EXPECT_EQ(fake->Count("A30.0"), 2);
    EXPECT_DOUBLE_EQ(head->GetA(), 30.0);
    ASSERT_EQ(Shown(kPivotraMoveTimedOut), 1);
    auto prompt = std::find_if(shown.begin(), shown.end(), [](const CShownMessage& m) { return m.text == kPivotraMoveTimedOut; });
    EXPECT_EQ(prompt->caption, "Pivotra");
    EXPECT_EQ(prompt->type, UINT(MB_RETRYCANCEL | MB_ICONSTOP));
    EXPECT_EQ(Shown("An invalid A rotation angle was sent to the controler\n"), 1);
}

TEST_F(PivotraFakeTest, CancelAfterATimeOutFailsTheMoveAndWithdrawsIt) {
    // The fake turns to the new angles but does not report them after "U", so the move cannot
    // complete.
    fake->SetSilentAfterU(true);
    Store("HeadType", kHeadPH9);
    CreateHead();
    // No answer is queued for the question, and it ends as a cancel: Goto returns false.
    EXPECT_FALSE(GotoAndAdvance(30.0, 90.0, [&] { return fake->Count("U") > 0; }, 10001));
    // The cancelled move has left the queue, so the reader will not try it again later.
    EXPECT_EQ(CPivotraHead::Get().Count(), 0u);
    // C says that the last Goto has ended, not that it succeeded.
    EXPECT_TRUE(head->GetC());
    EXPECT_EQ(Shown(kPivotraMoveTimedOut), 1);
}

TEST_F(PivotraFakeTest, AHeadControllerThatGoesAwayIsConnectedAgainByTheNextGoto) {
    Store("HeadType", kHeadPH9);
    CreateHead();
    ASSERT_TRUE(WaitFor([&] { return fake->Count("S") > 0; }));
    fake->HangUp();
    // The port is still named but nothing answers there: the operator is asked and cancels.
    EXPECT_FALSE(head->Goto(30.0, 90.0));
    EXPECT_EQ(Shown(kPivotraCannotConnect), 1);
    // Without a link the control goes on as for a manual head.
    EXPECT_TRUE(head->Goto(30.0, 90.0));

    fake = std::make_unique<CFakeHead>();
    // Setting a motorised type connects again, this time to the new fake, and the next Goto really
    // moves the head.
    head->SetHeadType(kHeadPH10);
    EXPECT_TRUE(head->Goto(30.0, 90.0));
    EXPECT_DOUBLE_EQ(head->GetA(), 30.0);
}
