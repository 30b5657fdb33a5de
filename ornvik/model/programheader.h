// The texts of the program's report header, as the operator last confirmed them or the program's header
// steps hold them, and the moment the run they stamp started.
#pragma once
#include "framework/core/cstring.h"
#include "framework/core/datetime.h"

struct CProgramHeader {
    CString drawingNumber, partName, serialNumber, operatorName, inspectionDate, note;
    CString headerText1, headerText2, headerText3;  // the fixtures
    CString companyName;                            // "SYSTEM SETTINGS" / "Rprt Comp Name", printed on reports
    COleDateTime inspectionTime;                    // taken when the run header was confirmed
};
