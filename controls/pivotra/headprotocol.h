// The reader thread's conversation with the head controller: idle status polls, and the command
// sequence that carries out the first queued move request, driven by the replies.
#pragma once
#include <functional>
#include <optional>
#include "framework/core/cstring.h"
#include "headreply.h"
#include "pivotrahead.h"

// A message for the operator, shown by the control's window (text, MB_ type).
using HeadNotice = std::function<void(const CString& text, UINT type)>;

class CHeadProtocol {
public:
    CHeadProtocol(CPivotraHead& head, HeadNotice notice) : m_head(head), m_notice(std::move(notice)) {}

    // The command the state sends, if it sends one (the state then waits for its answer).
    std::optional<CString> TakeCommand();
    void OnReply(const CString& reply);
    // No answer came in time: the sequence starts again while its request stays first.
    void OnReplyTimeout();

    int State() const { return m_state; }
    bool WaitsForReply() const { return m_state % 2 == 1; }
    // Polling the status with no request to carry out.
    bool IsIdle() { return m_state == 0 && !m_head.First(); }

private:
    // The status parts that do not depend on the state; true when it carried an error letter.
    bool ApplyStatus(const CHeadStatus& status);
    void OnStatusInState(const CHeadStatus& status);
    void ShowOnce(const char* text, UINT type);
    void Reject(const char* text);
    void Unreadable(const CString& reply);

    CPivotraHead& m_head;
    HeadNotice m_notice;
    int m_state = 0;
    CHeadRequest m_request;
    bool m_reportedH = false;
    bool m_errorShown = false;     // an error message since the last clean status
    bool m_failureShown = false;   // an unreadable reply or a time-out since the last good status
};
