/*
 * Supplies the program's texts by resource id from a table built into the code. OcFindString
 * reports whether it knows the id, and OcLoadString wraps it for callers that want just the text.
 * One id is answered outside the table, because its text is a folder obtained by a call. The main
 * frame takes its idle message and prompts from here.
 */
#include <map>
#include "framework/core/paths.h"
#include "resource.h"

// Writes to text only when the id is found; otherwise the caller's string stays as it was. A
// caller must therefore test the result or pass in an empty string, as OcLoadString does.
bool OcFindString(UINT id, CString& text) {
    // Built once, at the first call, and only searched afterwards. The values point to string
    // literals, which last for the whole run, so nothing is freed. Ids must differ: of two entries
    // with the same id the map keeps the first and drops the second without a word. Command
    // entries hold the prompt, a line break and the tip. The string is returned whole, so
    // splitting it is up to the caller; in message texts the same character is a plain line break.
    static const std::map<UINT, const char*> kStrings = {
        {IDS_SOCKETS_INIT_FAILED, "Windows sockets initialization failed."},
        {IDS_ENTER_NEW_VALUE, "Enter New Value:"},
        {IDS_MANUAL_HOME,
         "Move the CMM to the +X, -Y, +Z corner of the measuring cube.\nHold the CMM in that location and Press OK."},
        {IDS_TABLE_LASER, "Laser"},
        {IDS_TABLE_DRO, "DRO Value"},
        {IDS_TABLE_DIFFERENCE, "Difference"},
        {IDS_HDR_CAL_SPREAD, "Calibration Spread"},
        {IDS_HDR_CHART_ID, "Default Chart ID"},
        {IDS_HDR_NOTES, "Notes"},
        {IDS_TABLE_MORE, "More ........"},
        {IDS_HDR_AXIS, "Axis"},
        {IDS_HDR_LASER, "Calibration Laser"},
        {IDS_HDR_MODEL, "CMM Model"},
        {IDS_HDR_SERIAL, "CMM Serial Number"},
        {IDS_HDR_DATE, "Date"},
        {IDS_HDR_TECHNICIAN, "Technician"},
        {IDS_HDR_RANGE, "Total Range"},
        {IDS_HDR_MATERIAL_TEMP, "Material Temperature"},
        {IDS_HDR_AIR_TEMP, "Air Temperature"},
        {IDS_HDR_AIR_PRESSURE, "Air Pressure"},
        {IDS_HDR_CUSTOMER, "Customer"},
        {IDS_HDR_VAL_SPREAD, "Validation Spread"},
        {IDS_CHART_TITLE, "Laser versus DRO Comparison Chart"},
        {IDS_X_AXIS_LABEL, "Laser Displacement"},
        {IDS_Y_AXIS_LABEL, "Laser - DRO Difference"},
        {IDS_X_AXIS, "X-Axis"},
        {IDS_Y_AXIS, "Y-Axis"},
        {IDS_Z_AXIS, "Z-Axis"},
        {IDS_SELECT_GROUP_NOTE, "Select the charts you want to show in a combined view."},
        {IDS_X_CHARTS, "X-Axis Charts"},
        {IDS_Y_CHARTS, "Y-Axis Charts"},
        {IDS_Z_CHARTS, "Z-Axis Charts"},
        {IDS_DASHES, "------------------------------"},
        {IDS_TWO_UP_VIEW, "Two-Up Multi View"},
        {IDS_THREE_DOWN_VIEW, "Three Charts Down - Multi View"},
        {IDS_THREE_GRID_VIEW, "Three Charts on Grid - Multi View"},
        {IDS_FOUR_DOWN_VIEW, "Four Charts Down - Multi View"},
        {IDS_FOUR_GRID_VIEW, "Four Charts on Grid - Multi View"},
        {IDS_FIVE_VIEW, "Five Chart Multi View"},
        {IDS_SIX_VIEW, "Six Chart Multi View"},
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
        // Status-bar prompts and tool-bar tips of the commands.
        {ID_FILE_NEW, "Create a new project\nNew"},
        {ID_FILE_OPEN, "Open an existing project\nOpen"},
        {ID_EDIT_CUT, "Cut the selection to the clipboard\nCut"},
        {ID_EDIT_COPY, "Copy the selection to the clipboard\nCopy"},
        {ID_EDIT_PASTE, "Insert the clipboard's contents\nPaste"},
        {ID_FILE_PRINT, "Print the active chart\nPrint"},
        {ID_FILE_PRINT_SETUP, "Change the printer and its options\nPrint Setup"},
        {ID_APP_ABOUT, "Show the program's version\nAbout"},
        {ID_ADD_NEW_CHART, "Create a new Data Chart within this open document.\nAdd New Chart"},
        {ID_SELECT_CHART,
         "Activate the Chart Selector. Allows access to selecting and deleting existing charts.\nSelect / Delete Chart"},
        {ID_SELECT_MULTIPLE, "Select Charts for Multiple View.\nSelect Multiple Charts"},
        {ID_SHOW_MULTIPLE, "Switch to Multiple Chart Display and Printing.\nShow Multiple Charts"},
        {ID_SHOW_STANDARD, "Switch to standard Display and Printing.\nShow Standard Chart Layout"},
        {ID_NEXT_CHART, "Scroll to the next Chart\nNext Chart"},
        {ID_PREVIOUS_CHART, "Scroll to the Previous Chart\nPrevious Chart"},
        {ID_LIST_DATA_POINTS, "Shows the List box for each of the captured data points\nData List"},
    };
    // The suite's system folder is the default of "Default System Dir".
    if (id == IDS_DEFAULT_SYSTEM_DIR) {
        // Asked for at each request, so the folder is not fixed at the moment the table is built.
        text = AfxGetDefaultSystemFolder();
        return true;
    }
    auto it = kStrings.find(id);
    if (it == kStrings.end()) return false;
    text = it->second;
    return true;
}

// An unknown id gives an empty string and no error, so a forgotten table entry shows up as a blank
// prompt or message box. The result is returned by value: using c_str() on it directly within a
// call, as the main frame does, is valid only until that statement ends.
CString OcLoadString(UINT id) {
    CString text;
    OcFindString(id, text);
    return text;
}
