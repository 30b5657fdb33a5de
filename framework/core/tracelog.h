// The four plain-text logs in the system folder and their one line format.
#pragma once
#include "cstring.h"

enum LogMask : int {
    LOG_GENERAL = 1,  // "OrnTrace.txt"
    LOG_DCC = 2,      // "dccerror.txt"
    LOG_MPDATA = 4,   // "mpdata.txt"
    LOG_SYSTEM = 8,   // "ornlog.txt", always written
};

// "%u/%u/%u  %u:%u:%u:%u\t": local year/month/day, two blanks, h:m:s:ms and a tab, no leading zeros.
CString FormatTimeStamp();

// Opens the file, moves to its end, writes an optional line feed, the text, an optional line feed.
// 1 when written, 0 when the file cannot be opened. The text is converted to the files' code page.
int AppendToFile(const char* path, const CString& text, bool breakBefore, bool breakAfter);

// One log entry: to each file whose bit is in mask and either enabled in enabledLogs or the system log.
// The folder ends with a separator; file names are appended directly.
void WriteLogEntry(const CString& folder, int mask, int enabledLogs, const CString& message,
                   const CString& source, int command, UINT number, bool blankBefore, bool blankAfter);
// The line itself, without the line feed handling of blankBefore/After.
CString FormatLogLine(const CString& timeStamp, const CString& message, const CString& source, int command,
                      UINT number);
