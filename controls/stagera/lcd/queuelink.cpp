/*
 * Decides which line goes to the controller next and what its answer changes in the shared state.
 * TakeUpLine loads a queued command or a poll; Written, Acknowledged and Accept then carry that
 * one line to its end, while Failed and Refused handle the cases where it goes wrong. A line in
 * hand stays there until it is answered, acknowledged without a report due, refused or put back on
 * the queue. Status reports update the stored values, collect points, drive the in-position hold
 * and post messages to the window.
 */
#include "queuelink.h"
#include <cmath>
#include "controls/stagera/stageraids.h"
#include "controls/stagera/tablepoint.h"
#include "framework/core/trace.h"
#include "framework/gui/wnd.h"
#include "platform/pmac/protocol/reportline.h"
#include "queuemessages.h"
#include "queuestate.h"

namespace {
constexpr int kRetries = 5;
constexpr int kStatusValues = 5;
constexpr int kArrivalReports = 3;
// One below the first button's flag, so that the first button is sent as key 1.
constexpr int kFirstButtonKey = QF_FIRST_BUTTON - 1;

bool AnyError(DWORD flags) {
    for (int f : {QF_MP_MISSED, QF_GENERAL_ERROR, QF_OUT_OF_LIMITS, QF_UNEXPECTED_TRIP})
        if ((flags >> f) & 1u) return true;
    return false;
}
}  // namespace

CQueueLink::CQueueLink(CQueueState& state, CWnd* window, COptions options)
    : m_state(state), m_window(window), m_options(options) {}

void CQueueLink::Begin(const CString& firstLine) {
    {
        CSingleLock lock(&m_state.statusLock, true);
        m_state.hold = false;
    }
    Load(firstLine, true);
}

// m_text keeps the bare text for comparing and for putting the line back; m_line is the form to
// send, with a carriage return if the options ask for it.
void CQueueLink::Load(const CString& text, bool expectsReport) {
    m_text = text;
    m_line = text;
    if (m_options.lineEnd) m_line += '\r';
    m_expectsReport = expectsReport;
}

bool CQueueLink::TakeUpLine() {
    // A line still in hand is offered again unchanged, which is what makes a retry. The failure
    // count below therefore starts again only with a new line.
    if (HasLine()) return true;
    CSingleLock queueLock(&m_state.queue.Lock(), true);
    m_failures = 0;
    CCommandQueue& queue = m_state.queue;
    if (queue.IsEmpty()) {
        if (m_state.download) return false;
        Load(kIdlePoll, true);
        return true;
    }
    m_current = queue.GetAt(0)->m_text;
    {
        CSingleLock statusLock(&m_state.statusLock, true);
        m_holdAtTakeUp = m_state.hold;
    }
    CQueuedString command;
    if (!CQueuedString::Parse(m_current, command)) {
        if (m_options.traces) TRACE("Throwing out: <%s>\n", m_current.c_str());
        queue.DeleteAt(0);
        m_current.Empty();
        return false;
    }
    // During a hold or a wait only class 'p' lines go out. Others stay queued, and the idle poll
    // keeps status reports coming, which can end the wait.
    if ((m_holdAtTakeUp || m_dccWait || m_joystickWait) && command.cls != 'p') {
        Load(kIdlePoll, true);
        return true;
    }
    const bool ready = OwnFlag(QF_READY_FOR_MSG);
    const bool dcc = OwnFlag(QF_DCC_MODE);
    bool take = false;
    // '^' goes at once, '*' needs the ready flag, 'j' needs ready outside DCC mode and 'd' ready
    // within it. A 'd' line that meets a ready controller outside DCC mode is thrown out; while
    // the controller is not ready it stays at the head and a gate poll is sent.
    switch (command.gate) {
    case '^': take = true; break;
    case 'd':
        if (ready && !dcc) {
            if (m_options.traces) TRACE("Throwing out: <%s>\n", m_current.c_str());
            queue.DeleteAt(0);
            m_current.Empty();
            return false;
        }
        take = ready;
        break;
    case 'j': take = ready && !dcc; break;
    case '*': take = ready; break;
    default: break;
    }
    if (!take) {
        Load(kGatePoll, true);
        return true;
    }
    queue.DeleteAt(0);
    Load(command.text, command.ExpectsReport());
    return true;
}

