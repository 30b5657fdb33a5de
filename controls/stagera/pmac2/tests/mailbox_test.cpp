// The dual-ported-memory build against a controller that reads and writes the mailbox at its raw
// offsets: the layout, the empty response, the line too long for the mailbox, a controller that stops
// answering.
#include <fstream>
#include "controls/stagera/lcd/programdownload.h"
#include "controls/stagera/lcd/queueresources.h"
#include "controls/stagera/lcd/tests/queuetest.h"
#include "controls/stagera/pmac2/pmac2ctrl.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "platform/pmac/protocol/reportline.h"
#include "rawcontroller.h"

namespace {
// Every test here has two threads working on one mailbox: the control's link on the host's side
// and m_controller on the other. The fixture fixes the order in which they come and go.
class MailboxTest : public QueueTest {
protected:
    // The controller opens first, because its Open creates the shared memory; a control made later
    // finds the window and a running counterpart.
    void SetUp() override {
        QueueTest::SetUp();
        CString error;
        ASSERT_TRUE(m_controller.Open(error)) << error;
    }
    // The control goes while the controller's thread still runs, so its link closes against a live
    // mailbox.
    void TearDown() override {
        m_control.reset();
        m_controller.Stop();
        QueueTest::TearDown();
    }
    CPmac2Ctrl* CreatePmac2() {
        // The callback gives 0 while there is no watch, so it may be asked before OpenLink has
        // made one or after CloseLink has dropped it.
        return Create<CPmac2Ctrl>([](CPmac2Ctrl& c) { return c.Watch() ? c.Watch()->Link().StatusReports() : 0; });
    }
    // Valid while the link is open: the watch exists from OpenLink to CloseLink, and the reference
    // dangles after that.
    const CMailboxWatch& Watch() { return *static_cast<CPmac2Ctrl&>(*m_control).Watch(); }

    CRawController m_controller;
};
}  // namespace

TEST_F(MailboxTest, TheLineAndItsResponseStandAtTheOffsetsOfTheMemoryWindow) {
    // Two answers, then silence: the host must have taken the second and cleared the word.
    m_controller.SetScript([this](const CString&, const CString& sim) -> std::optional<CString> {
        // The controller records a command before it asks the script, so the size counts the
        // current one: at 1 and 2 it answers, at 3 it is silent.
        if (m_controller.Commands().size() > 2) return std::nullopt;
        return sim;
    });
    CPmac2Ctrl* control = CreatePmac2();
    ASSERT_NE(control, nullptr);
    // The third command is itself the proof that the second answer was read, since the controller
    // takes no command while the response word is nonzero.
    ASSERT_TRUE(RunUntil([&] { return m_controller.Commands().size() == 3; }));
    const std::vector<CString> commands = m_controller.Commands();
    EXPECT_EQ(commands[0], "I58=1Q21=11.0WL$1420,$40");
    EXPECT_EQ(commands[1], kIdlePoll) << "nothing asks for the settings";
    EXPECT_EQ(m_controller.ResponseWord(), 0u);
    EXPECT_EQ(Reports(), 2);
    EXPECT_TRUE(control->IsHomed());
    EXPECT_EQ(control->GetTraverseSpeed(), 0.0);
}

TEST_F(MailboxTest, AnIdleMachineIsAskedOnceAnEventTickUntilACommandIsQueued) {
    CPmac2Ctrl* control = CreatePmac2();
    ASSERT_NE(control, nullptr);
    ExpectOnePollAnEventTick(*control);
}

TEST_F(MailboxTest, AResponseWithACountOfZeroIsAnEmptyReport) {
    m_controller.SetScript([](const CString& command, const CString& sim) -> std::optional<CString> {
        // An empty string is still an answer: the count is 0 but the ready flag is set. A nullopt
        // would leave the flag clear and the host waiting.
        if (command == "I58=1Q21=11.0WL$1420,$40") return CString();
        return sim;
    });
    CPmac2Ctrl* control = CreatePmac2();
    ASSERT_TRUE(RunUntil([&] { return m_controller.Commands().size() >= 2; }));
    EXPECT_EQ(m_controller.Commands()[1], kIdlePoll) << "the next line was taken up";
    ASSERT_TRUE(RunUntil([&] { return Reports() >= 1; }));
    EXPECT_TRUE(control->IsHomed());
}

TEST_F(MailboxTest, ALineOver159CharactersIsRefusedAndTheNextGoes) {
    // Silence keeps the first line outstanding, so both lines queued below wait behind it until
    // the script changes.
    m_controller.SetScript([](const CString&, const CString&) -> std::optional<CString> { return std::nullopt; });
    CPmac2Ctrl* control = CreatePmac2();
    ASSERT_TRUE(RunUntil([&] { return m_controller.Commands().size() == 1; }));
    // The command text runs from 0x630 to the response word at 0x6D0, which is 0xA0 or 160 bytes:
    // 159 characters and the closing zero. One character more would put that zero in the response
    // word.
    const CString longest('P', 159), tooLong('P', 160);
    // The three leading characters are not sent, as the counts below match the bare line; the
    // limit applies to what follows them.
    control->State().Queue("p-^" + tooLong);
    control->State().Queue("p-^" + longest);
    // The first line is answered at last: the queued lines follow.
    m_controller.SetScript([](const CString&, const CString& sim) -> std::optional<CString> { return sim; });
    // The long line was queued first, so once the second has arrived the first has had its turn
    // and a count of 0 is final.
    ASSERT_TRUE(RunUntil([&] { return m_controller.Count(longest) == 1; }, 20000, 100));
    EXPECT_EQ(m_controller.Count(tooLong), 0u);
    EXPECT_EQ(Watch().RefusedLines(), 1);
}

