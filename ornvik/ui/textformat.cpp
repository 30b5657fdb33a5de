/*
 * Turns numbers, angles, codes and string-table labels into display text. Angle functions first
 * settle the mode, from the caller's flag word or else from systemState, and then print decimals
 * or degrees, minutes and seconds. The size mode is held in systemState as two flags and
 * translated to and from a one-character code. The label functions format their value first and
 * share one helper for joining it to the label.
 */
#include "ornvik/ui/textformat.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include "framework/core/stringtable.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT kMillimetresLabel = 1226;
constexpr UINT kInchesLabel = 1239;

// Unlike ClampPrecision, used for the coordinates, this has no upper limit; 0 and negatives give
// 4.
int DefaultFour(int decimals) { return decimals < 1 ? 4 : decimals; }

// A null pointer means the program's current flags.
bool DmsMode(const Bitflags* flags) {
    return (flags ? *flags : systemState.generalFlags).TestBits(Bitflags::DMS);
}

CString Joined(UINT id, const CString& value, int colon) {
    return FormatString(colon ? "%s : %s" : "%s %s", AfxLoadString(id).c_str(), value.c_str());
}
}  // namespace

CString LoadResString(UINT id) { return id ? AfxLoadString(id) : CString(); }
CString LoadResStringSpaced(UINT id) { return id ? " " + AfxLoadString(id) : CString(); }
CString LoadResStringPadded(UINT id) { return id ? " " + AfxLoadString(id) + " " : CString(); }

CString FormatTrimmed(double value, int decimals) {
    // At least one decimal is always printed, so the stripping below stops at the point:
    // \"100.00\" becomes \"100.\". Without a point, \"100\" would shrink to \"1\".
    CString text = FormatString("%.*f", DefaultFour(decimals), value);
    while (!text.IsEmpty() && text.back() == '0') text.pop_back();
    return text;
}

CString FormatAngle(double degrees, int decimals, const Bitflags* flags) {
    if (DmsMode(flags)) return FormatDMS(degrees);
    return FormatString("%+.*lf", DefaultFour(decimals), degrees);
}

CString FormatDMS(double degrees) { return FormatDegreesDMS(degrees); }

CString DegreesToDMSNumber(const CString& text, const Bitflags* flags) {
    if (!DmsMode(flags)) return text;
    double number = std::atof(text.c_str());
    // The sign is set aside so that truncation splits the magnitude; it is multiplied back at the
    // end.
    double sign = number < 0 ? -1.0 : 1.0;
    double v = std::fabs(number);
    double d = std::trunc(v);
    double mf = (v - d) * 60.0;
    double m = std::trunc(mf);
    // Minutes fill the first two decimals and seconds the next two. A fraction of a minute times
    // 60 seconds over 10000 is the factor 0.006: 12.5125 has 30.75 minutes, so 12 + 0.30 + 0.0045
    // prints as 12.30450.
    return FormatString("%.*lf", 5, (m / 100.0 + d + (mf - m) * 0.006) * sign);
}

CString DirectionCodeLabel(char code) { return code == 'E' ? CString("Auto-Dir") : DirectionLabel(code); }

// Inside picks '2' or '4', outside '6' or '8'; the radius flag chooses within each pair.
char GetSizeReportMode() {
    bool inside = systemState.insideSize != 0;
    bool radius = systemState.radiusSize != 0;
    return inside ? (radius ? '4' : '2') : (radius ? '8' : '6');
}

void SetSizeReportMode(char code) {
    // Other codes leave both flags as they were.
    if (code != '2' && code != '4' && code != '6' && code != '8') return;
    systemState.insideSize = code == '2' || code == '4';
    systemState.radiusSize = code == '4' || code == '8';
}

CString SizeModeLabel(char code) {
    switch (code) {
    case '2': return "ID";
    case '4': return "IR";
    case '6': return "OD";
    case '8': return "OR";
    default: return "D";
    }
}

CString UnitsLabel() {
    return AfxLoadString(systemState.generalFlags.TestBits(Bitflags::Metric) ? kMillimetresLabel : kInchesLabel);
}

CString FormatXYZ(double x, double y, double z, int decimals) {
    int d = ClampPrecision(decimals);
    return FormatString("%.*lf, %.*lf, %.*lf", d, x, d, y, d, z);
}

CString FormatXYZW(double x, double y, double z, double w, int decimals) {
    int d = ClampPrecision(decimals);
    return FormatString("%.*lf, %.*lf, %.*lf %.*lf", d, x, d, y, d, z, d, w);
}

CString FormatScaledXYZ(const CString& label, double x, double y, double z, int decimals, double factor) {
    // Scaling comes before rounding, so the decimals apply to the converted values.
    CString xyz = FormatXYZ(x * factor, y * factor, z * factor, decimals);
    return label.IsEmpty() ? xyz : FormatString("%s %s", label.c_str(), xyz.c_str());
}

CString FormatTwoStrings(UINT firstId, UINT secondId) {
    return FormatString("%s %s", AfxLoadString(firstId).c_str(), AfxLoadString(secondId).c_str());
}

CString FormatLabelNumber(UINT id, int number, int colon) { return Joined(id, FormatString("%d", number), colon); }

CString FormatLabelValue(UINT id, double value, int decimals, int colon) {
    return Joined(id, FormatString("%.*lf", ClampPrecision(decimals), value), colon);
}

CString FormatLabelText(UINT id, const CString& text, int colon) { return Joined(id, text, colon); }

CString FormatByteSize(DWORD bytes) {
    if (bytes < 1000) return FormatString("%u bytes", bytes);
    // Units are steps of 1000, not 1024. 100000 itself still counts as Kb; 100001 prints as 0.100
    // Mb.
    if (bytes <= 100000) return FormatString("%.*lf Kb", 3, bytes / 1000.0);
    return FormatString("%.*lf Mb", 3, bytes / 1000000.0);
}
