// Tracker tests: records made in a few words, databases written into the tracker folder of the test's
// home, and the hand-laid bytes of the ".OTR" layout.
#pragma once
#include <vector>
#include "controls/orntracker/trackerdatabase.h"
#include "framework/gui/tests/support/guitest.h"

struct RecordRow {
    const char* start;  // "%m/%d/%Y %H:%M:%S"
    const char* stop;
    int total = 10, zoneB = 0, zoneC = 0, zoneD = 0, oot = 0;
    const char* serial = "";
    const char* op = "";
    const char* fixture1 = "";
    const char* fixture2 = "";
    const char* fixture3 = "";
};

COleDateTime Date(const char* text);
CTrackerAttrib* MakeRecord(const RecordRow& row);
std::unique_ptr<CTrackerDatabase> MakeDatabase(const std::vector<RecordRow>& records);

class TrackerTest : public GuiTest {
protected:
    void SetUp() override;
    // The database file of the name in the tracker folder.
    CString PathOf(const char* name) const;
    void Write(const char* name, CTrackerDatabase& database);
    std::vector<BYTE> Bytes(const char* name) const;
    std::unique_ptr<CTrackerDatabase> Read(const char* name) const;
    // A file of the control's test data copied into the tracker folder under the name.
    void CopyTestData(const char* file, const char* name);

    CString m_folder;
};

// The archive layout written out by hand, little-endian.
struct ByteWriter {
    std::vector<BYTE> bytes;
    ByteWriter& U16(unsigned v);
    ByteWriter& U32(unsigned v);
    ByteWriter& F64(double v);
    ByteWriter& Text(const char* s);
    ByteWriter& Raw(const char* s);
    ByteWriter& Date(double v) { return U32(0).F64(v); }
};
