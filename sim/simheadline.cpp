/*
 * Gathers bytes from the pseudo-terminal into commands, has the shared head in m_core answer them
 * under its mutex, and queues the answers in m_out. What the head sends of its own accord through
 * Service joins the same queue, so replies leave in order. Flush writes them while XOFF is not in
 * force.
 */
#include "simheadline.h"
#include <poll.h>
#include <unistd.h>
#include "framework/core/clock.h"
#include "simcore.h"

namespace {
constexpr char kEnd = '\r';
constexpr size_t kMaxCommand = 64;
constexpr size_t kMaxHeld = 256;  // replies kept while XOFF holds the line
}  // namespace

void CSimHeadLine::Reset() {
    m_command.clear();
    m_out.clear();
    m_bad = m_held = false;
}

void CSimHeadLine::Receive(char byte) {
    if (SimFlowControl(byte, m_held)) return;
    if (byte != kEnd) {
        const unsigned char b = static_cast<unsigned char>(byte);
        // One bad byte spoils the whole command: a 65th character or a control byte sets m_bad,
        // and the carriage return then brings "E" instead of running a shortened command.
        if (m_command.size() < kMaxCommand && b >= 0x20 && b < 0x7F) m_command += byte;
        else m_bad = true;
        return;
    }
    std::vector<CString> replies;
    if (m_bad) {
        replies.push_back("E");
    } else {
        std::lock_guard lock(m_core.mutex);
        replies = m_core.head.Command(m_command, CClock::NowMs());
    }
    m_command.clear();
    m_bad = false;
    // If more than 256 replies are then waiting, the oldest are dropped first.
    for (CString& r : replies) m_out.push_back(r + kEnd);
    while (m_out.size() > kMaxHeld) m_out.pop_front();
}

void CSimHeadLine::Flush() {
    while (!m_held && !m_out.empty()) {
        m_pty.Write(m_out.front());
        m_out.pop_front();
    }
}

void CSimHeadLine::ThreadFunc() {
    char buf[256];
    while (!KillRequested()) {
        std::optional<std::int64_t> due;
        {
            std::lock_guard lock(m_core.mutex);
            for (CString& r : m_core.head.Service(CClock::NowMs())) m_out.push_back(r + kEnd);
            due = m_core.head.NextDue();
        }
        Flush();
        int events = due ? WaitForDescriptorUntil(m_pty.Fd(), POLLIN, *due, m_wake.Fd())
                         : WaitForDescriptor(m_pty.Fd(), POLLIN, INFINITE, m_wake.Fd());
        if (events < 0) break;
        if (events == 0) continue;
        if (!(events & POLLIN)) {
            // Nobody has the line open.
            NapWithoutHost(m_pty);
            continue;
        }
        ssize_t n = ::read(m_pty.Fd(), buf, sizeof buf);
        // A failed read gives -1, so nothing is received.
        for (ssize_t i = 0; i < n; ++i) Receive(buf[i]);
    }
}
