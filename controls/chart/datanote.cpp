/*
 * Stores and loads a note as key, then text; after a schema mismatch both members stay unchanged.
 */
#include "datanote.h"
#include "chartrecord.h"
#include "framework/core/archive.h"

IMPLEMENT_SERIAL(CDataNote, CObject, VERSIONABLE_SCHEMA | kChartRecordSchema)

void CDataNote::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_index << m_text;
    } else if (ChartRecordSchemaIsCurrent(ar)) {
        ar >> m_index >> m_text;
    }
}
