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
    // Removes the record and deletes it.
    void DeleteAt(int i) {
        delete GetAt(i);
        RemoveAt(i);
    }
};
