/*
 * Works out which result rows a feature has, what each shows, and which bits those rows own in the
 * print and SPC words. FillTagRows resets the row set, puts in default labels, then lets a
 * RowFiller handler chosen by feature kind mark rows, format values and replace labels. BitOf is
 * the one mapping from row to bit, shared by loading, writing and the profile defaults, so these
 * stay in step. ApplyTagDefaults reads the applies flags, so FillTagRows has to run for the same
 * feature first. Code that changes the print word finishes with SetPrintSummaryBit.
 */
#include "ornvik/report/featuretagrows.h"
#include <cmath>
#include "framework/core/oneof.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"

namespace {
constexpr UINT IDS_NOT_FOR_RECALL = 1459, IDS_NORMAL_DEVIATION = 274, IDS_X_AXIS = 122, IDS_AXY = 1202,
               IDS_POLAR_RADIUS = 1316, IDS_EFFECTIVE_DEPTH = 59188, IDS_THETA = 685, IDS_DISTANCE = 1097,
               IDS_EXTENSION_LENGTH = 927, IDS_WIDTH = 531, IDS_DIAMETER = 1088, IDS_POSITION_DELTA = 2803;
// Indexed by FeatureTagRow, so a new or moved row needs its entry here and in kSpcBits. Bit 10 is
// skipped because it is the summary bit: the tolerance row, index 10, owns bit 11.
constexpr int kPrintBits[kTagRowCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14};
// The last rows differ from the print word: kTagRowText is bit 12 there but 15 here, and
// kTagRowGdtTol is 13 there but 12 here. A bit number from one word must not be used on the other.
constexpr int kSpcBits[kTagRowCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15, 12, 13};
// Bits 15 and 14 are absent from kPrintBits and kSpcBits respectively, so a vector point's
// polar-radius row collides with no other row.
constexpr int kVectorPrintBit = 15, kVectorSpcBit = 14, kPrintSummaryBit = 10, kVectorDeviationBit = 4;
constexpr const char* kDefaults = "Tag Defaults";

// Holds references only, so the feature and the rows must outlive it. A row that no handler
// touches keeps the cleared state given by FillTagRows.
class RowFiller {
public:
    RowFiller(const ent_tp& f, CFeatureTagRows& rows) : f(f), r(rows) {}

