// What the results window and the reports ask a feature: rows, decimals, number text, plane names, zone
// markers and whether its size can be measured again.
#include "framework/core/oneof.h"
#include "framework/core/stringtable.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/systemstate.h"

namespace {
// GetReportLineCount answers these two command ids with the full report's count and every other id
// with the concise one.
constexpr int kCommandPrint = 57607;
constexpr int kCommandFullReport = 1016;
constexpr int kDigitizedPoints = 521;

constexpr UINT IDS_XY = 1042, IDS_ZX = 1043, IDS_YZ = 1044, IDS_3D = 1053;
constexpr UINT IDS_ANGLE_XY = 1202, IDS_ANGLE_ZX = 1203, IDS_ANGLE_YZ = 1204;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Rows of the full report; a bracketed count is 1 for a step outside tolerance evaluation.
int FullReportRows(const ent_tp& f) {
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    const bool bilateral = f.flags.TestBits(Bitflags::Bilateral);
    const bool single = f.flags.TestBits(Bitflags::PcsStatus);
    // Counts returned without the bracket, such as the 8 rows of a method 'E' point, hold whether
    // or not PcsStatus is set.
    auto bracket = [single](int n) { return single ? 1 : n; };
    switch (f.kind) {
    case kKindPoint:
        if (f.method == 'E') return 8;
        if (IsOneOf(f.plane, "124689")) return bracket(3);
        if (IsOneOf(f.plane, "5D")) return bracket(polar ? 6 : 5);
        // The fifth row needs both the 'T' and a nonzero extraByte; with either missing the count
        // is 4.
        if (IsOneOf(f.plane, "ABC")) return bracket(f.auxInt1 == 'T' && f.block.point.extraByte != 0 ? 5 : 4);
        return 0;
    case kKindLine: {
        if (f.methodId == kDigitizedPoints) return 2;
        char letter = f.GetPlaneLetter();
        return bracket(letter == 'A' || letter == 'B' || letter == 'C' ? 5 : 7);
    }
    case kKindCircle: return bracket(bilateral ? 5 : 7);
    case kKindPlane:
    case kKindSlot: return bracket(6);
    case kKindCylinder: return bracket(bilateral ? 8 : 10);
    case kKindCone: {
        int mode = f.block.cone.coneMode;
        // Modes 1 and 2 take 3 rows and mode 3 takes those of a 3D point, 5 or, when polar, 6; the
        // remaining modes alone depend on Bilateral.
        if (mode == 1 || mode == 2) return bracket(3);
        if (mode == 3) return bracket(polar ? 6 : 5);
        return bracket(bilateral ? 10 : 12);
    }
    case kKindSphere: return bracket(polar ? 7 : 6);
    case kKindAngle: return bracket(3);
    case kKindDistance:
        if (f.method == 'e') return bracket(3);
        if (IsOneOf(f.plane, "124689")) return bracket(3);
        if (f.plane == '5') return bracket(polar ? 6 : 5);
        if (IsOneOf(f.plane, "ABC")) return bracket(4);
        return 0;
    case kKindCloud:
    case kKindPlanarProfile:
    case kKindCircleProfile:
    case kKindStylus: return bracket(2);
    case kKindStep: {
        int code = f.block.step.stepCode;
        if (InRange(code, 100, 103) || code == 105 || InRange(code, 139, 143) || code == 452) return 2;
        if (code == 110 || code == 120 || InRange(code, 131, 138) || code == 950 || code == 2790) return 1;
        if (code == 200) return 5;
        if (code == 324) {
            // The rows added for the evaluated kind lie outside the bracket: a plane gives 2 + 5 =
            // 7 rows, or 1 + 5 = 6 with PcsStatus set.
            int evaluated = f.block.step.subKind;
            int extra = evaluated == kKindLine ? 3 : evaluated == kKindPlane ? 5
                      : evaluated == kKindCylinder || evaluated == kKindCone ? 4 : 0;
            return bracket(2) + extra;
        }
        // A nonzero third value adds two rows, also outside the bracket, so the count becomes 4,
        // or 3 with PcsStatus set.
        if (code == 325 || code == 326) return bracket(2) + (f.block.step.gdtValue[2] != 0.0 ? 2 : 0);
        if (InRange(code, 301, 305) || code == 323 || code == 710 || code == 711 || code == 713 || code == 720 ||
            code == 721 || code == 730 || code == 731 || code == 735 || code == 736 || code == 750 ||
            InRange(code, 754, 756) || InRange(code, 920, 928) || code == 969)
            return bracket(2);
        return 0;
    }
    default: return 0;
    }
}

int ConciseReportRows(const ent_tp& f) {
    // PcsStatus, which shrinks bracketed counts to 1 in the full report, removes the feature
    // altogether here. Deleted is tested only here.
    if (f.flags.TestBits(Bitflags::PcsStatus) || f.flags.TestBits(Bitflags::Deleted)) return 0;
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    switch (f.kind) {
    case kKindPoint:
        if (IsOneOf(f.plane, "5D")) return polar ? 2 : 1;
        return IsOneOf(f.plane, "124689ABC") ? 1 : 0;
    case kKindLine: return f.methodId == kDigitizedPoints ? 0 : 1;
    case kKindCircle: return f.flags.TestBits(Bitflags::Bilateral) ? 1 : 2;
    case kKindPlane:
    case kKindAngle:
    case kKindSlot: return 1;
    case kKindCylinder:
    case kKindSphere: return 2;
    case kKindCone: return 3;
    case kKindDistance: return f.plane == '5' && polar ? 2 : 1;
    case kKindStep: {
        int code = f.block.step.stepCode;
        return InRange(code, 301, 305) || InRange(code, 323, 326) || code == 969 ? 1 : 0;
    }
    default: return 0;
    }
}

// The limits are signed offsets from the nominal, zone[1] the upper and zone[2] the lower, and a
// value exactly on a limit is still inside. With nominal 10 and offsets 0.5 and -0.5, 10.5 is
// inside and 10.6 outside.
bool OutsideZone(double value, double nominal, const double zone[3]) {
    return value < nominal + zone[2] || value > nominal + zone[1];
}
}  // namespace

