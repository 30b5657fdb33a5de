// The list a historical database file holds: inspection snapshots (MainObject) in the order they were
// stored, behind the control records that are always inserted at its head. Every walk tests each
// element's class.
#pragma once
#include "framework/core/coll.h"
#include "framework/core/datetime.h"

class MainObject;

class CFileDbArchive : public CObList {
public:
    CFileDbArchive() = default;
    // Throws an archive error for an element of any other class, keeping what was read before it.
    void Serialize(CArchive& ar) override;

    // The highest run number of the snapshots; 0 without any.
    int GetMaxRunNumber() const;
    int CountSnapshots() const;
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
};
