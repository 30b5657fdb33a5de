/*
 * Speaks the serial line protocol of the controller. ThreadFunc reads bytes from the
 * pseudo-terminal, waits at a line end until the controller's answer is due, and hands each byte
 * to Receive, which collects the line and builds the reply.
 */
#include "simtableline.h"
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#include "framework/core/clock.h"
#include "platform/pmac/protocol/serialframe.h"
#include "simcore.h"

namespace {
constexpr size_t kMaxLine = 500;
}

CString CSimTableLine::Receive(char byte) {
    const unsigned char b = static_cast<unsigned char>(byte);
    if (b == kPmacClearBuffers) {
        m_line.clear();
        m_bad = false;
        return CString();
    }
    if (byte != kPmacLineEnd) {
        // A line with an unprintable or surplus byte is marked bad but read on to its end, so it
        // gets one refusal instead of several.
        if (m_line.size() < kMaxLine && b >= 0x20 && b < 0x7F) m_line += byte;
        else m_bad = true;
        return CString();
    }
    // Copied and cleared before any return, so the next line starts fresh even after a refusal.
    const CString line = m_line;
    const bool bad = m_bad;
    m_line.clear();
    m_bad = false;
    if (bad) return CString(char(kPmacNak), 1);
    CSimController::CResult result;
    {
        std::lock_guard lock(m_core.mutex);
        result = m_core.controller.Execute(line, CClock::NowMs());
    }
    if (result.refused) return CString(char(kPmacNak), 1);
    CString answer;
    answer += char(kPmacAck);
    // The first checksum covers the received line, the second the report including its line end.
    answer += char(PmacChecksum(line));
    if (result.report) {
        const CString report = result.reportLine + kPmacLineEnd;
        answer += report;
        answer += char(PmacChecksum(report));
    }
    return answer;
}

void CSimTableLine::ThreadFunc() {
    char buf[512];
    while (!KillRequested()) {
        pollfd fds[2] = {{m_pty.Fd(), POLLIN, 0}, {m_wake.Fd(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
        // A stop was signalled, and the loop condition ends the thread.
        if (fds[1].revents) continue;
        if (!(fds[0].revents & POLLIN)) {
            // Nobody has the line open.
            NapWithoutHost(m_pty);
            continue;
        }
        ssize_t n = ::read(m_pty.Fd(), buf, sizeof buf);
        for (ssize_t i = 0; i < n; ++i) {
            // A poll is answered with the report of the controller's next update.
            if (buf[i] == kPmacLineEnd && !m_bad && !WaitUntil(AnswerTime(m_line))) return;
            CString answer = Receive(buf[i]);
            if (!answer.empty()) m_pty.Write(answer);
        }
    }
}
