/*
 * Turns short row literals into tracker records and databases, and moves them in and out of one
 * folder under the test's home. SetUp has to run first, since it creates that folder and enters it
 * in the tracker profile, and the file helpers build their paths with PathOf. Write and Read go
 * through the database's own Store and Load, while Bytes and CopyTestData handle the file without
 * parsing it.
 */
#include "trackerfixture.h"
#include <cstring>
#include "controls/orntracker/trackerdlg.h"
#include "controls/orntracker/trackerprofile.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "tests/support/testhome.h"

COleDateTime Date(const char* text) {
    COleDateTime d;
    // The month comes first: "01/10/2001" is 10 January. A text that does not parse marks the test
    // failed but still returns d.
    EXPECT_TRUE(d.ParseDateTime(text, 0, DateOrder::monthFirst)) << text;
    return d;
}

CTrackerAttrib* MakeRecord(const RecordRow& s) {
    auto* r = new CTrackerAttrib;
    r->m_startTime = Date(s.start);
    r->m_stopTime = Date(s.stop);
    r->m_totalAttributes = s.total;
    r->m_zoneBCount = s.zoneB;
    r->m_zoneCCount = s.zoneC;
    r->m_zoneDCount = s.zoneD;
    r->m_ootCount = s.oot;
    // Zone A is what the other counts leave: a total of 10 with 2 in oot gives 8.
    r->m_zoneACount = s.total - s.zoneB - s.zoneC - s.zoneD - s.oot;
    r->m_serialNumber = s.serial;
    r->m_operator = s.op;
    r->m_fixture1 = s.fixture1;
    r->m_fixture2 = s.fixture2;
    r->m_fixture3 = s.fixture3;
    return r;
}

std::unique_ptr<CTrackerDatabase> MakeDatabase(const std::vector<RecordRow>& records) {
    auto db = std::make_unique<CTrackerDatabase>();
    for (const RecordRow& s : records) db->Add(MakeRecord(s));
    return db;
}

void TrackerTest::SetUp() {
    GuiTest::SetUp();
    m_folder = CString(TestHome()) + "/tracker";
    ASSERT_TRUE(AfxEnsureFolder(m_folder));
    TrackerProfile()->WriteProfileString(kTrackerSection, kTrackerFolderKey, m_folder.c_str());
}

CString TrackerTest::PathOf(const char* name) const { return m_folder + "/" + name + ".OTR"; }

void TrackerTest::Write(const char* name, CTrackerDatabase& database) { database.Store(PathOf(name)); }

std::vector<BYTE> TrackerTest::Bytes(const char* name) const { return ReadWholeFile(PathOf(name).c_str()); }

std::unique_ptr<CTrackerDatabase> TrackerTest::Read(const char* name) const { return CTrackerDatabase::Load(PathOf(name)); }

void TrackerTest::CopyTestData(const char* file, const char* name) {
    const std::vector<BYTE> data = ReadWholeFile((CString(TRACKER_TEST_DATA) + "/" + file).c_str());
    WriteFileAtomically(PathOf(name).c_str(), data.data(), data.size());
}

ByteWriter& ByteWriter::U16(unsigned v) {
    // Low byte first, so 0x1234 is laid as 34 12; higher bits are dropped.
    bytes.push_back(BYTE(v));
    bytes.push_back(BYTE(v >> 8));
    return *this;
}

ByteWriter& ByteWriter::U32(unsigned v) { return U16(v & 0xFFFF).U16(v >> 16); }

ByteWriter& ByteWriter::F64(double v) {
    BYTE b[8];
    std::memcpy(b, &v, 8);
    bytes.insert(bytes.end(), b, b + 8);
    return *this;
}

ByteWriter& ByteWriter::Text(const char* s) {
    // The length takes one byte, so a text may have at most 255: "AB" becomes 02 41 42.
    bytes.push_back(BYTE(std::strlen(s)));
    return Raw(s);
}

ByteWriter& ByteWriter::Raw(const char* s) {
    bytes.insert(bytes.end(), s, s + std::strlen(s));
    return *this;
}
