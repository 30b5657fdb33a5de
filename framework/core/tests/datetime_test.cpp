/*
 * Exercises date values held as a count of days plus a status: arithmetic, comparison, formatting,
 * storing, parsing and the replaceable clock. Day 0 is 30 December 1899, and the fraction is the
 * time of day even when the count is negative. The status decides whether the count means
 * anything, so comparing, adding and loading all have to respect it. Two tests change process-wide
 * state, the calendar clock and the C locale, and put it back before they end.
 */
#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include "framework/core/archive.h"
#include "framework/core/calendarclock.h"
#include "framework/core/datetime.h"

TEST(DateTime, NegativeDayCountsAreContinuous) {
    // The fraction counts forward from midnight on either side of zero: -1.25 is day -1 at 06:00
    // and 0.25 is day 0 at 06:00. They are therefore exactly one day apart, although plain
    // subtraction of the numbers gives 1.5.
    COleDateTime before(-1.25), after(0.25);
    EXPECT_DOUBLE_EQ((after - before).GetTotalDays(), 1.0);
    EXPECT_TRUE(before < after);
    EXPECT_EQ(before + COleDateTimeSpan(1.0), after);
    EXPECT_DOUBLE_EQ((after - COleDateTimeSpan(1.0)).m_dt, -1.25);
    // Day -2 at 18:00 plus twelve hours is day -1 at 06:00, which is written -1.25 and not -2.25.
    EXPECT_DOUBLE_EQ((COleDateTime(-2.75) + COleDateTimeSpan(0.5)).m_dt, -1.25);
    EXPECT_EQ(COleDateTime(-1.25).GetHour(), 6);
}

TEST(DateTime, ComparisonsHonourTheStatus) {
    COleDateTime null1, null2, invalid(3.0), valid(3.0);
    null1.SetStatus(COleDateTime::null);
    null2.SetStatus(COleDateTime::null);
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(null1, null2);
    EXPECT_NE(null1, valid);
    EXPECT_NE(invalid, valid);
    // The values lie below, at and above the invalid date's own count of 3.0, so no ordering can
    // come out true by way of the number. The null date shows that the other side's status makes
    // no difference.
    for (const COleDateTime& other : {COleDateTime(0.0), COleDateTime(3.0), COleDateTime(9.0), null1}) {
        EXPECT_FALSE(invalid < other);
        EXPECT_FALSE(invalid > other);
        EXPECT_FALSE(invalid <= other);
        EXPECT_FALSE(other >= invalid);
    }
    EXPECT_EQ((invalid + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((valid - invalid).GetStatus(), COleDateTimeSpan::invalid);
}

TEST(DateTime, FormatsWithoutLeadingZeros) {
    COleDateTime d(2006, 3, 4, 7, 5, 9);
    EXPECT_EQ(d.Format("%#m/%#d"), "3/4");
    EXPECT_EQ(d.Format("%#m/%#d/%y"), "3/4/06");
    EXPECT_EQ(d.Format("%m/%d/%Y, %H:%M:%S"), "03/04/2006, 07:05:09");
    EXPECT_EQ(d.Format("%#H:%#M:%#S 100%%"), "7:5:9 100%");
    // January and February 2006 give 31 + 28 days, and 4 March makes 63.
    EXPECT_EQ(d.GetDayOfYear(), 63);
    EXPECT_EQ(d.GetDayOfWeek(), 7);  // a Saturday
}

TEST(DateTimeSpan, Parts) {
    COleDateTimeSpan span(2, 3, 4, 5);
    EXPECT_EQ(span.GetDays(), 2);
    EXPECT_EQ(span.GetHours(), 3);
    EXPECT_EQ(span.GetMinutes(), 4);
    EXPECT_EQ(span.GetSeconds(), 5);
    EXPECT_DOUBLE_EQ(COleDateTimeSpan(1.5).GetTotalHours(), 36.0);
    EXPECT_TRUE(COleDateTimeSpan(1.0) < COleDateTimeSpan(2.0));
}

TEST(DateTime, StoredFormIsStatusThenDays) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        COleDateTime d(2.5);
        d.SetStatus(COleDateTime::null);
        StoreDate(ar, d);
        // The cast fixes the width at four bytes, so this hand-written record has the same layout
        // as a stored date and LoadDate can read it.
        ar << std::int32_t(7) << 1.0;  // a status from nowhere
        ar.Close();
    }
    // Each record is a 4-byte status and an 8-byte day count, so two take 24 bytes. The first byte
    // is the low byte of the null status, stored as 2.
    ASSERT_EQ(file.Data().size(), 24u);
    EXPECT_EQ(file.Data()[0], 2);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    COleDateTime a, b;
    LoadDate(ar, a);
    LoadDate(ar, b);
    EXPECT_EQ(a.GetStatus(), COleDateTime::null);
    EXPECT_DOUBLE_EQ(a.m_dt, 2.5);
    EXPECT_EQ(b.GetStatus(), COleDateTime::invalid);
}

