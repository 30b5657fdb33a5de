// The control-file database keeps its records in the attribute array of its program-header step.
#include <algorithm>
#include "ornvik/model/dataarray.h"
#include "framework/core/datetime.h"
#include "ornvik/program/records/ctrlfilerecords.h"

namespace {
// The highest file number: page x 20 + slot + 1 over ten pages of twenty.
constexpr int kMaxFileIndex = 200;

// Without a control name the match crosses controls: a file listed under two controls has two
// entries that both match, so a walk with this form reaches both of them.
bool IsEntry(const CCtrlFileData& e, const CString& file, int fileIndex) {
    return e.programFile == file && e.fileNumber == fileIndex;
}
bool IsEntry(const CCtrlFileData& e, const CString& control, const CString& file, int fileIndex) {
    return e.masterName == control && IsEntry(e, file, fileIndex);
}
bool IsRun(const CCtrlFileRanData& r, const CString& control, const CString& file, int fileIndex) {
    return r.masterName == control && r.programFile == file && r.fileNumber == fileIndex;
}
}  // namespace

int CDataArray::CountMasterRecords() const { return CountOf<CCtrlFileMasterRecord>(); }
int CDataArray::CountControlEntries() const { return CountOf<CCtrlFileData>(); }
int CDataArray::CountRunRecords() const { return CountOf<CCtrlFileRanData>(); }

// n counts from 1, and the predicate counts its own copy down once per record visited: for n = 2
// the first record brings it to 1 and the second to 0, which matches. An n of 0 or beyond the last
// record gives an empty string.
CString CDataArray::GetMasterRecordName(int n) const {
    const auto* m = FindFirstOf<CCtrlFileMasterRecord>([&n](const CCtrlFileMasterRecord&) { return --n == 0; });
    return m ? m->name : CString();
}

CCtrlFileMasterRecord* CDataArray::FindMasterRecord(const CString& name) const {
    return FindFirstOf<CCtrlFileMasterRecord>([&name](const CCtrlFileMasterRecord& m) { return m.name == name; });
}

bool CDataArray::HasMasterRecord(const CString& name) const { return FindMasterRecord(name) != nullptr; }

CString CDataArray::GetMasterRecordText(const CString& name) const {
    const CCtrlFileMasterRecord* m = FindMasterRecord(name);
    return m ? m->message : CString();
}

void CDataArray::SetMasterRecord(const CCtrlFileMasterRecord& record) {
    if (CCtrlFileMasterRecord* m = FindMasterRecord(record.name))
        *m = record;
    else
        Add(new CCtrlFileMasterRecord(record));
}

// Only the master record goes; entries and run records that carry its name stay until
// RemoveCtrlFileData and RemoveCtrlFileRanData are called for it.
bool CDataArray::RemoveMasterRecord(const CString& name) {
    return RemoveFirstOf<CCtrlFileMasterRecord>([&name](const CCtrlFileMasterRecord& m) { return m.name == name; });
}

int CDataArray::CountControlEntriesNamed(const CString& control) const {
    return CountOf<CCtrlFileData>([&control](const CCtrlFileData& e) { return e.masterName == control; });
}

CCtrlFileData* CDataArray::FindCtrlFileData(const CString& control, int n) const {
    // The name test has to come first: the short circuit makes n count down only on entries of
    // this control, so n = 1 is its first entry, whatever entries of other controls lie before it.
    return FindFirstOf<CCtrlFileData>([&](const CCtrlFileData& e) { return e.masterName == control && --n == 0; });
}

CCtrlFileData* CDataArray::FindCtrlFileDataBy(const CString& control, const CString& file, int fileIndex) const {
    return FindFirstOf<CCtrlFileData>([&](const CCtrlFileData& e) { return IsEntry(e, control, file, fileIndex); });
}

CCtrlFileData* CDataArray::FindCtrlFileDataByFile(const CString& file, int fileIndex) const {
    return FindFirstOf<CCtrlFileData>([&](const CCtrlFileData& e) { return IsEntry(e, file, fileIndex); });
}

bool CDataArray::HasCtrlFileData(const CString& control, const CString& file, int fileIndex) const {
    return FindCtrlFileDataBy(control, file, fileIndex) != nullptr;
}

