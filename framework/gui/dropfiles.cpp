/*
 * Hands dropped file names to a window as a WM_DROPFILES message and lets the handler read them by
 * index.
 */
#include "dropfiles.h"
#include <algorithm>
#include <cstring>
#include "wnd.h"
#include "wndimpl.h"

UINT DragQueryFile(HDROP hDrop, UINT iFile, char* lpszFile, UINT cch) {
    if (!hDrop) return 0;
    if (iFile == 0xFFFFFFFFu) return UINT(hDrop->files.size());
    if (iFile >= hDrop->files.size()) return 0;
    const CString& name = hDrop->files[iFile];
    if (lpszFile && cch > 0) {
        // Cuts the name to leave room for the terminator: "a.txt" with cch 4 is copied as "a.t"
        // and returns 3.
        size_t n = std::min<size_t>(name.size(), cch - 1);
        std::memcpy(lpszFile, name.c_str(), n);
        lpszFile[n] = 0;
        return UINT(n);
    }
    return UINT(name.size());
}

CString DragQueryFileName(HDROP hDrop, UINT iFile) {
    return hDrop && iFile < hDrop->files.size() ? hDrop->files[iFile] : CString();
}

BOOL DragQueryPoint(HDROP hDrop, POINT* point) {
    if (!hDrop || !point) return FALSE;
    *point = hDrop->point;
    return TRUE;
}

void DragFinish(HDROP) {}

void CWnd::DropFiles(const std::vector<CString>& paths) {
    if (!IsWindow() || !Impl()->m_acceptFiles || paths.empty()) return;
    // The drop lives on this stack frame, so a handler must copy what it wants to keep.
    CDropFiles drop;
    drop.files = paths;
    Impl()->Dispatch(WM_DROPFILES, WPARAM(&drop), 0);
}
