// The stored layout of a feature record, schema 5 written, schemas 0 to 5 read.
#include "framework/core/archive.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featrecords.h"

namespace {
// A list from a damaged file may hold anything: records of another class are refused, empty slots
// dropped, so that every reader may take each entry as T.
template <class T>
void LoadList(CArchive& ar, CObList*& list) {
    CObList* loaded = nullptr;
    ar >> loaded;
    // The old list goes only after the new one has been read, so an exception while reading leaves
    // the member as it was.
    DeleteObList(&list, 0);
    // The list is attached before the check below, so it still has an owner when badClass is
    // thrown.
    list = loaded;
    if (!list) return;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        // GetNext moves pos on before the node at is removed, so the walk never continues from a
        // deleted node.
        POSITION at = pos;
        CObject* record = list->GetNext(pos);
        if (!record)
            list->RemoveAt(at);
        else if (!record->IsKindOf(RUNTIME_CLASS(T)))
            throw CArchiveException(CArchiveException::badClass);
    }
}

template <class T>
void LoadOwned(CArchive& ar, T*& owned) {
    T* loaded = nullptr;
    ar >> loaded;
    delete owned;
    owned = loaded;
}

void StoreVector(CArchive& ar, const double* v) { ar << v[0] << v[1] << v[2]; }
void LoadVector(CArchive& ar, double* v) { ar >> v[0] >> v[1] >> v[2]; }
}  // namespace

// Storing and loading must take the fields in the same order, since the archive holds no field
// names. A field added later needs a schema test on loading and a higher kSchema; one that an
// older file lacks keeps the value the member already had.
void ent_tp::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // kind goes first because the length of the block after it depends on it. It is written
        // again further down, and on loading that second value is the one that stays.
        ar << kind;
        ar.Write(block.raw, UINT(SavedBlockLength(kind)));
        flags.Serialize(ar);
        spcFlags.Serialize(ar);
        printFlags.Serialize(ar);
        offsetFlags.Serialize(ar);
        outputs.Serialize(ar);
        ar << methodId << axisCode;
        StoreVector(ar, reportOffset);
        StoreVector(ar, reportOffsetIJK);
        StoreVector(ar, reportOffsetPlane);
        ar << reportOffsetPolar << auxInt1 << subMethodId << auxInt3 << uniqueId << useCount << featureNumber
           << reference << pcsSlot;
        StoreVector(ar, location);
        ar << plane << locked << method << kind << approachDirection << BYTE(tolFormat & 0xFF) << stylusId
           << pointCount;
        ar << hits << tolerances << motionPath << offsets << spcTags << description << attributes;
        return;
    }

    UINT schema = ar.GetObjectSchema();
    // A newer layout is refused before any field is read.
    if (schema > UINT(kSchema)) throw CArchiveException(CArchiveException::badSchema);
    ar >> kind;
    if (schema >= 2 || kind != kKindSlot) ar.Read(block.raw, UINT(SavedBlockLength(kind)));
    flags.Serialize(ar);
    spcFlags.Serialize(ar);
    printFlags.Serialize(ar);
    offsetFlags.Serialize(ar);
    if (schema >= 5) outputs.Serialize(ar);
    ar >> methodId >> axisCode;
    LoadVector(ar, reportOffset);
    LoadVector(ar, reportOffsetIJK);
    LoadVector(ar, reportOffsetPlane);
    ar >> reportOffsetPolar >> auxInt1 >> subMethodId >> auxInt3 >> uniqueId >> useCount >> featureNumber >>
        reference >> pcsSlot;
    LoadVector(ar, location);
    BYTE tolFormatLow;
    ar >> plane >> locked >> method >> kind >> approachDirection >> tolFormatLow >> stylusId;
    // Only the low byte is in the file: 0x1203 in the member and 0x07 read give 0x1207.
    tolFormat = (tolFormat & ~0xFF) | tolFormatLow;
    if (schema >= 4) {
        ar >> pointCount;
    } else {
        WORD low;
        ar >> low;
        // Before schema 4 the file holds 16 bits of the count; the upper half is kept from the
        // member.
        pointCount = std::int32_t((DWORD(pointCount) & 0xFFFF0000u) | low);
    }
    LoadList<hit_tp>(ar, hits);
    LoadList<tol_tp>(ar, tolerances);
    LoadOwned(ar, motionPath);
    LoadList<offset_tp>(ar, offsets);
    if (schema >= 1) LoadList<spctag_tp>(ar, spcTags);
    ar >> description;
    if (schema >= 3) LoadOwned(ar, attributes);
}