// Control, file and file number together are the key. totalRuns is used for a new entry only; an
// existing one keeps its totalRunCount. With keep set, nothing but active changes on an existing
// entry.
void CDataArray::StoreCtrlFileData(int active, const COleDateTime& date, const CString& control, const CString& file,
                                   int totalRuns, int runningCount, int fileIndex, bool keep) {
    if (CCtrlFileData* e = FindCtrlFileDataBy(control, file, fileIndex)) {
        e->active = active;
        if (!keep) {
            e->lastRunDate = date;
            e->runCount = runningCount;
            e->reservedText.clear();
        }
        return;
    }
    auto* e = new CCtrlFileData;
    e->active = active;
    e->lastRunDate = date;
    e->masterName = control;
    e->programFile = file;
    e->totalRunCount = totalRuns;
    e->runCount = runningCount;
    e->fileNumber = fileIndex;
    Add(e);
}

// Builds a table indexed by file number, so gaps are empty strings: entries numbered 3 and 25 give
// 26 elements, two of them set. The result counts the entries placed, not the table size; two
// entries with the same number count twice, and the later name stays.
int CDataArray::FillCtrlFileNameList(const CString& control, std::vector<CString>& names) const {
    names.clear();
    int placed = 0;
    ForEachOf<CCtrlFileData>([&](const CCtrlFileData& e) {
        // The range test keeps a negative number from turning into a huge size_t and a stray high
        // one from growing the table past 201 elements.
        if (e.masterName != control || e.fileNumber < 0 || e.fileNumber > kMaxFileIndex) return;
        if (names.size() <= std::size_t(e.fileNumber)) names.resize(std::size_t(e.fileNumber) + 1);
        names[std::size_t(e.fileNumber)] = e.programFile;
        ++placed;
    });
    return placed;
}

// Only runCount starts over; totalRunCount is left alone. Inactive entries are reset and counted
// as well.
int CDataArray::ResetRunningCounts(const CString& control) {
    int n = 0;
    ForEachOf<CCtrlFileData>([&](CCtrlFileData& e) {
        if (e.masterName != control) return;
        e.runCount = 0;
        ++n;
    });
    return n;
}

int CDataArray::RemoveCtrlFileData(const CString& control) {
    return RemoveAllOf<CCtrlFileData>([&control](const CCtrlFileData& e) { return e.masterName == control; });
}

void CDataArray::RemoveCtrlFileDataNamed(const CString& control) {
    RemoveNullSlots();
    RemoveCtrlFileData(control);
}

int CDataArray::RemoveCtrlFileRanData(const CString& control) {
    return RemoveAllOf<CCtrlFileRanData>([&control](const CCtrlFileRanData& r) { return r.masterName == control; });
}

int CDataArray::RemoveAllCtrlFileRanData() { return RemoveAllOf<CCtrlFileRanData>(); }

int CDataArray::CountRanDataNamed(const CString& file, int fileIndex) const {
    return CountOf<CCtrlFileRanData>(
        [&](const CCtrlFileRanData& r) { return r.programFile == file && r.fileNumber == fileIndex; });
}

CCtrlFileRanData* CDataArray::FindRanData(const CString& control, const CString& file, int fileIndex, int n) const {
    return FindFirstOf<CCtrlFileRanData>(
        [&](const CCtrlFileRanData& r) { return IsRun(r, control, file, fileIndex) && --n == 0; });
}

// At most one record goes per call: the first stored run of the file, and only if it started on a
// calendar day before the given one. To clear several, call again until 0 comes back.
int CDataArray::RemoveOldRanData(const CString& control, const CString& file, int fileIndex, int year, int month,
                                 int day) {
    const CCtrlFileRanData* first = FindRanData(control, file, fileIndex, 1);
    if (!first) return 0;
    const COleDateTime& s = first->startDate;
    // A later field counts only when the earlier ones are equal: against year 12, month 3, day 10,
    // a start in month 12 of year 11 is older by its year alone, while a start on that same day is
    // not older at any hour.
    const bool older = s.GetYear() < year || (s.GetYear() == year && s.GetMonth() < month) ||
                       (s.GetYear() == year && s.GetMonth() == month && s.GetDay() < day);
    if (!older) return 0;
    RemoveFirstOf<CCtrlFileRanData>([first](const CCtrlFileRanData& r) { return &r == first; });
    return 1;
}

