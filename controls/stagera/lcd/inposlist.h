// The in-position records of the queued moves with hold, in execution order, with the insert
// position of insert mode: while it is on, new records go in front of the record that was next to
// arrive when it began, in the order they come.
#pragma once
#include "controls/stagera/recordarray.h"
#include "inpostag.h"

class CInPosList {
public:
    // The list owns the record.
    void Append(CInPosTag* record);
    // The insert position becomes the head record, or the one after it when the head has fired.
    void InsertModeOn();
    void InsertModeOff();
    CInPosTag* Head() const { return m_records.IsEmpty() ? nullptr : m_records.RecordAt<CInPosTag>(0); }
    void DeleteHead();
    // Deletes every record and ends insert mode.
    void Empty();
    bool IsEmpty() const { return m_records.IsEmpty(); }
    int GetCount() const { return m_records.GetSize(); }
    CInPosTag* GetAt(int i) const { return m_records.RecordAt<CInPosTag>(i); }

private:
    CRecordArray m_records;
    bool m_insertMode = false;
    const CObject* m_insertBefore = nullptr;
};
