// The main window's template (dialog 102) and its menu (130).
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/menu.h"
#include "framework/gui/messages.h"

namespace {
using K = DlgItemKind;
// CBS_SORT means that NONE and ANY have no fixed position among the entries, so code using these
// lists has to look at texts and not at indexes. CBS_DROPDOWN also lets the user type, which can
// leave no entry selected.
constexpr DWORD kCombo = CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Builds the window in two steps: a written-out list of controls, then the twenty panel texts from
// a loop. Positions and sizes are in dialog units, so they scale with the dialog font. The control
// numbers are used as plain literals in the code of COrnStatDlg, so a number changed here must be
// changed there too.
CDialogTemplate MainTemplate() {
    CDialogTemplate t;
    t.id = 102;
    t.caption = "OrnStat";
    t.cx = 520;
    t.cy = 290;
    t.style = WS_VISIBLE;
    // The two date edits (1008, 1006) and Finish (1005) carry a trailing true; OnSetDateRange
    // shows them when a date range is entered. The height of 60 on the combo boxes covers the
    // dropped-down list, so they can stand 15 units apart without overlapping while closed.
    t.items = {
        {K::CText, 1010, "", 5, 178, 340, 12},
        {K::LText, 1002, "", 5, 244, 340, 10},
        {K::LText, -1, "Current Date Range :", 5, 256, 82, 9},
        {K::LText, 1011, "", 88, 256, 102, 9},
        {K::LText, -1, "Current Selection :", 192, 256, 70, 9},
        {K::LText, 1079, "", 264, 256, 81, 9},
        {K::LText, 1009, "", 5, 272, 60, 9},
        {K::Edit, 1008, "", 65, 270, 60, 12, WS_TABSTOP, true},
        {K::LText, 1007, "", 130, 272, 60, 9},
        {K::Edit, 1006, "", 190, 270, 60, 12, WS_TABSTOP, true},
        {K::PushButton, 1005, "&Finish", 255, 269, 40, 14, WS_TABSTOP, true},
        {K::TreeView, 1001, "", 350, 5, 165, 170, WS_BORDER | WS_TABSTOP},
        {K::PushButton, 1083, "Expand All", 350, 178, 54, 14, WS_TABSTOP},
        {K::PushButton, 1004, "&Update", 406, 178, 54, 14, WS_TABSTOP | WS_DISABLED},
        {K::PushButton, 1003, "&Clear", 462, 178, 53, 14, WS_TABSTOP | WS_DISABLED},
        {K::LText, 1016, "", 350, 195, 165, 9},
        {K::ComboBox, 1012, "", 350, 206, 165, 60, kCombo},
        {K::ComboBox, 1013, "", 350, 221, 165, 60, kCombo},
        {K::ComboBox, 1014, "", 350, 236, 165, 60, kCombo},
        {K::CheckBox, 1015, "Use AND Comparison", 350, 252, 100, 10, WS_TABSTOP},
        {K::PushButton, 1080, "Edit", 350, 268, 40, 14, WS_TABSTOP},
        {K::PushButton, 1081, "Q-Print", 392, 268, 40, 14, WS_TABSTOP},
        {K::CheckBox, 1062, "Help", 434, 268, 40, 14, WS_TABSTOP},
        {K::DefPushButton, 1, "OK", 476, 268, 39, 14, WS_TABSTOP},
    };
    // The information panel: five rows of a label and a value in each of two columns (1017-1036).
    const short left[4] = {5, 103, 176, 277}, width[4] = {97, 72, 100, 72};
    std::vector<CDialogItem> panel;
    // Numbers run down each column: column 2, row 3 gets 1017 + 10 + 3 = 1030 at y = 222. Even
    // columns hold labels and odd ones values, the five-and-five order in which the print code
    // reads m_panel. The columns leave one unit between them (5 + 97 = 102, next at 103), and the
    // last row ends at 241, just above the text at 244.
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 5; ++row)
            panel.push_back({K::LText, 1017 + 5 * column + row, "", left[column], short(192 + 10 * row), width[column], 9});
    // The texts go in behind control 1010, so the controls after them keep their order among
    // themselves, and with it their tab order.
    t.items.insert(t.items.begin() + 1, panel.begin(), panel.end());
    return t;
}