// The result is a bit set that starts at 2 and gathers 8 for an inactive entry, or 32 plus the
// CheckLimit state for an active one. An inactive entry under A and an active one under B with
// state 4 give 2 + 8 + 4 + 32 = 46 and B in outControl. A file in no control gives 2 and leaves
// outControl as it was. If several controls are in state 4, the last one walked is reported.
int CDataArray::CheckCtrlFileLimits(const CString& file, int fileIndex, CString& outControl) const {
    int result = 2;
    ForEachOf<CCtrlFileMasterRecord>([&](const CCtrlFileMasterRecord& m) {
        ForEachOf<CCtrlFileData>([&](const CCtrlFileData& e) {
            if (!IsEntry(e, m.name, file, fileIndex)) return;
            if (!e.active) {
                result |= 8;
                return;
            }
            const int state = m.CheckLimit();
            result |= state | 32;
            if (state == 4) outControl = m.name;
        });
    });
    return result;
}

// Entries count the run whether they are active or not; the master records are updated separately,
// by UpdateAfterRunTheMasterFiles.
int CDataArray::UpdateCtrlFileAfterRun(const CString& file, int fileIndex, const COleDateTime& date) {
    int n = 0;
    ForEachOf<CCtrlFileData>([&](CCtrlFileData& e) {
        if (!IsEntry(e, file, fileIndex)) return;
        e.lastRunDate = date;
        ++e.totalRunCount;
        ++e.runCount;
        ++n;
    });
    return n;
}

// A run counts once per active master record, as HasCtrlFileData only asks whether an entry
// exists; the entry's own active flag plays no part.
int CDataArray::UpdateAfterRunTheMasterFiles(const CString& file, int fileIndex, const COleDateTime& date) {
    int n = 0;
    ForEachOf<CCtrlFileMasterRecord>([&](CCtrlFileMasterRecord& m) {
        if (!m.IsActive() || !HasCtrlFileData(m.name, file, fileIndex)) return;
        m.CountRun();
        m.SetLastRunDate(date);
        ++n;
    });
    return n;
}

// Writes one run record for each active control that lists the file. SetRunRecord returns 1 per
// call, so the sum is the number of records written.
int CDataArray::CompleteAfterRunData(const CString& file, int fileIndex, const COleDateTime& start,
                                     const COleDateTime& stop, const CString& text2, const CString& text3,
                                     const CString& versionText, int completed) {
    std::vector<CString> controls;
    ForEachOf<CCtrlFileMasterRecord>([&](const CCtrlFileMasterRecord& m) {
        if (m.IsActive() && HasCtrlFileData(m.name, file, fileIndex)) controls.push_back(m.name);
    });
    // Appending run records while walking would move the array under the walk.
    int sum = 0;
    for (const CString& control : controls)
        sum += SetRunRecord(control, file, fileIndex, start, stop, text2, text3, versionText, completed);
    return sum;
}

void CDataArray::CompleteRunData(const CString& file, int fileIndex, const COleDateTime& start,
                                 const COleDateTime& stop, const CString& text2, const CString& text3,
                                 const CString& versionText, int completed) {
    CompleteAfterRunData(file, fileIndex, start, stop, text2, text3, versionText, completed);
}

int CDataArray::SetRunRecord(const CString& control, const CString& file, int fileIndex, const COleDateTime& start,
                             const COleDateTime& stop, const CString& text2, const CString& text3,
                             const CString& versionText, int completed) {
    // Start dates have whole seconds, so two runs of the file can share one: the end of a run completes the
    // latest record of its start, and a new start never takes over a run already completed.
    CCtrlFileRanData* r = nullptr;
    ForEachOf<CCtrlFileRanData>([&](CCtrlFileRanData& x) {
        if (IsRun(x, control, file, fileIndex) && x.startDate == start) r = &x;
    });
    // Example: a run that started at 10:15:30 is stored as completed, and a second run starts in
    // the same second. Its call with completed 0 drops r and adds a new record; its closing call
    // then finds that newer record, because the walk above keeps the last match.
    if (r && !completed && r->completed) r = nullptr;
    if (!r) {
        r = new CCtrlFileRanData;
        r->masterName = control;
        r->programFile = file;
        r->fileNumber = fileIndex;
        r->startDate = start;
        Add(r);
    }
    r->stopDate = stop;
    r->text2 = text2;
    r->text3 = text3;
    r->versionText = versionText;
    r->completed = completed;
    return 1;
}
