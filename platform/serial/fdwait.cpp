/*
 * Waits with poll in short slices and looks at CClock again after each, so a deadline holds
 * whether the clock runs or is stepped. Both public waits end up in one loop with an absolute
 * deadline.
 */
#include "fdwait.h"
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include "framework/core/clock.h"

namespace {
// A stepped clock moves between polls, so waits look at it often; real time needs no such care.
constexpr int kManualSliceMs = 2;
constexpr int kRealSliceMs = 500;
}  // namespace

namespace {
// With 1200 ms left on a running clock the slices are 500, 500 and 200 ms. poll skips negative
// descriptors, so a wake descriptor of -1 needs no special case.
int Wait(int fd, short events, bool forever, std::int64_t deadline, int wakeFd, int wakeFd2) {
    pollfd fds[3] = {{fd, events, 0}, {wakeFd, POLLIN, 0}, {wakeFd2, POLLIN, 0}};
    for (;;) {
        int slice = CClock::IsManual() ? kManualSliceMs : kRealSliceMs;
        if (!forever) {
            std::int64_t left = deadline - CClock::NowMs();
            // A deadline already passed still gets one poll, so a ready descriptor is reported
            // even with a time-out of 0.
            if (left <= 0) slice = 0;
            else if (!CClock::IsManual()) slice = int(std::min<std::int64_t>(left, kRealSliceMs));
        }
        fds[0].revents = fds[1].revents = fds[2].revents = 0;
        int n = ::poll(fds, 3, slice);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        // Tested before the wake descriptors, so data that arrives together with a wake-up is not
        // hidden by it.
        if (fds[0].revents) return fds[0].revents;
        if (fds[1].revents || fds[2].revents) return 0;
        if (!forever && CClock::NowMs() >= deadline) return 0;
    }
}
}  // namespace

int WaitForDescriptor(int fd, short events, DWORD timeoutMs, int wakeFd, int wakeFd2) {
    const bool forever = timeoutMs == INFINITE;
    return Wait(fd, events, forever, forever ? 0 : CClock::NowMs() + timeoutMs, wakeFd, wakeFd2);
}

int WaitForDescriptorUntil(int fd, short events, std::int64_t untilMs, int wakeFd, int wakeFd2) {
    return Wait(fd, events, false, untilMs, wakeFd, wakeFd2);
}

CWakePipe::CWakePipe() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CWakePipe::~CWakePipe() {
    if (m_fd >= 0) ::close(m_fd);
}

void CWakePipe::Signal() {
    std::uint64_t one = 1;
    // A full counter is still readable, so a failed write loses no wake-up.
    [[maybe_unused]] ssize_t written = ::write(m_fd, &one, sizeof one);
}

void CWakePipe::Clear() {
    std::uint64_t value;
    // A read takes the whole count and resets it; the next one fails because the descriptor is
    // non-blocking.
    while (::read(m_fd, &value, sizeof value) > 0) {
    }
}
