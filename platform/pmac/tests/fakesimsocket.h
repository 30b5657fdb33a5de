// A stand-in for the simulator's socket that tests put in its place: one connection at a time (a new one
// takes the place of the last), each frame answered with the bytes the test's answer gives, or none.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include "framework/core/paths.h"
#include "platform/pmac/protocol/simframe.h"
#include "platform/pmac/protocol/simlink.h"

class CFakeSimSocket {
public:
    // The bytes that go back for a frame (an encoded frame, or anything else); nothing for no answer.
    using Answer = std::function<std::optional<CString>(char kind, const CString& payload)>;
    // A controller line answered with the reply text, every other frame with an empty answer of its kind.
    static Answer Replies(std::function<CString(const CString& line)> reply) {
        return [reply](char kind, const CString& payload) -> std::optional<CString> {
            return EncodeSimFrame(kind, kind == SIM_FRAME_CONTROLLER ? reply(payload) : CString());
        };
    }

    explicit CFakeSimSocket(Answer answer) : m_answer(std::move(answer)) {
        AfxEnsureFolder(AfxGetRuntimeFolder());
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, SimSocketPath().c_str());
        m_listen = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listen, 4);
        m_thread = std::thread([this] { Serve(); });
    }
    ~CFakeSimSocket() {
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
        ::unlink(SimSocketPath().c_str());
    }
    CFakeSimSocket(const CFakeSimSocket&) = delete;
    CFakeSimSocket& operator=(const CFakeSimSocket&) = delete;

    std::atomic<int> connections{0};
    CString LastLine() {
        std::lock_guard lock(m_mutex);
        return m_lastLine;
    }
    int Lines() {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    // Waits for the next line or connection (or Notify) until the predicate of the lines taken holds; the
    // bound only keeps a broken link from hanging the test.
    bool WaitFor(const std::function<bool(int lines)>& done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, bound, [&] { return done(m_lines); });
    }
    void Notify() {
        std::lock_guard lock(m_mutex);
        m_changed.notify_all();
    }

private:
    void Serve() {
        int client = -1;
        CSimFrameDecoder decoder;
        while (!m_stop) {
            pollfd fds[2] = {{m_listen, POLLIN, 0}, {client, POLLIN, 0}};
            if (::poll(fds, 2, 10) <= 0) continue;
            if (fds[0].revents) {
                if (client >= 0) ::close(client);
                client = ::accept(m_listen, nullptr, nullptr);
                decoder = CSimFrameDecoder();
                ++connections;
                Notify();
                continue;
            }
            char buf[512];
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) {
                ::close(client);
                client = -1;
                continue;
            }
            std::string_view data(buf, size_t(n));
            while (decoder.Feed(data) == CSimFrameDecoder::Frame) {
                std::optional<CString> answer;
                {
                    std::lock_guard lock(m_mutex);
                    m_lastLine = decoder.Payload();
                    ++m_lines;
                    m_changed.notify_all();
                    answer = m_answer(decoder.Kind(), decoder.Payload());
                }
                if (answer) ::send(client, answer->data(), answer->size(), MSG_NOSIGNAL);
            }
        }
        if (client >= 0) ::close(client);
    }

    Answer m_answer;
    int m_listen = -1;
    std::mutex m_mutex;
    CString m_lastLine;
    int m_lines = 0;
    std::condition_variable m_changed;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
