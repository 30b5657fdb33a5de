// The ".OTR" layout byte by byte, the record sort, the day counts and bounds, and damaged files.
#include <gtest/gtest.h>
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "trackerfixture.h"

namespace {
class DatabaseTest : public TrackerTest {};

// A record's data as the file lays it out: five texts, six counts, stop and start, serial.
void RecordBytes(ByteWriter& w, const char* fixture3, const char* op, const char* reserved, int oot, int total,
                 double stop, double start, const char* serial) {
    w.Text(fixture3).Text("").Text("").Text(op).Text(reserved);
    // The counts run from OOT through three zeros to zone A and the total. With zones B, C and D
    // at zero, zone A is simply total - oot: 6 - 1 = 5 for the second record.
    w.U32(unsigned(oot)).U32(0).U32(0).U32(0).U32(unsigned(total - oot)).U32(unsigned(total));
    w.Date(stop).Date(start).Text(serial);
}

// The same content as GoldenBytes, built as objects: a header, then ANN's part with 0 of 5 out and
// bob's with 1 of 6 out. Any change here needs the matching change there and in golden.OTR.
std::unique_ptr<CTrackerDatabase> GoldenDatabase() {
    auto db = std::make_unique<CTrackerDatabase>();
    auto* header = new CTrackerHeaderAttrib;
    header->m_drawingNumber = "DWG-7";
    header->m_companyName = "Acme";
    header->m_partName = "Bracket";
    db->Add(header);
    for (int i = 0; i < 2; ++i) {
        auto* r = new CTrackerAttrib;
        r->m_fixture3 = i ? "F3" : "";
        r->m_operator = i ? "bob" : "ANN";
        r->m_reserved = i ? "" : "kept";
        r->m_ootCount = i;
        r->m_zoneDCount = r->m_zoneCCount = r->m_zoneBCount = 0;
        r->m_totalAttributes = 5 + i;
        r->m_zoneACount = r->m_totalAttributes - i;
        // The fraction is the time of day: .25 is 06:00 and the .5 of the stop is 12:00, and both
        // are exact in binary.
        r->m_startTime = COleDateTime(40000.25 + i);
        r->m_stopTime = COleDateTime(40000.5 + i);
        r->m_serialNumber = i ? "S2" : "S1";
        db->Add(r);
    }
    return db;
}

std::vector<BYTE> GoldenBytes() {
    ByteWriter w;
    // The element count covers the header as well as the two records.
    w.U16(3);
    // An object of a class not yet seen in the archive starts with the tag 0xFFFF, the class's
    // schema number, the length of its name and the name without a terminator.
    w.U16(0xFFFF).U16(0).U16(20).Raw("CTrackerHeaderAttrib").Text("DWG-7").Text("Acme").Text("Bracket");
    w.U16(0xFFFF).U16(0).U16(14).Raw("CTrackerAttrib");
    RecordBytes(w, "", "ANN", "kept", 0, 5, 40000.5, 40000.25, "S1");
    // A class already written is named by 0x8000 plus its index in the archive. Classes and
    // objects share one numbering: header class 1, header object 2, record class 3, first record
    // 4, so the second record refers to class 3.
    w.U16(0x8003);
    RecordBytes(w, "F3", "bob", "", 1, 6, 40001.5, 40001.25, "S2");
    return w.bytes;
}
}  // namespace

TEST_F(DatabaseTest, TheFileHoldsTheHandLaidLayoutAndLoadsBack) {
    auto db = GoldenDatabase();
    Write("GOLD", *db);
    EXPECT_EQ(Bytes("GOLD"), GoldenBytes());

    // The test data's golden file holds the same bytes.
    EXPECT_EQ(ReadWholeFile(TRACKER_TEST_DATA "/golden.OTR"), GoldenBytes());
    CopyTestData("golden.OTR", "HAND");
    auto loaded = Read("HAND");
    ASSERT_EQ(loaded->GetSize(), 3);
    EXPECT_EQ(loaded->GetDrawingNumber(), "DWG-7");
    EXPECT_EQ(loaded->GetCompanyName(), "Acme");
    EXPECT_EQ(loaded->GetPartName(), "Bracket");
    EXPECT_EQ(loaded->CountRecords(), 2);
    // The header takes index 0, so the two records are at 1 and 2.
    EXPECT_EQ(loaded->RecordAt(1)->m_reserved, "kept");
    EXPECT_EQ(loaded->RecordAt(2)->m_fixture3, "F3");
    EXPECT_EQ(loaded->RecordAt(2)->m_ootCount, 1);
    EXPECT_DOUBLE_EQ(loaded->RecordAt(2)->m_startTime.m_dt, 40001.25);
    // Storing what was loaded must give the same bytes, which shows that nothing in the file is
    // lost on the way through memory.
    Write("BACK", *loaded);
    EXPECT_EQ(Bytes("BACK"), GoldenBytes());
}

TEST_F(DatabaseTest, ReservedSurvivesCopyAndSort) {
    auto db = GoldenDatabase();
    db->SortRecords(CTrackerDatabase::kSortBySerial);
    CTrackerAttrib copy;
    copy.CopyFrom(*db->RecordAt(1));
    EXPECT_EQ(copy.m_reserved, "kept");
    EXPECT_EQ(copy.m_serialNumber, "S1");
    EXPECT_DOUBLE_EQ(copy.m_stopTime.m_dt, 40000.5);
}

