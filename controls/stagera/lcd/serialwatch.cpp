#include "serialwatch.h"
#include <algorithm>
#include "queuestate.h"
#include "framework/core/clock.h"
#include "framework/core/trace.h"
#include "platform/pmac/protocol/serialframe.h"
#include "platform/serial/serialport.h"

namespace {
constexpr DWORD kNapMs = 1;
constexpr DWORD kStopLookMs = 20;
}  // namespace

CSerialWatch::CSerialWatch(CSerialPort& port, CQueueState& state, CWnd* window,
                           std::function<bool(CSerialPort&)> open)
    : m_port(port), m_state(state), m_link(state, window, {true, true}), m_linkState(window), m_open(std::move(open)) {}

CSerialWatch::~CSerialWatch() { Finish(); }

void CSerialWatch::Finish() {
    KillEvent().SetEvent();
    // The thread may be waiting on the port, sleeping on the clock or resting: end all, until it has gone.
    do {
        m_port.CancelWait();
        m_state.pace.Stir();
    } while (!Stop(kStopLookMs));
}

void CSerialWatch::Nap() { KillEvent().Wait(kNapMs); }

void CSerialWatch::ThreadFunc() {
    m_link.Begin(kFirstLineSerial);
    PmacResetLine(m_port);
    m_mode = kSend;
    while (!KillRequested()) {
        if (!m_port.IsOpen() && !Reopen()) break;
        if (m_mode == kSend) {
            m_state.pace.Rest(!m_link.AtRest(), [this] { return KillRequested(); });
            if (KillRequested()) break;
            if (!m_link.TakeUpLine()) {
                // Nothing to send now (a download is being queued, or a move was thrown out).
                Nap();
                continue;
            }
            Send();
        }
        EWait seen = WaitForBytes();
        if (KillRequested()) break;
        if (seen == kBytes) {
            int count = 0;
            char c;
            while (m_port.Read(&c, 1, 0) == 1) {
                ++count;
                Feed(BYTE(c));
            }
            // A line that reports input and has none to read has lost its other end.
            if (count > 0) m_linkState.Answered();
            else seen = kHungUp;
        }
        if (seen == kTimedOut) {
            TRACE("Timeout: <%s> mode <%d>\n", m_link.LineText().c_str(), int(m_mode));
            Fail(CQueueLink::FailTimeout);
        } else if (seen == kHungUp) {
            // The controller's end of the line is gone; the line pending goes again on the new one.
            m_linkState.Failed();
            m_port.Close();
            m_mode = kSend;
            m_sum = 0;
        }
    }
}

bool CSerialWatch::Reopen() {
    while (m_linkState.WaitToRetry(KillEvent())) {
        if (m_open(m_port)) {
            PmacResetLine(m_port);
            m_heard = CClock::NowMs();
            return true;
        }
        m_linkState.Failed();
    }
    return false;
}

void CSerialWatch::Send() {
    const CString& line = m_link.Line();
    m_deadline = CClock::NowMs() + kAnswerTimeoutMs;
    m_heard = CClock::NowMs();
    // A failed write leaves the line pending: it goes out again after the wait.
    if (m_port.Write(line.data(), line.GetLength()) != line.GetLength()) return;
    m_link.Written();
    m_sum = PmacChecksum(m_link.LineText());
    m_report.Empty();
    m_mode = kAck;
}

CSerialWatch::EWait CSerialWatch::WaitForBytes() {
    for (;;) {
        const std::int64_t now = CClock::NowMs();
        if (now >= m_deadline || KillRequested()) return kTimedOut;
        const std::int64_t silentFrom = m_heard + CLinkState::kSilenceMs;
        if (now >= silentFrom && !m_linkState.IsLost()) m_linkState.Failed();
        const std::int64_t until = m_linkState.IsLost() ? m_deadline : std::min(m_deadline, silentFrom);
        const DWORD seen = m_port.WaitEvent(EV_RXCHAR | EV_ERR, DWORD(until - now));
        if (seen & EV_RXCHAR) {
            m_deadline = CClock::NowMs() + kAnswerTimeoutMs;
            m_heard = CClock::NowMs();
            return kBytes;
        }
        if (seen & EV_ERR) return kHungUp;
        // The time of this wait is up, or the wait was cut short: look at the clock again.
    }
}

void CSerialWatch::Fail(CQueueLink::EFailure failure) {
    PmacResetLine(m_port);
    m_mode = kSend;
    m_sum = 0;
    m_link.Failed(failure);
}

void CSerialWatch::Feed(BYTE byte) {
    switch (m_mode) {
    case kSend:
        // Nothing is expected: whatever this is, the line starts afresh.
        PmacResetLine(m_port);
        break;
    case kAck:
        if (byte == kPmacAck) {
            m_mode = kLineSum;
            break;
        }
        TRACE("NACK Error: <%d> <%c> <%s> mode <%d>\n", int(byte), char(byte), m_link.Line().c_str(), int(m_mode));
        Fail(CQueueLink::FailNak);
        break;
    case kLineSum:
        if (byte != BYTE(m_sum)) {
            Fail(CQueueLink::FailLineChecksum);
            break;
        }
        m_link.Acknowledged();
        m_sum = 0;
        m_mode = m_link.ExpectsReport() ? kReport : kSend;
        break;
    case kReport:
        if (byte == BYTE(kPmacLineEnd)) {
            m_sum += byte;
            m_mode = kReportSum;
        } else if (m_report.GetLength() >= kReportLimit) {
            TRACE("Report too long: <%s>\n", m_report.Left(40).c_str());
            Fail(CQueueLink::FailReport);
        } else {
            m_report += char(byte);
            m_sum += byte;
        }
        break;
    case kReportSum:
        if (byte != BYTE(m_sum)) {
            Fail(CQueueLink::FailReport);
            break;
        }
        m_link.Accept(m_report);
        m_mode = kSend;
        m_sum = 0;
        break;
    }
}
