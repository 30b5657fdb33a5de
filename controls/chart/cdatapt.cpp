/*
 * Writes a chart point's four fields to an archive and reads them back in the same order, x before
 * index; a record of another schema leaves them unread.
 */
#include "cdatapt.h"
#include "chartrecord.h"
#include "framework/core/archive.h"

IMPLEMENT_SERIAL(CDataPoint, CObject, VERSIONABLE_SCHEMA | kChartRecordSchema)
IMPLEMENT_FIXED_ALLOC(CDataPoint, 256)

void CDataPoint::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_x << m_index << m_y << m_y2;
    } else if (ChartRecordSchemaIsCurrent(ar)) {
        ar >> m_x >> m_index >> m_y >> m_y2;
    }
}
