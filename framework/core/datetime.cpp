/*
 * Converts between calendar parts, seconds since 1970 and day counts whose fraction is the time of
 * day, and formats, parses and compares them. Calendar parts enter a COleDateTime through
 * SetDateTime, which checks them and makes the day count, and come back out through Split, on
 * which the getters, Format and ToCTime rest. Comparisons and span arithmetic go through
 * ToContinuous first, since raw counts below zero do not run in time order. CTime uses the C
 * library and so follows the process's time zone. Both GetCurrentTime functions share one clock,
 * which SetCalendarClock replaces.
 */
#include "datetime.h"
#include <langinfo.h>
#include <cctype>
#include <cmath>
#include <cstring>
#include <functional>
#include "archive.h"
#include "calendarclock.h"

namespace {
// Days from 1899-12-30 (the automation epoch) to a civil date; Howard Hinnant's algorithm.
long DaysFromCivil(int y, int m, int d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the very end. 1 January 1900 is handled as part of 1899 and comes out as
    // day 2.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is shifted first to round down; yoe then
    // stays within 0 to 399.
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    // Days before the month, counted from 1 March: March gives 0 and January (1530 + 2) / 5 = 306.
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25569;  // 25569 days from 1899-12-30 to 1970-01-01
}

void CivilFromDays(long z, int& y, int& m, int& d) {
    z += 719468 - 25569;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of a
    // 400-year era: 146096 gives 145999 / 365 = 399, where 146000 / 365 would give 400.
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long yy = yoe + era * 400;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

// The month is checked before it indexes lengths. 29 February passes for 2000 and fails for 1900;
// second 60 is refused.
bool ValidDate(int y, int mo, int d, int h, int mi, int s) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 100 || y > 9999 || mo < 1 || mo > 12 || d < 1) return false;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int len = lengths[mo - 1] + (mo == 2 && leap);
    return d <= len && h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}
// The automation range: 1 January 100 to the last second of 31 December 9999.
constexpr double kFirstDay = -657434.0, kLastDay = 2958465.99999;

bool IsInRange(DATE dt) { return std::isfinite(dt) && dt >= kFirstDay && dt <= kLastDay; }

// A local static is built on first use, so a clock can be set even while other global objects are
// being initialised. While it is empty, GetCurrentTime uses the system clock.
std::function<std::time_t()>& CalendarClock() {
    static std::function<std::time_t()> clock;
    return clock;
}
}  // namespace

void SetCalendarClock(std::function<std::time_t()> now) { CalendarClock() = std::move(now); }


CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // -1 has mktime work out whether summer time applies. mktime also carries parts that are out
    // of range: month 13 becomes January of the next year, where SetDateTime would refuse it.
    tm.tm_isdst = -1;
    m_time = std::mktime(&tm);
}

CTime CTime::GetCurrentTime() { return CTime(CalendarClock() ? CalendarClock()() : std::time(nullptr)); }

std::tm CTime::Local() const {
    std::tm tm {};
    localtime_r(&m_time, &tm);
    return tm;
}

int CTime::GetYear() const { return Local().tm_year + 1900; }
int CTime::GetMonth() const { return Local().tm_mon + 1; }
int CTime::GetDay() const { return Local().tm_mday; }
int CTime::GetHour() const { return Local().tm_hour; }
int CTime::GetMinute() const { return Local().tm_min; }
int CTime::GetSecond() const { return Local().tm_sec; }
int CTime::GetDayOfWeek() const { return Local().tm_wday + 1; }

CString CTime::Format(const char* fmt) const {
    std::tm tm = Local();
    char buf[512];
    // strftime returns 0 when the text does not fit, so an over-long result comes back as an empty
    // string.
    size_t n = std::strftime(buf, sizeof buf, fmt, &tm);
    return CString(buf, n);
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(const CTime& t) {
    // One conversion to local time, not one per calendar part: records take the time as they are made.
    std::time_t time = t.GetTime();
    std::tm tm {};
    localtime_r(&time, &tm);
    SetDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

COleDateTime COleDateTime::GetCurrentTime() { return COleDateTime(CTime::GetCurrentTime()); }

bool COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!ValidDate(year, month, day, hour, minute, second)) {
        m_dt = 0;
        m_status = invalid;
        return false;
    }
    // 29 December 1899 at 06:00 is day -1 with fraction 0.25 and is stored as -1.25, not as -0.75.
    double days = double(DaysFromCivil(year, month, day));
    double frac = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before the epoch the fraction counts away from zero, as automation dates do.
    m_dt = days >= 0 ? days + frac : days - frac;
    m_status = valid;
    return true;
}

