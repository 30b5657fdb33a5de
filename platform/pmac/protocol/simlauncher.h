// Starts the simulated machine "cmmsim" for a program that runs on it, and ends it with that program.
#pragma once
#include <sys/types.h>
#include <memory>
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
    bool Start(CString& error, const CString& program = CString(), const std::vector<CString>& arguments = {});
    // Ends the simulator this launcher started (one it found running is left alone).
    void Stop();
    bool StartedOne() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
};

// True when a simulator answers on the socket of the runtime folder.
bool SimulatorAnswers();

// The simulated machine of a program whose profile leaves "SYSTEM SETTINGS"/"Simulated Machine" on (the
// default); null when the profile turns it off, or when it cannot start (error says why).
std::unique_ptr<CSimLauncher> StartConfiguredSimulator(CString& error);
