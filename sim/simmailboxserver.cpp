/*
 * Serves the mailbox from the service's thread: the loop takes a command, waits until its answer
 * is due, runs it on the controller under the core's mutex and posts the reply.
 */
#include "simmailboxserver.h"
#include "framework/core/clock.h"
#include "simcore.h"

namespace {
// The host wakes the controller with each command; a stop is seen within this time.
constexpr DWORD kLookMs = 100;
}  // namespace

bool CSimMailboxServer::Start(CString& error) { return m_mailbox.Create(error) && Run(); }

bool CSimMailboxServer::ServeOne() {
    CString command;
    bool refused = false;
    // The pending response is tested first, so a new command stays in the mailbox until the last
    // answer is read.
    if (m_mailbox.ResponsePending() || !m_mailbox.TakeCommand(command, refused)) return false;
    CString response;
    if (!refused && !WaitUntil(AnswerTime(command))) return false;
    if (!refused) {
        std::lock_guard lock(m_core.mutex);
        CSimController::CResult result = m_core.controller.Execute(command, CClock::NowMs());
        if (result.report && !result.refused) response = result.reportLine;
    }
    m_mailbox.PostResponse(response);
    return true;
}

void CSimMailboxServer::ThreadFunc() {
    while (!KillRequested())
        if (!ServeOne()) m_mailbox.WaitForCommand(kLookMs);
}
