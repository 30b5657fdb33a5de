// OrnCalibration's menus, tool bar, accelerators and dialog templates.
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/framewnd.h"
#include "framework/gui/keyboard.h"
#include "framework/gui/menu.h"
#include "framework/gui/toolbar.h"
#include "resource.h"

namespace {
using K = DlgItemKind;

// The list is flat and nesting goes by position: MF_POPUP opens a drop-down, the entries after it
// belong to it, and MF_END closes it, so each new popup needs its own MF_END. The text after \t is
// only a caption; the key itself comes from the accelerator table registered under the same id.
// Nothing in this file reads these constants again: their effect lies in their constructors, which
// run during static initialization in the order written here.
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
    {MF_STRING, ID_APP_ABOUT, "&About OrnCalibration..."},
    {MF_END, 0, nullptr},
});

// This menu repeats the commands of kMainMenu under the same ids, so one handler can serve both.
// IDC_PARAMS and ID_LIST_DATA_POINTS are also the ids of two kMachineStrip buttons, and the tool
// bar uses others, so an id changed here must be changed there too. The mnemonics differ within
// one level: File has P for "&Print" and R for "P&rint Setup", and the bar has E for "&Edit" and X
// for "E&xport".
const CMenuRegistration kProjectMenu(IDR_ORNCALTYPE, {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, ID_FILE_NEW, "&New\tCtrl+N"},
    {MF_STRING, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {MF_STRING, ID_FILE_CLOSE, "&Close"},
    {MF_STRING, ID_FILE_SAVE, "&Save\tCtrl+S"},
    {MF_STRING, ID_FILE_SAVE_AS, "Save &As..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_ADD_NEW_CHART, "Add New Chart"},
    {MF_STRING, ID_NEW_PROJECT_SETUP, "New Project Setup"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_SAVE_LERROR, "Save To LError.DAT"},
    {MF_STRING, ID_IMPORT_LERROR_X, "Import LError.DAT: X - Axis"},
    {MF_STRING, ID_IMPORT_LERROR_Y, "Import LError.DAT: Y - Axis"},
    {MF_STRING, ID_IMPORT_LERROR_Z, "Import LError.DAT: Z - Axis"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILE_PRINT, "&Print...\tCtrl+P"},
    {MF_STRING, ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_FILE_SEND_MAIL, "Sen&d..."},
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
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, IDC_PARAMS, "Chart Parameters"},
    {MF_STRING, ID_LIST_DATA_POINTS, "List Data Points"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Setup"},
    {MF_STRING, ID_SELECT_CHART, "Select / Delete Chart"},
    {MF_STRING, ID_RENUMBER_CHARTS, "Renumber Charts"},
    {MF_STRING, ID_SELECT_MULTIPLE, "Select Multiple Charts"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&View"},
    {MF_STRING, ID_VIEW_TOOLBAR, "&Toolbar"},
    {MF_STRING, ID_VIEW_STATUS_BAR, "&Status Bar"},
    {MF_STRING, ID_DIGITAL_READOUT, "Digital Readout"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_SHOW_STANDARD, "Show Standard Chart Layout"},
    {MF_STRING, ID_SHOW_MULTIPLE, "Show Multiple Charts"},
    {MF_STRING, ID_NEXT_CHART, "Next Chart"},
    {MF_STRING, ID_PREVIOUS_CHART, "Previous Chart"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "E&xport"},
    {MF_STRING, ID_EXPORT_CALIBRATION, "Export Calibration Data"},
    {MF_STRING, ID_EXPORT_VALIDATION, "Export Validation Data"},
    {MF_STRING, ID_USE_METRIC, "Use Metric"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_START_LOGGING, "Start Logging"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Window"},
    {MF_STRING, ID_WINDOW_NEW, "&New Window"},
    {MF_STRING, ID_WINDOW_CASCADE, "&Cascade"},
    {MF_STRING, ID_WINDOW_TILE_HORZ, "&Tile"},
    {MF_STRING, ID_WINDOW_ARRANGE, "&Arrange Icons"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "DCC Controls"},
    {MF_STRING, ID_TOGGLE_MOTORS, "Toggle Motors"},
    {MF_STRING, ID_HOME, "Home"},
    {MF_STRING, ID_SETUP_INTERFACE, "Setup Interface"},
    {MF_STRING, ID_SELECT_COMM_PORT, "Select COMM Port"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Help"},
    {MF_STRING, ID_APP_ABOUT, "&About OrnCalibration..."},
    {MF_END, 0, nullptr},
});

// The order of the ids is the order of the buttons, and ID_SEPARATOR stands for a gap: 18 entries
// give 16 buttons in three blocks. Each button repeats a command of kProjectMenu, but kMainMenu
// has only four of them: New, Open, Print Setup and About.
const CToolBarRegistration kToolBar(IDR_MAINFRAME,
                                    {ID_FILE_NEW, ID_ADD_NEW_CHART, ID_SELECT_CHART, ID_FILE_OPEN, ID_FILE_SAVE,
                                     ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
                                     ID_FILE_PRINT, ID_FILE_PRINT_SETUP, ID_SELECT_MULTIPLE, ID_SHOW_MULTIPLE,
                                     ID_SHOW_STANDARD, ID_NEXT_CHART, ID_PREVIOUS_CHART, ID_APP_ABOUT});

// Returns a fresh vector on each call, so the two registrations below share the definition but no
// data. Being a function, it does not depend on the initialization order of the constants around
// it. Its eight keys match the Ctrl captions in kProjectMenu; the two must be changed together,
// since neither is derived from the other.
std::vector<ACCEL> StandardKeys() {
    // FCONTROL counts only together with FVIRTKEY, which makes the key field a virtual-key code
    // instead of a character. FSHIFT and FALT are absent, so Ctrl+Shift+N does not match the entry
    // for N.
    const BYTE ctrl = FVIRTKEY | FCONTROL;
    // The letters must be capitals, because the virtual-key codes of letter keys equal 'A' to 'Z';
    // a small 'n' is 0x6E, the code of the numeric keypad's decimal key. The command field is 16
    // bits wide, so an id has to fit in a WORD.
    return {{ctrl, 'N', WORD(ID_FILE_NEW)},  {ctrl, 'O', WORD(ID_FILE_OPEN)}, {ctrl, 'S', WORD(ID_FILE_SAVE)},
            {ctrl, 'P', WORD(ID_FILE_PRINT)}, {ctrl, 'Z', WORD(ID_EDIT_UNDO)}, {ctrl, 'X', WORD(ID_EDIT_CUT)},
            {ctrl, 'C', WORD(ID_EDIT_COPY)}, {ctrl, 'V', WORD(ID_EDIT_PASTE)}};
}
// Under this id the menu shows captions for Ctrl+N and Ctrl+O only; the other six keys are
// registered without a menu line.
const CAcceleratorRegistration kMainKeys(IDR_MAINFRAME, StandardKeys());
// Shares its id with kProjectMenu, where all eight keys have a captioned line.
const CAcceleratorRegistration kProjectKeys(IDR_ORNCALTYPE, StandardKeys());

// The head gives id, caption, width and height; each item gives kind, id, text, x, y, width and
// height, with an optional style at the end. Neighbouring buttons stand 2 units apart (2 + 36 =
// 38, next at 40), and the last ends at 320 + 58 = 378 of 381, so another button needs a wider
// strip. IDC_MODE has no text here and shows nothing until code sets it.
const CDialogTemplateRegistration kMachineStrip({IDD_MACHINE_STRIP, "", 381, 16, {
    {K::PushButton, int(IDC_INTERFACE), "Interface", 2, 2, 36, 12},
    {K::PushButton, int(IDC_DRO), "DRO", 40, 2, 30, 12},
    {K::PushButton, int(IDC_LASER), "Laser", 72, 2, 30, 12},
    {K::PushButton, int(IDC_AUTO), "Auto", 104, 2, 30, 12},
    {K::PushButton, int(IDC_PARAMS), "Params", 136, 2, 32, 12},
    {K::PushButton, int(ID_LIST_DATA_POINTS), "Data List", 170, 2, 38, 12},
    {K::PushButton, int(IDC_MOTORS), "Off", 212, 2, 30, 12},
    {K::CText, int(IDC_MODE), "", 244, 4, 40, 10},
    {K::PushButton, int(IDC_RESET), "Reset", 288, 2, 30, 12},
    {K::PushButton, int(IDC_HOME), "&Home", 320, 2, 58, 12},
}});

// Has the same 381 by 16 size as kMachineStrip. The prompt ends at 4 + 300 = 304, short of the
// button at 320, and its height of 10 leaves room for one line of text.
const CDialogTemplateRegistration kPromptStrip({IDD_PROMPT_STRIP, "", 381, 16, {
    {K::LText, int(IDC_PROMPT), "", 4, 4, 300, 10},
    {K::PushButton, int(IDC_UPDATE), "Update", 320, 2, 50, 12},
}});

// Items with id -1 cannot be told apart by GetDlgItem, so the id suits only items that code never
// addresses. The version is typed into the text and has to be edited here.
const CDialogTemplateRegistration kAbout({IDD_ABOUTBOX, "About OrnCalibration", 200, 56, {
    {K::Picture, -1, "", 10, 10, 20, 20},
    {K::LText, -1, "OrnCalibration Version 2.0.0.19", 40, 14, 150, 10},
    {K::DefPushButton, IDOK, "OK", 144, 36, 50, 14},
}});

// WS_GROUP on the first radio button starts the group that the other three continue; without it
// the arrow keys and the automatic unchecking would have no set beginning. The item order matters
// for the same reason. The combo box's height of 60 includes its dropped list, not just the closed
// box.
const CDialogTemplateRegistration kCommPort({IDD_COMM_PORT, "Communication Port Setup", 180, 110, {
    {K::LText, int(IDC_PORT_LABEL), "", 8, 6, 160, 10},
    {K::GroupBox, -1, "COM Port Selection", 8, 20, 80, 66},
    {K::RadioButton, int(IDC_COM1), "COM &1", 16, 32, 60, 10, WS_GROUP},
    {K::RadioButton, int(IDC_COM2), "COM &2", 16, 44, 60, 10},
    {K::RadioButton, int(IDC_COM3), "COM &3", 16, 56, 60, 10},
    {K::RadioButton, int(IDC_COM4), "COM &4", 16, 68, 60, 10},
    {K::LText, -1, "Baud Rate", 100, 22, 60, 10},
    {K::ComboBox, int(IDC_BAUD), "", 100, 34, 60, 60, CBS_DROPDOWNLIST},
    {K::DefPushButton, IDOK, "OK", 36, 92, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 94, 92, 50, 14},
}});

// Info, prompt and both limits are blank, so one template can serve different values once code
// fills them in. The range is only displayed: nothing in the template holds the entry between the
// two limits.
const CDialogTemplateRegistration kDataEntry({IDD_DATA_ENTRY, "Enter Values", 190, 100, {
    {K::LText, int(IDC_ENTRY_INFO), "", 8, 6, 174, 10},
    {K::LText, int(IDC_ENTRY_PROMPT), "", 8, 20, 80, 10},
    {K::Edit, int(IDC_ENTRY_VALUE), "", 90, 18, 90, 12},
    {K::GroupBox, -1, "Valid Range", 8, 36, 174, 28},
    {K::LText, int(IDC_ENTRY_LOW), "", 16, 48, 60, 10},
    {K::CText, -1, "to", 80, 48, 20, 10},
    {K::LText, int(IDC_ENTRY_HIGH), "", 104, 48, 60, 10},
    {K::DefPushButton, IDOK, "OK", 40, 78, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 100, 78, 50, 14},
}});

// The value under "Temp" is IDC_FIELD3 and the one under "Pressure" is IDC_FIELD2, so the numbers
// run against the layout. Humidity is the fixed text "50%" with id -1, not a field to be updated
// by id. The Air and Material boxes lie inside the compensation box (12 to 162 and 168 to 318
// within 6 to 324). WS_GROUP on "5" begins the averaging choice of three. OK is the only closing
// button in the template.
const CDialogTemplateRegistration kLaserConfig({IDD_LASER_CONFIG, "OptoDyne Laser Unit Configuration", 330, 220, {
    {K::GroupBox, -1, "Laser Display", 6, 4, 200, 70},
    {K::LText, int(IDC_DISPLACEMENT), "", 14, 16, 90, 12},
    {K::CheckBox, int(IDC_REVERSE), "Reverse Direction", 110, 16, 90, 10},
    {K::CheckBox, int(IDC_ALIGNMENT), "Alignment", 110, 30, 90, 10},
    {K::LText, -1, "Temp", 14, 34, 40, 10},
    {K::LText, int(IDC_FIELD3), "", 14, 44, 40, 10},
    {K::LText, -1, "Pressure", 60, 34, 40, 10},
    {K::LText, int(IDC_FIELD2), "", 60, 44, 40, 10},
    {K::Progress, int(IDC_INTENSITY), "", 14, 58, 186, 10},
    {K::LText, int(IDC_CONNECTION), "", 214, 8, 110, 10},
    {K::PushButton, int(IDC_ATTACH_LASER), "Attach Laser", 214, 22, 54, 14},
    {K::PushButton, int(IDC_COMM_PORT), "Comm Port", 272, 22, 52, 14},
    {K::GroupBox, -1, "Temp/Pressure Compensation", 6, 78, 318, 62},
    {K::GroupBox, -1, "Air", 12, 88, 150, 48},
    {K::LText, -1, "Temp", 18, 98, 40, 10},
    {K::LText, int(IDC_AIR_TEMP), "", 18, 110, 40, 10},
    {K::LText, -1, "Pressure", 64, 98, 40, 10},
    {K::LText, int(IDC_AIR_PRESSURE), "", 64, 110, 40, 10},
    {K::LText, -1, "Humidity", 110, 98, 40, 10},
    {K::LText, -1, "50%", 110, 110, 40, 10},
    {K::PushButton, int(IDC_AUTO_UPDATE), "Auto Update", 18, 122, 60, 12},
    {K::GroupBox, -1, "Material", 168, 88, 150, 48},
    {K::ComboBox, int(IDC_MATERIAL), "", 174, 98, 70, 60, CBS_DROPDOWNLIST},
    {K::LText, int(IDC_MATERIAL_TEMP), "", 250, 100, 60, 10},
    {K::LText, -1, "MTE", 174, 114, 20, 10},
    {K::LText, int(IDC_MTE), "", 196, 114, 50, 10},
    {K::PushButton, int(IDC_SET_TEMP), "Set Temp", 250, 112, 50, 12},
    {K::GroupBox, -1, "Averaging Tools", 6, 144, 150, 50},
    {K::CheckBox, int(IDC_ACTIVATE_AVERAGING), "Activate Averaging", 12, 156, 90, 10},
    {K::RadioButton, int(IDC_RADIO_5), "5", 12, 172, 30, 10, WS_GROUP},
    {K::RadioButton, int(IDC_RADIO_10), "10", 46, 172, 30, 10},
    {K::RadioButton, int(IDC_RADIO_15), "15", 80, 172, 30, 10},
    {K::GroupBox, -1, "Dwell", 162, 144, 162, 50},
    {K::LText, -1, "Dwell Value", 168, 156, 50, 10},
    {K::ComboBox, int(IDC_DWELL_VALUE), "", 220, 154, 40, 80, CBS_DROPDOWNLIST},
    {K::LText, -1, "Dwell Precision", 168, 170, 50, 10},
    {K::ComboBox, int(IDC_DWELL_PRECISION), "", 220, 168, 40, 80, CBS_DROPDOWNLIST},
    {K::Progress, int(IDC_STABILITY), "", 266, 160, 52, 10},
    {K::DefPushButton, IDOK, "OK", 140, 200, 50, 14},
}});
}  // namespace
