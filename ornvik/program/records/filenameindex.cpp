/*
 * Stores and loads one index entry; reading takes the fields in the order written.
 */
#include "ornvik/program/records/filenameindex.h"

IMPLEMENT_SERIAL(CFileNameIndex, CObject, VERSIONABLE_SCHEMA | 0)

void CFileNameIndex::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << description << name << id;
    else
        ar >> description >> name >> id;
}
