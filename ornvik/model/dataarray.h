// The keyed attribute container: an owning, ordered array of attribute records and of other
// subsystems' records, queried by key or by class.
#pragma once
#include <functional>
#include <vector>
#include "framework/core/coll.h"
#include "framework/core/cstring.h"

class CDataAttrib;
class CUintArrayStorage;
class CDblArrayStorage;
class CBallBarData;
class Stylus_tp;
class CSystemDefaultData;
class CExcludeData;
class CBoltHoleParam;
class CPlaneParam;
class CFileNameIndex;
class view_tp;
class CViewAttrib;
class CCtrlFileMasterRecord;
class CCtrlFileData;
class CCtrlFileRanData;
class COleDateTime;

// Elements are owned: every removal deletes. Scans go from position 0, skip empty slots and other
// classes, and stop at the first match. A caller without an array queries CDataArray::OrEmpty(array).
class CDataArray : public CObArray {
    DECLARE_SERIAL(CDataArray)
public:
    CDataArray() = default;
    CDataArray(const CDataArray&) = delete;
    // Deletes every element, then appends a clone of each element of the other array.
    CDataArray& operator=(const CDataArray& other);

    // The array itself, or an empty one standing in for an array its owner has not created.
    static const CDataArray& OrEmpty(const CDataArray* array);

    // Clones are made with the copy constructor of the element's own class, for the classes the
    // container copies; subsystems above the model register theirs (CBoltHoleParam, CFeatPlane, ...).
    using Cloner = CObject* (*)(const CObject&);
    static bool RegisterCloner(const CRuntimeClass* cls, Cloner clone);
    template <class T>
    static bool RegisterCloneable() {
        return RegisterCloner(RUNTIME_CLASS(T), [](const CObject& o) -> CObject* { return new T(static_cast<const T&>(o)); });
    }
    // A copy of the element; nullptr for a class the container does not copy.
    static CObject* CloneElement(const CObject& element);

    void RemoveAllRecords() { DeleteAll(); }
    // Appends a clone of each element of the other array.
    void Append(const CDataArray& other);
    // Takes ownership of the record; its position.
    int AddRecord(CObject* record) { return Add(record); }
    int CountNullSlots() const;
    int RemoveNullSlots();

    // Keyed attributes.
    bool HasAttrib(int key) const;
    int GetAttribInt(int key, int def) const;
    double GetAttribValue(int key, double def = 0.0) const;
    double GetNthAttribValue(int key, int n, double def) const;
    int CountAttribs(int key) const;
    int CountValueAttribs(int key) const;
    void GetAttribVector(int key, double v[3]) const;
    void GetAttribVectorOr(int key, const double def[3], double v[3]) const;
    bool FindAttribVector(int key, int index, double v[3]) const;
    bool GetAttribVectorUnits(int key, int index, bool metric, bool raw, double v[3]) const;
    int FindAttribIndex(int key, int index) const;
    bool HasAttribValue(int key, double value) const;
    CString GetAttribString(int key, CString def) const;
    CString GetAttribText(int key, UINT defId) const;
    int GetIndexedInt(int key, int index, int def) const;
    bool HasBasicInt(int key, int value) const;
    int GetPrecision(int def) const;
    // "Label 3,5..." of the features referenced under the key; numberOfId gives a unique id's current
    // feature number (0 when it no longer exists).
    CString FormatFeatureRefs(UINT labelId, int key, int most, bool parenthesise,
                              const std::function<int(int)>& numberOfId) const;
    int GetThreeLevelFlag() const;
    void GetVectorTriple(double a[3], double b[3], double c[3]) const;

    void SetAttribValue(int key, double value);
    void SetAttribXYZ(int key, double x, double y, double z);
    void SetAttribIndex(int key, int value);
    void SetAttribText(int key, CString text);
    int SetAttribVector(int key, int index, const double v[3]);
    void SetPrecision(int decimals);
    void SetBasicInt(int key, int value);
    void SetBasicDouble(int key, double value);
    void SetBasicString(int key, CString value);
    void SetIndexedInt(int key, int index, int value);
    void AddAttribValue(int key, double value);
    void AddAttribIndexOnce(int key, int index);
    void AddBasicInt(int key, int value, bool onlyOnce);
    int RemoveAttribs(int key);
    void RemoveAttribVector(int key, int index);
    void RemoveAttribValue(int key, double value);
    void ShiftRefFeatureNumbers(int offset);
    void SetThreeLevelFlag(int value);

