#include <gtest/gtest.h>
#include <memory>
#include "platform/pmac/protocol/reportline.h"
#include "platform/pmac/protocol/statusreply.h"
#include "sim/simcontroller.h"
#include "simfixture.h"

namespace {
// The controller of a homed machine with a sphere at (4, 4, 6), started at (6, 4, 6).
class ControllerTest : public testing::Test {
protected:
    void SetUp() override {
        CSimSettings settings;
        settings.startHomed = true;
        settings.startPosition = {6, 4, 6};
        machine = std::make_unique<CSimMachine>(settings);
        machine->SetScene(SphereScene());
        controller = std::make_unique<CSimController>(*machine);
    }
    CSimController::CResult Run(const char* line) { return controller->Execute(line, now); }
    CPmacReport Report(const char* line) {
        CSimController::CResult r = Run(line);
        EXPECT_TRUE(r.report) << line;
        CPmacReport report;
        EXPECT_TRUE(ParseReport(r.reportLine, report)) << r.reportLine;
        return report;
    }
    CPmacStatus Snapshot() {
        EXPECT_EQ(Run("M752=64").reply, "");
        EXPECT_EQ(Run("M752").reply, "0\r");
        CSimController::CResult r = Run("RHL$1440,6");
        EXPECT_EQ(r.reply.size(), size_t(kPmacStatusReplyLength));
        CPmacStatus s;
        EXPECT_TRUE(ParseStatusReply(r.reply, s)) << r.reply;
        return s;
    }

    std::unique_ptr<CSimMachine> machine;
    std::unique_ptr<CSimController> controller;
    std::int64_t now = 1000;
};
}  // namespace

TEST_F(ControllerTest, QueueReportsAnswerTheirCommands) {
    CPmacReport r = Report("I58=1Q21=11.0WL$1420,$40");
    EXPECT_EQ(r.code, kReportStatus);
    EXPECT_TRUE(r.Flag(QF_READY_FOR_MSG));
    EXPECT_TRUE(r.Flag(QF_HOMED));
    EXPECT_FALSE(r.Flag(QF_MOTORS_ON));
    EXPECT_TRUE(r.Flag(QF_X_BRAKE));
    ASSERT_EQ(r.values.size(), 5u);
    EXPECT_EQ(r.values[0], 6.0);

    EXPECT_EQ(Report("WL$1400,$12F").code, kReportNothing);
    EXPECT_TRUE(machine->MotorsAreOn());
    EXPECT_EQ(Report("WL$1400,$122").code, kReportWaitDcc);
    EXPECT_TRUE(Report("Q21=0.0WL$1420,$40").Flag(QF_DCC_MODE));
    EXPECT_EQ(Report("WL$1400,$121").code, kReportWaitJoystick);
    EXPECT_EQ(Report("WL$1400,$12E").code, kReportEndWaits);
    EXPECT_EQ(Report("WL$1400,$12D").code, kReportEndWaits);

    EXPECT_EQ(Report("Q1=12.5Q2=P191WL$1400,$120").code, kReportNothing);
    r = Report("WL$1400,$143");
    EXPECT_EQ(r.code, kReportSettings);
    ASSERT_EQ(r.values.size(), 7u);
    EXPECT_EQ(r.values[0], 12.5);
    EXPECT_NEAR(r.values[1], 0.2, 1e-9);
    r = Report("WL$1400,$142");
    EXPECT_EQ(r.code, kReportSoftLimits);
    ASSERT_EQ(r.values.size(), 6u);
    EXPECT_EQ(r.values[3], 24.0);
    EXPECT_EQ(r.values[5], 20.0);
    EXPECT_EQ(Report("WL$1400,$148").code, kReportCleared);

    // Download lines and other program text are taken without a report; unreadable lines are refused.
    for (const char* line : {"DISABLE PLC 0..31", "OPEN PLC 1 CLEAR", "P100=P100+1", "SAVE", ""}) {
        CSimController::CResult plain = Run(line);
        EXPECT_FALSE(plain.report) << line;
        EXPECT_FALSE(plain.refused) << line;
    }
    for (const char* line : {"Q1=", "WL$1400", "RHL$1440,99", "Q1=1\x01", "M759=\xe9"}) EXPECT_TRUE(Run(line).refused) << line;
}

