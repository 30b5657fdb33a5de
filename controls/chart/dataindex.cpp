/*
 * Stores and loads a hit-test record as a bare run of fields, so both chains must name them in the
 * same order.
 */
#include "dataindex.h"
#include "chartrecord.h"
#include "framework/core/archive.h"

IMPLEMENT_SERIAL(CDataIndex, CObject, VERSIONABLE_SCHEMA | kChartRecordSchema)

void CDataIndex::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_index << m_kind << m_position.x << m_position.y << m_value;
    } else if (ChartRecordSchemaIsCurrent(ar)) {
        ar >> m_index >> m_kind >> m_position.x >> m_position.y >> m_value;
    }
}