    void Output(int row, int output, bool dms = true) {
        Show(row, f.FormatOutputValue(output, displayPrecision, false, dms, false));
    }
    // Every row is turned on through here, so a row that applies has always had its text set too,
    // even if that text is empty.
    void Show(int row, const CString& text) {
        r.applies[row] = true;
        r.values[row] = text;
    }
    // The format must take the precision as an int before the value, as the star in "%5.*lf" does.
    void Fixed(int row, double value, int precision, const char* format = "%5.*lf") {
        Show(row, FormatString(format, ClampPrecision(precision), value));
    }
    // X, Y, Z rows of the outputs from first.
    void Location(const char* axes, int first = 0) {
        // The letter's distance from 'X' serves as both row and output offset, which relies on the
        // X, Y and Z rows being 0, 1 and 2. "XZ" with first 40 would fill rows 0 and 2 from
        // outputs 40 and 42.
        for (const char* a = axes; *a; ++a) Output(*a - 'X', first + (*a - 'X'));
    }
    // Digits pair up on one axis: 1 and 9 give Y, 2 and 8 give Z, 4 and 6 give X. Any other
    // character marks no row.
    void AxisOf(char c) {
        if (IsOneOf(c, "19")) Location("Y");
        else if (IsOneOf(c, "28")) Location("Z");
        else if (IsOneOf(c, "46")) Location("X");
    }
    // Takes three consecutive outputs, so the default fills the AX/Y, AY/Z and AZ/X rows from 4, 5
    // and 6, and a first of 19 uses 19, 20 and 21.
    void Angles(int first = 4, bool dms = true) {
        for (int i = 0; i < 3; ++i) Output(kTagRowAngleXY + i, first + i, dms);
    }
    void Gdt(bool withAngle) {
        if (f.flags.TestBits(Bitflags::Bilateral)) return;
        Fixed(kTagRowGdtTol, f.GetTruePosition(), displayPrecision);
        if (withAngle) Show(kTagRowGdtAngle, f.FormatPositionDeviationAngle());
    }
    // A negative output means the feature's own size text and size-mode label, and label is then
    // ignored. Callers that pass an output must pass a string id with it.
    void Size(int output = -1, UINT label = 0) {
        if (output < 0) {
            Show(kTagRowSize, f.FormatSize(displayPrecision));
            r.sizeLabel = f.GetSizeModeText();
        } else {
            Output(kTagRowSize, output);
            r.sizeLabel = AfxLoadString(label);
        }
    }
    // The location of a circle or cylinder by its plane character, or its polar rows.
    void Round() {
        const char* axes = IsOneOf(f.plane, "2A") ? "XY" : IsOneOf(f.plane, "4C") ? "XZ"
                         : IsOneOf(f.plane, "6B") ? "YZ" : nullptr;
        // The polar rows do not depend on the plane character, but the Cartesian and GD&T rows do:
        // with an unlisted character a polar feature shows radius and angle only, and a non-polar
        // one shows nothing here.
        if (Polar()) {
            Output(kTagRowPolarRadius, 13);
            Output(kTagRowPolarAngle, 16);
        } else if (axes) {
            Location(axes);
        }
        if (axes) Gdt(true);
    }
    bool Polar() const { return f.flags.TestBits(Bitflags::Polar); }
    void ByLetter(char letter) {
        if (letter == 'A') Location("XY");
        else if (letter == 'B') Location("YZ");
        else if (letter == 'C') Location("XZ");
    }

    void Point();
    void Line();
    void Plane();
    void Cone();
    void Angle();
    void Distance();
    void Slot();
    void Step();

    const ent_tp& f;
    CFeatureTagRows& r;
};

void RowFiller::Point() {
    if (IsVectorPoint(f)) {
        Location("XYZ");
        // The polar-radius row is reused for the normal deviation, hence the new label here and
        // the separate bit that BitOf returns for this row.
        Output(kTagRowPolarRadius, 38, false);
        r.polarLabel = AfxLoadString(IDS_NORMAL_DEVIATION);
        return;
    }
    const char c = f.plane;
    if (IsOneOf(c, "124689")) {
        AxisOf(c);
    } else if (IsOneOf(c, "ABC")) {
        if (Polar()) {
            Output(kTagRowPolarRadius, 13);
            Output(kTagRowPolarAngle, 16);
        } else {
            ByLetter(c);
        }
        Gdt(true);
    } else if (IsOneOf(c, "5D")) {
        // The spatial case: in polar form the direction needs three angles, so the angle rows are
        // used instead of the single polar-angle row, and the GD&T angle is left out.
        if (Polar()) {
            Output(kTagRowPolarRadius, 13);
            Angles(19);
        } else {
            Location("XYZ");
        }
        Gdt(false);
    }
}

void RowFiller::Line() {
    const char c = f.axisCode;
    if (IsOneOf(c, "ABC")) ByLetter(c);
    else AxisOf(c);
    const char letter = f.GetPlaneLetter();
    if (letter == '5') Angles();
    else if (IsOneOf(letter, "ABC")) Output(kTagRowAngleXY + (letter - 'A'), 4 + (letter - 'A'));
}

void RowFiller::Plane() {
    if (IsOneOf(f.axisCode, "124689")) {
        AxisOf(f.axisCode);
    } else {
        // Without an axis digit, the plane is located along the axis its normal leans to most,
        // judged in the feature's PCS. A normal of (0.1, -0.9, 0.4) gives k = 1, so the Y row
        // shows output 1. The strict comparison lets the earlier axis win a tie.
        double n[3];
        RotateToPcs(n, f.block.plane.normal, std::int16_t(f.pcsSlot));
        int k = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(n[i]) > std::fabs(n[k])) k = i;
        Output(kTagRowX + k, k);
    }
    Angles();
}