// Constructed during static initialisation, in no fixed order relative to other source files.
// MainTemplate must therefore not depend on namespace-scope objects defined elsewhere.
const CDialogTemplateRegistration kMain(MainTemplate());

// The list is flat: MF_POPUP opens a submenu and the next unmatched MF_END closes it, so the two
// must stay in balance when entries move. Import Tools, for example, opens and closes inside File.
// The Chart Selection entries use the chart numbers themselves as commands, the same ones that
// ChartNameId and PrintCurrentChart switch on.
const CMenuRegistration kMenu(130, {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, 57600, "&New"},
    {MF_STRING, 57601, "&Open..."},
    {MF_STRING, 57602, "&Close"},
    {MF_STRING, 57603, "&Save"},
    {MF_STRING, 57604, "Save &As..."},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32815, "A&ppend..."},
    {MF_STRING, 32816, "Auto Update - Setup"},
    {MF_STRING, 32818, "Auto Update - Execute"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32773, "Export Database"},
    {MF_STRING, 32774, "Export Selected Record"},
    {MF_POPUP, 0, "Import Tools"},
    {MF_STRING, 32775, "Import Data"},
    {MF_STRING, 32819, "Subgroup Import"},
    {MF_END, 0, nullptr},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32771, "Page Set&up..."},
    {MF_STRING, 57607, "&Print Current Chart"},
    {MF_STRING, 32820, "Print X-Bar and Range"},
    {MF_STRING, 32772, "&Batch Print"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_POPUP, 0, "Sort Records"},
    {MF_STRING, 32776, "Sort on Date Ascending"},
    {MF_STRING, 32777, "Sort on Operator"},
    {MF_STRING, 32814, "Sort on Locator Index"},
    {MF_END, 0, nullptr},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 57616, "Recent File"},
    {MF_STRING, 57617, "Recent File"},
    {MF_STRING, 57618, "Recent File"},
    {MF_STRING, 57619, "Recent File"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 57665, "E&xit"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Control &Attributes"},
    {MF_STRING, 32794, "Digital Readout Precision 2"},
    {MF_STRING, 32795, "Digital Readout Precision 3"},
    {MF_STRING, 32796, "Digital Readout Precision 4"},
    {MF_STRING, 32797, "Digital Readout Precision 5"},
    {MF_STRING, 32798, "Digital Readout Precision 6"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32799, "Use 6 Sigma"},
    {MF_STRING, 32800, "Draw 3 Control Levels"},
    {MF_STRING, 32801, "Use Limits Tests"},
    {MF_STRING, 32802, "Print Heavy Lines"},
    {MF_STRING, 32803, "Show Graph Bars"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32822, "Batch Printing"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "Cha&rt Selection"},
    {MF_STRING, 109, "&Histogram"},
    {MF_STRING, 113, "&Moving Average"},
    {MF_STRING, 115, "M&oving Range"},
    {MF_STRING, 106, "Raw &Data"},
    {MF_STRING, 111, "&Range"},
    {MF_STRING, 104, "&X-Bar"},
    {MF_STRING, 117, "&Sigma"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Data"},
    {MF_STRING, 32781, "&Enter New OrnStat Header"},
    {MF_STRING, 32782, "Edit &Header Record"},
    {MF_STRING, 32783, "Enter &New Data Points"},
    {MF_STRING, 32784, "Edit Data Point"},
    {MF_STRING, 32785, "&Remove Record"},
    {MF_STRING, 32780, "Remove All Measurements"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 236, "Database Delete Tools"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&OrnStat Options"},
    {MF_STRING, 32786, "Activate Fixtures"},
    {MF_STRING, 59393, "Activate Status Bar"},
    {MF_STRING, 32778, "Configure &Export Fields"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 32787, "Manage &SPC Codes db"},
    {MF_STRING, 32811, "File &Locations"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Selection Control"},
    {MF_STRING, 32779, "Set &Date Range"},
    {MF_STRING, 32812, "Set &Moving Average"},
    {MF_STRING, 32813, "&Histogram Cell Count"},
    {MF_END, 0, nullptr},
    {MF_POPUP, 0, "&Help"},
    {MF_STRING, 16, "&About OrnStat..."},
    {MF_END, 0, nullptr},
});
}  // namespace
