#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "platform/pmac/protocol/simlauncher.h"
#include "testhome.h"

namespace {
// Runs cmmsim with the arguments; the output (both streams) and the exit code.
std::pair<std::string, int> RunProgram(const std::string& arguments) {
    std::string command = std::string("'") + CMMSIM_PROGRAM + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    int status = ::pclose(pipe);
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}
}  // namespace

TEST(CmmsimProgramTest, HelpTellsHowToRunIt) {
    auto [out, code] = RunProgram("--help");
    EXPECT_EQ(code, 0);
    for (const char* words : {"Usage: cmmsim", "--scene FILE", "--command TEXT", "COM1", "joystick", "cmmsim.sock"})
        EXPECT_NE(out.find(words), std::string::npos) << words;
    EXPECT_EQ(RunProgram("--bogus").second, 2);
    auto [portOut, portCode] = RunProgram("--table-port ../COM1");
    EXPECT_EQ(portCode, 1);
    EXPECT_NE(portOut.find("no port name"), std::string::npos) << portOut;
    EXPECT_EQ(RunProgram("--set Noise=-1").second, 2);
}

TEST(CmmsimProgramTest, ABadSceneIsRefusedWithItsLine) {
    const CString path = PathJoin(TestHome(), "broken.scene");
    const char text[] = "units inch\nsphere ref 4 4 6 1\ntorus t 1 2 3\n";
    WriteFileAtomically(path.c_str(), text, sizeof text - 1);
    auto [out, code] = RunProgram("--scene '" + path + "'");
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("broken.scene, line 3: unknown shape \"torus\""), std::string::npos) << out;
}

TEST(CmmsimProgramTest, TheLauncherStartsItAndEndsIt) {
    CSimLauncher launcher;
    CString error;
    EXPECT_FALSE(SimulatorAnswers());
    ASSERT_TRUE(launcher.Start(error, CMMSIM_PROGRAM, {"--no-dpram"})) << error;
    EXPECT_TRUE(launcher.StartedOne());
    EXPECT_TRUE(SimulatorAnswers());
    // A second launcher finds it running and leaves it alone.
    CSimLauncher second;
    ASSERT_TRUE(second.Start(error, CMMSIM_PROGRAM));
    EXPECT_FALSE(second.StartedOne());
    auto [out, code] = RunProgram("--command position");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "12.000000 15.000000 15.000000 0.0000\n");
    EXPECT_EQ(RunProgram("--command 'fly away'").second, 1);
    EXPECT_TRUE(std::filesystem::is_symlink(PathJoin(AfxGetRuntimeFolder(), "COM1").c_str()));
    launcher.Stop();
    EXPECT_FALSE(SimulatorAnswers());
    EXPECT_FALSE(std::filesystem::exists(PathJoin(AfxGetRuntimeFolder(), "cmmsim.sock").c_str()));
    EXPECT_EQ(RunProgram("--command position").second, 1);
}
