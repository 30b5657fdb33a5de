// The statistics database: characteristics ("headers") with their measured values ("records"), the
// links of the automatic update, and the holder that reads and writes the ".OZQ" file.
#pragma once
#include <functional>
#include "framework/core/archive.h"
#include "framework/core/coll.h"
#include "framework/core/datetime.h"

// OrnStat's own date texts: kind 0 the date, 1 the time, any other both; "" for a null date.
CString FormatDate(const COleDateTime& date, int kind);

class COrnStatData : public CObject {
    DECLARE_SERIAL(COrnStatData)
public:
    COrnStatData();
    COrnStatData(const COrnStatData& other) : CObject() { *this = other; }
    // Every stored field; the precision stays.
    COrnStatData& operator=(const COrnStatData& other);

    double GetValue() const { return value; }
    const COleDateTime& GetDateTime() const { return date; }
    const CString& GetComment() const { return comment; }
    const CString& GetOperator() const { return operatorName; }
    const CString& GetSerialNumber() const { return serialNumber; }
    const CString& GetFixture1() const { return fixture1; }
    const CString& GetFixture2() const { return fixture2; }
    const CString& GetFixture3() const { return fixture3; }

    // precision -1: the record's own
    CString FormatValue(int precision = -1) const;
    CString FormatDateTime() const { return FormatDate(date, 2); }
    CString FormatFixtures() const;
    int HasComment(int otherwise) const { return comment.empty() ? otherwise : 1; }
    bool IsSameDay(const COleDateTime& day) const;
    // "ANY" passes everything, "NONE" an empty fixture, other texts that fixture exactly.
    bool MatchesFixtureFilter(const CString& filter1, const CString& filter2, const CString& filter3,
                              bool andMode) const;

    void Serialize(CArchive& ar) override;

    std::int32_t excluded = 0;
    COleDateTime date;
    CString fixture3, fixture2, fixture1;
    CString serialNumber;
    CString operatorName;
    CString comment;
    double value = 0.0;
    std::int32_t recordNumber = 0;  // below 0: left out of the day statistics and the first/last date
    int precision = 5;              // not stored
};

// The calendar day a date falls on, as a day count; dates on one day share it.
long DayNumber(const COleDateTime& date);

class COrnStatFlags : public CObject {
    DECLARE_SERIAL(COrnStatFlags)
public:
    static constexpr DWORD manualLimits = 0x1;
    COrnStatFlags() = default;
    COrnStatFlags(const COrnStatFlags& other) : CObject(), word(other.word) {}
    COrnStatFlags& operator=(const COrnStatFlags& other) { word = other.word; return *this; }
    bool UsesManualLimits() const { return (word & manualLimits) != 0; }
    void Serialize(CArchive& ar) override;

    DWORD word = 0;
};

class COrnStatPaths : public CObject {
    DECLARE_SERIAL(COrnStatPaths)
public:
    void Serialize(CArchive& ar) override;

    COleDateTime lastUpdate;
    CString path;
    std::int32_t newestOnly = -1;  // -1: never set
};

class COrnStatObject : public CObject {
    DECLARE_SERIAL(COrnStatObject)
public:
    static constexpr UINT kSortByDate = 32776;
    static constexpr UINT kSortByOperator = 32777;
    static constexpr UINT kSortByRecordNumber = 32814;

    COrnStatObject();
    ~COrnStatObject() override;
    COrnStatObject(const COrnStatObject&) = delete;
    // The characteristic's settings; the target's records and links become none, and its created date,
    // not-capturing value and date range stay.
    COrnStatObject& operator=(const COrnStatObject& other);

    const CString& GetName() const { return name; }
    double GetNominal() const { return nominal; }
    double GetUpperSpecLimit() const { return nominal + plusTolerance; }
    double GetLowerSpecLimit() const { return nominal + minusTolerance; }
    int GetRecordCount() const { return records ? records->GetCount() : 0; }
    CObList* GetRecords() const { return records; }
    CObList* GetLinks() const { return links; }

