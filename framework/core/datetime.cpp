#include "datetime.h"
#include <cmath>

namespace {
// Days from 1899-12-30 (the automation epoch) to a civil date; Howard Hinnant's algorithm.
long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25569;  // 25569 days from 1899-12-30 to 1970-01-01
}

void CivilFromDays(long z, int& y, int& m, int& d) {
    z += 719468 - 25569;
    long era = (z >= 0 ? z : z - 146096) / 146097;
    long doe = z - era * 146097;
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long yy = yoe + era * 400;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yy + (m <= 2));
}

bool ValidDate(int y, int mo, int d, int h, int mi, int s) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 100 || y > 9999 || mo < 1 || mo > 12 || d < 1) return false;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int len = lengths[mo - 1] + (mo == 2 && leap);
    return d <= len && h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}
}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    m_time = std::mktime(&tm);
}

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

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
    size_t n = std::strftime(buf, sizeof buf, fmt, &tm);
    return CString(buf, n);
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(const CTime& t)
    : COleDateTime(t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute(), t.GetSecond()) {}

COleDateTime COleDateTime::GetCurrentTime() { return COleDateTime(CTime::GetCurrentTime()); }

bool COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!ValidDate(year, month, day, hour, minute, second)) {
        m_dt = 0;
        m_status = invalid;
        return false;
    }
    double days = double(DaysFromCivil(year, month, day));
    double frac = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before the epoch the fraction counts away from zero, as automation dates do.
    m_dt = days >= 0 ? days + frac : days - frac;
    m_status = valid;
    return true;
}

void COleDateTime::Split(int& y, int& mo, int& d, int& h, int& mi, int& s) const {
    double whole = std::trunc(m_dt);
    double frac = std::fabs(m_dt - whole);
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

int COleDateTime::GetYear() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return y; }
int COleDateTime::GetMonth() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return mo; }
int COleDateTime::GetDay() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return d; }
int COleDateTime::GetHour() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return h; }
int COleDateTime::GetMinute() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return mi; }
int COleDateTime::GetSecond() const { int y, mo, d, h, mi, s; Split(y, mo, d, h, mi, s); return s; }

CString COleDateTime::Format(const char* fmt) const {
    if (m_status != valid) return {};
    int y, mo, d, h, mi, s;
    Split(y, mo, d, h, mi, s);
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
