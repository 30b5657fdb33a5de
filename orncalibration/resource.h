// OrnCalibration's resource numbers: menus, tool bar, dialogs, controls, commands and its own strings.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/docids.h"

// Menus, icon, tool bar and accelerators of the frame (no project), and of a project.
constexpr UINT IDR_MAINFRAME = 128;
// Commands that need an open project belong with this set, since the frame's own set is in use
// when there is none.
constexpr UINT IDR_ORNCALTYPE = 129;

// Dialogs and dialog bars.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_COMM_PORT = 113;
// Has the same number as IDR_MAINFRAME. Windows looks a resource up by type and number, so a
// dialog and a menu can share one.
constexpr UINT IDD_MACHINE_STRIP = 128;
constexpr UINT IDD_READOUT = 135;
constexpr UINT IDD_LASER_CONFIG = 139;
constexpr UINT IDD_DATA_ENTRY = 140;
constexpr UINT IDD_AUTO_CALIBRATE = 142;
constexpr UINT IDD_PROMPT_STRIP = 151;

// Hosted controls of the frame.
constexpr UINT IDC_STAGERA = 6;
constexpr UINT IDC_CHART = 96;

// Machine strip and prompt strip.
constexpr UINT IDC_INTERFACE = 1011;
constexpr UINT IDC_DRO = 1013;
constexpr UINT IDC_HOME = 1032;
constexpr UINT IDC_LASER = 1049;
constexpr UINT IDC_PARAMS = 1075;
constexpr UINT IDC_AUTO = 1083;
constexpr UINT IDC_RESET = 1113;
constexpr UINT IDC_MOTORS = 1152;
constexpr UINT IDC_MODE = 1153;
constexpr UINT IDC_PROMPT = 1006;
constexpr UINT IDC_UPDATE = 1178;

// Laser configuration.
constexpr UINT IDC_RADIO_5 = 1003;
// The middle of the run 1003 to 1005. Radio buttons are best kept consecutive, because
// CheckRadioButton takes a first and a last number. The port choice and the axis buttons use the
// same run in other dialogs.
constexpr UINT IDC_RADIO_10 = 1004;
constexpr UINT IDC_RADIO_15 = 1005;
constexpr UINT IDC_COMM_PORT = 1047;
constexpr UINT IDC_ATTACH_LASER = 1048;
constexpr UINT IDC_DISPLACEMENT = 1050;
constexpr UINT IDC_REVERSE = 1052;
constexpr UINT IDC_FIELD3 = 1053;
constexpr UINT IDC_FIELD2 = 1054;
constexpr UINT IDC_INTENSITY = 1055;
constexpr UINT IDC_ALIGNMENT = 1056;
constexpr UINT IDC_AUTO_UPDATE = 1057;
constexpr UINT IDC_SET_TEMP = 1058;
constexpr UINT IDC_AIR_TEMP = 1059;
constexpr UINT IDC_AIR_PRESSURE = 1060;
constexpr UINT IDC_MATERIAL_TEMP = 1061;
constexpr UINT IDC_MTE = 1062;
constexpr UINT IDC_MATERIAL = 1063;
constexpr UINT IDC_DWELL_VALUE = 1067;
constexpr UINT IDC_DWELL_PRECISION = 1068;
constexpr UINT IDC_STABILITY = 1069;
constexpr UINT IDC_CONNECTION = 1147;
constexpr UINT IDC_ACTIVATE_AVERAGING = 1187;

// Port choice.
constexpr UINT IDC_COM1 = 1003;
constexpr UINT IDC_COM2 = 1004;
constexpr UINT IDC_COM3 = 1005;
// Does not continue the run of the first three ports: 1015 less IDC_COM1 is 12, not 3, so the port
// cannot be worked out by subtraction.
constexpr UINT IDC_COM4 = 1015;
constexpr UINT IDC_PORT_LABEL = 1132;
constexpr UINT IDC_BAUD = 1134;

// Value entry.
constexpr UINT IDC_ENTRY_PROMPT = 1070;
constexpr UINT IDC_ENTRY_VALUE = 1071;
constexpr UINT IDC_ENTRY_LOW = 1072;
constexpr UINT IDC_ENTRY_HIGH = 1073;
constexpr UINT IDC_ENTRY_INFO = 1074;