TEST_F(ControllerTest, ErrorsShowUntilTheNextHandshakeAndOnceInASnapshot) {
    Run("M759=303 M759=290");
    Run("Q1=6.0Q2=6.0Q3=6.0Q5=1.0001 M759=272");  // a measuring move into empty space
    now += 60000;
    CPmacStatus s = Snapshot();
    EXPECT_TRUE(s.Bit(PMAC_MP_MISSED));
    EXPECT_TRUE(s.Bit(PMAC_DCC_IN_POSITION));
    EXPECT_FALSE(Snapshot().Bit(PMAC_MP_MISSED));
    EXPECT_TRUE(Report("Q21=12.0WL$1420,$40").Flag(QF_MP_MISSED));
    EXPECT_TRUE(Report("Q21=12.0WL$1420,$40").Flag(QF_MP_MISSED));
    EXPECT_FALSE(Report("Q21=3.2WL$1420,$40").Flag(QF_MP_MISSED));

    Run("Q1=6.0Q2=4.0Q3=6.0Q5=2 M759=274");
    now += 60000;
    Run("Q1=2.0Q2=4.0Q3=6.0Q5=2.0001 M759=274");  // straight through the sphere
    now += 60000;
    CPmacReport r = Report("Q21=12.0WL$1420,$40");
    EXPECT_TRUE(r.Flag(QF_UNEXPECTED_TRIP));
    Run("Q1=40.0Q2=4.0Q3=6.0Q5=3 M759=274");
    s = Snapshot();
    EXPECT_TRUE(s.Bit(PMAC_EXCEEDS_SOFT_LIMITS));
    EXPECT_TRUE(s.Bit(PMAC_X_SOFT_LIMIT));
    EXPECT_FALSE(s.Bit(PMAC_Y_SOFT_LIMIT));
}

TEST_F(ControllerTest, ALatchedPointReportsItsPositionUntilCleared) {
    Run("M759=303");
    Run("M759=290");
    Run("Q1=3.500000Q2=4.000000Q3=6.000000Q5=5.000200 M759=272");
    now += 30000;
    CPmacStatus s = Snapshot();
    ASSERT_TRUE(s.Bit(PMAC_LATCHED_POINT));
    EXPECT_NEAR(s.x, 4.5 + 0.0787402 / 2 - 0.0004, 0.00004 + 1e-9);
    EXPECT_NEAR(s.tag, 5.0002, 1e-9);
    CPmacReport r = Report("Q21=12.0WL$1420,$40");
    EXPECT_TRUE(r.Flag(QF_MP_POINT));
    EXPECT_NEAR(r.values[0], s.x, 1e-9);
    Run("P723=0");
    s = Snapshot();
    EXPECT_FALSE(s.Bit(PMAC_LATCHED_POINT));
    EXPECT_NEAR(s.x, machine->Position().x, 1e-9);

    Run("M759=289");
    Run("M759=304");
    EXPECT_FALSE(Snapshot().Bit(PMAC_MOTORS_ON));
}

