/*
 * Stores and loads one attribute element as four doubles and a 32-bit blend value in fixed order.
 */
#include "ornvik/machine/records/pmacattrib.h"

IMPLEMENT_SERIAL(CPmacAttrib, CObject, 0)

void CPmacAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << traverseSpeed << probingSpeed << standOff << overTravel << std::int32_t(blend);
    else
        ar >> traverseSpeed >> probingSpeed >> standOff >> overTravel >> blend;
}