// Read-out.
constexpr UINT IDC_RO_COMPENSATION = 1000;
// The read-out fields run Z, Y, X, against the order of the axis index. Adding an axis to IDC_RO_X
// would miss them, which is why CReadoutDlg::Refresh names each one.
constexpr UINT IDC_RO_Z = 1033;
constexpr UINT IDC_RO_Y = 1034;
constexpr UINT IDC_RO_X = 1035;
constexpr UINT IDC_RO_LASER = 1051;
constexpr UINT IDC_RO_SPEED = 1095;
constexpr UINT IDC_RO_MOTORS = 1106;
constexpr UINT IDC_RO_MODE = 1107;

// Automatic calibration.
constexpr UINT IDC_VALIDATE = 1000;
constexpr UINT IDC_RESET_DCC = 1001;
// X, Y and Z must stay consecutive and in this order. CChartProjectSetup adds the axis index to
// this number, axis 2 giving 1005, and subtracts it again in Commit.
constexpr UINT IDC_AXIS_X = 1003;
constexpr UINT IDC_AXIS_Y = 1004;
constexpr UINT IDC_AXIS_Z = 1005;
constexpr UINT IDC_BUILD_TABLES = 1007;
constexpr UINT IDC_SHOW_VAL_LIST = 1011;
constexpr UINT IDC_AUTO_VAL = 1012;
constexpr UINT IDC_SCAN_LIST = 1014;
// First and last of an inclusive range of five. The numbers 1016 to 1018 have no names here but
// belong to the range, so do not give them to another control of the same dialog.
constexpr UINT IDC_PANEL_FIRST = 1015;
constexpr UINT IDC_PANEL_LAST = 1019;
constexpr UINT IDC_DELETE_ALL = 1035;
constexpr UINT IDC_EDIT_START = 1036;
constexpr UINT IDC_EDIT_END = 1037;
constexpr UINT IDC_UPDATE_ROW = 1042;
constexpr UINT IDC_DELETE_ROW = 1043;
constexpr UINT IDC_DRO_FIELD = 1044;
constexpr UINT IDC_LASER_VALUE = 1046;
// Start and end alternate, so the fields of an axis lie two apart: for axis 2 the start is 1077 +
// 4 = 1081 and the end 1082.
constexpr UINT IDC_START_X = 1077;
constexpr UINT IDC_END_X = 1078;
constexpr UINT IDC_START_Y = 1079;
constexpr UINT IDC_END_Y = 1080;
constexpr UINT IDC_START_Z = 1081;
constexpr UINT IDC_END_Z = 1082;
constexpr UINT IDC_STEP = 1084;
constexpr UINT IDC_DRO_X = 1086;
constexpr UINT IDC_DRO_Y = 1087;
constexpr UINT IDC_DRO_Z = 1088;
constexpr UINT IDC_SET_START = 1089;
constexpr UINT IDC_SET_END = 1090;
constexpr UINT IDC_JOG_VALUE = 1091;
constexpr UINT IDC_ABS_MOVE = 1092;
constexpr UINT IDC_REL_MOVE = 1093;
constexpr UINT IDC_JOG_MOTORS = 1094;
// Equal to IDC_RO_SPEED, which is harmless as long as the two controls sit in different dialogs.
constexpr UINT IDC_SPEED = 1095;
constexpr UINT IDC_BUILD = 1096;
constexpr UINT IDC_RESULTS = 1097;
constexpr UINT IDC_APPEND = 1098;
constexpr UINT IDC_RUN = 1099;
constexpr UINT IDC_CAPTURE = 1100;
constexpr UINT IDC_LASER_FIELD = 1103;
constexpr UINT IDC_AUTO_APPEND = 1104;
constexpr UINT IDC_CLEAR = 1105;
constexpr UINT IDC_CONFIG = 1110;
constexpr UINT IDC_DWELL_BAR = 1112;
// The three IDC_OFFSET numbers are not a run; IDC_LASER_STATUS lies between the first and the
// second.
constexpr UINT IDC_OFFSET_LASER_TOOLS = 1113;
constexpr UINT IDC_LASER_STATUS = 1114;
constexpr UINT IDC_OFFSET_DRO_TOOLS = 1115;
constexpr UINT IDC_OFFSET_RUN_PARAMS = 1116;
constexpr UINT IDC_RUN_COUNT = 1128;
constexpr UINT IDC_DRO_TOGGLE = 1135;
constexpr UINT IDC_COMP_DRO = 1137;
constexpr UINT IDC_PLAY_SOUNDS = 1142;
constexpr UINT IDC_CLEAR_LIST = 1145;
constexpr UINT IDC_LASER_RESET = 1146;
constexpr UINT IDC_POSITION_TO = 1149;
constexpr UINT IDC_POS_TOL = 1150;
constexpr UINT IDC_REMAINING = 1151;
constexpr UINT IDC_VAL_LIMIT = 1152;
constexpr UINT IDC_PANEL_GROUP = 1155;
constexpr UINT IDC_DELTA = 1177;
constexpr UINT IDC_LASER_OFFSET = 1178;
constexpr UINT IDC_AVERAGING = 1179;
constexpr UINT IDC_LIST_CAPTION = 1192;