void RowFiller::Cone() {
    const ConeBlock& cone = f.block.cone;
    const double unit = f.GetUnitFactor();
    switch (cone.coneMode) {
    case 1: {
        double size = ConeRadiusAtOffset(cone, cone.coneOffset);
        // The computed value is a radius, so size modes 2 and 6 double it to a diameter; a radius
        // of 5 shows as 10 before unit scaling.
        if (IsOneOf(cone.sizeMode, "26")) size *= 2.0;
        Fixed(kTagRowSize, size * unit, displayPrecision);
        r.sizeLabel = f.GetSizeModeText();
        break;
    }
    case 2: {
        double at[3];
        // Here coneOffset is passed as the radius and the resulting depth is shown, the reverse of
        // mode 1. The depth borrows the X row, which is why xLabel is replaced.
        Fixed(kTagRowX, ConeOffsetAtRadius(cone, cone.coneOffset, std::int16_t(f.pcsSlot), at) * unit,
              displayPrecision);
        r.xLabel = AfxLoadString(IDS_EFFECTIVE_DEPTH);
        break;
    }
    case 3:
        if (Polar()) {
            Output(kTagRowPolarRadius, 13);
            Angles(19);
        } else {
            Location("XYZ", 40);
        }
        break;
    default:
        // A cone in no special mode is shown like a cylinder, with the inclined angle added.
        Round();
        Size();
        Angles();
        Output(kTagRowInclAngle, 7);
        break;
    }
}

void RowFiller::Angle() {
    if (IsOneOf(f.plane, "ABC")) {
        Output(kTagRowAngleXY + (f.plane - 'A'), 4 + (f.plane - 'A'));
    } else if (f.methodId == 684) {
        // This method shows all three angles, while other methods without a plane letter show one
        // value in the AX/Y row under its own label.
        Angles();
    } else {
        Output(kTagRowAngleXY, 23);
        r.angleLabel = AfxLoadString(IDS_THETA);
    }
}

void RowFiller::Distance() {
    if (f.method == 'd') {
        Output(kTagRowSize, 3);
        // The method id doubles as the string id of the label.
        r.sizeLabel = AfxLoadString(UINT(f.methodId));
    } else if (Polar() && f.IsSpatial()) {
        const double* d = f.block.distance.delta;
        // The radius is the length of the delta vector, scaled to display units: (3, 4, 12) gives
        // 13 before scaling.
        Fixed(kTagRowPolarRadius, std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) * f.GetUnitFactor(),
              displayPrecision, "%.*lf");
        // Angles here are numbers with a requested precision of 3, not the text from
        // FormatOutputValue, so they do not follow displayPrecision.
        auto angle = [&](int row, int output) { Fixed(row, f.GetOutputValue(output, false, false), 3); };
        // A plane letter needs one angle, placed in the polar-angle row: 'C' reads output 21.
        // Otherwise all three go to the angle rows.
        if (IsOneOf(f.plane, "ABC")) {
            angle(kTagRowPolarAngle, 19 + (f.plane - 'A'));
        } else {
            for (int i = 0; i < 3; ++i) angle(kTagRowAngleXY + i, 19 + i);
        }
    } else if (IsOneOf(f.plane, "124689")) {
        AxisOf(f.plane);
    } else if (IsOneOf(f.plane, "ABC")) {
        ByLetter(f.plane);
    } else {
        Location("XYZ");
    }
}

