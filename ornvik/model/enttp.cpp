/*
 * Handles the life of a step record: creation, deep copying, release of what it owns, ids, use
 * counts and the texts in its kind block. A copy starts as an empty record, clones the source's
 * lists entry by entry and then takes the scalars, with SavedBlockLength deciding from the kind
 * how much of the block follows. The destructor and DeleteFeatureRecord both free lists through
 * DeleteObList, which nulls the pointer, so no list is freed twice. New ids come from one shared
 * counter, and use-count changes are passed to NoteStepChanged.
 */
#include "ornvik/model/enttp.h"
#include <algorithm>
#include "framework/core/archive.h"
#include <cstring>
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/measuresession.h"
#include "ornvik/model/recoveryjournal.h"
#include "ornvik/model/systemstate.h"

IMPLEMENT_SERIAL(ent_tp, CObject, VERSIONABLE_SCHEMA | ent_tp::kSchema)

namespace {
CObList* NewList() { return new CObList; }

// Points, circles, planes, cylinders, cones, spheres and thread locations.
bool IsProbedShape(int kind) {
    switch (kind) {
    case kKindPoint:
    case kKindCircle:
    case kKindPlane:
    case kKindCylinder:
    case kKindCone:
    case kKindSphere:
    case kKindThread:
        return true;
    default:
        return false;
    }
}

// T must be the type the list really holds, because the cast is unchecked. Null entries are
// dropped, so the copy can be shorter than its source.
template <class T>
CObList* CopyList(const CObList& source) {
    CObList* copy = NewList();
    for (POSITION pos = source.GetHeadPosition(); pos;)
        if (auto* record = static_cast<const T*>(source.GetNext(pos))) copy->AddTail(new T(*record));
    return copy;
}
}  // namespace

ent_tp::ent_tp() : pcsSlot(CurrentPcsSlot) {
    flags.SetWord(0);
    std::memset(block.raw, 0, sizeof block.raw);
}

// Delegating to the default constructor gives null list pointers and a zeroed block before
// anything is copied, so parts the source lacks stay empty.
ent_tp::ent_tp(const ent_tp& source) : ent_tp() {
    if (source.hits) CopyHits(source.hits);
    if (source.tolerances) CopyTolerances(&source);
    // The copy takes no offset records; their reporting offsets come with the scalars.
    if (source.spcTags) spcTags = CopyList<spctag_tp>(*source.spcTags);
    if (source.motionPath) {
        motionPath = new CPmacArray;
        *motionPath = *source.motionPath;
    }
    if (source.attributes) {
        attributes = new CDataArray;
        *attributes = *source.attributes;
    }
    kind = source.kind;
    method = source.method;
    methodId = source.methodId;
    description = source.description;
    approachDirection = source.approachDirection;
    featureNumber = source.featureNumber;
    reference = source.reference;
    pcsSlot = source.pcsSlot;
    std::copy_n(source.location, 3, location);
    plane = source.plane;
    axisCode = source.axisCode;
    stylusId = source.stylusId;
    pointCount = source.pointCount;
    CopyReportOffsets(&source);
    locked = source.locked;
    flags = source.flags;
    spcFlags = source.spcFlags;
    printFlags = source.printFlags;
    // Repeats what CopyTolerances sets, but also covers a source without a tolerance list.
    tolFormat = source.tolFormat;
    auxInt1 = source.auxInt1;
    subMethodId = source.subMethodId;
    auxInt3 = source.auxInt3;
    auxInt4 = source.auxInt4;
    std::copy_n(source.auxVector, 3, auxVector);
    // Needs kind, assigned above. A circle copies 80 bytes and leaves the rest of the block zero;
    // a kind SavedBlockLength doesn't list copies none.
    std::memcpy(block.raw, source.block.raw, size_t(SavedBlockLength(kind)));
    useCount = source.useCount;
    uniqueId = source.uniqueId;
}

ent_tp::~ent_tp() { FreeOwned(); }

void ent_tp::FreeOwned() {
    if (motionPath) {
        motionPath->DeleteAll();
        delete motionPath;
        motionPath = nullptr;
    }
    if (attributes) {
        attributes->RemoveAllRecords();
        delete attributes;
        attributes = nullptr;
    }
    DeleteObList(&hits, 'H');
    DeleteObList(&tolerances, 'T');
    DeleteObList(&offsets, 'O');
    DeleteObList(&spcTags, 'S');
}

int ent_tp::SavedBlockLength(int kind) {
    switch (kind) {
    case kKindPoint:
    case kKindCloud:
        return 88;
    case kKindLine:
    case kKindPlane:
    case kKindSlot:
        return 56;
    case kKindCircle:
    case kKindThread:
        return 80;
    case kKindCylinder:
        return 64;
    case kKindCone:
        return 96;
    case kKindSphere:
        return 40;
    case kKindAngle:
        return 8;
    case kKindDistance:
        return 24;
    case kKindStep:
        return kKindBlockSize;
    case kKindStylus:
        return 104;
    case kKindPcsState:
        return 6;
    case kKindHeader:
        return 36;
    default:
        return 0;
    }
}