// 65535 is the smallest count that no longer fits the short form, because the word 0xFFFF itself
// marks the long one. The marker is followed by the count in 32 bits, low byte first: FF FF 00 00.
TEST_F(DatabaseTest, ALargeCountTakesTheLongForm) {
    CTrackerDatabase db;
    for (int i = 0; i < 65535; ++i) db.Add(MakeRecord({"01/01/2001 10:00:00", "01/01/2001 10:05:00"}));
    Write("BIG", db);
    const std::vector<BYTE> bytes = Bytes("BIG");
    // Guards the iterator range below, which would run past the end of a shorter file.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 6), (std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
    EXPECT_EQ(Read("BIG")->CountRecords(), 65535);
}

TEST_F(DatabaseTest, SortsPutTheHeaderFirst) {
    auto db = MakeDatabase({{"01/03/2001 10:00:00", "01/03/2001 10:30:00", 10, 0, 0, 0, 0, "b"},
                            {"01/01/2001 10:00:00", "01/01/2001 12:00:00", 10, 0, 0, 0, 0, "B"},
                            {"01/02/2001 10:00:00", "01/02/2001 10:10:00", 10, 0, 0, 0, 0, "a"}});
    // Placed among the records on purpose, so that each sort has to bring it to the front.
    db->InsertAt(1, new CTrackerHeaderAttrib);
    auto serials = [&] {
        CString s;
        // RecordAt gives null for the header, which shows up as H in the string.
        for (int i = 0; i < db->GetSize(); ++i) s += db->RecordAt(i) ? db->RecordAt(i)->m_serialNumber : CString("H");
        return s;
    };
    // With this key the records keep the order in which they were added, b, B, a, and only the
    // header moves.
    db->SortRecords(175);
    EXPECT_EQ(serials(), "HbBa");
    db->SortRecords(CTrackerDatabase::kSortByDate);
    EXPECT_EQ(serials(), "HBab");
    // The comparison is by character code, so capital B comes before a and b.
    db->SortRecords(CTrackerDatabase::kSortBySerial);
    EXPECT_EQ(serials(), "HBab");
    // The records come out by falling stop minus start: B with two hours, b with 30 minutes, a
    // with 10.
    db->SortRecords(CTrackerDatabase::kSortByIdleTime);
    EXPECT_EQ(serials(), "HBba");
}

// A part belongs to the day on which it starts: the first one starts a second before midnight and
// counts for 01/10 although it stops on 01/11, while the one starting at exactly 00:00:00 belongs
// to 01/11.
TEST_F(DatabaseTest, DayCountsAndBounds) {
    auto db = MakeDatabase({{"01/10/2001 23:59:59", "01/11/2001 00:10:00", 10, 1, 0, 2},
                            {"01/11/2001 00:00:00", "01/11/2001 00:10:00", 10},
                            {"01/10/2001 08:00:00", "01/10/2001 09:00:00", 10}});
    int count = 0, accepted = 0, b = 0, c = 0, d = 0, oot = 0;
    EXPECT_EQ(db->CountDayRecords(Date("01/10/2001 00:00:00"), count, accepted, b, c, d, oot), 2);
    EXPECT_EQ(count, 2);
    // The zone figures count parts, not characteristics: the first part has 1 in B and 2 in D and
    // adds one to each of b and d. Only the 08:00 part is accepted.
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(c + oot, 0);
    EXPECT_EQ(db->GetStartTimeBound(0).Format(), "01/10/2001 08:00:00");
    EXPECT_EQ(db->GetStartTimeBound(1).Format(), "01/11/2001 00:00:00");
    EXPECT_EQ(db->GetDateRangeText(), "01/10/2001 - 01/11/2001");

    CTrackerDatabase empty;
    // Without records the lower bound stays at the far end of the calendar and the upper at zero,
    // so the two are the wrong way round.
    EXPECT_EQ(empty.GetStartTimeBound(0).Format(), "12/31/9999 23:59:59");
    EXPECT_EQ(empty.GetStartTimeBound(1).m_dt, 0.0);
}

TEST_F(DatabaseTest, DamagedAndTruncatedFilesFailToLoad) {
    // A start date far beyond the calendar is damage too, not a date to split.
    for (const char* file : {"damaged.OTR", "truncated.OTR", "otr-huge-date.OTR"}) {
        CopyTestData(file, "BAD");
        EXPECT_THROW(Read("BAD"), CArchiveException) << file;
    }
    // A file that is absent fails when it is opened, with a different exception from one whose
    // content is bad.
    EXPECT_THROW(Read("MISSING"), CFileException);
}

// Counts read from the file are summed for the day's accepted parts: a sum beyond an int is held at the
// largest, and the part still counts as rejected.
TEST_F(DatabaseTest, CountsThatOverflowTheirSumStillCountADayOfRejectedParts) {
    CopyTestData("otr-count-overflow.OTR", "SUM");
    auto db = Read("SUM");
    ASSERT_EQ(db->CountRecords(), 2);
    // The record is looked up by its OOT count and not by a fixed index.
    const CTrackerAttrib* damaged = nullptr;
    for (int i = 0; i < db->GetSize(); ++i)
        if (const CTrackerAttrib* r = db->RecordAt(i); r && r->m_ootCount == 1) damaged = r;
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->RejectedCount(), INT32_MAX);
    int count = 0, accepted = 0, b = 0, c = 0, d = 0, oot = 0;
    // The saturated sum is not zero, so the part counts for its day but not as accepted.
    EXPECT_EQ(db->CountDayRecords(damaged->m_startTime, count, accepted, b, c, d, oot), 1);
    EXPECT_EQ(accepted, 0);
}