TEST_F(MailboxTest, AControllerThatStopsAnsweringTimesOutAndIsRecovered) {
    // Three polls answered, then nothing.
    m_controller.SetScript([this](const CString&, const CString& sim) -> std::optional<CString> {
        // The count includes the current poll, so polls 1 to 3 are answered. From the fourth on it
        // stays above 3, which silences the recovery lines too.
        if (m_controller.Count(kIdlePoll) > 3) return std::nullopt;
        return sim;
    });
    CPmac2Ctrl* control = CreatePmac2();
    ASSERT_NE(control, nullptr);
    // A silent controller still takes and records commands, so the recovery line can be counted
    // although nothing answers it.
    ASSERT_TRUE(RunUntil([&] { return m_controller.Count("Q21=250.1WL$1420,$40") == 1; }, 5000, 200));
    EXPECT_EQ(Watch().Link().FailureTotal(), 6);
    // The failed poll waits behind the recovery handshake.
    EXPECT_EQ(control->QueuedTexts(), std::vector<CString>{CString("p+*") + kIdlePoll});
}

TEST_F(MailboxTest, DestroyingTheControlWhileTheControllerDoesNotAnswerReturnsAtOnce) {
    m_controller.SetScript([](const CString&, const CString&) -> std::optional<CString> { return std::nullopt; });
    CreatePmac2();
    // Waiting for the first command makes sure that the link is in the middle of an exchange when
    // the control is destroyed.
    ASSERT_TRUE(RunUntil([&] { return m_controller.Commands().size() == 1; }));
    const auto start = std::chrono::steady_clock::now();
    m_control.reset();
    // CloseLink lets the thread have up to 7000 ms to finish, so a bound of 2 seconds fails if the
    // close merely sits out that wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(MailboxTest, EverySoftLimitIsAskedForAndOtherCodesAreNot) {
    CPmac2Ctrl* control = CreatePmac2();
    ASSERT_TRUE(RunUntil([&] { return Reports() >= 3; }));
    EXPECT_EQ(control->GetSoftLimits(3), 24);
    EXPECT_EQ(m_controller.Count("WL$1400,$142"), 1u);
    // The codes -1 and 6 lie just outside the valid range of 0 to 5. Each code here gets 1.0 from
    // the control itself, so the count of request lines stays at 1.
    for (short code : {short(-1), short(6), short(9), short(10), short(11), short(50)})
        EXPECT_EQ(control->GetSoftLimits(code), 1.0) << code;
    EXPECT_EQ(m_controller.Count("WL$1400,$142"), 1u);
    // Start and Stop leave the link as it is.
    control->Stop();
    control->Start();
    const int reports = Reports();
    // Three further reports show that the link still polls after both calls.
    EXPECT_TRUE(RunUntil([&] { return Reports() > reports + 2; }));
}

TEST_F(MailboxTest, TheHoldOfTheMoveUnderWayGoesToTheControllerAndAnAbortEndsIt) {
    CPmac2Ctrl* control = CreatePmac2();
    ASSERT_TRUE(RunUntil([&] { return Reports() >= 3; }));
    control->ConfigPort(kConfigPortHoldMotion);
    // Asked without waiting for the controller: the hold is in force from the call, before M97=1
    // is seen to arrive.
    EXPECT_EQ(control->GetSoftLimits(kConfigPortHoldMotion), 1.0);
    ASSERT_TRUE(RunUntil([&] { return m_controller.Count("M97=1") == 1; }));
    control->ConfigPort(kConfigPortContinueMotion);
    EXPECT_EQ(control->GetSoftLimits(kConfigPortHoldMotion), 0.0);
    ASSERT_TRUE(RunUntil([&] { return m_controller.Count("M97=0") == 1; }));
    // A new hold is set so that the abort has one to end; without it the 0 left by the continue
    // would pass unnoticed.
    control->ConfigPort(kConfigPortHoldMotion);
    control->AbortProgram();
    EXPECT_EQ(control->GetSoftLimits(kConfigPortHoldMotion), 0.0);
}

TEST_F(MailboxTest, ADownloadLineTooLongForTheMailboxIsReportedBeforeAnythingIsSent) {
    CPmac2Ctrl* control = CreatePmac2();
    ASSERT_TRUE(RunUntil([&] { return Reports() >= 3; }));
    const CString path = CProgramFileSetting().GetPath();
    std::ofstream(path) << CString('P', 159) << "\n" << CString('P', 160) << "\n";
    CString text;
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        text = r.text;
        return IDOK;
    });
    control->DownloadCode();
    EXPECT_NE(text.Find("Line 2 of the controller program"), -1) << text;
    EXPECT_NE(text.Find("159"), -1) << text;
    EXPECT_TRUE(control->QueuedTexts().empty());
}

TEST_F(MailboxTest, TheBuildNamesItselfInItsAboutBoxPageAndTypeName) {
    EXPECT_TRUE(TemplateHasText(kPmac2ResourceBase + kBuildAboutDialog, "Stagera Control (PMAC), Version 1.0"));
    EXPECT_TRUE(TemplateHasText(kPmac2ResourceBase + kBuildPropertyPage, "PMAC2 Settings"));
    EXPECT_EQ(AfxLoadString(kPmac2ResourceBase + kBuildTypeName), "Stagera Control (PMAC2)");
    CPmac2Ctrl* control = CreatePmac2();
    EXPECT_EQ(control->InterfaceType(), kInterfaceCommandQueue);
}