CString ent_tp::GetNumberText() const { return featureNumber > 0 ? FormatString("%d", featureNumber) : CString(); }

int ent_tp::GetReportLineCount(int command) const {
    return command == kCommandPrint || command == kCommandFullReport ? FullReportRows(*this) : ConciseReportRows(*this);
}

int ent_tp::GetDisplayPrecision() const {
    // A column outside the table reads column 0, which keeps the access to either precision array
    // in bounds.
    int column = toleranceColumn >= 0 && toleranceColumn < kToleranceColumns ? toleranceColumn : 0;
    int fallback = flags.TestBits(Bitflags::Metric) ? metricPrecision[column] : inchPrecision[column];
    int decimals = CDataArray::OrEmpty(attributes).GetPrecision(fallback);
    // Zero or fewer decimals become 4, so no feature is shown as a bare whole number.
    return decimals <= 0 ? 4 : decimals;
}

CString ent_tp::GetToleranceZoneMarker(CFeatureHost& host, double value, int attribIndex, int row,
                                       double zone[3]) const {
    zone[0] = zone[1] = zone[2] = 0.0;
    CString marker;
    const double nominal = GetTolNominal(row);
    zone[0] = nominal;
    const CDataArray& a = CDataArray::OrEmpty(attributes);
    double limits[3];
    // Without an A band the ordinary tolerances go back in zone, the marker stays empty and no
    // zone is recorded with the host.
    if (!a.FindAttribVector(kKeyZoneA, attribIndex, limits)) {
        // Row 9 borrows the limits of row 8, except for a point measured with method 'E', which
        // has its own. The nominal still comes from the row asked for.
        int limitRow = row == 9 && !(kind == kKindPoint && method == 'E') ? 8 : row;
        zone[2] = GetTolMinus(limitRow);
        zone[1] = GetTolPlus(limitRow);
        return marker;
    }
    // The A limits are copied out now because the B and C lookups reuse the limits array; the
    // caller gets the A limits whichever band is reached.
    zone[1] = limits[1];
    zone[2] = limits[2];
    // The last band present and exceeded wins. With nominal 0 and bands of 1, 2 and 3 either way,
    // 0.5 records -1, 1.5 records 1 with no marker, 2.5 records 2 with "*" and 3.5 records 3 with
    // "**".
    int reached = OutsideZone(value, nominal, limits) ? 1 : -1;
    if (a.FindAttribVector(kKeyZoneB, attribIndex, limits) && OutsideZone(value, nominal, limits)) {
        reached = 2;
        marker = "*";
    }
    if (a.FindAttribVector(kKeyZoneC, attribIndex, limits) && OutsideZone(value, nominal, limits)) {
        reached = 3;
        marker = "**";
    }
    host.RecordZone(reached);
    return marker;
}

