// The communication thread of the dual-ported-memory build: each line goes into the controller's
// mailbox and every line, answered or not, waits for its response, which is taken as a report line.
// The thread sleeps until the response comes, and an idle machine is asked once an event tick. A
// controller that stops answering no longer hangs the link: silent for a second it counts as lost, a
// controller started since gets the line in its new memory, and a line still unanswered at the time-out
// is sent again.
#pragma once
#include <atomic>
#include <cstdint>
#include "controls/stagera/lcd/queuelink.h"
#include "controls/stagera/linkstate.h"
#include "framework/core/workerthread.h"

class CDpramMailbox;

class CMailboxWatch : public CWorkerThread {
public:
    static constexpr std::int64_t kAnswerTimeoutMs = 20000;

    CMailboxWatch(CDpramMailbox& mailbox, CQueueState& state, CWnd* window);
    ~CMailboxWatch() override;

    // Ends the thread, whatever wait it is in; false when it did not end in the time.
    bool Finish(DWORD milliseconds = INFINITE);

    const CQueueLink& Link() const { return m_link; }
    const CLinkState& LinkState() const { return m_linkState; }
    // Lines too long for the mailbox, dropped.
    int RefusedLines() const { return m_refused; }

protected:
    void ThreadFunc() override;

private:
    // Opens the controller's memory, trying again until it can or the thread is stopped.
    bool OpenMailbox();
    enum EWait { kAnswered, kTimedOut, kGone };
    // Waits for the response until the time-out. A controller silent for a second counts as lost; when
    // its memory has been made anew since (another controller started), the old one is closed: gone.
    EWait WaitForResponse(CString& response);
    // A short pause in real time that a stop ends at once.
    void Nap();

    CDpramMailbox& m_mailbox;
    CQueueState& m_state;
    CQueueLink m_link;
    CLinkState m_linkState;
    std::atomic<int> m_refused{0};
    bool m_openFailed = false;
};
