/*
 * Keeps the records of a control file: a master with its run limit, the data of a program file and
 * the data of a run. The master decides whether another run is allowed and changes its count and
 * last run date only while active. Each Serialize must read its fields in the order it writes
 * them, and older schemas differ in single fields.
 */
#include "ornvik/program/records/ctrlfilerecords.h"

IMPLEMENT_SERIAL(CCtrlFileMasterRecord, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CCtrlFileData, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CCtrlFileRanData, CObject, VERSIONABLE_SCHEMA | 1)

CCtrlFileMasterRecord::CCtrlFileMasterRecord() {
    // The clock is read once, so all four dates of a new record are equal.
    COleDateTime now = COleDateTime::GetCurrentTime();
    creationDate = limitDate = startDate = lastRunDate = now;
}

int CCtrlFileMasterRecord::CheckLimit() const { return CheckLimit(COleDateTime::GetCurrentTime()); }

// Returns 8 when inactive, 1 when a run is allowed and 4 when the limit is reached. With
// maxRunCount = 5, a runCount of 4 gives 1 and 5 gives 4; by date, the limit moment itself already
// gives 4.
int CCtrlFileMasterRecord::CheckLimit(const COleDateTime& now) const {
    if (!IsActive()) return 8;
    if (limitKind == 0) return runCount < maxRunCount ? 1 : 4;
    return now >= limitDate ? 4 : 1;
}

void CCtrlFileMasterRecord::CountRun() {
    if (IsActive()) ++runCount;
}

void CCtrlFileMasterRecord::SetLastRunDate(const COleDateTime& date) {
    if (IsActive()) lastRunDate = date;
}

void CCtrlFileMasterRecord::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << active;
        for (const COleDateTime* d : {&creationDate, &limitDate, &startDate, &lastRunDate}) StoreDate(ar, *d);
        ar << name << message << limitKind << maxRunCount << runCount << hours << days;
        return;
    }
    ar >> active;
    for (COleDateTime* d : {&creationDate, &limitDate, &startDate, &lastRunDate}) LoadDate(ar, *d);
    ar >> name >> message >> limitKind >> maxRunCount >> runCount >> hours >> days;
}

void CCtrlFileData::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << active;
        StoreDate(ar, lastRunDate);
        ar << masterName << programFile << reservedText << totalRunCount << runCount << fileNumber;
        return;
    }
    ar >> active;
    LoadDate(ar, lastRunDate);
    ar >> masterName >> programFile;
    // Only schema 1 holds this text; reading it from another would shift every field after it.
    if (ar.GetObjectSchema() == 1) ar >> reservedText;
    ar >> totalRunCount >> runCount >> fileNumber;
}

void CCtrlFileRanData::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << masterName << programFile;
        StoreDate(ar, startDate);
        StoreDate(ar, stopDate);
        ar << text2 << text3 << versionText << completed << fileNumber;
        return;
    }
    // Records of another schema begin with the program file, so masterName keeps its value.
    if (ar.GetObjectSchema() == 1) ar >> masterName;
    ar >> programFile;
    LoadDate(ar, startDate);
    LoadDate(ar, stopDate);
    ar >> text2 >> text3 >> versionText >> completed >> fileNumber;
}