    COrnStatData* AddRecord(double value, const CString& comment, std::int32_t excluded, const COleDateTime& date,
                            const CString& operatorName, const CString& serialNumber, const CString& fixture1,
                            const CString& fixture2, const CString& fixture3, std::int32_t recordNumber);
    // The first record with the probe's value, date and serial number.
    COrnStatData* FindRecord(const COrnStatData& probe) const;
    bool RemoveRecord(const COrnStatData& probe);
    void RemoveAllRecords();
    void RemoveAllLinks();
    std::int32_t GetMaxRecordNumber() const;
    int KeepLast(int n);
    // The records are taken to be in date order: stops at the first that is not earlier.
    int DeleteBefore(const COleDateTime& date);
    void SortRecords(UINT commandId);

    void SetDateRange(const COleDateTime& start, const COleDateTime& end, bool active);
    bool IsInDateRange(const COleDateTime& date) const;

    // Over the records numbered 0 or more on the date's calendar day. An empty day has average and range 0.
    double DayAverage(const COleDateTime& day) const;
    double DayRange(const COleDateTime& day) const;
    int DayHasNote(const COleDateTime& day) const;
    // The day means and ranges of the lookback window around the day, divided by the lookback.
    void MovingStatistics(const COleDateTime& day, int lookbackDays, double& average, double& range) const;

    COleDateTime GetFirstDate() const;
    COleDateTime GetLastDate() const;
    CString FormatDateSpan() const;

    // Numbered from 1 in list order.
    COrnStatPaths* GetLink(int i) const;
    void RemoveLink(int i);
    int GetNextLinkNumber() const { return (links ? links->GetCount() : 0) + 1; }
    // 0 when a link already has the path.
    int SetLink(int i, const CString& path, std::int32_t newestOnly);
    void AddLink(const CString& path, std::int32_t newestOnly);

    void Serialize(CArchive& ar) override;

    double nominal = 0.0;
    double plusTolerance = 0.0;
    double minusTolerance = 0.0;
    double reservedA = 5.0;
    double reservedB = 0.0;
    double manualUpperControlLimit = 4.0;
    double manualLowerControlLimit = 1.0;
    double reservedC = 3.0;
    double reservedD = 2.0;
    std::int32_t lookback = 1;
    std::int32_t subgroupSize = 1;
    char characteristicCode = 0;
    std::int32_t featureId = -1;
    CString text2, text1, name;
    COleDateTime created;
    std::int32_t notCapturing = 0;
    CObList* records = nullptr;
    CObList* links = nullptr;
    COleDateTime reservedDates[3];
    COrnStatFlags flags;

    bool dateRangeActive = false;
    COleDateTime rangeStart, rangeEnd;

private:
    void DayExtremes(long day, int& count, double& sum, double& low, double& high) const;
};

class COrnStatDb {
public:
    COrnStatDb() = default;
    ~COrnStatDb();
    COrnStatDb(const COrnStatDb&) = delete;
    COrnStatDb& operator=(const COrnStatDb&) = delete;

    // The header list, created empty when there is none.
    CObList& Headers();
    POSITION FindHeader(const CString& name) const;
    COrnStatObject* FindHeaderObject(const CString& name) const;
    // Loading appends the file's headers to the list; a missing file is an empty database. A damaged
    // file, or one that cannot be read or written, is reported (unless quiet for an opening failure)
    // and returns false: the list stays as it was, and a store leaves the old file in place.
    bool LoadStore(bool store, bool quiet, const CString& path);
    int KeepLastAll(int n);
    int DeleteBeforeAll(const COleDateTime& date);

    // Receives the messages of failed loads and stores; tests and the windows install one.
    std::function<void(const CString&)> report;

    CObList* headers = nullptr;
    CString path;
    BYTE modified = 0;
    BYTE unlocked = 0;

private:
    void Report(const CString& text) const;
};