// Returns 1 above the plus limit, 2 below the minus limit and 0 between them or exactly on one.
// Any other kind than a plane gets 0 and its zone array is left untouched.
int ent_tp::CheckPlaneZone(double value, double zone[3]) const {
    if (kind != kKindPlane) return 0;
    // The row follows the axis the code names: '1' and '9' row 1, '2' and '8' row 2, any other
    // code row 0.
    int row = IsOneOf(axisCode, "19") ? 1 : IsOneOf(axisCode, "28") ? 2 : 0;
    zone[0] = 0.0;
    double plus = GetTolPlus(row), minus = GetTolMinus(row);
    zone[2] = plus;
    zone[1] = minus;
    if (plus < value) return 1;
    if (value < minus) return 2;
    return 0;
}

// The 3D name has no angle form, so angleForm makes no difference to it; a plane character outside
// the four pairs gives an empty name.
CString ent_tp::GetPlaneName(bool angleForm) const {
    if (IsOneOf(plane, "2A")) return AfxLoadString(angleForm ? IDS_ANGLE_XY : IDS_XY);
    if (IsOneOf(plane, "4C")) return AfxLoadString(angleForm ? IDS_ANGLE_ZX : IDS_ZX);
    if (IsOneOf(plane, "6B")) return AfxLoadString(angleForm ? IDS_ANGLE_YZ : IDS_YZ);
    if (IsOneOf(plane, "5D")) return AfxLoadString(IDS_3D);
    return CString();
}

// Only the three digits are told apart here: 'A', which GetPlaneName names as '2', returns the 3D
// id like any other character.
UINT ent_tp::GetPlaneNameId() const {
    switch (plane) {
    case '2': return IDS_XY;
    case '4': return IDS_ZX;
    case '6': return IDS_YZ;
    default: return IDS_3D;
    }
}

// The codes named here are the ones for which ConciseReportRows gives a step its row, so a code
// added to one belongs in the other; 0 means there is no name.
UINT ent_tp::GetFormTolNameId() const {
    switch (GetStepCode()) {
    case 301: return 1349;
    case 302: return 1104;
    case 303: return 1105;
    case 304: return 1106;
    case 305: return 1107;
    case 323: return 1109;
    case 324: return 1110;
    case 325: return 1111;
    case 326: return 1112;
    case 969: return 2632;
    default: return 0;
    }
}

// The context is tested only for null and never read. The motionPath test has to stay ahead of the
// call through it, since a feature may have none.
bool ent_tp::CheckSizeMotionPath(const void* context) const {
    bool sized = kind == kKindCircle || kind == kKindCylinder || kind == kKindSphere;
    return IsProbed() && sized && context && IsTolActive(3) && motionPath && motionPath->IsSingleProbe();
}