void COleDateTime::Split(int& y, int& mo, int& d, int& h, int& mi, int& s) const {
    // A day count from a damaged file could be anything; outside the range it holds no calendar date, and
    // day 0 keeps every caller's arithmetic defined.
    if (!IsInRange(m_dt)) {
        y = 1899, mo = 12, d = 30, h = mi = s = 0;
        return;
    }
    // Truncating toward zero matches how SetDateTime stores a date: -1.25 gives day -1 and,
    // through the absolute value, 06:00.
    double whole = std::trunc(m_dt);
    double frac = std::fabs(m_dt - whole);
    // Rounded, not cut off: a fraction such as 1/24 has no exact binary form, and a value just
    // under 3600 seconds would otherwise read 00:59:59.
    long secs = std::lround(frac * 86400.0);
    if (secs >= 86400) {
        secs -= 86400;
        whole += m_dt >= 0 ? 1 : -1;
    }
    CivilFromDays(long(whole), y, mo, d);
    h = int(secs / 3600);
    mi = int(secs / 60 % 60);
    s = int(secs % 60);
}

// The getters do not look at the status. SetDateTime and ParseDateTime leave day 0 behind on
// failure, so such a date reads as 30 December 1899, 00:00:00.
int COleDateTime::GetYear() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return y; }
int COleDateTime::GetMonth() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return mo; }
int COleDateTime::GetDay() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return d; }
int COleDateTime::GetHour() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return h; }
int COleDateTime::GetMinute() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return mi; }
int COleDateTime::GetSecond() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return s; }

int COleDateTime::GetDayOfWeek() const {
    int y, mo, d, h, mi, s;
    Split(y, mo, d, h, mi, s);
    // Day 0 gives 6 + 1 = 7, Saturday. The second + 7 matters before the epoch, where % yields a
    // negative remainder: day -7 gives -1, then 6, again Saturday.
    return int(((DaysFromCivil(y, mo, d) + 6) % 7 + 7) % 7) + 1;
}

int COleDateTime::GetDayOfYear() const {
    int y, mo, d, h, mi, s;
    Split(y, mo, d, h, mi, s);
    return int(DaysFromCivil(y, mo, d) - DaysFromCivil(y, 1, 1)) + 1;
}

CString COleDateTime::Format(const char* fmt) const {
    // The range has to be tested as well, since Split turns a count outside it into 30 December
    // 1899, which would then be printed.
    if (m_status != valid || !IsInRange(m_dt)) return {};
    int y, mo, d, h, mi, s;
    Split(y, mo, d, h, mi, s);
    // strftime has no form without leading zeros: put those numbers in before it runs.
    std::string pattern;
    for (const char* p = fmt; *p; ++p) {
        // A doubled percent sign is copied as a pair; otherwise the second sign of "%%#m" would be
        // taken for the start of "%#m".
        if (p[0] == '%' && p[1] == '%') {
            pattern += "%%";
            ++p;
            continue;
        }
        if (p[0] == '%' && p[1] == '#' && p[2]) {
            // -1 stands for a letter not handled here; the text then goes on to strftime
            // unchanged.
            int number = -1;
            switch (p[2]) {
            case 'm': number = mo; break;
            case 'd': number = d; break;
            case 'H': number = h; break;
            case 'I': number = h % 12 == 0 ? 12 : h % 12; break;
            case 'M': number = mi; break;
            case 'S': number = s; break;
            case 'y': number = y % 100; break;
            case 'j': number = int(DaysFromCivil(y, mo, d) - DaysFromCivil(y, 1, 1)) + 1; break;
            default: break;
            }
            if (number >= 0) {
                pattern += std::to_string(number);
                p += 2;
                continue;
            }
        }
        pattern += *p;
    }
    fmt = pattern.c_str();
    std::tm tm {};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    long days = DaysFromCivil(y, mo, d);
    tm.tm_wday = int(((days + 6) % 7 + 7) % 7);  // 1899-12-30 was a Saturday
    char buf[512];
    size_t n = std::strftime(buf, sizeof buf, fmt, &tm);
    return CString(buf, n);
}

