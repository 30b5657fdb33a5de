/*
 * Keeps measurement records, the characteristics they belong to and the database of those
 * characteristics, with their archive format and their figures per calendar day. The database owns
 * a list of headers, and a header owns its records and links; these lists are created on first
 * use, so a null list is a normal state that the methods test for. Loading reads into a separate
 * list, checks it and only then appends it to the headers. The day figures and the first and last
 * date pass over records with a negative record number.
 */
#include "ornstat/model/ornstatdata.h"
#include "ornstat/model/listfile.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

// VERSIONABLE_SCHEMA lets an object of another schema reach Serialize, which then decides by
// number which fields to read.
IMPLEMENT_SERIAL(COrnStatData, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(COrnStatFlags, CObject, 0)
IMPLEMENT_SERIAL(COrnStatPaths, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(COrnStatObject, CObject, VERSIONABLE_SCHEMA | 6)

namespace {
// These are the highest schemas the readers accept and must go up together with the numbers in
// IMPLEMENT_SERIAL; otherwise files just written would be refused as too new.
constexpr UINT kDataSchema = 1;
constexpr UINT kObjectSchema = 6;

// A list in the file must hold objects of one class only: anything else is a damaged file.
template <class T>
void ReadOwnedList(CArchive& ar, CObList*& list) {
    // Read into a local pointer first, so the member is set only once the elements have passed the
    // class check. The member must be null before, because it is overwritten and not freed.
    CObList* loaded = nullptr;
    ar >> loaded;
    if (loaded) {
        try {
            CheckListElements(*loaded, RUNTIME_CLASS(T));
        } catch (...) {
            delete loaded;
            throw;
        }
    }
    list = loaded;
}

// Works on null as well, and the reset to null lets AddRecord or AddLink start a new list
// afterwards.
void DeleteList(CObList*& list) {
    delete list;  // the list owns its elements
    list = nullptr;
}
}  // namespace

// Kind 0 gives the date, 1 the time and any other number both, as in "03/09/2001, 14:05:00". A
// null date gives an empty text, one that is otherwise not valid a fixed message.
CString FormatDate(const COleDateTime& date, int kind) {
    if (date.GetStatus() == COleDateTime::null) return {};
    if (date.GetStatus() != COleDateTime::valid) return "Invalid DateTime";
    return date.Format(kind == 0 ? "%m/%d/%Y" : kind == 1 ? "%H:%M:%S" : "%m/%d/%Y, %H:%M:%S");
}

long DayNumber(const COleDateTime& date) {
    // Rounded to the second as the calendar parts are, so 23:59:59.9 belongs to the next day.
    double seconds = std::round(COleDateTime::ToContinuous(date.m_dt) * 86400.0);
    // Floor and not a cast alone, so times before day 0 fall on their own day: -0.25 days is
    // -21600 seconds and gives day -1, where cutting off would give 0.
    return long(std::floor(seconds / 86400.0));
}

COrnStatData::COrnStatData() : date(COleDateTime::GetCurrentTime()) {}

// A field added to the record must be added here too, or assignment leaves the target's old
// content in it.
COrnStatData& COrnStatData::operator=(const COrnStatData& other) {
    excluded = other.excluded;
    date = other.date;
    fixture3 = other.fixture3;
    fixture2 = other.fixture2;
    fixture1 = other.fixture1;
    serialNumber = other.serialNumber;
    operatorName = other.operatorName;
    comment = other.comment;
    value = other.value;
    recordNumber = other.recordNumber;
    return *this;
}

// Called for every value item of the tree: to_chars gives printf's digits in one pass.
CString COrnStatData::FormatValue(int digits) const {
    // Negative digits select precision instead of a number of places given by the caller.
    const int places = digits < 0 ? precision : digits;
    char buffer[400];  // the largest double in full, sign, point and up to 64 places
    // The limit of 64 keeps the text inside the buffer: 1 sign, 309 digits, 1 point and 64 places
    // make 375 characters.
    if (places >= 0 && places <= 64) {
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
        if (r.ec == std::errc()) return CString(buffer, size_t(r.ptr - buffer));
    }
    // Reached for a number of places outside 0 to 64; printf takes a negative one as not given and
    // writes six places.
    CString text;
    text.Format("%.*lf", places, value);
    return text;
}

// An empty fixture keeps its place between the backslashes, so the position still tells which one
// is set; only three empty ones give an empty text.
CString COrnStatData::FormatFixtures() const {
    if (fixture1.empty() && fixture2.empty() && fixture3.empty()) return {};
    CString text;
    text.Format("[ %s \\ %s \\ %s ]", fixture1.c_str(), fixture2.c_str(), fixture3.c_str());
    return text;
}

bool COrnStatData::IsSameDay(const COleDateTime& day) const {
    return date.GetStatus() == COleDateTime::valid && day.GetStatus() == COleDateTime::valid &&
           DayNumber(date) == DayNumber(day);
}

// "ANY" accepts whatever the fixture holds, "NONE" only an empty one, and other texts must be
// equal to it. Without andMode one match is enough, so a single "ANY" among the three lets the
// record through.
bool COrnStatData::MatchesFixtureFilter(const CString& filter1, const CString& filter2, const CString& filter3,
                                        bool andMode) const {
    auto matches = [](const CString& filter, const CString& fixture) {
        if (filter == "ANY") return true;
        if (filter == "NONE") return fixture.empty();
        return filter == fixture;
    };
    if (filter1 == "ANY" && filter2 == "ANY" && filter3 == "ANY") return true;
    bool m1 = matches(filter1, fixture1), m2 = matches(filter2, fixture2), m3 = matches(filter3, fixture3);
    return andMode ? m1 && m2 && m3 : m1 || m2 || m3;
}

// Fields carry no names in the archive, so storing and loading must keep the same order; a new
// field needs a new schema number and a test for it when loading.
void COrnStatData::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << excluded << value << comment;
        StoreDate(ar, date);
        ar << operatorName << serialNumber << fixture1 << fixture2 << fixture3 << recordNumber;
        return;
    }
    UINT schema = ar.GetObjectSchema();
    // A newer program's record would be read with the wrong fields.
    if (schema > kDataSchema) throw CArchiveException(CArchiveException::badSchema);
    ar >> excluded >> value >> comment;
    LoadDate(ar, date);
    ar >> operatorName >> serialNumber >> fixture1 >> fixture2 >> fixture3;
    // Schema 0 records end before the record number, which then keeps the value the constructor
    // gave it.
    if (schema == kDataSchema) ar >> recordNumber;
}

