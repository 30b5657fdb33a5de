/*
 * Keeps snapshots and control records in one mixed object list and tells them apart by runtime
 * class on each walk. The counts go through CountOfClass, and the three removal calls hand
 * RemoveRunsWhile a condition that decides when to stop. The setters look for an existing control
 * record first and add one at the head only when there is none, so the order among the snapshots
 * stays as it was.
 */
#include "ornvik/model/filedbarchive.h"
#include <algorithm>
#include "ornvik/model/mainobject.h"
#include "ornvik/report/records/archivedbrecords.h"

namespace {
MainObject* AsSnapshot(CObject* o) { return o && o->IsKindOf(RUNTIME_CLASS(MainObject)) ? static_cast<MainObject*>(o) : nullptr; }
}  // namespace

void CFileDbArchive::Serialize(CArchive& ar) {
    CObList::Serialize(ar);
    // The base class has read the whole list by now, so the check below runs over elements already
    // in it; a null element is refused too. Storing makes no such check.
    if (ar.IsStoring()) return;
    for (POSITION pos = GetHeadPosition(); pos;) {
        CObject* o = GetNext(pos);
        if (!o || !(o->IsKindOf(RUNTIME_CLASS(MainObject)) || o->IsKindOf(RUNTIME_CLASS(CArchiveDbHeader)) ||
                    o->IsKindOf(RUNTIME_CLASS(CArchiveDbColumnCtrl))))
            throw CArchiveException(CArchiveException::badClass);
    }
}

int CFileDbArchive::CountOfClass(const CRuntimeClass* cls) const {
    int n = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (CObject* o = GetNext(pos); o && o->IsKindOf(cls)) ++n;
    return n;
}

int CFileDbArchive::GetRunCount() const { return CountOfClass(RUNTIME_CLASS(MainObject)); }
int CFileDbArchive::GetHeaderCount() const { return CountOfClass(RUNTIME_CLASS(CArchiveDbHeader)); }
int CFileDbArchive::GetColumnCtrlCount() const { return CountOfClass(RUNTIME_CLASS(CArchiveDbColumnCtrl)); }

int CFileDbArchive::GetMaxRunNumber() const {
    int best = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (MainObject* m = AsSnapshot(GetNext(pos))) best = std::max(best, m->GetRunNumber());
    return best;
}

MainObject* CFileDbArchive::GetSnapshot(int index) const {
    // The index counts down on snapshots only: with a header, A and B in the list, index 1 passes
    // the header, drops to 0 at A and returns B.
    for (POSITION pos = GetHeadPosition(); pos;)
        if (MainObject* m = AsSnapshot(GetNext(pos)); m && index-- == 0) return m;
    return nullptr;
}

template <class Pred>
int CFileDbArchive::RemoveRunsWhile(Pred keepRemoving) {
    int removed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the element's own position is kept for RemoveAt, and pos is
        // already past the node that goes.
        POSITION at = pos;
        MainObject* m = AsSnapshot(GetNext(pos));
        if (!m) continue;
        if (!keepRemoving(*m)) break;
        RemoveAt(at);
        delete m;
        ++removed;
    }
    return removed;
}

int CFileDbArchive::RemoveAllRuns() {
    return RemoveRunsWhile([](const MainObject&) { return true; });
}

void CFileDbArchive::SetAutoSaveHeader(int mode, int count, int days) {
    SetHeader(count, COleDateTimeSpan(days, 0, 0, 0), mode);
}

int CFileDbArchive::TrimToCount(int n) {
    // With 5 snapshots and n 3 the excess is 2: the calls see 2, 1 and 0, so two go and the third
    // call stops the walk. A negative n counts as 0.
    int excess = GetRunCount() - std::max(n, 0);
    return RemoveRunsWhile([&excess](const MainObject&) { return excess-- > 0; });
}

int CFileDbArchive::RemoveOlderThan(const COleDateTime& date) {
    return RemoveRunsWhile([&date](const MainObject& m) { return m.GetRunTime() < date; });
}

CObject* CFileDbArchive::FindFirstOfClass(const CRuntimeClass* cls) const {
    for (POSITION pos = GetHeadPosition(); pos;)
        if (CObject* o = GetNext(pos); o && o->IsKindOf(cls)) return o;
    return nullptr;
}

CArchiveDbHeader* CFileDbArchive::FindFirstOfClass() const {
    return static_cast<CArchiveDbHeader*>(FindFirstOfClass(RUNTIME_CLASS(CArchiveDbHeader)));
}

int CFileDbArchive::SetHeader(std::int32_t count, const COleDateTimeSpan& age, std::int32_t mode) {
    CArchiveDbHeader* header = FindFirstOfClass();
    if (!header) {
        header = new CArchiveDbHeader;
        AddHead(header);
    }
    header->count = count;
    header->age = age;
    header->mode = mode;
    return 1;
}

CArchiveDbColumnCtrl* CFileDbArchive::FindOfClassByKey(std::int32_t key) const {
    for (POSITION pos = GetHeadPosition(); pos;) {
        CObject* o = GetNext(pos);
        if (o && o->IsKindOf(RUNTIME_CLASS(CArchiveDbColumnCtrl)) && static_cast<CArchiveDbColumnCtrl*>(o)->GetKey() == key)
            return static_cast<CArchiveDbColumnCtrl*>(o);
    }
    return nullptr;
}

int CFileDbArchive::SetColumns(const std::int32_t* visibleFlags, const std::int32_t* mathFlags, int n, std::int32_t key) {
    CArchiveDbColumnCtrl* ctrl = FindOfClassByKey(key);
    if (!ctrl) {
        ctrl = new CArchiveDbColumnCtrl;
        // FindOfClassByKey matches on this key, so the next call with it updates this record
        // instead of adding another.
        ctrl->SetKey(key);
        AddHead(ctrl);
    }
    return ctrl->SetColumns(visibleFlags, mathFlags, n);
}
