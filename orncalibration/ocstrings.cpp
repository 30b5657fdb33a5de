#include <map>
#include "framework/core/paths.h"
#include "resource.h"

CString OcLoadString(UINT id) {
    static const std::map<UINT, const char*> kStrings = {
        {IDS_SOCKETS_INIT_FAILED, "Windows sockets initialization failed."},
        {IDS_ENTER_NEW_VALUE, "Enter New Value:"},
        {IDS_MANUAL_HOME,
         "Move the CMM to the +X, -Y, +Z corner of the measuring cube.\nHold the CMM in that location and Press OK."},
        {IDS_NOT_HOMED, "CMM must be Homed before calibration."},
        {IDS_LASER_NOT_ATTACHED, "Laser is not attached. Please run Laser Configuration."},
        {IDS_APP_TITLE, "OrnCalibration"},
        {IDS_IDLE_MESSAGE, "OrnCalibation System - Ready"},
    };
    // The suite's system folder is the default of "Default System Dir".
    if (id == IDS_DEFAULT_SYSTEM_DIR) return AfxGetDefaultSystemFolder();
    auto it = kStrings.find(id);
    return it == kStrings.end() ? CString() : CString(it->second);
}
