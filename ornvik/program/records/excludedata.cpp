/*
 * Stores and loads the zone as five scalars followed by twelve point coordinates; reading must
 * follow exactly the order of writing.
 */
#include "ornvik/program/records/excludedata.h"

IMPLEMENT_SERIAL(CExcludeData, CObject, VERSIONABLE_SCHEMA | 0)

void CExcludeData::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << value << kind << id << flags << size;
        for (const auto& p : points) ar << p[0] << p[1] << p[2];
        return;
    }
    ar >> value >> kind >> id >> flags >> size;
    for (auto& p : points) ar >> p[0] >> p[1] >> p[2];
}