void COrnStatFlags::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << word;
    else
        ar >> word;
}

void COrnStatPaths::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << newestOnly << path;
        StoreDate(ar, lastUpdate);
        return;
    }
    ar >> newestOnly >> path;
    LoadDate(ar, lastUpdate);
}

// A schema 0 file holds no created date, so a header loaded from one keeps the time set here.
COrnStatObject::COrnStatObject() : created(COleDateTime::GetCurrentTime()) {}

COrnStatObject::~COrnStatObject() {
    DeleteList(records);
    DeleteList(links);
}

// Takes over the settings and the name but not the records, links, created date or notCapturing.
// The target's own records and links are deleted, which is why assigning an object to itself has
// to return first.
COrnStatObject& COrnStatObject::operator=(const COrnStatObject& other) {
    if (this == &other) return *this;
    nominal = other.nominal;
    plusTolerance = other.plusTolerance;
    minusTolerance = other.minusTolerance;
    reservedA = other.reservedA;
    reservedB = other.reservedB;
    manualUpperControlLimit = other.manualUpperControlLimit;
    manualLowerControlLimit = other.manualLowerControlLimit;
    reservedC = other.reservedC;
    reservedD = other.reservedD;
    lookback = other.lookback;
    subgroupSize = other.subgroupSize;
    characteristicCode = other.characteristicCode;
    featureId = other.featureId;
    text2 = other.text2;
    text1 = other.text1;
    name = other.name;
    for (int i = 0; i < 3; ++i) reservedDates[i] = other.reservedDates[i];
    flags = other.flags;
    DeleteList(records);
    DeleteList(links);
    return *this;
}

// Appends without looking for duplicates. The list owns the returned record, so the pointer holds
// only until the record is removed or SortRecords rebuilds the list.
COrnStatData* COrnStatObject::AddRecord(double value, const CString& comment, std::int32_t excluded,
                                        const COleDateTime& date, const CString& operatorName,
                                        const CString& serialNumber, const CString& fixture1,
                                        const CString& fixture2, const CString& fixture3,
                                        std::int32_t recordNumber) {
    auto* record = new COrnStatData;
    record->value = value;
    record->comment = comment;
    record->excluded = excluded;
    record->date = date;
    record->operatorName = operatorName;
    record->serialNumber = serialNumber;
    record->fixture1 = fixture1;
    record->fixture2 = fixture2;
    record->fixture3 = fixture3;
    record->recordNumber = recordNumber;
    if (!records) records = new CObList;
    records->AddTail(record);
    return record;
}

