// The container's operations on whole records: storages, ball-bar values, coordinate systems and views,
// styli, the system-default snapshot, exclusion zones and the file-name index.
#include <algorithm>
#include "ornvik/geometry/viewattrib.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/machine/records/systemdefaultdata.h"
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/ballbardata.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/program/records/excludedata.h"
#include "ornvik/program/records/filenameindex.h"

namespace {
// Argument n of SetBallBarData and GetBallBarData goes to field kBallBarField[n].
double CBallBarData::* const kBallBarField[10] = {
    &CBallBarData::value1, &CBallBarData::value9, &CBallBarData::value2, &CBallBarData::value3, &CBallBarData::value4,
    &CBallBarData::value5, &CBallBarData::value10, &CBallBarData::value6, &CBallBarData::value7, &CBallBarData::value8,
};

// Every record of this type in the array gets the values; a copy is appended only when there is
// none. The data is copied either way, so the caller's storage stays its own.
template <class Storage>
bool SetStorage(CDataArray& array, const Storage& storage) {
    bool found = false;
    array.ForEachOf<Storage>([&](Storage& s) {
        s.values = storage.values;
        s.count = storage.count;
        found = true;
    });
    if (!found) {
        auto* copy = new Storage(storage);
        copy->count = int(copy->values.size());
        array.AddRecord(copy);
    }
    return true;
}

constexpr char kClearanceCs = 'W';

// A number alone does not pick out a view_tp here: the record must also have type 'W'.
auto WorkingCs(int number) {
    return [number](const view_tp& v) { return v.type == kClearanceCs && v.number == number; };
}
auto ViewWithId(int id) {
    return [id](const CViewAttrib& v) { return v.m_nNumber == id; };
}

auto OfKind(int kind) {
    return [kind](const CExcludeData& e) { return e.kind == DWORD(kind); };
}
auto OfKindAndId(int kind, int id) {
    return [kind, id](const CExcludeData& e) { return e.kind == DWORD(kind) && e.id == id; };
}
// Every zone of the kind and id gets the fields; without one a new zone is appended.
template <class Store>
void SetExcludeZone(CDataArray& array, DWORD kind, int id, Store store) {
    auto match = OfKindAndId(int(kind), id);
    if (array.CountOf<CExcludeData>(match) == 0) {
        auto* e = new CExcludeData;
        e->kind = kind;
        e->id = id;
        store(*e);
        array.AddRecord(e);
        return;
    }
    array.ForEachOf<CExcludeData>([&](CExcludeData& e) {
        if (match(e)) store(e);
    });
}

auto WithId(int id) {
    return [id](const CFileNameIndex& f) { return f.id == id; };
}
}  // namespace

CUintArrayStorage* CDataArray::GetUintArrayStorage() const { return FindFirstOf<CUintArrayStorage>(); }
CDblArrayStorage* CDataArray::GetDblArrayStorage() const { return FindFirstOf<CDblArrayStorage>(); }
bool CDataArray::SetUintArrayStorage(const CUintArrayStorage& storage) { return SetStorage(*this, storage); }
bool CDataArray::SetDblArrayStorage(const CDblArrayStorage& storage) { return SetStorage(*this, storage); }

// Every CBallBarData record gets all ten values. The same field table serves GetBallBarData, so a
// value comes back at the index it was stored from: values[1] lives in value9 and values[6] in
// value10.
bool CDataArray::SetBallBarData(const double values[10]) {
    auto store = [values](CBallBarData& b) {
        for (int i = 0; i < 10; ++i) b.*kBallBarField[i] = values[i];
    };
    if (CountOf<CBallBarData>() == 0) {
        auto* b = new CBallBarData;
        store(*b);
        Add(b);
    } else {
        ForEachOf<CBallBarData>(store);
    }
    return true;
}

// Reads the first record only. Without one, values is left untouched, so the caller must look at
// the result before using it.
bool CDataArray::GetBallBarData(double values[10]) const {
    const CBallBarData* b = FindFirstOf<CBallBarData>();
    if (!b) return false;
    for (int i = 0; i < 10; ++i) values[i] = b->*kBallBarField[i];
    return true;
}