CTime COleDateTime::ToCTime() const {
    int y, mo, d, h, mi, s;
    Split(y, mo, d, h, mi, s);
    return CTime(y, mo, d, h, mi, s);
}

// -1.25 (29 December, 06:00) becomes -1 + 0.25 = -0.75, six hours after -1. Counts from zero up
// already run forward.
double COleDateTime::ToContinuous(DATE dt) {
    double whole = std::ceil(dt);
    return dt < 0 ? whole - (dt - whole) : dt;
}

DATE COleDateTime::FromContinuous(double days) {
    if (days >= 0) return days;
    double whole = std::floor(days);
    double frac = days - whole;
    return frac == 0 ? days : whole - frac;
}

// An invalid date is not equal even to itself. Counts are compared exactly, with no rounding to
// the second.
bool COleDateTime::operator==(const COleDateTime& other) const {
    if (m_status == null || other.m_status == null) return m_status == other.m_status;
    return m_status == valid && other.m_status == valid && ToContinuous(m_dt) == ToContinuous(other.m_dt);
}

bool COleDateTime::operator<(const COleDateTime& other) const {
    return m_status == valid && other.m_status == valid && ToContinuous(m_dt) < ToContinuous(other.m_dt);
}

bool COleDateTime::operator<=(const COleDateTime& other) const {
    return m_status == valid && other.m_status == valid && ToContinuous(m_dt) <= ToContinuous(other.m_dt);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    COleDateTime result;
    if (m_status != valid || span.GetStatus() != COleDateTimeSpan::valid) {
        // Null carries over from the date alone; a null span makes a valid date invalid.
        result.m_status = m_status == null ? null : invalid;
        return result;
    }
    // Half a day added to -1.25 goes through -0.75 and -0.25, then back to -1.75: 29 December,
    // 18:00.
    result.m_dt = FromContinuous(ToContinuous(m_dt) + span.m_span);
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const { return *this + -span; }

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
    COleDateTimeSpan result;
    if (m_status != valid || other.m_status != valid) {
        result.SetStatus(m_status == null || other.m_status == null ? COleDateTimeSpan::null : COleDateTimeSpan::invalid);
        return result;
    }
    // From 29 to 30 December 1899, both at 06:00, this is 0.25 - (-0.75) = 1 day; the raw counts
    // would give 1.5.
    result.m_span = ToContinuous(m_dt) - ToContinuous(other.m_dt);
    return result;
}

long COleDateTimeSpan::GetDays() const { return long(std::trunc(m_span)); }

// Carries the sign of the span, as do the parts taken from it: -1.5 days reads as -1 day and -12
// hours.
long COleDateTimeSpan::RemainderSeconds() const { return std::lround((m_span - std::trunc(m_span)) * 86400.0); }

