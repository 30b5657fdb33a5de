#include "mailboxwatch.h"
#include <algorithm>
#include "controls/stagera/lcd/queuestate.h"
#include "framework/core/clock.h"
#include "framework/core/trace.h"
#include "platform/pmac/protocol/mailbox.h"

namespace {
constexpr DWORD kNapMs = 1;
// A controller of this build wakes the host with each response; one that gives no signal, or a stop,
// is seen within this time.
constexpr std::int64_t kLookMs = 10;
constexpr std::int64_t kSteppedLookMs = 2;
}  // namespace

CMailboxWatch::CMailboxWatch(CDpramMailbox& mailbox, CQueueState& state, CWnd* window)
    : m_mailbox(mailbox), m_state(state), m_link(state, window, {false, false}), m_linkState(window) {}

CMailboxWatch::~CMailboxWatch() { Finish(); }

bool CMailboxWatch::Finish(DWORD milliseconds) {
    KillEvent().SetEvent();
    m_state.pace.Stir();
    return Stop(milliseconds);
}

void CMailboxWatch::Nap() { KillEvent().Wait(kNapMs); }

bool CMailboxWatch::OpenMailbox() {
    CString error;
    while (!m_mailbox.Open(error)) {
        if (!m_openFailed) TRACE("%s\n", error.c_str());
        m_openFailed = true;
        m_linkState.Failed();
        if (!m_linkState.WaitToRetry(KillEvent())) return false;
    }
    return true;
}

void CMailboxWatch::ThreadFunc() {
    // The controller's memory may appear later (a simulated controller started after the control).
    if (!m_mailbox.IsOpen() && !OpenMailbox()) return;
    m_link.Begin(kFirstLineMailbox);
    m_mailbox.ClearResponse();
    while (!KillRequested()) {
        // The line pending goes again into the memory of a controller started since.
        if (!m_mailbox.IsOpen() && !OpenMailbox()) break;
        m_state.pace.Rest(!m_link.AtRest(), [this] { return KillRequested(); });
        if (KillRequested()) break;
        if (!m_link.TakeUpLine()) {
            Nap();
            continue;
        }
        if (!m_mailbox.WriteCommand(m_link.Line())) {
            TRACE("Too long for the mailbox, thrown out: <%s>\n", m_link.Line().c_str());
            ++m_refused;
            m_link.Refused();
            continue;
        }
        m_link.Written();
        CString response;
        const EWait seen = WaitForResponse(response);
        if (KillRequested()) break;
        if (seen == kAnswered) {
            m_linkState.Answered();
            m_link.Accept(response);
        } else if (seen == kTimedOut) {
            // A dead controller: the mailbox starts afresh and the line goes out again.
            m_mailbox.ClearResponse();
            m_link.Failed(CQueueLink::FailTimeout);
        }
    }
}

CMailboxWatch::EWait CMailboxWatch::WaitForResponse(CString& response) {
    const std::int64_t deadline = CClock::NowMs() + kAnswerTimeoutMs;
    std::int64_t look = CClock::NowMs() + CLinkState::kSilenceMs;
    while (!KillRequested()) {
        if (m_mailbox.ReadResponse(response)) return kAnswered;
        const std::int64_t now = CClock::NowMs();
        if (now >= deadline) return kTimedOut;
        if (now >= look) {
            m_linkState.Failed();
            if (!m_mailbox.IsCurrent()) {
                m_mailbox.Close();
                return kGone;
            }
            look = now + m_linkState.RetryDelay();
        }
        const std::int64_t left = std::min(deadline, look) - now;
        m_mailbox.WaitForResponse(DWORD(std::clamp<std::int64_t>(left, 1, CClock::IsManual() ? kSteppedLookMs : kLookMs)));
    }
    return kTimedOut;
}
