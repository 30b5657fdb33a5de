/*
 * Runs a shell command through a pipe and collects what it prints, which is how pdftotext's
 * reading of a PDF becomes a string.
 */
#include "pdftext.h"
#include <cstdio>

CString CommandOutput(const CString& command) {
    CString out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

CString PdfText(const CString& path) {
    return CommandOutput(FormatString("pdftotext -layout '%s' - 2>/dev/null", path.c_str()));
}
