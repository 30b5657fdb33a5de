// Whether an automatic run is going. 0: none; while a run starts 1, then the count of the master program's
// steps, or on a restart the number of the feature it restarts from. Only the run writes it as it starts,
// restarts and ends; a new inspection, a master reset and the settings loaded at start clear it. The
// input/output poller reads it from its own thread.
#pragma once
#include <atomic>

extern std::atomic<int> autoRunActive;

class CRunStatus {
public:
    bool Active() const { return autoRunActive.load() > 0; }
    int Value() const { return autoRunActive.load(); }

    void Start(int value) { autoRunActive = value; }
    void Clear() { autoRunActive = 0; }
};
