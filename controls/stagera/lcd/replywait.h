// A controller reply that the user-interface thread waits for while the communication thread takes
// it in: an arrival releases the callers that counted the arrivals before it, and the wait runs out on
// the suite's clock. A caller that asks the controller counts before it asks, so that an answer quicker
// than the caller's own way to the wait is not missed.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include "framework/core/types.h"

class CReplyWait {
public:
    void Arrived();
    std::uint64_t Arrivals();
    // True when a reply arrived since the count was taken, false when the time ran out first.
    bool WaitAfter(std::uint64_t counted, DWORD milliseconds);

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::uint64_t m_arrivals = 0;
};
