// The laser measuring unit on its own line, driven as the calibration program drives it.
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include "simfixture.h"

namespace {
// Starts a simulator with the laser line alone and talks to it through its serial port. Two clocks
// are at work: the records are paced by CClock, which the tests advance by hand, but the bytes
// cross the port in real time, hence the sleeps and the deadlines on the steady clock.
class SimLaserTest : public SimulatorTest {
protected:
    void StartLaser(CSimSettings settings = Immediate()) {
        // Homing and noise are set here over whatever the caller passed, so readings can be
        // compared to within 1e-6.
        settings.startHomed = true;
        settings.laser.noise = 0;
        CSimulatorOptions options;
        options.settings = settings;
        options.socket = options.tableLine = options.headLine = options.mailbox = false;
        CString error;
        ASSERT_TRUE(sim.Start(options, error)) << error;
        ASSERT_TRUE(port.Open("COM3")) << port.GetLastError();
        CSerialConfig config;
        config.xonXoff = true;
        ASSERT_TRUE(port.Configure(config)) << port.GetLastError();
    }
    // The unit takes a command in its own time; the clock may move on only once it has.
    void Send(const std::string& command) {
        // Counted before the write: a command taken before the count would not raise it any more,
        // and the loop would run into its deadline.
        const size_t before = Locked([](CSimCore& c) { return c.laser.Commands().size(); });
        port.Write(command.data(), int(command.size()), 1000);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Locked([](CSimCore& c) { return c.laser.Commands().size(); }) == before) {
            // A fatal assertion leaves this function only; the calling test goes on with the
            // failure recorded.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the unit never took " << command;
            std::this_thread::yield();
        }
    }
    std::string Record() {
        std::string line = ReadUntil(port, 4096, '\n');
        // Not a fatal assertion, since those need a function that returns void. The 26 characters
        // include the two of the line end, so callers get 24; a line shorter than two is returned
        // as it is, as size() - 2 would wrap around.
        EXPECT_EQ(line.size(), 26u) << line;
        return line.size() >= 2 ? line.substr(0, line.size() - 2) : line;
    }
    // Records made before a change may still be on their way: the first few after it are looked at.
    std::string NextWhere(const std::function<bool(const std::string&)>& pred) {
        port.Purge(PURGE_RXCLEAR);
        std::string r;
        for (int i = 0; i < 5; ++i) {
            // One record takes 26 / 960 s, about 27 ms, so 30 ms is enough for the next one.
            CClock::Advance(30);
            r = Record();
            if (pred(r)) break;
        }
        // When none of the five records matches, the last one is returned and the caller's own
        // check fails on it.
        return r;
    }
    CSerialPort port;
};

// The conversion stops at the first character that cannot belong to the number, so the rest of the
// record does no harm.
double Field1(const std::string& record) { return std::atof(record.c_str()); }

