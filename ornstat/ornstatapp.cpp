/*
 * Starts the program: it registers the chart control's library found beside the executable, takes
 * the first argument that does not begin with a dash as the database path, and runs the dialog
 * modally. Registration has to come first, because the dialog creates the chart while it opens.
 */
#include "ornstatapp.h"
#include "framework/gui/pictures.h"
#include <unistd.h>
#include "controls/chart/chartids.h"
#include "framework/core/paths.h"
#include "framework/core/trace.h"
#include "framework/gui/controlregistry.h"
#include "ornstatdlg.h"

CString OrnStatProgramFolder() {
    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    // readlink writes no terminating zero, so the returned length ends the text; a failure returns
    // -1 and gives the empty folder.
    return n > 0 ? PathFolder(CString(exe, size_t(n))) : CString();
}

void RegisterInstalledChart() {
    CString folder = OrnStatProgramFolder();
    if (folder.IsEmpty() || !AfxGetRegisteredControlLibrary(kChartClassId).IsEmpty()) return;
    CString library = folder + "libchart.so";
    if (!FileExists(library)) return;
    CString error;
    if (AfxRegisterControlLibrary(library, &error) != CTL_OK) TRACE("%s\n", error.c_str());
}

COrnStatApp::COrnStatApp() : CWinApp("OrnStat") { AfxSetPictureSet("ornstat"); }

BOOL COrnStatApp::InitInstance() {
    RegisterInstalledChart();
    SetRegistryKey("OrnStat");
    CString path;
    for (const CString& argument : m_arguments)
        if (!argument.IsEmpty() && argument[0] != '-') {
            path = argument;
            break;
        }
    COrnStatDlg dialog;
    m_pMainWnd = &dialog;
    dialog.m_commandLinePath = path;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