// Value, date and serial number together identify a record, and the value must be exactly equal.
// Among duplicates the first in list order is found.
COrnStatData* COrnStatObject::FindRecord(const COrnStatData& probe) const {
    if (!records) return nullptr;
    for (POSITION pos = records->GetHeadPosition(); pos;) {
        auto* record = static_cast<COrnStatData*>(records->GetNext(pos));
        if (record->value == probe.value && record->date == probe.date && record->serialNumber == probe.serialNumber)
            return record;
    }
    return nullptr;
}

bool COrnStatObject::RemoveRecord(const COrnStatData& probe) {
    COrnStatData* record = FindRecord(probe);
    if (!record) return false;
    // Looks the found record up again by its pointer, as RemoveAt needs a position; the list then
    // no longer holds it and it must be deleted here.
    records->RemoveAt(records->Find(record));
    delete record;
    return true;
}

void COrnStatObject::RemoveAllRecords() { DeleteList(records); }
void COrnStatObject::RemoveAllLinks() { DeleteList(links); }

std::int32_t COrnStatObject::GetMaxRecordNumber() const {
    if (!records || records->IsEmpty()) return 0;
    // Starts from a real record and not from 0, so a list holding only -5 and -3 gives -3.
    std::int32_t best = static_cast<COrnStatData*>(records->GetHead())->recordNumber;
    for (POSITION pos = records->GetHeadPosition(); pos;)
        best = std::max(best, static_cast<COrnStatData*>(records->GetNext(pos))->recordNumber);
    return best;
}

// Counts in list order, not by date: with 5 records and n = 3 the first 2 go. A negative n counts
// as 0 and empties the list.
int COrnStatObject::KeepLast(int n) {
    int removed = 0;
    while (records && records->GetCount() > std::max(n, 0)) {
        delete records->RemoveHead();
        ++removed;
    }
    return removed;
}

// Stops at the first record that is not earlier than the date, so it relies on records in date
// order: with days 1, 5, 2 and a limit of 3 only day 1 is removed.
int COrnStatObject::DeleteBefore(const COleDateTime& date) {
    int removed = 0;
    while (records && !records->IsEmpty() && static_cast<COrnStatData*>(records->GetHead())->date < date) {
        delete records->RemoveHead();
        ++removed;
    }
    return removed;
}

// Sorts copies and builds the list anew from them, so pointers and positions into the old list are
// invalid afterwards. An unknown command returns before the list is touched.
void COrnStatObject::SortRecords(UINT commandId) {
    if (!records) return;
    std::vector<COrnStatData> copies;
    copies.reserve(size_t(records->GetCount()));
    for (POSITION pos = records->GetHeadPosition(); pos;)
        copies.push_back(*static_cast<COrnStatData*>(records->GetNext(pos)));
    auto byRecordNumber = [](const COrnStatData& a, const COrnStatData& b) { return a.recordNumber < b.recordNumber; };
    switch (commandId) {
    case kSortByDate:
        std::stable_sort(copies.begin(), copies.end(), [](const COrnStatData& a, const COrnStatData& b) {
            // Raw OLE dates before day 0 count the time of day away from zero: -1.25 is 06:00 and
            // -1.75 is 18:00 of the same day, so comparing m_dt directly would reverse them.
            return COleDateTime::ToContinuous(a.date.m_dt) < COleDateTime::ToContinuous(b.date.m_dt);
        });
        break;
    case kSortByOperator:
        std::stable_sort(copies.begin(), copies.end(), [&](const COrnStatData& a, const COrnStatData& b) {
            // Records without an operator are ordered among themselves by record number; those
            // sharing a name keep their previous order through the stable sort.
            if (a.operatorName.empty() && b.operatorName.empty()) return byRecordNumber(a, b);
            return a.operatorName < b.operatorName;
        });
        break;
    case kSortByRecordNumber:
        std::stable_sort(copies.begin(), copies.end(), byRecordNumber);
        break;
    default:
        return;
    }
    DeleteList(records);
    for (const COrnStatData& r : copies)
        AddRecord(r.value, r.comment, r.excluded, r.date, r.operatorName, r.serialNumber, r.fixture1, r.fixture2,
                  r.fixture3, r.recordNumber);
}

