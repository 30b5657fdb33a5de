// An exclusion zone of a feature: a radial zone (centre and radius) or a four-point zone.
#pragma once
#include "framework/core/archive.h"

class CExcludeData : public CObject {
    DECLARE_SERIAL(CExcludeData)
public:
    enum : DWORD { kRadial = 1, kFourPoint = 2 };

    CExcludeData() = default;
    CExcludeData(const CExcludeData&) = default;
    CExcludeData& operator=(const CExcludeData&) = default;
    void Serialize(CArchive& ar) override;
    // Back to the values of a new record.
    void Reset() { *this = CExcludeData(); }

    DWORD value = 0;  // the caller's own value
    DWORD kind = 0;
    int id = -1;      // number among the zones of its kind
    int flags = 0;    // radial zone: "External Exclude"
    double size = 0.0;  // radial zone: the radius
    double points[4][3] = {};
};
