// The two control records of a historical database, stored in its list beside the inspection snapshots:
// the auto-save limit and the archive report's column choices for one feature.
#pragma once
#include <cstdint>
#include "framework/core/archive.h"
#include "framework/core/datetime.h"

class CArchiveDbHeader : public CObject {
    DECLARE_SERIAL(CArchiveDbHeader)
public:
    enum LimitMode : std::int32_t { kNoLimit = 0, kKeepLast = 1, kKeepYounger = 2 };

    CArchiveDbHeader() = default;
    void Serialize(CArchive& ar) override;

    std::int32_t GetMode() const { return mode; }
    std::int32_t GetCount() const { return count; }
    long GetAgeDays() const { return age.GetDays(); }

    std::int32_t mode = kNoLimit;
    COleDateTimeSpan age;
    std::int32_t count = 0;
};

class CArchiveDbColumnCtrl : public CObject {
    DECLARE_SERIAL(CArchiveDbColumnCtrl)
public:
    static constexpr int kColumns = 8;  // column 0 is the description column

    CArchiveDbColumnCtrl();
    void Serialize(CArchive& ar) override;

    std::int32_t GetKey() const { return key; }
    void SetKey(std::int32_t k) { key = k; }
    // Every flag back to 1, then the first min(n, 8) of each array; 1.
    int SetColumns(const std::int32_t* visibleFlags, const std::int32_t* mathFlags, int n);

    std::int32_t math[kColumns];
    std::int32_t visible[kColumns];
    std::int32_t key = 0;  // the unique id of the feature
};
