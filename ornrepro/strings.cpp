/*
 * Keeps the program's texts in one table, keyed by number, and hands them out in three ways.
 * FindString tells the caller whether a text exists, LoadString gives an empty text for an unknown
 * number, and FormatStringId uses the stored text as a printf format. Some keys have a second
 * meaning elsewhere: 115 to 134 are read as attribute codes, 1074 to 1083 are the part headings,
 * and several others are command numbers. Changing such a key therefore means changing its other
 * use too.
 */
#include "strings.h"
#include <map>

namespace ornrepro {
namespace {
// The table is built at the first call, so it is ready even for code that runs while other static
// objects are being set up. If a number is listed twice, the map keeps the first entry and drops
// the later one without a warning. In the command entries the part before the line break is the
// long description and the part after it the short name.
const std::map<UINT, const char*>& Table() {
    static const std::map<UINT, const char*> table = {
        {101, "Select a Gage R&R Study Record to review or to set active."},
        {103, "Ornvik gage R&R Study - <%s>"},
        {104, "* Part Desc "},
        {105, "* Trials    "},
        {106, "* Parts     "},
        {107, "* Operators "},
        {108, "* Runs      "},
        {109, "* Oper 1    "},
        {110, "* Oper 2    "},
        {111, "* Oper 3    "},
        {112, "* Study ID  "},
        {113, "* Dwg No.   "},
        {114, "You are importing data that already exists in the database.\nDo you want to create a new Gage R&&R record?"},
        {115, "X"},
        {116, "Y"},
        {117, "Z"},
        {118, "Diameter"},
        {119, "Radius"},
        {120, "Included Angle"},
        {121, "Polar XY"},
        {122, "Angle"},
        {123, "Angle XY"},
        {124, "Polar YZ"},
        {125, "Angle YZ"},
        {126, "Polar ZX"},
        {127, "Angle ZX"},
        {128, "Polar Radius"},
        {129, "Polar Angle"},
        {130, "Form Tolerance"},
        {131, "GDT Tolerance"},
        {132, "GDT Position Angle"},
        {133, "Width"},
        {134, "Undefined"},
        {139, "Current Database Statistics - All Studies"},
        {140, "Import Success!\nData records succesfully added to database."},
        {143, "Loading DataBase Index....%d (%s)"},
        {144, "Operator : %s"},
        {145, "Trial No."},
        {146, "Average"},
        {147, "Part No."},
        {148, "Range"},
        {149, "XBar"},
        {158, "Gage R && R Results"},
        {159, "Study ID"},
        {170, "Tolerance"},
        {174, "Gage R&&R percentage falls within the curent acceptable limits of %s."},
        {175, "The Gage R&&R limit exceeds the acceptable level of %s by %s."},
        {176, "Warning !!!\nThe selected feature can not be printed\nwithout first applying a tolerance band."},
        {177, "Results :"},
        {179, "You have selected to delete the current study.\nTo delete this study, confirm with < OK>."},
        {180, "Appraiser"},
        {181, "Measurement"},
        {184, "Ornvik - Gage R&&R"},
        {185, "Varnek Engineering Products, Inc."},
        {187, "% Tol"},
        {188, "% TV"},
        {189, "Impoting Ascii Data Records - %d"},
        {190, "Adding Feature Headers : %d from %d records."},
        {191, "Feat No."},
        {192, "Feature Name"},
        {193, "Attribute"},
        {194, "Gage R&&R"},
        {195, "% Limit"},
        {196, "Building Summary Report : %d"},
        {197, "                                                   "},
        {1000, "Select a Gage R&R study to review or to set active\nSelect Study"},
        {1001, "Display the Gage R&R header of the study\nDisplay Header"},
        {1074, "#1"},
        {1075, "#2"},
        {1076, "#3"},
        {1077, "#4"},
        {1078, "#5"},
        {1079, "#6"},
        {1080, "#7"},
        {1081, "#8"},
        {1082, "#9"},
        {1083, "#10"},
        {32772, "Edit the header of the current feature\nEdit Current Feature Header"},
        {32777, "Add a tolerance band to the current feature\nAdd Tolerance Band"},
        {32782, "Delete the current study from the database.\nDelete Study"},
        {32784, "View or edit the measurement data of the current feature\nView/Edit Data"},
        {32785, "Activate the Graph controls.\nGraph Controls"},
        {57344, "OrnRepro"},
    };
    return table;
}
}  // namespace

// On an unknown number the caller's text is left as it was, so a default can be put there
// beforehand.
bool FindString(UINT id, CString& text) {
    auto it = Table().find(id);
    if (it == Table().end()) return false;
    text = it->second;
    return true;
}

// An unknown number, such as 135, gives an empty text and no error; on a report it shows as a
// blank cell.
CString LoadString(UINT id) {
    auto it = Table().find(id);
    return it == Table().end() ? CString() : CString(it->second);
}

// The arguments must match the stored text in number, type and order: 144 takes one string, 175
// two, and 143 an integer and then a string. The compiler cannot check this, so look at the
// callers when editing a text. Pass strings as c_str(). An unknown number gives an empty format
// and so an empty result.
CString FormatStringId(UINT id, ...) {
    CString fmt = LoadString(id);
    CString out;
    va_list args;
    va_start(args, id);
    out.FormatV(fmt.c_str(), args);
    va_end(args);
    return out;
}

}  // namespace ornrepro