view_tp* CDataArray::GetFirstViewRecord() const { return FindFirstOf<view_tp>(); }

view_tp* CDataArray::FindWorkingCs(int number) const { return FindFirstOf<view_tp>(WorkingCs(number)); }

// Gives 0 when there is no 'W' record. Gaps below the highest number are not reported.
int CDataArray::GetMaxWorkingCsNumber() const {
    int highest = 0;
    ForEachOf<view_tp>([&](const view_tp& v) {
        if (v.type == kClearanceCs) highest = std::max(highest, int(v.number));
    });
    return highest;
}

// -1 is a wildcard that clears every view_tp record, whatever its type; another number removes the
// first 'W' record that has it and leaves any repeat in place.
void CDataArray::RemoveWorkingCs(int number) {
    if (number == -1)
        RemoveAllOf<view_tp>();
    else
        RemoveFirstOf<view_tp>(WorkingCs(number));
}

CViewAttrib* CDataArray::FindViewAttrib(int id) const { return FindFirstOf<CViewAttrib>(ViewWithId(id)); }

// Hands back the id on success and -1 when no record has it; nothing is created here.
int CDataArray::SetViewAttribName(int id, const CString& name) {
    CViewAttrib* v = FindViewAttrib(id);
    if (!v) return -1;
    v->m_strName = name;
    return id;
}

int CDataArray::RemoveViewAttrib(int id) { return RemoveFirstOf<CViewAttrib>(ViewWithId(id)) ? 1 : -1; }

Stylus_tp* CDataArray::FindStylus(int id) const {
    return FindFirstOf<Stylus_tp>([id](const Stylus_tp& s) { return s.id == id; });
}

int CDataArray::CountStyli() const { return CountOf<Stylus_tp>(); }

// position is an index into the whole array, shared with records of other classes, and not the
// n-th stylus. The range test comes first so that GetAt is not asked for an index outside the
// array.
Stylus_tp* CDataArray::GetStylusAt(int position) const {
    return position >= 0 && position < GetSize() ? As<Stylus_tp>(GetAt(position)) : nullptr;
}

int CDataArray::RemoveAllStyli() { return RemoveAllOf<Stylus_tp>(); }

// Copies the current settings, some from the container itself and some from systemState, into one
// snapshot record that later calls reuse. A setting changed afterwards does not reach the snapshot
// until the next call.
int CDataArray::StoreSystemDefaults() {
    CSystemDefaultData* d = FindFirstOf<CSystemDefaultData>();
    if (!d) {
        d = new CSystemDefaultData;
        Add(d);
    }
    d->sizeTest = sizeTest;
    d->locationTest = locationTest;
    d->maxLimit = maxLimit;
    d->vecPointStandOff = vecPointStandOff;
    d->multipointErrorLimit = multipointErrorLimit;
    d->motionTest = systemState.motionTest;
    d->blending = systemState.blending;
    d->standOff = standOff;
    d->overTravel = overTravel;
    d->probingSpeed = probingSpeed;
    d->traverseSpeed = traverseSpeed;
    d->optionWord = systemState.machineFlags.GetWord();
    // Only the pointer is known at this point, so the index to return is found by comparing
    // addresses.
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i) == d) return i;
    return -1;
}

CSystemDefaultData* CDataArray::GetSystemDefaults() const { return FindFirstOf<CSystemDefaultData>(); }
bool CDataArray::HasSystemDefaults() const { return GetSystemDefaults() != nullptr; }

CExcludeData* CDataArray::FindExcludeData(int kind, int id) const {
    return FindFirstOf<CExcludeData>(OfKindAndId(kind, id));
}

int CDataArray::CountExcludeKind1() const { return CountOf<CExcludeData>(OfKind(CExcludeData::kRadial)); }
int CDataArray::CountExcludeKind2() const { return CountOf<CExcludeData>(OfKind(CExcludeData::kFourPoint)); }

