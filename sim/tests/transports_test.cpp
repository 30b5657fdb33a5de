/*
 * Drives the simulated controller, probe head and digital board through the same interfaces a
 * client uses: the loaded library, two serial ports, the mailbox, the board's functions and the
 * command socket. A test starts the simulator, sends commands, steps the manual clock for whatever
 * takes machine time, and compares the replies or the core's state. The simulator answers from
 * threads of its own, so waits for an answer run on real time while the machine's clock stands
 * still. Each link frames its replies differently, and the helpers at the top hide that. The last
 * tests cover noise on the links and the timing of status requests.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include "platform/dio/dio.h"
#include "platform/pmac/protocol/mailbox.h"
#include "platform/pmac/protocol/pmacloader.h"
#include "platform/pmac/protocol/reportline.h"
#include "platform/pmac/protocol/simframe.h"
#include "platform/pmac/protocol/simjoystick.h"
#include "platform/pmac/protocol/simlauncher.h"
#include "platform/pmac/protocol/simlink.h"
#include "platform/pmac/protocol/statusreply.h"
#include "simfixture.h"

namespace {
// Comes to 0.0393701. The measuring test adds it to the sphere's radius, because a latched
// position is that of the ball's centre and not of the point touched.
constexpr double kBallRadius = 0.0787402 / 2;
// Kept without an ending: the serial test adds the carriage return itself, while the mailbox takes
// the line bare.
constexpr const char* kPoll = "Q21=12.0WL$1420,$40";

// The client library as the table control uses it: loaded by name, device 0.
class ClientLibrary {
public:
    ClientLibrary() {
        CString error;
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function and cannot
        // be used in a constructor or in a function with a result.
        EXPECT_TRUE(m_library.Load(error)) << error;
        EXPECT_TRUE(m_library.OpenPmacDevice(0));
    }
    ~ClientLibrary() { m_library.ClosePmacDevice(0); }
    CString Send(const char* command) {
        char reply[255];
        // The count must be positive even when the text is empty, as it is for the status request.
        EXPECT_GT(m_library.PmacGetResponseExA(0, reply, sizeof reply, command), 0) << command;
        return reply;
    }
    // Reads a status in three steps whose order matters: the request has a snapshot made, the
    // handshake must answer "0" to say it is ready, and only then is the text read. The raw text
    // is kept so that a test can look at single characters of it.
    CPmacStatus Status() {
        Send(kPmacStatusRequest);
        EXPECT_EQ(Send(kPmacStatusHandshake), "0\r");
        m_lastReply = Send(kPmacStatusRead);
        EXPECT_EQ(m_lastReply.size(), size_t(kPmacStatusReplyLength));
        CPmacStatus s;
        EXPECT_TRUE(ParseStatusReply(m_lastReply, s)) << m_lastReply;
        return s;
    }
    CPmacLibrary& Library() { return m_library; }
    const CString& LastReply() const { return m_lastReply; }

private:
    CPmacLibrary m_library;
    CString m_lastReply;
};

// One line of the serial command protocol: the acknowledgement, the line's checksum, and the report.
struct SerialAnswer {
    // -1 marks a byte that was not read, which no received byte can equal.
    int ack = -1, checksum = -1, reportChecksum = -1;
    std::string report;
};

// Sends one line and reads the answer in the order it arrives: acknowledgement, checksum of the
// line, then the report and the report's checksum. Pass report as false for a line that reports
// nothing, or the read waits ten seconds and fails the test.
SerialAnswer Exchange(CSerialPort& port, const std::string& line, bool report) {
    std::string out = line + "\r";
    EXPECT_EQ(port.Write(out.data(), int(out.size()), 1000), int(out.size()));
    SerialAnswer a;
    std::string head = ReadUntil(port, 1);
    if (head.empty()) return a;
    // The cast matters where char is signed: a checksum of 244 would otherwise be read as -12.
    a.ack = static_cast<unsigned char>(head[0]);
    // After a refusal no checksum is expected, so reading on would only run into the time limit.
    if (a.ack != kPmacAck) return a;
    a.checksum = static_cast<unsigned char>(ReadUntil(port, 1)[0]);
    if (!report) return a;
    // The report keeps its carriage return, because the report's checksum counts it.
    a.report = ReadLine(port);
    a.reportChecksum = static_cast<unsigned char>(ReadUntil(port, 1)[0]);
    return a;
}

// A failed ASSERT leaves only this helper; the calling test goes on with a port that is not set
// up.
void OpenTableLine(CSerialPort& port) {
    ASSERT_TRUE(port.Open("COM1")) << port.GetLastError();
    CSerialConfig config;
    config.baudRate = 19200;
    ASSERT_TRUE(port.Configure(config)) << port.GetLastError();
    EXPECT_TRUE(port.SetDTR(true));
    EXPECT_TRUE(port.SetRTS(true));
}

void OpenHeadLine(CSerialPort& port) {
    ASSERT_TRUE(port.Open("COM2")) << port.GetLastError();
    CSerialConfig config;
    // The head line relies on XON/XOFF, which the tests below also send by hand as bytes 0x11 and
    // 0x13.
    config.xonXoff = true;
    config.parityCheck = true;
    ASSERT_TRUE(port.Configure(config)) << port.GetLastError();
}

std::string HeadCommand(CSerialPort& port, const std::string& command) {
    std::string out = command + "\r";
    port.Write(out.data(), int(out.size()), 1000);
    std::string reply = ReadLine(port);
    // Drops the carriage return, so callers compare the bare reply; an empty result means that
    // nothing came.
    if (!reply.empty()) reply.pop_back();
    return reply;
}

// The head line's thread takes "U" in its own time; the clock may move on only once the head turns.
void WaitUntilTurning(CSimulator& sim) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        {
            // The lock is held for this block only. Kept over the yield and the next round, it
            // would hold up the thread that has to start the turn.
            std::lock_guard lock(sim.Core().mutex);
            if (sim.Core().head.Rotating(CClock::NowMs())) return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the head does not turn";
            return;
        }
        std::this_thread::yield();
    }
}

// What is still waiting for the controller stays so while the clock stands (a moment in real time).
template <class Ready>
bool StillWaiting(Ready ready) {
    // The pause gives the simulator's threads real time to answer too early, so that a premature
    // reply is noticed. The condition is tried once, after the pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return !ready();
}

template <class Ready>
bool ReadyWithin10s(Ready ready) {
    // Real time has to be used here, since the suite's clock moves only when a test advances it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

std::string RandomBytes(std::mt19937& random, size_t count) {
    std::string bytes;
    // Keeps the low eight bits, so zeros, carriage returns and the XON and XOFF bytes can all turn
    // up.
    for (size_t i = 0; i < count; ++i) bytes += char(random());
    return bytes;
}
}  // namespace

TEST_F(SimulatorTest, TheClientLibraryMovesTheAxesAndReadsSeventyEightCharacters) {
    StartSim();
    ClientLibrary pmac;
    for (const char* init : {"I63=0", "M752=64", "I4=0", "M759=303.000000", "M759=290.000000"}) pmac.Send(init);
    // The target, the tag and the move code travel in one line. The code is 256 + 18, the same sum
    // that the next test's move helper builds.
    pmac.Send("Q1=1.000000Q2=2.000000Q3=3.000000Q5=12.000100 M759=274.000000");
    CPmacStatus s = pmac.Status();
    // The clock has not moved since the command, so the machine cannot have arrived yet.
    EXPECT_FALSE(s.Bit(PMAC_DCC_IN_POSITION));
    CClock::Advance(20000);
    s = pmac.Status();
    EXPECT_EQ(pmac.LastReply().Mid(13, 12), "400000000800");  // X is 1.0
    EXPECT_NEAR(s.x, 1.0, 1e-9);
    EXPECT_NEAR(s.y, 2.0, 1e-9);
    EXPECT_NEAR(s.z, 3.0, 1e-9);
    EXPECT_NEAR(s.tag, 12.0001, 1e-9);
    for (int bit : {PMAC_HOMED, PMAC_DCC_IN_POSITION, PMAC_MOTORS_ON, PMAC_DCC_MODE, PMAC_PROBE_ENABLED, PMAC_CLEAR_TO_SEND})
        EXPECT_TRUE(s.Bit(bit)) << bit;
    EXPECT_FALSE(s.Bit(PMAC_LATCHED_POINT));
    EXPECT_EQ(pmac.Library().PmacGetVariableDouble(0, 'P', 190, -1.0), 10.0);
    // Compares with the machine itself and not only with what the link reported.
    EXPECT_NEAR(Locked([](CSimCore& c) { return (c.machine.Position() - CSimVec{1, 2, 3}).Length(); }), 0, 1e-9);
}

TEST_F(SimulatorTest, AMeasuringMoveMeetsTheDefaultSphereOrMissesInEmptySpace) {
    StartSim();
    const CSimSettings s = Locked([](CSimCore& c) { return c.machine.Settings(); });
    ClientLibrary pmac;
    pmac.Send("M759=303 M759=290");
    // Sends a move and gives it 30 seconds on the clock to finish. Below, code 18 positions the
    // probe and code 16 measures.
    auto move = [&](int code, double x, double y, double z, double tag) {
        pmac.Send(FormatString("Q1=%lfQ2=%lfQ3=%lfQ5=%lf M759=%lf", x, y, z, tag, code + 256.0).c_str());
        CClock::Advance(30000);
    };
    move(18, 6, 4, 6, 1.0001);
    move(16, 3, 4, 6, 1.0002);
    CPmacStatus hit = pmac.Status();
    ASSERT_TRUE(hit.Bit(PMAC_LATCHED_POINT));
    // Moving towards -X, the centre would meet the sphere at 4 + 0.5 + 0.0393701 = 4.5393701. The
    // probe latches only after going preTravel further, so that is taken off.
    EXPECT_NEAR(hit.x, 4 + 0.5 + kBallRadius - s.preTravel, s.noise + 1e-9);
    EXPECT_NEAR(hit.y, 4, s.noise + 1e-9);
    EXPECT_NEAR(hit.z, 6, s.noise + 1e-9);
    EXPECT_NEAR(hit.tag, 1.0002, 1e-9);
    EXPECT_FALSE(hit.Bit(PMAC_MP_MISSED));
    // The latched point stays in the status until this variable is cleared; the next measurement
    // needs it gone.
    pmac.Send("P723=0");
    EXPECT_FALSE(pmac.Status().Bit(PMAC_LATCHED_POINT));

    move(18, 6, 4, 6, 1.0003);
    // Straight up at x = 6 the path stays 2 inches or more from the sphere's centre, so the move
    // runs to its end and reports a miss instead of a point.
    move(16, 6, 4, 9, 1.0004);
    CPmacStatus missed = pmac.Status();
    EXPECT_TRUE(missed.Bit(PMAC_MP_MISSED));
    EXPECT_FALSE(missed.Bit(PMAC_LATCHED_POINT));
    EXPECT_NEAR(missed.z, 9, 1e-9);
}

TEST_F(SimulatorTest, TheSerialLineAcknowledgesChecksumsAndResets) {
    StartSim();
    CSerialPort port;
    OpenTableLine(port);
    SerialAnswer a = Exchange(port, "Q21=12.0WL$1420,$40", true);
    EXPECT_EQ(a.ack, 6);
    // The checksum is the sum of the characters modulo 256, without the carriage return: here 1012
    // - 3 * 256 = 244.
    EXPECT_EQ(a.checksum, 244);
    CPmacReport report;
    ASSERT_TRUE(ParseReport(a.report.substr(0, a.report.size() - 1), report)) << a.report;
    EXPECT_EQ(report.code, kReportStatus);
    EXPECT_TRUE(report.Flag(QF_HOMED));
    EXPECT_EQ(a.reportChecksum, PmacChecksum(a.report));

    a = Exchange(port, "WL$1400,$12F", true);
    EXPECT_EQ(a.ack, 6);
    EXPECT_EQ(a.report, "0101\r");
    // For the report the carriage return is counted: 48 + 49 + 48 + 49 + 13 = 207.
    EXPECT_EQ(a.reportChecksum, 207);
    EXPECT_TRUE(Locked([](CSimCore& c) { return c.machine.MotorsAreOn(); }));

    a = Exchange(port, "DISABLE PLC 0..31", false);
    EXPECT_EQ(a.ack, 6);
    EXPECT_EQ(a.checksum, PmacChecksum("DISABLE PLC 0..31"));
    // Two lines the controller must refuse: one with a stray 0x7f byte in it, the other with an
    // assignment that has no value.
    EXPECT_EQ(Exchange(port, "Q21=12.0\x7fWL$1420,$40", true).ack, kPmacNak);
    EXPECT_EQ(Exchange(port, "Q1=WL$1420,$40", true).ack, kPmacNak);

    // Half a line, then the reset: the controller forgets it and takes the next line whole.
    port.Write("Q1=5.0Q2", 8, 1000);
    ResetLine(port);
    a = Exchange(port, "Q21=12.0WL$1420,$40", true);
    EXPECT_EQ(a.ack, 6);
    // The checksum shows that the line was taken alone; the eight characters sent before the reset
    // would have changed it.
    EXPECT_EQ(a.checksum, 244);
    EXPECT_EQ(a.report.substr(0, 4), "0111");
}

TEST_F(SimulatorTest, TheMailboxAnswersEveryLineAndRefusesOneTooLong) {
    StartSim();
    CDpramMailbox host;
    CString error;
    ASSERT_TRUE(host.Open(error)) << error;
    // The mailbox has neither acknowledgement nor checksum, and its text comes without a carriage
    // return. A line that reports nothing still gets a response, an empty one, so the host can
    // tell that it was taken.
    auto exchange = [&](const std::string& line) {
        EXPECT_TRUE(host.WriteCommand(line));
        CString response;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!host.ReadResponse(response) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return response;
    };
    EXPECT_EQ(exchange("I58=1Q21=11.0WL$1420,$40").Left(4), "0111");
    EXPECT_EQ(exchange("DISABLE PLC 0..31"), "");
    EXPECT_EQ(exchange("WL$1400,$12F"), "0101");
    // A line as long as the whole command area is refused before it is sent; one character less
    // still fits, as the noise test shows.
    EXPECT_FALSE(host.WriteCommand(std::string(kDpramCommandArea, 'Q')));
    CPmacReport report;
    ASSERT_TRUE(ParseReport(exchange("Q21=12.0WL$1420,$40"), report));
    EXPECT_TRUE(report.Flag(QF_MOTORS_ON));
}

TEST_F(SimulatorTest, TheProbeHeadIndexesReportsAndHoldsOnXoff) {
    StartSim();
    CSerialPort head;
    OpenHeadLine(head);
    EXPECT_EQ(HeadCommand(head, "S"), "A0.0B0.0");
    EXPECT_EQ(HeadCommand(head, "N"), "C");
    EXPECT_EQ(HeadCommand(head, "A7.5"), "V");
    EXPECT_EQ(HeadCommand(head, "B-90.0"), "V");
    // "U" is answered by the status once the head has turned, which takes time on the clock.
    head.Write("U\r", 2, 1000);
    WaitUntilTurning(sim);
    // The turn is still under way after 1000 ms and done after 1400, so the reply must be absent
    // here and present after the next step.
    CClock::Advance(1000);
    EXPECT_EQ(head.InputCount(), 0);
    CClock::Advance(400);
    EXPECT_EQ(ReadLine(head), "A7.5B-90.0\r");
    EXPECT_EQ(HeadCommand(head, "M"), "C");
    // The accepted angles are multiples of 7.5, and 7.3 is not. The 187.5 below is one, 25 steps,
    // and is refused all the same, so a second limit applies.
    EXPECT_EQ(HeadCommand(head, "A7.3"), "I");
    EXPECT_EQ(HeadCommand(head, "B187.5"), "I");
    EXPECT_EQ(HeadCommand(head, "Z"), "E");

    EXPECT_EQ(sim.Command("head fault datum"), "ok");
    EXPECT_EQ(HeadCommand(head, "S"), "A7.5B-90.0D");
    EXPECT_EQ(sim.Command("head fault obstruct"), "ok");
    HeadCommand(head, "N");
    HeadCommand(head, "A22.5");
    head.Write("U\r", 2, 1000);
    WaitUntilTurning(sim);
    CClock::Advance(5000);
    // Obstructed, the head stops halfway between 7.5 and 22.5, and reports A15.0 with the letter
    // O.
    EXPECT_EQ(ReadLine(head), "A15.0B-90.0O\r");
    EXPECT_EQ(sim.Command("head fault excessive"), "ok");
    // This fault is answered at once, without the clock having to move.
    EXPECT_EQ(HeadCommand(head, "U"), "X");
    EXPECT_EQ(sim.Command("head fault none"), "ok");
    EXPECT_EQ(sim.Command("head h on"), "ok");
    EXPECT_EQ(HeadCommand(head, "S"), "A15.0B-90.0H");

    // Held by XOFF, the reply waits for XON. Nothing on the clock can show a wait, so the line is watched briefly.
    head.Write("\x13S\r", 3, 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(head.InputCount(), 0);
    // XON alone, with no new command: what comes back is the answer to the "S" that was held.
    head.Write("\x11", 1, 1000);
    EXPECT_EQ(ReadLine(head), "A15.0B-90.0H\r");
}

TEST_F(SimulatorTest, TheDigitalBoardReadsInputsAndWritesOutputs) {
    StartSim();
    EXPECT_EQ(cbFlashLED(1), NOERRORS);
    // Outputs are refused until their port has been configured for output.
    EXPECT_EQ(cbDBitOut(1, FIRSTPORTA, 8, 1), WRONGDIRECTION);
    EXPECT_EQ(cbDConfigPort(1, FIRSTPORTA, DIGITALIN), NOERRORS);
    EXPECT_EQ(cbDConfigPort(1, FIRSTPORTB, DIGITALOUT), NOERRORS);
    EXPECT_EQ(sim.Command("dio in 0x35"), "ok");
    USHORT value = 0;
    EXPECT_EQ(cbDIn(1, FIRSTPORTA, &value), NOERRORS);
    EXPECT_EQ(value, 0x35);
    // Bits are numbered through both ports from the first: 8 to 15 belong to port B, so bit 9 is
    // its bit 1.
    EXPECT_EQ(cbDBitOut(1, FIRSTPORTA, 9, 1), NOERRORS);
    EXPECT_EQ(cbDBitOut(1, FIRSTPORTA, 10, 1), NOERRORS);
    EXPECT_EQ(cbDBitOut(1, FIRSTPORTA, 10, 0), NOERRORS);
    // Bit 9 stays set, while bit 10 was set and cleared again, which leaves 0x02 in port B.
    // Reading the output port returns the same value.
    EXPECT_EQ(Locked([](CSimCore& c) { return c.dio.OutputLines() >> 8; }), 0x02u);
    EXPECT_EQ(cbDIn(1, FIRSTPORTB, &value), NOERRORS);
    EXPECT_EQ(value, 0x02);
    EXPECT_EQ(cbDIn(0, FIRSTPORTA, &value), BADBOARD);
    EXPECT_EQ(cbDConfigPort(1, 12, DIGITALIN), BADPORTNUM);
    EXPECT_EQ(cbDConfigPort(1, FIRSTPORTA, 3), BADPORTNUM);
    // Bit 16 is one past the two ports of eight, whereas bit 3 below exists but lies in port A, an
    // input.
    EXPECT_EQ(cbDBitOut(1, FIRSTPORTA, 16, 1), BADBITNUMBER);
    EXPECT_EQ(cbDBitOut(1, FIRSTPORTA, 3, 1), WRONGDIRECTION);
    EXPECT_EQ(sim.Command("dio"), "in 0x35 out 0x02 a=in b=out led 1");
}

TEST_F(SimulatorTest, JoystickAndButtonsAreScripted) {
    StartSim();
    EXPECT_EQ(sim.Command("joystick 0.5 0 -1"), "ok");
    EXPECT_EQ(sim.Command("joybutton 2 down"), "ok");
    CJoystickPosition p;
    ASSERT_TRUE(ReadSimJoystick(p));
    // The readings run against the stick and follow 32768 * (1 - v): 0.5 gives 16384, 0 gives
    // 32768, and -1 would give 65536 and is held to 65535.
    EXPECT_EQ(p.x, 16384u);
    EXPECT_EQ(p.y, 32768u);
    EXPECT_EQ(p.z, 65535u);
    // Button 2 is bit 1 of the mask, since buttons count from 1; for the same reason button 3 is
    // the first flag plus 2 below.
    EXPECT_EQ(p.buttons, 2u);
    EXPECT_NE(sim.Command("joystick 2 0 0").Find("error:"), -1);
    EXPECT_NE(sim.Command("button 15 down").Find("error:"), -1);

    // The pendant's stick moves the machine in joystick mode; a pressed button shows in the reports for a while.
    std::lock_guard lock(sim.Core().mutex);
    // The lock taken above is held to the end of the test, so the simulator's threads cannot
    // change the core between these steps.
    CSimController& controller = sim.Core().controller;
    controller.Execute("M759=303", CClock::NowMs());
    CClock::Advance(1000);
    EXPECT_EQ(sim.Command("position"), "13.000000 15.000000 13.000000 0.0000");
    EXPECT_EQ(sim.Command("button 3 press"), "ok");
    CPmacReport report;
    ASSERT_TRUE(ParseReport(controller.StatusReport(CClock::NowMs()), report));
    EXPECT_TRUE(report.Flag(QF_FIRST_BUTTON + 2));
    EXPECT_TRUE(report.Flag(QF_MOVING));
    CClock::Advance(300);
    ASSERT_TRUE(ParseReport(controller.StatusReport(CClock::NowMs()), report));
    EXPECT_FALSE(report.Flag(QF_FIRST_BUTTON + 2));
}

TEST_F(SimulatorTest, RandomBytesOnEveryLineAndTheSocketLeaveTheLinksWorking) {
    StartSim();
    std::mt19937 random(11);

    CSerialPort table;
    OpenTableLine(table);
    std::string noise = RandomBytes(random, 3000);
    table.Write(noise.data(), int(noise.size()), 5000);
    bool recovered = false;
    for (int attempt = 0; attempt < 10 && !recovered; ++attempt) {
        ResetLine(table);
        SerialAnswer a = Exchange(table, "Q21=12.0WL$1420,$40", true);
        // The whole answer has to fit, not just the acknowledgement, so that a late reply to the
        // noise is not taken for recovery.
        recovered = a.ack == 6 && a.checksum == 244 && a.report.substr(0, 4) == "0111" &&
                    a.reportChecksum == PmacChecksum(a.report);
    }
    EXPECT_TRUE(recovered);

    CSerialPort head;
    OpenHeadLine(head);
    noise = RandomBytes(random, 3000);
    head.Write(noise.data(), int(noise.size()), 5000);
    // Lifts an XOFF that the noise may have left in force and ends its last partial line.
    head.Write("\x11\r", 2, 1000);
    recovered = false;
    for (int attempt = 0; attempt < 10 && !recovered; ++attempt) {
        // A purge can drop the end of the noise before the head has read it; whatever XOFF it did read
        // holds the head until the next XON.
        head.Purge(PURGE_RXCLEAR | PURGE_TXCLEAR);
        head.Write("\x11", 1, 1000);
        // Only the start is compared, because the noise may have left a letter after the angles.
        recovered = HeadCommand(head, "S").rfind("A0.0B0.0", 0) == 0;
    }
    EXPECT_TRUE(recovered);

    for (int round = 0; round < 5; ++round) {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, SimSocketPath().c_str());
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        noise = RandomBytes(random, 2000);
        ::send(fd, noise.data(), noise.size(), MSG_NOSIGNAL);
        char buf[256];
        // Reads until the simulator ends the connection, so the next round starts after this one
        // has been dealt with.
        while (::recv(fd, buf, sizeof buf, 0) > 0) {
        }
        ::close(fd);
    }
    CDpramMailbox mailbox;
    CString error;
    ASSERT_TRUE(mailbox.Open(error));
    noise = RandomBytes(random, kDpramCommandArea - 1);
    // Zeros are replaced so that the noise holds no string terminator.
    for (char& c : noise)
        if (c == 0) c = 1;
    ASSERT_TRUE(mailbox.WriteCommand(noise));
    CString response;
    while (!mailbox.ReadResponse(response)) std::this_thread::yield();
    EXPECT_EQ(response, "");

    ClientLibrary pmac;
    EXPECT_EQ(pmac.Send("P9"), "10613\r");
    EXPECT_EQ(pmac.Status().Bit(PMAC_HOMED), true);
    EXPECT_EQ(sim.Command("ping"), "cmmsim");
}

TEST_F(SimulatorTest, EveryTransportAnswersAStatusRequestWithTheControllersNextUpdate) {
    CSimSettings settings;
    // The steps below are worked out for a period of 20 ms; a changed default should fail here and
    // not in the timing.
    ASSERT_EQ(settings.servoPeriodMs, 20);
    StartSim(settings);
    // The clock stands a millisecond after an update: the next one is 19 ms away.
    CClock::Advance(20 - CClock::NowMs() % 20 + 1);

    ClientLibrary pmac;
    // The request blocks until the controller's update, so it runs on another thread while this
    // one steps the clock.
    auto request = std::async(std::launch::async, [&] { return pmac.Send(kPmacStatusRequest); });
    auto ready = [&] { return request.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    EXPECT_TRUE(StillWaiting(ready));
    // Meanwhile the simulator answers its other callers at once.
    EXPECT_TRUE(SimulatorAnswers());
    // From 1 ms after an update, 18 ms more makes 19, still one short; the single millisecond
    // after it reaches the next update.
    CClock::Advance(18);
    EXPECT_TRUE(StillWaiting(ready));
    CClock::Advance(1);
    ASSERT_TRUE(ReadyWithin10s(ready));
    EXPECT_EQ(request.get(), "");
    EXPECT_EQ(pmac.Send(kPmacStatusHandshake), "0\r") << "the snapshot is ready with the update";

    CSerialPort port;
    OpenTableLine(port);
    const std::string poll = std::string(kPoll) + "\r";
    ASSERT_EQ(port.Write(poll.data(), int(poll.size()), 1000), int(poll.size()));
    EXPECT_TRUE(StillWaiting([&] { return port.InputCount() > 0; }));
    // A whole period always takes in one update, wherever in the period the clock stands.
    CClock::Advance(20);
    ASSERT_TRUE(ReadyWithin10s([&] { return port.InputCount() > 0; }));
    EXPECT_EQ(static_cast<unsigned char>(ReadUntil(port, 1)[0]), kPmacAck);

    CDpramMailbox host;
    CString error;
    ASSERT_TRUE(host.Open(error)) << error;
    ASSERT_TRUE(host.WriteCommand(kPoll));
    CString response;
    // The check itself takes the response if one is there, so an early answer would fail here and
    // be gone for the read below.
    EXPECT_TRUE(StillWaiting([&] { return host.ReadResponse(response); }));
    CClock::Advance(20);
    ASSERT_TRUE(ReadyWithin10s([&] { return host.WaitForResponse(100) && host.ReadResponse(response); }));
    EXPECT_EQ(response.Left(4), "0111");
}