// Day counts from damaged files: beyond the calendar they split to day 0 and format to nothing, and a
// stored valid date beyond it refuses the file.
TEST(DateTime, DayCountsBeyondTheCalendarHoldNoDate) {
    // 2958466 is the day after 31 December 9999 and -657435 the day before 1 January 100, so both
    // lie just one day outside the range. The last two expectations of this test take the end days
    // themselves, which must still work.
    for (double days : {1.4e43, -1.4e43, 2958466.0, -657435.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(days);
        const COleDateTime d(days);
        EXPECT_EQ(d.Format("%m/%d/%Y"), "");
        EXPECT_EQ(d.GetYear(), 1899);
        EXPECT_EQ(d.GetDay(), 30);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            StoreDate(ar, d);
            ar.Close();
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        COleDateTime back;
        EXPECT_THROW(LoadDate(ar, back), CArchiveException);
    }
    EXPECT_EQ(COleDateTime(2958465.5).Format("%m/%d/%Y %H"), "12/31/9999 12");
    EXPECT_EQ(COleDateTime(-657434.0).GetYear(), 100);
}

TEST(DateTime, EveryStampReadsTheCalendarClockATestSets) {
    const std::time_t fixed = CTime(2026, 3, 14, 10, 30, 15).GetTime();
    // Both date classes read this one clock. It stays in force for the whole process until it is
    // replaced, so the test must hand back the system clock with nullptr.
    SetCalendarClock([fixed] { return fixed; });
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), fixed);
    EXPECT_EQ(COleDateTime::GetCurrentTime(), COleDateTime(2026, 3, 14, 10, 30, 15));
    SetCalendarClock(nullptr);
    // The margin of about twenty years lets the test pass on a machine whose clock is behind the
    // fixed date.
    EXPECT_GT(CTime::GetCurrentTime().GetTime(), fixed - 86400 * 366 * 20) << "the system's again";
    EXPECT_NE(CTime::GetCurrentTime().GetTime(), fixed);
}

namespace {
struct ParseCase {
    const char* text;
    DWORD flags;
    int monthFirst[6];  // year, month, day, hour, minute, second; year 0: invalid
    int dayFirst[6];
};

// Parses one text in one field order and compares the outcome with the expected fields. The ASSERT
// leaves only this helper, so the caller goes on to its remaining cases.
void ExpectParsed(const ParseCase& c, DateOrder order, const int (&want)[6]) {
    COleDateTime d;
    bool ok = d.ParseDateTime(c.text, c.flags, order);
    SCOPED_TRACE(c.text);
    if (want[0] == 0) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(d.GetStatus(), COleDateTime::invalid);
        return;
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(d, COleDateTime(want[0], want[1], want[2], want[3], want[4], want[5]));
}
}  // namespace

TEST(DateTime, ParsesInTheLocaleOrder) {
    // An expectation of {0} fills all six fields with zero, and year 0 marks a refusal. Two-digit
    // years turn over between 29 and 30: 29 is 2029 and 30 is 1930. With AM or PM the hour must
    // fit a 12-hour clock, so 12:00:01 am is hour 0 and 13:00 PM is refused. Text left over after
    // the date, even a single comma, refuses the whole string.
    const ParseCase cases[] = {
        {"03/14/2006, 10:30:00", 0, {2006, 3, 14, 10, 30, 0}, {0}},
        {"14/03/2006", 0, {0}, {2006, 3, 14, 0, 0, 0}},
        {"3/4/06", 0, {2006, 3, 4, 0, 0, 0}, {2006, 4, 3, 0, 0, 0}},
        {"3/4/45", 0, {1945, 3, 4, 0, 0, 0}, {1945, 4, 3, 0, 0, 0}},
        {"3/4/29", 0, {2029, 3, 4, 0, 0, 0}, {2029, 4, 3, 0, 0, 0}},
        {"3/4/30", 0, {1930, 3, 4, 0, 0, 0}, {1930, 4, 3, 0, 0, 0}},
        {"3-4-2006 1:05 PM", 0, {2006, 3, 4, 13, 5, 0}, {2006, 4, 3, 13, 5, 0}},
        {"3.4.2006 12:00:01 am", 0, {2006, 3, 4, 0, 0, 1}, {2006, 4, 3, 0, 0, 1}},
        {"3/4/2006 13:00 PM", 0, {0}, {0}},
        {"3/4/2006 10:30", COleDateTime::dateOnly, {0}, {0}},
        {"3/4/2006", COleDateTime::dateOnly, {2006, 3, 4, 0, 0, 0}, {2006, 4, 3, 0, 0, 0}},
        {"", 0, {0}, {0}},
        {"abc", 0, {0}, {0}},
        {"02/30/2006", 0, {0}, {0}},
        {"3/4/2006 10:30 x", 0, {0}, {0}},
        {"3/4/2006,", 0, {0}, {0}},
        {"3/4/206", 0, {0}, {0}},
        {"3/4", 0, {0}, {0}},
    };
    for (const ParseCase& c : cases) {
        ExpectParsed(c, DateOrder::monthFirst, c.monthFirst);
        ExpectParsed(c, DateOrder::dayFirst, c.dayFirst);
    }
}

TEST(DateTime, CLocalePutsTheMonthFirst) {
    const char* saved = std::setlocale(LC_TIME, nullptr);
    // Copied because a later setlocale call may overwrite the string that the pointer refers to.
    std::string keep = saved ? saved : "C";
    std::setlocale(LC_TIME, "C");
    EXPECT_EQ(LocaleDateOrder(), DateOrder::monthFirst);
    std::setlocale(LC_TIME, keep.c_str());
}