    // Array storages and ball-bar values.
    CUintArrayStorage* GetUintArrayStorage() const;
    CDblArrayStorage* GetDblArrayStorage() const;
    bool SetUintArrayStorage(const CUintArrayStorage& storage);
    bool SetDblArrayStorage(const CDblArrayStorage& storage);
    bool SetBallBarData(const double values[10]);
    bool GetBallBarData(double values[10]) const;

    // Clearance coordinate systems (view_tp of type 'W') and saved graphic views.
    view_tp* GetFirstViewRecord() const;
    view_tp* FindWorkingCs(int number) const;
    int GetMaxWorkingCsNumber() const;
    // -1 removes every coordinate system of any type; else the first clearance system with the number.
    void RemoveWorkingCs(int number);
    CViewAttrib* FindViewAttrib(int id) const;
    // The id, or -1 when there is no such view.
    int SetViewAttribName(int id, const CString& name);
    // 1, or -1 when there is no such view.
    int RemoveViewAttrib(int id);

    // Styli.
    Stylus_tp* FindStylus(int id) const;
    int CountStyli() const;
    Stylus_tp* GetStylusAt(int position) const;
    int RemoveAllStyli();

    // The system-default snapshot: the settings the program holds now; the record's position.
    int StoreSystemDefaults();
    CSystemDefaultData* GetSystemDefaults() const;
    bool HasSystemDefaults() const;

    // Exclusion zones.
    CExcludeData* FindExcludeData(int kind, int id) const;
    int CountExcludeKind1() const;
    int CountExcludeKind2() const;
    bool SetExcludeKind1(DWORD value, int id, int flags, double size, const double point[3]);
    bool SetExcludeKind2(DWORD value, int id, const double points[4][3]);
    bool RemoveExcludeData(int kind, int id);
    int RemoveAllExcludeData();
    int RenumberExcludeData(int kind);

    // A parameter record that a step holds at most once, found by its exact class.
    template <class T>
    T* FindExactClass() const {
        for (int i = 0; i < GetSize(); ++i)
            if (auto* record = GetAt(i); record && record->GetRuntimeClass() == RUNTIME_CLASS(T))
                return static_cast<T*>(record);
        return nullptr;
    }
    // Overwrites every record of that class in place, or appends a copy when there is none.
    template <class T>
    void StoreOverEvery(const T& record) {
        bool found = false;
        for (int i = 0; i < GetSize(); ++i)
            if (auto* element = GetAt(i); element && element->GetRuntimeClass() == RUNTIME_CLASS(T)) {
                *static_cast<T*>(element) = record;
                found = true;
            }
        if (!found) Add(new T(record));
    }

    // The bolt-hole parameter record, found by its class (a step holds at most one). Both are defined with
    // the record (boltholeparam.cpp).
    CBoltHoleParam* GetBoltHoleParam() const;
    // Overwrites every such record in place, or appends a copy when there is none.
    void SetBoltHoleParam(const CBoltHoleParam& record);
    // The automatic plane's parameter record, found by its class; defined with the record (planeparam.cpp).
    CPlaneParam* GetPlaneParam() const;
    // Overwrites every such record in place, or appends a copy when there is none.
    void SetPlaneParam(const CPlaneParam& record);

    // The file-name index.
    CFileNameIndex* FindFileNameIndex(int id) const;
    CFileNameIndex* GetFileNameIndexAt(int n) const;
    int CountFileNameIndexes() const;
    CString GetFileNameIndexName(int id) const;
    int FindFileNameIndexId(const CString& name) const;
    void SetFileNameIndex(const CString& name, const CString& description, int id);
    bool SetFileNameIndexId(int id, const CString& name);
    int GetFirstFreeFileNameIndex() const;
    void RemoveFileNameIndex(int id);
    int RemoveAllFileNameIndexes();

