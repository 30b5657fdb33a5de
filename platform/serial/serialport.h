// A serial port over termios: named port, line settings, flow control, reads and writes with time-outs,
// purge and comm events. Pseudo-terminals work too (modem lines are then accepted and ignored).
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include "framework/core/cstring.h"
#include "fdwait.h"
#include "serialconfig.h"

// Comm events of WaitEvent.
constexpr DWORD EV_RXCHAR = 0x0001;  // a byte has arrived
constexpr DWORD EV_ERR = 0x0080;     // the line failed or hung up
// What Purge discards.
constexpr DWORD PURGE_RXCLEAR = 0x0008;
constexpr DWORD PURGE_TXCLEAR = 0x0004;

class CSerialPort {
public:
    CSerialPort() = default;
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // name is "COM1".."COM4" (see SerialDevicePath) or a device path; the port is opened exclusively.
    bool Open(const CString& name);
    // Safe while another thread reads, writes or waits on the port: that call returns at once.
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    const CString& GetDevicePath() const { return m_path; }
    // The reason of the last failure, for the message to the user.
    const CString& GetLastError() const { return m_error; }

    bool Configure(const CSerialConfig& config);
    bool SetDTR(bool on);
    bool SetRTS(bool on);

    // Up to size bytes: what has arrived, waiting up to timeoutMs for the first (0 returns at once).
    // Returns the count, 0 on time-out, -1 when the port failed or was closed.
    int Read(void* data, int size, DWORD timeoutMs);
    // Writes everything unless timeoutMs passes first; returns the bytes written, -1 on failure.
    int Write(const void* data, int size, DWORD timeoutMs = INFINITE);
    bool Purge(DWORD what);
    // Bytes received and not read yet.
    int InputCount();
    // Waits for one of the events of mask; returns those seen, 0 on time-out or CancelWait.
    DWORD WaitEvent(DWORD mask, DWORD timeoutMs);
    void CancelWait();

private:
    // Keeps the descriptor from closing under a running call.
    bool Enter();
    void Leave();
    bool Fail(const char* what);
    bool SetModemLine(int line, bool on);

    std::atomic<int> m_fd{-1};
    CString m_path;
    CString m_error;
    CWakePipe m_closeWake;   // stays set while closing
    CWakePipe m_cancelWake;  // one CancelWait, consumed by WaitEvent
    std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_busy = 0;
    std::atomic<bool> m_closing{false};
};
