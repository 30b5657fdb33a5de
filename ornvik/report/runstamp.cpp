#include "ornvik/report/runstamp.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "ornvik/model/runstatus.h"
#include "ornvik/model/systemstate.h"

CRunStamp CurrentRunStamp(const CRunStatus& run) {
    CRunStamp stamp;
    stamp.running = run.Active();
    stamp.start = systemState.inspectionTime;
    stamp.operatorName = systemState.operatorName;
    stamp.serialNumber = systemState.serialNumber;
    stamp.fixture1 = systemState.headerText1;
    stamp.fixture2 = systemState.headerText2;
    stamp.fixture3 = systemState.headerText3;
    return stamp;
}

CString OutputFolder(const char* key, const char* defaultSubfolder) {
    CString folder = AfxGetProfile().GetProfileString("SYSTEM SETTINGS", key, "");
    folder.Trim();
    if (folder.empty()) folder = PathJoin(AfxGetDataRoot(), defaultSubfolder);
    return PathJoin(folder, "");
}
