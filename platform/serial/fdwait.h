// Waiting on file descriptors with the suite's clock, so that time-outs run instantly under a stepped clock.
#pragma once
#include <cstdint>
#include "framework/core/sync.h"

// Waits until fd shows one of events (poll events) or a wake descriptor (when >= 0) becomes readable.
// Returns the fd's events, 0 on time-out or wake-up, -1 on error. The time-out runs on CClock.
int WaitForDescriptor(int fd, short events, DWORD timeoutMs, int wakeFd = -1, int wakeFd2 = -1);
// The same up to a time on the clock (milliseconds), which a stepped clock may pass before the wait begins.
int WaitForDescriptorUntil(int fd, short events, std::int64_t untilMs, int wakeFd = -1, int wakeFd2 = -1);

// A descriptor another thread makes readable to end a wait at once.
class CWakePipe {
public:
    CWakePipe();
    ~CWakePipe();
    CWakePipe(const CWakePipe&) = delete;
    CWakePipe& operator=(const CWakePipe&) = delete;
    void Signal();
    void Clear();
    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
};
