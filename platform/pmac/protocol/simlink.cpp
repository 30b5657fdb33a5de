/*
 * Carries one request and its answer at a time over a Unix stream socket. The public methods take
 * the mutex, which is not recursive, and pass the work to the Locked methods, which expect it
 * held. Any failure after connecting closes the socket, so a late answer cannot be read as the
 * answer to the next request.
 */
#include "simlink.h"
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "platform/serial/fdwait.h"
#include "simframe.h"

CString SimSocketPath() { return PathJoin(AfxGetRuntimeFolder(), "cmmsim.sock"); }

CSimLink::~CSimLink() { Disconnect(); }

bool CSimLink::Connect() {
    std::lock_guard lock(m_mutex);
    return ConnectLocked();
}

void CSimLink::Disconnect() {
    std::lock_guard lock(m_mutex);
    DisconnectLocked();
}

bool CSimLink::ConnectLocked() {
    if (m_fd >= 0) return true;
    CString path = SimSocketPath();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, which the copy below includes.
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void CSimLink::DisconnectLocked() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool CSimLink::Exchange(char kind, const CString& payload, CString& answer, DWORD timeoutMs) {
    std::lock_guard lock(m_mutex);
    return ExchangeLocked(kind, payload, answer, timeoutMs);
}

bool CSimLink::Request(char kind, const CString& payload, CString& answer, DWORD timeoutMs) {
    std::lock_guard lock(m_mutex);
    // Noted before the exchange, which may connect by itself: a failure on a brand-new connection
    // gets no second try.
    const bool wasConnected = m_fd >= 0;
    bool delivered = false;
    if (ExchangeLocked(kind, payload, answer, timeoutMs, &delivered)) return true;
    // A connection the simulator dropped since the last request refuses the frame at once; one new try is
    // due. A frame that went out may have run, though its answer came late or garbled: a line that queues
    // a move must not run twice.
    return wasConnected && !delivered && ExchangeLocked(kind, payload, answer, timeoutMs, &delivered);
}

bool CSimLink::ExchangeLocked(char kind, const CString& payload, CString& answer, DWORD timeoutMs, bool* delivered) {
    answer.clear();
    if (delivered) *delivered = false;
    if (!ConnectLocked()) return false;
    const CString frame = EncodeSimFrame(kind, payload);
    size_t sent = 0;
    // send may take only part of the frame. With MSG_NOSIGNAL a broken connection comes back as an
    // error instead of a signal that would end the program.
    while (sent < frame.size()) {
        ssize_t n = ::send(m_fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            DisconnectLocked();
            return false;
        }
        sent += size_t(n);
    }
    if (delivered) *delivered = true;
    CSimFrameDecoder decoder;
    // One deadline covers the whole answer, however many pieces it comes in.
    const std::int64_t deadline = CClock::NowMs() + timeoutMs;
    char buf[1024];
    for (;;) {
        std::int64_t left = deadline - CClock::NowMs();
        if (left <= 0 || WaitForDescriptor(m_fd, POLLIN, DWORD(left)) <= 0) break;
        ssize_t n = ::recv(m_fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        std::string_view data(buf, size_t(n));
        CSimFrameDecoder::EResult result = decoder.Feed(data);
        // One request has one answer; bytes beyond it mean the stream is not ours.
        if (result == CSimFrameDecoder::Frame && data.empty() && decoder.Kind() == kind) {
            answer = decoder.Payload();
            return true;
        }
        // A whole frame also ends up here when its kind is not that of the request, as with
        // SIM_FRAME_ERROR, or when bytes follow it; the caller then sees a failed link.
        if (result != CSimFrameDecoder::NeedMore) break;
    }
    DisconnectLocked();
    return false;
}
