// The main program's side of a part program's statistics database: finding, loading and storing the
// program's ".OZQ" file, finding the characteristic of one result of a feature, and appending the values
// of a run to the characteristics that exist.
#pragma once
#include "ornstat/model/ornstatdata.h"
#include "ornvik/report/runstamp.h"

class MainObject;
class ent_tp;

class CProgramStatDb : public COrnStatDb {
public:
    CProgramStatDb() = default;
    ~CProgramStatDb() = default;

    // programPath is the current part program's file. False for a never-saved program (message 364
    // unless quiet or during a run), a failed open or a damaged file; a failed store leaves the old file.
    bool LoadStoreProgramFile(bool store, bool quiet, const CString& programPath, bool running);
    // The database file of a program path; empty for a never-saved program.
    static CString ProgramFilePath(const CString& programPath);

    bool HasFeature(int featureId) const;
    POSITION FindCharacteristic(int featureId, char code) const;
    bool HasCharacteristic(int featureId, char code) const { return FindCharacteristic(featureId, code) != nullptr; }
    bool HasHeaderNamed(const CString& name) const { return FindHeader(name) != nullptr; }

    // "1" while none was set.
    CString GetSerialNumber() const { return m_serialNumber.empty() ? CString("1") : m_serialNumber; }
    void SetSerialNumber(const CString& serial) { m_serialNumber = serial; }

    // Outside a run nothing happens.
    void AddRunValues(const ent_tp& feature, const CRunStamp& run);

private:
    CString m_serialNumber;
};

// The codes a run records for a feature, in recording order; empty when none is selected.
CString SelectRunCodes(const ent_tp& feature);
// The value a run records under a code.
double RunValue(const ent_tp& feature, char code);

// The end of a run: loads the program's database, appends every feature's values and stores it.
// False when nothing was appended (never-saved program, load or store failure).
bool SendRunResults(const MainObject& program, const CString& programPath, const CRunStamp& run,
                    const std::function<void(const CString&)>& report);
