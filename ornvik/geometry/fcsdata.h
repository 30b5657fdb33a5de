// One fixture coordinate system: a part coordinate system kept for the whole machine under its number.
#pragma once
#include <cstdint>
#include "framework/core/object.h"
#include "framework/core/cstring.h"

class CFcsData : public CObject {
    DECLARE_SERIAL(CFcsData)
public:
    enum State : std::int32_t { kActive = 0, kDeleted = 1, kLocked = 2 };

    CFcsData();
    CFcsData(const CFcsData& other);
    CFcsData& operator=(const CFcsData& other);
    // Stored as state, number, label, origin, matrix.
    void Serialize(CArchive& ar) override;

    void Set(std::int32_t newState, const CString& newLabel, const double* newOrigin, const double newMatrix[3][3],
             std::int32_t newNumber);
    bool operator==(const CFcsData& other) const;

    std::int32_t state;
    CString label;
    double origin[3];
    double matrix[3][3];  // rows X, Y, Z axis, as the axes of view_tp
    std::int32_t number;  // 0: no record
};
