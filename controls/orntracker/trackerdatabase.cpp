/*
 * Keeps records and an optional header in one array of elements, and filters, sorts, counts, loads
 * and stores them. RecordAt tells records from other elements, and the loops over records rely on
 * it to pass over the header. Indexes therefore count elements, not records. Load and Store go
 * through memory, so the file itself is read or written in one piece.
 */
#include "trackerdatabase.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "framework/core/archive.h"
#include "framework/core/file.h"

// Every condition that is set must hold; an empty text or a cleared flag sets none. Texts must
// match in full.
bool CTrackerFilter::Passes(const CTrackerAttrib& r) const {
    if (!m_filterOperator.IsEmpty() && m_filterOperator != r.m_operator) return false;
    if (!m_filterSerial.IsEmpty() && m_filterSerial != r.m_serialNumber) return false;
    if (!m_filterFixture1.IsEmpty() && m_filterFixture1 != r.m_fixture1) return false;
    if (!m_filterFixture2.IsEmpty() && m_filterFixture2 != r.m_fixture2) return false;
    if (!m_filterFixture3.IsEmpty() && m_filterFixture3 != r.m_fixture3) return false;
    // The zone flags ask for at least one characteristic, so both 0 and the -1 of a count not
    // taken fail.
    if (m_filterZoneB && r.m_zoneBCount <= 0) return false;
    if (m_filterZoneC && r.m_zoneCCount <= 0) return false;
    if (m_filterZoneD && r.m_zoneDCount <= 0) return false;
    if (m_filterOot && r.m_ootCount <= 0) return false;
    if (m_filterDate) {
        const double start = TrackerDay(r.m_startTime);
        // The last day counts in full: with 16 January at midnight as the end, a start at 23:59:59
        // that day passes and midnight of the 17th does not.
        if (start < TrackerDay(m_filterFrom) || start >= TrackerDay(m_filterTo) + 1.0) return false;
    }
    return true;
}

// Gives nullptr for a header or an empty slot, so callers must test the result.
CTrackerAttrib* CTrackerDatabase::RecordAt(int index) const {
    CObject* element = GetAt(index);
    return element && element->IsKindOf(RUNTIME_CLASS(CTrackerAttrib)) ? static_cast<CTrackerAttrib*>(element)
                                                                         : nullptr;
}

void CTrackerDatabase::SortRecords(UINT commandId) {
    if (GetSize() < 2) return;
    std::vector<CTrackerAttrib*> records;
    int kept = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (CTrackerAttrib* r = RecordAt(i))
            records.push_back(r);
        else
            SetAt(kept++, GetAt(i));
    }
    auto duration = [](const CTrackerAttrib* r) { return TrackerDay(r->m_stopTime) - TrackerDay(r->m_startTime); };
    switch (commandId) {
    case kSortByDate:
        std::sort(records.begin(), records.end(), [](auto* a, auto* b) { return TrackerDay(a->m_startTime) < TrackerDay(b->m_startTime); });
        break;
    case kSortBySerial:
        // std::string compares its characters as unsigned bytes.
        std::sort(records.begin(), records.end(), [](auto* a, auto* b) { return a->m_serialNumber < b->m_serialNumber; });
        break;
    case kSortByIdleTime:
        // Longest duration first, unlike the other two orders, which ascend.
        std::sort(records.begin(), records.end(), [&](auto* a, auto* b) { return duration(a) > duration(b); });
        break;
    default:
        break;
    }
    // The records fill the slots after the other elements, so each element is put back exactly
    // once.
    for (CTrackerAttrib* r : records) SetAt(kept++, r);
}

