// The trace logs in the system folder: one writer for every subsystem, and the commands that show a log
// and choose which logs are written.
#include "framework/core/stringtable.h"
#include "framework/core/tracelog.h"
#include "ornvik/model/systemstate.h"
#include "mainwnd.h"
#include "ornlogviewerdlg.h"
#include "setlogdlg.h"

namespace {
constexpr int kOptionalLogs = LOG_GENERAL | LOG_DCC | LOG_MPDATA;
}  // namespace

void MainWnd::WriteTraceLog(int mask, const CString& message, const CString& source, int command, UINT number,
                            bool blankBefore, bool blankAfter) {
    // The system log takes entries meant for it alone; other masks reach only the logs switched on.
    int logs = mask == LOG_SYSTEM ? LOG_SYSTEM : mask & kOptionalLogs;
    if (!logs) return;
    WriteLogEntry(systemState.systemDir, logs, int(systemState.logFlags.GetWord()) & kOptionalLogs, message, source,
                  command, number, blankBefore, blankAfter);
}

int MainWnd::AppendToFile(const char* path, const CString& text, bool breakBefore, bool breakAfter) {
    return ::AppendToFile(path, text, breakBefore, breakAfter);
}

void MainWnd::LogStart() { WriteTraceLog(LOG_SYSTEM, AfxLoadString(233), "", 0, 0); }

void MainWnd::LogStop() { WriteTraceLog(LOG_SYSTEM, AfxLoadString(234), "", 0, 0); }

void MainWnd::OnViewLogFile() {
    COrnLogViewerDlg dlg(this);
    dlg.DoModal();
}

void MainWnd::OnSelectLoggingMethod() {
    CSetLogDlg dlg(this);
    dlg.m_nLogFlags = int(systemState.logFlags.GetWord());
    if (dlg.DoModal() == IDOK) systemState.logFlags.SetWord(DWORD(dlg.m_nLogFlags) & kOptionalLogs);
}
