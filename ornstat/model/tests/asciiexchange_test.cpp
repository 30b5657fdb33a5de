// The text import's line reading and the ASCII export's lines, and the one read back by the other.
#include <gtest/gtest.h>
#include <sstream>
#include "ornstat/model/asciiexport.h"
#include "ornstat/model/asciiimport.h"

namespace {
// A fixed clock reading, so that the date given to a record whose line has none can be compared
// exactly.
const COleDateTime kNow(2007, 1, 2, 8, 9, 10);

COrnStatObject* Header(COrnStatDb& db, const char* name, int subgroupSize = 1) {
    auto* h = new COrnStatObject;
    h->name = name;
    h->subgroupSize = subgroupSize;
    db.Headers().AddTail(h);
    return h;
}

// The text fields all differ, so two columns swapped by the writer would show up in the expected
// line.
void AddPin(COrnStatObject& h) {
    h.AddRecord(1.25, "C1", 0, COleDateTime(2006, 3, 14, 10, 30, 0), "SMITH", "17", "F1", "F2", "F3", 1);
}

// Splits at CR LF and fails the test when text is left after the last one. An empty text gives no
// lines, while "a\r\n\r\n" gives "a" and "", which is how the blank line after a header's records
// appears in the expectations below.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "every line ends with CR LF";
    return lines;
}

// Expects the export to run to its end; a test that stops it halfway has to call Write itself.
std::string Export(const CAsciiExport& writer, const COrnStatDb& db) {
    std::ostringstream out;
    EXPECT_TRUE(writer.Write(out, db));
    return out.str();
}
}  // namespace

TEST(AsciiImport, AnExportedLineGivesItsFields) {
    CImportLine line;
    // The order is value, date, time, serial number, operator, the three fixtures and the code.
    // There is no feature name in front, because a line has to begin with its number.
    ASSERT_TRUE(ParseImportLine("1.2500, 03/14/2006, 10:30:00, 17, SMITH, F1, F2, F3, C1", kNow, line));
    EXPECT_DOUBLE_EQ(line.value, 1.25);
    EXPECT_EQ(line.date, COleDateTime(2006, 3, 14, 10, 30, 0));
    EXPECT_EQ(line.serialNumber, "17");
    EXPECT_EQ(line.operatorName, "SMITH");
    EXPECT_EQ(line.fixture1, "F1");
    EXPECT_EQ(line.fixture2, "F2");
    EXPECT_EQ(line.fixture3, "F3");
}

TEST(AsciiImport, LineForms) {
    // A line counts as data when a number starts at its very first character, so a leading blank,
    // a name or an empty line is refused. In "1.5-2" the number ends before the minus sign and the
    // rest up to the comma is skipped, so the date is still found. A value alone takes the date
    // passed as now, and a date without a time means midnight.
    struct Case {
        const char* text;
        bool value;
        double number;
        COleDateTime date;
        COleDateTime::DateTimeStatus status;
    } cases[] = {
        {"2.5", true, 2.5, kNow, COleDateTime::valid},
        {"3.75, 03/15/2006", true, 3.75, COleDateTime(2006, 3, 15, 0, 0, 0), COleDateTime::valid},
        {"1.5-2, 03/15/2006", true, 1.5, COleDateTime(2006, 3, 15, 0, 0, 0), COleDateTime::valid},
        {" 1.0, 03/15/2006", false, 0, kNow, COleDateTime::valid},
        {"PIN, 1.0", false, 0, kNow, COleDateTime::valid},
        {"", false, 0, kNow, COleDateTime::valid},
    };
    for (const Case& c : cases) {
        CImportLine line;
        EXPECT_EQ(ParseImportLine(c.text, kNow, line), c.value) << c.text;
        // The other columns of a refused case are mere fillers.
        if (!c.value) continue;
        EXPECT_DOUBLE_EQ(line.value, c.number) << c.text;
        EXPECT_EQ(line.date, c.date) << c.text;
        EXPECT_EQ(line.date.GetStatus(), c.status) << c.text;
    }
}

