// OrnClean's resource and command numbers.
#pragma once
#include "framework/gui/docids.h"

namespace ornclean {

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDD_CONFIRM = 130;
constexpr UINT IDD_INTERFACE = 134;
constexpr UINT IDD_DRO_TEST = 135;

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

constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;

// The text areas of the confirmation box and the about box.
constexpr UINT IDC_CONFIRM_TEXT = 1000;
constexpr UINT IDC_SUPPORTED_VERSIONS = 1001;
// The interface dialog's list.
constexpr UINT IDC_INTERFACE_LIST = 1002;
// The table control on the table-control test.
constexpr UINT IDC_STAGERA = 1034;

}  // namespace ornclean
