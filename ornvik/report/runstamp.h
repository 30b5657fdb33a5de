// What the outputs of a run stamp on what they record: whether a run is under way, when it started and
// the run header the operator confirmed for it.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/datetime.h"

struct CRunStamp {
    bool running = false;
    COleDateTime start;
    CString operatorName, serialNumber, fixture1, fixture2, fixture3;
};

class CRunStatus;
struct CProgramHeader;

// Whether the run is going, the inspection time taken when the run header was confirmed, and the header
// texts of the run.
CRunStamp CurrentRunStamp(const CRunStatus& run, const CProgramHeader& header);

// "SYSTEM SETTINGS" folder keys whose default is a folder under the data root; a stored folder gets a
// separator only when it lacks one, and no blanks around it.
CString OutputFolder(const char* key, const char* defaultSubfolder);
