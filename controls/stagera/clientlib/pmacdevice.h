// The connection to the controller through its client library, loaded by name: device 0, its open
// flag, and the send primitive. One exchange (a line and the pending text that completes its reply)
// runs at a time, so the window's sends never take the communication thread's reply.
#pragma once
#include <functional>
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
    // SendCommand for the lines every status cycle sends: they ask the controller for nothing new.
    bool SendRoutine(const CString& command, CString* reply = nullptr);
    // Further reply text of the last exchange that was still pending.
    bool GetBuffer(CString& reply);
    double GetVariableDouble(char type, UINT number, double defaultValue);

    // Held across an exchange and the buffer reads that complete it.
    CCriticalSection& ExchangeLock() { return m_exchange; }

    // Called, on the caller's thread, for every line sent to the open device but the routine ones and
    // for every record queued: the communication thread rests only while nothing is asked of the
    // controller.
    void SetActivityHook(std::function<void()> hook) { m_activity = std::move(hook); }
    void NoteActivity() {
        if (m_activity) m_activity();
    }

protected:
    // The library's send-and-reply and pending-text calls; a test puts a faulty line in between here.
    virtual LONG GetResponse(char* reply, UINT size, const char* command);
    virtual LONG GetPending(char* reply, UINT size);

private:
    bool SendLine(const CString& command, CString* reply, bool activity);

    CPmacLibrary m_library;
    CCommLog* m_log = nullptr;
    bool m_open = false;
    CCriticalSection m_exchange;
    std::function<void()> m_activity;
};

// The reply buffer the control hands the library.
inline constexpr UINT kPmacReplySize = 255;
