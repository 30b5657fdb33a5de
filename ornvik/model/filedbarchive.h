// The list a historical database file holds: inspection snapshots (MainObject) in the order they were
// stored, behind the control records that are always inserted at its head. Every walk tests each
// element's class.
#pragma once
#include <cstdint>
#include "framework/core/coll.h"
#include "framework/core/datetime.h"

class MainObject;
class CArchiveDbHeader;
class CArchiveDbColumnCtrl;

class CFileDbArchive : public CObList {
public:
    CFileDbArchive() = default;
    // Throws an archive error for an element of any other class, keeping what was read before it.
    void Serialize(CArchive& ar) override;

    int GetRunCount() const;
    // The highest run number of the snapshots; 0 without any.
    int GetMaxRunNumber() const;
    // Removes and deletes the oldest snapshots until n remain; the count removed.
    int TrimToCount(int n);
    // Removes and deletes, from the oldest on, the snapshots stored before the date; stops at the first
    // that is not. The count removed.
    int RemoveOlderThan(const COleDateTime& date);
    // Removes and deletes every snapshot; the control records stay.
    int RemoveAllRuns();
    // Overwrites the first auto-save record, or puts a new one at the head.
    void SetAutoSaveHeader(int mode, int count, int days);
    CObject* FindFirstOfClass(const CRuntimeClass* cls) const;
    // The nth snapshot in list order (from 0), or null.
    MainObject* GetSnapshot(int index) const;

    // The auto-save limit record, or null.
    CArchiveDbHeader* FindFirstOfClass() const;
    // Writes the limit into the header, adding one at the head when there is none; 1.
    int SetHeader(std::int32_t count, const COleDateTimeSpan& age, std::int32_t mode);
    int GetHeaderCount() const;

    // The column choices kept for one feature key, or null.
    CArchiveDbColumnCtrl* FindOfClassByKey(std::int32_t key) const;
    // Sets the columns of the key's record, adding one at the head when there is none; 1.
    int SetColumns(const std::int32_t* visibleFlags, const std::int32_t* mathFlags, int n, std::int32_t key);
    int GetColumnCtrlCount() const;

private:
    int CountOfClass(const CRuntimeClass* cls) const;
    // Removes and deletes snapshots from the oldest on while keepRemoving(snapshot) holds; the count removed.
    template <class Pred>
    int RemoveRunsWhile(Pred keepRemoving);
};
