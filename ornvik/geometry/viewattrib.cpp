/*
 * Copies saved views and archives them as number, name, then the state values.
 */
#include "viewattrib.h"
#include "framework/core/archive.h"

IMPLEMENT_SERIAL(CViewAttrib, CObject, VERSIONABLE_SCHEMA | 0)

CViewAttrib::CViewAttrib() : m_state{1.0, 1.0, 1.0, 1.0, 0.5, 0.5, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0} {}

CViewAttrib::CViewAttrib(const CViewAttrib& other) : CObject(other) { *this = other; }

CViewAttrib& CViewAttrib::operator=(const CViewAttrib& other) {
    m_nNumber = other.m_nNumber;
    m_strName = other.m_strName;
    for (int i = 0; i < kStateCount; ++i) m_state[i] = other.m_state[i];
    return *this;
}

void CViewAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_nNumber << m_strName;
        // No count is written, so a different kStateCount or order would misread existing
        // archives; the loading loop below must match this one.
        for (double d : m_state) ar << d;
        return;
    }
    ar >> m_nNumber >> m_strName;
    for (double& d : m_state) ar >> d;
}
