// The ten values of a ball-bar measurement, kept in an attribute array.
#pragma once
#include "framework/core/archive.h"

class CBallBarData : public CObject {
    DECLARE_SERIAL(CBallBarData)
public:
    CBallBarData() = default;
    CBallBarData(const CBallBarData&) = default;
    CBallBarData& operator=(const CBallBarData&) = default;
    // The file order is not the field order: value9 follows value4.
    void Serialize(CArchive& ar) override;

    double value1 = 0.0, value2 = 0.0, value3 = 0.0, value4 = 0.0, value5 = 0.0;
    double value6 = 0.0, value7 = 0.0, value8 = 0.0, value9 = 0.0, value10 = 0.0;
};
