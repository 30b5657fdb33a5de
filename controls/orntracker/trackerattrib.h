// The tracker's stored elements: one inspected part (CTrackerAttrib) and the database header
// (CTrackerHeaderAttrib).
#pragma once
#include <cstdint>
#include "framework/core/datetime.h"
#include "framework/core/object.h"

class CTrackerAttrib : public CObject {
    DECLARE_SERIAL(CTrackerAttrib)
public:
    void Serialize(CArchive& ar) override;
    void CopyFrom(const CTrackerAttrib& other);
    // Characteristics of every zone but zone A: the part is accepted when this is 0.
    // Counts come from files: their sum is taken wide and held to what an int can say.
    std::int32_t RejectedCount() const;

    CString m_serialNumber;
    CString m_fixture3;
    CString m_fixture2;
    CString m_fixture1;
    CString m_operator;
    std::int32_t m_ootCount = -1;
    std::int32_t m_zoneDCount = -1;
    std::int32_t m_zoneCCount = -1;
    std::int32_t m_zoneBCount = -1;
    std::int32_t m_zoneACount = -1;
    std::int32_t m_totalAttributes = -1;
    COleDateTime m_stopTime;
    COleDateTime m_startTime;
    // Filled by nothing in the system; kept so that a file's record survives a round trip.
    CString m_reserved;
};

class CTrackerHeaderAttrib : public CObject {
    DECLARE_SERIAL(CTrackerHeaderAttrib)
public:
    void Serialize(CArchive& ar) override;

    CString m_drawingNumber;
    CString m_companyName;
    CString m_partName;
};