int COleDateTimeSpan::GetHours() const { return int(RemainderSeconds() / 3600); }
int COleDateTimeSpan::GetMinutes() const { return int(RemainderSeconds() / 60 % 60); }
int COleDateTimeSpan::GetSeconds() const { return int(RemainderSeconds() % 60); }

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const {
    COleDateTimeSpan result(m_span + other.m_span);
    if (m_status != valid || other.m_status != valid) result.m_status = invalid;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const { return *this + -other; }

COleDateTimeSpan COleDateTimeSpan::operator-() const {
    COleDateTimeSpan result(-m_span);
    result.m_status = m_status;
    return result;
}

// Spans with the same non-valid status are equal whatever they hold, so two invalid spans match
// where two invalid dates do not.
bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const {
    return m_status == other.m_status && (m_status != valid || m_span == other.m_span);
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& other) const {
    return m_status == valid && other.m_status == valid && m_span < other.m_span;
}

// Month first is also the answer for a format that lacks either part, such as "%D".
DateOrder LocaleDateOrder() {
    const char* format = nl_langinfo(D_FMT);
    const char* day = format ? std::strstr(format, "%d") : nullptr;
    if (!day && format) day = std::strstr(format, "%e");
    const char* month = format ? std::strstr(format, "%m") : nullptr;
    return day && month && day < month ? DateOrder::dayFirst : DateOrder::monthFirst;
}

namespace {
// Reads 1 to maxDigits digits; false when there are none.
bool ReadNumber(const char*& p, int maxDigits, int& value, int& digits) {
    value = 0;
    digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        // Too many digits is a failure, not a place to stop: "123" with a limit of 2 is refused
        // rather than read as 12.
        if (++digits > maxDigits) return false;
        value = value * 10 + (*p++ - '0');
    }
    return digits > 0;
}

bool IsDateSeparator(char c) { return c == '/' || c == '-' || c == '.'; }

void SkipBlanks(const char*& p) {
    while (*p == ' ' || *p == '\t') ++p;
}

bool ParseTime(const char*& p, int& h, int& mi, int& s) {
    int digits;
    // The increment happens even at the end of the text, so after a failure p may lie past the
    // terminator and must not be read again.
    if (!ReadNumber(p, 2, h, digits) || *p++ != ':') return false;
    if (!ReadNumber(p, 2, mi, digits) || digits != 2) return false;
    s = 0;
    if (*p == ':') {
        ++p;
        if (!ReadNumber(p, 2, s, digits) || digits != 2) return false;
    }
    const char* marker = p;
    SkipBlanks(marker);
    char c0 = char(std::toupper(static_cast<unsigned char>(marker[0])));
    char c1 = c0 ? char(std::toupper(static_cast<unsigned char>(marker[1]))) : 0;
    if ((c0 == 'A' || c0 == 'P') && c1 == 'M') {
        if (h < 1 || h > 12) return false;
        // 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
        h = h % 12 + (c0 == 'P' ? 12 : 0);
        p = marker + 2;
    }
    return true;
}
}  // namespace

bool COleDateTime::ParseDateTime(const char* text, DWORD flags, DateOrder order) {
    m_dt = 0;
    m_status = invalid;
    if (!text) return false;
    const char* p = text;
    SkipBlanks(p);
    int first, second, year, digits, yearDigits;
    if (!ReadNumber(p, 2, first, digits) || !IsDateSeparator(*p++)) return false;
    if (!ReadNumber(p, 2, second, digits) || !IsDateSeparator(*p++)) return false;
    if (!ReadNumber(p, 4, year, yearDigits) || yearDigits == 3) return false;
    // Goes by the digits typed, not the value: "29" becomes 2029, while "0029" stays year 29 and
    // is refused by SetDateTime.
    if (yearDigits <= 2) year += year < 30 ? 2000 : 1900;
    int h = 0, mi = 0, s = 0;
    const char* afterYear = p;
    SkipBlanks(p);
    if (*p == ',') {
        ++p;
        SkipBlanks(p);
        if (!*p) return false;
    }
    if (*p) {
        if ((flags & dateOnly) || p == afterYear || !ParseTime(p, h, mi, s)) return false;
        SkipBlanks(p);
        if (*p) return false;
    }
    // "3/4/05" is 4 March or 3 April by order. The other order is not tried, so "13/1/05" fails as
    // month first.
    int month = order == DateOrder::monthFirst ? first : second;
    int day = order == DateOrder::monthFirst ? second : first;
    return SetDateTime(year, month, day, h, mi, s);
}

// LoadDate reads the same two fields in the same order, so the two must change together.
void StoreDate(CArchive& ar, const COleDateTime& date) { ar << std::int32_t(date.GetStatus()) << date.m_dt; }

void LoadDate(CArchive& ar, COleDateTime& date) {
    std::int32_t status;
    ar >> status >> date.m_dt;
    // A valid date outside the calendar, or no number at all, is damage and not a date.
    if (!std::isfinite(date.m_dt) || (status == COleDateTime::valid && !IsInRange(date.m_dt)))
        throw CArchiveException(CArchiveException::badIndex, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
    // Null and invalid dates get this far with any finite count, since the range is checked for
    // valid ones alone.
    date.m_status = status == COleDateTime::valid || status == COleDateTime::null
                        ? COleDateTime::DateTimeStatus(status)
                        : COleDateTime::invalid;
}
