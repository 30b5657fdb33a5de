// A head controller of the test's own on a pseudo-terminal linked as "COM2": it records every command
// and answers at once as a head does, with the faults a test asks for.
#pragma once
#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "framework/core/cstring.h"

class CFakeHead {
public:
    CFakeHead();
    ~CFakeHead();
    CFakeHead(const CFakeHead&) = delete;
    CFakeHead& operator=(const CFakeHead&) = delete;

    // Without the 'H' report the head wants "N" and "M" around a move.
    void SetReportsH(bool on);
    // The next status requests are answered with these texts instead.
    void QueueStatusReplies(const std::vector<std::string>& replies);
    // The next count A commands are rejected with "I".
    void RejectA(int count);
    // "U" turns the head but the status that should follow never comes.
    void SetSilentAfterU(bool on);
    // The far end goes away: the line hangs up and the device is gone (its name may serve another
    // terminal soon, which must not be taken for this one).
    void HangUp();

    std::vector<std::string> Commands();
    int Count(const std::string& command);

private:
    void Run();
    std::vector<std::string> Answer(const std::string& command);
    std::string Status() const;

    int m_master = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<std::string> m_commands;
    std::deque<std::string> m_statusReplies;
    double m_a = 0, m_b = 0, m_nextA = 0, m_nextB = 0;
    bool m_reportsH = false;
    int m_rejectA = 0;
    bool m_silentAfterU = false;
};
