/*
 * Archives the status word as one unsigned 32-bit value, the same width both ways.
 */
#include "pmacflags.h"
#include "framework/core/archive.h"

IMPLEMENT_SERIAL(CPmacFlags, CObject, 0)

void CPmacFlags::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) ar << uint32_t(m_flags);
    else {
        uint32_t flags;
        ar >> flags;
        m_flags = flags;
    }
}