TEST_F(ControllerTest, VariablesReachTheMachine) {
    EXPECT_EQ(Run("P190 P191").reply, "10\r0.2\r");
    EXPECT_EQ(Run("P9").reply, "10613\r");
    EXPECT_EQ(Run("I400").reply, "1\r");
    Run("Q1=0.5 M759=308");
    Run("Q1=15 M759=309");
    EXPECT_EQ(machine->ProbingSpeed(), 0.5);
    EXPECT_EQ(machine->TraverseSpeed(), 15.0);
    Run("P127=0.25");
    EXPECT_EQ(Run("P127").reply, "0.25\r");
    Run("M28=4");
    EXPECT_TRUE(Snapshot().Bit(PMAC_EXTRA_SLOW_SPEED));
    Run("M28=0");
    EXPECT_FALSE(Snapshot().Bit(PMAC_EXTRA_SLOW_SPEED));
    Run("M97=1");
    EXPECT_TRUE(machine->Holding());
    Run("M97=0");
    EXPECT_FALSE(machine->Holding());
    Run("M759=313");
    EXPECT_FALSE(machine->ProbeEnabled());
    Run("M759=314");
    EXPECT_TRUE(Snapshot().Bit(PMAC_PROBE_ENABLED));
    EXPECT_EQ(Run("ver").reply.Right(1), "\r");

    // The host's joystick takes over the deflection: a third of full scale moves at a third of the speed.
    Run("M759=303");
    Run("P910=-100.0P911=0.0P912=0.0P913=0.0");
    now += 1000;
    EXPECT_NEAR(Snapshot().x, 6 - 2.0 / 3, 1e-9);
    Run("M8=0");
    now += 1000;
    EXPECT_NEAR(Snapshot().x, 6 - 2.0 / 3, 1e-9);
}

// The command word is read once the whole line is in, so values set after it on the line count; a second
// command or a read on the line takes the first command before it.
TEST_F(ControllerTest, TheAssignmentsOfALineTakeEffectBeforeItsCommandRuns) {
    Run("M759=47 M759=34");
    ASSERT_TRUE(machine->MotorsAreOn());
    ASSERT_TRUE(machine->Dcc());
    Run("M759=19.0Q1=7.500000Q2=4.000000Q3=6.000000Q5=0.000000");
    ASSERT_EQ(machine->MoveLog().size(), 1u);
    EXPECT_EQ(machine->MoveLog()[0].kind, CSimMachine::EMove::Blend);
    EXPECT_EQ(machine->MoveLog()[0].target.x, 7.5);
    EXPECT_EQ(machine->MoveLog()[0].target.y, 4.0);
    EXPECT_EQ(Run("Q1=8 M759=274 Q1").reply, "8\r");
    EXPECT_EQ(machine->MoveLog().size(), 2u);
    EXPECT_EQ(machine->MoveLog()[1].target.x, 8.0);
}

// The status word and position registers: M741 from the machine as it stands, q65 to q69 the read-out
// X, Y, Z, the rotary axis in degrees and the tag of the move.
TEST_F(ControllerTest, TheStatusWordAndPositionRegistersFollowTheMachine) {
    EXPECT_EQ(Run("q65 q66 q67 q68 q69").reply, "6\r4\r6\r0\r0\r");
    auto word = [&] { return DWORD(std::stoul(Run("M741").reply)); };
    EXPECT_EQ(word() & 0xFF, 1u << PMAC_HOMED);
    EXPECT_TRUE(word() & (1u << PMAC_PROBE_ENABLED));
    EXPECT_TRUE(word() & (1u << PMAC_CLEAR_TO_SEND));
    Run("M759=47");
    Run("M759=34");
    Run("M28=2");
    DWORD w = word();
    EXPECT_TRUE(w & (1u << PMAC_MOTORS_ON));
    EXPECT_TRUE(w & (1u << PMAC_DCC_MODE));
    EXPECT_TRUE(w & (1u << PMAC_SLOW_SPEED));
    Run("Q1=8.0Q2=4.0Q3=6.0Q5=3.0 M759=274");
    now += 100;
    EXPECT_TRUE(word() & (1u << 2)) << "moving";
    now += 5000;
    EXPECT_FALSE(word() & (1u << 2));
    EXPECT_EQ(Run("q65 q69").reply, "8\r3\r");
    // An error stands in the word each time it is read, and still shows once in the next snapshot.
    Run("Q1=40.0Q2=4.0Q3=6.0Q5=4 M759=274");
    EXPECT_TRUE(word() & (1u << PMAC_X_SOFT_LIMIT));
    EXPECT_TRUE(word() & (1u << PMAC_X_SOFT_LIMIT));
    EXPECT_TRUE(Snapshot().Bit(PMAC_X_SOFT_LIMIT));
    EXPECT_FALSE(Snapshot().Bit(PMAC_X_SOFT_LIMIT));
}

