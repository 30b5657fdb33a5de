/*
 * Serves framed requests on a local stream socket from a single thread. ThreadFunc polls the wake
 * pipe, the listening socket and the clients; Serve passes received bytes to Take, which decodes
 * and answers frame by frame. A controller line whose answer is not yet due parks the client
 * together with its unread bytes, and AnswerWaiting resumes it when the time comes, so the other
 * clients are served meanwhile. The client list belongs to the thread while it runs, and Close
 * touches it only after the thread has ended.
 */
#include "simsocketserver.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include "framework/core/clock.h"
#include "framework/core/paths.h"
#include "platform/pmac/protocol/simlink.h"
#include "simcommands.h"
#include "simcore.h"

namespace {
constexpr size_t kMaxClients = 32;
constexpr std::int64_t kSteppedLookMs = 2;
}

bool CSimSocketServer::Start(CString& error) {
    m_path = SimSocketPath();
    AfxEnsureFolder(PathFolder(m_path));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path must leave room for its terminating NUL.
    if (m_path.size() >= sizeof addr.sun_path) {
        error.Format("The socket path %s is too long.", m_path.c_str());
        return false;
    }
    std::memcpy(addr.sun_path, m_path.c_str(), m_path.size() + 1);
    CSimLink probe;
    // Has to come before the unlink: a connection that succeeds means the socket file is in use,
    // while one that fails lets a stale file be removed, which would make bind fail.
    if (probe.Connect()) {
        error.Format("Another simulator is listening on %s.", m_path.c_str());
        return false;
    }
    ::unlink(m_path.c_str());
    m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 16) != 0) {
        error.Format("Cannot listen on %s: %s", m_path.c_str(), std::strerror(errno));
        Close();
        return false;
    }
    return Run();
}

void CSimSocketServer::Close() {
    for (CClient& c : m_clients) ::close(c.fd);
    m_clients.clear();
    // The file is removed only by the server that opened a socket. A Start refused because of
    // another simulator leaves that one's file in place, and a second Close does nothing.
    if (m_listen >= 0) {
        ::close(m_listen);
        ::unlink(m_path.c_str());
    }
    m_listen = -1;
}

CString CSimSocketServer::Answer(char kind, const CString& payload, char& answerKind) {
    answerKind = kind;
    switch (kind) {
    case SIM_FRAME_CONTROLLER: {
        // The core is shared with the other transports, so the controller runs under its mutex.
        std::lock_guard lock(m_core.mutex);
        return m_core.controller.Execute(payload, CClock::NowMs()).reply;
    }
    case SIM_FRAME_COMMAND: return RunSimCommand(m_core, payload);
    // Still answered, with an empty frame of the same kind.
    case SIM_FRAME_CHAR: return CString();
    default: answerKind = SIM_FRAME_ERROR; return "not a request";
    }
}

// May take several rounds, since the socket does not block and can accept part of a frame.
bool CSimSocketServer::Send(CClient& client, char kind, const CString& answer) {
    const CString frame = EncodeSimFrame(kind, answer);
    size_t sent = 0;
    while (sent < frame.size()) {
        // MSG_NOSIGNAL turns a client that has gone into an error return instead of a SIGPIPE that
        // would end the process.
        ssize_t w = ::send(client.fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (w > 0) {
            sent += size_t(w);
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        pollfd p{client.fd, POLLOUT, 0};
        // A full buffer gets one second to drain; after that the client is dropped, as the thread
        // can serve nobody else meanwhile.
        if (w == 0 || (errno != EAGAIN) || ::poll(&p, 1, 1000) <= 0) return false;
    }
    return true;
}

bool CSimSocketServer::Take(CClient& client, std::string_view data) {
    while (!data.empty()) {
        CSimFrameDecoder::EResult r = client.decoder.Feed(data);
        if (r == CSimFrameDecoder::Bad) return false;
        if (r == CSimFrameDecoder::NeedMore) break;
        const char kind = client.decoder.Kind();
        if (kind == SIM_FRAME_CONTROLLER) {
            const std::int64_t now = CClock::NowMs();
            std::int64_t due;
            {
                std::lock_guard lock(m_core.mutex);
                due = m_core.controller.AnswerTime(client.decoder.Payload(), now);
            }
            // Later frames stay undecoded in rest, which keeps the answers in the order of the
            // requests.
            if (due > now) {
                client.waiting = true;
                client.dueMs = due;
                client.line = client.decoder.Payload();
                client.rest = CString(data);
                return true;
            }
        }
        char answerKind = 0;
        const CString answer = Answer(kind, client.decoder.Payload(), answerKind);
        if (!Send(client, answerKind, answer)) return false;
    }
    return true;
}

bool CSimSocketServer::AnswerWaiting(CClient& client, std::int64_t nowMs) {
    if (!client.waiting || nowMs < client.dueMs) return true;
    client.waiting = false;
    char kind = 0;
    const CString answer = Answer(SIM_FRAME_CONTROLLER, client.line, kind);
    if (!Send(client, kind, answer)) return false;
    // Moved out first, because Take may park the client again and fill rest anew while it reads
    // these bytes.
    const CString rest = std::move(client.rest);
    client.rest.clear();
    return Take(client, rest);
}

bool CSimSocketServer::Serve(CClient& client) {
    char buf[4096];
    ssize_t n = ::recv(client.fd, buf, sizeof buf, 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    // Zero means that the client has closed its end.
    if (n <= 0) return false;
    return Take(client, std::string_view(buf, size_t(n)));
}

void CSimSocketServer::ThreadFunc() {
    while (!KillRequested()) {
        std::vector<pollfd> fds;
        fds.push_back({m_wake.Fd(), POLLIN, 0});
        fds.push_back({m_listen, POLLIN, 0});
        std::int64_t due = -1;
        for (CClient& c : m_clients) {
            // A client waiting for its answer sends nothing more that counts before it.
            fds.push_back({c.fd, short(c.waiting ? 0 : POLLIN), 0});
            // Finds the earliest due time; -1 stands for no client waiting, and poll then sleeps
            // without limit.
            if (c.waiting && (due < 0 || c.dueMs < due)) due = c.dueMs;
        }
        int timeout = -1;
        if (due >= 0) {
            const std::int64_t left = std::max<std::int64_t>(0, due - CClock::NowMs());
            // A stepped clock moves without waking the poll: look at it often.
            timeout = int(CClock::IsManual() ? std::min<std::int64_t>(left, kSteppedLookMs) : left);
        }
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
        // Back to the loop condition, which sees the stop.
        if (fds[0].revents) continue;
        const std::int64_t now = CClock::NowMs();
        // Backwards, so that erasing a client does not shift those still to be visited or break
        // their match with fds[i + 2].
        for (size_t i = m_clients.size(); i-- > 0;) {
            CClient& c = m_clients[i];
            const short events = fds[i + 2].revents;
            bool ok = true;
            if (c.waiting) ok = !(events & (POLLHUP | POLLERR | POLLNVAL)) && AnswerWaiting(c, now);
            else if (events) ok = Serve(c);
            if (!ok) {
                ::close(c.fd);
                m_clients.erase(m_clients.begin() + std::ptrdiff_t(i));
            }
        }
        // New clients join after the loop above, since they have no entry in fds yet.
        if (fds[1].revents & POLLIN) {
            int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0 && m_clients.size() >= kMaxClients) ::close(fd);
            else if (fd >= 0) m_clients.emplace_back().fd = fd;
        }
    }
}
