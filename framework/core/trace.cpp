/*
 * Formats a trace message and hands it to the installed sink, or to stderr when there is none and
 * ORNVIK_TRACE is set.
 */
#include "trace.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include "cstring.h"

namespace {
std::mutex g_traceMutex;
TraceSink g_sink;
}  // namespace

void AfxSetTraceSink(TraceSink sink) {
    std::lock_guard lock(g_traceMutex);
    g_sink = std::move(sink);
}

void AfxTrace(const char* file, int line, const char* fmt, ...) {
    CString text;
    va_list args;
    va_start(args, fmt);
    text.FormatV(fmt, args);
    va_end(args);
    // Held while the sink runs, so a sink must not trace or replace itself: the mutex is not
    // recursive.
    std::lock_guard lock(g_traceMutex);
    if (g_sink) {
        g_sink(file, line, text);
        return;
    }
    if (std::getenv("ORNVIK_TRACE")) std::fprintf(stderr, "%s(%d): %s\n", file, line, text.c_str());
}
