// The main window's resources: its menu, tool bars, and the templates of the bars that stand in for
// bars not built yet.
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/toolbar.h"
#include "mainwnd.h"
#include "ornvik/model/file.h"

namespace {
const std::vector<MENUITEMDEF> kMainMenu = {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, ID_FILE_NEW, "&New"},
    {MF_STRING, ID_FILE_OPEN, "&Open"},
    {MF_STRING, ID_FILE_SAVE, "&Save"},
    {MF_STRING, ID_FILE_SAVE_AS, "Save &As..."},
    {MF_POPUP, 0, "&Recover"},
    {MF_STRING, ID_RECOVER_PART, "&Part"},
    {MF_END, 0, nullptr},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 2551, "Always Use Default Path"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, MainWnd::ID_APP_EXIT, "E&xit"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&View"},
    {MF_STRING, MainWnd::ID_VIEW_BOTH, "Both"},
    {MF_STRING, MainWnd::ID_VIEW_RESULTS_ONLY, "Results Only"},
    {MF_STRING, 40239, "Tool Bar Status"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&PCS"},
    {MF_STRING, 2482, "PCS Viewer"},
    {MF_STRING, 2510, "PCS Component Builder"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Report Co&ntrols"},
    {MF_STRING, ID_REPORT_HEADER, "Report &Header"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Tolerances"},
    {MF_STRING, 10081, "Tolerance"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Analysis"},
    {MF_STRING, 2506, "Triangle Solutions"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&System"},
    // The motor bar and the motor-control dialog, where the motor and homing commands belong, are
    // not built yet: the menu offers them.
    {MF_STRING, MainWnd::ID_TOGGLE_MOTORS, "&Motors On/Off"},
    {MF_STRING, MainWnd::ID_HOME_MACHINE, "&Home"},
    {MF_STRING, MainWnd::ID_SINGLE_STEP, "Single Step"},
    {MF_STRING, MainWnd::ID_TOGGLE_MOTOR_SPEED, "Toggle Motor Speed"},
    {MF_POPUP, 0, "Brakes"},
    {MF_STRING, MainWnd::ID_BRAKE_X, "X Brake"},
    {MF_STRING, MainWnd::ID_BRAKE_Y, "Y Brakes"},
    {MF_STRING, MainWnd::ID_BRAKE_Z, "Z Brakes"},
    {MF_STRING, MainWnd::ID_BRAKES_ENGAGE, "Engage All Brakes"},
    {MF_STRING, MainWnd::ID_BRAKES_RELEASE, "Disengage All Brakes"},
    {MF_END, 0, nullptr},
    {MF_STRING, MainWnd::ID_INTERFACE_CONFIGURATION, "Interface Configuration..."},
    {MF_STRING, MainWnd::ID_ABOUT_INTERFACE, "About Interface Controller"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, MainWnd::ID_SYSTEM_OPTIONS, "System Options\tF9"},
    {MF_STRING, 2471, "Use Keyboard IPs"},
    {MF_STRING, 2527, "Sound Manager"},
    {MF_POPUP, 0, "Tests"},
    {MF_STRING, MainWnd::ID_VIEW_LOG_FILE, "View Log File"},
    {MF_STRING, MainWnd::ID_SELECT_LOGGING_METHOD, "Select Logging Method"},
    {MF_STRING, 2530, "Motion Command Intercept"},
    {MF_STRING, 2532, "View Stylus Database"},
    {MF_END, 0, nullptr},
    {MF_END, 0, nullptr},
};
const CMenuRegistration kFrameMenu(MainWnd::kFrameResource, kMainMenu);
const CMenuRegistration kReloadedMenu(MainWnd::kMainMenu, kMainMenu);

// The keys of the main window: F9 the system options, the space bar a point at the current position.
const std::vector<ACCEL> kMainKeys = {
    {FVIRTKEY, WORD(VK_F9), WORD(MainWnd::ID_SYSTEM_OPTIONS)},
    {FVIRTKEY, WORD(VK_SPACE), WORD(MainWnd::ID_RECORD_POINT)},
};
const CAcceleratorRegistration kFrameKeys(MainWnd::kFrameResource, kMainKeys);
const CAcceleratorRegistration kReloadedKeys(MainWnd::kMainMenu, kMainKeys);

const CToolBarRegistration kToolBars[] = {
    {879, {40003, 40004, 40005, ID_SEPARATOR, 10139}},
    {2435, {3571}},
    {308, {2482, 2510}},
    {310, {10050, 10052, 10056, 10054, 10058, 10060, 10062, 149, 10121, 40230}},
    {312, {}},
    {314, {10188}},
    {316, {10121}},
};

CDialogTemplate BarTemplate(UINT id, const char* title, short cx, short cy) {
    return {id, title, cx, cy, {{DlgItemKind::LText, -1, title, 4, 4, short(cx - 8), 10}}};
}
const CDialogTemplateRegistration kBarTemplates[] = {
    CDialogTemplateRegistration(BarTemplate(MainWnd::IDD_FULLDRO, "Position Read-out", 120, 60)),
    CDialogTemplateRegistration(BarTemplate(MainWnd::IDD_PIMBAR, "Entry Edition", 120, 60)),
    CDialogTemplateRegistration(BarTemplate(MainWnd::IDD_CADEDIT, "CAD Edit", 120, 60)),
    CDialogTemplateRegistration(BarTemplate(MainWnd::IDD_MOTORBAR, "Motors", 200, 16)),
};
}  // namespace
