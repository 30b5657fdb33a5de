// The reader thread of the probe-head control: it owns the traffic on the open port, sends what the
// conversation asks for, collects the replies and ends on a stop request or a dead line.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include "platform/serial/serialport.h"
#include "clockevent.h"
#include "headprotocol.h"

class CHeadReader {
public:
    CHeadReader(CSerialPort& port, CPivotraHead& head, HeadNotice notice);
    // Joins the thread: after this nothing of the reader runs.
    ~CHeadReader();
    CHeadReader(const CHeadReader&) = delete;
    CHeadReader& operator=(const CHeadReader&) = delete;

    void Start();
    // A request was queued: an idle reader takes it at once.
    void Wake() { m_port.CancelWait(); }
    // Asks the thread to end and waits up to the time on the clock; false when it has not ended.
    bool Stop(DWORD milliseconds);
    bool HasEnded() const { return m_ended.IsSet(); }

private:
    // A stepped clock moves without the port's waits seeing it: each step wakes them, and the
    // reader measures its time-outs again.
    struct CClockWake {
        std::mutex mutex;
        CSerialPort* port;
    };

    void Run();
    // False when the thread is to end.
    bool Send(const CString& command);
    bool Receive();
    void OnByte(char byte);

    CSerialPort& m_port;
    CPivotraHead& m_head;
    CHeadProtocol m_protocol;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    CClockEvent m_ended{true};
    std::shared_ptr<CClockWake> m_clockWake;
    int m_clockListener;
    CString m_reply;
    bool m_polled = false;
    std::int64_t m_lastPollMs = 0;
    std::int64_t m_replyDeadlineMs = 0;
};
