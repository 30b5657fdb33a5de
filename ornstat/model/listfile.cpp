/*
 * Passes one object list through a memory buffer in both directions, so a list that fails to
 * serialize never reaches the target file.
 */
#include "ornstat/model/listfile.h"

void CheckListElements(const CObList& list, const CRuntimeClass* cls) {
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CObject* element = list.GetNext(pos);
        if (!element || !element->IsKindOf(cls)) throw CArchiveException(CArchiveException::badClass);
    }
}

void StoreListFile(CObList& list, const CString& path) {
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    list.Serialize(ar);
    // Close flushes the archive's buffer; without it the end of the list could be missing from
    // memory.
    ar.Close();
    WriteFileAtomically(path.c_str(), memory.Data().data(), memory.Data().size());
}

void LoadListFile(const CString& path, const CRuntimeClass* cls, CObList& loaded) {
    CMemFile memory(ReadWholeFile(path.c_str()));
    CArchive ar(&memory, CArchive::load);
    loaded.Serialize(ar);
    CheckListElements(loaded, cls);
}
