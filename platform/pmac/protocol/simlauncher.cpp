#include "simlauncher.h"
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "simframe.h"
#include "simlink.h"

namespace {
constexpr std::int64_t kStartTimeoutMs = 10000;

CString ProgramBesideThisOne() {
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return CString();
    CString beside = PathJoin(PathFolder(CString(path, size_t(n))), "cmmsim");
    return ::access(beside.c_str(), X_OK) == 0 ? beside : CString();
}
}  // namespace

bool SimulatorAnswers() {
    CSimLink link;
    CString answer;
    return link.Exchange(SIM_FRAME_COMMAND, "ping", answer, 2000) && answer == "cmmsim";
}

CSimLauncher::~CSimLauncher() { Stop(); }

bool CSimLauncher::Start(CString& error, const CString& program, const std::vector<CString>& arguments) {
    if (m_pid > 0 || SimulatorAnswers()) return true;
    CString path = program.empty() ? ProgramBesideThisOne() : program;
    if (path.empty()) path = "cmmsim";
    std::vector<CString> args{path, "--exit-with-parent"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (CString& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
        error = "The simulated machine cannot be started: no process.";
        return false;
    }
    if (pid == 0) {
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    m_pid = pid;
    const std::int64_t deadline = CClock::NowMs() + kStartTimeoutMs;
    for (;;) {
        if (SimulatorAnswers()) return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            error.Format("The simulated machine %s ended at start (exit code %d).", path.c_str(),
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return false;
        }
        if (CClock::NowMs() > deadline) {
            Stop();
            error.Format("The simulated machine %s does not answer.", path.c_str());
            return false;
        }
        // The child starts in real time whatever the suite's clock does.
        ::poll(nullptr, 0, 20);
    }
}

void CSimLauncher::Stop() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}

std::unique_ptr<CSimLauncher> StartConfiguredSimulator(CString& error) {
    if (!AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Simulated Machine", 1)) return nullptr;
    auto simulator = std::make_unique<CSimLauncher>();
    if (!simulator->Start(error)) return nullptr;
    return simulator;
}
