// The communication thread's work in the command-queue builds, apart from its transport: which line
// goes out next (queued strings by class and gate, the polls), what a failed line becomes after six
// tries, and what each report line changes. The transport writes the line, reads the answer and
// reports back; the link hands everything to the control through the shared state and posted messages.
#pragma once
#include <atomic>
#include "framework/core/cstring.h"
#include "displacementring.h"
#include "queuestrings.h"

class CQueueState;
class CWnd;

class CQueueLink {
public:
    enum EFailure { FailTimeout, FailNak, FailLineChecksum, FailReport };

    struct COptions {
        bool lineEnd = true;  // the serial line ends each line with a carriage return
        bool traces = true;
    };

    CQueueLink(CQueueState& state, CWnd* window, COptions options);

    // The thread starts: the hold flag is cleared and the first line is pending.
    void Begin(const CString& firstLine);
    // Takes up the next line unless one is pending; false when there is nothing to send now.
    bool TakeUpLine();
    bool HasLine() const { return !m_line.IsEmpty(); }
    // The pending line as it goes out, and without its line end.
    const CString& Line() const { return m_line; }
    const CString& LineText() const { return m_text; }
    bool ExpectsReport() const { return m_expectsReport; }

    // The line was written.
    void Written();
    // Acknowledged with the right checksum: a line without report is done.
    void Acknowledged();
    // The report line of the pending line; the line is done.
    void Accept(const CString& report);
    // One failure of the pending line; the sixth in a row replaces it by the recovery.
    void Failed(EFailure failure);
    // The transport cannot carry the pending line: it is dropped.
    void Refused();

    // The last status report repeated the one before, and nothing is queued, held, awaited or being
    // cleared: the next idle poll may wait for the pace.
    bool AtRest() const;

    // The thread's own copy of the last status flags.
    bool OwnFlag(int k) const { return (m_ownFlags >> k) & 1u; }
    // Status reports taken, lines failed, and report lines that could not be read, since the start.
    int StatusReports() const { return m_statusReports; }
    int FailureTotal() const { return m_failureTotal; }
    int UnreadableReports() const { return m_unreadable; }

private:
    void Load(const CString& text, bool expectsReport);
    void Recover(char cls, const char* handshake);
    void AcceptStatus(const CString& report);
    void Post(UINT message, LPARAM lParam);

    CQueueState& m_state;
    CWnd* m_window;
    const COptions m_options;

    CString m_current;        // the head string last taken up
    bool m_holdAtTakeUp = false;
    CString m_line;
    CString m_text;
    bool m_expectsReport = false;
    int m_failures = 0;
    CString m_lastStatus;
    bool m_repeated = false;
    DWORD m_ownFlags = 0;
    bool m_dccWait = false;
    bool m_joystickWait = false;
    CDisplacementRing m_ring;
    std::atomic<int> m_statusReports{0};
    std::atomic<int> m_failureTotal{0};
    std::atomic<int> m_unreadable{0};
};
