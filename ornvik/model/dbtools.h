// The owning array of fixture coordinate-system records that the fixture store keeps in its file.
#pragma once
#include <cstdint>
#include "framework/core/coll.h"
#include "framework/core/cstring.h"

class CDbTools : public CObArray {
    DECLARE_SERIAL(CDbTools)
public:
    CDbTools() = default;

    // Overwrites the first fixture record with this number, else appends a new one; its index. Elements of
    // other classes are passed over.
    int StoreFixture(std::int32_t state, const CString& label, const double* origin, const double matrix[3][3],
                     std::int32_t number);
};
