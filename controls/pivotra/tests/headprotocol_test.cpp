// The reader's conversation with the head controller, reply by reply, and the reading of the replies.
#include <gtest/gtest.h>
#include <vector>
#include "controls/pivotra/headprotocol.h"
#include "framework/gui/msgbox.h"

namespace {
// Drives the protocol by hand, without a thread or a line. The head is the one object of the
// process, so SetUp clears the queue, error flag and angles that an earlier test may have left.
class HeadProtocolTest : public testing::Test {
protected:
    void SetUp() override {
        head.Clear();
        head.flagE = false;
        head.currentA = head.currentB = 0.0;
    }
    void TearDown() override { head.Clear(); }

    // Sends what the state sends, then answers it; returns what was sent.
    CString Exchange(const CString& reply) {
        // The command is taken before the reply is given, so Exchange("V") answering "A7.5" reads:
        // "A7.5" was sent and "V" came back.
        std::optional<CString> command = protocol.TakeCommand();
        EXPECT_TRUE(command) << "state " << protocol.State() << " sends nothing";
        protocol.OnReply(reply);
        // Drops the command's last character, its terminator, so the tests compare the bare
        // command.
        return command ? command->Left(command->GetLength() - 1) : CString();
    }

    CPivotraHead& head = CPivotraHead::Get();
    std::vector<CString> notices;
    CHeadProtocol protocol{head, [this](const CString& text, UINT) { notices.push_back(text); }};
};
}  // namespace

