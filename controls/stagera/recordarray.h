// An ordered array of owned records (queued commands, undelivered points): deleting or emptying it
// deletes its records.
#pragma once
#include "framework/core/coll.h"

class CRecordArray : public CObArray {
public:
    template <class T>
    T* RecordAt(int i) const {
        return static_cast<T*>(GetAt(i));
    }
    // In front of the record at position, or at the end when position is none or not in the array.
    void InsertBefore(const CObject* position, CObject* record) {
        for (int i = 0; position && i < GetSize(); ++i) {
            if (GetAt(i) == position) {
                InsertAt(i, record);
                return;
            }
        }
        Add(record);
    }
    // Removes the record and deletes it.
    void DeleteAt(int i) {
        delete GetAt(i);
        RemoveAt(i);
    }
};
