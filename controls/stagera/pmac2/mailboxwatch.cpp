#include "mailboxwatch.h"
#include <thread>
#include "framework/core/clock.h"
#include "framework/core/trace.h"
#include "platform/pmac/protocol/mailbox.h"

namespace {
constexpr DWORD kNapMs = 1;
constexpr DWORD kOpenRetryMs = 100;
}  // namespace

CMailboxWatch::CMailboxWatch(CDpramMailbox& mailbox, CQueueState& state, CWnd* window)
    : m_mailbox(mailbox), m_link(state, window, {false, false}) {}

CMailboxWatch::~CMailboxWatch() { Stop(); }

void CMailboxWatch::Nap() { KillEvent().Wait(kNapMs); }

bool CMailboxWatch::OpenMailbox() {
    CString error;
    while (!m_mailbox.Open(error)) {
        if (!m_openFailed) TRACE("%s\n", error.c_str());
        m_openFailed = true;
        if (KillEvent().Wait(kOpenRetryMs) == WAIT_OBJECT_0) return false;
    }
    return true;
}

void CMailboxWatch::ThreadFunc() {
    // The controller's memory may appear later (a simulated controller started after the control).
    if (!m_mailbox.IsOpen() && !OpenMailbox()) return;
    m_link.Begin(kFirstLineMailbox);
    m_mailbox.ClearResponse();
    while (!KillRequested()) {
        std::this_thread::yield();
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
        const bool answered = WaitForResponse(response);
        if (KillRequested()) break;
        if (answered) {
            m_link.Accept(response);
        } else {
            // A dead controller: the mailbox starts afresh and the line goes out again.
            m_mailbox.ClearResponse();
            m_link.Failed(CQueueLink::FailTimeout);
        }
    }
}

bool CMailboxWatch::WaitForResponse(CString& response) {
    const std::int64_t deadline = CClock::NowMs() + kAnswerTimeoutMs;
    while (!KillRequested()) {
        if (m_mailbox.ReadResponse(response)) return true;
        if (CClock::NowMs() >= deadline) return false;
        // Memory gives no signal: look again after a short pause.
        Nap();
    }
    return false;
}
