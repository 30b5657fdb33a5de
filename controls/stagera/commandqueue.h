// The ordered queue of command records between the control's methods and its communication thread,
// with its lock, jumping the line at the head, and insert mode: while it is on, new records go in
// front of the record that headed the queue when it began, in the order they come.
#pragma once
#include "framework/core/sync.h"
#include "datacommand.h"
#include "recordarray.h"

class CCommandQueue {
public:
    CCommandQueue() = default;
    CCommandQueue(const CCommandQueue&) = delete;
    CCommandQueue& operator=(const CCommandQueue&) = delete;

    // The queue lock. Every call below takes it; a caller that walks the records holds it too.
    CCriticalSection& Lock() const { return m_lock; }

    // At the tail, or in insert mode in front of the insert position; the queue owns the record.
    void Append(CDataCommand* record);
    void AddHead(CDataCommand* record);
    // At the tail whatever the insert mode.
    void AddTail(CDataCommand* record);
    // Deletes every record and ends insert mode.
    void Empty();

    // The insert position becomes the head record; an empty queue has none, so records append.
    void InsertModeOn();
    void InsertModeOff();
    bool IsInsertMode() const;

    bool IsEmpty() const;
    int GetCount() const;
    // With the lock held.
    CDataCommand* GetAt(int i) const;
    // Deletes the record; an insert position that leaves the queue makes later records append.
    void DeleteAt(int i);
    // The texts, head first.
    std::vector<CString> Texts() const;

private:
    mutable CCriticalSection m_lock;
    CRecordArray m_records;
    bool m_insertMode = false;
    const CObject* m_insertBefore = nullptr;
};
