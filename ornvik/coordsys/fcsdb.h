// The machine-wide table of fixture coordinate systems, kept whole in one file of the system folder, and
// the one-time conversion of the older profile form.
#pragma once
#include <cstdint>
#include "framework/core/cstring.h"
#include "framework/core/object.h"
#include "ornvik/geometry/fcsdata.h"

class CDbTools;

class CFcsDb : public CObject {
    DECLARE_SERIAL(CFcsDb)
public:
    CFcsDb() = default;
    ~CFcsDb() override;
    CFcsDb(const CFcsDb&) = delete;
    CFcsDb& operator=(const CFcsDb&) = delete;

    // The one object pointer of the file: the array, or the null tag while there is none.
    void Serialize(CArchive& ar) override;

    static CString GetFilePath();
    // 0 when the file cannot be opened, else 1. A damaged file empties the table, says so, and bars Save
    // from writing over it.
    int Load();
    // -1 when the file cannot be written, 0 when the table was not read whole from it, else 1.
    int Save();
    bool LoadFailed() const { return m_bLoadFailed; }

    int GetSize() const;
    CFcsData FindByNumber(std::int32_t number) const;
    CFcsData GetAt(int index) const;
    void Update(const CFcsData& record);
    std::int32_t GetState(std::int32_t number) const;
    std::int32_t ToggleDeleted(std::int32_t number);
    std::int32_t ToggleLocked(std::int32_t number);
    std::int32_t FirstDeletedNumber() const;
    std::int32_t GetMaxNumber(bool next) const;
    void DeleteAll();

    // 1 when the profile section was handled (converted or dropped), else 0.
    int ConvertRegistry();
    // What every user of the table does first: the conversion, which reads and writes the file itself, else
    // Load.
    int LoadConverted() { return ConvertRegistry() == 1 ? 1 : Load(); }

private:
    CFcsData* Find(std::int32_t number) const;
    std::int32_t Toggle(std::int32_t number, std::int32_t flag, std::int32_t other);
    // False when the table could not be written.
    bool ImportRegistry(int count);
    void Empty();

    CDbTools* m_pDb = nullptr;
    bool m_bLoadFailed = false;
};
