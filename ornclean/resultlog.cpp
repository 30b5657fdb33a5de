/*
 * Routes appended lines to the application's log, or to a static fallback whose lines are not
 * carried over later.
 */
#include "resultlog.h"
#include "ornclean.h"

namespace ornclean {

CResultLog& ResultLog() {
    if (COrnCleanApp* app = GetCleanApp()) return app->m_log;
    static CResultLog s_log;
    return s_log;
}

void AppendLogLine(const CString& text) { ResultLog().Append("1", text); }

void AppendLogLineKind(const CString& kind, const CString& text) { ResultLog().Append(kind, text); }

}  // namespace ornclean
