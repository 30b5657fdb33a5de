/*
 * Runs the simulator as a program of its own and checks what it prints, its exit codes and how the
 * launcher starts and ends it; the settings are also checked in-process. RunProgram covers short
 * runs through the shell, while a launcher keeps one instance alive that later runs send commands
 * to. The profile "cmmsim" is shared state: values a test writes there are read by the next
 * program started, so a bad one stays in force until its section is deleted.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "platform/pmac/protocol/simlauncher.h"
#include "sim/simsettings.h"
#include "sim/simulator.h"
#include "testhome.h"

namespace {
// Runs cmmsim with the arguments; the output (both streams) and the exit code.
std::pair<std::string, int> RunProgram(const std::string& arguments) {
    // The arguments reach the shell as they stand, so a caller must quote a value that holds a
    // space, as in 'Laser Axis=W'. The pipe carries standard output only, hence the redirection
    // that brings the error messages in as well.
    std::string command = std::string("'") + CMMSIM_PROGRAM + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    // Waits for the process to end and gives a wait status, not an exit code, so it has to be
    // unpacked first.
    int status = ::pclose(pipe);
    // An exit code exists only after a normal exit; -1 stands for every other end and matches no
    // code the tests expect.
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}
}  // namespace

TEST(CmmsimProgramTest, HelpTellsHowToRunIt) {
    auto [out, code] = RunProgram("--help");
    EXPECT_EQ(code, 0);
    for (const char* words : {"Usage: cmmsim", "--scene FILE", "--command TEXT", "COM1", "joystick", "cmmsim.sock",
                              "--laser-port NAME", "OptoDyne COM Port", "laser block on|off"})
        EXPECT_NE(out.find(words), std::string::npos) << words;
    EXPECT_EQ(RunProgram("--bogus").second, 2);
    // The port name becomes a link in the runtime folder, so one that leads out of it must be
    // refused. This comes with code 1, where an unknown option or an unusable setting gives 2.
    auto [portOut, portCode] = RunProgram("--table-port ../COM1");
    EXPECT_EQ(portCode, 1);
    EXPECT_NE(portOut.find("no port name"), std::string::npos) << portOut;
    EXPECT_EQ(RunProgram("--set Noise=-1").second, 2);
    EXPECT_EQ(RunProgram("--set 'Laser Axis=W'").second, 2);
}

TEST(CmmsimProgramTest, ABadSceneIsRefusedWithItsLine) {
    const CString path = PathJoin(TestHome(), "broken.scene");
    const char text[] = "units inch\nsphere ref 4 4 6 1\ntorus t 1 2 3\n";
    // One byte less than the array, to keep the terminating null out of the scene file.
    WriteFileAtomically(path.c_str(), text, sizeof text - 1);
    auto [out, code] = RunProgram("--scene '" + path + "'");
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("broken.scene, line 3: unknown shape \"torus\""), std::string::npos) << out;
}

TEST(CmmsimProgramTest, TheLauncherStartsItAndEndsIt) {
    CSimLauncher launcher;
    CString error;
    // A simulator already running would make the launcher attach to it, and StartedOne below would
    // be false.
    EXPECT_FALSE(SimulatorAnswers());
    ASSERT_TRUE(launcher.Start(error, CMMSIM_PROGRAM, {"--no-dpram"})) << error;
    EXPECT_TRUE(launcher.StartedOne());
    EXPECT_TRUE(SimulatorAnswers());
    // A second launcher finds it running and leaves it alone.
    CSimLauncher second;
    ASSERT_TRUE(second.Start(error, CMMSIM_PROGRAM));
    EXPECT_FALSE(second.StartedOne());
    // A separate process that passes its command to the instance the launcher started. The output
    // is compared whole, line end included.
    auto [out, code] = RunProgram("--command position");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "12.000000 15.000000 15.000000 0.0000\n");
    EXPECT_EQ(RunProgram("--command 'fly away'").second, 1);
    EXPECT_TRUE(std::filesystem::is_symlink(PathJoin(AfxGetRuntimeFolder(), "COM1").c_str()));
    launcher.Stop();
    // Stopping must end the process and also remove its socket file; a command sent afterwards
    // finds nobody and ends with code 1.
    EXPECT_FALSE(SimulatorAnswers());
    EXPECT_FALSE(std::filesystem::exists(PathJoin(AfxGetRuntimeFolder(), "cmmsim.sock").c_str()));
    EXPECT_EQ(RunProgram("--command position").second, 1);
}

TEST(CmmsimSettingsTest, SettingsThatContradictEachOtherAreNamed) {
    const struct {
        const char* key;
        const char* value;
        const char* named;  // nullptr: no contradiction
    } cases[] = {
        {"X Max", "-1", "\"X Max\" (-1) is not above \"X Min\" (0)."},
        {"Y Min", "30", "\"Y Max\" (30) is not above \"Y Min\" (30)."},
        {"R Max", "-400", "\"R Max\" (-400) is not above \"R Min\" (-360)."},
        {"Home Z", "21", "\"Home Z\" (21) lies outside \"Z Min\" to \"Z Max\" (0 to 20)."},
        {"Start X", "-0.5", "\"Start X\" (-0.5) lies outside \"X Min\" to \"X Max\" (0 to 24)."},
        {"Z Max", "20.5", nullptr},
        {"Home Z", "0", nullptr},
    };
    // Each case changes one key of fresh default settings, so the other bound in the message is a
    // default. Set takes the value by itself; the contradiction shows only when Check compares the
    // pair. Equal bounds are refused too (30 and 30), while a home position on the bound, Z 0, is
    // allowed.
    for (const auto& c : cases) {
        CSimSettings settings;
        CString error;
        ASSERT_TRUE(settings.Set(c.key, c.value, error)) << error;
        EXPECT_EQ(settings.Check(error), c.named == nullptr) << c.key;
        if (c.named) {
            EXPECT_NE(error.Find(c.named), -1) << error;
        } else {
            EXPECT_TRUE(error.IsEmpty()) << error;
        }
    }
}

TEST(CmmsimSettingsTest, TheProgramAndTheSetCommandRefuseContradictingSettingsWithAMessage) {
    auto [out, code] = RunProgram("--set 'X Max=-1' --no-serial --no-head --no-dpram");
    EXPECT_EQ(code, 2);
    EXPECT_NE(out.find("contradict each other"), std::string::npos) << out;
    EXPECT_NE(out.find("\"X Max\" (-1) is not above \"X Min\" (0)."), std::string::npos) << out;

    // This time the bad value comes from the profile and not from the command line, so the message
    // must also say which file holds it.
    CProfile(kOrnvikRegistryRoot, "cmmsim").WriteProfileString(kSimSettingsSection, "Z Min", "25");
    std::tie(out, code) = RunProgram("--no-serial --no-head --no-dpram");
    EXPECT_EQ(code, 2);
    EXPECT_NE(out.find("\"Z Max\" (20) is not above \"Z Min\" (25)."), std::string::npos) << out;
    EXPECT_NE(out.find("cmmsim.ini"), std::string::npos) << "where the settings live: " << out;

    CSimulatorOptions options;
    options.tableLine = options.headLine = options.mailbox = false;
    CSimulator sim;
    CString error;
    // This start succeeds although the profile still holds Z Min 25, because the options carry
    // settings of their own.
    ASSERT_TRUE(sim.Start(options, error)) << error;
    EXPECT_NE(sim.Command("set Y Min=31").Find("error: The machine settings contradict each other"), -1);
    EXPECT_EQ(sim.Command("settings").Find("Y Min=31"), -1) << "the settings stay as they were";
    // This also proves that the refused Y Min did not stick: with Y Min at 31, a Y Max of 31 would
    // not be above it.
    EXPECT_EQ(sim.Command("set Y Max=31"), CString("ok"));
}

// The operator sees why the simulator refused, in its own words, and which file to edit.
TEST(CmmsimSettingsTest, TheLauncherGivesTheSimulatorsOwnReasonsAndItsSettingsFile) {
    CProfile settings(kOrnvikRegistryRoot, "cmmsim");
    // The four values fail in four ways: -1 contradicts X Min, -3 is out of range, "nan" is no
    // usable number and 1e400 is too large for a double. One refused start must report them all.
    settings.WriteProfileString(kSimSettingsSection, "X Max", "-1");
    settings.WriteProfileString(kSimSettingsSection, "Probing Speed", "-3");
    settings.WriteProfileString(kSimSettingsSection, "Noise", "nan");
    settings.WriteProfileString(kSimSettingsSection, "Joystick Speed", "1e400");
    CSimLauncher launcher;
    CString error;
    ASSERT_FALSE(launcher.Start(error, CMMSIM_PROGRAM, {"--no-serial", "--no-head", "--no-dpram"}));
    EXPECT_FALSE(launcher.StartedOne());
    for (const char* reason : {"ended at start (exit code 2)", "\"X Max\" (-1) is not above \"X Min\" (0).",
                               "\"Probing Speed\" must be above 0", "\"Noise\" needs a number, not \"nan\"",
                               "The machine setting [Machine] Joystick Speed holds no value a setting can take."})
        EXPECT_NE(error.Find(reason), -1) << reason << " in " << error;
    const CString file = "Its settings are in " + SimulatorSettingsFile() + ".";
    EXPECT_NE(error.Find(file.c_str()), -1) << error;
    EXPECT_TRUE(SimulatorSettingsFile().Find("cmmsim.ini") > 0) << SimulatorSettingsFile();

    // Mended, it starts, and the launcher hears when it ends.
    settings.DeleteSection(kSimSettingsSection);
    ASSERT_TRUE(launcher.Start(error, CMMSIM_PROGRAM, {"--no-serial", "--no-head", "--no-dpram"})) << error;
    int code = 0;
    EXPECT_FALSE(launcher.Ended(code));
    ASSERT_EQ(::kill(launcher.Process(), SIGKILL), 0);
    // Kept for the waitpid check, which needs the process id after the launcher has noticed the
    // end.
    const pid_t killed = launcher.Process();
    while (!launcher.Ended(code)) ::poll(nullptr, 0, 10);
    // A death by signal is reported the way a shell does it: SIGKILL is 9, which gives 137.
    EXPECT_EQ(code, 128 + SIGKILL);
    EXPECT_FALSE(launcher.StartedOne());
    // With WNOHANG, 0 would mean a child still running and its id a child first collected here; -1
    // means there is no such child left to wait for.
    EXPECT_EQ(::waitpid(killed, nullptr, WNOHANG), -1) << "reaped: no zombie is left";
    ASSERT_TRUE(launcher.StartAgain(error)) << error;
    EXPECT_TRUE(launcher.StartedOne());
    EXPECT_TRUE(SimulatorAnswers());
}
