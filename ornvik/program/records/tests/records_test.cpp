/*
 * Pins the stored byte layout of the records: a test fills a record, builds the expected bytes by
 * hand and compares them with what StoreObject writes. RoundTrip or LoadObject then shows that
 * values come back. The two records stored with schema 1 are also loaded from hand-built schema 0
 * bytes, so that a change to Serialize cannot silently lose the older form.
 */
#include <gtest/gtest.h>
#include "ornvik/model/tests/archivebytes.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/program/records/excludedata.h"
#include "ornvik/program/records/filenameindex.h"

namespace {
// Appends a date in its stored form, a 32-bit status and then the day as a double, 12 bytes
// together.
Bytes& Date(Bytes& b, double day, std::int32_t status = 0) { return b.i32(status).f64(day); }
}  // namespace

TEST(CExcludeData, StoredLayoutIs120Bytes) {
    CExcludeData e;
    EXPECT_EQ(e.id, -1);
    e.kind = CExcludeData::kRadial;
    e.id = 2;
    e.flags = 1;
    e.size = 0.5;
    e.points[0][2] = 3.0;
    e.points[3][0] = 4.0;
    Bytes body;
    // The scalars take 4 + 4 + 4 + 4 + 8 = 24 bytes and the points 12 * 8 = 96, together 120. The
    // six zeros of the loop are points[1] and points[2].
    body.u32(0).u32(1).i32(2).i32(1).f64(0.5).f64(0).f64(0).f64(3);
    for (int i = 0; i < 6; ++i) body.f64(0);
    body.f64(4).f64(0).f64(0);
    EXPECT_EQ(body.data.size(), 120u);
    EXPECT_EQ(StoreObject(&e), Bytes().newClass("CExcludeData", 0).append(body).data);
    auto back = RoundTrip(e);
    EXPECT_EQ(back->points[0][2], 3.0);
    EXPECT_EQ(back->points[3][0], 4.0);
    EXPECT_EQ(back->flags, 1);
}

TEST(CFileNameIndex, StoredLayout) {
    CFileNameIndex f;
    EXPECT_EQ(f.id, -1);
    f.description = "Left";
    f.name = "/p/a.ovk";
    f.id = 5;
    EXPECT_EQ(StoreObject(&f), Bytes().newClass("CFileNameIndex", 0).str("Left").str("/p/a.ovk").i32(5).data);
    EXPECT_EQ(RoundTrip(f)->name, "/p/a.ovk");
}

TEST(CtrlFileRecords, MasterRecordLayout) {
    CCtrlFileMasterRecord m;
    EXPECT_EQ(m.active, 0);
    EXPECT_GT(m.creationDate.m_dt, 40000.0);  // stamped now
    m.active = 1;
    // Four different days, so that two dates exchanged in the layout would show.
    m.creationDate.m_dt = 1;
    m.limitDate.m_dt = 2;
    m.startDate.m_dt = 3;
    m.lastRunDate.m_dt = 4;
    m.name = "/c/m.ocf";
    m.maxRunCount = 9;
    m.days = 2;
    Bytes b;
    b.newClass("CCtrlFileMasterRecord", 0).i32(1);
    for (double d : {1.0, 2.0, 3.0, 4.0}) Date(b, d);
    b.str("/c/m.ocf").str("").i32(0).i32(9).i32(0).i32(0).i32(2);
    EXPECT_EQ(StoreObject(&m), b.data);
    auto back = RoundTrip(m);
    EXPECT_EQ(back->limitDate.m_dt, 2.0);
    EXPECT_EQ(back->days, 2);
}

TEST(CtrlFileRecords, EntrySchemasDifferInTheReservedText) {
    CCtrlFileData d;
    d.active = 1;
    d.lastRunDate.m_dt = 5;
    d.masterName = "m";
    d.programFile = "p";
    d.totalRunCount = 3;
    d.runCount = 2;
    d.fileNumber = 21;
    Bytes v1;
    Date(v1.newClass("CCtrlFileData", 1).i32(1), 5).str("m").str("p").str("").i32(3).i32(2).i32(21);
    EXPECT_EQ(StoreObject(&d), v1.data);

    Bytes v0;
    // Schema 0 goes straight from the program file to the counts. The date carries status 1, which
    // must load as invalid.
    Date(v0.newClass("CCtrlFileData", 0).i32(1), 5, 1).str("m").str("p").i32(3).i32(2).i32(21);
    auto old = LoadObject<CCtrlFileData>(v0.data);
    EXPECT_EQ(old->programFile, "p");
    EXPECT_TRUE(old->reservedText.IsEmpty());
    EXPECT_EQ(old->fileNumber, 21);
    EXPECT_EQ(old->lastRunDate.GetStatus(), COleDateTime::invalid);
}

TEST(CtrlFileRecords, RunSchemaZeroHasNoMasterName) {
    CCtrlFileRanData r;
    r.masterName = "m";
    r.programFile = "p";
    r.startDate.m_dt = 1;
    r.stopDate.m_dt = 2;
    r.versionText = "v";
    r.completed = 1;
    r.fileNumber = 4;
    Bytes v1;
    v1.newClass("CCtrlFileRanData", 1).str("m").str("p");
    Date(Date(v1, 1), 2).str("").str("").str("v").i32(1).i32(4);
    EXPECT_EQ(StoreObject(&r), v1.data);

    // Here the program file is the first string; read in the order of schema 1, "p" would land in
    // masterName.
    Bytes v0;
    v0.newClass("CCtrlFileRanData", 0).str("p");
    Date(Date(v0, 1), 2).str("").str("").str("v").i32(1).i32(4);
    auto old = LoadObject<CCtrlFileRanData>(v0.data);
    EXPECT_TRUE(old->masterName.IsEmpty());
    EXPECT_EQ(old->programFile, "p");
    EXPECT_EQ(old->stopDate.m_dt, 2.0);
    EXPECT_EQ(old->fileNumber, 4);
}
