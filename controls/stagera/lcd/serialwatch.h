// The communication thread of the serial build: sends each line with its carriage return, checks the
// acknowledgement, the line's checksum, the report and the report's checksum byte by byte, and on any
// failure resets the line and sends the line again (the link decides when recovery takes over). It
// sleeps on the line between bytes, and an idle machine is polled once an event tick. A controller
// silent for a second counts as lost; a line that hangs up is opened again, after a growing delay, until
// the controller is back.
#pragma once
#include <cstdint>
#include <functional>
#include "controls/stagera/linkstate.h"
#include "framework/core/workerthread.h"
#include "queuelink.h"

class CSerialPort;

class CSerialWatch : public CWorkerThread {
public:
    // What the thread waits for before a missing answer counts as a failure of the line.
    static constexpr std::int64_t kAnswerTimeoutMs = 20000;
    // The longest report line taken; a longer one counts as a failed line.
    static constexpr int kReportLimit = 511;

    // open opens and sets up the port again after it hung up; false while it cannot.
    CSerialWatch(CSerialPort& port, CQueueState& state, CWnd* window, std::function<bool(CSerialPort&)> open);
    ~CSerialWatch() override;

    // Ends the thread, whatever wait it is in.
    void Finish();
    const CQueueLink& Link() const { return m_link; }
    const CLinkState& LinkState() const { return m_linkState; }

protected:
    void ThreadFunc() override;

private:
    enum EMode { kSend = 1, kReport = 2, kAck = 3, kLineSum = 4, kReportSum = 5 };
    enum EWait { kBytes, kTimedOut, kHungUp };

    void Send();
    // Waits for bytes until the deadline.
    EWait WaitForBytes();
    void Feed(BYTE byte);
    void Fail(CQueueLink::EFailure failure);
    // Opens the port again, trying after a growing delay; false when the thread is to end first.
    bool Reopen();
    // A short pause in real time that a stop ends at once.
    void Nap();

    CSerialPort& m_port;
    CQueueState& m_state;
    CQueueLink m_link;
    CLinkState m_linkState;
    const std::function<bool(CSerialPort&)> m_open;
    EMode m_mode = kSend;
    unsigned m_sum = 0;
    CString m_report;
    std::int64_t m_deadline = 0;
    std::int64_t m_heard = 0;  // the last byte, or the line sent since
};
