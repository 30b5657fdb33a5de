// Whole-text number parsing: surrounding blanks allowed, anything else refused.
#pragma once
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include "framework/core/cstring.h"

inline bool AfxParseWholeDouble(const CString& text, double& out) {
    CString t = text;
    t.Trim();
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (errno == ERANGE || end != t.c_str() + t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

inline bool AfxParseWholeInteger(const CString& text, long long& out) {
    CString t = text;
    t.Trim();
    if (t.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(t.c_str(), &end, 10);
    if (errno == ERANGE || end != t.c_str() + t.size()) return false;
    out = v;
    return true;
}

// Blank, or a number with nothing but blanks after it: a mistyped value is refused rather than read as 0.
inline bool AfxIsNumberOrBlank(const CString& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    std::strtod(start, &end);
    for (const char* rest = end; *rest; ++rest)
        if (*rest != ' ' && *rest != '\t') return false;
    return true;
}
