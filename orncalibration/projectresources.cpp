// The dialog templates of the project's dialogs: set-up, data points, chart name, chart selection and
// chart parameters.
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/treectrl.h"
#include "resource.h"

namespace {
using K = DlgItemKind;

// CChartProjectSetup finds this template through IDD_PROJECT_SETUP. Its three count boxes are
// drop-down lists, so a number can be picked but not typed, and they stay empty until OnInitDialog
// fills them. WS_GROUP on "X-Axis" starts the set of radio buttons in which one choice clears the
// others. OK is the default button, so Enter goes through OnOK and its Commit.
const CDialogTemplateRegistration kProjectSetup({IDD_PROJECT_SETUP, "OrnCal Project Setup", 330, 200, {
    {K::ListBox, int(IDC_CHART_LIST), "", 6, 6, 180, 170},
    {K::LText, -1, "Choose the number of X-Axis Charts", 194, 6, 130, 10},
    {K::ComboBox, int(IDC_COUNT_X), "", 194, 16, 40, 100, CBS_DROPDOWNLIST},
    {K::LText, -1, "Choose the number of Y-Axis Charts", 194, 34, 130, 10},
    {K::ComboBox, int(IDC_COUNT_Y), "", 194, 44, 40, 100, CBS_DROPDOWNLIST},
    {K::LText, -1, "Choose the number of Z-Axis Charts", 194, 62, 130, 10},
    {K::ComboBox, int(IDC_COUNT_Z), "", 194, 72, 40, 100, CBS_DROPDOWNLIST},
    {K::GroupBox, -1, "Chart Name", 194, 90, 130, 78},
    {K::Edit, int(IDC_CHART_NAME), "", 200, 102, 118, 12},
    {K::RadioButton, int(IDC_AXIS_X), "X-Axis", 200, 118, 40, 10, WS_GROUP},
    {K::RadioButton, int(IDC_AXIS_Y), "Y-Axis", 240, 118, 40, 10},
    {K::RadioButton, int(IDC_AXIS_Z), "Z-Axis", 280, 118, 40, 10},
    {K::PushButton, int(IDC_SETUP_PREVIOUS), "Previous", 200, 134, 36, 14},
    {K::PushButton, int(IDC_SETUP_NEXT), "Next", 240, 134, 36, 14},
    {K::PushButton, int(IDC_SETUP_GET_FIRST), "Get First", 280, 134, 38, 14},
    {K::DefPushButton, IDOK, "OK", 214, 180, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 270, 180, 50, 14},
}});

// IDC_CHART_LIST is a list view here but a list box in kProjectSetup and kSelectChart, so code
// shared between the dialogs would have to cast it to the right class. LVS_REPORT gives it
// columns. The title and the total have numbers of their own because their text is set at run
// time; the fixed labels share -1 and cannot be looked up.
const CDialogTemplateRegistration kDataPoints({IDD_DATA_POINTS, "Calibration Data Points", 330, 200, {
    {K::LText, int(IDC_POINTS_TITLE), "", 6, 4, 200, 10},
    {K::ListView, int(IDC_CHART_LIST), "", 6, 16, 230, 160, LVS_REPORT},
    {K::LText, -1, "Total Points", 6, 182, 44, 10},
    {K::LText, int(IDC_POINTS_TOTAL), "", 52, 182, 40, 10},
    {K::LText, -1, "Laser", 244, 16, 40, 10},
    {K::Edit, int(IDC_POINTS_LASER), "", 244, 26, 80, 12},
    {K::LText, -1, "DRO", 244, 42, 40, 10},
    {K::Edit, int(IDC_POINTS_DRO), "", 244, 52, 80, 12},
    {K::PushButton, int(IDC_POINTS_INSERT), "Insert", 244, 70, 80, 14},
    {K::PushButton, int(IDC_POINTS_UPDATE), "Update", 244, 88, 80, 14},
    {K::PushButton, int(IDC_POINTS_DELETE), "Delete", 244, 106, 80, 14},
    {K::PushButton, int(IDC_POINTS_SWITCH), "Switch", 244, 124, 80, 14},
    {K::DefPushButton, IDOK, "OK", 244, 162, 80, 14},
    {K::PushButton, IDCANCEL, "Cancel", 244, 180, 80, 14},
}});

// The smallest of the templates: one name field between a frame and two buttons. IDC_CHART_NAME is
// also the name field of kProjectSetup and kChartSettings; a control is looked up within its own
// dialog, so the three do not meet.
const CDialogTemplateRegistration kChartName({IDD_CHART_NAME, "Chart Name", 200, 64, {
    {K::GroupBox, -1, "Rename Chart", 6, 4, 188, 30},
    {K::Edit, int(IDC_CHART_NAME), "", 12, 16, 176, 12},
    {K::DefPushButton, IDOK, "OK", 86, 44, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 144, 44, 50, 14},
}});

// The list offers single charts and combined views together; COrnCalibrationDoc::OnSelectChart
// tells them apart by the chosen value. Delete and Rename have numbers other than IDOK and
// IDCANCEL, so they do not close the dialog by themselves, and the document has to expect a
// changed set of charts after it.
const CDialogTemplateRegistration kSelectChart({IDD_SELECT_CHART, "Select Chart or Multi-Chart View", 260, 160, {
    {K::ListBox, int(IDC_CHART_LIST), "", 6, 6, 190, 148},
    {K::DefPushButton, IDOK, "OK", 204, 6, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 204, 24, 50, 14},
    {K::PushButton, int(IDC_SELECT_DELETE), "Delete", 204, 50, 50, 14},
    {K::PushButton, int(IDC_SELECT_RENAME), "Rename", 204, 68, 50, 14},
}});

// The nine unlabelled buttons use the numbers from IDC_PREVIEW_FIRST to IDC_PREVIEW_LAST, each
// once, but not in page order: the top row is 1183 and 1187, the next 1184, 1191 and 1188. Moving
// a button must not change its number. TVS_SHOWSELALWAYS keeps the tree's selection visible while
// the focus is on a button. The four axis buttons form one group, although "All Axes" is numbered
// apart from the other three.
const CDialogTemplateRegistration kSelectMultiple({IDD_SELECT_MULTIPLE, "Select Multiple Charts", 330, 210, {
    {K::LText, int(IDC_GROUP_NOTE), "", 6, 4, 318, 10},
    {K::TreeView, int(IDC_GROUP_TREE), "", 6, 16, 170, 150, TVS_CHECKBOXES | TVS_SHOWSELALWAYS},
    {K::LText, -1, "Current Selected", 6, 170, 60, 10},
    {K::LText, int(IDC_GROUP_SELECTED), "", 68, 170, 108, 10},
    {K::PushButton, int(IDC_GROUP_CLEAR), "Clear Checks", 6, 184, 56, 14},
    {K::PushButton, int(IDC_GROUP_REBUILD), "ReBuild Tree", 66, 184, 56, 14},
    {K::GroupBox, -1, "Axis", 184, 16, 60, 62},
    {K::RadioButton, int(IDC_AXIS_X), "X-Axis", 190, 28, 50, 10, WS_GROUP},
    {K::RadioButton, int(IDC_AXIS_Y), "Y-Axis", 190, 40, 50, 10},
    {K::RadioButton, int(IDC_AXIS_Z), "Z-Axis", 190, 52, 50, 10},
    {K::RadioButton, int(IDC_GROUP_ALL_AXES), "All Axes", 190, 64, 50, 10},
    {K::GroupBox, -1, "Page Layout", 250, 16, 74, 110},
    {K::PushButton, 1183, "", 256, 28, 30, 18},
    {K::PushButton, 1187, "", 288, 28, 30, 18},
    {K::PushButton, 1184, "", 256, 50, 20, 18},
    {K::PushButton, 1191, "", 277, 50, 20, 18},
    {K::PushButton, 1188, "", 298, 50, 20, 18},
    {K::PushButton, 1185, "", 256, 72, 30, 18},
    {K::PushButton, 1189, "", 288, 72, 30, 18},
    {K::PushButton, 1186, "", 256, 94, 30, 18},
    {K::PushButton, 1190, "", 288, 94, 30, 18},
    {K::DefPushButton, IDOK, "OK", 214, 190, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 270, 190, 50, 14},
}});

// The left half, to x 184, holds how the chart is drawn, the right half, from x 190, the facts
// about the machine. Items are listed in tab order, so a new field belongs next to its neighbours
// here and not at the end. The 0.0005 on the button is caption text; the value applied is set in
// code, and the two have to agree. The precision box comes up empty unless code fills it.
const CDialogTemplateRegistration kChartSettings({IDD_CHART_SETTINGS, "Settings", 380, 240, {
    {K::GroupBox, -1, "Graph Settings", 4, 2, 180, 214},
    {K::CheckBox, int(IDC_SHOW_BARS), "Show Bars", 10, 14, 80, 10},
    {K::CheckBox, int(IDC_VERT_LINES), "Show Vert Lines", 10, 26, 80, 10},
    {K::CheckBox, int(IDC_SHOW_UNCOMPENSATED), "Show Un-Comped Results", 10, 38, 110, 10},
    {K::LText, -1, "Lower Error Value", 10, 54, 70, 10},
    {K::Edit, int(IDC_LOWER_ERROR), "", 84, 52, 90, 12},
    {K::LText, -1, "Upper Error Value", 10, 70, 70, 10},
    {K::Edit, int(IDC_UPPER_ERROR), "", 84, 68, 90, 12},
    {K::PushButton, int(IDC_AUTO_FIT_Y), "Auto Fit Y-Axis", 10, 84, 80, 14},
    {K::PushButton, int(IDC_SET_DEFAULT_ERROR), "Set +/-  0.0005", 94, 84, 80, 14},
    {K::LText, -1, "Lower Distance Value", 10, 108, 72, 10},
    {K::Edit, int(IDC_LOWER_DISTANCE), "", 84, 106, 90, 12},
    {K::LText, -1, "Upper Distance Value", 10, 124, 72, 10},
    {K::Edit, int(IDC_UPPER_DISTANCE), "", 84, 122, 90, 12},
    {K::PushButton, int(IDC_AUTO_FIT_X), "Auto Fit X-Axis", 10, 138, 80, 14},
    {K::LText, -1, "Precision", 10, 162, 50, 10},
    {K::ComboBox, int(IDC_PRECISION), "", 84, 160, 40, 80, CBS_DROPDOWNLIST},
    {K::GroupBox, -1, "Machine Info", 190, 2, 186, 214},
    {K::LText, -1, "Customer", 196, 14, 60, 10},
    {K::Edit, int(IDC_CUSTOMER), "", 260, 12, 110, 12},
    {K::LText, -1, "CMM Model", 196, 30, 60, 10},
    {K::Edit, int(IDC_CMM_MODEL), "", 260, 28, 110, 12},
    {K::LText, -1, "CMM Serial #", 196, 46, 60, 10},
    {K::Edit, int(IDC_CMM_SERIAL), "", 260, 44, 110, 12},
    {K::LText, -1, "Technician", 196, 62, 60, 10},
    {K::Edit, int(IDC_TECHNICIAN), "", 260, 60, 110, 12},
    {K::LText, -1, "Calibration Tool", 196, 78, 60, 10},
    {K::Edit, int(IDC_CAL_TOOL), "", 260, 76, 110, 12},
    {K::LText, -1, "Date", 196, 94, 60, 10},
    {K::LText, -1, "Chart Name", 196, 110, 60, 10},
    {K::Edit, int(IDC_CHART_NAME), "", 260, 108, 110, 12},
    {K::LText, -1, "Notes", 196, 126, 60, 10},
    {K::Edit, int(IDC_NOTES), "", 196, 136, 174, 74, ES_MULTILINE},
    {K::DefPushButton, IDOK, "OK", 270, 222, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 326, 222, 50, 14},
}});

// The four limit fields have the same numbers as in kChartSettings, but upper comes before lower
// here, on the page and in tab order. "Auto Fit" for X shares IDC_AUTO_FIT_X with that dialog,
// while the one for Y has its own number, IDC_AUTO_FIT_MULTI_Y, so a handler for IDC_AUTO_FIT_Y
// would not answer it.
const CDialogTemplateRegistration kMultiChartLimits({IDD_MULTI_CHART_LIMITS, "Multi-Chart Control Limits", 250, 150, {
    {K::GroupBox, -1, "Set Chart Upper / Lower Limits - Difference", 4, 4, 242, 54},
    {K::LText, -1, "Upper Y Limit :", 10, 18, 56, 10},
    {K::Edit, int(IDC_UPPER_ERROR), "", 70, 16, 90, 12},
    {K::LText, -1, "Lower Y Limit :", 10, 36, 56, 10},
    {K::Edit, int(IDC_LOWER_ERROR), "", 70, 34, 90, 12},
    {K::PushButton, int(IDC_AUTO_FIT_MULTI_Y), "Auto Fit", 170, 24, 60, 14},
    {K::GroupBox, -1, "Set Chart Upper / Lower Limits - Laser Positioning", 4, 62, 242, 54},
    {K::LText, -1, "Upper X Limit :", 10, 76, 56, 10},
    {K::Edit, int(IDC_UPPER_DISTANCE), "", 70, 74, 90, 12},
    {K::LText, -1, "Lower X Limit :", 10, 94, 56, 10},
    {K::Edit, int(IDC_LOWER_DISTANCE), "", 70, 92, 90, 12},
    {K::PushButton, int(IDC_AUTO_FIT_X), "Auto Fit", 170, 82, 60, 14},
    {K::DefPushButton, IDOK, "OK", 136, 130, 50, 14},
    {K::PushButton, IDCANCEL, "Cancel", 192, 130, 50, 14},
}});
}  // namespace