void RowFiller::Slot() {
    const char letter = f.GetPlaneLetter();
    if (IsOneOf(f.method, "IR")) {
        // These methods have no rows when polar or without a plane letter; returning early also
        // keeps the letter arithmetic below within the three angle rows.
        if (Polar() || !IsOneOf(letter, "ABC")) return;
        ByLetter(letter);
        Output(kTagRowAngleXY + (letter - 'A'), 4 + (letter - 'A'));
    } else if (f.method == 'O') {
        Output(kTagRowPolarRadius, 22);
        // The same output 22 is shown either way; the attribute only decides whether it is
        // labelled as a distance or an extension length.
        const bool centres = CDataArray::OrEmpty(f.attributes).HasAttrib(kKeySlotCentreDistance);
        r.polarLabel = AfxLoadString(centres ? IDS_DISTANCE : IDS_EXTENSION_LENGTH);
        ByLetter(letter);
        Size(25, IDS_WIDTH);
    } else {
        AxisOf(f.axisCode);
        Size(25, IDS_WIDTH);
    }
}

void RowFiller::Step() {
    const int code = f.GetStepCode();
    switch (code) {
    case 101:
    case 102:
        r.title = f.GetStepText();
        for (int axis = 0; axis < 3; ++axis) {
            // An axis with a zero component gets no row, so a shift of (0, 5, 0) shows the Y row
            // alone.
            if (f.location[axis] == 0.0) continue;
            if (code == 101) Fixed(axis, f.location[axis] * f.GetUnitFactor(), displayPrecision, "%.*lf");
            else Fixed(axis, f.location[axis] * 180.0 / M_PI, anglePrecision[toleranceColumn], "%.*lf");
        }
        return;
    case 200:
        Location("XYZ");
        Size(18, IDS_DIAMETER);
        Fixed(kTagRowPolarRadius, f.GetOutputValue(13, true, false), displayPrecision, "%.*lf");
        r.polarLabel = AfxLoadString(IDS_POSITION_DELTA);
        Output(kTagRowTolerance, 22);
        return;
    case 301: case 302: case 303: case 305: case 323: case 324: case 325: case 326: case 969:
        Output(kTagRowTolerance, 0);
        return;
    case 750: case 755: case 756:
        // The row applies with an empty value, which is enough for its tags to be offered and for
        // the "Text" default to reach it.
        Show(kTagRowText, CString());
        return;
    default:
        r.available = false;
        r.title = AfxLoadString(IDS_NOT_FOR_RECALL);
        return;
    }
}

int BitOf(const ent_tp& f, int row, bool print) {
    // The vector-point test must come before the table lookup, or the row would get its ordinary
    // bit 8. The row must lie in 0 to kTagRowCount - 1, as it indexes the tables unchecked.
    if (row == kTagRowPolarRadius && IsVectorPoint(f)) return print ? kVectorPrintBit : kVectorSpcBit;
    return print ? kPrintBits[row] : kSpcBits[row];
}

void WriteChecks(const ent_tp& f, DWORD& word, const int checks[kTagRowCount], bool print) {
    for (int row = 0; row < kTagRowCount; ++row) {
        // Rows that do not apply are written as well, so checks needs a meaningful entry for every
        // row. Bits owned by no row pass through unchanged, such as bit 8 of a vector point.
        const DWORD bit = DWORD(1) << BitOf(f, row, print);
        word = checks[row] ? word | bit : word & ~bit;
    }
}

void SetBit(ent_tp& f, int bit, bool on) { f.printFlags.SetBits(DWORD(1) << bit, on); }
}  // namespace

bool IsVectorPoint(const ent_tp& f) { return f.kind == kKindPoint && f.method == 'E'; }
int PrintTagBit(const ent_tp& f, int row) { return BitOf(f, row, true); }
int SpcTagBit(const ent_tp& f, int row) { return BitOf(f, row, false); }

