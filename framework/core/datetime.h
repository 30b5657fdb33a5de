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

class CArchive;
class COleDateTimeSpan;

// Which comes first in a typed date: the user's locale decides (LC_TIME's date format).
enum class DateOrder { monthFirst, dayFirst };
DateOrder LocaleDateOrder();

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };
    // ParseDateTime flag: a date without a time of day.
    static constexpr DWORD dateOnly = 0x08;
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
    int GetDayOfWeek() const;  // 1 = Sunday
    int GetDayOfYear() const;  // 1 = 1 January
    // strftime patterns; "%#m", "%#d", "%#H", "%#I", "%#M", "%#S", "%#y" and "%#j" drop the leading zeros.
    CString Format(const char* fmt = "%m/%d/%Y %H:%M:%S") const;
    CTime ToCTime() const;
    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // "M/D/Y" or "D/M/Y" in the given order ('/', '-' or '.' between), two-digit years 00-29 in the
    // 2000s and 30-99 in the 1900s, then optionally ", " or " " and "H:MM[:SS]" with an optional
    // AM/PM. Anything else leaves the date invalid and returns false.
    bool ParseDateTime(const char* text, DWORD flags = 0) { return ParseDateTime(text, flags, LocaleDateOrder()); }
    bool ParseDateTime(const char* text, DWORD flags, DateOrder order);

    // Day counts below zero hold their time of day counting forward from the whole day, so they are
    // turned into a continuous line before they are compared or shifted.
    static double ToContinuous(DATE dt);
    static DATE FromContinuous(double days);

    // Equal when both are valid with one day count, or both are null; earlier and later only when both
    // are valid.
    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const;
    bool operator>=(const COleDateTime& other) const { return other <= *this; }
    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;

private:
    void Split(int& y, int& mo, int& d, int& h, int& mi, int& s) const;
};

// A length of time in days, the fraction being part of a day.
class COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };
    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds)
        : m_span(days + (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0) {}
    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24.0; }
    double GetTotalMinutes() const { return m_span * 1440.0; }
    double GetTotalSeconds() const { return m_span * 86400.0; }
    // The whole days, then the parts of the remaining time, rounded to the second.
    long GetDays() const;
    int GetHours() const;
    int GetMinutes() const;
    int GetSeconds() const;
    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }
    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-() const;
    bool operator==(const COleDateTimeSpan& other) const;
    bool operator<(const COleDateTimeSpan& other) const;

    double m_span = 0;
    DateTimeSpanStatus m_status = valid;

private:
    long RemainderSeconds() const;
};

// The framework's stored form of a date: a 32-bit status, then the day count as a double.
void StoreDate(CArchive& ar, const COleDateTime& date);
// A status the framework does not know loads as invalid.
void LoadDate(CArchive& ar, COleDateTime& date);
