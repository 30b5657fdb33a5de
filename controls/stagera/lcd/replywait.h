// A controller reply that the user-interface thread waits for while the communication thread takes
// it in: an arrival releases the callers waiting at that moment, never a later one, and the wait
// runs out on the suite's clock.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include "framework/core/types.h"

class CReplyWait {
public:
    void Arrived();
    // True when a reply arrived after the call began, false when the time ran out first.
    bool WaitNext(DWORD milliseconds);

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::uint64_t m_arrivals = 0;
};
