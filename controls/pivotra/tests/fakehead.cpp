/*
 * Plays the controller's end of a serial line. The constructor opens a pseudo-terminal and stores
 * its name as "COM2", so it has to run before a control opens that port. On its own thread, Run
 * collects characters up to a carriage return, lets Answer record the command and choose the
 * replies, and writes them back. The record and the faults a test sets are shared with that thread
 * under m_mutex.
 */
#include "fakehead.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include "framework/core/profile.h"
#include "platform/serial/serialnames.h"

CFakeHead::CFakeHead() {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ::grantpt(m_master);
    ::unlockpt(m_master);
    CProfile ports(kOrnvikRegistryRoot, kSerialPortsProfile);
    ports.WriteProfileString(kSerialPortsSection, "COM2", ::ptsname(m_master));
    // Started last, as Run uses m_master from its first step.
    m_thread = std::thread([this] { Run(); });
}

CFakeHead::~CFakeHead() {
    m_stop = true;
    // After HangUp the thread is already joined and m_master is -1, so both tests keep the
    // destructor from doing it twice.
    if (m_thread.joinable()) m_thread.join();
    if (m_master >= 0) ::close(m_master);
}

void CFakeHead::SetReportsH(bool on) {
    std::lock_guard lock(m_mutex);
    m_reportsH = on;
}

void CFakeHead::QueueStatusReplies(const std::vector<std::string>& replies) {
    std::lock_guard lock(m_mutex);
    m_statusReplies.insert(m_statusReplies.end(), replies.begin(), replies.end());
}

void CFakeHead::RejectA(int count) {
    std::lock_guard lock(m_mutex);
    m_rejectA = count;
}

void CFakeHead::SetSilentAfterU(bool on) {
    std::lock_guard lock(m_mutex);
    m_silentAfterU = on;
}

void CFakeHead::HangUp() {
    m_stop = true;
    // Joined before the close, so that Run cannot poll or read a descriptor that is gone.
    m_thread.join();
    ::close(m_master);
    m_master = -1;
    CProfile ports(kOrnvikRegistryRoot, kSerialPortsProfile);
    ports.WriteProfileString(kSerialPortsSection, "COM2", "/dev/pivotra-test-gone");
}

std::vector<std::string> CFakeHead::Commands() {
    std::lock_guard lock(m_mutex);
    return m_commands;
}

int CFakeHead::Count(const std::string& command) {
    std::lock_guard lock(m_mutex);
    return int(std::count(m_commands.begin(), m_commands.end(), command));
}

// Takes no lock itself: Answer calls it with m_mutex held, and a std::mutex must not be locked
// twice by one thread.
std::string CFakeHead::Status() const {
    return CString(FormatString("A%.1lfB%.1lf", m_a, m_b)) + (m_reportsH ? "H" : "");
}

std::vector<std::string> CFakeHead::Answer(const std::string& command) {
    std::lock_guard lock(m_mutex);
    m_commands.push_back(command);
    if (command == "S") {
        if (m_statusReplies.empty()) return {Status()};
        // Each queued text stands in for one "S" answer; the status after "U" does not draw on the
        // queue.
        std::string reply = m_statusReplies.front();
        m_statusReplies.pop_front();
        return {reply};
    }
    if (command == "N" || command == "M") return {"C"};
    // A rejected angle leaves m_nextA as it was.
    if (command[0] == 'A' && m_rejectA > 0) {
        --m_rejectA;
        return {"I"};
    }
    if (command[0] == 'A' || command[0] == 'B') {
        (command[0] == 'A' ? m_nextA : m_nextB) = std::strtod(command.c_str() + 1, nullptr);
        return {"V"};
    }
    if (command == "U") {
        // "A" and "B" just set the target. After "A30.0" and "B90.0" a status still gives the old
        // angles; "U" takes over both at once.
        m_a = m_nextA;
        m_b = m_nextB;
        if (m_silentAfterU) return {};
        return {Status()};
    }
    // An empty command ends here too, as command[0] of an empty string is the null character.
    return {"E"};
}

void CFakeHead::Run() {
    std::string command;
    while (!m_stop) {
        pollfd fd{m_master, POLLIN, 0};
        // The short wait of 2 ms lets the loop notice m_stop soon on a quiet line.
        const int ready = ::poll(&fd, 1, 2);
        char buffer[256];
        const ssize_t n = ready > 0 ? ::read(m_master, buffer, sizeof buffer) : 0;
        if (n <= 0) {
            // Nobody has the line open yet: the master reads as hung up.
            if (ready > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // One read may hold part of a command or several; command outlives the read, so a split
        // one is put together.
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\r') {
                command += buffer[i];
                continue;
            }
            for (const std::string& reply : Answer(command)) {
                const std::string line = reply + '\r';
                [[maybe_unused]] ssize_t written = ::write(m_master, line.data(), line.size());
            }
            command.clear();
        }
    }
}
