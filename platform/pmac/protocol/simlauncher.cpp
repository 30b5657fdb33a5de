/*
 * Starts the simulator as a child process, waits until it answers a ping, and later ends or reaps
 * it. During a start the child's standard error comes through a non-blocking pipe, so that a
 * failure can be explained; after success a thread takes the pipe over and copies it to this
 * program's standard error. m_pid is positive only while a child started here has not been reaped.
 */
#include "simlauncher.h"
#include <csignal>
#include <fcntl.h>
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
constexpr size_t kMostReasonChars = 4000;

CString ProgramBesideThisOne() {
    char path[4096];
    // readlink adds no terminating zero, so the length must go along with the buffer.
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return CString();
    CString beside = PathJoin(PathFolder(CString(path, size_t(n))), "cmmsim");
    return ::access(beside.c_str(), X_OK) == 0 ? beside : CString();
}
}  // namespace

CString SimulatorSettingsFile() { return PathJoin(AfxGetProfileRoot(kOrnvikRegistryRoot), "cmmsim.ini"); }

// Each ping uses its own link, so no connection is left over between the tries of Start.
bool SimulatorAnswers() {
    CSimLink link;
    CString answer;
    return link.Exchange(SIM_FRAME_COMMAND, "ping", answer, 2000) && answer == "cmmsim";
}

CSimLauncher::~CSimLauncher() { Stop(); }

// What the child wrote to its standard error so far, without waiting for more.
void CSimLauncher::ReadReasons() {
    if (m_errors < 0) return;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(m_errors, buffer, sizeof buffer);
        if (n <= 0) break;
        // Output beyond the limit is still read, only not kept: a pipe left full would block the
        // child.
        if (m_reasons.size() < kMostReasonChars) m_reasons.append(buffer, size_t(n));
    }
}

// A simulator that runs keeps writing to standard error: its lines go on to this program's own.
void CSimLauncher::ForwardReasons() {
    // The thread closes its own copy of the descriptor, so m_errors is given up first; otherwise
    // CloseReasons would close it a second time. Blocking mode comes back because the thread would
    // take an empty pipe for its end.
    const int errors = m_errors;
    m_errors = -1;
    ::fcntl(errors, F_SETFL, ::fcntl(errors, F_GETFL) & ~O_NONBLOCK);
    // Runs until every write end of the pipe is closed or writing fails; the joins in Start and
    // Stop wait for that.
    m_forward = std::thread([errors] {
        char buffer[512];
        ssize_t n;
        while ((n = ::read(errors, buffer, sizeof buffer)) > 0)
            if (::write(STDERR_FILENO, buffer, size_t(n)) < 0) break;
        ::close(errors);
    });
}

void CSimLauncher::CloseReasons() {
    if (m_errors >= 0) ::close(m_errors);
    m_errors = -1;
}

bool CSimLauncher::Start(CString& error, const CString& program, const std::vector<CString>& arguments) {
    if (m_pid > 0 || SimulatorAnswers()) return true;
    if (&program != &m_program) m_program = program;
    if (&arguments != &m_arguments) m_arguments = arguments;
    CString path = program.empty() ? ProgramBesideThisOne() : program;
    if (path.empty()) path = "cmmsim";
    std::vector<CString> args{path, "--exit-with-parent"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of args, which must stay unchanged until the exec.
    std::vector<char*> argv;
    for (CString& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // A thread left from an earlier child must be joined here: assigning a new one to a joinable
    // std::thread ends the program.
    if (m_forward.joinable()) m_forward.join();
    int errors[2];
    // Both ends close on exec; the copy that dup2 makes at standard error does not, so the child
    // keeps just that one.
    if (::pipe2(errors, O_CLOEXEC) != 0) {
        error = "The simulated machine cannot be started: no pipe for its messages.";
        return false;
    }
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(errors[0]);
        ::close(errors[1]);
        error = "The simulated machine cannot be started: no process.";
        return false;
    }
    // If the exec fails, the child leaves by _exit without running the parent's exit handlers, and
    // the loop below reports exit code 127.
    if (pid == 0) {
        ::dup2(errors[1], STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errors[1]);
    ::fcntl(errors[0], F_SETFL, ::fcntl(errors[0], F_GETFL) | O_NONBLOCK);
    m_errors = errors[0];
    m_reasons.clear();
    m_pid = pid;
    const std::int64_t deadline = CClock::NowMs() + kStartTimeoutMs;
    for (;;) {
        ReadReasons();
        if (SimulatorAnswers()) {
            ForwardReasons();
            return true;
        }
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // The child is reaped and its number may be given to another process, so Stop must not
            // signal it any more.
            m_pid = -1;
            // The child may have written its last lines after the read at the top of the loop.
            ReadReasons();
            CloseReasons();
            error.Format("The simulated machine %s ended at start (exit code %d).", path.c_str(),
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            CString reasons(m_reasons);
            reasons.Trim();
            if (!reasons.IsEmpty()) error += "\n" + reasons;
            error += "\nIts settings are in " + SimulatorSettingsFile() + ".";
            return false;
        }
        if (CClock::NowMs() > deadline) {
            Stop();
            CloseReasons();
            error.Format("The simulated machine %s does not answer.", path.c_str());
            return false;
        }
        // The child starts in real time whatever the suite's clock does.
        ::poll(nullptr, 0, 20);
    }
}

// The wait for the child has no time limit. The thread is joined last because its reading ends
// only when the pipe's write end is closed, normally by the child's end.
void CSimLauncher::Stop() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    CloseReasons();
    if (m_forward.joinable()) m_forward.join();
}

bool CSimLauncher::StartAgain(CString& error) { return Start(error, m_program, m_arguments); }

// Does not block, and sets exitCode only when it returns true. A child ended by signal 9 gives
// 137. The forwarding thread is left for the next Start or Stop to join.
bool CSimLauncher::Ended(int& exitCode) {
    if (m_pid <= 0) return false;
    int status = 0;
    if (::waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
    m_pid = -1;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return true;
}

// A launcher that is not null does not mean a running simulator: a failed Start shows only in
// error.
std::unique_ptr<CSimLauncher> StartConfiguredSimulator(CString& error) {
    if (!AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Simulated Machine", 1)) return nullptr;
    auto simulator = std::make_unique<CSimLauncher>();
    simulator->Start(error);
    return simulator;
}
