// The records of the control-file database: controls, the programs under them, and the run history.
#pragma once
#include "framework/core/archive.h"
#include "framework/core/datetime.h"

// One control (a master control file), identified by its name.
class CCtrlFileMasterRecord : public CObject {
    DECLARE_SERIAL(CCtrlFileMasterRecord)
public:
    CCtrlFileMasterRecord();
    CCtrlFileMasterRecord(const CCtrlFileMasterRecord&) = default;
    CCtrlFileMasterRecord& operator=(const CCtrlFileMasterRecord&) = default;
    void Serialize(CArchive& ar) override;

    bool IsActive() const { return active != 0; }
    // 8 when not active; else 1 within the limit, 4 when it is reached (a maximum of 0 is reached at once).
    int CheckLimit() const;
    int CheckLimit(const COleDateTime& now) const;
    // Both only while the control is active.
    void CountRun();
    void SetLastRunDate(const COleDateTime& date);

    int active = 0;
    COleDateTime creationDate, limitDate, startDate, lastRunDate;
    CString name;
    CString message;
    int limitKind = 0;  // 0 run count, 1 hours, 2 days, 3 due date
    int maxRunCount = 0;
    int runCount = 0;
    int hours = 0;
    int days = 0;
};

// One program under one control.
class CCtrlFileData : public CObject {
    DECLARE_SERIAL(CCtrlFileData)
public:
    CCtrlFileData() = default;
    CCtrlFileData(const CCtrlFileData&) = default;
    CCtrlFileData& operator=(const CCtrlFileData&) = default;
    // Schema 0 has no reserved text.
    void Serialize(CArchive& ar) override;

    int active = 0;
    COleDateTime lastRunDate;
    CString masterName;
    CString programFile;
    CString reservedText;
    int totalRunCount = 0;
    int runCount = 0;
    int fileNumber = 0;
};

// One run of a controlled program.
class CCtrlFileRanData : public CObject {
    DECLARE_SERIAL(CCtrlFileRanData)
public:
    CCtrlFileRanData() = default;
    CCtrlFileRanData(const CCtrlFileRanData&) = default;
    CCtrlFileRanData& operator=(const CCtrlFileRanData&) = default;
    // Schema 0 has no master name.
    void Serialize(CArchive& ar) override;

    COleDateTime startDate, stopDate;
    CString masterName;
    CString programFile;
    CString text2, text3;
    CString versionText;
    int completed = 0;
    int fileNumber = 0;
};
