// cmmsim: the simulated coordinate measuring machine as a program of its own.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>
#include "framework/core/locale.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "platform/pmac/protocol/simframe.h"
#include "platform/pmac/protocol/simlink.h"
#include "simcommands.h"
#include "simulator.h"

namespace {
// The arguments after the text must keep the order of its seven %s places: socket, shared memory
// name, runtime folder, default scene, settings section, settings file and command list.
void Usage() {
    std::printf(
        "Usage: cmmsim [options]\n"
        "\n"
        "The simulated coordinate measuring machine. It plays, for every program of the suite:\n"
        "  the motion controller behind the client library (socket %s),\n"
        "  the same controller on the serial command protocol (a pseudo-terminal linked as COM1),\n"
        "  the same controller through its dual-ported memory (POSIX shared memory %s),\n"
        "  the probe head's controller (a pseudo-terminal linked as COM2), the laser measuring unit\n"
        "  (a pseudo-terminal linked as COM3: 9600 baud, 8N1, XON/XOFF), the digital I/O board,\n"
        "  the joystick and the table control's buttons.\n"
        "The port links live in %s. Programs open them by these names unless the profile\n"
        "\"Serial Ports\" (section [Serial Ports], keys COM1 to COM4) maps a name to another device.\n"
        "OrnCalibration finds the laser under its COM setting (OptoDyne COM Port, 1 to 4): choose COM3,\n"
        "or start cmmsim with --laser-port COMn for the port it is set to.\n"
        "\n"
        "Options:\n"
        "  --scene FILE          the part on the table (default %s)\n"
        "  --set KEY=VALUE       a machine setting for this run (see the section [%s] of %s)\n"
        "  --table-port NAME     the serial command line's port name (default COM1)\n"
        "  --head-port NAME      the probe head's port name (default COM2)\n"
        "  --laser-port NAME     the laser unit's port name (default COM3)\n"
        "  --no-serial, --no-head, --no-laser, --no-dpram   leave that transport out\n"
        "  --command TEXT        send TEXT to the running simulator, print its answer and end\n"
        "  --exit-with-parent    end when the program that started it ends\n"
        "  --help                this text\n"
        "\n"
        "Commands (for --command):\n%s"
        "\n"
        "It runs until it is interrupted or terminated. ORNVIK_HOME chooses the runtime folder.\n",
        SimSocketPath().c_str(), "ornvik-dpram-*", AfxGetRuntimeFolder().c_str(), DefaultScenePath().c_str(),
        kSimSettingsSection, PathJoin(AfxGetProfileRoot(kOrnvikRegistryRoot), "cmmsim.ini").c_str(), SimCommandHelp());
}

// Returns the exit status of the program: 1 if the exchange fails or the answer reports an error,
// otherwise 0.
int SendCommand(const char* text) {
    CSimLink link;
    CString answer;
    if (!link.Exchange(SIM_FRAME_COMMAND, text, answer)) {
        std::fprintf(stderr, "cmmsim: no simulator answers on %s\n", SimSocketPath().c_str());
        return 1;
    }
    // One-line answers such as "ok" come without a line end, while longer reports bring their own,
    // so one is added only where it is missing.
    std::printf("%s%s", answer.c_str(), answer.empty() || answer.back() != '\n' ? "\n" : "");
    // rfind with position 0 looks only at the start of the answer, so "error:" further inside a
    // report does not count as a failure.
    return answer.rfind("error:", 0) == 0 ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv) {
    AfxForceCLocale();
    CSimulatorOptions options;
    CString warnings;
    CProfile profile(kOrnvikRegistryRoot, "cmmsim");
    // The profile is read before the arguments, so that a --set on the command line overrides the
    // stored value.
    options.settings.Load(profile, warnings);
    bool exitWithParent = false;
    for (int i = 1; i < argc; ++i) {
        const CString arg = argv[i];
        // Takes the argument after the option and moves i onto it, so that the loop does not read
        // it as an option. With "--scene part" at 1 and 2, i becomes 2 here and 3 in the loop.
        // Without a further argument the program ends with status 2.
        auto value = [&](const char* option) -> const char* {
            if (i + 1 < argc) return argv[++i];
            std::fprintf(stderr, "cmmsim: %s needs a value\n", option);
            std::exit(2);
        };
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (arg == "--command") {
            // Ends the program at once: arguments after the text are not looked at, and no
            // simulator is started.
            return SendCommand(value("--command"));
        } else if (arg == "--scene") {
            options.settings.scene = value("--scene");
        } else if (arg == "--set") {
            CString pair = value("--set");
            // Splits at the first '=', so the value may itself contain one. Blanks around key and
            // value are trimmed.
            int eq = pair.Find('=');
            CString error;
            // A setting that is accepted goes straight on to the next argument; the message below
            // is reached only with error filled in.
            if (eq < 0) error = "--set takes KEY=VALUE";
            else if (options.settings.Set(pair.Left(eq).Trim(), pair.Mid(eq + 1).Trim(), error)) continue;
            std::fprintf(stderr, "cmmsim: %s\n", error.c_str());
            return 2;
        } else if (arg == "--table-port") {
            options.tablePort = value("--table-port");
        } else if (arg == "--head-port") {
            options.headPort = value("--head-port");
        } else if (arg == "--laser-port") {
            options.laserPort = value("--laser-port");
        } else if (arg == "--no-laser") {
            options.laserLine = false;
        } else if (arg == "--no-serial") {
            options.tableLine = false;
        } else if (arg == "--no-head") {
            options.headLine = false;
        } else if (arg == "--no-dpram") {
            options.mailbox = false;
        } else if (arg == "--exit-with-parent") {
            exitWithParent = true;
        } else {
            std::fprintf(stderr, "cmmsim: unknown option %s (see cmmsim --help)\n", arg.c_str());
            return 2;
        }
    }
    // Warnings about the stored settings do not stop the start. They are held back until here, so
    // --help and --command end without printing them.
    if (!warnings.empty()) std::fprintf(stderr, "cmmsim: %s", warnings.c_str());
    // Checked only after all arguments are in, because values that are fine one by one can
    // contradict each other, and a later --set may resolve what an earlier one caused.
    if (CString contradictions; !options.settings.Check(contradictions)) {
        std::fprintf(stderr, "cmmsim: %s(the settings: section [%s] of %s, and --set)\n", contradictions.c_str(),
                     kSimSettingsSection,
                     PathJoin(AfxGetProfileRoot(kOrnvikRegistryRoot), "cmmsim.ini").c_str());
        return 2;
    }

    // Signals are taken by this thread alone, so every service thread is started with them blocked.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);
    // A new thread inherits the mask of its creator, which is why this must come before Start. A
    // blocked signal stays pending, so one that arrives during the start is still taken by sigwait
    // below.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    if (exitWithParent) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The death signal covers only a parent that ends after the prctl call. One that ended
        // before has already left this process to init, which shows as parent 1.
        if (::getppid() == 1) return 0;
    }

    CSimulator simulator;
    CString error;
    if (!simulator.Start(options, error)) {
        std::fprintf(stderr, "cmmsim: %s\n", error.c_str());
        return 1;
    }
    std::printf("cmmsim: running; serial line %s, probe head %s, laser %s\n", simulator.TableTerminal().c_str(),
                simulator.HeadTerminal().c_str(), simulator.LaserTerminal().c_str());
    // Standard output is buffered in full when it is a pipe or a file; without the flush, a
    // program waiting for this line would not see it while the simulator runs.
    std::fflush(stdout);
    int signal = 0;
    // Waiting here instead of installing a handler lets Stop run as ordinary code, free of the
    // limits on what a signal handler may call.
    sigwait(&stop, &signal);
    simulator.Stop();
    return 0;
}