void COrnStatObject::SetDateRange(const COleDateTime& start, const COleDateTime& end, bool active) {
    if (active) {
        rangeStart = start;
        rangeEnd = end;
        // A start after the end is stored but leaves the filter off, so IsInDateRange then accepts
        // all dates. Equal ends stay active and accept that one instant.
        dateRangeActive = !(start > end);
        return;
    }
    dateRangeActive = false;
    rangeStart = COleDateTime(0.0);
    rangeEnd = COleDateTime(0.0);
}

bool COrnStatObject::IsInDateRange(const COleDateTime& date) const {
    return !dateRangeActive || (rangeStart <= date && date <= rangeEnd);
}

// Common pass behind the day and moving figures. Without a matching record count and all figures
// are 0, so callers look at count before dividing.
void COrnStatObject::DayExtremes(long day, int& count, double& sum, double& low, double& high) const {
    count = 0;
    sum = low = high = 0.0;
    if (!records) return;
    for (POSITION pos = records->GetHeadPosition(); pos;) {
        auto* r = static_cast<const COrnStatData*>(records->GetNext(pos));
        if (r->recordNumber < 0 || r->date.GetStatus() != COleDateTime::valid || DayNumber(r->date) != day) continue;
        // The first match sets both bounds; starting from 0 would give values 5 and 7 a low of 0
        // and a range of 7 instead of 2.
        if (count == 0) low = high = r->value;
        low = std::min(low, r->value);
        high = std::max(high, r->value);
        sum += r->value;
        ++count;
    }
}

// A day without records gives 0.0, which the result alone does not tell from a true average of 0.
double COrnStatObject::DayAverage(const COleDateTime& day) const {
    int count;
    double sum, low, high;
    DayExtremes(DayNumber(day), count, sum, low, high);
    return count ? sum / count : 0.0;
}

// Needs no test of count, since low and high are both 0 on an empty day; a single record gives 0
// as well.
double COrnStatObject::DayRange(const COleDateTime& day) const {
    int count;
    double sum, low, high;
    DayExtremes(DayNumber(day), count, sum, low, high);
    return high - low;
}

int COrnStatObject::DayHasNote(const COleDateTime& day) const {
    if (!records) return 0;
    long wanted = DayNumber(day);
    for (POSITION pos = records->GetHeadPosition(); pos;) {
        auto* r = static_cast<const COrnStatData*>(records->GetNext(pos));
        if (r->recordNumber >= 0 && r->date.GetStatus() == COleDateTime::valid && DayNumber(r->date) == wanted &&
            !r->comment.empty())
            return 1;
    }
    return 0;
}

// Sums the averages and ranges of the days around the given one, (lookbackDays - 1) / 2 on each
// side: 5 gives h = 2 and a window of five days, 4 gives h = 1 and three days.
void COrnStatObject::MovingStatistics(const COleDateTime& day, int lookbackDays, double& average, double& range) const {
    int h = (lookbackDays - 1) / 2;
    long centre = DayNumber(day);
    double a = 0.0, r = 0.0;
    bool any = false;
    for (long d = centre - h; d <= centre + h; ++d) {
        int count;
        double sum, low, high;
        DayExtremes(d, count, sum, low, high);
        if (count == 0) continue;
        any = true;
        a += sum / count;
        r += high - low;
    }
    // The sums are divided by lookbackDays, not by the days that had records: day averages 10, 12
    // and 14 within a lookback of 5 give 36 / 5 = 7.2. A lookback of 0 gives h = 0, so the centre
    // day stands alone and is divided by 1.
    double divisor = lookbackDays == 0 ? 1.0 : double(lookbackDays);
    average = any ? a / divisor : 0.0;
    range = any ? r / divisor : 0.0;
}

COleDateTime COrnStatObject::GetFirstDate() const {
    if (!records) return COleDateTime::GetCurrentTime();
    // Starting point later than ordinary dates; it is returned as it is when the list exists but
    // holds no record that counts.
    COleDateTime first(9999, 12, 31, 1, 1, 1);
    for (POSITION pos = records->GetHeadPosition(); pos;) {
        auto* r = static_cast<const COrnStatData*>(records->GetNext(pos));
        if (r->recordNumber >= 0 && r->date < first) first = r->date;
    }
    return first;
}