// A status needs two readable, finite angles; a missing, garbled or infinite one makes the whole
// reply unreadable. Of several error letters one is reported: "DOF" gives 'F' and "DO" gives 'O'.
TEST(HeadReplyTest, RepliesAreToldApartAndStatusesRead) {
    struct Case {
        const char* text;
        EHeadReply kind;
        double a, b;
        bool h, moving;
        char error;
    } cases[] = {
        {"C", EHeadReply::Complete, 0, 0, false, false, 0},
        {"V", EHeadReply::Valid, 0, 0, false, false, 0},
        {"X", EHeadReply::Excessive, 0, 0, false, false, 0},
        {"A7.5B-90.0", EHeadReply::Status, 7.5, -90.0, false, false, 0},
        {"A-97.5B180.0HM", EHeadReply::Status, -97.5, 180.0, true, true, 0},
        {"A0.0B0.0DOF", EHeadReply::Status, 0, 0, false, false, 'F'},
        {"A0.0B0.0DO", EHeadReply::Status, 0, 0, false, false, 'O'},
        {"A0.0B0.0D", EHeadReply::Status, 0, 0, false, false, 'D'},
        {"AxxB??", EHeadReply::Unreadable, 0, 0, false, false, 0},
        {"A1.0", EHeadReply::Unreadable, 0, 0, false, false, 0},
        {"AinfB1", EHeadReply::Unreadable, 0, 0, false, false, 0},
        {"A1\x7F" "B2", EHeadReply::Unreadable, 0, 0, false, false, 0},
        {"CC", EHeadReply::Unreadable, 0, 0, false, false, 0},
        {"", EHeadReply::Unreadable, 0, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CHeadStatus status;
        ASSERT_EQ(ClassifyHeadReply(c.text, status), c.kind);
        // The other kinds carry no status, so their fields are not compared.
        if (c.kind != EHeadReply::Status) continue;
        EXPECT_DOUBLE_EQ(status.a, c.a);
        EXPECT_DOUBLE_EQ(status.b, c.b);
        EXPECT_EQ(status.h, c.h);
        EXPECT_EQ(status.moving, c.moving);
        EXPECT_EQ(status.error, c.error);
    }
    CHeadStatus status;
    // The text starts as a good status, but kMaxHeadReply blanks behind it make it longer than a
    // reply may be.
    EXPECT_EQ(ClassifyHeadReply(CString("A1.0B2.0") + CString(' ', kMaxHeadReply), status), EHeadReply::Unreadable);
    // The literal is split because a hex escape takes in all hex digits that follow, and B is one.
    EXPECT_EQ(PrintableHeadReply("A\x01" "B"), "A\\x01B");
}

TEST_F(HeadProtocolTest, AMoveRunsItsSequenceAndCompletesOnTheReportedAngles) {
    // With nothing queued the reader just asks for the status; the request appended next turns the
    // following command into "N".
    EXPECT_EQ(Exchange("A0.0B0.0"), "S");
    const unsigned id = head.Append(7.5, -97.5);
    EXPECT_EQ(Exchange("C"), "N");
    EXPECT_EQ(Exchange("V"), "A7.5");
    EXPECT_EQ(Exchange("V"), "B-97.5");
    // The status that answers "U" reports the wanted angles, and that completes the request before
    // "M" has been sent.
    EXPECT_EQ(Exchange("A7.5B-97.5"), "U");
    EXPECT_TRUE(head.IsComplete(id));
    EXPECT_EQ(head.Count(), 0u);
    EXPECT_EQ(Exchange("C"), "M");
    EXPECT_EQ(Exchange("A7.5B-97.5"), "S");
    EXPECT_DOUBLE_EQ(head.currentB.load(), -97.5);
    EXPECT_TRUE(notices.empty());
}

TEST_F(HeadProtocolTest, AfterHStatusRequestsTakeThePlaceOfNAndM) {
    // This first 'H' is what switches the protocol over: the "S" after the append already opens
    // the move, in the place of "N".
    EXPECT_EQ(Exchange("A0.0B0.0H"), "S");
    const unsigned id = head.Append(30.0, 90.0);
    EXPECT_EQ(Exchange("A0.0B0.0H"), "S");
    EXPECT_EQ(Exchange("V"), "A30.0");
    EXPECT_EQ(Exchange("V"), "B90.0");
    EXPECT_EQ(Exchange("A30.0B90.0H"), "U");
    // Here "S" closes the move, where a head without 'H' would get "M".
    EXPECT_EQ(Exchange("A30.0B90.0H"), "S");
    EXPECT_TRUE(head.IsComplete(id));
}

TEST_F(HeadProtocolTest, ARejectedAngleDropsTheRequest) {
    head.Append(200.0, 0.0);
    EXPECT_EQ(Exchange("C"), "N");
    // The "I" drops the request at once: neither the B angle nor "U" follows, but the "M" that
    // pairs with "N" is still sent.
    EXPECT_EQ(Exchange("I"), "A200.0");
    EXPECT_EQ(head.Count(), 0u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "An invalid A rotation angle was sent to the controler\n");
    EXPECT_EQ(Exchange("C"), "M");
    EXPECT_EQ(Exchange("A0.0B0.0"), "S");
}

TEST_F(HeadProtocolTest, AHeadThatStopsElsewhereGivesADatumErrorAndDoesNotStallTheReader) {
    const unsigned id = head.Append(30.0, 90.0);
    Exchange("C");
    Exchange("V");
    Exchange("V");
    // The head answers 15 and 45 where 30 and 90 were wanted. The request leaves the queue without
    // counting as complete, so a Goto waiting for it is not told of success, and the reader goes
    // on to "M" and "S".
    EXPECT_EQ(Exchange("A15.0B45.0"), "U");
    EXPECT_FALSE(head.IsComplete(id));
    EXPECT_EQ(head.Count(), 0u);
    EXPECT_TRUE(head.flagE);
    EXPECT_EQ(notices, std::vector<CString>{"Datum Error"});
    EXPECT_EQ(Exchange("C"), "M");
    EXPECT_EQ(Exchange("A15.0B45.0"), "S");
}

TEST_F(HeadProtocolTest, ErrorReportsAreShownOnceUntilACleanStatus) {
    head.Append(30.0, 90.0);
    Exchange("C");
    Exchange("V");
    Exchange("V");
    // The force error ends the sequence; the request stays and the move is tried again.
    EXPECT_EQ(Exchange("X"), "U");
    // "M" closes the failed try and "N" opens the next one for the same request.
    EXPECT_EQ(Exchange("C"), "M");
    EXPECT_EQ(Exchange("C"), "N");
    Exchange("V");
    Exchange("V");
    EXPECT_EQ(Exchange("X"), "U");
    EXPECT_EQ(protocol.State(), 9);
    // A second "X" has not used the request up either.
    EXPECT_EQ(head.Count(), 1u);
    // A status with an error letter sends the sequence back to its start.
    protocol.OnReply("A15.0B45.0O");
    EXPECT_EQ(protocol.State(), 0);
    EXPECT_EQ(Exchange("C"), "N");
    protocol.OnReply("A15.0B45.0");
    // The clean status clears the flag and also lets the next error be shown.
    EXPECT_FALSE(head.flagE);
    protocol.OnReply("A15.0B45.0F");
    EXPECT_TRUE(head.flagE);
    // Four errors give two notices: the second "X" and the 'O' came with no clean status since the
    // first "X", while the 'F' came after one.
    EXPECT_EQ(notices, (std::vector<CString>{"Error: Excessive Force!", "Obstruction!"}));
}

TEST_F(HeadProtocolTest, UnreadableRepliesAndSilenceRestartTheSequenceAndAreShownOnce) {
    const unsigned id = head.Append(30.0, 90.0);
    Exchange("C");
    // The garbled answer to "A30.0" leads back to state 0, so the next command is "N" and not the
    // B angle.
    EXPECT_EQ(Exchange("A?B?"), "A30.0");
    EXPECT_EQ(protocol.State(), 0);
    EXPECT_EQ(Exchange("C"), "N");
    // "N" was answered, but the command after it gets silence, which restarts the sequence just as
    // garbage does.
    protocol.OnReplyTimeout();
    EXPECT_EQ(protocol.State(), 0);
    // The unreadable reply has been shown; the time-out that followed it has not.
    EXPECT_EQ(notices.size(), 1u);
    // A good status lets the next failure be shown.
    EXPECT_EQ(Exchange("A0.0B0.0"), "N");
    protocol.OnReplyTimeout();
    EXPECT_EQ(notices.back(), "Timed out waiting for read to complete!");
    EXPECT_EQ(notices.size(), 2u);
    // Failures of the line do not cost the request its place: it is still queued for another try.
    EXPECT_TRUE(head.Holds(id));
}
