// One entry of the file-name index: the part program that an input code 0 to 15 starts.
#pragma once
#include "framework/core/archive.h"

class CFileNameIndex : public CObject {
    DECLARE_SERIAL(CFileNameIndex)
public:
    CFileNameIndex() = default;
    CFileNameIndex(const CFileNameIndex&) = default;
    CFileNameIndex& operator=(const CFileNameIndex&) = default;
    void Serialize(CArchive& ar) override;

    CString description;
    CString name;  // full path of the part program
    int id = -1;
};
