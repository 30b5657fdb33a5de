// The communication thread of the serial build: sends each line with its carriage return, checks the
// acknowledgement, the line's checksum, the report and the report's checksum byte by byte, and on any
// failure resets the line and sends the line again (the link decides when recovery takes over).
#pragma once
#include <cstdint>
#include "framework/core/workerthread.h"
#include "queuelink.h"

class CSerialPort;

class CSerialWatch : public CWorkerThread {
public:
    // What the thread waits for before a missing answer counts as a failure of the line.
    static constexpr std::int64_t kAnswerTimeoutMs = 20000;
    // The longest report line taken; a longer one counts as a failed line.
    static constexpr int kReportLimit = 511;

    CSerialWatch(CSerialPort& port, CQueueState& state, CWnd* window);
    ~CSerialWatch() override;

    // Ends the thread, whatever wait it is in.
    void Finish();
    const CQueueLink& Link() const { return m_link; }

protected:
    void ThreadFunc() override;

private:
    enum EMode { kSend = 1, kReport = 2, kAck = 3, kLineSum = 4, kReportSum = 5 };

    void Send();
    // Waits for bytes until the deadline; false when none came.
    bool WaitForBytes();
    void Feed(BYTE byte);
    void Fail(CQueueLink::EFailure failure);
    // A short pause in real time that a stop ends at once.
    void Nap();

    CSerialPort& m_port;
    CQueueLink m_link;
    EMode m_mode = kSend;
    unsigned m_sum = 0;
    CString m_report;
    std::int64_t m_deadline = 0;
};
