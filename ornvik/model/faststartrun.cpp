/*
 * Holds the single fast-start state and builds the save path from it and the system settings
 * afresh at each call.
 */
#include "ornvik/model/faststartrun.h"
#include "framework/core/paths.h"
#include "ornvik/model/systemstate.h"

CFastStartRun fastStartRun;

CString FastStartSavePath() {
    const CString& name = fastStartRun.autoSaveFileName;
    if (name.IsEmpty()) return name;
    CString folder = systemState.inspectionDir;
    if (folder.IsEmpty()) folder = AfxGetDefaultInspectionFolder();
    // Upper-cased only for the comparison: part7.ovk keeps its spelling, part7 becomes part7.OVK.
    CString extension = PathExtension(name);
    return PathJoin(folder, extension.MakeUpper() == ".OVK" ? name : CString(name + ".OVK"));
}
