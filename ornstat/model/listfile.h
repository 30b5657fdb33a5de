// A file that holds one archived object list, as the statistics database and the code table are.
#pragma once
#include "framework/core/archive.h"
#include "framework/core/coll.h"

// Throws an archive error unless every element is an object of the class.
void CheckListElements(const CObList& list, const CRuntimeClass* cls);
// The archive is written whole in memory and then put in place at once, so a failure leaves the old
// file. Throws CFileException.
void StoreListFile(CObList& list, const CString& path);
// Reads the file's list of the class into loaded; throws CFileException or CArchiveException.
void LoadListFile(const CString& path, const CRuntimeClass* cls, CObList& loaded);
