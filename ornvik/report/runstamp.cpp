/*
 * Gathers the run's state and confirmed header texts into one stamp, and resolves the folder that
 * an output goes to.
 */
#include "ornvik/report/runstamp.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/programheader.h"

CRunStamp CurrentRunStamp(const CRunStatus& run, const CProgramHeader& header) {
    CRunStamp stamp;
    stamp.running = run.Active();
    stamp.start = header.inspectionTime;
    stamp.operatorName = header.operatorName;
    stamp.serialNumber = header.serialNumber;
    stamp.fixture1 = header.headerText1;
    stamp.fixture2 = header.headerText2;
    stamp.fixture3 = header.headerText3;
    return stamp;
}

CString OutputFolder(const char* key, const char* defaultSubfolder) {
    CString folder = AfxGetProfile().GetProfileString("SYSTEM SETTINGS", key, "");
    // Trimming comes before the test, so a stored value of blanks alone also falls back to the
    // default folder under the data root.
    folder.Trim();
    if (folder.empty()) folder = PathJoin(AfxGetDataRoot(), defaultSubfolder);
    return PathJoin(folder, "");
}