TEST(AsciiImport, ABadDateStaysInvalidWhenATimeFollows) {
    CImportLine line;
    // Month 13 and day 45 can't form a date. The valid time behind them must not turn the result
    // into a valid one, and the fields after it must still be read.
    ASSERT_TRUE(ParseImportLine("1.0, 13/45/2006, 10:30:00, 17", kNow, line));
    EXPECT_EQ(line.date.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(line.serialNumber, "17");
}

TEST(AsciiImport, TimesOfDayAlone) {
    COleDateTime time;
    ASSERT_TRUE(ParseTimeOfDay("10:30:15", time));
    // A time alone is the fraction of a day with day part 0: 37815 seconds / 86400 is about
    // 0.4377.
    EXPECT_DOUBLE_EQ(time.m_dt, (10 * 3600 + 30 * 60 + 15) / 86400.0);
    ASSERT_TRUE(ParseTimeOfDay("2:05 PM", time));
    EXPECT_EQ(time.GetHour(), 14);
    // Refused are an empty text, an hour above 23, an hour without minutes, a time with a date in
    // front and one with a stray letter behind.
    for (const char* bad : {"", "25:00", "10", "03/14/2006 10:30", "10:3x"})
        EXPECT_FALSE(ParseTimeOfDay(bad, time)) << bad;
}

TEST(AsciiImport, SubgroupLinesGiveEveryNumber) {
    EXPECT_EQ(ParseSubgroupLine("1.1, 1.2, 1.3"), (std::vector<double>{1.1, 1.2, 1.3}));
    // Digits in a label count as a measurement too, so "SUB 1" yields the value 1.
    EXPECT_EQ(ParseSubgroupLine("SUB 1"), (std::vector<double>{1}));
    // An exponent is taken when digits follow the e: 2.5E+2 is 250, but "4e" is just 4.
    EXPECT_EQ(ParseSubgroupLine("1e-3, 2.5E+2 4e"), (std::vector<double>{0.001, 250, 4}));
    EXPECT_TRUE(ParseSubgroupLine("no numbers").empty());
}

TEST(AsciiImport, ReadingStopsAtTheFirstLineAfterTheDataAndSortsByRecordNumber) {
    COrnStatDb db;
    COrnStatObject* h = Header(db, "PIN");
    // The existing numbers are out of order on purpose. New records continue from the highest, 40,
    // and not from the last in the list, 12; the final sort then has to bring 12 to the front.
    h->AddRecord(9, "", 0, kNow, "", "", "", "", "", 40);
    h->AddRecord(8, "", 0, kNow, "", "", "", "", "", 12);
    // The title is passed over because no data has come yet. After 1.0 and 2.0 the blank line ends
    // the data, so 3.0 is not read and the count is 2.
    std::istringstream in("title\r\n1.0\r\n2.0\r\n\r\n3.0\r\n");
    CAsciiImport import;
    import.now = [] { return kNow; };
    std::vector<int> numbers;
    import.added = [&](const COrnStatData& r) { numbers.push_back(r.recordNumber); };
    EXPECT_EQ(import.Read(in, *h), 2);
    EXPECT_TRUE(import.sorted);
    EXPECT_EQ(numbers, (std::vector<int>{41, 42}));
    std::vector<int> order;
    for (POSITION pos = h->GetRecords()->GetHeadPosition(); pos;)
        order.push_back(static_cast<COrnStatData*>(h->GetRecords()->GetNext(pos))->recordNumber);
    EXPECT_EQ(order, (std::vector<int>{12, 40, 41, 42}));
}

TEST(AsciiImport, SubgroupReadingTakesOneTimePerLine) {
    COrnStatDb db;
    COrnStatObject* h = Header(db, "PIN");
    std::istringstream in("1.1, 1.2, 1.3\nSUB 1\n");
    CAsciiImport import;
    import.subgroups = true;
    // Each call of the clock moves it on by a day. Equal dates within the first line therefore
    // show that its three values share one reading, and the different date of the fourth record
    // shows that the next line took a new one.
    int calls = 0;
    import.now = [&] { return kNow + COleDateTimeSpan(++calls); };
    EXPECT_EQ(import.Read(in, *h), 4);
    std::vector<COleDateTime> dates;
    for (POSITION pos = h->GetRecords()->GetHeadPosition(); pos;)
        dates.push_back(static_cast<COrnStatData*>(h->GetRecords()->GetNext(pos))->GetDateTime());
    EXPECT_EQ(dates[0], dates[2]);
    EXPECT_NE(dates[2], dates[3]);
    EXPECT_DOUBLE_EQ(static_cast<COrnStatData*>(h->GetRecords()->GetTail())->GetValue(), 1);
}

TEST(AsciiImport, ALineWithAValueThatIsNoFiniteNumberIsLeftOutWhole) {
    struct Case {
        bool subgroups;
        const char* text;
        std::vector<double> values;
        std::vector<CString> refused;
    } cases[] = {
        {false, "Title Information\n1.5\nInfinity\n2.5\n", {1.5, 2.5}, {"line 3, value 1: \"Infinity\" is not a finite number"}},
        {true, "1.1, 1e999, 1.3\nSUB 2\n", {2}, {"line 1, value 2: \"1e999\" is not a finite number"}},
        {true, "1.1 -NaN\n2.2 inf\n3.3 info\n", {3.3}, {"line 1, value 2: \"-NaN\" is not a finite number",
                                                         "line 2, value 2: \"inf\" is not a finite number"}},
    };
    for (const Case& c : cases) {
        // A fresh database and importer per case keep records and refusals from carrying over.
        COrnStatDb db;
        COrnStatObject* h = Header(db, "PIN");
        std::istringstream in(c.text);
        CAsciiImport import;
        import.subgroups = c.subgroups;
        import.now = [] { return kNow; };
        import.Read(in, *h);
        std::vector<double> values;
        for (POSITION pos = h->GetRecords()->GetHeadPosition(); pos;)
            values.push_back(static_cast<COrnStatData*>(h->GetRecords()->GetNext(pos))->GetValue());
        EXPECT_EQ(values, c.values) << c.text;
        EXPECT_EQ(import.refused, c.refused) << c.text;
    }
}

TEST(AsciiExport, PlainLinesWithEveryField) {
    COrnStatDb db;
    AddPin(*Header(db, "PIN"));
    // A header without records still writes its closing blank line. The expected text therefore
    // ends with two empty lines, one for PIN and one for EMPTY.
    Header(db, "EMPTY");
    CAsciiExport writer;
    EXPECT_EQ(Lines(Export(writer, db)),
              (std::vector<std::string>{"PIN, 1.2500, 03/14/2006, 10:30:00, 17, SMITH, F1, F2, F3, C1", "", ""}));
}

TEST(AsciiExport, FieldsLeftOutAndSpecialDates) {
    COrnStatDb db;
    COrnStatObject* h = Header(db, "PIN");
    AddPin(*h);
    // A valid date fills two columns, date and time, but a null date leaves one empty column and
    // an invalid one writes its text in one. The line "2.0000, , a;b, " is thus value, date,
    // serial number and operator. The comma inside the serial number becomes a semicolon, as a
    // comma would split the field.
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    h->AddRecord(2, "", 0, none, "", "a,b", "", "", "", 2);
    COleDateTime bad;
    bad.SetStatus(COleDateTime::invalid);
    h->AddRecord(3, "", 0, bad, "", "", "", "", "", 3);
    CAsciiExport writer;
    writer.settings.featureId = false;
    writer.settings.fixtures = false;
    writer.settings.codes = false;
    EXPECT_EQ(Lines(Export(writer, db)),
              (std::vector<std::string>{"1.2500, 03/14/2006, 10:30:00, 17, SMITH", "2.0000, , a;b, ",
                                        "3.0000, Invalid DateTime, , ", ""}));
    // With the switches off just the value is left, and the blank line after the records remains.
    writer.settings = {false, false, false, false, false, false, false};
    EXPECT_EQ(Lines(Export(writer, db)), (std::vector<std::string>{"1.2500", "2.0000", "3.0000", ""}));
}

TEST(AsciiExport, SubgroupLinesHoldTheSubgroupSize) {
    COrnStatDb db;
    COrnStatObject* h = Header(db, "PIN", 5);
    // Twelve records in subgroups of 5 make lines of 5, 5 and 2; the incomplete last subgroup is
    // written too.
    for (int i = 1; i <= 12; ++i) h->AddRecord(i, "", 0, kNow, "", "", "", "", "", i);
    CAsciiExport writer;
    writer.settings = {false, false, false, false, false, false, true};
    // On these subgroup lines precision 2 shows three decimals: 1 is written as 1.000.
    writer.precision = 2;
    std::vector<int> counted;
    writer.begin = [&](int n) { counted.push_back(n); };
    // Returning true lets the export go on. The counts show begin called once with the total, 12,
    // and step once per record with numbers from 1, even though five records share a line.
    writer.step = [&](int k, const CString&) {
        counted.push_back(k);
        return true;
    };
    EXPECT_EQ(Lines(Export(writer, db)),
              (std::vector<std::string>{"1.000, 2.000, 3.000, 4.000, 5.000", "6.000, 7.000, 8.000, 9.000, 10.000",
                                        "11.000, 12.000", ""}));
    EXPECT_EQ(counted, (std::vector<int>{12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(AsciiExport, TheRestrictionAndAStopWriteOnlyWhatTheyAllow) {
    COrnStatDb db;
    AddPin(*Header(db, "PIN"));
    AddPin(*Header(db, "BORE"));
    CAsciiExport writer;
    writer.restriction = "BORE";
    EXPECT_EQ(Lines(Export(writer, db)).front().substr(0, 5), "BORE,");
    // The restriction is case-sensitive, and a header it leaves out writes nothing, not even the
    // blank line.
    writer.restriction = "bore";
    EXPECT_EQ(Export(writer, db), "");
    writer.restriction.clear();
    // Refusing the first step ends the export after the record in hand: one line comes out, with
    // neither the header's blank line nor the second header.
    writer.step = [](int, const CString&) { return false; };
    std::ostringstream out;
    EXPECT_FALSE(writer.Write(out, db));
    EXPECT_EQ(Lines(out.str()).size(), 1u) << "the current line is finished";
}

TEST(AsciiExchange, AnExportReadsBackWithItsValuesDatesAndTexts) {
    COrnStatDb db;
    COrnStatObject* h = Header(db, "PIN");
    h->AddRecord(1.25, "C1", 0, COleDateTime(2006, 3, 14, 10, 30, 0), "SMITH, J", "17", "F1", "", "F3", 1);
    h->AddRecord(-0.5, "", 0, COleDateTime(2006, 3, 15, 23, 59, 59), "", "18", "", "F2", "", 2);
    CAsciiExport writer;
    // The name has to be left out, since a line that starts with text is not read as data.
    writer.settings.featureId = false;
    // Four decimals hold 1.25 and -0.5 exactly, so the values can be compared after the round
    // trip.
    writer.precision = 4;
    std::istringstream in(Export(writer, db));
    COrnStatObject back;
    // The blank line that closes the header's records ends the reading, which gives 2. This count
    // also guards the loop below, which would quietly stop at the shorter list.
    EXPECT_EQ(CAsciiImport().Read(in, back), 2);
    POSITION a = h->GetRecords()->GetHeadPosition(), b = back.GetRecords()->GetHeadPosition();
    while (a && b) {
        auto* x = static_cast<COrnStatData*>(h->GetRecords()->GetNext(a));
        auto* y = static_cast<COrnStatData*>(back.GetRecords()->GetNext(b));
        EXPECT_DOUBLE_EQ(y->GetValue(), x->GetValue());
        EXPECT_EQ(y->GetDateTime(), x->GetDateTime());
        EXPECT_EQ(y->GetSerialNumber(), x->GetSerialNumber());
        // The comma was written as a semicolon and is not turned back, so this operator returns as
        // "SMITH; J". Empty fixtures keep their columns, or F3 would slide into the place of the
        // second.
        EXPECT_EQ(y->GetOperator(), x->GetOperator() == "SMITH, J" ? "SMITH; J" : x->GetOperator());
        EXPECT_EQ(y->GetFixture1(), x->GetFixture1());
        EXPECT_EQ(y->GetFixture2(), x->GetFixture2());
        EXPECT_EQ(y->GetFixture3(), x->GetFixture3());
    }
}