void FillTagRows(const ent_tp& f, CFeatureTagRows& rows) {
    rows = CFeatureTagRows();
    rows.available = true;
    // The default labels go in before the handlers run, because a handler replaces just those
    // whose row it uses differently. The size label has no default and stays empty until a size is
    // shown.
    rows.angleLabel = AfxLoadString(IDS_AXY);
    rows.xLabel = AfxLoadString(IDS_X_AXIS);
    rows.polarLabel = AfxLoadString(IDS_POLAR_RADIUS);
    rows.title = f.GetDescription(true, true, false, -1, false, false);
    RowFiller fill(f, rows);
    switch (f.kind) {
    case kKindPoint: fill.Point(); break;
    case kKindLine: fill.Line(); break;
    case kKindCircle:
    case kKindThread:
        fill.Round();
        fill.Size();
        break;
    case kKindPlane: fill.Plane(); break;
    case kKindCylinder:
        fill.Round();
        fill.Size();
        fill.Angles();
        break;
    case kKindCone: fill.Cone(); break;
    case kKindSphere:
        if (fill.Polar()) {
            fill.Output(kTagRowPolarRadius, 13);
            fill.Angles();
        } else {
            fill.Location("XYZ");
        }
        fill.Size();
        break;
    case kKindAngle: fill.Angle(); break;
    case kKindDistance: fill.Distance(); break;
    case kKindSlot: fill.Slot(); break;
    case kKindStep: fill.Step(); break;
    default:
        rows.available = false;
        rows.title = AfxLoadString(IDS_NOT_FOR_RECALL);
        break;
    }
    // With PcsStatus set the rows stay available and keep their values and title, but none
    // applies, so ApplyTagDefaults leaves their row bits alone.
    if (!rows.available || f.flags.TestBits(Bitflags::PcsStatus))
        for (bool& a : rows.applies) a = false;
}

void LoadTagChecks(const ent_tp& f, int print[kTagRowCount], int spc[kTagRowCount]) {
    for (int row = 0; row < kTagRowCount; ++row) {
        // Bits are read for every row, applying or not, so a later write of unedited arrays gives
        // back the same row bits.
        print[row] = f.printFlags.TestBits(DWORD(1) << BitOf(f, row, true)) ? 1 : 0;
        spc[row] = f.spcFlags.TestBits(DWORD(1) << BitOf(f, row, false)) ? 1 : 0;
    }
}

void SetPrintSummaryBit(ent_tp& f) {
    const DWORD summary = DWORD(1) << kPrintSummaryBit;
    // The summary bit is masked out of the test so that it cannot keep itself set: 0x400 alone
    // becomes 0, while 0x008 becomes 0x408.
    f.printFlags.SetBits(summary, (f.printFlags.GetWord() & ~summary) != 0);
}

void WritePrintChecks(ent_tp& f, const int print[kTagRowCount]) {
    DWORD word = f.printFlags.GetWord();
    WriteChecks(f, word, print, true);
    // The word has to be stored before the summary is worked out, since SetPrintSummaryBit reads
    // it from the feature.
    f.printFlags.SetWord(word);
    SetPrintSummaryBit(f);
}

void WriteSpcChecks(ent_tp& f, const int spc[kTagRowCount]) {
    DWORD word = f.spcFlags.GetWord();
    WriteChecks(f, word, spc, false);
    f.spcFlags.SetWord(word);
}

char TagRowCode(const ent_tp& f, int row) {
    // Polar features other than cylinders and cones use J, K and L for the angle rows, which keeps
    // them distinct from the A, B and C of ordinary angles.
    const bool letters = f.flags.TestBits(Bitflags::Polar) && f.kind != kKindCylinder && f.kind != kKindCone;
    switch (row) {
    case kTagRowX: return '6';
    case kTagRowY: return '9';
    case kTagRowZ: return '8';
    case kTagRowSize:
        // Only these four kinds can report a radius; a thread or slot size gets '2' whatever its
        // size mode.
        return IsOneOf(f.kind, {kKindCircle, kKindCylinder, kKindCone, kKindSphere}) && IsOneOf(f.GetSizeMode(), "48")
                   ? '4'
                   : '2';
    case kTagRowInclAngle: return 'I';
    case kTagRowAngleXY: return letters ? 'J' : 'A';
    case kTagRowAngleYZ: return letters ? 'K' : 'B';
    case kTagRowAngleZX: return letters ? 'L' : 'C';
    case kTagRowPolarRadius: return 'R';
    case kTagRowPolarAngle: return 'P';
    case kTagRowTolerance: return 'T';
    case kTagRowGdtTol: return 'G';
    default: return 0;
    }
}

