/*
 * Stores and loads the two kinds of element a tracker database holds, and gives a record its copy
 * and its rejected total. The archive carries bare values without names, so each Serialize has to
 * read in exactly the order it writes.
 */
#include "trackerattrib.h"
#include <algorithm>
#include <climits>
#include "framework/core/archive.h"
#include "framework/core/file.h"

IMPLEMENT_SERIAL(CTrackerAttrib, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CTrackerHeaderAttrib, CObject, VERSIONABLE_SCHEMA | 0)

void CTrackerAttrib::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // This order is the file layout, and a change here needs the same change in the loading
        // half.
        ar << m_fixture3 << m_fixture2 << m_fixture1 << m_operator << m_reserved;
        ar << m_ootCount << m_zoneDCount << m_zoneCCount << m_zoneBCount << m_zoneACount << m_totalAttributes;
        StoreDate(ar, m_stopTime);
        StoreDate(ar, m_startTime);
        ar << m_serialNumber;
        return;
    }
    ar >> m_fixture3 >> m_fixture2 >> m_fixture1 >> m_operator >> m_reserved;
    ar >> m_ootCount >> m_zoneDCount >> m_zoneCCount >> m_zoneBCount >> m_zoneACount >> m_totalAttributes;
    // -1 is a count not taken; below it a record is damaged.
    for (std::int32_t count : {m_ootCount, m_zoneDCount, m_zoneCCount, m_zoneBCount, m_zoneACount, m_totalAttributes})
        if (count < -1) throw CArchiveException(CArchiveException::badIndex, ar.GetFile()->GetFilePath());
    LoadDate(ar, m_stopTime);
    LoadDate(ar, m_startTime);
    ar >> m_serialNumber;
}

std::int32_t CTrackerAttrib::RejectedCount() const {
    // Widening the first term makes the whole sum 64-bit. Two counts of 2147483647 and two of 0
    // give 4294967294, which is then held to 2147483647.
    const std::int64_t sum = std::int64_t(m_ootCount) + m_zoneDCount + m_zoneCCount + m_zoneBCount;
    return std::int32_t(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Copies field by field, so a field added to the class must be added here as well as in both
// halves of Serialize.
void CTrackerAttrib::CopyFrom(const CTrackerAttrib& other) {
    m_serialNumber = other.m_serialNumber;
    m_fixture3 = other.m_fixture3;
    m_fixture2 = other.m_fixture2;
    m_fixture1 = other.m_fixture1;
    m_operator = other.m_operator;
    m_ootCount = other.m_ootCount;
    m_zoneDCount = other.m_zoneDCount;
    m_zoneCCount = other.m_zoneCCount;
    m_zoneBCount = other.m_zoneBCount;
    m_zoneACount = other.m_zoneACount;
    m_totalAttributes = other.m_totalAttributes;
    m_stopTime = other.m_stopTime;
    m_startTime = other.m_startTime;
    m_reserved = other.m_reserved;
}

void CTrackerHeaderAttrib::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_drawingNumber << m_companyName << m_partName;
    else
        ar >> m_drawingNumber >> m_companyName >> m_partName;
}
