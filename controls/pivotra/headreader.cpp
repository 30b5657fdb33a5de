/*
 * Carries the conversation on its own thread: Run sends a command when one is due, sleeps in the
 * port's wait, and passes on the replies that OnByte splits at carriage returns. Wake, Stop and
 * each step of the clock cancel that one wait, after which the loop measures its times afresh.
 * m_stop is set before the wait is cancelled, so that the woken loop sees it. On its way out the
 * thread signals its own end and the move event, which releases a caller still waiting for a move.
 */
#include "headreader.h"
#include "framework/core/clock.h"
#include "framework/core/trace.h"

namespace {
constexpr DWORD kEvents = EV_RXCHAR | EV_ERR;
constexpr DWORD kWriteTimeoutMs = 1000;
// A lost reply must not hold the sequence for good.
constexpr std::int64_t kReplyTimeoutMs = 5000;
// A pseudo-terminal does not pace the idle polls as the speed of a real line does.
constexpr std::int64_t kIdlePollMs = 20;
}  // namespace

CHeadReader::CHeadReader(CSerialPort& port, CPivotraHead& head, HeadNotice notice)
    : m_port(port), m_head(head), m_protocol(head, std::move(notice)),
      m_clockWake(std::make_shared<CClockWake>()) {
    m_clockWake->port = &port;
    // The listener may still be called after it is removed, so it holds its own state.
    m_clockListener = CClock::Subscribe([wake = m_clockWake](std::int64_t) {
        std::lock_guard lock(wake->mutex);
        if (wake->port) wake->port->CancelWait();
    });
}

CHeadReader::~CHeadReader() {
    m_stop = true;
    m_port.CancelWait();
    if (m_thread.joinable()) m_thread.join();
    CClock::Unsubscribe(m_clockListener);
    // The mutex makes a late listener call either finish with the port before this or find null
    // after it.
    std::lock_guard lock(m_clockWake->mutex);
    m_clockWake->port = nullptr;
}

void CHeadReader::Start() {
    m_thread = std::thread([this] { Run(); });
}

bool CHeadReader::Stop(DWORD milliseconds) {
    m_stop = true;
    m_port.CancelWait();
    return m_ended.Wait(milliseconds) == WAIT_OBJECT_0;
}

void CHeadReader::Run() {
    const char* why = "stopped";
    while (!m_stop) {
        std::int64_t waitUntil = 0;
        if (m_protocol.IsIdle()) {
            const std::int64_t now = CClock::NowMs();
            // With the last poll at 1000 ms and the clock at 1008, the loop waits 12 ms more. A
            // queued request makes IsIdle false and skips the pause.
            if (m_polled && now < m_lastPollMs + kIdlePollMs) {
                waitUntil = m_lastPollMs + kIdlePollMs;
            } else {
                m_polled = true;
                m_lastPollMs = now;
            }
        }
        if (!waitUntil) {
            if (std::optional<CString> command = m_protocol.TakeCommand()) {
                if (!Send(*command)) break;
                // Counted from the command, not from the last byte: a "V" in state 9 does not
                // extend the time for the status that must follow.
                m_replyDeadlineMs = CClock::NowMs() + kReplyTimeoutMs;
            }
            if (!m_protocol.WaitsForReply()) continue;
            waitUntil = m_replyDeadlineMs;
        }
        const std::int64_t left = waitUntil - CClock::NowMs();
        if (left <= 0) {
            if (m_protocol.WaitsForReply()) {
                // A half-received reply would otherwise end up in front of the next one.
                m_reply.Empty();
                m_protocol.OnReplyTimeout();
            }
            continue;
        }
        const DWORD seen = m_port.WaitEvent(kEvents, DWORD(left));
        if (m_stop) break;
        if (seen & EV_ERR) {
            why = "the line failed";
            break;
        }
        if ((seen & EV_RXCHAR) && !Receive()) {
            why = m_stop ? "stopped" : "the port failed";
            break;
        }
    }
    TRACE("head reader ended: %s", why);
    // Set before the move event: a caller woken by that event tests m_ended, and would otherwise
    // go back to sleep until its deadline.
    m_ended.SetEvent();
    m_head.MoveComplete().SetEvent();
}

bool CHeadReader::Send(const CString& command) {
    if (m_stop) return false;
    const int written = m_port.Write(command.data(), command.GetLength(), kWriteTimeoutMs);
    if (m_stop) return false;
    // A failed or short write does not end the thread. The answer then fails to come, and the
    // reply time-out starts the sequence again.
    if (written < 0) {
        TRACE("head command %s not written: %s", command.Left(command.GetLength() - 1).c_str(),
              m_port.GetLastError().c_str());
    } else if (written < command.GetLength()) {
        m_port.Purge(PURGE_RXCLEAR | PURGE_TXCLEAR);
    }
    return true;
}

bool CHeadReader::Receive() {
    char buffer[256];
    for (;;) {
        if (m_stop) return false;
        const int count = m_port.Read(buffer, int(sizeof buffer), 0);
        if (count < 0) return false;
        // Reading goes on until nothing is left, as one event can stand for many bytes.
        if (count == 0) return true;
        for (int i = 0; i < count; ++i) OnByte(buffer[i]);
    }
}

void CHeadReader::OnByte(char byte) {
    if (byte != '\r') {
        // One character past the longest reply marks the reply as too long.
        if (m_reply.GetLength() <= kMaxHeadReply) m_reply += byte;
        return;
    }
    CString reply;
    // Leaves m_reply empty for the next reply before the protocol handles this one.
    reply.swap(m_reply);
    m_protocol.OnReply(reply);
}
