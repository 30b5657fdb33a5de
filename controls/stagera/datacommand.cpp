/*
 * Saves and loads a queue record; both branches of Serialize must name the fields in the same
 * order.
 */
#include "datacommand.h"
#include "framework/core/archive.h"

IMPLEMENT_SERIAL(CDataCommand, CObject, VERSIONABLE_SCHEMA | 0)

void CDataCommand::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_value << m_code << m_text << m_sent << m_hold;
    } else {
        ar >> m_value >> m_code >> m_text >> m_sent >> m_hold;
    }
}