CString CharacteristicCodeName(char code) {
    switch (code) {
    case '2': return "D";
    case '4': return "R";
    case '6': return "X";
    case '8': return "Z";
    case '9': return "Y";
    // The polar and ordinary angle codes share a name, so a code cannot be recovered from its
    // name.
    case 'A': case 'J': return "AX/Y";
    case 'B': case 'K': return "AY/Z";
    case 'C': case 'L': return "AZ/X";
    case 'G': return "GDT";
    case 'H': return "Angle ";
    case 'I': return "Incl Ang";
    case 'P': return "Pol-Ang";
    case 'R': return "Pol-R";
    case 'T': return "OrnTol";
    default: return {};
    }
}

// A key missing from the profile counts as on, because the fallback value is 1.
bool ReadTagDefault(const char* key) { return AfxGetProfile().GetProfileInt(kDefaults, key, 1) != 0; }

void ApplyTagDefaults(ent_tp& f, const CFeatureTagRows& rows) {
    // Each default sets its bits on the rows that apply; the "always" bit is set whatever rows apply.
    auto apply = [&](const char* key, std::initializer_list<int> rowList) {
        const bool on = ReadTagDefault(key);
        for (int row : rowList)
            if (rows.applies[row]) SetBit(f, BitOf(f, row, true), on);
    };
    auto always = [&](const char* key, int bit) { SetBit(f, bit, ReadTagDefault(key)); };
    const std::initializer_list<int> location = {kTagRowX, kTagRowY, kTagRowZ};
    const std::initializer_list<int> roundLocation = {kTagRowPolarRadius, kTagRowPolarAngle, kTagRowX, kTagRowY, kTagRowZ};
    const std::initializer_list<int> angles = {kTagRowAngleXY, kTagRowAngleYZ, kTagRowAngleZX};
    switch (f.kind) {
    case kKindPoint:
        if (IsVectorPoint(f)) {
            apply("Vec Point Loc", {kTagRowX, kTagRowY, kTagRowZ, kTagRowPolarRadius});
            always("Vec Point Dev", kVectorDeviationBit);
        } else {
            apply("Point Loc", {kTagRowX, kTagRowY, kTagRowZ, kTagRowPolarRadius, kTagRowPolarAngle, kTagRowAngleXY,
                                kTagRowAngleYZ, kTagRowAngleZX});
        }
        break;
    case kKindLine:
        apply("Line Loc", location);
        apply("Line Ang", angles);
        break;
    case kKindCircle:
        apply("Circle Loc", roundLocation);
        // Bit 3 is the size row's print bit. It is written even when that row does not apply, as
        // for a cone in mode 2 or 3.
        always("Circle Size", 3);
        break;
    case kKindPlane:
        apply("Plane Loc", location);
        apply("Plane Ang", angles);
        break;
    case kKindCylinder:
        apply("Cyl Loc", roundLocation);
        apply("Cyl Ang", angles);
        always("Cyl Size", 3);
        break;
    case kKindCone:
        apply("Cone Loc", roundLocation);
        apply("Cone Ang", angles);
        always("Cone Size", 3);
        break;
    case kKindSphere:
        apply("Sphere Loc", roundLocation);
        always("Sphere Size", 3);
        break;
    case kKindSlot:
        apply("Slot Web Loc", location);
        apply("Slot Web Size", {kTagRowSize});
        break;
    case kKindStep:
        // Other step codes leave the print word untouched, summary bit included, as do the kinds
        // that reach the default case.
        if (f.GetStepCode() != 750) return;
        apply("Text", {kTagRowText});
        break;
    default: return;
    }
    SetPrintSummaryBit(f);
}