void CQueueLink::Written() {
    CQueuedString current;
    // m_current may be a queued 'h' line while a poll is what was sent. Comparing the text keeps
    // the poll from starting the hold.
    if (CQueuedString::Parse(m_current, current) && current.cls == 'h' && current.text == m_text) {
        CSingleLock lock(&m_state.statusLock, true);
        m_state.hold = true;
    }
    // Dropped after each write, so the next line that needs the ready flag waits for a fresh
    // status report to show it.
    m_ownFlags &= ~(1u << QF_READY_FOR_MSG);
}

void CQueueLink::Acknowledged() {
    if (m_options.traces) TRACE("Sent: <%s>\n", m_text.c_str());
    if (!m_expectsReport) m_line.Empty();
}

// True only when the latest report repeated the previous status exactly and no line, wait, clear,
// download, queue entry, hold or in-position record is pending.
bool CQueueLink::AtRest() const {
    if (!m_repeated || HasLine() || m_dccWait || m_joystickWait || m_state.clearSent || m_state.download) return false;
    if (!m_state.queue.IsEmpty()) return false;
    CSingleLock lock(&m_state.statusLock, true);
    return !m_state.hold && m_state.inPos.IsEmpty();
}

void CQueueLink::Failed(EFailure failure) {
    m_repeated = false;
    ++m_failureTotal;
    // The first five failures leave the line in hand to be sent again; the sixth puts it back on
    // the queue with a recovery handshake.
    if (++m_failures <= kRetries) return;
    switch (failure) {
    case FailTimeout:
        // After a timeout the line returns as class 'p', which passes a hold or a wait. The other
        // failures return it as 'm', which does not.
        Recover('p', kRecoverTimeout);
        m_current.Empty();
        break;
    case FailNak: Recover('m', kRecoverNak); break;
    case FailLineChecksum: Recover('m', kRecoverLineChecksum); break;
    case FailReport: Recover('m', kRecoverReportChecksum); break;
    }
}

void CQueueLink::Refused() {
    m_line.Empty();
    m_text.Empty();
}

// The line goes back as it was, behind the recovery handshake. It keeps its own answer: a line the
// controller answers without a report must not wait for one.
void CQueueLink::Recover(char cls, const char* handshake) {
    CString again;
    // A line "WL$1400,$122" that expects a report goes back after a NAK as "m+*WL$1400,$122".
    again += cls;
    again += m_expectsReport ? '+' : '-';
    again += '*';
    again += m_text;
    CSingleLock lock(&m_state.queue.Lock(), true);
    m_state.QueueAtHead(again);
    m_state.QueueAtHead(handshake);
    m_line.Empty();
    m_text.Empty();
}

void CQueueLink::Post(UINT message, LPARAM lParam) {
    // PostMessage does not wait for the handler, so it can be called with statusLock held although
    // the handlers take that lock too.
    if (m_window) m_window->PostMessage(message, 0, lParam);
}

void CQueueLink::Accept(const CString& report) {
    const CString line = m_text;
    m_line.Empty();
    if (m_options.traces && !IsPollLine(line)) TRACE("Sent: <%s> Rcv: <%s>\n", line.c_str(), report.c_str());
    const CString code = report.Left(4);
    // Compared before m_lastStatus is replaced, or each status report would seem to repeat itself.
    m_repeated = code == kReportStatus && report == m_lastStatus;
    if (code == kReportStatus) m_lastStatus = report;
    auto unreadable = [&] {
        ++m_unreadable;
        if (m_options.traces) TRACE("Unreadable report: <%s>\n", report.c_str());
    };
    if (code == kReportStatus) {
        AcceptStatus(report);
        return;
    }
    if (code == kReportSoftLimits || code == kReportSettings) {
        CPmacReport parsed;
        const bool limits = code == kReportSoftLimits;
        const size_t count = limits ? kSoftLimitCount : kSettingsCount;
        if (!ParseReport(report, parsed) || parsed.values.size() < count) {
            unreadable();
            return;
        }
        {
            CSingleLock lock(&m_state.statusLock, true);
            double* target = limits ? m_state.softLimits : m_state.settings;
            for (size_t i = 0; i < count; ++i) target[i] = parsed.values[i];
        }
        // Signalled after the values are stored, so AskSoftLimit wakes to the new limits. An
        // unreadable report returns earlier and leaves its waiter waiting.
        if (limits) m_state.softLimitReply.Arrived();
    } else if (code == kReportCleared) {
        m_state.clearSent = false;
    } else if (code == kReportWaitDcc) {
        m_dccWait = true;
    } else if (code == kReportWaitJoystick) {
        m_joystickWait = true;
    } else if (code == kReportEndWaits) {
        m_dccWait = m_joystickWait = false;
    }
}

