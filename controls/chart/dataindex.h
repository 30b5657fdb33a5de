// One hit-test record of a drawn chart: the host index of the point, whether its value or its second
// value was drawn, the pixel where it was drawn and that value.
#pragma once
#include "framework/core/object.h"
#include "framework/gui/wintypes.h"

class CDataIndex : public CObject {
    DECLARE_SERIAL(CDataIndex)
public:
    enum : LONG { kValue = 0, kSecondValue = 1 };

    CDataIndex() = default;
    CDataIndex(LONG index, LONG kind, CPoint position, double value)
        : m_index(index), m_kind(kind), m_position(position), m_value(value) {}
    void Serialize(CArchive& ar) override;

    LONG m_index = -1;
    LONG m_kind = -1;
    CPoint m_position{0, 0};
    double m_value = 0.0;
};
