/*
 * Checks the in-memory behaviour of characteristics and their records without touching a file:
 * trimming, sorting, links, fixture filters, copying, date and value texts, day statistics and
 * lookup. Tests build a COrnStatObject through AddRecord, call one operation and compare return
 * values and remaining records. AddValues and Values fill and read the record list, whose order
 * matters because several operations work from its head.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include "ornstat/model/ornstatdata.h"

namespace {
// Values count from 0 and record numbers from 1; the dates rise by a day per record.
void AddValues(COrnStatObject& h, int count) {
    for (int i = 0; i < count; ++i) h.AddRecord(i, "", 0, COleDateTime(40000.0 + i), "", "", "", "", "", i + 1);
}

// A header without records has a null list, which reads as an empty vector.
std::vector<double> Values(const COrnStatObject& h) {
    std::vector<double> v;
    if (h.records)
        for (POSITION pos = h.records->GetHeadPosition(); pos;)
            v.push_back(static_cast<COrnStatData*>(h.records->GetNext(pos))->value);
    return v;
}
}  // namespace

TEST(OrnStatObject, KeepLastRemovesFromTheHead) {
    COrnStatObject few, many;
    AddValues(few, 3);
    AddValues(many, 8);
    EXPECT_EQ(few.KeepLast(5), 0);
    // Of the values 0 to 7 the three at the head go, and the return value is the number removed. A
    // list already shorter than the limit is left alone.
    EXPECT_EQ(many.KeepLast(5), 3);
    EXPECT_EQ(Values(many), (std::vector<double>{3, 4, 5, 6, 7}));
    COrnStatDb db;
    EXPECT_EQ(db.KeepLastAll(-1), 0);
}

// Records are taken from the head until one is not before the limit. With day offsets 1, 2, 5, 1,
// 3 and limit 3, the first two go and 5 ends the pass, so the second 1 stays although it is older.
// In an unsorted list old records can thus survive.
TEST(OrnStatObject, DeleteBeforeStopsAtTheFirstLaterRecord) {
    COrnStatObject h;
    for (double d : {1.0, 2.0, 5.0, 1.0, 3.0}) h.AddRecord(d, "", 0, COleDateTime(40000.0 + d), "", "", "", "", "", 1);
    EXPECT_EQ(h.DeleteBefore(COleDateTime(40003.0)), 2);
    EXPECT_EQ(Values(h), (std::vector<double>{5, 1, 3}));
}

TEST(OrnStatObject, SortByOperatorOrdersEmptyOnesByRecordNumber) {
    COrnStatObject h;
    const struct { const char* op; int number; } rows[] = {{"", 3}, {"Bo", 1}, {"", 1}, {"Al", 2}};
    for (const auto& r : rows) h.AddRecord(r.number, "", 0, COleDateTime(40000.0), r.op, "", "", "", "", r.number);
    // An unknown sort key leaves the records in the order they were added.
    h.SortRecords(12345);
    EXPECT_EQ(Values(h), (std::vector<double>{3, 1, 1, 2}));
    // Records without an operator come first, and among them the number decides: 1 before 3. Named
    // operators follow alphabetically.
    h.SortRecords(COrnStatObject::kSortByOperator);
    std::vector<std::pair<CString, int>> order;
    for (POSITION pos = h.records->GetHeadPosition(); pos;) {
        auto* r = static_cast<COrnStatData*>(h.records->GetNext(pos));
        order.emplace_back(r->operatorName, r->recordNumber);
    }
    EXPECT_EQ(order, (std::vector<std::pair<CString, int>>{{"", 1}, {"", 3}, {"Al", 2}, {"Bo", 1}}));
}

TEST(OrnStatObject, LinksAndRecordNumbers) {
    COrnStatObject h;
    EXPECT_EQ(h.GetMaxRecordNumber(), 0);
    EXPECT_EQ(h.SetLink(1, "/a.OZQ", 1), 1);
    // The 0 returned means that no link 2 was made, so the next free number is still 2.
    EXPECT_EQ(h.SetLink(2, "/a.OZQ", 0), 0);
    EXPECT_EQ(h.GetNextLinkNumber(), 2);
    // The date is set to something other than zero so that the next SetLink can be seen to reset
    // it along with the path.
    h.GetLink(1)->lastUpdate = COleDateTime(5.0);
    EXPECT_EQ(h.SetLink(1, "/b.OZQ", 0), 1);
    EXPECT_EQ(h.GetLink(1)->path, "/b.OZQ");
    EXPECT_EQ(h.GetLink(1)->lastUpdate, COleDateTime(0.0));
    EXPECT_EQ(h.GetLink(2), nullptr);
    h.RemoveLink(1);
    EXPECT_EQ(h.GetNextLinkNumber(), 1);
    // The maximum may be negative: 0 is the answer for no records, not a lower bound.
    h.AddRecord(1, "", 0, COleDateTime(1.0), "", "", "", "", "", -4);
    EXPECT_EQ(h.GetMaxRecordNumber(), -4);
}

TEST(OrnStatData, FixturesAndFilter) {
    COrnStatData r;
    EXPECT_EQ(r.FormatFixtures(), "");
    r.fixture1 = "A";
    r.fixture2 = "B";
    r.fixture3 = "C";
    EXPECT_EQ(r.FormatFixtures(), "[ A \\ B \\ C ]");

    // NONE accepts an empty fixture and ANY accepts everything. With andMode all three filters
    // must match, otherwise one is enough. Names compare by case, so f1 does not satisfy F1. The
    // loop below sets the third fixture to z, which F3 never matches.
    const struct {
        const char* f1; const char* f2; const char* f3; bool andMode;
        const char* fixture1; const char* fixture2; bool passes;
    } cases[] = {
        {"NONE", "ANY", "ANY", true, "", "x", true},
        {"NONE", "ANY", "ANY", true, "F1", "x", false},
        {"NONE", "ANY", "ANY", false, "F1", "x", true},
        {"F1", "F2", "ANY", false, "f1", "f2", true},  // "ANY" matches, and one match is enough
        {"F1", "F2", "F3", false, "F1", "x", true},
        {"F1", "F2", "F3", false, "x", "F2", true},
        {"F1", "F2", "F3", false, "f1", "f2", false},
        {"ANY", "ANY", "ANY", true, "x", "y", true},
    };
    for (const auto& c : cases) {
        COrnStatData d;
        d.fixture1 = c.fixture1;
        d.fixture2 = c.fixture2;
        d.fixture3 = "z";
        EXPECT_EQ(d.MatchesFixtureFilter(c.f1, c.f2, c.f3, c.andMode), c.passes) << c.f1 << c.f2 << c.andMode << c.fixture1;
    }
}

// Assignment carries over the settings, but the target's own two records are dropped and not
// replaced by those of the source. notCapturing ends at 0, neither kept nor copied.
TEST(OrnStatObject, CopyTakesSettingsNotRecords) {
    COrnStatObject a, b;
    a.name = "N";
    a.nominal = 2.5;
    a.flags.word = 1;
    a.notCapturing = 3;
    AddValues(a, 2);
    AddValues(b, 2);
    b = a;
    EXPECT_EQ(b.name, "N");
    EXPECT_EQ(b.nominal, 2.5);
    EXPECT_TRUE(b.flags.UsesManualLimits());
    EXPECT_EQ(b.notCapturing, 0);
    EXPECT_EQ(b.records, nullptr);
}

TEST(OrnStatObject, DatesAndTheirTexts) {
    COleDateTime null, invalid;
    null.SetStatus(COleDateTime::null);
    invalid.SetStatus(COleDateTime::invalid);
    // The status is looked at before the mode. Mode 1 gives the time alone, mode 2 gives month,
    // day and year followed by the time.
    EXPECT_EQ(FormatDate(null, 2), "");
    EXPECT_EQ(FormatDate(invalid, 0), "Invalid DateTime");
    EXPECT_EQ(FormatDate(COleDateTime(2006, 3, 4, 5, 6, 7), 2), "03/04/2006, 05:06:07");
    EXPECT_EQ(FormatDate(COleDateTime(2006, 3, 4, 5, 6, 7), 1), "05:06:07");

    COrnStatObject h;
    h.AddRecord(1, "", 0, COleDateTime(2006, 3, 4, 5, 0, 0), "", "", "", "", "", 1);
    // This is the earliest date, but the negative record number keeps it out of the span, which
    // starts on 4 March.
    h.AddRecord(1, "", 0, COleDateTime(2006, 1, 1, 5, 0, 0), "", "", "", "", "", -1);
    h.AddRecord(1, "", 0, COleDateTime(2006, 3, 9, 5, 0, 0), "", "", "", "", "", 2);
    EXPECT_EQ(h.FormatDateSpan(), "03/04/2006 - 03/09/2006");
    // The start lies after the end. Such a range excludes nothing, so even a day in 1899 passes.
    // In the ordered range further down, the end itself belongs to the range.
    h.SetDateRange(COleDateTime(2006, 3, 5, 0, 0, 0), COleDateTime(2006, 3, 1, 0, 0, 0), true);
    EXPECT_TRUE(h.IsInDateRange(COleDateTime(1.0)));
    h.SetDateRange(COleDateTime(2006, 3, 1, 0, 0, 0), COleDateTime(2006, 3, 5, 0, 0, 0), true);
    EXPECT_FALSE(h.IsInDateRange(COleDateTime(2006, 3, 9, 0, 0, 0)));
    EXPECT_TRUE(h.IsInDateRange(COleDateTime(2006, 3, 5, 0, 0, 0)));
}

TEST(OrnStatObject, DayStatistics) {
    COrnStatObject h;
    COleDateTime base(2006, 3, 1, 10, 0, 0);
    // Daily averages are 2, 0, 5 and 6, and daily ranges 2, 0, 0 and 4. Day 1 has just the
    // left-out record added below and so counts as empty.
    const struct { int day; double value; const char* note; } rows[] = {
        {0, 1, ""}, {0, 3, "X"}, {2, 5, ""}, {3, 4, ""}, {3, 8, ""}};
    for (const auto& r : rows) h.AddRecord(r.value, r.note, 0, base + COleDateTimeSpan(double(r.day)), "", "", "", "", "", 1);
    h.AddRecord(100, "", 0, base + COleDateTimeSpan(1.0), "", "", "", "", "", -1);  // left out
    EXPECT_DOUBLE_EQ(h.DayAverage(base), 2.0);
    EXPECT_DOUBLE_EQ(h.DayRange(base + COleDateTimeSpan(3.0)), 4.0);
    EXPECT_DOUBLE_EQ(h.DayRange(base + COleDateTimeSpan(1.0)), 0.0);  // empty day
    EXPECT_DOUBLE_EQ(h.DayAverage(base + COleDateTimeSpan(1.0)), 0.0);
    EXPECT_EQ(h.DayHasNote(base), 1);
    EXPECT_EQ(h.DayHasNote(base + COleDateTimeSpan(2.0)), 0);
    double average, range;
    // Three days centred on day 1 take in days 0 to 2: averages (2 + 0 + 5) / 3, ranges (2 + 0 +
    // 0) / 3. The empty day adds 0 but still counts in the divisor.
    h.MovingStatistics(base + COleDateTimeSpan(1.0), 3, average, range);
    EXPECT_NEAR(average, 7.0 / 3.0, 1e-12);
    EXPECT_NEAR(range, 2.0 / 3.0, 1e-12);
    // With an even count the extra day lies before the centre: days -1 to 2 give 7 / 4. Reaching
    // forward to day 3 instead would give 13 / 4.
    h.MovingStatistics(base + COleDateTimeSpan(1.0), 4, average, range);
    EXPECT_NEAR(average, 7.0 / 4.0, 1e-12);
    h.MovingStatistics(base + COleDateTimeSpan(30.0), 3, average, range);
    EXPECT_EQ(average, 0.0);
}

TEST(OrnStatData, ValuesReadAsPrintfWritesThemAtEveryScale) {
    const double values[] = {0.0, -0.0, 0.125, 2.5, -2.5, 2.0 / 3, -123.456789, 1e-300, 4.9e-324, 1e15 + 0.5,
                             1e22, 1.7976931348623157e308, -1.7976931348623157e308, HUGE_VAL, -HUGE_VAL, NAN};
    COrnStatData r;
    for (double v : values) {
        r.value = v;
        for (int places : {0, 1, 4, 9, 17, 30, 64, 65}) {
            // The largest double has 309 digits; with sign, point and 65 places that is 376
            // characters, so 512 is enough.
            char expected[512];
            // The C library sets the expectation, including the sign of -0.0, ties such as 2.5 at
            // no places, and the texts for infinity and NaN.
            std::snprintf(expected, sizeof expected, "%.*f", places, v);
            EXPECT_EQ(r.FormatValue(places), expected) << v << " to " << places << " places";
        }
    }
}

TEST(OrnStatData, TextsAndDays) {
    COrnStatData r;
    r.value = 2.0 / 3;
    // Without an argument the value is written to five places.
    EXPECT_EQ(r.FormatValue(), "0.66667");
    EXPECT_EQ(r.FormatValue(2), "0.67");
    // With no comment the argument itself comes back; once there is one, the answer is 1.
    EXPECT_EQ(r.HasComment(7), 7);
    r.comment = "A1, B2";
    EXPECT_EQ(r.HasComment(7), 1);
    r.date = COleDateTime(2006, 3, 4, 23, 59, 59);
    EXPECT_TRUE(r.IsSameDay(COleDateTime(2006, 3, 4, 0, 0, 0)));
    EXPECT_FALSE(r.IsSameDay(COleDateTime(2006, 3, 5, 0, 0, 0)));
    // Day and month agree here, so the year must be compared as well.
    EXPECT_FALSE(r.IsSameDay(COleDateTime(2007, 3, 4, 12, 0, 0)));
    r.date = COleDateTime(-1.25);  // 29 December 1899, 06:00
    // Before day 0 the fraction still counts forward from midnight: -1.25 and -1.75 are 06:00 and
    // 18:00 of the same day, and 0.25 is the day after.
    EXPECT_TRUE(r.IsSameDay(COleDateTime(-1.75)));
    EXPECT_FALSE(r.IsSameDay(COleDateTime(0.25)));
}

// Both records share value and date, so the serial number alone tells them apart. The probe's
// record number is left unset and plays no part in the match.
TEST(OrnStatObject, FindAndRemoveMatchValueDateAndSerial) {
    COrnStatObject h;
    COleDateTime when(40000.5);
    h.AddRecord(1.5, "", 0, when, "", "S1", "", "", "", 1);
    h.AddRecord(1.5, "", 0, when, "", "S2", "", "", "", 2);
    COrnStatData probe;
    probe.value = 1.5;
    probe.date = when;
    probe.serialNumber = "S2";
    ASSERT_NE(h.FindRecord(probe), nullptr);
    EXPECT_EQ(h.FindRecord(probe)->recordNumber, 2);
    EXPECT_TRUE(h.RemoveRecord(probe));
    EXPECT_FALSE(h.RemoveRecord(probe));
    EXPECT_EQ(h.GetRecordCount(), 1);
    // S1 is still in the list, but serial numbers compare by case.
    probe.serialNumber = "s1";
    EXPECT_EQ(h.FindRecord(probe), nullptr);
}
