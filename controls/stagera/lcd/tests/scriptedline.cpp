/*
 * Stands between the control and the simulated serial line. A worker thread reads the control's
 * bytes, hands each one to the simulated line, and at the end of a line writes back that answer or
 * the script's. The script, the recorded lines and the clear-byte count are shared with the test's
 * thread under one mutex.
 */
#include "scriptedline.h"
#include <poll.h>
#include <unistd.h>
#include "platform/pmac/protocol/serialframe.h"
#include "sim/simulator.h"

CScriptedLine::CScriptedLine(CSimulator& sim) : m_sim(sim.Core(), "COM1") {}

// The thread uses the members, so it must end before they are destroyed.
CScriptedLine::~CScriptedLine() { Stop(); }

bool CScriptedLine::Open(CString& error) { return m_pty.Open("COM1", error) && Start(); }

void CScriptedLine::SetScript(Script script) {
    std::lock_guard lock(m_mutex);
    m_script = std::move(script);
}

void CScriptedLine::Send(const CString& bytes) { m_pty.Write(bytes); }

std::vector<CString> CScriptedLine::Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

size_t CScriptedLine::LineCount() const {
    std::lock_guard lock(m_mutex);
    return m_lines.size();
}

int CScriptedLine::ClearBytes() const {
    std::lock_guard lock(m_mutex);
    return m_clearBytes;
}

CString CScriptedLine::FramedReport(const CString& report) {
    const CString framed = report + kPmacLineEnd;
    return framed + char(PmacChecksum(framed));
}

void CScriptedLine::ThreadFunc() {
    char buf[512];
    while (!KillRequested()) {
        pollfd p{m_pty.Fd(), POLLIN, 0};
        if (::poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN)) continue;
        const ssize_t n = ::read(m_pty.Fd(), buf, sizeof buf);
        for (ssize_t i = 0; i < n; ++i) {
            const char byte = buf[i];
            // The simulator gets each byte before the script has its say, so a scripted refusal
            // does not keep the line from it.
            const CString simAnswer = m_sim.Receive(byte);
            std::unique_lock lock(m_mutex);
            if (static_cast<unsigned char>(byte) == kPmacClearBuffers) {
                ++m_clearBytes;
                m_line.Empty();
                continue;
            }
            if (byte != kPmacLineEnd) {
                m_line += byte;
                continue;
            }
            const CString line = m_line;
            m_line.Empty();
            m_lines.push_back(line);
            // The script is copied and runs with the lock released, so it may call Lines() or
            // SetScript() without a deadlock.
            const Script script = m_script;
            lock.unlock();
            m_pty.Write(script ? script(line, simAnswer) : simAnswer);
        }
    }
}
