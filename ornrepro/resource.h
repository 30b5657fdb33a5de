// OrnRepro's resource and command numbers.
#pragma once
#include "framework/gui/docids.h"

namespace ornrepro {

constexpr UINT IDD_ABOUTBOX = 100;
// The start menu, the tool bar and the accelerators are all registered under this one number.
constexpr UINT IDR_MAINFRAME = 2000;
constexpr UINT IDR_ORNREPTYPE = 2001;
constexpr UINT IDD_STUDY_HEADER = 2004;
constexpr UINT IDD_QUICK_SELECT = 2013;

// Command numbers can also be string numbers: 1000, 1001, 32772, 32777, 32782, 32784 and 32785
// have an entry in strings.cpp. When renumbering one of them, change its text's key as well, or
// the command loses its description.
constexpr UINT ID_SELECT_STUDY = 1000;
constexpr UINT ID_DISPLAY_HEADER = 1001;
constexpr UINT ID_OPEN_BY_NAME = 1002;
constexpr UINT ID_EDIT_FEATURE_HEADER = 32772;
constexpr UINT ID_DB_STATISTICS = 32774;
constexpr UINT ID_ADD_TOLERANCE_BAND = 32777;
constexpr UINT ID_QUICK_FEATURE = 32778;
constexpr UINT ID_PREFERENCES = 32779;
constexpr UINT ID_QUICK_ATTRIBUTE = 32780;
constexpr UINT ID_PRINT_SELECTED = 32781;
constexpr UINT ID_DELETE_STUDY = 32782;
constexpr UINT ID_PRINT_ALL = 32783;
constexpr UINT ID_VIEW_EDIT_DATA = 32784;
constexpr UINT ID_GRAPH_CONTROLS = 32785;
constexpr UINT ID_FEATURE_REPORT = 32787;
constexpr UINT ID_SUMMARY_REPORT = 32788;
constexpr UINT ID_QUICK_SELECT = 32789;
constexpr UINT ID_FILE_PRINT_DIRECT = 57608;

// The Quick Select bar's lists.
constexpr UINT IDC_FEATURE_LIST = 1207;
constexpr UINT IDC_ATTRIBUTE_LIST = 1208;

// The status bar's empty pane, as wide as its 51 blanks.
constexpr UINT IDS_STATUS_PANE = 197;

}  // namespace ornrepro
