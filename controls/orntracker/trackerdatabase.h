// The tracker database of one part program: its records and at most one header, owned, in the order
// of the ".OTR" file; the record filter the window and the reports apply; the file's load and store.
#pragma once
#include <cstdint>
#include <memory>
#include "framework/core/coll.h"
#include "trackerattrib.h"

// Exact-text, zone and date filters on the records; empty texts and cleared flags pass everything.
struct CTrackerFilter {
    BOOL m_filterDate = FALSE;
    std::int32_t m_filterOot = 0;
    std::int32_t m_filterZoneD = 0;
    std::int32_t m_filterZoneC = 0;
    std::int32_t m_filterZoneB = 0;
    CString m_filterFixture3;
    CString m_filterFixture2;
    CString m_filterFixture1;
    CString m_filterSerial;
    CString m_filterOperator;
    // First and last day of the range, at midnight: the last day counts to its end.
    COleDateTime m_filterTo;
    COleDateTime m_filterFrom;

    bool Passes(const CTrackerAttrib& record) const;
    void ClearFilter() { *this = CTrackerFilter(); }
};

// Never stored: the filter copy is the daily summary's.
class CTrackerDatabase : public CObArray, public CTrackerFilter {
public:
    CTrackerDatabase() = default;

    // Sort commands of the window; any other id rewrites the records in their order.
    static constexpr UINT kSortByDate = 172;
    static constexpr UINT kSortBySerial = 173;
    static constexpr UINT kSortByIdleTime = 174;
    // Records by the command's key, after every other element: the header comes first.
    void SortRecords(UINT commandId);
    // The records that start on the calendar day of day and pass the filter copy. The outputs other
    // than count are added to.
    int CountDayRecords(COleDateTime day, int& count, int& accepted, int& zoneB, int& zoneC, int& zoneD,
                        int& oot) const;
    // which 1: the latest record start, else the earliest (9999-12-31 23:59:59 and 0.0 without records).
    COleDateTime GetStartTimeBound(int which) const;

    void DeleteAll() { CObArray::DeleteAll(); }
    CTrackerHeaderAttrib* FindHeader() const;
    CString GetDrawingNumber() const;
    CString GetCompanyName() const;
    CString GetPartName() const;
    // "first - last" record start dates as "%m/%d/%Y".
    CString GetDateRangeText() const;
    int CountRecords() const;
    void RemoveRecords();
    // The element as a record, or null for the header.
    CTrackerAttrib* RecordAt(int index) const;

    // Throws CFileException (fileNotFound for a missing file) or CArchiveException; a file holding
    // anything but tracker elements is badClass.
    static std::unique_ptr<CTrackerDatabase> Load(const CString& path);
    // Through a temporary file, so that a failed store leaves the old file whole; throws CFileException.
    void Store(const CString& path);
};

// A date as a point on a continuous line of days, so that dates before 1900 compare and subtract too.
inline double TrackerDay(const COleDateTime& date) { return COleDateTime::ToContinuous(date.m_dt); }
