// The rebuild of the main program's settings: every factory default OrnClean knows, in a fixed order,
// one log line each.
#include <vector>
#include "cleanprofile.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "ornclean.h"
#include "orncleanview.h"
#include "resultlog.h"
#include "strings.h"

namespace ornclean {
namespace {
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr const char* kDcc = "DCC Settings";
constexpr const char* kProbe = "PROBE SYSTEM";

// Picks the profile writer in RebuildRegistry. Flag is kept apart from Int because it goes through
// WriteProfileFlag, although both carry a whole number.
enum class Kind { Int, Flag, Double, Text };

// One setting still to be written, with the log line that reports it. The helpers below and
// AddColumn fill the members by position, so adding or moving a member means changing those braced
// lists too.
struct Write {
    const char* section;
    CString key;
    Kind kind;
    // Holds Int, Flag and Double values alike and stays 0 for Text, whose value is in the text
    // member. A 32-bit int passes through a double unchanged, so the cast back in RebuildRegistry
    // loses nothing.
    double value;
    int decimals;
    CString log;
    CString text;
};

// The log text is typed by hand beside the value, here and in Flag and Double, so a changed
// default needs both edited: StandOff stores 0.2 and reports "0.200 inch" only because its entry
// spells that out.
Write Int(const char* section, const char* key, int value, const char* log) {
    return {section, key, Kind::Int, double(value), 0, log, {}};
}
Write Flag(const char* section, const char* key, int value, const char* log) {
    return {section, key, Kind::Flag, double(value), 0, log, {}};
}
Write Double(const char* section, const char* key, double value, int decimals, const char* log) {
    return {section, key, Kind::Double, value, decimals, log, {}};
}
// Builds the log line from the same folder it stores, so the two cannot differ: key "Default SPC
// Dir" logs as "Default SPC Dir >" followed by the path.
Write Folder(const char* key, const CString& folder) {
    return {kSystem, key, Kind::Text, 0.0, 0, CString(key) + " >" + folder, folder};
}

// A folder of the data root, as the main program names it by default.
CString DataFolder(const char* name) { return PathJoin(AfxGetDataRoot(), name) + "/"; }

// One tolerance column: the plus key before its minus key, then OrnTol and the three precisions.
void AddColumn(std::vector<Write>& writes, int column) {
    struct Item {
        const char* key;
        const char* name;
        // Indexed by column and stored without sign; the loop below makes the plus and minus
        // entries from one number.
        double value[5];
        bool angle;
    };
    static const Item kItems[] = {
        {"Tol X Axis", "X Axis", {0.003984063745, 0.001968503937, 0.01, 0.005, 0.005}, false},
        {"Tol Y Axis", "Y Axis", {0.003984063745, 0.001968503937, 0.01, 0.005, 0.005}, false},
        {"Tol Z Axis", "Z Axis", {0.003984063745, 0.001968503937, 0.01, 0.005, 0.005}, false},
        {"Tol of Diameters", "Diameter", {0.003984063745, 0.001968503937, 0.01, 0.005, 0.005}, false},
        {"Tol of Radial", "Radius", {0.005905511811, 0.005905511811, 0.005, 0.002, 0.002}, false},
        {"Tol of Angles", "Angles", {0.5, 0.5, 1.0, 0.5, 0.5}, true},
    };
    static const double kOrnTol[5] = {0.003984063745, 0.001968503937, 0.01, 0.01, 0.01};
    // Rows follow kPrecisionName and columns follow the tolerance column: row 1, column 1 gives 5,
    // written as "Inch Precision 1".
    static const int kPrecision[3][5] = {{2, 3, 3, 3, 4}, {3, 5, 2, 4, 4}, {2, 3, 1, 3, 4}};
    static const char* const kPrecisionName[3] = {"Metric Precision", "Inch Precision", "Angle Precision"};
    // Lengths show in mm in the metric columns 0 and 1, in inch in the others; the values stay inches.
    auto shown = [column](double inches, bool angle) {
        // Angles have to leave first, since the column's unit applies to lengths only and 0.5
        // would otherwise come out as 12.70 mm.
        if (angle) return FormatString("%.1f\u00b0", inches);
        // Column 0 shows 0.003984063745 as "0.10 mm" after the factor 25.4, while column 2 shows
        // 0.01 as "0.010 inch".
        return column < 2 ? FormatString("%.2f mm", inches * 25.4) : FormatString("%.3f inch", inches);
    };
    // Six items with two signs give 12 entries, and OrnTol and the precisions below add four, so
    // one column makes 16 and the five columns 80.
    for (const Item& item : kItems)
        for (int sign : {1, -1}) {
            // For X Axis in column 0 the pair is "+Tol X Axis 0" at 0.003984063745 and "-Tol X
            // Axis 0" at -0.003984063745, logged as 0.10 mm and -0.10 mm.
            const double value = sign * item.value[column];
            const char* mark = sign > 0 ? "+" : "-";
            writes.push_back({kSystem, FormatString("%s%s %d", mark, item.key, column), Kind::Double, value, 8,
                              FormatString("Reset %sTol %s Column %d to %s", mark, item.name, column,
                                           shown(value, item.angle).c_str()),
                              {}});
        }
    writes.push_back({kSystem, FormatString("OrnTol %d", column), Kind::Double, kOrnTol[column], 8,
                      FormatString("Reset OrnTol Column %d to %s", column, shown(kOrnTol[column], false).c_str()),
                      {}});
    for (int p = 0; p < 3; ++p)
        writes.push_back({kSystem, FormatString("%s %d", kPrecisionName[p], column), Kind::Int,
                          double(kPrecision[p][column]), 0,
                          FormatString("Reset %s Column %d to %d", kPrecisionName[p], column, kPrecision[p][column]),
                          {}});
}

// Builds the list in memory and writes nothing. Its parts are joined in the order they are to be
// written and logged, with the tolerance columns between the two fixed groups.
std::vector<Write> FactoryDefaults() {
    std::vector<Write> w = {
        Int(kSystem, "Variable Precision", 4, "Reset Variable Precision to 4"),
        Flag(kSystem, "Beeper On", 1, "Reset Beeper to On"),
        Flag(kSystem, "Display Hits", 0, "Reset Display Hits to Off"),
        Double(kSystem, "Multipoint Error Limit", 0.001, 8, "Reset Multipoint Error Limit to 0.001 inch"),
        Int(kSystem, "date format", 0, "Reset Date format to MM/DD/YYYY"),
        Int(kSystem, "Tol Col", 4, "Reset Tolerance column to User"),
    };
    // The bound must match the five-element tables in AddColumn, which are indexed by column
    // without a check.
    for (int column = 0; column < 5; ++column) AddColumn(w, column);
    // The folder entries are worked out while this list is built, so their paths are asked for
    // anew on each rebuild instead of being fixed at program start.
    const std::vector<Write> rest = {
        Int(kSystem, "Full DRO Dec", 3, "Reset Full DRO Precision to 3"),
        Int(kSystem, "Pim DRO", 3, "Reset Pimora DRO Precision to 3"),
        Int(kSystem, "Min. Pts Circle", 3, "Reset Min. Points on Circles to 3"),
        Int(kSystem, "Min. Pts Cone", 7, "Reset Min. Points on Cones to 7"),
        Int(kSystem, "Min. Pts Cylinder", 6, "Reset Min. Points on Cylinders to 6"),
        Int(kSystem, "Min. Pts Line", 2, "Reset Min. Points on Lines to 2"),
        Int(kSystem, "Min. Pts Plane", 3, "Reset Min. Points on Planes to 3"),
        Int(kSystem, "Min. Pts Sphere", 5, "Reset Min. Points on Spheres to 5"),
        Folder("Default System Dir", AfxGetDefaultSystemFolder()),
        Folder("Default Inspection Dir", AfxGetDefaultInspectionFolder()),
        Folder("Default SPC Dir", DataFolder("SPC Data")),
        Folder("Default OrnStat Dir", DataFolder("OrnStat Data")),
        Folder("Default CAD Import Dir", DataFolder("CAD Import")),
        Folder("Default CAD Export Dir", DataFolder("CAD Export")),
        Folder("Default Library Dir", DataFolder("Ornvik Libraries")),
        Folder("Default OrnTracker Dir", DataFolder("OrnTracker")),
        Flag(kSystem, "Tol", 0, "Reset Tolerance to OFF"),
        Flag(kSystem, "uom", 0, "Reset Unit of Measurement to Inch"),
        Flag(kSystem, "dms", 0, "Reset Degree-Minute-Secords to Decimal Degree"),
        Flag(kSystem, "pol", 0, "Reset to Cartesian Mode"),
        Flag(kSystem, "brief", 0, "Reset to Full Mode"),
        Flag(kSystem, "DRO On", 0, "Reset DRO to Off"),
        Flag(kSystem, "Display", 0, "Reset to display report and graphics"),
        Int(kDcc, "DCC", 0, "Reset DCC Mode to off"),
        Flag(kSystem, "Vector", 0, "Reset Reverse Vector on incoming Points to 'false'"),
        Double(kDcc, "StandOff", 0.2, 8, "Reset Standoff to 0.200 inch"),
        Double(kSystem, "Vec Point SO", 0.15, 8, "Reset Vector Point Standoff to 0.150 inch"),
        Double(kDcc, "OverTravel", 0.1, 8, "Reset Overtravel to 0.100 inch"),
        Double(kDcc, "Traverse Speed", 10.0, 8, "Reset Traverse Speed to 10.000 inch per second"),
        Double(kDcc, "Speed Factor", 1.0, 8, "Reset Speed Factor to 1/1 inch per second"),
        Double(kDcc, "Probing Speed", 0.2, 8, "Reset Probing Speed to 0.2 inch per second"),
        Flag(kDcc, "Blending", 0, "Reset Blending to Off"),
        Flag(kDcc, "Motion Ribbon", 0, "Reset Motion Control Ribbon to Off"),
        Double(kSystem, "OrnMagic Error Limit", 0.005, 8, "Reset OrnMagic Error Limit to 0.005 inch"),
        Double(kSystem, "IP Generation", 0.1, 8, "Reset Auto IP Generation Zone to 0.100 inch"),
        Double(kSystem, "Positional Tolerance", 0.002, 8, "Positional Tolerance Zone to 0.002 inch"),
        Double(kProbe, "Exposure", 0.008333333333333, 8, "LDI Laser Exposure to 0.008333333333333"),
        Int(kProbe, "Sensor", 0, "LDI Laser Sensor to 0"),
        Int(kProbe, "Density", 240, "LDI Laser Density to 240"),
        Int(kProbe, "SCR200 Bay Loaded", 0, "SCR200 Current Bay Loaded to None"),
        Int(kProbe, "SCR200 Bay Requested", 0, "SCR200 Bay Requested to None"),
        Int(kProbe, "SCR200", 0, "SCR200 Activated to No"),
        Double(kProbe, "ReQual Pos Zone", 0.0005, 10, "Reset ReQual Tolerance Position Zone to .0005 inches"),
        Double(kProbe, "ReQual Dia Zone", 0.0002, 10, "Reset ReQual Diameter Tolerance Zone to .0002 inches"),
        Int(kSystem, "Rprt font size", 85, "Reset Report Font Size to 85"),
        Int(kSystem, "Dspl font size", 120, "Reset Display Font Size to 120"),
        Double(kSystem, "ceso", 0.1, 8, "Auto Circle Edit Standoff to 0.100 inch"),
        Flag(kSystem, "cerepaint", 0, "Auto Circle Edit Repaint to Off"),
        Flag(kSystem, "ceprobe", 0, "Auto Circle Edit Draw Probe to Off"),
        Int(kSystem, "ReRun Cycles", 5, "Feature Averaging Rerun Cycles to 5"),
        Double(kSystem, "Eval Tol", 0.0002, 8, "Feature Averaging Evaluation Limit to 0.0002 inch"),
        Double(kSystem, "Max Limit", 100000000.0, 8, "Max reported limit to 100000000.0"),
        Int(kSystem, "Use OOT Error", 1, "OOT Report Test to TRUE"),
        Double(kSystem, "Location Test", 1.0, 8, "Set Location Test for Out-of_Sequence limit to 1.0"),
        Double(kSystem, "Size Test", 1.0, 8, "Set Size Test for Out-of_Sequence limit to 1.0"),
    };
    w.insert(w.end(), rest.begin(), rest.end());
    return w;
}
}  // namespace

// Writes the defaults over the stored values one key at a time; keys outside the list are not
// touched, except those in the section deleted at the end. The scope object is declared before the
// profile is fetched and lasts until the function returns, so the writes and the deletion happen
// inside it.
void COrnCleanView::RebuildRegistry() {
    CMainProfileScope main;
    CProfile& profile = AfxGetProfile();
    for (const Write& w : FactoryDefaults()) {
        const CString& key = w.key;
        switch (w.kind) {
        case Kind::Int: profile.WriteProfileInt(w.section, key.c_str(), int(w.value)); break;
        case Kind::Flag: WriteProfileFlag(w.section, key.c_str(), w.value != 0.0); break;
        case Kind::Double: WriteProfileDouble(w.section, key.c_str(), w.value, w.decimals); break;
        case Kind::Text: profile.WriteProfileString(w.section, key.c_str(), w.text.c_str()); break;
        }
        AppendLogLine(w.log);
    }
    // None of the defaults above belongs to this section, so deleting it after the loop discards
    // nothing just written.
    profile.DeleteSection("Settings");
    AppendLogLine("Updated all dialog positions and size");
    AppendLogLine("      [ End of Rebuild Registry ]");
}

// Asks first; an answer other than OK returns before a setting or log line is touched. The same
// box then reports completion, so its string number is replaced between the two DoModal calls.
void COrnCleanView::OnRebuildRegistry() {
    CConfirmDlg box;
    if (box.DoModal() != IDOK) return;
    RebuildRegistry();
    Repaint();
    box.m_nStringId = IDS_REBUILD_DONE;
    box.DoModal();
    Repaint();
}

}  // namespace ornclean
