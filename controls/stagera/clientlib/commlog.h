// The control's communication log "StgraComms.log" beside the main program's logs: time-stamped lines
// about its traffic with the controller, let through by eight category switches. Both threads write;
// each line goes out whole.
#pragma once
#include <atomic>
#include <cstdio>
#include "framework/core/cstring.h"
#include "framework/core/sync.h"

enum ECommLogSwitch : int {
    LOG_LATCHED_POINTS,
    LOG_DOWNLOAD_TO_PMAC,
    LOG_CONFIGPORT_COMMANDS,
    LOG_DCC_ERRORS,
    LOG_FIRED_POINTS,
    LOG_APPENDED_RECORDS,
    LOG_PMAC_STATUS,
    LOG_JOYSTICK_POLLS,
    kCommLogSwitches
};

inline constexpr const char* kCommLogFileName = "StgraComms.log";

class CCommLog {
public:
    CCommLog() = default;
    ~CCommLog();
    CCommLog(const CCommLog&) = delete;
    CCommLog& operator=(const CCommLog&) = delete;

    // The main program's system folder followed directly by the file name.
    static CString DefaultPath();
    // Opens the log (emptied with overwrite, else kept and appended to) and starts it with
    // "Begin Logging" and a line of asterisks; logging is on when it opened.
    bool Open(const CString& path, bool overwrite);
    // Writes "Application Closed" and closes; logging is off.
    void Close();
    bool IsOn() const { return m_on; }

    void SetSwitch(ECommLogSwitch category, bool on) { m_switches[category] = on; }
    bool GetSwitch(ECommLogSwitch category) const { return m_switches[category]; }
    // True when a line of the category would be written.
    bool Wants(ECommLogSwitch category) const { return m_on && m_switches[category]; }

    // A line of the category, when logging is on and its switch is.
    void Write(ECommLogSwitch category, const CString& text);
    // A line whenever logging is on.
    void WriteLine(const CString& text);

private:
    void WriteRaw(const CString& text);

    CCriticalSection m_lock;
    std::FILE* m_file = nullptr;
    std::atomic<bool> m_on{false};
    std::atomic<bool> m_switches[kCommLogSwitches] = {};
};
