// Dates and times: calendar time in seconds, and automation dates (days since 30 Dec 1899).
#pragma once
#include <ctime>
#include "cstring.h"

class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t t) : m_time(t) {}
    CTime(int year, int month, int day, int hour, int minute, int second);  // local time
    static CTime GetCurrentTime();
    std::time_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday
    // strftime formats, local time.
    CString Format(const char* fmt) const;
    bool operator==(const CTime&) const = default;
    auto operator<=>(const CTime&) const = default;

private:
    std::tm Local() const;
    std::time_t m_time = 0;
};

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };
    COleDateTime() = default;
    explicit COleDateTime(DATE dt) : m_dt(dt) {}
    COleDateTime(int year, int month, int day, int hour, int minute, int second);
    explicit COleDateTime(const CTime& t);
    static COleDateTime GetCurrentTime();
    // false (and status invalid) for an impossible date
    bool SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    CString Format(const char* fmt = "%m/%d/%Y %H:%M:%S") const;
    CTime ToCTime() const;
    DateTimeStatus GetStatus() const { return m_status; }

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;

private:
    void Split(int& y, int& mo, int& d, int& h, int& mi, int& s) const;
};
