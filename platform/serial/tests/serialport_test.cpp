/*
 * Drives CSerialPort against a pseudo-terminal, so that no serial hardware is needed: the test
 * holds the master side and plays the device, and the port under test opens the slave path. The
 * port tests run on a manually stepped clock, so a time-out can pass only when a test advances it.
 * Calls that block run in a std::async thread while the test body steps the clock, sends, cancels
 * or closes. The frame settings are checked on a plain termios structure, without a port or a
 * clock.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <cstdlib>
#include <future>
#include <thread>
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "platform/serial/serialnames.h"
#include "platform/serial/serialport.h"

namespace {
// The far end of a serial line: the master side of a pseudo-terminal.
class PtyPair {
public:
    PtyPair() {
        // O_NONBLOCK makes the read loop in Receive end when nothing is waiting instead of
        // blocking there. O_NOCTTY keeps the terminal from becoming the controlling terminal of
        // the test process.
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        ::grantpt(m_master);
        ::unlockpt(m_master);
        // ptsname returns a static buffer that a later call may overwrite, so the path is kept as
        // a string of its own.
        m_slave = ::ptsname(m_master);
    }
    // Locals are destroyed in reverse order, so a port declared after the pair closes before the
    // master does and never sees the line hang up.
    ~PtyPair() { ::close(m_master); }
    const CString& SlavePath() const { return m_slave; }
    // A fatal assertion leaves only the function it stands in: a short write marks the test as
    // failed, but the calling test goes on.
    void Send(const std::string& bytes) { ASSERT_EQ(::write(m_master, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    // Polls up to 200 times, yielding in between, and returns after the first round that brought
    // bytes. The result is empty if none came.
    std::string Receive() {
        std::string out;
        char buf[256];
        for (int tries = 0; tries < 200 && out.empty(); ++tries) {
            ssize_t n;
            while ((n = ::read(m_master, buf, sizeof buf)) > 0) out.append(buf, size_t(n));
            if (out.empty()) std::this_thread::yield();
        }
        return out;
    }
    // Opens the slave a second time. The settings belong to the terminal and not to a descriptor,
    // so what the port set through its own descriptor shows up here.
    termios SlaveSettings() const {
        termios tio{};
        int fd = ::open(m_slave.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ::tcgetattr(fd, &tio);
        ::close(fd);
        return tio;
    }

private:
    int m_master = -1;
    CString m_slave;
};

// Restores the running clock after each test, so that the manual setting does not leak into tests
// outside this fixture.
class ManualClock : public testing::Test {
protected:
    void SetUp() override { CClock::SetManual(true); }
    void TearDown() override { CClock::SetManual(false); }
};

using SerialPortTest = ManualClock;
}  // namespace

TEST_F(SerialPortTest, ComNamesMapThroughTheSettingOrToTheSimulatorLink) {
    PtyPair pty;
    EXPECT_EQ(SerialDevicePath("COM3"), PathJoin(AfxGetRuntimeFolder(), "COM3"));
    // A COM name is matched in either case, and the link's name is in capitals.
    EXPECT_EQ(SerialDevicePath("com2"), PathJoin(AfxGetRuntimeFolder(), "COM2"));
    EXPECT_EQ(SerialDevicePath("/dev/ttyS1"), "/dev/ttyS1");
    // From here on COM1 has a setting, which must win over the link in the runtime folder; COM2
    // and COM3 above were looked up without one.
    CProfile(kOrnvikRegistryRoot, kSerialPortsProfile).WriteProfileString(kSerialPortsSection, "COM1", pty.SlavePath().c_str());
    EXPECT_EQ(SerialDevicePath("COM1"), pty.SlavePath());

    CSerialPort port;
    ASSERT_TRUE(port.Open("COM1")) << port.GetLastError();
    EXPECT_EQ(port.GetDevicePath(), pty.SlavePath());
    // Exclusive while open, free again once closed.
    CSerialPort second;
    EXPECT_FALSE(second.Open("COM1"));
    port.Close();
    EXPECT_TRUE(second.Open("COM1")) << second.GetLastError();
}

TEST_F(SerialPortTest, OpenFailuresNameThePortAndDevice) {
    CSerialPort port;
    EXPECT_FALSE(port.Open("COM4"));
    EXPECT_NE(port.GetLastError().Find("COM4"), -1);
    EXPECT_NE(port.GetLastError().Find(PathJoin(AfxGetRuntimeFolder(), "COM4").c_str()), -1);
    EXPECT_FALSE(port.IsOpen());
    // Unlike COM4, this device exists but is no terminal, so the failure has another cause and
    // needs a message of its own.
    EXPECT_FALSE(port.Open("/dev/null"));
    EXPECT_NE(port.GetLastError().Find("not a serial port"), -1);
}

TEST_F(SerialPortTest, LineSettingsReachTheTerminal) {
    PtyPair pty;
    CSerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    // Only the speed is set, so the checks below also pin the defaults of CSerialConfig: 8 data
    // bits, no parity, one stop bit (CSTOPB clear) and no flow control.
    CSerialConfig table;
    table.baudRate = 19200;
    ASSERT_TRUE(port.Configure(table)) << port.GetLastError();
    termios tio = pty.SlaveSettings();
    EXPECT_EQ(cfgetospeed(&tio), speed_t(B19200));
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_FALSE(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS));
    EXPECT_FALSE(tio.c_iflag & (IXON | IXOFF));
    EXPECT_FALSE(tio.c_lflag & (ECHO | ICANON));

    CSerialConfig head;
    head.baudRate = 9600;
    head.stopBits = 2;
    head.xonXoff = true;
    // Configuring an open port again must replace the earlier settings, here going from 19200 baud
    // to 9600.
    ASSERT_TRUE(port.Configure(head)) << port.GetLastError();
    tio = pty.SlaveSettings();
    EXPECT_EQ(cfgetospeed(&tio), speed_t(B9600));
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), tcflag_t(IXON | IXOFF));
    // 0x11 and 0x13 are the usual XON and XOFF characters; with IXON set, the terminal acts on
    // whatever stands in these two slots.
    EXPECT_EQ(tio.c_cc[VSTART], 0x11);
    EXPECT_EQ(tio.c_cc[VSTOP], 0x13);

    // The modem lines do not exist on a pseudo-terminal; setting them still succeeds.
    EXPECT_TRUE(port.SetDTR(true));
    EXPECT_TRUE(port.SetRTS(true));
    EXPECT_TRUE(port.SetDTR(false));

    // Each row has exactly one bad value, so words shows that the message names the setting at
    // fault: 12345 baud comes with a valid 8 data bits and 1 stop bit.
    struct Bad {
        DWORD baud;
        int data;
        int stop;
        const char* words;
    } bad[] = {{12345, 8, 1, "baud"}, {9600, 9, 1, "data bits"}, {9600, 8, 3, "stop bits"}};
    for (const Bad& b : bad) {
        CSerialConfig c;
        c.baudRate = b.baud;
        c.dataBits = b.data;
        c.stopBits = b.stop;
        EXPECT_FALSE(port.Configure(c));
        EXPECT_NE(port.GetLastError().Find(b.words), -1) << port.GetLastError();
    }
}

// A pseudo-terminal always keeps 8 data bits without parity, so the frame settings are checked on termios.
TEST(SerialConfigTest, FrameSettingsInTermios) {
    struct Case {
        int dataBits;
        EParity parity;
        // With CMSPAR the parity bit is constant, and PARODD selects its value: set gives 1
        // (mark), clear gives 0 (space).
        tcflag_t size, parityBits;
    } cases[] = {
        {8, EParity::None, CS8, 0},
        {7, EParity::Even, CS7, PARENB},
        {7, EParity::Odd, CS7, PARENB | PARODD},
        {6, EParity::Mark, CS6, PARENB | PARODD | CMSPAR},
        {5, EParity::Space, CS5, PARENB | CMSPAR},
    };
    for (const Case& c : cases) {
        CSerialConfig config;
        config.dataBits = c.dataBits;
        config.parity = c.parity;
        config.parityCheck = true;
        termios tio{};
        // Starts with flags that the configuration does not ask for, to prove that they are
        // cleared and not merely left out.
        tio.c_cflag = CRTSCTS | CSTOPB;
        CString error;
        ASSERT_TRUE(ApplySerialConfig(config, tio, error)) << error;
        EXPECT_EQ(tio.c_cflag & CSIZE, c.size);
        EXPECT_EQ(tio.c_cflag & (PARENB | PARODD | CMSPAR), c.parityBits);
        // parityCheck is on in every row, yet input checking may be enabled only where there is a
        // parity bit to check.
        EXPECT_EQ(bool(tio.c_iflag & INPCK), c.parity != EParity::None);
        EXPECT_FALSE(tio.c_cflag & (CRTSCTS | CSTOPB));
        EXPECT_TRUE(tio.c_cflag & (CLOCAL | CREAD));
    }
}

TEST_F(SerialPortTest, ReadsAndWritesWithTimeOutsOnTheSuiteClock) {
    PtyPair pty;
    CSerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));
    ASSERT_TRUE(port.Configure(CSerialConfig{}));

    EXPECT_EQ(port.Write("S\r", 2, 1000), 2);
    EXPECT_EQ(pty.Receive(), "S\r");

    char buf[16];
    EXPECT_EQ(port.Read(buf, sizeof buf, 0), 0);
    // Nothing arrives: the read ends only when the stepped clock passes its time-out.
    const std::int64_t start = CClock::NowMs();
    auto quiet = std::async(std::launch::async, [&] { return port.Read(buf, sizeof buf, 500); });
    // Polls without sleeping and steps the clock by 100 ms a round. The thread may begin its read
    // after some steps, so the elapsed time can exceed 500 ms and is only checked from below.
    while (quiet.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        CClock::Advance(100);
        std::this_thread::yield();
    }
    EXPECT_EQ(quiet.get(), 0);
    EXPECT_GE(CClock::NowMs() - start, 500);

    // Nobody advances the clock from here on, so the 20000 ms cannot run out: only arriving bytes
    // end the read.
    auto reply = std::async(std::launch::async, [&] { return port.Read(buf, sizeof buf, 20000); });
    pty.Send("A7.5B-90.0\r");
    int n = reply.get();
    ASSERT_GT(n, 0);
    std::string got(buf, size_t(n));
    // Read returns what has arrived, so the 11 bytes may come in pieces, such as "A7.5B" (5) and
    // then "-90.0\r" (6).
    while (got.size() < 11) {
        n = port.Read(buf, sizeof buf, 20000);
        ASSERT_GT(n, 0);
        got.append(buf, size_t(n));
    }
    EXPECT_EQ(got, "A7.5B-90.0\r");
}

TEST_F(SerialPortTest, CommEventsPurgeCancelAndClose) {
    PtyPair pty;
    CSerialPort port;
    ASSERT_TRUE(port.Open(pty.SlavePath()));

    pty.Send("0101\r");
    EXPECT_EQ(port.WaitEvent(EV_RXCHAR | EV_ERR, INFINITE), EV_RXCHAR);
    // The event needs only one byte, so the count may still be short of the five sent when the
    // wait returns.
    for (int i = 0; i < 1000 && port.InputCount() < 5; ++i) std::this_thread::yield();
    EXPECT_EQ(port.InputCount(), 5);
    EXPECT_TRUE(port.Purge(PURGE_RXCLEAR | PURGE_TXCLEAR));
    EXPECT_EQ(port.InputCount(), 0);

    auto cancelled = std::async(std::launch::async, [&] { return port.WaitEvent(EV_RXCHAR, INFINITE); });
    // The wait may not have begun yet. A cancel stays set until a WaitEvent consumes it, so either
    // order ends with 0.
    port.CancelWait();
    EXPECT_EQ(cancelled.get(), 0u);

    // Closing from another thread ends a pending read at once, and the port reports closed.
    char buf[4];
    auto reading = std::async(std::launch::async, [&] { return port.Read(buf, sizeof buf, INFINITE); });
    // Whether the read is already waiting or starts only after the close, it must return -1.
    port.Close();
    EXPECT_EQ(reading.get(), -1);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Read(buf, sizeof buf, 0), -1);
    EXPECT_EQ(port.Write("x", 1), -1);
}