// Commands.
constexpr UINT ID_SETUP_INTERFACE = 32775;
// Unlike control numbers, command numbers are routed through the frame, view and document, so each
// must be unique in the whole program. MFC leaves 0x8000 to 0xDFFF, 32768 to 57343, to the
// application's commands.
constexpr UINT ID_TOGGLE_MOTORS = 32776;
constexpr UINT ID_DIGITAL_READOUT = 32777;
constexpr UINT ID_LIST_DATA_POINTS = 32779;
constexpr UINT ID_SAVE_LERROR = 32783;
// The import commands are numbered X, Z, Y with a gap after X. Subtracting this number gives 3 for
// Y, so the axis has to be chosen by name.
constexpr UINT ID_IMPORT_LERROR_X = 32786;
constexpr UINT ID_IMPORT_LERROR_Z = 32788;
constexpr UINT ID_IMPORT_LERROR_Y = 32789;
constexpr UINT ID_ADD_NEW_CHART = 32793;
constexpr UINT ID_SELECT_CHART = 32794;
constexpr UINT ID_RENUMBER_CHARTS = 32797;
constexpr UINT ID_SELECT_MULTIPLE = 32799;
constexpr UINT ID_SHOW_MULTIPLE = 32801;
constexpr UINT ID_SHOW_STANDARD = 32802;
constexpr UINT ID_NEXT_CHART = 32806;
constexpr UINT ID_PREVIOUS_CHART = 32807;
constexpr UINT ID_NEW_PROJECT_SETUP = 32812;
constexpr UINT ID_EXPORT_CALIBRATION = 32815;
constexpr UINT ID_EXPORT_VALIDATION = 32816;
constexpr UINT ID_USE_METRIC = 32817;
constexpr UINT ID_SELECT_COMM_PORT = 32821;
constexpr UINT ID_START_LOGGING = 32822;
// Lies outside the run of the other commands. The combined view numbers in COrnCalibrationDoc also
// start at 10000, but they are chart choices and have nothing to do with this command.
constexpr UINT ID_HOME = 10000;

