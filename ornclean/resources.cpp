// OrnClean's menu, tool bar, accelerators and window templates.
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/messages.h"
#include "framework/gui/standardkeys.h"
#include "framework/gui/toolbar.h"
#include "interfacedlg.h"
#include "resource.h"

namespace ornclean {
namespace {
using K = DlgItemKind;

// A flat list read as a tree: MF_POPUP opens a submenu and MF_END closes the innermost one, so
// each popup needs its own end entry. Backup and Restore close inside Registry Tools, which goes
// on with Register Interface after them. The text behind the tab only displays a key; the
// accelerators are registered separately below.
const CMenuRegistration kMainMenu(IDR_MAINFRAME, {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, ID_FILE_NEW, "&New\tCtrl+N"},
    {MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {MF_STRING, ID_FILE_SAVE, "&Save\tCtrl+S"},
    {MF_STRING, ID_FILE_SAVE_AS, "Save &As..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILE_PRINT, "&Print...\tCtrl+P"},
    {MF_STRING, ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
    {MF_STRING, ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILE_MRU_FILE1, "Recent File"},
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
    {MF_POPUP, 0, "&View"},
    {MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar"},
    {MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Registry Tools"},
    {MF_STRING, ID_REBUILD_REGISTRY, "&Rebuild Registry"},
    {MF_STRING, ID_REBUILD_TOOLBARS, "Rebuild &ToolBars"},
    {MF_STRING, ID_RESET_INTERFACE, "Reset Interface"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_POPUP, 0, "Backup"},
    {MF_STRING, ID_BACKUP_FCS, "Backup FCS"},
    {MF_STRING, ID_BACKUP_FASTSTART, "Backup Fast Start menus"},
    {MF_STRING, ID_BACKUP_LINEARCOMP, "Backup Linear Compensation"},
    {MF_STRING, ID_BACKUP_REGISTRY, "Backup Ornvik Alder Registry"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Restore"},
    {MF_STRING, ID_RESTORE_FASTSTART, "Restore Fast Start Menus"},
    {MF_STRING, ID_RESTORE_REGISTRY, "Restore Backup Registry File"},
    {MF_END, 0, nullptr},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_REGISTER_INTERFACE, "Register Interface"},
    {MF_STRING, ID_UNREGISTER_INTERFACE, "UnRegister Interface"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_TEST_REGISTRY, "Perform Test on Registry"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Tests"},
    {MF_STRING, ID_TEST_STAGERA, "Test Stagera"},
    {MF_STRING, ID_TEST_PC104, "Test PC104"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Help"},
    {MF_STRING, ID_APP_ABOUT, "&About OrnClean..."},
    {MF_END, 0, nullptr},
});

// Uses command numbers that also stand in the menu, so a button and its menu entry raise the same
// command. ID_SEPARATOR marks a gap between groups and is no command.
const CToolBarRegistration kToolBar(IDR_MAINFRAME, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT,
                                                    ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT,
                                                    ID_APP_ABOUT});

const CAcceleratorRegistration kMainKeys(IDR_MAINFRAME, AfxStandardDocumentKeys());

// The text area starts empty because OnRebuildRegistry uses the same box to ask and later to
// report completion. The buttons sit evenly about the middle at 120: OK ends at 114 and Cancel
// begins at 126.
const CDialogTemplateRegistration kConfirm({IDD_CONFIRM, "Reset Registry", 240, 110, {
    {K::LText, int(IDC_CONFIRM_TEXT), "", 10, 10, 220, 70},
    {K::DefPushButton, IDOK, "OK", 64, 88, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 126, 88, 50, 14},
}});

// The combo box height of 120 covers the opened list, not the closed field, which is why it may
// exceed the dialog's own 72. CBS_DROPDOWNLIST limits the user to entries in the list, with no
// typed text.
const CDialogTemplateRegistration kInterface({IDD_INTERFACE, "CMM Interface", 230, 72, {
    {K::GroupBox, -1, "Select an Interface", 8, 6, 214, 36},
    {K::ComboBox, int(IDC_INTERFACE_LIST), "", 16, 20, 198, 120, CBS_DROPDOWNLIST},
    {K::DefPushButton, IDOK, "OK", 90, 50, 50, 14},
}});

// For an OleControl the text position carries the class id of the control instead of a caption. It
// spans the full width of 280 and, from 62 with height 38, reaches the bottom edge at 100.
const CDialogTemplateRegistration kDroTest({IDD_DRO_TEST, "DRO Test", 280, 100, {
    {K::DefPushButton, IDOK, "OK", 222, 8, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 222, 26, 50, 14},
    {K::OleControl, int(IDC_STAGERA), kTableControlClassId, 0, 62, 280, 38},
}});

// The supported versions line is empty but has its own id, so code can set its text; items with id
// -1 cannot be told apart that way.
const CDialogTemplateRegistration kAbout({IDD_ABOUTBOX, "About OrnClean", 230, 64, {
    {K::Picture, -1, "", 10, 10, 20, 20},
    {K::LText, -1, "OrnClean Version 6.6.20.6", 40, 10, 180, 10},
    {K::LText, int(IDC_SUPPORTED_VERSIONS), "", 40, 24, 180, 10},
    {K::DefPushButton, IDOK, "OK", 174, 44, 50, 14},
}});

}  // namespace
}  // namespace ornclean
