// Whether an automatic run is going. 0: none; while a run starts 1, then the count of the master program's
// steps, or on a restart the number of the feature it restarts from. Only the run writes it as it starts,
// restarts and ends; a new inspection, a master reset and the settings loaded at start clear it. The
// input/output poller reads it from its own thread.
#pragma once
#include <atomic>

class CRunStatus {
public:
    CRunStatus() = default;
    CRunStatus(const CRunStatus&) = delete;
    CRunStatus& operator=(const CRunStatus&) = delete;

    bool Active() const { return m_value.load() > 0; }
    int Value() const { return m_value.load(); }

    void Start(int value) { m_value = value; }
    void Clear() { m_value = 0; }

private:
    std::atomic<int> m_value{0};
};
