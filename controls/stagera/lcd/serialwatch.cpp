#include "serialwatch.h"
#include "framework/core/clock.h"
#include "framework/core/trace.h"
#include "platform/pmac/protocol/serialframe.h"
#include "platform/serial/serialport.h"

namespace {
constexpr DWORD kNapMs = 1;
constexpr DWORD kStopLookMs = 20;
}  // namespace

CSerialWatch::CSerialWatch(CSerialPort& port, CQueueState& state, CWnd* window)
    : m_port(port), m_link(state, window, {true, true}) {}

CSerialWatch::~CSerialWatch() { Finish(); }

void CSerialWatch::Finish() {
    KillEvent().SetEvent();
    // The thread may be waiting on the port or sleeping on the clock: end both, until it has gone.
    do {
        m_port.CancelWait();
    } while (!Stop(kStopLookMs));
}

void CSerialWatch::Nap() { KillEvent().Wait(kNapMs); }

void CSerialWatch::ThreadFunc() {
    m_link.Begin(kFirstLineSerial);
    PmacResetLine(m_port);
    m_mode = kSend;
    while (!KillRequested()) {
        if (m_mode == kSend) {
            if (!m_link.TakeUpLine()) {
                // Nothing to send now (a download is being queued, or a move was thrown out).
                Nap();
                continue;
            }
            Send();
        }
        const bool bytes = WaitForBytes();
        if (KillRequested()) break;
        if (bytes) {
            char c;
            while (m_port.Read(&c, 1, 0) == 1) Feed(BYTE(c));
        } else {
            TRACE("Timeout: <%s> mode <%d>\n", m_link.LineText().c_str(), int(m_mode));
            Fail(CQueueLink::FailTimeout);
        }
    }
}

void CSerialWatch::Send() {
    const CString& line = m_link.Line();
    m_deadline = CClock::NowMs() + kAnswerTimeoutMs;
    // A failed write leaves the line pending: it goes out again after the wait.
    if (m_port.Write(line.data(), line.GetLength()) != line.GetLength()) return;
    m_link.Written();
    m_sum = PmacChecksum(m_link.LineText());
    m_report.Empty();
    m_mode = kAck;
}

bool CSerialWatch::WaitForBytes() {
    for (;;) {
        const std::int64_t left = m_deadline - CClock::NowMs();
        if (left <= 0 || KillRequested()) return false;
        if (m_port.WaitEvent(EV_RXCHAR | EV_ERR, DWORD(left)) & EV_RXCHAR) {
            m_deadline = CClock::NowMs() + kAnswerTimeoutMs;
            return true;
        }
        // A line error, or the wait was cut short: the wait goes on until its time is up.
        Nap();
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
