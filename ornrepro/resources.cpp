// OrnRepro's menus, tool bar, accelerators and window templates.
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/messages.h"
#include "framework/gui/standardkeys.h"
#include "framework/gui/toolbar.h"
#include "resource.h"

namespace ornrepro {
namespace {
using K = DlgItemKind;

// The list is flat: each MF_POPUP opens a menu that runs to its matching MF_END, so dropping an
// end marker would pull the next menu into this one. This menu offers only commands that need no
// open study. The text after a tab just shows the shortcut; the keys themselves are registered in
// kMainKeys.
const CMenuRegistration kMainMenu(IDR_MAINFRAME, {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, ID_FILE_NEW, "&New\tCtrl+N"},
    {MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {MF_STRING, ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILE_MRU_FILE1, "Recent File"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_APP_EXIT, "E&xit"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&View"},
    {MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar"},
    {MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Help"},
    {MF_STRING, ID_APP_ABOUT, "&About OrnRepro..."},
    {MF_END, 0, nullptr},
});

// The fuller menu, with the study commands. Database Controls and Report Type are menus inside
// menus, so each needs its own MF_END before the outer one's; the two in a row under View close
// Report Type and then View. A single ampersand marks the access key, and a doubled one shows as
// an ampersand, as in Gage R&&R.
const CMenuRegistration kStudyMenu(IDR_ORNREPTYPE, {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, ID_FILE_NEW, "&New\tCtrl+N"},
    {MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {MF_STRING, ID_FILE_CLOSE, "&Close"},
    {MF_STRING, ID_FILE_SAVE, "&Save\tCtrl+S"},
    {MF_STRING, ID_FILE_SAVE_AS, "Save &As..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {MF_STRING, ID_FILE_PRINT, "&Print...\tCtrl+P"},
    {MF_STRING, ID_PRINT_ALL, "Print All Reports in Study"},
    {MF_STRING, ID_PRINT_SELECTED, "Pr&int Selected Reports"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILE_MRU_FILE1, "Recent File"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILE_SEND_MAIL, "Send...."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_APP_EXIT, "E&xit"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Edit"},
    {MF_STRING, ID_EDIT_UNDO, "&Undo\tCtrl+Z"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_EDIT_CUT, "Cu&t\tCtrl+X"},
    {MF_STRING, ID_EDIT_COPY, "&Copy\tCtrl+C"},
    {MF_STRING, ID_EDIT_PASTE, "&Paste\tCtrl+V"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "DataBase"},
    {MF_STRING, ID_SELECT_STUDY, "&Select Gage R&&R Study"},
    {MF_STRING, ID_DISPLAY_HEADER, "&Display Gage R&&R Header"},
    {MF_STRING, ID_EDIT_FEATURE_HEADER, "&Edit Curent Feature Header"},
    {MF_STRING, ID_VIEW_EDIT_DATA, "View / Edit Data"},
    {MF_STRING, ID_ADD_TOLERANCE_BAND, "Add &Tolerance Band"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_POPUP, 0, "Database Controls"},
    {MF_STRING, ID_DELETE_STUDY, "Delete Current Study"},
    {MF_END, 0, nullptr},
    {MF_STRING, ID_DB_STATISTICS, "db Statistics"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&View"},
    {MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar"},
    {MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {MF_STRING, ID_QUICK_SELECT, "&Quick Select"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_POPUP, 0, "Report Type"},
    {MF_STRING, ID_FEATURE_REPORT, "Feature Report"},
    {MF_STRING, ID_SUMMARY_REPORT, "Summary Report"},
    {MF_END, 0, nullptr},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Tools"},
    {MF_STRING, ID_PREFERENCES, "Preferences"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Window"},
    {MF_STRING, ID_WINDOW_NEW, "&New Window"},
    {MF_STRING, ID_WINDOW_CASCADE, "&Cascade"},
    {MF_STRING, ID_WINDOW_TILE_HORZ, "&Tile"},
    {MF_STRING, ID_WINDOW_ARRANGE, "&Arrange Icons"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Help"},
    {MF_STRING, ID_APP_ABOUT, "&About OrnRepro..."},
    {MF_END, 0, nullptr},
});

// Buttons appear in this order, with ID_SEPARATOR making a gap. They share their numbers with the
// menu entries, so a button and its entry send the same command. ID_GRAPH_CONTROLS stands in
// neither menu, which leaves this button as its only entry among these tables.
const CToolBarRegistration kToolBar(IDR_MAINFRAME,
                                    {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT,
                                     ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT,
                                     ID_SEPARATOR, ID_SELECT_STUDY, ID_DISPLAY_HEADER, ID_EDIT_FEATURE_HEADER,
                                     ID_VIEW_EDIT_DATA, ID_SEPARATOR, ID_ADD_TOLERANCE_BAND, ID_GRAPH_CONTROLS});

// Only the standard document keys are registered; the program's own commands get no shortcut here.
const CAcceleratorRegistration kMainKeys(IDR_MAINFRAME, AfxStandardDocumentKeys());

// A strip 296 by 20 units with its controls in one row, the last ending at 292. The list boxes are
// given a height of 120, far more than the strip, because a combo box's height includes its
// dropped list. CBS_DROPDOWN also lets the user type into the field. The labels are numbered -1 as
// no code needs to find them.
const CDialogTemplateRegistration kQuickSelect({IDD_QUICK_SELECT, "", 296, 20, {
    {K::RText, -1, "Feature Number ->", 2, 5, 80, 10},
    {K::ComboBox, int(IDC_FEATURE_LIST), "", 84, 3, 58, 120, CBS_DROPDOWN},
    {K::RText, -1, "Attribute ->", 144, 5, 54, 10},
    {K::ComboBox, int(IDC_ATTRIBUTE_LIST), "", 200, 3, 92, 120, CBS_DROPDOWN},
}});

// The title shows its ampersand as written, since a window caption has no access keys, unlike a
// menu or a label. The button is the default one and carries IDOK, so Enter closes the box.
const CDialogTemplateRegistration kAbout({IDD_ABOUTBOX, "Ornvik Gage R&R Software", 230, 84, {
    {K::Picture, -1, "", 10, 10, 20, 20},
    {K::LText, -1, "OrnRepro Version 6,6,1,22", 40, 10, 180, 10},
    {K::LText, -1, "A program of the Ornvik measuring suite", 40, 22, 180, 10},
    {K::LText, -1, "Ornvik support: see the suite's documentation", 40, 36, 180, 10},
    {K::LText, -1, "Gauge repeatability and reproducibility studies", 40, 48, 180, 10},
    {K::DefPushButton, IDOK, "OK", 174, 64, 50, 14},
}});



}  // namespace
}  // namespace ornrepro
