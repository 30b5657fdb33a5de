// What every probe-head control of the process shares, as there is one head per process: the queue of
// move requests, the latest angles and flags the reader thread keeps, and its move-complete signal.
#pragma once
#include <atomic>
#include <deque>
#include <optional>
#include "framework/core/sync.h"
#include "clockevent.h"

struct CHeadRequest {
    unsigned id = 0;
    double a = 0.0;
    double b = 0.0;
};

class CPivotraHead {
public:
    static CPivotraHead& Get();

    // Appends a request and returns its id.
    unsigned Append(double a, double b);
    std::optional<CHeadRequest> First();
    bool Holds(unsigned id);
    // False when the request is no longer queued.
    bool Remove(unsigned id);
    void Clear();
    size_t Count();

    // The reader reports the request done: it leaves the queue and the waiting Goto is released.
    void Complete(unsigned id);
    bool IsComplete(unsigned id) const { return m_completed.load() == id; }
    CClockEvent& MoveComplete() { return m_moveComplete; }

    // The reported angles lie within half the sent resolution of a and b.
    bool At(double a, double b) const;

    // Shared by the reader thread and the host's thread.
    std::atomic<double> currentA{0.0};
    std::atomic<double> currentB{0.0};
    std::atomic<bool> flagC{false};  // the last Goto has ended
    std::atomic<bool> flagE{false};  // the controller reported an error, until a clean status
    std::atomic<bool> flagM{false};  // the latest status carried 'M'

private:
    CCriticalSection m_lock;
    std::deque<CHeadRequest> m_queue;
    unsigned m_nextId = 1;
    std::atomic<unsigned> m_completed{0};
    CClockEvent m_moveComplete;
};

// The angle as it goes to the controller: one decimal.
double RoundHeadAngle(double angle);
bool SameHeadAngle(double reported, double wanted);
