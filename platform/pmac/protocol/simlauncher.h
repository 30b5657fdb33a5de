// Starts the simulated machine "cmmsim" for a program that runs on it, and ends it with that program.
#pragma once
#include <sys/types.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "framework/core/cstring.h"

class CSimLauncher {
public:
    CSimLauncher() = default;
    ~CSimLauncher();
    CSimLauncher(const CSimLauncher&) = delete;
    CSimLauncher& operator=(const CSimLauncher&) = delete;

    // Uses a simulator that already answers; otherwise starts program (empty: "cmmsim" beside this
    // program, else from PATH) with --exit-with-parent and the arguments, and waits until it answers.
    // A simulator that refuses to start gives its own reasons (its standard error) in error.
    bool Start(CString& error, const CString& program = CString(), const std::vector<CString>& arguments = {});
    // Ends the simulator this launcher started (one it found running is left alone).
    void Stop();
    bool StartedOne() const { return m_pid > 0; }
    pid_t Process() const { return m_pid; }
    // Starts the program of the last Start again, as it was started.
    bool StartAgain(CString& error);
    // Reaps the simulator this launcher started once it has ended, whatever ended it: true then, with
    // its exit code (128 + the signal when a signal ended it).
    bool Ended(int& exitCode);

private:
    void ReadReasons();
    void ForwardReasons();
    void CloseReasons();

    pid_t m_pid = -1;
    CString m_program;
    std::vector<CString> m_arguments;
    int m_errors = -1;  // the read end of the child's standard error while it starts
    std::string m_reasons;
    std::thread m_forward;
};

// The simulator's settings file, which the operator edits when it refuses them.
CString SimulatorSettingsFile();

// True when a simulator answers on the socket of the runtime folder.
bool SimulatorAnswers();

// The simulated machine of a program whose profile leaves "SYSTEM SETTINGS"/"Simulated Machine" on (the
// default); null when the profile turns it off. When it cannot start, error says why and the launcher,
// which runs nothing, can start it again once the cause is mended.
std::unique_ptr<CSimLauncher> StartConfiguredSimulator(CString& error);
