/*
 * Formats log entries and appends them to the text logs. WriteLogEntry builds the line once from
 * FormatTimeStamp and FormatLogLine, then passes it to AppendToFile for each selected file, so
 * that all copies of an entry carry the same time.
 */
#include "tracelog.h"
#include <chrono>
#include <cstdio>
#include <ctime>
#include "archive.h"

CString FormatTimeStamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm {};
    localtime_r(&t, &tm);
    // The milliseconds within the current second: 1234567 since the epoch leaves 567.
    unsigned ms = unsigned(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return FormatString("%u/%u/%u  %u:%u:%u:%u\t", unsigned(tm.tm_year + 1900), unsigned(tm.tm_mon + 1),
                        unsigned(tm.tm_mday), unsigned(tm.tm_hour), unsigned(tm.tm_min), unsigned(tm.tm_sec), ms);
}

int AppendToFile(const char* path, const CString& text, bool breakBefore, bool breakAfter) {
    // Append mode creates a missing file, but not a missing folder.
    std::FILE* f = std::fopen(path, "ab");
    if (!f) return 0;
    std::string bytes = Utf8ToCp1252(text);
    if (breakBefore) std::fputc('\n', f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    if (breakAfter) std::fputc('\n', f);
    std::fclose(f);
    return 1;
}

CString FormatLogLine(const CString& timeStamp, const CString& message, const CString& source, int command,
                      UINT number) {
    // 0 means that there is no number, and its column is left out. Others are printed signed, so
    // 4294967295 appears as -1.
    if (number != 0)
        return FormatString("%s %d, %s, %d, %s \n", timeStamp.c_str(), int(number), message.c_str(), command,
                            source.c_str());
    return FormatString("%s %s, %d, %s \n", timeStamp.c_str(), message.c_str(), command, source.c_str());
}

void WriteLogEntry(const CString& folder, int mask, int enabledLogs, const CString& message, const CString& source,
                   int command, UINT number, bool blankBefore, bool blankAfter) {
    static const struct {
        int bit;
        const char* file;
    } logs[] = {{LOG_GENERAL, "OrnTrace.txt"}, {LOG_DCC, "dccerror.txt"}, {LOG_MPDATA, "mpdata.txt"},
                {LOG_SYSTEM, "ornlog.txt"}};
    CString line = FormatLogLine(FormatTimeStamp(), message, source, command, number);
    for (const auto& log : logs) {
        if (!(mask & log.bit)) continue;
        // With mask 3 and only bit 2 enabled, just dccerror.txt is written.
        if (log.bit != LOG_SYSTEM && !(enabledLogs & log.bit)) continue;
        // The result is ignored, so a file that cannot be opened does not keep the entry from the
        // others.
        AppendToFile((folder + log.file).c_str(), line, blankBefore, blankAfter);
    }
}
