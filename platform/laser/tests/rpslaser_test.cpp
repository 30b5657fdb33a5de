// The line-laser library loaded from beside the program, as the suite loads it, reading profiles of the
// simulated machine's scanner over the simulator's socket.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <unistd.h>
#include <cmath>
#include <mutex>
#include <vector>
#include "framework/core/paths.h"
#include "ornvik/app/installation.h"
#include "ornvik/app/linelaser.h"
#include "platform/laser/rpslaser.h"
#include "sim/simulator.h"

namespace {
// Serves both as the noise given to the simulator and as the tolerance on z, so changing it moves
// the two together.
constexpr double kNoise = 0.00004;
constexpr double kSlack = 1e-6;  // the transport's seven decimals and the arithmetic
// The block of the default scene: its top face at z = 3 over x 12..18, y 10..16.
constexpr double kTop = 3.0;

// readlink writes no terminating zero, so the string is built from the returned length. On failure
// the folder is empty.
CString ProgramFolder() {
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    return n > 0 ? PathFolder(CString(exe, size_t(n))) : CString();
}

// Holds the loaded library and its three calls for one test. When loading fails, the constructor
// returns early and the call pointers stay null, which SetUp turns into a failed test.
struct Library {
    Library() : handle(::dlopen(PathJoin(ProgramFolder(), "libRPSLaser.so").c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!handle) return;
        init = reinterpret_cast<decltype(init)>(::dlsym(handle, "laser_init"));
        set = reinterpret_cast<decltype(set)>(::dlsym(handle, "laser_set"));
        read = reinterpret_cast<decltype(read)>(::dlsym(handle, "laser_read"));
    }
    ~Library() {
        if (handle) ::dlclose(handle);
    }
    void* handle;
    int (*init)(const char*) = nullptr;
    int (*set)(int, int, int) = nullptr;
    int (*read)(short, int*, double*) = nullptr;
};

// Result of one read. The starting -1 in result and count is neither a result code nor a density,
// so a value the library did not write shows up.
struct Profile {
    int result = -1;
    int count = -1;
    // Starts at 0.0, which Valid() takes for a reading. A ValidCount() of 0 therefore proves that
    // the library wrote LASER_NO_READING into the x of all 480 records, even when the read failed.
    std::vector<double> records = std::vector<double>(2 * LASER_PROFILE_RECORDS, 0.0);
    double X(int i) const { return records[size_t(2 * i)]; }
    double Z(int i) const { return records[size_t(2 * i + 1)]; }
    bool Valid(int i) const { return X(i) > LASER_NO_READING; }
    int ValidCount() const {
        int n = 0;
        // Walks the whole buffer and not just count, so an expected 240 also shows that records
        // 240 to 479 are empty.
        for (int i = 0; i < LASER_PROFILE_RECORDS; ++i) n += Valid(i);
        return n;
    }
};

class LaserLibraryTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lib.handle && lib.init && lib.set && lib.read) << ::dlerror(); }
    void TearDown() override { sim.Stop(); }
    // The simulator with the probe standing at the position; the library initialised on it.
    void StartAt(const CSimVec& position) {
        // The ASSERT macros return only from this function; a failure here is recorded, but the
        // calling test runs on.
        CSimulatorOptions options;
        options.tableLine = options.headLine = options.mailbox = options.laserLine = false;
        options.settings.startPosition = position;
        options.settings.noise = kNoise;
        CString error;
        ASSERT_TRUE(sim.Start(options, error)) << error;
        // Must follow sim.Start, because laser_init succeeds only when a scanner answers.
        ASSERT_EQ(lib.init("/etc/Laser.cfg"), LASER_OK);
    }
    Profile Read(short sensor = 0) {
        Profile p;
        p.result = lib.read(sensor, &p.count, p.records.data());
        return p;
    }
    // Runs look on the simulator's core while holding its mutex. The plain auto return type hands
    // a result back by value, so no reference outlives the lock.
    template <class Look>
    auto Locked(Look look) {
        std::lock_guard lock(sim.Core().mutex);
        return look(sim.Core());
    }

    // Declared before sim, so the simulator is destroyed first and the library is closed last.
    Library lib;
    CSimulator sim;
};
}  // namespace

