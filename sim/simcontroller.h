// The motion controller and its program as the table controls see it: lines of online commands
// that set P, Q, M and I variables and controller memory, the status snapshot the client library reads,
// and the report lines of the command queue.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include "framework/core/cstring.h"
#include "simbuttons.h"
#include "simmachine.h"

class CSimController {
public:
    struct CResult {
        CString reply;          // the client library's reply: the value of each query, each ending in CR
        bool report = false;    // the line wrote the command or the poll word, so a report line is due
        CString reportLine;     // that report, without its carriage return
        bool refused = false;   // not a line the controller can read
    };

    explicit CSimController(CSimMachine& machine);

    // Runs one line at the time on the suite's clock (milliseconds); the machine is brought up to it first.
    CResult Execute(const CString& line, std::int64_t nowMs);
    // When the line is answered: a line that writes the poll word (a status snapshot or report) waits
    // for the controller's next update; every other line is answered at once.
    std::int64_t AnswerTime(const CString& line, std::int64_t nowMs) const;
    // The first update after the time; the time itself for a controller without a servo period.
    std::int64_t NextUpdate(std::int64_t nowMs) const;
    // Lines run since the start, whatever they held.
    std::uint64_t Lines() const { return m_lines; }
    // The last lines run, oldest first (at most kHistoryLines), for a look at what a program sent.
    static constexpr size_t kHistoryLines = 1000;
    const std::deque<CString>& History() const { return m_history; }
    // The "0111" report of the machine as it stands.
    CString StatusReport(std::int64_t nowMs);

    // The pendant's buttons, 1 "Home Button" to 14 "Yes Pressed" (the flags 10 to 23 of the report).
    CSimButtons<14>& PendantButtons() { return m_pendant; }
    // Buttons 1 to 5 of the joystick the client-library control reads.
    CSimButtons<5>& JoystickButtons() { return m_joystick; }
    double Variable(char type, int number) const;

private:
    bool Assign(char type, int number, double value);
    void WriteMemory(int address, std::int64_t value);
    void RunCommand(int code);
    // The command word is read once the line's assignments after it are in, so "M759=nQ1=..." moves to Q1.
    void RunPendingCommand();
    // The controller's status word M741, or the snapshot's first word, which reads its bits 1 and 2 as the
    // client library does; the error bits only with errors.
    DWORD StatusWord(bool snapshot, bool errors) const;
    void TakeSnapshot();
    std::uint64_t ReadWord(int address) const;

    CSimMachine& m_machine;
    std::map<std::pair<char, int>, double> m_variables;
    std::map<int, std::uint64_t> m_memory;
    std::uint64_t m_snapshot[6] = {};
    int m_shownErrorGeneration = 0;
    int m_lastCommand = -1;
    int m_pendingCommand = 0;
    bool m_pollWritten = false;
    std::uint64_t m_lines = 0;
    std::deque<CString> m_history;
    std::int64_t m_now = 0;
    CSimButtons<14> m_pendant;
    CSimButtons<5> m_joystick;
};
