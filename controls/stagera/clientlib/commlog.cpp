/*
 * Writes time-stamped lines to a file and flushes after each one, so that a crash loses little.
 * Write tests the category switch, WriteLine tests that logging is on and adds the stamp, and
 * WriteRaw touches the file under the lock. Open and Close write their own lines through the same
 * path while already holding that lock, so it has to let its owner in again.
 */
#include "commlog.h"
#include <chrono>
#include <ctime>
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/trace.h"

namespace {
// "year/month/day hour:minute:second:milliseconds" and a tab, in local time.
CString TimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const unsigned ms = unsigned(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Only the milliseconds are padded, and with blanks: 9:05:03 and 7 ms reads "9:5:3:  7".
    return FormatString("%u/%u/%u %u:%u:%u:%3u\t", unsigned(tm.tm_year + 1900), unsigned(tm.tm_mon + 1),
                        unsigned(tm.tm_mday), unsigned(tm.tm_hour), unsigned(tm.tm_min), unsigned(tm.tm_sec), ms);
}
}  // namespace

CCommLog::~CCommLog() {
    if (m_file) std::fclose(m_file);
}

CString CCommLog::DefaultPath() {
    CProfile main(kOrnvikRegistryRoot, "Ornvik Alder");
    CString folder = main.GetProfileString("SYSTEM SETTINGS", "Default System Dir", "");
    if (folder.IsEmpty()) folder = AfxGetDefaultSystemFolder();
    return folder + kCommLogFileName;
}

bool CCommLog::Open(const CString& path, bool overwrite) {
    CSingleLock lock(&m_lock, true);
    if (m_file) std::fclose(m_file);
    m_file = std::fopen(path.c_str(), overwrite ? "w" : "a");
    if (!m_file) {
        // An earlier file is closed by now, so a failed reopening ends logging that was on.
        m_on = false;
        TRACE("Open file failed\n");
        return false;
    }
    std::fseek(m_file, 0, SEEK_END);
    // Has to come before the first line, which WriteLine would otherwise drop.
    m_on = true;
    WriteLine("Begin Logging");
    WriteRaw("***************************************\n");
    TRACE("Open file passed\n");
    return true;
}

void CCommLog::Close() {
    CSingleLock lock(&m_lock, true);
    if (!m_file) return;
    // WriteLine adds a second line break, so a blank line separates this session from the next one
    // appended.
    WriteLine("Application Closed\n");
    std::fclose(m_file);
    m_file = nullptr;
    m_on = false;
}

void CCommLog::Write(ECommLogSwitch category, const CString& text) {
    if (m_switches[category]) WriteLine(text);
}

void CCommLog::WriteLine(const CString& text) {
    if (!m_on) return;
    WriteRaw(TimeStamp() + text + "\n");
}

void CCommLog::WriteRaw(const CString& text) {
    CSingleLock lock(&m_lock, true);
    // Tested again under the lock, because Close may have run since WriteLine found logging on.
    if (!m_file) return;
    std::fwrite(text.data(), 1, text.size(), m_file);
    std::fflush(m_file);
}
