#include "simmailboxserver.h"
#include "framework/core/clock.h"
#include "simcore.h"

bool CSimMailboxServer::Start(CString& error) { return m_mailbox.Create(error) && Run(); }

bool CSimMailboxServer::ServeOne() {
    CString command;
    bool refused = false;
    if (m_mailbox.ResponsePending() || !m_mailbox.TakeCommand(command, refused)) return false;
    CString response;
    if (!refused) {
        std::lock_guard lock(m_core.mutex);
        CSimController::CResult result = m_core.controller.Execute(command, CClock::NowMs());
        if (result.report && !result.refused) response = result.reportLine;
    }
    m_mailbox.PostResponse(response);
    return true;
}

void CSimMailboxServer::ThreadFunc() {
    // Memory gives no signal; a millisecond between looks keeps the host's wait short and the load low.
    while (!KillRequested())
        if (!ServeOne()) Nap(1);
}
