// The file dialogs of the kinds of files the program reads and writes besides its part programs.
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/core/trace.h"
#include "framework/gui/filedialog.h"
#include "mainwnd.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kIgesFilterName = 714;  // "IGES Files ( *.igs )"
constexpr UINT kIgesFilterPattern = 715;
}  // namespace

bool MainWnd::PromptFileName(BOOL open, CString& path, char kind) {
    if (kind == 'A' && open) {
        CFileDialog dlg(TRUE, "txt", "", OFN_READONLY | OFN_NOCHANGEDIR, "All Files (*.*)|*.*||", this);
        if (dlg.DoModal() != IDOK) return false;
        path = dlg.GetPathName();
        return true;
    }
    if (!open && (kind == 'D' || kind == 'A')) {
        const bool dxf = kind == 'D';
        CFileDialog dlg(FALSE, dxf ? "DXF" : "ASC", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
                        dxf ? "DXF Files (*.DXF)|*.DXF|All Files (*.*)|*.*||" : "Point Files (*.ASC)|*.ASC|All Files (*.*)|*.*||",
                        this);
        dlg.m_ofn.lpstrInitialDir = systemState.inspectionDir.c_str();
        if (dlg.DoModal() != IDOK) return false;
        path = dlg.GetPathName();
        return true;
    }
    if (kind != 'I') {
        TRACE("no file dialog for files of kind '%c'\n", kind);
        return false;
    }
    // Both folders lie under the inspection folder unless the profile names others.
    const char* key = open ? "Default CAD Import Dir" : "Default CAD Export Dir";
    CString folder = AfxGetProfile().GetProfileString(
        "SYSTEM SETTINGS", key, PathJoin(systemState.inspectionDir, open ? "CAD Import/" : "CAD Export/").c_str());
    // A fresh installation has no such folder yet; the dialog would open in the working folder instead.
    if (!AfxEnsureFolder(folder)) {
        TRACE("folder %s cannot be created\n", folder.c_str());
        folder = systemState.inspectionDir;
    }
    const CString filter =
        AfxLoadString(kIgesFilterName) + "|" + AfxLoadString(kIgesFilterPattern) + "|All Files (*.*)|*.*||";
    CFileDialog dlg(open, "igs", "", open ? OFN_READONLY | OFN_NOCHANGEDIR : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    filter.c_str(), this);
    dlg.m_ofn.lpstrInitialDir = folder.c_str();
    if (dlg.DoModal() != IDOK) return false;
    path = dlg.GetPathName();
    return true;
}