bool ent_tp::IsCountedKind() const {
    return IsProbedShape(kind) || kind == kKindSlot || (kind == kKindLine && method != 'P');
}

// A replayed step takes its master's id and lifts the counter to at least that value, so later new
// ids can't repeat it: with the counter at 12 and a master id of 40, the next new id is 41.
// Without a master step, a run numbers records as usual.
std::int32_t ent_tp::AssignUniqueId(bool running) {
    if (running && masterStep) {
        uniqueId = masterStep->uniqueId;
        uniqueIdCounter = std::max(uniqueIdCounter, unsigned(uniqueId));
    } else if (uniqueId == 0) {
        uniqueId = std::int32_t(++uniqueIdCounter);
    }
    return uniqueId;
}

void ent_tp::AddReference(ent_tp* record) {
    if (!record) return;
    ++record->useCount;
    NoteStepChanged(record);
}

void ent_tp::ReleaseReference(ent_tp* record) {
    if (!record) return;
    --record->useCount;
    NoteStepChanged(record);
}

// Only a locked value of exactly 1 blocks deletion; a null record is not deletable.
bool ent_tp::IsDeletable(const ent_tp* record) { return record && record->locked != 1 && record->useCount == 0; }

bool ent_tp::IsProbed() const {
    if (IsProbedShape(kind)) return method == 'M' || method == 'D';
    if (kind == kKindLine) return methodId == 521 || method == 'M';
    return kind == kKindSlot;
}

void ent_tp::CopyHits(const CObList* source) {
    // Copying a list onto itself must stop here, since the old hits are deleted before the source
    // is read.
    if (!source || source == hits || source->IsEmpty()) return;
    DeleteObList(&hits, 'H');
    hits = NewList();
    for (POSITION pos = source->GetHeadPosition(); pos;)
        if (auto* hit = static_cast<const hit_tp*>(source->GetNext(pos))) hits->AddTail(new hit_tp(*hit));
}

void ent_tp::TakeHits(CMeasureSession& session) {
    if (!session.HasHits()) return;
    DeleteObList(&hits, 'H');
    hits = NewList();
    session.TakeHits(*hits);
}

void ent_tp::CopyReportOffsets(const ent_tp* source) {
    if (!source || source == this) return;
    std::copy_n(source->reportOffset, 3, reportOffset);
    std::copy_n(source->reportOffsetIJK, 3, reportOffsetIJK);
    std::copy_n(source->reportOffsetPlane, 3, reportOffsetPlane);
    reportOffsetPolar = source->reportOffsetPolar;
}

// Block texts are held as they are stored: single-byte characters of the files' code page.
void SetBlockText(char* field, int size, const CString& text) {
    // Converted before cutting, so that the size limit counts the stored single-byte characters
    // and not UTF-8 bytes.
    std::string bytes = Utf8ToCp1252(text);
    std::memset(field, 0, size_t(size));
    // The last byte keeps its zero from the memset: a field of 8 takes at most 7 characters. The
    // size must be at least 1.
    std::memcpy(field, bytes.data(), std::min(bytes.size(), size_t(size - 1)));
}

// The length is bounded by the field, so a text without a terminator is not read past its end.
CString GetBlockText(const char* field, int size) { return Cp1252ToUtf8(std::string_view(field, strnlen(field, size_t(size)))); }

void ent_tp::SetStepText(const CString& text) { SetBlockText(block.step.text, kStepTextLength, text); }

CString ent_tp::GetStepText() const { return GetBlockText(block.step.text, kStepTextLength); }

void ent_tp::SetStepFilePath(const CString& path) {
    SetStepText(path);
    // Reading the text back shows whether the path survived both the cut and the code page. If it
    // did, an attribute left by an earlier path has to go, because GetStepFilePath prefers the
    // attribute to the text.
    if (GetStepText() == path) {
        if (attributes) attributes->RemoveAttribs(kKeyStepFilePath);
        return;
    }
    if (!attributes) attributes = new CDataArray;
    attributes->SetBasicString(kKeyStepFilePath, path);
}

CString ent_tp::GetStepFilePath() const {
    const CString text = GetStepText();
    return attributes ? attributes->GetAttribString(kKeyStepFilePath, text) : text;
}

void DeleteObList(CObList** list, char) {
    if (!list || !*list) return;
    (*list)->DeleteAll();
    delete *list;
    *list = nullptr;
}

// The position must belong to the owner list. The lists are already null when the destructor runs,
// which then frees the attributes and motion path.
void DeleteFeatureRecord(CObList* owner, ent_tp** record, POSITION position) {
    if (!record || !*record) return;
    ent_tp* r = *record;
    DeleteObList(&r->hits, 'H');
    DeleteObList(&r->tolerances, 'T');
    DeleteObList(&r->offsets, 'O');
    DeleteObList(&r->spcTags, 'S');
    if (owner && position) owner->RemoveAt(position);
    delete r;
    *record = nullptr;
}