int CTrackerDatabase::CountDayRecords(COleDateTime day, int& count, int& accepted, int& zoneB, int& zoneC,
                                      int& zoneD, int& oot) const {
    // Counting starts at the given time of day and ends at the next midnight: a day value of 100.5
    // covers 100.5 up to, but not including, 101.
    const double first = TrackerDay(day), end = std::floor(first + 1.0);
    int counted = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const CTrackerAttrib* r = RecordAt(i);
        if (!r || TrackerDay(r->m_startTime) < first || TrackerDay(r->m_startTime) >= end || !Passes(*r)) continue;
        // count is set, and only once a record is counted, while the other totals are added to.
        // Callers must therefore start them all at a known value.
        count = ++counted;
        // Counts parts, not characteristics: a record with 3 in zone B adds 1.
        zoneB += r->m_zoneBCount > 0;
        zoneC += r->m_zoneCCount > 0;
        zoneD += r->m_zoneDCount > 0;
        oot += r->m_ootCount > 0;
        accepted += r->RejectedCount() == 0;
    }
    return counted;
}

COleDateTime CTrackerDatabase::GetStartTimeBound(int which) const {
    // Without records these starting values are what is returned, so the earliest is then the end
    // of 9999.
    COleDateTime earliest(9999, 12, 31, 23, 59, 59), latest(0.0);
    for (int i = 0; i < GetSize(); ++i) {
        if (const CTrackerAttrib* r = RecordAt(i)) {
            if (TrackerDay(r->m_startTime) < TrackerDay(earliest)) earliest = r->m_startTime;
            if (TrackerDay(r->m_startTime) > TrackerDay(latest)) latest = r->m_startTime;
        }
    }
    return which == 1 ? latest : earliest;
}

CTrackerHeaderAttrib* CTrackerDatabase::FindHeader() const {
    for (int i = 0; i < GetSize(); ++i)
        if (CObject* e = GetAt(i); e && e->IsKindOf(RUNTIME_CLASS(CTrackerHeaderAttrib)))
            return static_cast<CTrackerHeaderAttrib*>(e);
    return nullptr;
}

CString CTrackerDatabase::GetDrawingNumber() const {
    const CTrackerHeaderAttrib* h = FindHeader();
    return h ? h->m_drawingNumber : CString();
}

CString CTrackerDatabase::GetCompanyName() const {
    const CTrackerHeaderAttrib* h = FindHeader();
    return h ? h->m_companyName : CString();
}

CString CTrackerDatabase::GetPartName() const {
    const CTrackerHeaderAttrib* h = FindHeader();
    return h ? h->m_partName : CString();
}

CString CTrackerDatabase::GetDateRangeText() const {
    return FormatString("%s - %s", GetStartTimeBound(0).Format("%m/%d/%Y").c_str(),
                        GetStartTimeBound(1).Format("%m/%d/%Y").c_str());
}

int CTrackerDatabase::CountRecords() const {
    int n = 0;
    for (int i = 0; i < GetSize(); ++i) n += RecordAt(i) != nullptr;
    return n;
}

void CTrackerDatabase::RemoveRecords() {
    int kept = 0;
    for (int i = 0; i < GetSize(); ++i) {
        // A deleted record's slot is overwritten by a later kept element or cut off below, and is
        // not read again in between.
        if (CTrackerAttrib* r = RecordAt(i))
            delete r;
        else
            SetAt(kept++, GetAt(i));
    }
    while (GetSize() > kept) RemoveAt(GetSize() - 1);
}

std::unique_ptr<CTrackerDatabase> CTrackerDatabase::Load(const CString& path) {
    CMemFile memory(ReadWholeFile(path.c_str()));
    auto database = std::make_unique<CTrackerDatabase>();
    CArchive ar(&memory, CArchive::load);
    database->Serialize(ar);
    for (int i = 0; i < database->GetSize(); ++i) {
        CObject* e = database->GetAt(i);
        // Later code expects only these two classes, so a null or foreign element fails the whole
        // load, and the unique_ptr releases the database.
        if (!e || !(e->IsKindOf(RUNTIME_CLASS(CTrackerAttrib)) || e->IsKindOf(RUNTIME_CLASS(CTrackerHeaderAttrib))))
            throw CArchiveException(CArchiveException::badClass, path);
    }
    return database;
}

void CTrackerDatabase::Store(const CString& path) {
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    Serialize(ar);
    // Closing flushes what the archive still buffers, so it must come before the memory is read.
    // The file is touched only after all of it has been serialized.
    ar.Close();
    WriteFileAtomically(path.c_str(), memory.Data().data(), memory.Data().size());
}
