/*
 * Finds the folder of the running executable and registers the control libraries that lie in it;
 * when the folder can't be found, nothing is registered.
 */
#include "installation.h"
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/core/trace.h"
#include "controls/chart/chartids.h"
#include "framework/gui/controlregistry.h"
#include "ornvik/machine/hosts/orntracker.h"
#include "ornvik/machine/hosts/stagera.h"
#include "ornwebhelp.h"

CString AfxGetInstallationFolder() {
    char path[4096];
    // readlink writes no terminating zero, so the string is built from the returned length; on an
    // error, -1, the folder stays empty.
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? PathFolder(CString(path, size_t(n))) : CString();
}

void RegisterInstalledControls() {
    static const struct {
        const char* classId;
        const char* library;
    } controls[] = {{CStagera::kClassId, "libstagera.so"},
                    {kChartClassId, "libchart.so"},
                    {COrnTracker::kClassId, "liborntracker.so"},
                    {COrnWebHelp::kClassId, "libornwebhelp.so"}};
    CString folder = AfxGetInstallationFolder();
    if (folder.IsEmpty()) return;
    for (const auto& control : controls) {
        CString library = folder + control.library;
        // An existing registration is kept whatever library it names, and a library that isn't in
        // the folder is passed over without a trace.
        if (!AfxGetRegisteredControlLibrary(control.classId).IsEmpty() || !FileExists(library)) continue;
        CString error;
        if (AfxRegisterControlLibrary(library, &error) != CTL_OK) TRACE("%s\n", error.c_str());
    }
}
