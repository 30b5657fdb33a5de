// One point a host hands the chart: its host index, x, the charted value y and a second value y2.
#pragma once
#include "framework/core/object.h"

class CDataPoint : public CObject {
    DECLARE_SERIAL(CDataPoint)
    DECLARE_FIXED_ALLOC(CDataPoint)
public:
    CDataPoint() = default;
    CDataPoint(LONG index, double x, double y, double y2) : m_index(index), m_x(x), m_y(y), m_y2(y2) {}
    void Serialize(CArchive& ar) override;

    LONG m_index = 0;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_y2 = 0.0;
};
