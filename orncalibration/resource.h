// OrnCalibration's resource numbers: menus, tool bar, dialogs, controls, commands and its own strings.
#pragma once
#include "framework/core/cstring.h"
#include "framework/gui/docids.h"

// Menus, icon, tool bar and accelerators of the frame (no project), and of a project.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_ORNCALTYPE = 129;

// Dialogs and dialog bars.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_COMM_PORT = 113;
constexpr UINT IDD_MACHINE_STRIP = 128;
constexpr UINT IDD_LASER_CONFIG = 139;
constexpr UINT IDD_DATA_ENTRY = 140;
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
constexpr UINT IDC_COM4 = 1015;
constexpr UINT IDC_PORT_LABEL = 1132;
constexpr UINT IDC_BAUD = 1134;

// Value entry.
constexpr UINT IDC_ENTRY_PROMPT = 1070;
constexpr UINT IDC_ENTRY_VALUE = 1071;
constexpr UINT IDC_ENTRY_LOW = 1072;
constexpr UINT IDC_ENTRY_HIGH = 1073;
constexpr UINT IDC_ENTRY_INFO = 1074;

// Commands.
constexpr UINT ID_SETUP_INTERFACE = 32775;
constexpr UINT ID_TOGGLE_MOTORS = 32776;
constexpr UINT ID_DIGITAL_READOUT = 32777;
constexpr UINT ID_LIST_DATA_POINTS = 32779;
constexpr UINT ID_SAVE_LERROR = 32783;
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
constexpr UINT ID_HOME = 10000;

// Strings of OrnCalibration's own table (the suite's table numbers them for the main program).
constexpr UINT IDS_SOCKETS_INIT_FAILED = 104;
constexpr UINT IDS_DEFAULT_SYSTEM_DIR = 108;
constexpr UINT IDS_ENTER_NEW_VALUE = 111;
constexpr UINT IDS_MANUAL_HOME = 112;
constexpr UINT IDS_NOT_HOMED = 120;
constexpr UINT IDS_LASER_NOT_ATTACHED = 121;
constexpr UINT IDS_APP_TITLE = 57344;
constexpr UINT IDS_IDLE_MESSAGE = 57345;

// The text of OrnCalibration's string; empty for a number it does not have.
CString OcLoadString(UINT id);
// The program's own texts; false for a number it has none for.
bool OcFindString(UINT id, CString& text);