TEST_F(LaserLibraryTest, OverTheBlocksTopFaceEveryPointLiesOnTheFaceInTheScannersFrame) {
    // The probe stands 0.2 above the top face, within the 0.5 range. The line covers x 14.25 to
    // 15.75, well inside the block's 12 to 18, so all 480 pixels must hit.
    const CSimVec at{15.0, 13.0, 3.2};
    StartAt(at);
    ASSERT_EQ(lib.set(0, 32, 3), LASER_OK);
    const Profile p = Read();
    ASSERT_EQ(p.result, LASER_OK);
    ASSERT_EQ(p.count, 480);
    ASSERT_EQ(p.ValidCount(), 480);
    for (int i = 0; i < p.count; ++i) {
        // z counts from the middle of the range: the face at 3.0 seen from 3.2 reads about -0.2,
        // and 3.2 + (-0.2) gives 3.0 again.
        EXPECT_NEAR(at.z + p.Z(i), kTop, kNoise + kSlack) << "point " << i;
        if (i > 0) {
            EXPECT_LT(p.X(i), p.X(i - 1)) << "the pixels run against machine X";
        }
    }
    EXPECT_NEAR(p.X(0), 0.75, kSlack) << "the line's ends, across its middle";
    EXPECT_NEAR(p.X(479), -0.75, kSlack);

    // Turned the other way round, the same line comes mirrored and upside down.
    ASSERT_EQ(lib.set(-1, 10, 1), LASER_OK);
    ASSERT_EQ(lib.set(-1, 11, 4), LASER_OK);
    const Profile mirrored = Read();
    ASSERT_EQ(mirrored.result, LASER_OK);
    EXPECT_NEAR(mirrored.X(0), -0.75, kSlack);
    // With the vertical orientation reversed, the reading of -0.2 becomes +0.2.
    EXPECT_NEAR(mirrored.Z(0), 0.2, kNoise + kSlack);
}

TEST_F(LaserLibraryTest, OffThePartBlockedOrAtDensity240TheRecordsSayNoReading) {
    // From z = 10 the top face lies 7 in below the middle of the range, so no pixel sees a
    // surface, yet the read itself succeeds.
    StartAt({15.0, 13.0, 10.0});
    Profile p = Read();
    ASSERT_EQ(p.result, LASER_OK);
    EXPECT_EQ(p.count, 240) << "the default density";
    EXPECT_EQ(p.ValidCount(), 0) << "nothing within 0.5 of the range's middle";
    for (int i = 0; i < LASER_PROFILE_RECORDS; ++i) EXPECT_LE(p.X(i), LASER_NO_READING);

    // The probe's position is a start option, so moving it takes a stop and a new start, which
    // also initialises the library again.
    sim.Stop();
    StartAt({15.0, 13.0, 3.2});
    ASSERT_EQ(lib.set(-1, 32, 2), LASER_OK);
    p = Read();
    ASSERT_EQ(p.result, LASER_OK);
    EXPECT_EQ(p.count, 240);
    EXPECT_EQ(p.ValidCount(), 240) << "no record beyond the profile passes for a reading";

    ASSERT_EQ(sim.Command("scanner block on"), "ok");
    p = Read();
    EXPECT_EQ(p.result, LASER_OK);
    EXPECT_EQ(p.ValidCount(), 0) << "a blocked beam";
    ASSERT_EQ(sim.Command("scanner block off"), "ok");
    // Unblocking is enough to get readings back; no new laser_init is needed.
    EXPECT_EQ(Read().ValidCount(), 240);
}

TEST_F(LaserLibraryTest, GarbageOnTheLinkFailsTheReadAndGivesNoPoints) {
    StartAt({15.0, 13.0, 3.2});
    for (const char* garbage : {"scanner garbage 1", "scanner garbage 64", "scanner garbage 4096"}) {
        ASSERT_EQ(sim.Command(garbage), "ok");
        const Profile p = Read();
        EXPECT_NE(p.result, LASER_OK) << garbage;
        // The failed read has to write 0 here, since count started at -1.
        EXPECT_EQ(p.count, 0) << garbage;
        EXPECT_EQ(p.ValidCount(), 0) << garbage;
    }
    // Runs without another laser_init, so the library has to get over the last garbage by itself.
    EXPECT_EQ(Read().ValidCount(), 240) << "the next read is whole again";
}