TEST_F(SimLaserTest, ReadingsFlowAfterSdsAtTheLinesPaceAndMeasureTheCarriage) {
    StartLaser();
    CClock::Advance(1000);
    // Real time for stray bytes to arrive; without it the count could be 0 merely because it was
    // read too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(port.InputCount(), 0) << "nothing flows before SDS";
    Send("DS");
    Send("SDS");
    // 26 characters a record at 960 a second: 36 whole records in one second.
    CClock::Advance(1000);
    const double x = Locked([](CSimCore& c) { return c.machine.TruePosition()[0]; });
    for (int i = 0; i < 36; ++i) {
        const std::string r = Record();
        ASSERT_EQ(r.find_first_not_of("+-.0123456789 "), std::string::npos) << r;
        EXPECT_NEAR(Field1(r), x, 1e-6) << r;
        EXPECT_EQ(r.substr(0, 3), "  +");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // 36 records take 975 ms and a 37th would be complete after 1002 ms, so less than one record
    // can be left over.
    EXPECT_LE(port.InputCount(), 26);
}

TEST_F(SimLaserTest, RtZeroesAndAxisSignAndOriginFollowTheSettings) {
    CSimSettings settings = Immediate();
    CString error;
    ASSERT_TRUE(settings.Set("Laser Axis", "Y", error)) << error;
    settings.laser.sign = -1;
    settings.laser.origin = 10.0;
    StartLaser(settings);
    const double y = Locked([](CSimCore& c) { return c.machine.TruePosition()[1]; });
    Send("SDS");
    CClock::Advance(30);
    // The reading is the distance from the origin times the sign: a carriage at y = 15 reads -5.
    EXPECT_NEAR(Field1(Record()), -(y - 10.0), 1e-6);
    Send("RT");
    // Drops readings made before the zeroing, so that the next record is one taken after it.
    port.Purge(PURGE_RXCLEAR);
    CClock::Advance(30);
    EXPECT_NEAR(Field1(Record()), 0.0, 1e-6);
}

TEST_F(SimLaserTest, CrrtfSendsTwentyAtcRecordsThenReadingsAndLyDrawsTheIntensity) {
    CSimSettings settings = Immediate();
    settings.laser.pressure = 865;
    settings.laser.airTemperature = 410;
    settings.laser.materialTemperature = 400;
    settings.laser.intensity = 7;
    StartLaser(settings);
    Send("CRRTF");
    CClock::Advance(1000);
    // One second has room for 36 records, so the twenty with pressure, air and material
    // temperature are in, and the first reading behind them too.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Record(), "  865  410  000  400    ");
    std::string r = Record();
    EXPECT_EQ(r.substr(17, 2), "07") << r;
    auto bar = [](const std::string& rec) { return rec.substr(14); };
    Send("LY");
    // Column 13 is blank once the bar has replaced the digits. The bar fills the last ten of the
    // 24 columns, so intensity 7 is seven dashes and three blanks.
    EXPECT_EQ(bar(NextWhere([&](const std::string& rec) { return rec[13] == ' '; })), "-------   ");
    EXPECT_EQ(sim.Command("laser intensity 0"), "ok");
    EXPECT_EQ(bar(NextWhere([&](const std::string& rec) { return rec[14] == ' '; })), "          ");
    Send("AK");
    EXPECT_EQ(NextWhere([](const std::string& rec) { return rec[13] == ' ' && rec[14] == ' '; }).substr(17, 2), "00");
}

TEST_F(SimLaserTest, ABlockedBeamMarksReadingsAndGarbageNeverCarriesXonOrXoff) {
    StartLaser();
    Send("SDS");
    EXPECT_EQ(sim.Command("laser block on"), "ok");
    EXPECT_EQ(NextWhere([](const std::string& rec) { return rec[2] == 'A'; })[2], 'A');
    EXPECT_EQ(sim.Command("laser block off"), "ok");
    EXPECT_EQ(sim.Command("laser garbage 500"), "ok");
    CClock::Advance(2000);
    std::string garbage = ReadUntil(port, 500);
    // 0x11 is XON and 0x13 is XOFF. The port runs with software flow control, where these bytes
    // steer the stream instead of being data.
    EXPECT_EQ(garbage.find('\x11'), std::string::npos);
    EXPECT_EQ(garbage.find('\x13'), std::string::npos);
    EXPECT_NE(sim.Command("laser garbage lots").find("error"), CString::npos);
}

TEST_F(SimLaserTest, XoffHoldsTheStreamUntilXon) {
    StartLaser();
    Send("SDS");
    const char xoff = 0x13, xon = 0x11;
    port.Write(&xoff, 1, 1000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The clock must not move before the unit has seen the XOFF, or it would still send the
    // records of that second. The purge comes after the wait, to drop what was sent before the
    // hold.
    while (!Locked([](CSimCore& c) { return c.laser.Held(); })) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::yield();
    }
    port.Purge(PURGE_RXCLEAR);
    CClock::Advance(1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(port.InputCount(), 0);
    port.Write(&xon, 1, 1000);
    CClock::Advance(30);
    // Record checks the length itself, so one whole line is proof that the stream runs again.
    Record();
}

TEST(SimLaserSettings, KeysAreCheckedAndDescribed) {
    struct Case {
        const char* key;
        const char* value;
        bool ok;
    };
    const Case cases[] = {
        {"Laser Axis", "z", true},        {"Laser Axis", "R", false},     {"Laser Sign", "-1", true},
        {"Laser Sign", "2", false},       {"Laser Origin", "-3.5", true}, {"Laser Noise", "-1", false},
        {"Laser Pressure", "999", true},  {"Laser Pressure", "1000", false}, {"Laser Intensity", "11", false},
        {"Laser Intensity", "x", false},  {"Laser Beam", "1", false},
    };
    for (const Case& c : cases) {
        CSimSettings s;
        CString error;
        EXPECT_EQ(s.Set(c.key, c.value, error), c.ok) << c.key << "=" << c.value;
        // The message must be empty exactly when the value was taken.
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
    CSimSettings s;
    CString error;
    // Keys are matched without regard to case, while Describe writes them in their own spelling.
    ASSERT_TRUE(s.Set("laser axis", "Z", error));
    EXPECT_NE(s.Describe().find("Laser Axis=Z\n"), CString::npos);
}
}  // namespace