bool CDataArray::SetExcludeKind1(DWORD value, int id, int flags, double size, const double point[3]) {
    SetExcludeZone(*this, CExcludeData::kRadial, id, [&](CExcludeData& e) {
        e.value = value;
        e.flags = flags;
        e.size = size;
        // A zone of this kind fills only points[0]; without the clearing, an updated record would
        // keep old values in the other points.
        for (auto& p : e.points) p[0] = p[1] = p[2] = 0.0;
        for (int k = 0; k < 3; ++k) e.points[0][k] = point[k];
    });
    return true;
}

bool CDataArray::SetExcludeKind2(DWORD value, int id, const double points[4][3]) {
    SetExcludeZone(*this, CExcludeData::kFourPoint, id, [&](CExcludeData& e) {
        e.value = value;
        e.size = 0.0;
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) e.points[i][k] = points[i][k];
    });
    return true;
}

// Removal shifts the ids that follow: with ids 1, 2 and 3 in array order, removing 2 turns 3 into
// 2, so an id a caller held before the call may name another zone afterwards. Zones of another
// kind keep their ids.
bool CDataArray::RemoveExcludeData(int kind, int id) {
    if (!RemoveFirstOf<CExcludeData>(OfKindAndId(kind, id))) return false;
    RenumberExcludeData(kind);
    return true;
}

int CDataArray::RemoveAllExcludeData() { return RemoveAllOf<CExcludeData>(); }

// Ids follow the array order from 1, whatever they were before, so gaps and repeats disappear; the
// last number given is also the count of the kind.
int CDataArray::RenumberExcludeData(int kind) {
    int n = 0;
    ForEachOf<CExcludeData>([&](CExcludeData& e) {
        if (e.kind == DWORD(kind)) e.id = ++n;
    });
    return n;
}

CFileNameIndex* CDataArray::FindFileNameIndex(int id) const { return FindFirstOf<CFileNameIndex>(WithId(id)); }

// n counts from 0, as seen is compared before it is raised. A negative n, or one past the last
// record, gives null.
CFileNameIndex* CDataArray::GetFileNameIndexAt(int n) const {
    int seen = 0;
    return FindFirstOf<CFileNameIndex>([&](const CFileNameIndex&) { return seen++ == n; });
}

int CDataArray::CountFileNameIndexes() const { return CountOf<CFileNameIndex>(); }

CString CDataArray::GetFileNameIndexName(int id) const {
    const CFileNameIndex* f = FindFileNameIndex(id);
    return f ? f->name : CString();
}

// -7 means that no record has the name; 0 cannot serve for that, since GetFirstFreeFileNameIndex
// hands out ids from 0.
int CDataArray::FindFileNameIndexId(const CString& name) const {
    const CFileNameIndex* f = FindFirstOf<CFileNameIndex>([&](const CFileNameIndex& r) { return r.name == name; });
    return f ? f->id : -7;
}

// Here the id is the key and the name is replaced; SetFileNameIndexId goes the other way, finding
// a record by name and changing its id.
void CDataArray::SetFileNameIndex(const CString& name, const CString& description, int id) {
    CFileNameIndex* f = FindFileNameIndex(id);
    if (!f) {
        f = new CFileNameIndex;
        f->id = id;
        Add(f);
    }
    f->name = name;
    f->description = description;
}

bool CDataArray::SetFileNameIndexId(int id, const CString& name) {
    CFileNameIndex* f = FindFirstOf<CFileNameIndex>([&](const CFileNameIndex& r) { return r.name == name; });
    if (f) f->id = id;
    return f != nullptr;
}

// If all ids from 0 to count - 1 are taken, each record holds one of them, so count itself must be
// free. Ids 0, 1 and 3 give 2; ids 0, 1 and 2 give 3; no records give 0.
int CDataArray::GetFirstFreeFileNameIndex() const {
    int count = CountFileNameIndexes();
    for (int id = 0; id < count; ++id)
        if (!FindFileNameIndex(id)) return id;
    return count;
}

void CDataArray::RemoveFileNameIndex(int id) { RemoveFirstOf<CFileNameIndex>(WithId(id)); }

int CDataArray::RemoveAllFileNameIndexes() { return RemoveAllOf<CFileNameIndex>(); }
