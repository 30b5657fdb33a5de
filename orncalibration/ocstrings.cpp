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
        {IDS_LASER_NOT_CONFIGURED,
         "The OptoDyne Laser Unit has not been configured.\nPlease attach the laser before continuing."},
        {IDS_SET_END_POINTS, "Please set the Start and Stop End Points before running the Auto-Capture routine."},
        {IDS_SET_LASER_OFFSET, "Please set the Laser Offset before you start the Auto-Capture routine."},
        {IDS_AXIS_FIXED,
         "The end points entered are not in line with the axis definition. This record was established with the "
         "Project Setup Routine and the axis has been set."},
        {IDS_COMP_ON, "OrnCal DRO - Compensation ON"},
        {IDS_COMP_OFF, "OrnCal DRO - Compensation OFF"},
        {IDS_TABLES_WRITTEN, "The compensation tables have been written to the Lerror.DAT file and the is now ready to use."},
        {IDS_OFFSET_NOT_SET,
         "The Laser Offset has not been set.\n<Ok> to proceed.\n<Cancel> to quit and manually set the Lasr Offset."},
        {IDS_APP_TITLE, "OrnCalibration"},
        {IDS_IDLE_MESSAGE, "OrnCalibation System - Ready"},
    };
    // The suite's system folder is the default of "Default System Dir".
    if (id == IDS_DEFAULT_SYSTEM_DIR) return AfxGetDefaultSystemFolder();
    auto it = kStrings.find(id);
    return it == kStrings.end() ? CString() : CString(it->second);
}
