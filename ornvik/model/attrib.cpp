#include "ornvik/model/attrib.h"

// Every stored schema loads with the one layout, so the classes are versionable and never branch.
IMPLEMENT_SERIAL(CDataAttrib, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CBasicDataAttrib, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CBasicDoubleDataAttrib, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CBasicIndexedDataAttrib, CObject, VERSIONABLE_SCHEMA | 0)
IMPLEMENT_SERIAL(CBasicCStringDataAttrib, CObject, VERSIONABLE_SCHEMA | 0)

// The key leads in the file although it is the last integer in memory.
void CDataAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << key << text << index << x << y << z;
    else
        ar >> key >> text >> index >> x >> y >> z;
}

void CBasicDataAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << key << value;
    else
        ar >> key >> value;
}

void CBasicDoubleDataAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << key << value;
    else
        ar >> key >> value;
}

void CBasicIndexedDataAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << key << index << value;
    else
        ar >> key >> index >> value;
}

void CBasicCStringDataAttrib::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << key << value;
    else
        ar >> key >> value;
}
