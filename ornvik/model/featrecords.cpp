/*
 * Stores and loads four kinds of record through MFC archives. Each Serialize writes its fields as
 * a bare sequence with no tags, so the loading branch must read the same fields in the same order
 * and types.
 */
#include "ornvik/model/featrecords.h"

IMPLEMENT_SERIAL(hit_tp, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_FIXED_ALLOC(hit_tp, 256)
IMPLEMENT_SERIAL(tol_tp, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(offset_tp, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(spctag_tp, CObject, VERSIONABLE_SCHEMA | 1)

// One layout for every stored schema of these records.

void hit_tp::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << stylusId << direction << point[0] << point[1] << point[2];
    else
        ar >> stylusId >> direction >> point[0] >> point[1] >> point[2];
}

void tol_tp::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << letter << active << nominal << plus << minus;
    else
        ar >> letter >> active >> nominal >> plus >> minus;
}

void offset_tp::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    // The vector sits between the first two codes and the value between the third and fourth; both
    // branches must keep that order.
    if (ar.IsStoring())
        ar << code1 << vector[0] << vector[1] << vector[2] << code2 << code3 << value << code4 << code5 << code6 << text;
    else
        ar >> code1 >> vector[0] >> vector[1] >> vector[2] >> code2 >> code3 >> value >> code4 >> code5 >> code6 >> text;
}

void spctag_tp::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << tagKind;
        // No element counts are written, so the array lengths are part of the format: changing one
        // would shift every later field when stored data is read.
        for (double v : values) ar << v;
        for (const Limit& l : limits) ar << l.enabled << l.value;
        ar << tagFlag;
        for (std::int32_t s : settings) ar << s;
        ar << name;
        // Leaving here keeps the loading half below from running on an archive that is being
        // written.
        return;
    }
    ar >> tagKind;
    for (double& v : values) ar >> v;
    for (Limit& l : limits) ar >> l.enabled >> l.value;
    ar >> tagFlag;
    for (std::int32_t& s : settings) ar >> s;
    ar >> name;
}