    // Control-file records: controls by name, their entries (one program file and its file index under
    // one control) and the run records. Ordinals are 1-based.
    int CountMasterRecords() const;
    int CountControlEntries() const;
    int CountRunRecords() const;
    CString GetMasterRecordName(int n) const;
    CCtrlFileMasterRecord* FindMasterRecord(const CString& name) const;
    bool HasMasterRecord(const CString& name) const;
    CString GetMasterRecordText(const CString& name) const;
    // Copies the record into the control of its name, or appends a copy.
    void SetMasterRecord(const CCtrlFileMasterRecord& record);
    bool RemoveMasterRecord(const CString& name);
    int CountControlEntriesNamed(const CString& control) const;
    CCtrlFileData* FindCtrlFileData(const CString& control, int n) const;
    CCtrlFileData* FindCtrlFileDataBy(const CString& control, const CString& file, int fileIndex) const;
    CCtrlFileData* FindCtrlFileDataByFile(const CString& file, int fileIndex) const;
    bool HasCtrlFileData(const CString& control, const CString& file, int fileIndex) const;
    // An existing entry gets the active flag, and unless keep also the date and running count (its third
    // text cleared); else a new entry with every value.
    void StoreCtrlFileData(int active, const COleDateTime& date, const CString& control, const CString& file,
                           int totalRuns, int runningCount, int fileIndex, bool keep);
    // The control's file names at their file indexes; entries whose index is not a file number (0 to
    // 200) are skipped. How many were placed.
    int FillCtrlFileNameList(const CString& control, std::vector<CString>& names) const;
    int ResetRunningCounts(const CString& control);
    int RemoveCtrlFileData(const CString& control);
    // Also drops every empty slot.
    void RemoveCtrlFileDataNamed(const CString& control);
    int RemoveCtrlFileRanData(const CString& control);
    int RemoveAllCtrlFileRanData();
    int CountRanDataNamed(const CString& file, int fileIndex) const;
    CCtrlFileRanData* FindRanData(const CString& control, const CString& file, int fileIndex, int n) const;
    // Only the first run record of the control and file is looked at: removed (1) when it started before
    // the day.
    int RemoveOldRanData(const CString& control, const CString& file, int fileIndex, int year, int month, int day);
    // 2, or-ed with 32 and the limit state of each control listing the file through an active entry, and
    // 8 for each inactive entry; outControl becomes a control whose limit is reached.
    int CheckCtrlFileLimits(const CString& file, int fileIndex, CString& outControl) const;
    int UpdateCtrlFileAfterRun(const CString& file, int fileIndex, const COleDateTime& date);
    int UpdateAfterRunTheMasterFiles(const CString& file, int fileIndex, const COleDateTime& date);
    // A run record for every active control listing the file; the sum of SetRunRecord's results.
    int CompleteAfterRunData(const CString& file, int fileIndex, const COleDateTime& start, const COleDateTime& stop,
                             const CString& text2, const CString& text3, const CString& versionText, int completed);
    void CompleteRunData(const CString& file, int fileIndex, const COleDateTime& start, const COleDateTime& stop,
                         const CString& text2, const CString& text3, const CString& versionText, int completed);
    // Completes the latest run record with exactly this start date, or appends a new one; a new start never
    // overwrites a completed record (two runs may start within one second). 1.
    int SetRunRecord(const CString& control, const CString& file, int fileIndex, const COleDateTime& start,
                     const COleDateTime& stop, const CString& text2, const CString& text3, const CString& versionText,
                     int completed);

    // Scans by class (a class also matches its subclasses).
    template <class T, class Pred>
    T* FindFirstOf(Pred pred) const {
        for (int i = 0; i < GetSize(); ++i)
            if (T* t = As<T>(GetAt(i)); t && pred(*t)) return t;
        return nullptr;
    }
    template <class T>
    T* FindFirstOf() const {
        return FindFirstOf<T>([](const T&) { return true; });
    }
    template <class T, class Pred>
    int CountOf(Pred pred) const {
        int n = 0;
        for (int i = 0; i < GetSize(); ++i)
            if (T* t = As<T>(GetAt(i)); t && pred(*t)) ++n;
        return n;
    }
    template <class T>
    int CountOf() const {
        return CountOf<T>([](const T&) { return true; });
    }
    template <class T, class F>
    void ForEachOf(F f) const {
        for (int i = 0; i < GetSize(); ++i)
            if (T* t = As<T>(GetAt(i))) f(*t);
    }
    // Removes and deletes the first match; whether there was one.
    template <class T, class Pred>
    bool RemoveFirstOf(Pred pred) {
        for (int i = 0; i < GetSize(); ++i) {
            if (T* t = As<T>(GetAt(i)); t && pred(*t)) {
                RemoveAt(i);
                delete t;
                return true;
            }
        }
        return false;
    }
    // Removes and deletes every match, the survivors keeping their order; how many.
    template <class T, class Pred>
    int RemoveAllOf(Pred pred) {
        int removed = 0;
        for (int i = 0; i < GetSize();) {
            if (T* t = As<T>(GetAt(i)); t && pred(*t)) {
                RemoveAt(i);
                delete t;
                ++removed;
            } else {
                ++i;
            }
        }
        return removed;
    }
    template <class T>
    int RemoveAllOf() {
        return RemoveAllOf<T>([](const T&) { return true; });
    }

    template <class T>
    static T* As(CObject* obj) {
        return obj && obj->IsKindOf(RUNTIME_CLASS(T)) ? static_cast<T*>(obj) : nullptr;
    }

private:
    CDataAttrib& FindOrAddAttrib(int key);
    CDataAttrib& FindOrAddAttrib(int key, int index);
};
