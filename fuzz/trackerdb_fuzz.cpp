// Arbitrary bytes as a tracker database, loaded as the tracker opens a part's file: what its window and
// reports ask of it (the header's texts, the date range, each record's day counts, the sorts). A database
// that loads must store and load back to the same bytes.
// Run: fuzz_trackerdb NEW_CORPUS_DIR fuzz/corpus/trackerdb
#include "controls/orntracker/trackerattrib.h"
#include "controls/orntracker/trackerdatabase.h"
#include "framework/core/archive.h"
#include "framework/core/file.h"
#include "fuzzhome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzHome harness;
    static const CString path = harness.systemFolder + "PART.OTR", again = harness.systemFolder + "AGAIN.OTR";
    WriteFuzzInput(path, data, size);
    std::unique_ptr<CTrackerDatabase> db;
    try {
        db = CTrackerDatabase::Load(path);
    } catch (const CArchiveException&) {
        return 0;
    } catch (const CFileException&) {
        return 0;
    }
    db->GetDrawingNumber();
    db->GetCompanyName();
    db->GetPartName();
    db->GetDateRangeText();
    for (int i = 0; i < db->GetSize(); ++i)
        if (const CTrackerAttrib* r = db->RecordAt(i)) {
            int count = 0, accepted = 0, b = 0, c = 0, d = 0, oot = 0;
            db->CountDayRecords(r->m_startTime, count, accepted, b, c, d, oot);
            r->m_startTime.Format("%m/%d/%Y %H:%M:%S");
            r->m_stopTime.Format("%m/%d/%Y %H:%M:%S");
        }
    for (UINT sort : {CTrackerDatabase::kSortByDate, CTrackerDatabase::kSortBySerial, CTrackerDatabase::kSortByIdleTime})
        db->SortRecords(sort);
    db->Store(path);
    const std::vector<BYTE> stored = ReadWholeFile(path.c_str());
    CTrackerDatabase::Load(path)->Store(again);
    if (ReadWholeFile(again.c_str()) != stored) std::abort();
    return 0;
}
