// OrnClean's resource and command numbers.
#pragma once
#include "framework/gui/docids.h"

namespace ornclean {

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDD_CONFIRM = 130;
constexpr UINT IDD_INTERFACE = 134;
constexpr UINT IDD_DRO_TEST = 135;
constexpr UINT IDD_PC104_TEST = 137;

// Registry Tools.
constexpr UINT ID_REBUILD_REGISTRY = 102;
constexpr UINT ID_REBUILD_TOOLBARS = 243;
constexpr UINT ID_BACKUP_FCS = 248;
constexpr UINT ID_BACKUP_FASTSTART = 253;
constexpr UINT ID_RESTORE_FASTSTART = 255;
constexpr UINT ID_BACKUP_LINEARCOMP = 260;
constexpr UINT ID_RESET_INTERFACE = 32772;
constexpr UINT ID_REGISTER_INTERFACE = 32773;
constexpr UINT ID_TEST_REGISTRY = 32774;
constexpr UINT ID_BACKUP_REGISTRY = 32777;
constexpr UINT ID_RESTORE_REGISTRY = 32778;
constexpr UINT ID_UNREGISTER_INTERFACE = 32791;
// Tests.
constexpr UINT ID_TEST_STAGERA = 32775;
constexpr UINT ID_TEST_PC104 = 32776;


// The text areas of the confirmation box and the about box.
constexpr UINT IDC_CONFIRM_TEXT = 1000;
constexpr UINT IDC_SUPPORTED_VERSIONS = 1001;
// The interface dialog's list.
constexpr UINT IDC_INTERFACE_LIST = 1002;
// The table control on the table-control test.
constexpr UINT IDC_STAGERA = 1034;

// The motor and joystick test.
constexpr UINT IDC_CAPTURE_JOY = 1035;
constexpr UINT IDC_JOY_X = 1037, IDC_JOY_Y = 1038, IDC_JOY_Z = 1045, IDC_JOY_4TH = 1040;
constexpr UINT IDC_JOY_X_LABEL = 1041, IDC_JOY_Y_LABEL = 1042, IDC_JOY_Z_LABEL = 1043, IDC_JOY_4TH_LABEL = 1044;
constexpr UINT IDC_BUTTON_ENTER = 1046;  // to 1050, the Motor button
constexpr UINT IDC_LINK_PMAC = 1056;
constexpr UINT IDC_UPDATE = 1057;
constexpr UINT IDC_COMMAND = 1058;
constexpr UINT IDC_NAMED_COMMANDS = 1059;
constexpr UINT IDC_SEND = 1060;
constexpr UINT IDC_REV_X = 1061;  // to 1064, the fourth axis
constexpr UINT IDC_STATUS_LABEL = 1065;  // to 1088, bit 0 to bit 23
constexpr UINT IDC_STATUS_BIT = 1089;    // to 1112
constexpr UINT IDC_DRO_X = 1113, IDC_DRO_Y = 1114, IDC_DRO_Z = 1115;
constexpr UINT IDC_AUTO_UPDATE = 1116;
// The jog buttons, ">>" "<" ">" "<<" per axis, in the order X, Y, Z.
constexpr UINT IDC_JOG_X_FAR_PLUS = 1117, IDC_JOG_Y_FAR_PLUS = 1118, IDC_JOG_Z_FAR_PLUS = 1119;
constexpr UINT IDC_JOG_X_FAR_MINUS = 1120, IDC_JOG_Y_FAR_MINUS = 1121, IDC_JOG_Z_FAR_MINUS = 1122;
constexpr UINT IDC_JOG_X_PLUS = 1123, IDC_JOG_Y_PLUS = 1124, IDC_JOG_Z_PLUS = 1125;
constexpr UINT IDC_JOG_X_MINUS = 1126, IDC_JOG_Y_MINUS = 1127, IDC_JOG_Z_MINUS = 1128;
constexpr UINT IDC_PMAC_VERSION = 1129, IDC_PMAC_DATE = 1130, IDC_PMAC_TYPE = 1131;
constexpr UINT IDC_CLEAR = 1132;
constexpr UINT IDC_REPLIES = 1133;
// Where the status update says the controller does not answer.
constexpr UINT IDC_PC104_MESSAGE = 1134;

}  // namespace ornclean
