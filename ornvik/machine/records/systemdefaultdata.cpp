/*
 * Stores and loads the settings in one fixed order, which differs from the order of declaration.
 */
#include "ornvik/machine/records/systemdefaultdata.h"

IMPLEMENT_SERIAL(CSystemDefaultData, CObject, VERSIONABLE_SCHEMA | 1)

void CSystemDefaultData::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << standOff << overTravel << probingSpeed << traverseSpeed << blending << motionTest
           << multipointErrorLimit << vecPointStandOff << maxLimit << locationTest << sizeTest << optionWord;
        return;
    }
    ar >> standOff >> overTravel >> probingSpeed >> traverseSpeed >> blending >> motionTest >> multipointErrorLimit >>
        vecPointStandOff >> maxLimit >> locationTest >> sizeTest;
    // The option word comes last, so an object of an older schema simply ends before it.
    if (ar.GetObjectSchema() == 1) ar >> optionWord;
}
