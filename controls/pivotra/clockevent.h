// An event whose timed waits run on the suite's clock, so that a stepped clock decides their time-outs.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include "framework/core/sync.h"

class CClockEvent {
public:
    explicit CClockEvent(bool manualReset = false) : m_manual(manualReset) {}
    CClockEvent(const CClockEvent&) = delete;
    CClockEvent& operator=(const CClockEvent&) = delete;

    void SetEvent();
    bool IsSet() const;
    // WAIT_OBJECT_0 when signalled, WAIT_TIMEOUT when the clock has passed the time first.
    DWORD Wait(DWORD milliseconds);
    DWORD WaitUntil(std::int64_t deadlineMs);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signalled = false;
    bool m_manual;
};
