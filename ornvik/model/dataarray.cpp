#include "ornvik/model/dataarray.h"
#include <cstring>
#include <mutex>
#include <vector>
#include "ornvik/geometry/viewattrib.h"
#include "ornvik/geometry/viewtp.h"
#include "ornvik/machine/records/systemdefaultdata.h"
#include "ornvik/model/arraystorage.h"
#include "ornvik/model/attrib.h"
#include "ornvik/model/ballbardata.h"
#include "ornvik/model/featimport.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/program/records/excludedata.h"
#include "ornvik/program/records/filenameindex.h"

IMPLEMENT_SERIAL(CDataArray, CObArray, VERSIONABLE_SCHEMA | 0)

namespace {
template <class T>
CObject* CloneAs(const CObject& o) {
    return new T(static_cast<const T&>(o));
}

struct CloneEntry {
    const char* name;
    const CRuntimeClass* cls;
    CDataArray::Cloner clone;
};

// The classes a deep copy takes over; any other element is left out of the copy.
struct CloneTable {
    std::mutex mutex;
    std::vector<CloneEntry> entries;

    CloneTable() {
        entries = {
            {"CDataAttrib", RUNTIME_CLASS(CDataAttrib), &CloneAs<CDataAttrib>},
            {"CBasicDataAttrib", RUNTIME_CLASS(CBasicDataAttrib), &CloneAs<CBasicDataAttrib>},
            {"CBasicCStringDataAttrib", RUNTIME_CLASS(CBasicCStringDataAttrib), &CloneAs<CBasicCStringDataAttrib>},
            {"CBasicDoubleDataAttrib", RUNTIME_CLASS(CBasicDoubleDataAttrib), &CloneAs<CBasicDoubleDataAttrib>},
            {"CBasicIndexedDataAttrib", RUNTIME_CLASS(CBasicIndexedDataAttrib), &CloneAs<CBasicIndexedDataAttrib>},
            {"view_tp", RUNTIME_CLASS(view_tp), &CloneAs<view_tp>},
            {"Stylus_tp", RUNTIME_CLASS(Stylus_tp), &CloneAs<Stylus_tp>},
            {"CSystemDefaultData", RUNTIME_CLASS(CSystemDefaultData), &CloneAs<CSystemDefaultData>},
            {"CViewAttrib", RUNTIME_CLASS(CViewAttrib), &CloneAs<CViewAttrib>},
            {"CCtrlFileData", RUNTIME_CLASS(CCtrlFileData), &CloneAs<CCtrlFileData>},
            {"CCtrlFileMasterRecord", RUNTIME_CLASS(CCtrlFileMasterRecord), &CloneAs<CCtrlFileMasterRecord>},
            {"CCtrlFileRanData", RUNTIME_CLASS(CCtrlFileRanData), &CloneAs<CCtrlFileRanData>},
            {"CUintArrayStorage", RUNTIME_CLASS(CUintArrayStorage), &CloneAs<CUintArrayStorage>},
            {"CDblArrayStorage", RUNTIME_CLASS(CDblArrayStorage), &CloneAs<CDblArrayStorage>},
            {"CFileNameIndex", RUNTIME_CLASS(CFileNameIndex), &CloneAs<CFileNameIndex>},
            {"CBoltHoleParam", nullptr, nullptr},
            {"CExcludeData", RUNTIME_CLASS(CExcludeData), &CloneAs<CExcludeData>},
            {"CPlaneParam", nullptr, nullptr},
            {"CFeatPlane", RUNTIME_CLASS(CFeatPlane), &CloneAs<CFeatPlane>},
            {"CFeatPoint", RUNTIME_CLASS(CFeatPoint), &CloneAs<CFeatPoint>},
            {"CFeatLine", RUNTIME_CLASS(CFeatLine), &CloneAs<CFeatLine>},
            {"CFeatCircle", RUNTIME_CLASS(CFeatCircle), &CloneAs<CFeatCircle>},
            {"CFeatSphere", RUNTIME_CLASS(CFeatSphere), &CloneAs<CFeatSphere>},
            {"CFeatCone", RUNTIME_CLASS(CFeatCone), &CloneAs<CFeatCone>},
            {"CFeatCylinder", RUNTIME_CLASS(CFeatCylinder), &CloneAs<CFeatCylinder>},
            {"CFeatAction", RUNTIME_CLASS(CFeatAction), &CloneAs<CFeatAction>},
            {"CBallBarData", RUNTIME_CLASS(CBallBarData), &CloneAs<CBallBarData>},
        };
    }
};

CloneTable& TheCloneTable() {
    static CloneTable table;
    return table;
}
}  // namespace

bool CDataArray::RegisterCloner(const CRuntimeClass* cls, Cloner clone) {
    if (!cls || !clone) return false;
    CloneTable& t = TheCloneTable();
    std::lock_guard lock(t.mutex);
    for (CloneEntry& e : t.entries) {
        if (std::strcmp(e.name, cls->m_lpszClassName) == 0) {
            e.cls = cls;
            e.clone = clone;
            return true;
        }
    }
    return false;
}

// Exactly the element's own class: a subclass is not cloned as its base.
CObject* CDataArray::CloneElement(const CObject& element) {
    const CRuntimeClass* cls = element.GetRuntimeClass();
    CloneTable& t = TheCloneTable();
    std::lock_guard lock(t.mutex);
    for (const CloneEntry& e : t.entries)
        if (e.cls == cls) return e.clone(element);
    return nullptr;
}

const CDataArray& CDataArray::OrEmpty(const CDataArray* array) {
    static const CDataArray empty;
    return array ? *array : empty;
}

CDataArray& CDataArray::operator=(const CDataArray& other) {
    if (&other == this) return *this;
    DeleteAll();
    Append(other);
    return *this;
}

void CDataArray::Append(const CDataArray& other) {
    if (&other == this) return;
    for (int i = 0; i < other.GetSize(); ++i)
        if (const CObject* element = other.GetAt(i))
            if (CObject* clone = CloneElement(*element)) Add(clone);
}

int CDataArray::CountNullSlots() const {
    int n = 0;
    for (int i = 0; i < GetSize(); ++i)
        if (!GetAt(i)) ++n;
    return n;
}

int CDataArray::RemoveNullSlots() {
    int removed = 0;
    for (int i = 0; i < GetSize();) {
        if (GetAt(i)) {
            ++i;
        } else {
            RemoveAt(i);
            ++removed;
        }
    }
    return removed;
}
