#include "ornvik/model/filedbarchive.h"
#include <algorithm>
#include "ornvik/model/mainobject.h"
#include "ornvik/report/records/archivedbrecords.h"

namespace {
MainObject* AsSnapshot(CObject* o) { return o && o->IsKindOf(RUNTIME_CLASS(MainObject)) ? static_cast<MainObject*>(o) : nullptr; }
}  // namespace

void CFileDbArchive::Serialize(CArchive& ar) {
    CObList::Serialize(ar);
    if (ar.IsStoring()) return;
    for (POSITION pos = GetHeadPosition(); pos;) {
        CObject* o = GetNext(pos);
        if (!o || !(o->IsKindOf(RUNTIME_CLASS(MainObject)) || o->IsKindOf(RUNTIME_CLASS(CArchiveDbHeader)) ||
                    o->IsKindOf(RUNTIME_CLASS(CArchiveDbColumnCtrl))))
            throw CArchiveException(CArchiveException::badClass);
    }
}

int CFileDbArchive::GetMaxRunNumber() const {
    int best = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (MainObject* m = AsSnapshot(GetNext(pos))) best = std::max(best, m->GetRunNumber());
    return best;
}

int CFileDbArchive::CountSnapshots() const {
    int n = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (AsSnapshot(GetNext(pos))) ++n;
    return n;
}

MainObject* CFileDbArchive::GetSnapshot(int index) const {
    for (POSITION pos = GetHeadPosition(); pos;)
        if (MainObject* m = AsSnapshot(GetNext(pos)); m && index-- == 0) return m;
    return nullptr;
}

int CFileDbArchive::TrimToCount(int n) {
    int removed = 0;
    for (int excess = CountSnapshots() - std::max(n, 0); excess > 0; --excess) {
        for (POSITION pos = GetHeadPosition(); pos;) {
            POSITION at = pos;
            if (MainObject* m = AsSnapshot(GetNext(pos))) {
                RemoveAt(at);
                delete m;
                ++removed;
                break;
            }
        }
    }
    return removed;
}

int CFileDbArchive::RemoveOlderThan(const COleDateTime& date) {
    int removed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        POSITION at = pos;
        MainObject* m = AsSnapshot(GetNext(pos));
        if (!m) continue;
        if (!(m->GetRunTime() < date)) break;
        RemoveAt(at);
        delete m;
        ++removed;
    }
    return removed;
}

int CFileDbArchive::RemoveAllRuns() { return TrimToCount(0); }

void CFileDbArchive::SetAutoSaveHeader(int mode, int count, int days) {
    auto* header = static_cast<CArchiveDbHeader*>(FindFirstOfClass(RUNTIME_CLASS(CArchiveDbHeader)));
    if (!header) {
        header = new CArchiveDbHeader;
        AddHead(header);
    }
    header->mode = mode;
    header->count = count;
    header->age = COleDateTimeSpan(days, 0, 0, 0);
}

CObject* CFileDbArchive::FindFirstOfClass(const CRuntimeClass* cls) const {
    for (POSITION pos = GetHeadPosition(); pos;)
        if (CObject* o = GetNext(pos); o && o->IsKindOf(cls)) return o;
    return nullptr;
}
