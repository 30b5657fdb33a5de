// The connection to the controller through its client library, loaded by name: device 0, its open
// flag, and the send primitive. One exchange (a line and the pending text that completes its reply)
// runs at a time, so the window's sends never take the communication thread's reply.
#pragma once
#include "framework/core/sync.h"
#include "platform/pmac/protocol/pmacloader.h"

class CCommLog;

class CPmacDevice {
public:
    CPmacDevice() = default;
    virtual ~CPmacDevice() = default;
    CPmacDevice(const CPmacDevice&) = delete;
    CPmacDevice& operator=(const CPmacDevice&) = delete;

    void SetLog(CCommLog* log) { m_log = log; }

    // Binds the library; false with the operator's message ("Error in loading PMAC library." or the
    // function that is missing).
    bool Load(CString& message);
    void Unload();
    bool IsLoaded() const { return m_library.IsLoaded(); }

    bool Open();
    void Close();
    bool IsOpen() const { return m_open; }
    // The library's own configuration of the device.
    void Configure();
    // Discards controller output still pending.
    void Flush();

    // Logs "SNT " and the line under "Log Download to Pmac", then sends it when the device is open.
    // True when the library answered; the reply (when asked for) is empty otherwise.
    bool SendCommand(const CString& command, CString* reply = nullptr);
    // The same without the log line, for callers that log their own.
    bool Send(const CString& command, CString* reply = nullptr);
    // Further reply text of the last exchange that was still pending.
    bool GetBuffer(CString& reply);
    double GetVariableDouble(char type, UINT number, double defaultValue);

    // Held across an exchange and the buffer reads that complete it.
    CCriticalSection& ExchangeLock() { return m_exchange; }

protected:
    // The library's send-and-reply and pending-text calls; a test puts a faulty line in between here.
    virtual LONG GetResponse(char* reply, UINT size, const char* command);
    virtual LONG GetPending(char* reply, UINT size);

private:
    CPmacLibrary m_library;
    CCommLog* m_log = nullptr;
    bool m_open = false;
    CCriticalSection m_exchange;
};

// The reply buffer the control hands the library.
inline constexpr UINT kPmacReplySize = 255;
