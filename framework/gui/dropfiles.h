// Files dropped onto a window (DragAcceptFiles): the drop that OnDropFiles receives.
#pragma once
#include <vector>
#include "framework/core/cstring.h"
#include "wintypes.h"

struct CDropFiles {
    std::vector<CString> files;
    CPoint point;
};
using HDROP = CDropFiles*;

// iFile 0xFFFFFFFF: the number of files. Otherwise copies the name into the buffer (when given) and
// returns its length without the terminator.
UINT DragQueryFile(HDROP hDrop, UINT iFile, char* lpszFile, UINT cch);
CString DragQueryFileName(HDROP hDrop, UINT iFile);
BOOL DragQueryPoint(HDROP hDrop, POINT* point);
// The drop belongs to the framework, which frees it after OnDropFiles.
void DragFinish(HDROP hDrop);
