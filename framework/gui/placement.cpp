/*
 * Converts a window placement to ten comma-separated numbers and back, and stores that text in the
 * profile. Parsing checks each number before it fills a placement, so a damaged entry leaves the
 * caller's values as they were.
 */
#include "placement.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include "framework/core/profile.h"

CString AfxFormatWindowPlacement(const WINDOWPLACEMENT& wp) {
    return FormatString("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", wp.flags, wp.showCmd, int(wp.ptMinPosition.x),
                        int(wp.ptMinPosition.y), int(wp.ptMaxPosition.x), int(wp.ptMaxPosition.y),
                        int(wp.rcNormalPosition.left), int(wp.rcNormalPosition.top), int(wp.rcNormalPosition.right),
                        int(wp.rcNormalPosition.bottom));
}

bool AfxParseWindowPlacement(const char* text, WINDOWPLACEMENT& wp) {
    if (!text) return false;
    long long v[10];
    const char* p = text;
    for (int i = 0; i < 10; ++i) {
        // Blanks before a comma are skipped here; strtoll itself skips those before a number.
        if (i > 0) {
            while (*p == ' ' || *p == '\t') ++p;
            if (*p != ',') return false;
            ++p;
        }
        errno = 0;
        char* end = nullptr;
        v[i] = std::strtoll(p, &end, 10);
        if (end == p || errno == ERANGE) return false;
        // The first two fields, flags and show command, must fit a UINT; the coordinates must fit
        // an int and may be negative.
        bool unsignedField = i < 2;
        if (unsignedField ? (v[i] < 0 || v[i] > UINT_MAX) : (v[i] < INT_MIN || v[i] > INT_MAX)) return false;
        p = end;
    }
    // Text after the tenth number is not looked at.
    WINDOWPLACEMENT out;
    out.flags = UINT(v[0]);
    out.showCmd = UINT(v[1]);
    out.ptMinPosition = POINT{LONG(v[2]), LONG(v[3])};
    out.ptMaxPosition = POINT{LONG(v[4]), LONG(v[5])};
    out.rcNormalPosition = RECT{LONG(v[6]), LONG(v[7]), LONG(v[8]), LONG(v[9])};
    wp = out;
    return true;
}

BOOL AfxReadWindowPlacement(const char* section, const char* key, WINDOWPLACEMENT& wp) {
    CString text = AfxGetProfile().GetProfileString(section, key, "");
    // False for an empty entry as well as a malformed one, so a caller can fill wp with its
    // defaults first.
    return !text.IsEmpty() && AfxParseWindowPlacement(text.c_str(), wp);
}

void AfxWriteWindowPlacement(const WINDOWPLACEMENT& wp, const char* section, const char* key) {
    AfxGetProfile().WriteProfileString(section, key, AfxFormatWindowPlacement(wp).c_str());
}