// The project's dialogs: set-up, data points, chart name, chart selection and chart parameters.
constexpr UINT IDD_DATA_POINTS = 111;
constexpr UINT IDD_CHART_SETTINGS = 141;
constexpr UINT IDD_SELECT_CHART = 152;
constexpr UINT IDD_SELECT_MULTIPLE = 153;
constexpr UINT IDD_MULTI_CHART_LIMITS = 154;
constexpr UINT IDD_CHART_NAME = 155;
constexpr UINT IDD_PROJECT_SETUP = 158;
// The number 1000 is used again for IDC_POINTS_SWITCH, IDC_SELECT_RENAME and IDC_AUTO_FIT_X. Each
// is in a different dialog, and a message map sees the clicks of its own dialog, so they do not
// clash. Before adding a control, check the number against the others in the same template.
constexpr UINT IDC_SETUP_NEXT = 1000;
constexpr UINT IDC_SETUP_PREVIOUS = 1007;
constexpr UINT IDC_SETUP_GET_FIRST = 1011;
// Shared by three templates: a list box in the set-up and chart selection, a list view in the data
// points.
constexpr UINT IDC_CHART_LIST = 1040;
constexpr UINT IDC_CHART_NAME = 1128;
// OnCount handles X to Z as one range and takes the axis as the offset from this number: 1185
// gives 1, the Y-Axis. Keep the three consecutive.
constexpr UINT IDC_COUNT_X = 1184;
constexpr UINT IDC_COUNT_Y = 1185;
constexpr UINT IDC_COUNT_Z = 1186;
constexpr UINT IDC_POINTS_INSERT = 1041;
constexpr UINT IDC_POINTS_UPDATE = 1042;
constexpr UINT IDC_POINTS_DELETE = 1043;
constexpr UINT IDC_POINTS_DRO = 1044;
constexpr UINT IDC_POINTS_LASER = 1046;
constexpr UINT IDC_POINTS_SWITCH = 1000;
constexpr UINT IDC_POINTS_TITLE = 1193;
constexpr UINT IDC_POINTS_TOTAL = 1180;
constexpr UINT IDC_SELECT_DELETE = 1179;
constexpr UINT IDC_SELECT_RENAME = 1000;
constexpr UINT IDC_GROUP_TREE = 1014;
constexpr UINT IDC_GROUP_NOTE = 1006;
// The same number as IDC_CHART_NAME, but a plain label, in a dialog that has no name field.
constexpr UINT IDC_GROUP_SELECTED = 1128;
constexpr UINT IDC_GROUP_CLEAR = 1181;
constexpr UINT IDC_GROUP_REBUILD = 1182;
// Cannot follow IDC_AXIS_Z directly, because 1006 is IDC_GROUP_NOTE in the same dialog. A radio
// button range from IDC_AXIS_X to here would take in that label as well.
constexpr UINT IDC_GROUP_ALL_AXES = 1007;
// The preview buttons p0 to p8 are not numbered in page order.
constexpr UINT IDC_PREVIEW_FIRST = 1183;
// Inclusive, so the range has nine numbers. It overlaps the count boxes 1184 to 1186 of the
// project set-up, which is a different dialog.
constexpr UINT IDC_PREVIEW_LAST = 1191;
constexpr UINT IDC_LOWER_ERROR = 1118;
constexpr UINT IDC_UPPER_ERROR = 1119;
constexpr UINT IDC_LOWER_DISTANCE = 1120;
constexpr UINT IDC_UPPER_DISTANCE = 1121;
constexpr UINT IDC_AUTO_FIT_X = 1000;
// Separate from IDC_AUTO_FIT_Y, so the two Y fits can have different handlers, while both dialogs
// use one number for the X fit.
constexpr UINT IDC_AUTO_FIT_MULTI_Y = 1001;
constexpr UINT IDC_AUTO_FIT_Y = 1154;
constexpr UINT IDC_SET_DEFAULT_ERROR = 1007;
constexpr UINT IDC_SHOW_BARS = 1076;
constexpr UINT IDC_VERT_LINES = 1117;
constexpr UINT IDC_SHOW_UNCOMPENSATED = 1143;
constexpr UINT IDC_PRECISION = 1136;
constexpr UINT IDC_CUSTOMER = 1194;
constexpr UINT IDC_CMM_MODEL = 1123;
constexpr UINT IDC_CMM_SERIAL = 1124;
constexpr UINT IDC_TECHNICIAN = 1125;
constexpr UINT IDC_CAL_TOOL = 1126;
constexpr UINT IDC_CHART_DATE = 1127;
constexpr UINT IDC_NOTES = 1144;
// A command, not a control: it falls between ID_SELECT_MULTIPLE and ID_SHOW_MULTIPLE and must stay
// unique among the commands.
constexpr UINT ID_MULTI_CHART_LIMITS = 32800;
constexpr UINT IDS_SELECT_GROUP_NOTE = 125;
// The headings above each axis in the set-up list, where IDS_DASHES gives the line beneath them.
// kAxisHeadings lists the three by axis index.
constexpr UINT IDS_X_CHARTS = 149;
constexpr UINT IDS_Y_CHARTS = 150;
constexpr UINT IDS_Z_CHARTS = 151;
constexpr UINT IDS_DASHES = 152;
// Strings of OrnCalibration's own table (the suite's table numbers them for the main program).
constexpr UINT IDS_SOCKETS_INIT_FAILED = 104;
constexpr UINT IDS_DEFAULT_SYSTEM_DIR = 108;
constexpr UINT IDS_ENTER_NEW_VALUE = 111;
constexpr UINT IDS_MANUAL_HOME = 112;
// The framework's direct print, as the shell sends it to print a file.
constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;
// String numbers may equal dialog or control numbers, since strings are looked up in a table of
// their own. Among the strings a number may be used once.
constexpr UINT IDS_TABLE_LASER = 105;
constexpr UINT IDS_TABLE_DRO = 106;
constexpr UINT IDS_TABLE_DIFFERENCE = 107;
constexpr UINT IDS_CHART_TITLE = 113;
constexpr UINT IDS_X_AXIS_LABEL = 114;
constexpr UINT IDS_Y_AXIS_LABEL = 115;
// The short axis name shown after each chart in the set-up list, distinct from IDS_X_AXIS_LABEL.
constexpr UINT IDS_X_AXIS = 116;
constexpr UINT IDS_Y_AXIS = 117;
constexpr UINT IDS_Z_AXIS = 118;
constexpr UINT IDS_HDR_CAL_SPREAD = 119;
constexpr UINT IDS_NOT_HOMED = 120;
constexpr UINT IDS_HDR_CHART_ID = 122;
constexpr UINT IDS_HDR_NOTES = 123;
constexpr UINT IDS_TABLE_MORE = 124;
constexpr UINT IDS_HDR_AXIS = 130;
constexpr UINT IDS_HDR_LASER = 131;
constexpr UINT IDS_HDR_MODEL = 132;
constexpr UINT IDS_HDR_SERIAL = 133;
constexpr UINT IDS_HDR_DATE = 134;
constexpr UINT IDS_HDR_TECHNICIAN = 135;
constexpr UINT IDS_HDR_RANGE = 136;
constexpr UINT IDS_HDR_MATERIAL_TEMP = 137;
constexpr UINT IDS_HDR_AIR_TEMP = 138;
constexpr UINT IDS_HDR_AIR_PRESSURE = 139;
// The header texts are scattered over 119 to 159 with other strings between them, so they cannot
// be loaded by counting up from the first.
constexpr UINT IDS_HDR_CUSTOMER = 158;
constexpr UINT IDS_HDR_VAL_SPREAD = 159;
// The view names are not a run either: this one is 127 and the next is 140.
constexpr UINT IDS_TWO_UP_VIEW = 127;
constexpr UINT IDS_THREE_DOWN_VIEW = 140;
constexpr UINT IDS_THREE_GRID_VIEW = 141;
constexpr UINT IDS_FOUR_DOWN_VIEW = 142;
constexpr UINT IDS_FOUR_GRID_VIEW = 143;
constexpr UINT IDS_FIVE_VIEW = 144;
constexpr UINT IDS_SIX_VIEW = 145;
constexpr UINT IDS_LASER_NOT_ATTACHED = 121;
constexpr UINT IDS_LASER_NOT_CONFIGURED = 146;
constexpr UINT IDS_SET_END_POINTS = 147;
constexpr UINT IDS_SET_LASER_OFFSET = 148;
constexpr UINT IDS_AXIS_FIXED = 153;
// The read-out's title bar shows this or IDS_COMP_OFF, following the frame's compensation flag.
constexpr UINT IDS_COMP_ON = 154;
constexpr UINT IDS_COMP_OFF = 155;
constexpr UINT IDS_TABLES_WRITTEN = 156;
constexpr UINT IDS_OFFSET_NOT_SET = 157;
// 57344 is 0xE000, the number MFC itself uses for the application title, and the next is its idle
// message. These two must keep their values.
constexpr UINT IDS_APP_TITLE = 57344;
constexpr UINT IDS_IDLE_MESSAGE = 57345;

// The text of OrnCalibration's string; empty for a number it does not have.
CString OcLoadString(UINT id);
// The program's own texts; false for a number it has none for.
bool OcFindString(UINT id, CString& text);
