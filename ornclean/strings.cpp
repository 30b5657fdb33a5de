/*
 * Holds the program's texts in one map from number to text and answers lookups from it. FindString
 * tells a missing number by its result, and LoadString builds on it for callers content with an
 * empty text. Both go through Table, which makes the map on the first call and hands out the same
 * one afterwards. Some entries carry a printf field or a prompt and a caption split by a newline;
 * they come back as stored, so formatting and splitting are left to the caller.
 */
#include "strings.h"
#include <map>
#include "framework/gui/docids.h"

namespace ornclean {
namespace {
// The map is a local static, so a lookup made while other static objects are still being built
// finds it complete. A number listed twice would keep its first text without any error.
const std::map<UINT, const char*>& Table() {
    static const std::map<UINT, const char*> table = {
        {101, "This command rebuilds the registry to reset all values to the factory defaults.\n\nPress <OK> to proceed."},
        {102, "Rebuilds the Ornvik System Registry values."},
        {241, "OrnClean - the maintenance program of Ornvik"},
        {243, "Clear out Tool Bar settings"},
        {244, "Reset ToolBars. Used to clear the \"DockStat\" error that prevents Ornvik from Starting. The cause is a "
              "corrupted entry in the system registry that causes Ornvik to crash on startup."},
        {246, "All basic registry setting have been returned to factory settings."},
        {247, "Registry entries for Toolbars have been reset."},
        {248, "Backup Fixture Coordinate Systems Registry File."},
        {253, "Backup the Fast Start Menu Registry File."},
        {254, "The registry Backup for Fast Start Menus are completed.\nThe data is stored in <%s>."},
        {255, "Restore the Fast Start Menu into the registry."},
        {256, "Enter the file name used for the Backup."},
        {257, "Enter the file name that contains the data to restore."},
        {260, "Backup all basic linear comp values."},
        {275, "The Fast Start Menus have been restored."},
        {307, "Supports Ornvik versions: 6.66.xxx.xxx and Up\nVarnek Engineering Products, Inc."},
        {32772, "Resets the CMM Interface assignment."},
        {32773, "View or Update the current selected interface."},
        {32774, "Performs a test on all values in the Ragistry to verify all values are valid."},
        {32775, "Tests the connection with the CMM Interface"},
        {32777, "Backup the entire Ornvik Alder registry file. "},
        {32778, "Restores the selected registry file.  Modifying the system registry may cause your computer to become "
                "unstable.\n\nPress <OK> to continue, or <Cancel> to quit."},
        {32781, "Backup Ornvik Alder Registry"},
        {57344, "OrnClean"},
        // Status-bar prompts and tool-bar captions of the standard commands.
        {ID_FILE_NEW, "Create a new log\nNew"},
        {ID_FILE_OPEN, "Open an existing log\nOpen"},
        {ID_FILE_SAVE, "Save the log\nSave"},
        {ID_EDIT_CUT, "Cut the selection to the clipboard\nCut"},
        {ID_EDIT_COPY, "Copy the selection to the clipboard\nCopy"},
        {ID_EDIT_PASTE, "Insert the clipboard's contents\nPaste"},
        {ID_FILE_PRINT, "Print the log\nPrint"},
        {ID_APP_ABOUT, "Show the program's version\nAbout"},
    };
    return table;
}
}  // namespace

// On a miss the caller's text is left as it was, so a text set beforehand survives as a default.
bool FindString(UINT id, CString& text) {
    auto it = Table().find(id);
    if (it == Table().end()) return false;
    text = it->second;
    return true;
}

// The result of FindString can be dropped here: on a miss the fresh string is still empty.
CString LoadString(UINT id) {
    CString text;
    FindString(id, text);
    return text;
}

}  // namespace ornclean
