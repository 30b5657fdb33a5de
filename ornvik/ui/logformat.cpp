/*
 * Builds one line of log text for a point or a move from a label, the record number and the
 * formatted coordinates.
 */
#include "ornvik/ui/logformat.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"

CString PointLogFormat(double x, double y, double z, WORD kind, double record, double i, double j, double k) {
    // A kind above 2 still gives a line, labelled NA.
    const char* label = kind == 0 ? "IP" : kind == 1 ? "MP" : kind == 2 ? "SO" : "NA";
    return FormatString("%s, %s, %s <%s>", label, FormatString("rec %lf", record).c_str(),
                        FormatXYZ(x, y, z, 5).c_str(), FormatXYZ(i, j, k, 5).c_str());
}

CString MoveLogFormat(int kind, double x, double y, double z, double rotary, double record) {
    if (kind < 1 || kind > 5) return "Bad uType in MoveLogFormat";
    bool blend = systemState.blending != 0;
    // The range check above leaves only kind 5 for the last label. Kinds 2 and 3 share their text;
    // with blending on, kind 4 gives "IP/SO (Blend/Hold)".
    const char* label = kind == 1   ? "MP"
                        : kind <= 3 ? (blend ? "IP/SO (Blend)" : "IP/SO (No Blend)")
                        : kind == 4 ? (blend ? "IP/SO (Blend/Hold)" : "IP/SO (No Blend/Hold)")
                                    : "Rotary";
    return FormatString("%s, %s, %s", label, FormatString("rec %lf", record).c_str(),
                        FormatXYZW(x, y, z, rotary, 5).c_str());
}