TEST_F(LaserLibraryTest, SettingsAreCheckedAndTheScannerKeepsThem) {
    StartAt({15.0, 13.0, 3.2});
    struct Case {
        int sensor, parameter, value, result;
    };
    // The order matters: 5000 goes to both sensors first, then 1200 replaces it on sensor 1 alone.
    // Sensor 1 is also the last one named by itself, which decides the automatic selection. The
    // refused values include 16601 and -1, one step outside the exposure range at either end.
    const Case cases[] = {
        {-1, 7, 1, LASER_BAD_PARAMETER}, {-1, 33, 2, LASER_BAD_PARAMETER}, {0, 32, 4, LASER_BAD_VALUE},
        {-1, 8, 16601, LASER_BAD_VALUE}, {-1, 8, -1, LASER_BAD_VALUE},     {2, 32, 3, LASER_BAD_SENSOR},
        {-2, 8, 100, LASER_BAD_SENSOR},  {-1, 8, 5000, LASER_OK},          {-1, 9, 5000, LASER_OK},
        {1, 8, 1200, LASER_OK},          {1, 32, 3, LASER_OK},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lib.set(c.sensor, c.parameter, c.value), c.result) << c.sensor << " " << c.parameter << " " << c.value;
    Locked([](CSimCore& core) {
        EXPECT_EQ(core.scanner.Selected(), 1) << "the last sensor named alone";
        EXPECT_EQ(core.scanner.Sensor(0).exposure, 5000);
        EXPECT_EQ(core.scanner.Sensor(0).pulse, 5000);
        // Sensor 0 was only offered density 4, which was refused, so it keeps the default of 240.
        EXPECT_EQ(core.scanner.Sensor(0).density, 240) << "a refused value changes nothing";
        EXPECT_EQ(core.scanner.Sensor(1).exposure, 1200);
        EXPECT_EQ(core.scanner.Sensor(1).density, 480);
    });
    // The sensors now differ in density, so the count tells which one was read: 480 for sensor 1,
    // 240 for sensor 0.
    EXPECT_EQ(Read(2).count, 480) << "the automatic selection reads sensor 1";
    EXPECT_EQ(Read(0).count, 240);
    EXPECT_EQ(Read(5).result, LASER_BAD_SENSOR);
    int count = 0;
    EXPECT_EQ(lib.read(0, &count, nullptr), LASER_BAD_ARGUMENT);
}

TEST_F(LaserLibraryTest, WithoutTheSimulatorNothingAnswers) {
    // No StartAt here, so nothing may be answering on the simulator's socket. Since laser_init
    // fails, the later calls have to fail with the same code, and the read must still clear every
    // record.
    EXPECT_EQ(lib.init("/etc/Laser.cfg"), LASER_NO_SCANNER);
    EXPECT_EQ(lib.set(-1, 32, 2), LASER_NO_SCANNER);
    Profile p = Read();
    EXPECT_EQ(p.result, LASER_NO_SCANNER);
    EXPECT_EQ(p.ValidCount(), 0);
}

TEST_F(LaserLibraryTest, TheProgramStartsItFromItsOwnFolderWithItsSettings) {
    StartAt({15.0, 13.0, 3.2});
    CLineLaser laser;
    // 4166, 1 and 4 all differ from the defaults 8333, 2 and 3, so finding them in the scanner
    // proves that Start sent them.
    ASSERT_EQ(laser.Start(AfxGetInstallationFolder(), "/etc/Laser.cfg", 4166, 1, 4), CLineLaser::Ready);
    Locked([](CSimCore& core) {
        // Both sensors are checked, because the settings have to reach each of them.
        for (int n = 0; n < CSimScanner::kSensors; ++n) {
            const CSimScanner::CSensor& s = core.scanner.Sensor(n);
            EXPECT_EQ(s.exposure, 4166);
            EXPECT_EQ(s.pulse, 4166);
            EXPECT_EQ(s.horizontal, 1);
            EXPECT_EQ(s.vertical, 4);
            EXPECT_EQ(s.density, 240);
        }
    });
}