void CQueueLink::AcceptStatus(const CString& report) {
    CPmacReport parsed;
    if (!ParseReport(report, parsed) || parsed.values.size() < kStatusValues) {
        ++m_unreadable;
        if (m_options.traces) TRACE("Unreadable report: <%s>\n", report.c_str());
        return;
    }
    // The clear is repeated on every report until "0102" says it is done.
    if (m_state.clearSent) m_state.QueueAtHead(kClearLatch);
    const double* v = parsed.values.data();
    const double tag = v[4];
    m_ring.Add(v[0], v[1], v[2]);
    double approach[3];
    m_ring.Direction(approach[0], approach[1], approach[2]);
    m_ownFlags = parsed.flags;
    auto flag = [&](int k) { return parsed.Flag(k); };

    if (AnyError(parsed.flags)) {
        CSingleLock lock(&m_state.queue.Lock(), true);
        m_state.queue.Empty();
        // Emptying the queue also removed a clear that was waiting there, so it is queued again
        // while one of these flags is set.
        if (m_state.clearSent)
            for (int f : {QF_MP_POINT, QF_IP_POINT, QF_GENERAL_ERROR})
                if (flag(f)) m_state.QueueAtHead(kClearLatch);
    }
    const bool measured = flag(QF_MP_POINT), intermediate = flag(QF_IP_POINT);
    // The flag stays set in later reports until the clear is done. clearSent keeps those reports
    // from adding the same point again. If both flags are set, the point is stored as measured.
    if ((measured || intermediate) && !m_state.clearSent) {
        {
            CSingleLock lock(&m_state.statusLock, true);
            m_state.points.Add(new CTablePoint(v[0], v[1], v[2], v[3], measured ? kPointMeasured : kPointIntermediate,
                                               tag, approach[0], approach[1], approach[2]));
        }
        m_state.QueueAtHead(kClearLatch);
        m_state.clearSent = true;
    }

    bool arrived = false;
    {
        CSingleLock lock(&m_state.statusLock, true);
        for (int i = 0; i < kStatusValues; ++i) m_state.values[i] = v[i];
        m_state.flags = parsed.flags;
        for (int c = 0; c < 3; ++c) m_state.approach[c] = approach[c];
        if (flag(QF_DCC_MODE)) m_dccWait = false;
        else m_joystickWait = false;

        if (flag(QF_DCC_MODE) && !flag(QF_MOTORS_ON)) Post(WM_QUEUE_MOTORS_OFF, TagToParam(tag));
        if (flag(QF_UNEXPECTED_TRIP)) {
            Post(WM_QUEUE_TRIP, TagToParam(tag));
            if (m_options.traces) TRACE("Unexpected Probe Trip %lf %lf %ld\n", v[0], v[1], long(std::lround(tag * 1e7)));
        }
        if (flag(QF_OUT_OF_LIMITS)) Post(WM_QUEUE_LIMITS, TagToParam(tag));
        if (flag(QF_MP_MISSED)) Post(WM_QUEUE_MP_MISSED, TagToParam(tag));
        if (flag(QF_GENERAL_ERROR)) Post(WM_QUEUE_GENERAL, TagToParam(tag));

        // With a limit of 3, the fourth matching report fires. Setting fired keeps later matches
        // from posting the arrival again.
        CInPosTag* head = m_state.inPos.Head();
        if (head && m_state.hold && !head->fired && head->Matches(v[0], v[1], v[2], tag) &&
            ++head->count > kArrivalReports) {
            head->fired = 1;
            arrived = true;
        }
        // The hold seen at take-up is tested so that a hold begun by the line just answered is not
        // ended by that line's own report.
        if (m_state.inPos.IsEmpty() && m_holdAtTakeUp) m_state.hold = false;
    }
    ++m_statusReports;
    // Comes after the flags are stored, so whoever waits for a report, such as the closing
    // sequence, reads the new state.
    m_state.statusReply.Arrived();
    if (arrived) Post(WM_QUEUE_IN_POSITION, 0);
    // A flag that stays set posts its key again with every status report.
    for (int f = QF_FIRST_BUTTON; f <= QF_LAST_BUTTON; ++f)
        if (flag(f)) Post(WM_QUEUE_KEY, f - kFirstButtonKey);
    if (m_state.statusShown) Post(WM_QUEUE_STATUS_CHANGED, 0);
}