COleDateTime COrnStatObject::GetLastDate() const {
    if (!records) return COleDateTime::GetCurrentTime();
    // Day 0 is returned when no counting record is later. CombineHeaders uses the result as its
    // limit, so an empty list lets later dates in.
    COleDateTime last(0.0);
    for (POSITION pos = records->GetHeadPosition(); pos;) {
        auto* r = static_cast<const COrnStatData*>(records->GetNext(pos));
        if (r->recordNumber >= 0 && r->date > last) last = r->date;
    }
    return last;
}

CString COrnStatObject::FormatDateSpan() const {
    CString text;
    text.Format("%s - %s", FormatDate(GetFirstDate(), 0).c_str(), FormatDate(GetLastDate(), 0).c_str());
    return text;
}

// Links are numbered from 1, and a number outside the list gives null, which RunAutoUpdate uses to
// end its loop.
COrnStatPaths* COrnStatObject::GetLink(int i) const {
    if (!links || i < 1 || i > links->GetCount()) return nullptr;
    return static_cast<COrnStatPaths*>(links->GetAt(links->FindIndex(i - 1)));
}

// The links behind the removed one move up: after removing 2, the former 3 is 2.
void COrnStatObject::RemoveLink(int i) {
    COrnStatPaths* link = GetLink(i);
    if (!link) return;
    links->RemoveAt(links->Find(link));
    delete link;
}

// Returns 0 and changes nothing when some link has the path already, even link i itself;
// newestOnly is then not taken over either. A number without a link appends a new one at the end.
int COrnStatObject::SetLink(int i, const CString& path, std::int32_t newestOnly) {
    if (links)
        for (POSITION pos = links->GetHeadPosition(); pos;)
            if (static_cast<COrnStatPaths*>(links->GetNext(pos))->path == path) return 0;
    if (COrnStatPaths* link = GetLink(i)) {
        link->path = path;
        // The old date belonged to the other file; 0 makes RunAutoUpdate take the new file's
        // records from the start.
        link->lastUpdate = COleDateTime(0.0);
        link->newestOnly = newestOnly;
        return 1;
    }
    AddLink(path, newestOnly);
    return 1;
}

void COrnStatObject::AddLink(const CString& path, std::int32_t newestOnly) {
    auto* link = new COrnStatPaths;
    link->path = path;
    link->newestOnly = newestOnly;
    if (!links) links = new CObList;
    links->AddTail(link);
}

void COrnStatObject::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << nominal << plusTolerance << minusTolerance << reservedA << reservedB << manualUpperControlLimit
           << manualLowerControlLimit << reservedC << reservedD << lookback << subgroupSize << characteristicCode
           << featureId << text2 << text1 << name;
        StoreDate(ar, created);
        // The casts store the lists as object pointers, so a null list is written as null and read
        // back as null.
        ar << notCapturing << static_cast<const CObject*>(records) << static_cast<const CObject*>(links);
        for (const COleDateTime& d : reservedDates) StoreDate(ar, d);
        ar << flags.word;
        return;
    }
    // Kept in a local because the nested lists read below carry schemas of their own, and MFC
    // hands the number out only once per object.
    UINT schema = ar.GetObjectSchema();
    // A newer program's characteristic would be read with the wrong fields.
    if (schema > kObjectSchema) throw CArchiveException(CArchiveException::badSchema);
    ar >> nominal >> plusTolerance >> minusTolerance >> reservedA >> reservedB >> manualUpperControlLimit >>
        manualLowerControlLimit >> reservedC >> reservedD >> lookback >> subgroupSize >> characteristicCode >>
        featureId >> text2 >> text1 >> name;
    if (schema >= 1) LoadDate(ar, created);
    if (schema >= 2) ar >> notCapturing;
    ReadOwnedList<COrnStatData>(ar, records);
    // Links follow the records directly, and only schema 6 has them; a further schema must widen
    // this test to keep them.
    if (schema == 6) ReadOwnedList<COrnStatPaths>(ar, links);
    // Schema 3 alone has a word here. It is read and dropped so that the archive stands at the
    // right place for what follows.
    if (schema == 3) {
        WORD dropped;
        ar >> dropped;
    }
    // The dates came with schema 5 but stand before the flags of schema 4, so these two tests must
    // keep this order.
    if (schema >= 5)
        for (COleDateTime& d : reservedDates) LoadDate(ar, d);
    if (schema >= 4) ar >> flags.word;
}

