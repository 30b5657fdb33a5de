// The main window's resources: its menu, tool bars, and the templates of the bars that stand in for
// bars not built yet.
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/toolbar.h"
#include "mainwnd.h"
#include "ornvik/autofeature/autoipcontrol.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/geometry/commands/pcscommandids.h"
#include "ornvik/model/file.h"

namespace {
// A flat list that describes a tree: MF_POPUP opens a submenu and the next unmatched MF_END closes
// it. Under "&File", for example, "&Import" opens inside it, holds "&IGES" and is closed by its
// own MF_END, after which the entries belong to "&File" again. A lost or extra MF_END would shift
// every menu after it to the wrong level. In the labels "&" underlines the next letter and "&&"
// shows one ampersand, so "Setup &Gage R&&R" reads "Setup Gage R&R". The text after \t is only
// shown; it binds no key.
const std::vector<MENUITEMDEF> kMainMenu = {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, ID_FILE_NEW, "&New"},
    {MF_STRING, ID_FILE_OPEN, "&Open"},
    {MF_STRING, ID_FILE_SAVE, "&Save"},
    {MF_STRING, ID_FILE_SAVE_AS, "Save &As..."},
    {MF_STRING, ID_FILE_ARCHIVE_SETTINGS, "File Archive Settings"},
    {MF_STRING, ID_FILE_RUN, "&Run"},
    {MF_POPUP, 0, "&Import"},
    {MF_STRING, MainWnd::ID_IMPORT_IGES, "&IGES"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Export"},
    {MF_STRING, ID_EXPORT_SPC_DATA, "Export &ASCII SPC Data"},
    {MF_END, 0, nullptr},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILE_PRINT, "&Print..."},
    {MF_POPUP, 0, "Custom Reports"},
    {MF_STRING, ID_CONCISE_REPORT, "Concise Format"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Recover"},
    {MF_STRING, ID_RECOVER_PART, "&Part"},
    {MF_END, 0, nullptr},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_ALWAYS_DEFAULT_PATH, "Always Use Default Path"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_APP_EXIT, "E&xit"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&View"},
    {MF_STRING, ID_VIEW_BOTH, "Both"},
    {MF_STRING, ID_VIEW_RESULTS_ONLY, "Results Only"},
    {MF_STRING, ID_TOOL_BAR_STATUS, "Tool Bar Status"},
    {MF_STRING, ID_VIEW_HISTORICAL_DB, "View Historical Db"},
    {MF_POPUP, 0, "Rendering"},
    {MF_STRING, ID_RENDER_SOLID, "Solid"},
    {MF_STRING, ID_RENDER_WIREFRAME, "Wireframe"},
    {MF_STRING, ID_RENDER_TRANSPARENT, "Transparent"},
    {MF_END, 0, nullptr},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Measure"},
    {MF_STRING, ID_FOUR_POINT_INTERSECT, "4 Point Intersect\t."},
    {MF_STRING, ID_SLOT_WEB, "Slot / Web\t,"},
    {MF_STRING, ID_OVAL_SLOT, "Oval Slot\t<"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&PCS"},
    {MF_STRING, ID_PCS_ORIENT, "Orie&nt\tj"},
    {MF_STRING, ID_PCS_ALIGN, "&Align\tk"},
    {MF_STRING, ID_PCS_PIVOT_ALIGN, "&Pivot Align\tCtrl+K"},
    {MF_STRING, ID_PCS_OFFSET_ALIGN, "O&ffset Align\tShift+K"},
    {MF_STRING, ID_PCS_ORIGIN, "&Origin\tl"},
    {MF_STRING, ID_PCS_ROTATE, "&Rotate"},
    {MF_STRING, ID_PCS_TRANSLATE, "&Translate"},
    {MF_STRING, ID_PCS_ICS_TO_PCS, "&ICS->PCS"},
    {MF_STRING, ID_QUICK_PCS, "Quick PCS"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_PCS_VIEWER, "PCS Viewer"},
    {MF_STRING, ID_PCS_COMPONENT_BUILDER, "PCS Component Builder"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Report Co&ntrols"},
    {MF_STRING, ID_REPORT_HEADER, "Report &Header"},
    {MF_STRING, ID_TRACKER_FILES, "OrnTracker"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Const&ruct"},
    {MF_STRING, ID_CONSTRUCT_DISTANCE, "&Distance\ts"},
    {MF_STRING, ID_CONSTRUCT_EXT_DISTANCE, "&Extended Distances\tShift+S"},
    {MF_STRING, ID_CONSTRUCT_ANGLE, "&Angle\tf"},
    {MF_STRING, ID_CONSTRUCT_INTERSECT, "&Intersect\td"},
    {MF_STRING, ID_CONSTRUCT_BISECTOR, "&Bisector\ta"},
    {MF_POPUP, 0, "Intersection"},
    {MF_STRING, ID_INTERSECT_CYLINDER_PLANE, "Cylinder / Plane"},
    {MF_END, 0, nullptr},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_CONSTRUCT_LINE, "&Line"},
    {MF_STRING, ID_CONSTRUCT_CIRCLE, "&Circle"},
    {MF_STRING, ID_CONSTRUCT_PLANE, "P&lane"},
    {MF_STRING, ID_CONSTRUCT_SPHERE, "&Sphere"},
    {MF_STRING, ID_CONSTRUCT_CONE, "C&one"},
    {MF_STRING, ID_CONSTRUCT_CYLINDER, "C&ylinder"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Tolerances"},
    {MF_STRING, ID_TOLERANCE, "Tolerance"},
    {MF_POPUP, 0, "Tolerance &Format"},
    {MF_STRING, ID_FORMAT_BILATERAL, "&Bilateral"},
    {MF_STRING, ID_FORMAT_RFS, "RF&S"},
    {MF_STRING, ID_FORMAT_MMC, "&MMC"},
    {MF_STRING, ID_FORMAT_LMC, "&LMC"},
    {MF_END, 0, nullptr},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Analysis"},
    {MF_STRING, ID_TRIANGLE_SOLUTIONS, "Triangle Solutions"},
    {MF_STRING, ID_ANALYSIS_CONE_OFFSET, "Cone &Offset"},
    {MF_STRING, ID_ANALYSIS_CONE_DIAMETER, "Cone &Diameter"},
    {MF_STRING, ID_CONE_DROP_TEST, "Cone Drop &Test"},
    {MF_STRING, ID_GAUGE_STUDY_SETUP, "Setup &Gage R&&R"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&System"},
    // The motor bar and the motor-control dialog, where the motor and homing commands belong, are
    // not built yet: the menu offers them.
    {MF_STRING, ID_TOGGLE_MOTORS, "&Motors On/Off"},
    {MF_STRING, ID_HOME_MACHINE, "&Home"},
    {MF_STRING, ID_HOME_SYSTEM, "&Home the System\tShift+F9"},
    {MF_STRING, ID_SINGLE_STEP, "Single Step"},
    {MF_STRING, ID_TOGGLE_MOTOR_SPEED, "Toggle Motor Speed"},
    {MF_POPUP, 0, "Brakes"},
    {MF_STRING, ID_BRAKE_X, "X Brake"},
    {MF_STRING, ID_BRAKE_Y, "Y Brakes"},
    {MF_STRING, ID_BRAKE_Z, "Z Brakes"},
    {MF_STRING, ID_BRAKES_ENGAGE, "Engage All Brakes"},
    {MF_STRING, ID_BRAKES_RELEASE, "Disengage All Brakes"},
    {MF_END, 0, nullptr},
    {MF_STRING, ID_INTERFACE_CONFIGURATION, "Interface Configuration..."},
    {MF_STRING, ID_ABOUT_INTERFACE, "About Interface Controller"},
    {MF_STRING, ID_DCC_OPTIONS, "&DCC Options"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_SYSTEM_OPTIONS, "System Options\tF9"},
    {MF_STRING, ID_KEYBOARD_IPS, "Use Keyboard IPs"},
    {MF_STRING, ID_SOUND_MANAGER, "Sound Manager"},
    {MF_STRING, CAutoIpControl::kCommand, "Auto IP Generation"},
    {MF_POPUP, 0, "Tests"},
    {MF_STRING, ID_VIEW_LOG_FILE, "View Log File"},
    {MF_STRING, ID_SELECT_LOGGING_METHOD, "Select Logging Method"},
    {MF_STRING, ID_CMD_INTERCEPT, "Motion Command Intercept"},
    {MF_STRING, ID_VIEW_STYLUS_DATABASE, "View Stylus Database"},
    {MF_END, 0, nullptr},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "ORN-P&lus\xC2\xA9"},
    {MF_STRING, ID_SYSTEM_ADMINISTRATION, "&System Administration\tF3"},
    {MF_END, 0, nullptr},
};
// Nothing refers to this object by name: its constructor does the work while static objects are
// set up, before main runs. The list must therefore stand above it, as objects within one source
// file are constructed in the order they are written. The same holds for the key, tool bar and
// template registrations below. As they all sit in an unnamed namespace, this file has to be
// linked in directly; a linker taking it from a static archive would see no reference to it and
// could leave it out.
const CMenuRegistration kFrameMenu(MainWnd::kFrameResource, kMainMenu);
// MainWnd::kMainMenu is the ID of a menu resource, the plain kMainMenu the list above. Both IDs
// get the same list, so an entry added once appears under either of them.
const CMenuRegistration kReloadedMenu(MainWnd::kMainMenu, kMainMenu);

// The keys of the main window: F9 the system options, the space bar a point at the current position, Shift+R
// the tolerance format, j, k and l orient, align and origin, g the fitted constructions, '.', ',' and '<' the
// four-point intersect, slot or web and oval slot, Ctrl+Shift+F4 and
// Ctrl+F4 the robot stage before and after an inspection, Shift+F9 the motor and homing dialog and F3 the
// system administration.
const std::vector<ACCEL> kMainKeys = {
    {FVIRTKEY, WORD(VK_F9), WORD(ID_SYSTEM_OPTIONS)},
    {FVIRTKEY, WORD(VK_SPACE), WORD(ID_RECORD_POINT)},
    {FVIRTKEY | FSHIFT, WORD('R'), WORD(ID_TOLERANCE_FORMAT)},
    {FVIRTKEY, WORD('J'), WORD(ID_PCS_ORIENT)},
    {FVIRTKEY, WORD('K'), WORD(ID_PCS_ALIGN)},
    {FVIRTKEY | FCONTROL, WORD('K'), WORD(ID_PCS_PIVOT_ALIGN)},
    {FVIRTKEY | FSHIFT, WORD('K'), WORD(ID_PCS_OFFSET_ALIGN)},
    {FVIRTKEY, WORD('L'), WORD(ID_PCS_ORIGIN)},
    {FVIRTKEY, WORD('G'), WORD(ID_FIT_FEATURES)},
    {0, WORD('.'), WORD(ID_FOUR_POINT_INTERSECT)},
    {0, WORD(','), WORD(ID_SLOT_WEB)},
    {0, WORD('<'), WORD(ID_OVAL_SLOT)},
    {FVIRTKEY | FCONTROL | FSHIFT, WORD(VK_F4), WORD(ID_ROBOT_STAGE_START)},
    {FVIRTKEY | FCONTROL, WORD(VK_F4), WORD(ID_ROBOT_STAGE_END)},
    {FVIRTKEY | FSHIFT, WORD(VK_F9), WORD(ID_HOME_SYSTEM)},
    {FVIRTKEY, WORD(VK_F3), WORD(ID_SYSTEM_ADMINISTRATION)},
};
// Entries with FVIRTKEY name a key and its modifiers: K alone aligns, with Ctrl it pivots and with
// Shift it offsets. The entries with 0 name a typed character instead, so '<' needs no FSHIFT even
// where the keyboard wants Shift for it. The casts to WORD cut a command ID to 16 bits without a
// warning, so an ID bound here must not exceed 65535. A key shown in a menu label, such as F9 for
// the system options, is written in both lists, and a change has to be made in both.
const CAcceleratorRegistration kFrameKeys(MainWnd::kFrameResource, kMainKeys);
// Keys and menu are registered under the same pair of IDs, so whichever of the two resources is
// loaded, the menu comes with its keys.
const CAcceleratorRegistration kReloadedKeys(MainWnd::kMainMenu, kMainKeys);

// Each entry gives a tool bar's resource ID and then its commands in the order of the buttons,
// with ID_SEPARATOR between groups, as before ID_VIEW_ZOOM on bar 879. A command may stand on more
// than one bar: ID_UNDO is on 310 and 316, and both buttons send the same command. Bar 312 is
// registered with an empty list, so its ID is known although it has no buttons.
const CToolBarRegistration kToolBars[] = {
    {879, {ID_RENDER_WIREFRAME, ID_RENDER_SOLID, ID_RENDER_TRANSPARENT, ID_SEPARATOR, ID_VIEW_ZOOM}},
    {2435, {ID_CAD_TOOLS}},
    {308, {ID_PCS_VIEWER, ID_PCS_COMPONENT_BUILDER}},
    {310,
     {ID_MEASURE_POINT, ID_MEASURE_LINE, ID_MEASURE_PLANE, ID_MEASURE_CIRCLE, ID_MEASURE_SPHERE, ID_MEASURE_CYLINDER,
      ID_MEASURE_CONE, ID_DIGITIZE_POINTS, ID_UNDO, ID_AUTO_DIRECTION}},
    {312, {}},
    {314, {ID_STOP_AUTORUN}},
    {316, {ID_UNDO}},
};

// Builds a template with a single text that repeats the title, set 4 units in from the left and
// top. The width less 8 leaves the same 4 units on the right: a bar 120 wide gets a text of 112.
// The cast is needed because cx - 8 is computed as an int, which braces won't narrow to a short by
// themselves.
CDialogTemplate BarTemplate(UINT id, const char* title, short cx, short cy) {
    return {id, title, cx, cy, {{DlgItemKind::LText, -1, title, 4, 4, short(cx - 8), 10}}};
}
// Each bar is registered under the ID that MainWnd declares for it, so the window can create it by
// that ID like a finished one. The sizes are in dialog units, which scale with the font, not in
// pixels.
const CDialogTemplateRegistration kBarTemplates[] = {
    CDialogTemplateRegistration(BarTemplate(MainWnd::IDD_PIMBAR, "Entry Edition", 120, 60)),
    CDialogTemplateRegistration(BarTemplate(MainWnd::IDD_CADEDIT, "CAD Edit", 120, 60)),
};
}  // namespace