// Joystick control asked for right after a move reads at once, and the move still runs to its end.
TEST_F(ControllerTest, TheSwitchToTheJoystickLetsTheBufferedMoveRunOut) {
    Run("M759=47");
    Run("M759=34");
    Run("M759=19.0Q1=7.000000Q2=4.000000Q3=6.000000Q5=0.000000");
    Run("M759=33");
    EXPECT_FALSE(Snapshot().Bit(PMAC_DCC_MODE));
    now += 5000;
    EXPECT_NEAR(Snapshot().x, 7.0, 1e-9);
    EXPECT_FALSE(machine->Dcc());
    // A move sent once the mode reads joystick is refused, and a stop ends the wait with the moves.
    Run("M759=34");
    Run("M759=19.0Q1=9.000000Q2=4.000000Q3=6.000000Q5=0.000000");
    Run("M759=33");
    now += 10;
    Run("M759=46");
    now += 5000;
    EXPECT_LT(Snapshot().x, 7.1);
    Run("Q1=6.0Q2=4.0Q3=6.0Q5=0 M759=274");
    EXPECT_EQ(machine->MoveLog().size(), 2u);
}

TEST_F(ControllerTest, AStatusRequestOrReportIsAnsweredWithTheNextUpdate) {
    // The servo period is 20 ms: the updates fall on 1000, 1020, 1040 ...
    ASSERT_EQ(machine->Settings().servoPeriodMs, 20);
    const struct {
        const char* line;
        std::int64_t at, due;
    } kCases[] = {
        {"M752=64", 1005, 1020},                  // the client library's snapshot request
        {"M752=64", 1020, 1040},                  // an update that is now is past: the next one
        {"Q21=12.0WL$1420,$40", 1039, 1040},      // a poll of the command queue
        {"I58=1Q21=11.0WL$1420,$40", 1001, 1020},
        {"m752 = 64", 1001, 1020},
        {"M752", 1005, 1005},                      // reading the handshake, a variable, memory: at once
        {"RHL$1440,6", 1005, 1005},
        {"WL$1400,$12F", 1005, 1005},              // a command without a poll
        {"M7520=64", 1005, 1005},
        {"Q1=\x01WL$1420,$40", 1005, 1005},        // refused: at once
    };
    for (const auto& c : kCases) EXPECT_EQ(controller->AnswerTime(c.line, c.at), c.due) << c.line << " at " << c.at;

    CSimSettings immediate;
    immediate.servoPeriodMs = 0;
    CSimMachine other(immediate);
    EXPECT_EQ(CSimController(other).AnswerTime("M752=64", 1005), 1005);
}


TEST(SimSettingsTest, TheServoPeriodIsAWholeNumberOfMillisecondsUpToASecond) {
    const struct {
        const char* text;
        bool taken;
        int period;
    } kCases[] = {{"0", true, 0}, {"5", true, 5}, {"1000", true, 1000}, {"-1", false, 20},
                  {"2.5", false, 20}, {"1001", false, 20}, {"fast", false, 20}};
    for (const auto& c : kCases) {
        CSimSettings settings;
        CString error;
        EXPECT_EQ(settings.Set("servo period", c.text, error), c.taken) << c.text;
        EXPECT_EQ(settings.servoPeriodMs, c.period) << c.text;
        EXPECT_EQ(error.Find("Servo Period") != -1, !c.taken) << error;
        EXPECT_NE(settings.Describe().Find(FormatString("Servo Period=%d\n", c.period).c_str()), -1);
    }
}
