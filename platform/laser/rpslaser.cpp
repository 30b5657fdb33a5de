#include "rpslaser.h"
#include <atomic>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include "platform/pmac/protocol/simframe.h"
#include "platform/pmac/protocol/simlink.h"

namespace {
std::atomic<bool> g_initialised{false};

CSimLink& Link() {
    static CSimLink link;
    return link;
}

bool Exchange(const CString& command, CString& answer) {
    return Link().Request(SIM_FRAME_COMMAND, command, answer);
}

// Blanks before a number are skipped.
bool ReadWhole(const char*& p, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(p, &end, 10);
    if (end == p || errno) return false;
    p = end;
    return true;
}

// One blank and a number, as the scanner writes its profile; a scan line is read every 50 ms.
bool ReadNumber(const char*& p, const char* end, double& value) {
    if (p == end || *p != ' ') return false;
    const auto [next, error] = std::from_chars(p + 1, end, value);
    if (error != std::errc() || !std::isfinite(value)) return false;
    p = next;
    return true;
}

bool AtEnd(const char* p) {
    while (*p == ' ') ++p;
    return *p == 0;
}

// The scanner's result for a call that answers only a result; anything else is a garbled answer.
int Result(const CString& answer) {
    const char* p = answer.c_str();
    long code;
    if (answer.size() != std::char_traits<char>::length(p) || !ReadWhole(p, code) || !AtEnd(p)) return LASER_BAD_ANSWER;
    switch (code) {
    case LASER_OK:
    case LASER_BAD_SENSOR:
    case LASER_BAD_PARAMETER:
    case LASER_BAD_VALUE: return int(code);
    default: return LASER_BAD_ANSWER;
    }
}

void MarkNoReading(double* points, int from) {
    for (int i = from; i < LASER_PROFILE_RECORDS; ++i) points[2 * i] = points[2 * i + 1] = LASER_NO_READING;
}

// "0 count x z x z ...": the records into points; false when the answer is anything else.
bool ReadProfile(const CString& answer, double* points, int& count) {
    const char* p = answer.c_str();
    if (answer.size() != std::char_traits<char>::length(p)) return false;
    long code, n;
    if (!ReadWhole(p, code) || code != LASER_OK || !ReadWhole(p, n) || (n != 240 && n != 480)) return false;
    const char* end = answer.c_str() + answer.size();
    for (long i = 0; i < 2 * n; ++i)
        if (!ReadNumber(p, end, points[i])) return false;
    if (!AtEnd(p)) return false;
    count = int(n);
    return true;
}
}  // namespace

extern "C" {
int laser_init(const char*) {
    CString answer;
    g_initialised = Exchange("scanner", answer) && answer.Left(9) == "selected ";
    return g_initialised ? LASER_OK : LASER_NO_SCANNER;
}

int laser_set(int sensor, int parameter, int value) {
    if (!g_initialised) return LASER_NO_SCANNER;
    CString answer;
    if (!Exchange(FormatString("scanner set %d %d %d", sensor, parameter, value), answer)) return LASER_NO_SCANNER;
    return Result(answer);
}

int laser_read(short sensor, int* count, double* points) {
    if (!count || !points) return LASER_BAD_ARGUMENT;
    *count = 0;
    MarkNoReading(points, 0);
    if (!g_initialised) return LASER_NO_SCANNER;
    CString answer;
    if (!Exchange(FormatString("scanner read %d", int(sensor)), answer)) return LASER_NO_SCANNER;
    int n = 0;
    if (ReadProfile(answer, points, n)) {
        *count = n;
        MarkNoReading(points, n);
        return LASER_OK;
    }
    // Nothing of a garbled answer may pass for readings.
    MarkNoReading(points, 0);
    const int result = Result(answer);
    return result == LASER_OK ? LASER_BAD_ANSWER : result;
}
}
