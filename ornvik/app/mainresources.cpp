// The main window's resources: its menu, tool bars, and the templates of the bars that stand in for
// bars not built yet.
#include "framework/gui/dlgtemplate.h"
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
    {MF_STRING, ID_APP_EXIT, "E&xit"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&View"},
    {MF_STRING, ID_VIEW_BOTH, "Both"},
    {MF_STRING, ID_VIEW_RESULTS_ONLY, "Results Only"},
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
    {MF_STRING, 10179, "System Options\tF9"},
    {MF_STRING, 2471, "Use Keyboard IPs"},
    {MF_STRING, 2527, "Sound Manager"},
    {MF_POPUP, 0, "Tests"},
    {MF_STRING, ID_VIEW_LOG_FILE, "View Log File"},
    {MF_STRING, ID_SELECT_LOGGING_METHOD, "Select Logging Method"},
    {MF_STRING, 2530, "Motion Command Intercept"},
    {MF_STRING, 2532, "View Stylus Database"},
    {MF_END, 0, nullptr},
    {MF_END, 0, nullptr},
};
const CMenuRegistration kFrameMenu(MainWnd::kFrameResource, kMainMenu);
const CMenuRegistration kReloadedMenu(MainWnd::kMainMenu, kMainMenu);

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