COrnStatDb::~COrnStatDb() { DeleteList(headers); }

// Creates the list on demand, so afterwards headers is no longer null; RunAutoUpdate tests the
// member itself to see whether there ever was a list.
CObList& COrnStatDb::Headers() {
    if (!headers) headers = new CObList;
    return *headers;
}

POSITION COrnStatDb::FindHeader(const CString& name) const {
    if (!headers) return nullptr;
    for (POSITION pos = headers->GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the position of the header being compared is saved before.
        POSITION here = pos;
        if (static_cast<COrnStatObject*>(headers->GetNext(pos))->name == name) return here;
    }
    return nullptr;
}

COrnStatObject* COrnStatDb::FindHeaderObject(const CString& name) const {
    POSITION pos = FindHeader(name);
    return pos ? static_cast<COrnStatObject*>(headers->GetAt(pos)) : nullptr;
}

void COrnStatDb::Report(const CString& text) const {
    if (report) report(text);
}

namespace {
// A value that is no number (nan, inf) would turn every figure of its characteristic into one.
CString FirstValueFault(const CObList& headers, const CString& filePath) {
    for (POSITION pos = headers.GetHeadPosition(); pos;) {
        const auto* h = static_cast<const COrnStatObject*>(headers.GetNext(pos));
        const double limits[] = {h->nominal, h->plusTolerance, h->minusTolerance};
        if (!std::all_of(std::begin(limits), std::end(limits), [](double v) { return std::isfinite(v); }))
            return FormatString("%s cannot be opened: the nominal or a tolerance of \"%s\" is not a number.",
                                filePath.c_str(), h->name.c_str());
        // Counts from 1 in list order for the message; it is not the stored record number.
        int index = 0;
        for (POSITION r = h->records ? h->records->GetHeadPosition() : nullptr; r;) {
            const auto* record = static_cast<const COrnStatData*>(h->records->GetNext(r));
            ++index;
            if (!std::isfinite(record->value))
                return FormatString("%s cannot be opened: the value of record %d of \"%s\" (%s) is not a number.",
                                    filePath.c_str(), index, h->name.c_str(), record->FormatDateTime().c_str());
        }
    }
    return {};
}
}  // namespace

// Loading adds to the headers already present, so a caller wanting only the file's content empties
// the list first. With quiet, file errors while loading are not reported, but a damaged archive or
// a value that is no number still is.
bool COrnStatDb::LoadStore(bool store, bool quiet, const CString& filePath) {
    try {
        if (store) {
            StoreListFile(Headers(), filePath);
            return true;
        }
        // Separate list, so a read that fails halfway leaves the open database as it was.
        CObList loaded;
        try {
            LoadListFile(filePath, RUNTIME_CLASS(COrnStatObject), loaded);
        } catch (const CFileException& e) {
            // A missing file counts as an empty database and succeeds; other file errors go on to
            // the outer handler.
            if (e.m_cause != CFileException::fileNotFound) throw;
            Headers();
            return true;
        }
        if (CString fault = FirstValueFault(loaded, filePath); !fault.IsEmpty()) {
            loaded.DeleteAll();
            Report(fault);
            return false;
        }
        Headers().AddTail(&loaded);
        return true;
    } catch (CArchiveException& e) {
        // The checks throw without knowing the file, so its name is filled in before the message
        // is made.
        e.m_strFileName = filePath;
        Report(e.GetErrorMessage());
    } catch (CFileException& e) {
        if (e.m_strFileName.empty()) e.m_strFileName = filePath;
        if (!quiet || store) Report(e.GetErrorMessage());
    }
    return false;
}

int COrnStatDb::KeepLastAll(int n) {
    // Leaves all headers alone for a negative n, where KeepLast itself would take it as 0 and
    // remove their records.
    if (n < 0 || !headers) return 0;
    int removed = 0;
    for (POSITION pos = headers->GetHeadPosition(); pos;)
        removed += static_cast<COrnStatObject*>(headers->GetNext(pos))->KeepLast(n);
    return removed;
}

// Applies the limit to each header separately and returns the total removed; a header that loses
// all its records stays in the database.
int COrnStatDb::DeleteBeforeAll(const COleDateTime& date) {
    if (!headers) return 0;
    int removed = 0;
    for (POSITION pos = headers->GetHeadPosition(); pos;)
        removed += static_cast<COrnStatObject*>(headers->GetNext(pos))->DeleteBefore(date);
    return removed;
}
