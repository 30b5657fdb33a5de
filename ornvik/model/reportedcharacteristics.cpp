/*
 * Lists the values of one measured feature for the results rows, the printed block and the SPC
 * study, and judges them against tolerance rows or zone bands. ReportedCharacteristics picks a
 * list function by the feature's kind. That function appends entries through a Builder, and its
 * report-slot helpers then look entries up by output slot, give them print places and add the
 * values the rows lack. SPC texts are attached next, and Finish comes last to scale limits into
 * display units and call the Evaluate functions. The order matters because each stage searches
 * what earlier stages listed. The counts are taken from the finished list.
 */
#include "reportedcharacteristics.h"
#include "characteristiccounts.h"
#include <cmath>
#include "framework/core/stringtable.h"
#include "attribkeys.h"
#include "constructgeom.h"
#include "dataarray.h"
#include "ornvik/geometry/pcs.h"
#include "systemstate.h"

namespace {
// The results rows' labels.
constexpr UINT IDS_X = 1039;  // Y and Z follow
constexpr UINT IDS_ID = 1314, IDS_IR = 1312, IDS_OR = 1313, IDS_OD = 1315;
constexpr UINT IDS_ANGLE = 1093, IDS_PIERCE_POINT = 1096, IDS_ATTITUDE = 1216;
constexpr UINT IDS_AXY = 1202, IDS_AZX = 1203, IDS_AYZ = 1204;
constexpr UINT IDS_AXY_LOWER = 1217, IDS_AYZ_LOWER = 1218, IDS_AZX_LOWER = 1219;
constexpr UINT IDS_POLAR_RADIUS = 1316, IDS_TRUE_POSITION = 615, IDS_POS_ANGLE = 1392;
constexpr UINT IDS_MISS = 4701, IDS_NORMAL_DEVIATION = 4702, IDS_PARALLEL_DEVIATION = 4703;
constexpr UINT IDS_PERPENDICULAR_DEVIATION = 4704, IDS_I = 4705;
constexpr UINT IDS_EFFECTIVE_DEPTH = 4718, IDS_TANGENT_RADIUS = 4719, IDS_INCLUDED_ANGLE = 4720;
constexpr UINT IDS_OFFSET = 4721, IDS_DIAMETER = 4722, IDS_CONE_TAPER = 994;
constexpr UINT IDS_WIDTH = 4714, IDS_CENTRE_DISTANCE = 4715, IDS_EXTENDED_LENGTH = 4716, IDS_SUPPLEMENT = 4717;
constexpr UINT IDS_THETA = 4713, IDS_MIN = 804, IDS_MAX = 805, IDS_DIST = 4708;
// The printed block's own labels.
constexpr UINT IDS_PRINT_POLAR_ANGLE = 4124003, IDS_PRINT_POS = 4124004, IDS_PRINT_POS_ANGLE = 4124005;
constexpr UINT IDS_PRINT_PARALLEL_DEV = 4124011, IDS_PRINT_NORMAL_DEV = 4124012, IDS_PRINT_CROSS_DEV = 4124013;
constexpr UINT IDS_PRINT_INCLUDED_ANGLE = 4124010, IDS_PRINT_TAPER = 1336, IDS_PRINT_SUPPLEMENT = 4124014;
constexpr UINT IDS_PRINT_WIDTH = 4124015;
constexpr UINT IDS_ZONE_B_MARK = 602, IDS_ZONE_C_MARK = 603;

// Output slots.
constexpr int kSlotTruePosition = 8, kSlotDeviationAngle = 12, kSlotPolarRadius = 13, kSlotPolarAngle = 16;
// Slot 19 has two names because a polar point's space angles and a cone apex's angles are both
// read from slots 19 to 21.
constexpr int kSlotIncludedAngle = 7, kSlotSpaceAngle = 19, kSlotApexAngle = 19, kSlotTheta = 23;
constexpr int kSlotVector = 30, kSlotMiss = 37, kSlotVectorDeviation = 38, kSlotPerpendicularDeviation = 39;
constexpr int kSlotSupplement = 34, kSlotLength = 22, kSlotWidth = 25;
// The apex and the two ball points each take three slots in a row for X, Y and Z (40 to 42, 44 to
// 46, 47 to 49), so code adds the axis number to the first slot.
constexpr int kSlotApex = 40, kSlotTangentRadius = 43, kSlotBallPoint1 = 44, kSlotBallPoint2 = 47, kSlotTaper = 50;
// Tag bits.
constexpr int kTagSize = 3, kTagPolarRadius = 8, kTagPolarAngle = 9;
// The SPC and print words number these two values one bit apart. Bit 13 is the position's angle in
// the SPC word but the true position in the print word, so a bit number means nothing without its
// word.
constexpr int kSpcTruePosition = 12, kPrintTruePosition = 13, kSpcPositionAngle = 13, kPrintPositionAngle = 14;
// Tolerance rows by letter.
constexpr int kRowR = 3, kRowI = 4, kRowF = 8, kRowG = 9, kRowA = 10, kRowE = 13, kRowW = 16, kRowV = 22, kRowU = 25;

constexpr int kMethodIrPoint = 211, kMethodOrPoint = 212, kAngleProjections = 684;
constexpr int kMethodIntersect = 342, kMethodSlotWeb = 436;
constexpr int kIntersectionMarker = 'T';  // set by the intersection construction
constexpr int kTruePositionKey = 615;
constexpr double kPiercePointLimit = 10000.0;  // inches
constexpr double kParallelBand = 10.0;         // degrees

// The math-function keys in the order they are looked for, with their labels.
struct MathResult {
    int key;
    UINT label;
};
constexpr MathResult kMathResults[] = {{1031, 4709}, {1032, 4710}, {1034, 4711}, {1033, 4712}};

// Columns of one tolerance row. Plus and minus are signed amounts added to the nominal, so a lower
// limit of 0.99 on a nominal of 1.0 is stored as a minus of -0.01.
enum Col { kNominal = 0, kPlus = 1, kMinus = 2, kActive = 3, kFifth = 4 };

// The loop ends before the terminating zero, so a character of 0 matches no set. A plane or letter
// of 0 therefore counts as being in none of the groups tested with it.
bool IsOneOf(char c, const char* set) {
    for (; *set; ++set)
        if (c == *set) return true;
    return false;
}

// In each band element 1 is the upper limit and element 2 the lower. A band's numbers have a
// meaning for the tests here only while its flag is set.
struct Bands {
    bool a = false, b = false, c = false;
    double zoneA[3] = {}, zoneB[3] = {}, zoneC[3] = {};
};

// The key is the number of the value's own label: callers pass the label id, and the true position
// passes 615, which equals its label. Giving a value another label therefore also changes which
// bands are found for it.
Bands FindBands(const ent_tp& feature, int key) {
    Bands bands;
    const CDataArray& attributes = CDataArray::OrEmpty(feature.attributes);
    bands.a = attributes.GetAttribVectorUnits(kKeyZoneA, key, false, false, bands.zoneA);
    bands.b = attributes.GetAttribVectorUnits(kKeyZoneB, key, false, false, bands.zoneB);
    bands.c = attributes.GetAttribVectorUnits(kKeyZoneC, key, false, false, bands.zoneC);
    return bands;
}

// Both limits are inclusive. With a nominal of 1.0 and a band of +0.01 and -0.01, exactly 1.01 is
// inside and 1.011 is outside.
bool Outside(double v, double nominal, const double zone[3]) { return v < nominal + zone[2] || v > nominal + zone[1]; }

// Zone 1 has no mark of its own, so it gives the same empty text as zone 0. A caller that must
// tell the two apart has to read the zone number.
CString ZoneMarker(int zone) {
    return zone == 2 ? AfxLoadString(IDS_ZONE_B_MARK) : zone == 3 ? AfxLoadString(IDS_ZONE_C_MARK) : CString();
}

// Entries without a tolerance carry row -1, and this test keeps that number from being used as an
// index into the table.
bool InTable(int row) { return row >= 0 && row < kTolTableRows; }

int AngleMode(const ent_tp& f) { return f.flags.TestBits(Bitflags::DMS) ? 2 : 1; }

// The tag bit of an output slot: X 0, Y 1, Z 2, the projection angles 5, 6, 7.
int TagBitOfSlot(int slot) { return slot >= 4 && slot <= 6 ? slot + 1 : slot; }

// The list of one feature as it is built: the tolerance table and tag words read once.
class Builder {
public:
    // The builder keeps a reference to the feature, so the feature must outlive it. The tolerance
    // table is copied once here, and later lookups use this copy.
    explicit Builder(const ent_tp& f) : m_f(f) { f.GetToleranceTable(m_table); }

    // A row outside the table reads as 0.0, which the callers take as inactive, so no range check
    // is needed before asking.
    double Active(int row) const { return InTable(row) ? m_table[row * kTolTableColumns + kActive] : 0.0; }
    double Output(int slot) const { return m_f.GetOutputValue(slot, true, false); }

    void Heading(UINT label) {
        ReportedCharacteristic c;
        c.form = CharacteristicForm::Heading;
        c.label2 = label;
        m_list.push_back(c);
    }
    // A value of an output slot against the tolerance row of the same number, tagged by bit.
    ReportedCharacteristic& Characteristic(char rowKind, UINT label, UINT label2, int slot, bool angle, int bit) {
        // Fits only values whose output slot and tolerance row share a number, such as X at 0 or
        // the polar radius at 13. The space angles in slots 19 to 21 are held against rows 4 to 6
        // and need CharacteristicAt.
        return CharacteristicAt(rowKind, label, label2, slot, slot, angle, bit);
    }
    ReportedCharacteristic& CharacteristicAt(char rowKind, UINT label, UINT label2, int slot, int row, bool angle,
                                             int bit) {
        return Add(CharacteristicForm::Characteristic, rowKind, label, label2, slot, row, Output(slot), angle, bit,
                   bit);
    }
    double Nominal(int row) const { return InTable(row) ? m_table[row * kTolTableColumns] : 0.0; }
    // The I, J, K line of a vector point, tagged when any coordinate is.
    void Direction() {
        ReportedCharacteristic& c = Add(CharacteristicForm::Direction, 0, IDS_I, 0, kSlotVector, -1,
                                        Output(kSlotVector), false, -1, -1);
        // The direction line has no bit of its own. Mask 0x7 covers the bits of X, Y and Z, and it
        // replaces the untagged state that bit -1 gave the entry.
        c.printTagged = m_f.printFlags.TestBits(0x7);
    }
    // Mode 4 marks an angle and mode 3, the other one used here, a length. The distinction decides
    // whether Finish scales the nominal by the unit factor.
    ReportedCharacteristic& Position(UINT label, int slot, int row, int mode, int bit) {
        ReportedCharacteristic& c =
            Add(CharacteristicForm::Position, 0, label, 0, slot, row, Output(slot), mode == 4, bit, bit);
        c.positionMode = mode;
        c.offset = false;
        return c;
    }
    // The tolerance is passed on in the table's units while the value is already in display units.
    // EvaluateTruePosition divides the value back before it compares the two.
    ReportedCharacteristic& TruePosition(double tolerance, int activeRow) {
        return TruePositionOf(m_f.GetTruePosition(), tolerance, activeRow);
    }
    ReportedCharacteristic& TruePositionOf(double value, double tolerance, int activeRow) {
        ReportedCharacteristic& c = Add(CharacteristicForm::TruePosition, 0, IDS_TRUE_POSITION, 0, kSlotTruePosition,
                                        activeRow, value, false, kSpcTruePosition, kPrintTruePosition);
        // Add reads the offset mark with the print bit, here 13. A true position carries no offset
        // mark, so whatever that bit held is dropped.
        c.offset = false;
        c.tolerance = tolerance;
        return c;
    }
    ReportedCharacteristic& DeviationAngle() {
        ReportedCharacteristic& c =
            Add(CharacteristicForm::DeviationAngle, 0, IDS_POS_ANGLE, 0, kSlotDeviationAngle, -1,
                m_f.GetPositionDeviationAngle(), true, kSpcPositionAngle, kPrintPositionAngle);
        c.offset = false;
        return c;
    }
    // The size of a circle, cylinder or sphere from its radius in inches.
    ReportedCharacteristic& Size(char sizeMode, double radius) {
        // Both the diameter and the radius are held against tolerance row 3, although a diameter's
        // output slot is 18. For mode '2', a radius of 0.5 and a unit factor of 25.4 the value is
        // 25.4 * 2 * 0.5 = 25.4.
        const SizeLabel size = SizeLabelOf(sizeMode);
        ReportedCharacteristic& c = Add(CharacteristicForm::Characteristic, 0, size.label, 0, size.output, 3,
                                        m_f.GetUnitFactor() * size.across * radius, false, kTagSize, kTagSize);
        // The values are, in order, the wide slot, the concise slot, the label, the tag bit, the
        // angle mode, the tolerance row and the row mode. The size takes slot 0 of the block in
        // both layouts.
        c.report = {0, 0, size.label, kTagSize, 0, 3, 0};
        return c;
    }
    // A cone's taper, never tagged.
    void Taper() {
        Add(CharacteristicForm::Taper, 0, IDS_CONE_TAPER, 0, kSlotTaper, -1, Output(kSlotTaper), false, -1, -1);
    }
    // A value the rows show as "@ label= value", display units.
    void Text(UINT label, double value) {
        Add(CharacteristicForm::Text, 0, label, 0, -1, -1, value, false, -1, -1);
    }
    // A characteristic only the printed block shows, against the tolerance row of its slot.
    ReportedCharacteristic& ReportOnly(int output, bool angle) {
        // The two position values go through their own builders because they do not come from a
        // plain output slot. Any other value is added untagged. The caller must fill in the report
        // part afterwards, because Finish takes the tolerance row of an entry outside the rows
        // from there and not from the number passed here.
        ReportedCharacteristic& c =
            output == kSlotDeviationAngle ? DeviationAngle()
            : output == kSlotTruePosition
                ? TruePosition(m_f.GetBonusTolerance(true, true), kRowF)
                : Add(CharacteristicForm::Characteristic, 0, 0, 0, output, output, Output(output), angle, -1, -1);
        c.inRows = false;
        return c;
    }
    // Tags by the bits of the SPC, print and offset words where a row reads them apart.
    static void Retag(ReportedCharacteristic& c, const ent_tp& f, int spcBit, int printBit, int offsetBit) {
        // The test for a negative bit comes first because -1 stands for no tag, and shifting by a
        // negative count is undefined.
        auto bit = [](const auto& word, int b) { return b >= 0 && word.TestBits(DWORD(1) << b); };
        c.spcBit = spcBit;
        c.printBit = printBit;
        c.spcTagged = bit(f.spcFlags, spcBit);
        c.printTagged = bit(f.printFlags, printBit);
        c.offset = bit(f.offsetFlags, offsetBit);
    }
    // The entry of the output slot, the first one listed; null when there is none.
    ReportedCharacteristic* Find(int output) {
        // Headings are skipped because they read no slot, yet their output field could still equal
        // the one sought. The pointer goes stale as soon as another entry is added, since the list
        // may then move in memory.
        for (ReportedCharacteristic& c : m_list)
            if (c.form != CharacteristicForm::Heading && c.output == output) return &c;
        return nullptr;
    }

    // Each SPC value goes to the listed entry of its bit and output slot; a value no entry lists gets an
    // entry of its own that neither the rows nor the block show.
    template <class Recipes>
    void AddSpcValues(const Recipes& recipes) {
        // For a circle in size mode '2' the recipe has bit 3 and output 18, which is what Size
        // gave its entry, so the text lands on that row. A recipe with output -1 matches nothing
        // and gets a hidden entry. Skipping entries that already have an SPC value keeps a second
        // recipe from overwriting the first.
        for (const auto& r : recipes) {
            ReportedCharacteristic* at = nullptr;
            for (ReportedCharacteristic& c : m_list)
                if (!c.spcValue && c.form != CharacteristicForm::Heading && c.spcBit == r.bit && r.output >= 0 &&
                    c.output == r.output) {
                    at = &c;
                    break;
                }
            if (!at) {
                ReportedCharacteristic c;
                // Bit 15 carries the step's text and no number, hence the different form.
                c.form = r.bit == 15 ? CharacteristicForm::Text : CharacteristicForm::Characteristic;
                c.output = r.output;
                c.inRows = false;
                c.spcBit = r.bit;
                c.spcTagged = true;
                m_list.push_back(c);
                // The pointer is taken after the push, because the push may move the list. It is
                // used up before the next recipe can add another entry.
                at = &m_list.back();
            }
            at->spcValue = true;
            at->spcCode = r.code;
            at->spcText = r.text;
        }
    }

    // Gives direct access to the list for changes that touch many entries. Adding entries while
    // looping over it would break the loop.
    std::vector<ReportedCharacteristic>& Entries() { return m_list; }
    std::vector<ReportedCharacteristic> Finish();

private:
    // Every entry except headings and the hidden SPC ones is made here. The offset mark follows
    // the print bit, not the SPC bit, so a row whose words use different bits must correct its
    // tags afterwards. The returned reference holds only until the next entry is added.
    ReportedCharacteristic& Add(CharacteristicForm form, char rowKind, UINT label, UINT label2, int output, int row,
                                double value, bool angle, int spcBit, int printBit) {
        ReportedCharacteristic c;
        c.form = form;
        c.rowKind = rowKind;
        c.label = label;
        c.label2 = label2;
        c.output = output;
        c.tolRow = row;
        c.value = value;
        c.angle = angle;
        c.spcBit = spcBit;
        c.printBit = printBit;
        auto bit = [](const auto& word, int b) { return b >= 0 && word.TestBits(DWORD(1) << b); };
        c.spcTagged = bit(m_f.spcFlags, spcBit);
        c.printTagged = bit(m_f.printFlags, printBit);
        c.offset = bit(m_f.offsetFlags, printBit);
        m_list.push_back(c);
        return m_list.back();
    }

    const ent_tp& m_f;
    double m_table[kTolTableSize];
    std::vector<ReportedCharacteristic> m_list;
};

// Runs once, as the last step, because it moves the list out of the builder. Values are already in
// display units when they arrive, while the table's limits are not, so the limits are what gets
// scaled.
std::vector<ReportedCharacteristic> Builder::Finish() {
    const double unit = m_f.GetUnitFactor();
    for (ReportedCharacteristic& c : m_list) {
        c.precision = m_f.GetDisplayPrecision();
        c.metric = m_f.flags.TestBits(Bitflags::Metric);
        // An entry that only the block shows is judged against the row named in its report part,
        // which can differ from its output slot.
        if (!c.inRows) c.tolRow = c.report.tolRow;
        // Text, taper and direction lines carry row -1 and leave here, so their nominal, limits
        // and deviation stay at their defaults.
        if (c.form == CharacteristicForm::Heading || !InTable(c.tolRow)) continue;
        double row[kTolTableColumns];
        // A copy is used because the evaluation may write band limits into the row, and a later
        // entry may read the same row of the table.
        for (int k = 0; k < kTolTableColumns; ++k) row[k] = m_table[c.tolRow * kTolTableColumns + k];
        // Angles are in degrees in the table and on display alike, so only lengths take the unit
        // factor.
        const double f = c.angle ? 1.0 : unit;
        CharacteristicState state;
        switch (c.form) {
        case CharacteristicForm::Characteristic:
            // Must run before the limits are read from the row below: when the feature has an A
            // band, this call replaces plus and minus, and the replaced limits are the ones to
            // show.
            state = EvaluateCharacteristic(m_f, c.label, c.value, row, c.angle, unit);
            c.nominal = f * row[kNominal];
            c.plus = f * row[kPlus];
            c.minus = f * row[kMinus];
            if (state.toleranced) {
                double n = c.nominal, a = c.value;
                // Works on copies so that the nominal shown stays as entered. For a nominal of 179
                // and an actual of -179 the actual becomes 181 and the deviation is 2, not -358.
                if (c.angle) WrapAnglePair(n, a);
                c.deviation = a - n;
            }
            break;
        case CharacteristicForm::Position:
            // A coordinate of a position is not judged by itself. It gets a deviation, while the
            // verdict belongs to the true position entry.
            state.toleranced = row[kActive] != 0.0;
            c.nominal = f * row[kNominal];
            c.deviation = state.toleranced ? c.value - c.nominal : 0.0;
            break;
        case CharacteristicForm::TruePosition: {
            // The limit is a local copy because the evaluation may replace it with the A band's
            // upper limit. The plus column then shows the limit that was really applied, and a
            // negative deviation means the position lies within it.
            double limit = c.tolerance;
            state = EvaluateTruePosition(m_f, c.value, limit, row[kActive], unit);
            c.plus = unit * limit;
            c.deviation = state.toleranced ? c.value - c.plus : 0.0;
            break;
        }
        default: break;
        }
        c.toleranced = state.toleranced;
        c.outOfTolerance = state.outOfTolerance;
        c.zone = state.zone;
    }
    // The explicit move is needed because a member, unlike a local variable, is copied when
    // returned by name. The builder's list should not be used after this.
    return std::move(m_list);
}

// The SPC study file's value of one tag bit: its code and text, and the output slot of the listed entry
// that carries it (-1 where no entry reads a slot).
struct SpcRecipe {
    int bit;
    int output;
    CString code, text;
};

// A precision out of range becomes 1 and not the nearest bound: 0 gives 1, and so does 25. This
// keeps the digit count handed to the format small and positive.
int ClampedPrecision(int p) { return p < 1 || p > 20 ? 1 : p; }
CString FixedText(double v, int p) { return FormatString("%.*lf", ClampedPrecision(p), v); }

constexpr int kSpcSlotIntersect = 'I';
constexpr int kAverageRadius = 2459;

// Fills in the code and text, and the output slot where a listed entry may carry the value. False
// means the feature has no size to study, and the caller then adds no recipe.
bool SpcSize(const ent_tp& f, int p, SpcRecipe& out) {
    const double unit = f.GetUnitFactor();
    if (f.kind == kKindCone && f.block.cone.coneMode == 1) {
        // A cone of mode 1 is sized at its offset and not at the reference end. The output stays
        // at -1, so the value gets an entry of its own and does not join the listed size.
        const bool diameter = IsOneOf(f.block.cone.sizeMode, "26");
        out.code = diameter ? "Dia" : "Rad";
        out.text = FixedText(
            ConeRadiusAtOffset(f.block.cone, f.block.cone.coneOffset) * (diameter ? 2.0 : 1.0) * unit, p);
    } else if (f.kind == kKindSlot) {
        if (f.method == kSpcSlotIntersect) return false;
        out.code = "Width";
        out.output = kSlotWidth;
        out.text = FixedText(f.GetOutputValue(kSlotWidth, true, false), p);
    } else if (f.kind == kKindStep) {
        out.code = "Dia";
        out.text = FixedText(f.location[0] * unit, p);
    } else if (f.kind == kKindDistance) {
        out.code = f.methodId == kAverageRadius ? "Rad" : "Dia";
        out.output = 3;
        out.text = f.FormatOutputValue(3, p, false, false, true);
    } else {
        // The choice of slot must agree with SizeLabelOf, which gives modes '4' and '8' slot 3 and
        // the others slot 18. If the two differed, the text would no longer find the size row.
        const bool radius = IsOneOf(f.GetSizeMode(), "48");
        out.code = radius ? "Rad" : "Dia";
        out.output = radius ? 3 : 18;
        out.text = f.FormatOutputValue(out.output, p, false, false, true);
    }
    return true;
}

// The SPC-tagged values of a feature or step, each by its bit with the file's own code and text.
std::vector<SpcRecipe> SpcRecipes(const ent_tp& f, int p) {
    std::vector<SpcRecipe> v;
    const DWORD w = f.spcFlags.GetWord();
    auto bit = [w](int b) { return (w & (DWORD(1) << b)) != 0; };
    // Angles pass a precision of 4 whatever the feature displays, while lengths pass the precision
    // asked for.
    auto out = [&](int b, const char* code, int k, int precision) {
        v.push_back({b, k, code, f.FormatOutputValue(k, precision, false, false, true)});
    };
    const bool polar =
        (f.kind == kKindPoint || f.kind == kKindSphere) && f.flags.TestBits(Bitflags::Polar);
    if (bit(15)) v.push_back({15, -1, "", f.GetStepText()});
    if (bit(0)) {
        // For a cone of mode 2 bit 0 stands for the offset along the axis at a given radius. The
        // point also returned through the last argument is not needed here.
        if (f.kind == kKindCone && f.block.cone.coneMode == 2) {
            double at[3];
            const double offset =
                ConeOffsetAtRadius(f.block.cone, f.block.cone.coneOffset, std::int16_t(f.pcsSlot), at);
            v.push_back({0, -1, "X", FixedText(offset * f.GetUnitFactor(), p)});
        } else {
            out(0, "X", 0, p);
        }
    }
    if (bit(1)) out(1, "Y", 1, p);
    if (bit(2)) out(2, "Z", 2, p);
    // Bit 14 is honoured for a point of method 'E' alone, the one whose rows list slot 38 under
    // that bit.
    if (bit(14) && f.kind == kKindPoint && f.method == 'E') out(14, "Nrm", kSlotVectorDeviation, p);
    if (bit(3)) {
        SpcRecipe size{3, -1, "", ""};
        if (SpcSize(f, p, size)) v.push_back(size);
    }
    if (bit(4)) out(4, "Inc", kSlotIncludedAngle, 4);
    if (bit(5)) {
        // A polar point or sphere reads its three angles from slots 19 to 21 under the same bits
        // that give slots 4 to 6 for other features.
        if (polar) out(5, "PXY", kSlotSpaceAngle, 4);
        else if (f.kind == kKindAngle) v.push_back({5, -1, "Ang", FixedText(f.block.angle.angle, displayPrecision)});
        else out(5, "AXY", 4, 4);
    }
    if (bit(6)) polar ? out(6, "PYZ", 20, 4) : out(6, "AYZ", 5, 4);
    if (bit(7)) polar ? out(7, "PZX", 21, 4) : out(7, "AZX", 6, 4);
    // Method 'O' uses bit 8 for the slot length in output 22, where other features have the polar
    // radius in 13.
    if (bit(8)) out(8, "Polr", f.method == 'O' ? kSlotLength : kSlotPolarRadius, p);
    if (bit(9)) out(9, "Pola", kSlotPolarAngle, 4);
    if (bit(11)) out(11, "Otol", 14, p);
    if (bit(12)) v.push_back({12, kSlotTruePosition, "Tpos", f.FormatTruePosition()});
    if (bit(13)) v.push_back({13, kSlotDeviationAngle, "GDTA", f.FormatPositionDeviationAngle()});
    return v;
}

// The in-plane axes of a working plane, in listing order; three for a 3-D plane.
int PlaneAxes(char plane, int axes[3]) {
    switch (plane) {
    case '2': axes[0] = 0, axes[1] = 1; return 2;
    case '4': axes[0] = 2, axes[1] = 0; return 2;
    case '6': axes[0] = 1, axes[1] = 2; return 2;
    default: axes[0] = 0, axes[1] = 1, axes[2] = 2; return 3;
    }
}

// The in-plane axes of a plane letter A, B, C in listing order; 0 for any other letter.
int PlaneLetterAxes(char letter, int axes[2]) {
    switch (letter) {
    case 'A': axes[0] = 0, axes[1] = 1; return 2;
    case 'B': axes[0] = 1, axes[1] = 2; return 2;
    case 'C': axes[0] = 2, axes[1] = 0; return 2;
    default: return 0;
    }
}

// The printed centre of a circle or cylinder: polar radius and angle in a working plane or plane
// letter, or the two in-plane coordinates of a working plane; then the position and its angle.
void ReportCentreAndPosition(Builder& b, const ent_tp& f, int& next) {
    const char plane = f.plane;
    const bool position = !f.flags.TestBits(Bitflags::Bilateral) && f.IsTolActive(kRowA);
    const int rowMode = position ? 1 : 0;
    auto centre = [&](int output, UINT label, int tagBit, int angleMode) {
        // The row's own entry is used when there is one, so its tags and verdict serve both views.
        // Otherwise an entry for the block alone is added, and it is marked as an angle when it is
        // the polar angle.
        ReportedCharacteristic* c = b.Find(output);
        if (!c) c = &b.ReportOnly(output, output == kSlotPolarAngle);
        c->report = {next, next, label, tagBit, angleMode, output, rowMode};
        ++next;
    };
    if (f.flags.TestBits(Bitflags::Polar)) {
        if (IsOneOf(plane, "246ABC")) {
            centre(kSlotPolarRadius, IDS_POLAR_RADIUS, kTagPolarRadius, 0);
            centre(kSlotPolarAngle, IDS_PRINT_POLAR_ANGLE, kTagPolarAngle, AngleMode(f));
        }
    } else if (IsOneOf(plane, "246")) {
        int axes[3];
        PlaneAxes(plane, axes);
        for (int i = 0; i < 2; ++i) centre(axes[i], IDS_X + axes[i], axes[i], 0);
    }
    // The centre keeps slots 1 and 2 even when the plane allows none to be printed, so what
    // follows does not shift.
    next = 3;
    if (!position) return;
    ReportedCharacteristic* tp = b.Find(kSlotTruePosition);
    if (!tp) tp = &b.ReportOnly(kSlotTruePosition, false);
    // The tolerance row is given as the output slot's number, 8, which is also the number of row
    // F.
    tp->report = {3, 3, IDS_PRINT_POS, kPrintTruePosition, 0, kSlotTruePosition, 0};
    ReportedCharacteristic* angle = b.Find(kSlotDeviationAngle);
    if (!angle) angle = &b.ReportOnly(kSlotDeviationAngle, true);
    angle->report = {4, 4, IDS_PRINT_POS_ANGLE, kPrintPositionAngle, 0, kSlotDeviationAngle, 0};
    next = 5;
}

// Four forms come from two flags. With bilateral tolerances the centre is listed as ordinary
// characteristics, and without them as parts of a position followed by the true position. The size
// comes first in either case.
void CircleList(Builder& b, const ent_tp& f) {
    b.Size(f.block.circle.sizeMode, f.GetSize(true));
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    const bool coordinates = f.flags.TestBits(Bitflags::Bilateral);
    const double tolerance = f.GetBonusTolerance(true, (f.tolFormat & 0xFF) != 0);
    int axes[3];
    const int axisCount = PlaneAxes(f.plane, axes);
    if (coordinates && !polar) {
        for (int i = 0; i < axisCount; ++i) b.Characteristic(f.method, IDS_X + axes[i], 0, axes[i], false, axes[i]);
    } else if (coordinates) {
        b.Characteristic(f.method, IDS_POLAR_RADIUS, 0, kSlotPolarRadius, false, kTagPolarRadius);
        // Outside these planes and letters the polar angle is left out, and the radius stands
        // alone.
        if (IsOneOf(f.plane, "246ABC"))
            b.Characteristic(f.method, IDS_ANGLE, 0, kSlotPolarAngle, true, kTagPolarAngle);
    } else if (polar) {
        b.Position(IDS_POLAR_RADIUS, kSlotPolarRadius, kSlotPolarRadius, 3, kTagPolarRadius);
        b.Position(IDS_AXY, kSlotPolarAngle, kSlotPolarAngle, 4, TagBitOfSlot(4));
        b.TruePosition(tolerance, kRowG);
        b.DeviationAngle();
    } else if (axisCount == 2) {
        for (int i = 0; i < axisCount; ++i) b.Position(IDS_X + axes[i], axes[i], axes[i], 3, axes[i]);
        // Without an active row A the two coordinates are still listed as a position, but no true
        // position is judged.
        if (b.Active(kRowA) != 0.0) {
            b.TruePosition(tolerance, kRowG);
            b.DeviationAngle();
        }
    } else {
        // In a three-axis plane the coordinates become characteristics of row kind 'T', and the
        // true position is listed without its angle, which has no single plane to lie in.
        for (int i = 0; i < axisCount; ++i) b.Characteristic('T', IDS_X + axes[i], 0, axes[i], false, axes[i]);
        if (b.Active(kRowA) != 0.0) b.TruePosition(tolerance, kRowG);
    }
    // Slot 0 already belongs to the size.
    int next = 1;
    ReportCentreAndPosition(b, f, next);
}

void PlaneList(Builder& b, const ent_tp& f) {
    b.Heading(IDS_PIERCE_POINT);
    // Any other axis code gives -1. The heading then stands without a value beneath it, and the
    // attitude follows as usual.
    const int axis = IsOneOf(f.axisCode, "46") ? 0 : IsOneOf(f.axisCode, "91") ? 1 : IsOneOf(f.axisCode, "28") ? 2 : -1;
    if (axis >= 0) {
        ReportedCharacteristic& c = b.Characteristic(f.method, IDS_X + axis, 0, axis, false, axis);
        // The limit is in inches and the value in display units, so the limit is scaled first:
        // with a factor of 25.4 it becomes 254000. A row marked this way is left out of the
        // counts.
        c.exceedsLimit = c.value > kPiercePointLimit * f.GetUnitFactor();
        c.report = {0, 0, IDS_X + axis, axis, 0, axis, 0};
    }
    b.Heading(IDS_ATTITUDE);
    UINT labels[3] = {IDS_AXY_LOWER, IDS_AYZ, IDS_AZX};
    int minor = 0;
    if (IsOneOf(f.plane, "19")) {
        labels[0] = IDS_AXY, labels[2] = IDS_AZX_LOWER, minor = 2;
    } else if (IsOneOf(f.plane, "46")) {
        labels[0] = IDS_AXY, labels[1] = IDS_AYZ_LOWER, minor = 1;
    }
    // The angle in the plane's own axes is left out of the concise grid.
    int concise = 1;
    for (int i = 0; i < 3; ++i) {
        const int slot = 4 + i, bit = TagBitOfSlot(slot);
        ReportedCharacteristic& c = b.Characteristic(f.method, labels[i], IDS_ANGLE, slot, true, bit);
        // With the plane's own angle at index 1 the wide slots are 1, 2, 3 and the concise ones 1,
        // -1, 2. The counter moves on only for an angle that is kept, so the concise grid has no
        // gap.
        c.report = {1 + i, i == minor ? -1 : concise++, labels[i], bit, AngleMode(f), slot, 0};
    }
}

// Size takes slot 0 of the block. The cartesian centre takes slots 3 to 5, and the polar form puts
// the radius in slot 1 and the angles in slots 3 to 5.
void SphereList(Builder& b, const ent_tp& f, const ReportedOptions& options) {
    b.Size(f.block.sphere.sizeMode, f.block.sphere.radius);
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    const UINT angleLabels[3] = {IDS_AXY, IDS_AYZ, IDS_AZX};
    auto angles = [&](bool positions) {
        for (int slot = 4; slot <= 6; ++slot) {
            const int bit = TagBitOfSlot(slot);
            ReportedCharacteristic& c = positions ? b.Position(angleLabels[slot - 4], slot, slot, 4, bit)
                                                  : b.Characteristic(f.method, angleLabels[slot - 4], 0, slot, true, bit);
            // Output slots 4 to 6 become print slots 3 to 5, the places the coordinates have in
            // the other form.
            c.report = {slot - 1, slot - 1, angleLabels[slot - 4], bit, AngleMode(f), slot, 0};
        }
    };
    if (!polar) {
        for (int axis = 0; axis < 3; ++axis)
            b.Characteristic(f.method, IDS_X + axis, 0, axis, false, axis).report = {3 + axis, 3 + axis, IDS_X + axis,
                                                                                    axis, 0, axis, 0};
        return;
    }
    // The polar centre is listed as a position only when both the feature and the program's
    // options ask for it. The choice is made once so that the radius and the angles cannot differ
    // in form.
    const bool positions = !f.flags.TestBits(Bitflags::Bilateral) && options.tolerancingOn;
    ReportedCharacteristic& radius =
        positions ? b.Position(IDS_POLAR_RADIUS, kSlotPolarRadius, kSlotPolarRadius, 3, kTagPolarRadius)
                  : b.Characteristic(f.method, IDS_POLAR_RADIUS, 0, kSlotPolarRadius, false, kTagPolarRadius);
    radius.report = {1, 1, IDS_POLAR_RADIUS, kTagPolarRadius, 0, kSlotPolarRadius, 0};
    angles(positions);
}

// Any letter but 'B' and 'C' is treated as the XY plane. The bit function below follows the same
// rule, so label and tag stay together.
UINT PlaneAngleLabel(char plane) { return plane == 'B' ? IDS_AYZ : plane == 'C' ? IDS_AZX : IDS_AXY; }
int PlaneAngleBit(char plane) { return plane == 'B' ? 6 : plane == 'C' ? 7 : 5; }
const UINT kSpaceAngleLabels[3] = {IDS_AXY, IDS_AYZ, IDS_AZX};

// The axis of a point probed along one axis ('4'/'6' X, '1'/'9' Y, '2'/'8' Z); -1 otherwise.
int ProbedAxis(char plane) {
    return IsOneOf(plane, "46") ? 0 : IsOneOf(plane, "19") ? 1 : IsOneOf(plane, "28") ? 2 : -1;
}

// The tests run from the special to the general: method 'E' first, whatever its plane, then points
// probed along one axis, then the plane letters, then points in space. A plane that none of them
// knows lists nothing.
void PointRowsList(Builder& b, const ent_tp& f, const ReportedOptions& options) {
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    const bool coordinates = f.flags.TestBits(Bitflags::Bilateral);
    const bool letterA = b.Active(kRowA) != 0.0;
    auto characteristic = [&](UINT label, int slot, int row, bool angle, int bit) {
        b.CharacteristicAt(f.method, label, 0, slot, row, angle, bit);
    };
    auto coordinate = [&](int axis) { characteristic(IDS_X + axis, axis, axis, false, axis); };
    auto position = [&](UINT label, int slot, int row, int mode, int bit) { b.Position(label, slot, row, mode, bit); };
    auto truePosition = [&] { b.TruePosition(f.GetTolNominalG(), kRowG); };
    if (f.method == 'E') {
        for (int axis = 0; axis < 3; ++axis) b.Characteristic(f.method, IDS_X + axis, 0, axis, false, axis).noToleranceColumns = true;
        ReportedCharacteristic& along =
            b.CharacteristicAt(f.method, f.axisCode == '1' ? IDS_NORMAL_DEVIATION : IDS_PARALLEL_DEVIATION, 0,
                               kSlotVectorDeviation, kRowG, false, 14);
        // This value has bit 14 in the SPC word but 15 in the print word. The entry is made with
        // 14 for both, so the print side is set again here, and the offset mark read through bit
        // 14 is dropped.
        along.printBit = 15;
        along.printTagged = f.printFlags.TestBits(1u << 15);
        along.offset = false;
        characteristic(IDS_PERPENDICULAR_DEVIATION, kSlotPerpendicularDeviation, kRowR, false, 4);
        b.Direction();
    } else if (ProbedAxis(f.plane) >= 0) {
        coordinate(ProbedAxis(f.plane));
    } else if (IsOneOf(f.plane, "ABC")) {
        const char plane = f.plane;
        int axes[2];
        PlaneLetterAxes(plane, axes);
        const bool irOr = f.methodId == kMethodIrPoint || f.methodId == kMethodOrPoint;
        // With tolerancing switched off in the options, these points fall back to ordinary
        // characteristics even when the feature itself asks for a position.
        if (polar && irOr && (coordinates || !options.tolerancingOn)) {
            characteristic(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, kTagPolarRadius);
            characteristic(PlaneAngleLabel(plane), kSlotPolarAngle, kRowW, true, PlaneAngleBit(plane));
        } else if (polar && irOr) {
            position(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, 3, plane == 'A' ? kTagPolarAngle : kTagPolarRadius);
            // The letter selects the angle's tolerance row: 'A' gives row 4, 'B' row 5 and 'C' row
            // 6.
            position(PlaneAngleLabel(plane), kSlotPolarAngle, kRowI + (plane - 'A'), 4, PlaneAngleBit(plane));
            if (plane == 'A')
                b.TruePositionOf(f.GetUnitFactor() * b.Nominal(kRowA), b.Nominal(kRowF), kRowF);
            else
                truePosition();
        } else if (polar && coordinates) {
            characteristic(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, kTagPolarRadius);
            characteristic(IDS_ANGLE, kSlotPolarAngle, kRowW, true, kTagPolarAngle);
        } else if (polar) {
            position(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, 3, kTagPolarRadius);
            position(PlaneAngleLabel(plane), kSlotPolarAngle, kRowW, 4, PlaneAngleBit(plane));
            if (plane == 'B' || letterA) {
                truePosition();
                b.DeviationAngle();
            }
        } else if (coordinates) {
            for (int axis : axes) coordinate(axis);
        } else {
            for (int axis : axes) position(IDS_X + axis, axis, axis, 3, axis);
            if (letterA) {
                truePosition();
                b.DeviationAngle();
            }
        }
    } else if (IsOneOf(f.plane, "5D")) {
        if (polar && coordinates) {
            characteristic(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, kTagPolarRadius);
            // Three numberings run side by side. For i = 1 the angle is in output slot 20, its
            // tolerance in row 5 and its tag in bit 6.
            for (int i = 0; i < 3; ++i)
                characteristic(kSpaceAngleLabels[i], kSlotSpaceAngle + i, kRowI + i, true, 5 + i);
        } else if (polar) {
            position(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, 3, kTagPolarRadius);
            for (int i = 0; i < 3; ++i) position(kSpaceAngleLabels[i], kSlotSpaceAngle + i, kRowI + i, 4, 5 + i);
        } else if (coordinates) {
            for (int axis = 0; axis < 3; ++axis) coordinate(axis);
        } else {
            for (int axis = 0; axis < 3; ++axis) position(IDS_X + axis, axis, axis, 3, axis);
            if (letterA) truePosition();
        }
    }
}

// Where the printed block puts the point's values: its wide layout and its concise grid.
void PointReportSlots(Builder& b, const ent_tp& f) {
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    const char plane = f.plane;
    int placed[3] = {-1, -1, -1};  // the outputs of the first three slots
    auto place = [&](int slot, int concise, int output, UINT label, int tagBit, int angleMode, int tolRow) {
        ReportedCharacteristic* c = b.Find(output);
        if (!c) c = &b.ReportOnly(output, angleMode != 0);
        c->report = {slot, concise, label, tagBit, angleMode, tolRow, 0};
        // Output numbers are remembered here and not pointers, because placing a later value may
        // add an entry and move the list.
        if (slot < 3) placed[slot] = output;
        return c;
    };
    auto at = [&](int slot, int output, UINT label, int tagBit, int angleMode, int tolRow) {
        return place(slot, slot, output, label, tagBit, angleMode, tolRow);
    };
    auto centre = [&](int slot, int output) { return at(slot, output, IDS_X + output, output, 0, output); };
    // A toleranced position marks the coordinates it is made of.
    auto markCentre = [&](int slots) {
        // A place left at -1 is passed over, so a point probed along one axis can be marked with
        // the same call as a point in a plane.
        for (int i = 0; i < slots; ++i)
            if (ReportedCharacteristic* c = placed[i] >= 0 ? b.Find(placed[i]) : nullptr) c->report.rowMode = 1;
    };
    const bool alongAxis = IsOneOf(plane, "192846");
    const bool inPlane = IsOneOf(plane, "ABC");
    const int axis = IsOneOf(plane, "19") ? 1 : IsOneOf(plane, "28") ? 2 : 0;
    bool position = false;
    if (f.method == 'E') {
        for (int i = 0; i < 3; ++i) centre(i, i);
        at(3, kSlotVectorDeviation, f.axisCode == '1' ? IDS_PRINT_NORMAL_DEV : IDS_PRINT_PARALLEL_DEV, 15, 0, kRowG);
        at(4, kSlotPerpendicularDeviation, IDS_PRINT_CROSS_DEV, 4, 0, kRowR);
    } else if (polar) {
        if (alongAxis) {
            centre(0, axis);
        } else if (inPlane) {
            at(0, kSlotPolarRadius, IDS_POLAR_RADIUS, kTagPolarRadius, 0, kSlotPolarRadius);
            at(1, kSlotPolarAngle, IDS_PRINT_POLAR_ANGLE, kTagPolarAngle, AngleMode(f), kSlotPolarAngle);
            if (f.IsTolActive(kRowA)) {
                at(2, kSlotTruePosition, IDS_PRINT_POS, kPrintTruePosition, 0, kRowF);
                at(3, kSlotDeviationAngle, IDS_PRINT_POS_ANGLE, kPrintPositionAngle, 1, kSlotDeviationAngle);
                markCentre(2);
            }
        } else {
            // The concise angles start at slot 3 and the wide ones at slot 1. That leaves concise
            // slots 1 and 2 free, and the miss distance can use the second.
            at(0, kSlotPolarRadius, IDS_POLAR_RADIUS, kTagPolarRadius, 0, kSlotPolarRadius);
            for (int i = 0; i < 3; ++i)
                place(1 + i, 3 + i, kSlotSpaceAngle + i, kSpaceAngleLabels[i], 5 + i, AngleMode(f), 4 + i);
        }
    } else {
        if (alongAxis) {
            centre(0, axis);
        } else if (inPlane) {
            // The axes follow the cycle of the plane letters: 'C' puts Z in slot 0 and then (2 +
            // 1) % 3 = 0, X, in slot 1.
            const int first = plane == 'A' ? 0 : plane == 'B' ? 1 : 2;
            centre(0, first);
            centre(1, (first + 1) % 3);
        } else {
            for (int i = 0; i < 3; ++i) centre(i, i);
        }
        position = !f.flags.TestBits(Bitflags::Bilateral) && f.IsTolActive(kRowA);
        if (position) {
            at(3, kSlotTruePosition, IDS_PRINT_POS, kPrintTruePosition, 0, kRowF);
            ReportedCharacteristic* angle =
                at(4, kSlotDeviationAngle, IDS_PRINT_POS_ANGLE, kPrintPositionAngle, 1, kSlotDeviationAngle);
            // In space the position's angle is not printed, and Z is a coordinate of the position too.
            const bool space = f.GetPlaneLetter() == '5';
            // A slot of -1 in both layouts takes the angle off the print. The entry itself stays
            // in the list.
            if (space) angle->report.slot = angle->report.conciseSlot = -1;
            markCentre(space ? 3 : 2);
        }
    }
    // The lines of an intersection missed each other: the distance between them takes a slot of its own,
    // a length whatever the slot showed before.
    ReportedCharacteristic* miss = b.Find(kSlotMiss);
    if (!miss) return;
    const bool space = f.method != 'E' && !alongAxis && !inPlane;
    // The distance takes the first slot free after the centre. In space that is slot 3 after plain
    // X, Y and Z, and slot 4 once a position fills slot 3 or three polar angles fill slots 1 to 3.
    const int wide = space && (position || polar) ? 4 : space && !polar ? 3 : 2;
    const int concise = space && position ? 4 : space && !polar ? 3 : 2;
    miss->report = {wide, concise, IDS_MISS, -1, 0, -1, 0, true};
}

void PointList(Builder& b, const ent_tp& f, const ReportedOptions& options) {
    PointRowsList(b, f, options);
    // The marker and the extra byte must both be set. The entry has to be listed before the print
    // slots are given out, because the last step there looks for output 37 and does nothing when
    // it is absent.
    if (f.auxInt1 == kIntersectionMarker && f.block.point.extraByte != 0) {
        b.CharacteristicAt(0, IDS_MISS, 0, kSlotMiss, kRowI, false, -1);
    }
    PointReportSlots(b, f);
}
// The pierce point of a cylinder's or cone's axis in plane letter A, B or C (none in another plane) and
// its position.
void PiercePointList(Builder& b, const ent_tp& f, char letter, UINT polarAngleLabel) {
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    const bool coordinates = f.flags.TestBits(Bitflags::Bilateral);
    auto truePosition = [&](double tolerance, int activeRow) {
        if (b.Active(kRowA) == 0.0) return;
        b.TruePosition(tolerance, activeRow);
        b.DeviationAngle();
    };
    b.Heading(IDS_PIERCE_POINT);
    int axes[2];
    const int axisCount = PlaneLetterAxes(letter, axes);
    if (polar && coordinates) {
        b.Characteristic(0, IDS_POLAR_RADIUS, 0, kSlotPolarRadius, false, kTagPolarRadius);
        b.Characteristic(0, IDS_ANGLE, 0, kSlotPolarAngle, true, kTagPolarAngle);
    } else if (polar) {
        // The count is tested because outside the three planes the polar parts of a position have
        // no plane to refer to.
        if (axisCount) {
            b.Position(IDS_POLAR_RADIUS, kSlotPolarRadius, kSlotPolarRadius, 3, kTagPolarRadius);
            b.Position(polarAngleLabel, kSlotPolarAngle, kSlotPolarAngle, 4, 5);
        }
        truePosition(f.GetTolNominalG(), kRowG);
    } else if (coordinates) {
        for (int i = 0; i < axisCount; ++i) b.Characteristic(f.method, IDS_X + axes[i], 0, axes[i], false, axes[i]);
    } else {
        for (int i = 0; i < axisCount; ++i) b.Position(IDS_X + axes[i], axes[i], axes[i], 3, axes[i]);
        // The cartesian form takes its tolerance with the bonus and is judged by row F, while the
        // polar form above uses the nominal of row G and that same row.
        truePosition(f.GetBonusTolerance(true, (f.tolFormat & 0xFF) != 0), kRowF);
    }
}

// The attitude of the axis: listed in plane letter A, B or C, the angle in the plane itself in lower
// case; printed in every plane from slot first on, lower case in the plane the block names.
void AttitudeList(Builder& b, const ent_tp& f, char letter, int printedMinor, int first) {
    b.Heading(IDS_ATTITUDE);
    const UINT upper[3] = {IDS_AXY, IDS_AYZ, IDS_AZX};
    const UINT lower[3] = {IDS_AXY_LOWER, IDS_AYZ_LOWER, IDS_AZX_LOWER};
    const int minor = letter == 'A' ? 0 : letter == 'B' ? 1 : letter == 'C' ? 2 : -1;
    for (int i = 0; i < 3; ++i) {
        const int slot = 4 + i, bit = TagBitOfSlot(slot);
        // With no plane letter the angles are added for the block alone, so they are printed but
        // neither listed nor counted. The two lower-case choices are separate: one comes from the
        // letter, the other from the plane the block names.
        ReportedCharacteristic& c =
            minor >= 0 ? b.Characteristic(f.method, minor == i ? lower[i] : upper[i], IDS_ANGLE, slot, true, bit)
                       : b.ReportOnly(slot, true);
        c.report = {first + i, first + i, printedMinor == i ? lower[i] : upper[i], bit, AngleMode(f), slot, 0};
    }
}

void CylinderList(Builder& b, const ent_tp& f) {
    b.Size(f.block.cylinder.sizeMode, f.block.cylinder.radius);
    const char letter = f.GetPlaneLetter();
    PiercePointList(b, f, letter, letter == 'B' ? IDS_AYZ : letter == 'C' ? IDS_AZX : IDS_AXY);
    // The number passes through the next two calls. With a position the attitude starts at slot 5,
    // without one at slot 3, so the two never share a place.
    int next = 1;
    ReportCentreAndPosition(b, f, next);
    AttitudeList(b, f, letter, f.plane == '2' ? 0 : f.plane == '6' ? 1 : f.plane == '4' ? 2 : -1, next);
}

// Where the printed block of a plain cone puts its values (a cone's test-ball forms print it too): size,
// included angle, taper, centre, position, attitude.
void PlainConeReportSlots(Builder& b, const ent_tp& f) {
    const char plane = f.plane;
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    auto place = [&](int slot, int output, UINT label, int tagBit, int angleMode, int tolRow) {
        ReportedCharacteristic* c = b.Find(output);
        if (!c) c = &b.ReportOnly(output, angleMode != 0);
        c->report = {slot, slot, label, tagBit, angleMode, tolRow, 0};
        return c;
    };
    const SizeLabel size = SizeLabelOf(f.block.cone.sizeMode);
    place(0, size.output, size.label, kTagSize, 0, 3);
    place(1, kSlotIncludedAngle, IDS_PRINT_INCLUDED_ANGLE, 4, AngleMode(f), kSlotIncludedAngle);
    ReportedCharacteristic* taper = place(2, kSlotTaper, IDS_PRINT_TAPER, -1, 0, -1);
    taper->report.unfiltered = true;
    const int first = IsOneOf(plane, "2A") ? 0 : IsOneOf(plane, "4C") ? 2 : IsOneOf(plane, "6B") ? 1 : -1;
    // Holds output numbers, since the position placed below may add entries and make earlier
    // pointers stale.
    std::vector<int> centre;
    if (polar) {
        centre = {kSlotPolarRadius, kSlotPolarAngle};
        place(3, kSlotPolarRadius, IDS_POLAR_RADIUS, kTagPolarRadius, 0, kSlotPolarRadius);
        place(4, kSlotPolarAngle, IDS_PRINT_POLAR_ANGLE, kTagPolarAngle, AngleMode(f), kSlotPolarAngle);
    } else if (first >= 0) {
        // The pairs are X with Y, Y with Z and Z with X, the same order the plane letters give.
        const int second = first == 0 ? 1 : first == 2 ? 0 : 2;
        centre = {first, second};
        place(3, first, IDS_X + first, first, 0, first);
        place(4, second, IDS_X + second, second, 0, second);
    }
    if (!f.flags.TestBits(Bitflags::Bilateral) && f.IsTolActive(kRowA)) {
        place(5, kSlotTruePosition, IDS_PRINT_POS, kPrintTruePosition, 0, kRowF);
        place(6, kSlotDeviationAngle, IDS_PRINT_POS_ANGLE, kPrintPositionAngle, 0, kSlotDeviationAngle);
        for (int output : centre) b.Find(output)->report.rowMode = 1;
        // The concise grid has no room for the taper beside a position.
        b.Find(kSlotTaper)->report.conciseSlot = -1;
    }
    const UINT upper[3] = {IDS_AXY, IDS_AYZ, IDS_AZX};
    const UINT lower[3] = {IDS_AXY_LOWER, IDS_AYZ_LOWER, IDS_AZX_LOWER};
    const int minor = polar ? -1 : first == 0 ? 0 : first == 1 ? 1 : first == 2 ? 2 : -1;
    for (int i = 0; i < 3; ++i)
        place(7 + i, 4 + i, minor == i ? lower[i] : upper[i], 5 + i, AngleMode(f), 4 + i);
}

// An angle feature's projections, or the angle between its two features; printed in decimal degrees
// whatever the feature's own display form.
void AngleList(Builder& b, const ent_tp& f) {
    auto projection = [&](int i, int slot) {
        b.CharacteristicAt(f.method, kSpaceAngleLabels[i], IDS_ANGLE, 4 + i, kRowI + i, true, 5 + i).report = {
            slot, slot, kSpaceAngleLabels[i], 5 + i, 1, 4 + i, 0};
    };
    if (IsOneOf(f.plane, "ABC")) {
        projection(f.plane - 'A', 0);
    } else if (f.subMethodId == kAngleProjections) {
        for (int i = 0; i < 3; ++i) projection(i, i);
    } else {
        ReportedCharacteristic& theta =
            b.CharacteristicAt(f.method, IDS_THETA, IDS_ANGLE, kSlotTheta, kRowW, true, kTagPolarAngle);
        // The angle is tagged by bit 9 in the SPC word but by bit 5 in the print word. The offset
        // mark keeps its reading from bit 9, because just the print side is set again.
        theta.printBit = 5;
        theta.printTagged = f.printFlags.TestBits(1u << 5);
        theta.report = {0, 0, IDS_THETA, 5, 1, kSlotTheta, 0};
    }
}

// A distance: its components, polar form, averaged size with its least and greatest, or the result of
// a math function.
void DistanceRowsList(Builder& b, const ent_tp& f) {
    auto line = [&](char rowKind, UINT label, int slot, int row, bool angle, bool withOffset, int bit) -> auto& {
        ReportedCharacteristic& c = b.CharacteristicAt(rowKind, label, 0, slot, row, angle, bit);
        // The entry was made with the value including the report offset. Reading it again lets the
        // angles leave the offset out while the lengths keep it.
        c.value = f.GetOutputValue(slot, withOffset, false);
        return c;
    };
    auto length = [&](UINT label, int slot) { line(0, label, slot, slot, false, true, slot); };
    if (f.method == 'd') {
        // The method number doubles as the label of the averaged size, so no table maps one to the
        // other.
        length(UINT(f.methodId), 3);
        length(IDS_MIN, 1);
        length(IDS_MAX, 2);
    } else if (f.method == 'e') {
        length(IDS_DIST, 0);
    } else if (f.flags.TestBits(Bitflags::Polar) && f.IsSpatial()) {
        line(f.method, IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, true, kTagPolarRadius);
        if (IsOneOf(f.plane, "5D")) {
            for (int i = 0; i < 3; ++i)
                line(f.method, kSpaceAngleLabels[i], kSlotSpaceAngle + i, kRowI + i, true, false, 5 + i);
        } else {
            // Its offset mark follows the radius's.
            line(f.method, IDS_ANGLE, kSlotPolarAngle, kRowW, true, false, kTagPolarAngle).offset =
                f.offsetFlags.TestBits(1u << kTagPolarRadius);
        }
    } else {
        const CDataArray& attributes = CDataArray::OrEmpty(f.attributes);
        UINT mathLabel = 0;
        // The first key with a value other than 0 names the result. It then replaces the axis rows
        // with one row from slot 0.
        for (const MathResult& m : kMathResults) {
            if (attributes.GetAttribInt(m.key, 0) != 0) {
                mathLabel = m.label;
                break;
            }
        }
        int axes[2];
        const int count = PlaneLetterAxes(f.plane, axes);
        if (mathLabel) {
            length(mathLabel, 0);
        } else if (ProbedAxis(f.plane) >= 0) {
            length(IDS_X + ProbedAxis(f.plane), ProbedAxis(f.plane));
        } else if (count == 0) {
            for (int axis = 0; axis < 3; ++axis) length(IDS_X + axis, axis);
        } else {
            for (int axis : axes) length(IDS_X + axis, axis);
        }
    }
}

// Looks up entries by output slot and adds those the rows do not hold, so it depends on the rows
// being listed first. Wide and concise slots are the same for a distance.
void DistanceReportSlots(Builder& b, const ent_tp& f) {
    auto place = [&](int slot, int output, UINT label, int tagBit, int angleMode, int tolRow) {
        ReportedCharacteristic* c = b.Find(output);
        if (!c) c = &b.ReportOnly(output, angleMode != 0);
        c->report = {slot, slot, label, tagBit, angleMode, tolRow, 0};
    };
    auto coordinate = [&](int slot, int axis, UINT label) { place(slot, axis, label, axis, 0, axis); };
    const char plane = f.plane;
    const int axis = ProbedAxis(plane);
    // Index of the plane's first axis, and -1 outside the three planes. For 'C' the coordinates
    // below come out as Z and then X.
    const int pair = IsOneOf(plane, "ABC") ? plane - 'A' : -1;
    if (f.method == 'e') {
        coordinate(0, 0, IDS_DIST);
    } else if (f.flags.TestBits(Bitflags::Polar)) {
        if (axis == 0) {
            UINT label = IDS_X;
            const CDataArray& attributes = CDataArray::OrEmpty(f.attributes);
            for (const MathResult& m : kMathResults) {
                if (attributes.HasAttrib(m.key)) {
                    label = m.label;
                    break;
                }
            }
            coordinate(0, 0, label);
        } else if (axis > 0) {
            coordinate(0, axis, IDS_X + axis);
        } else {
            place(0, kSlotPolarRadius, IDS_POLAR_RADIUS, kTagPolarRadius, 0, kSlotPolarRadius);
            if (pair >= 0) {
                place(1, kSlotPolarAngle, IDS_PRINT_POLAR_ANGLE, kTagPolarAngle, AngleMode(f), kSlotPolarAngle);
            } else {
                // The angles start at slot 3, so slots 1 and 2 stay empty beside the radius.
                for (int i = 0; i < 3; ++i) place(3 + i, kSlotSpaceAngle + i, kSpaceAngleLabels[i], 5 + i, 1, 4 + i);
            }
        }
    } else if (f.method == 'd') {
        coordinate(0, 3, UINT(f.methodId));
        coordinate(1, 1, IDS_MIN);
        coordinate(2, 2, IDS_MAX);
    } else if (axis >= 0) {
        coordinate(0, axis, IDS_X + axis);
    } else if (pair >= 0) {
        coordinate(0, pair, IDS_X + pair);
        coordinate(1, (pair + 1) % 3, IDS_X + (pair + 1) % 3);
    } else {
        for (int i = 0; i < 3; ++i) coordinate(i, i, IDS_X + i);
    }
}

// Whether the line from p1 to p2 runs within the band of each axis.
void ParallelAxes(const double p1[3], const double p2[3], bool parallel[3]) {
    double d[3], length = 0.0;
    for (int i = 0; i < 3; ++i) {
        d[i] = p2[i] - p1[i];
        length += d[i] * d[i];
    }
    // An axis counts as parallel when the line's share along it reaches cos 10 degrees, about
    // 0.985. For a run of (10, 1, 0) the length is 10.05 and the X share 0.995, so X is parallel
    // and Y, at 0.1, is not. The direction of travel does not matter. A line of no length is
    // parallel to nothing, and that test also prevents a division by zero.
    length = std::sqrt(length);
    const double limit = std::cos(kParallelBand * M_PI / 180.0);
    for (int i = 0; i < 3; ++i) parallel[i] = length > 0.0 && std::fabs(d[i]) / length >= limit;
}

// A line: where it pierces an axis or a plane, then its angle and supplement in a plane letter or its
// three angles in space. The rows name an axis the line runs along or a pierce point beyond reach; the
// printed block prints the value whatever it is.
void LineList(Builder& b, const ent_tp& f) {
    double p1[3], p2[3];
    // Both ends are converted for the feature's own system first, because its axes are the ones
    // the line is compared with.
    McsToPcs(p1, f.block.line.start, std::int16_t(f.pcsSlot), 1);
    McsToPcs(p2, f.block.line.end, std::int16_t(f.pcsSlot), 1);
    bool parallel[3];
    ParallelAxes(p1, p2, parallel);
    const double limit = maxLimit * f.GetUnitFactor();
    auto coordinate = [&](int axis, int printedSlot) -> ReportedCharacteristic& {
        ReportedCharacteristic& c = b.Characteristic(f.method, IDS_X + axis, 0, axis, false, axis);
        // A printed slot of -1 leaves the entry for the rows alone.
        if (printedSlot >= 0) c.report = {printedSlot, printedSlot, IDS_X + axis, axis, 0, axis, 0};
        return c;
    };
    auto axisRow = [&](int axis, int printedSlot) {
        ReportedCharacteristic& c = coordinate(axis, printedSlot);
        c.parallel = parallel[axis] || c.value > limit;
    };
    auto planeRows = [&](int first, bool magnitude) {
        for (int axis : {first, (first + 1) % 3}) {
            ReportedCharacteristic& c = coordinate(axis, axis == first ? 0 : 1);
            c.exceedsLimit = (magnitude ? std::fabs(c.value) : c.value) > limit;
        }
    };
    b.Heading(IDS_PIERCE_POINT);
    // The code can be a plain number 0 to 2 as well as a character, and the numeric ones are
    // listed but not printed. With any other code the heading stays alone and the angles still
    // follow.
    switch (f.axisCode) {
    case 0: case 1: case 2: axisRow(f.axisCode, -1); break;
    case '4': case '6': axisRow(0, 0); break;
    case '1': case '9': axisRow(1, 0); break;
    case '2': case '8': axisRow(2, 0); break;
    case 'A': planeRows(0, true); break;
    case 'B': planeRows(1, false); break;
    case 'C': planeRows(2, false); break;
    default: break;
    }
    const int mode = AngleMode(f);
    if (f.GetPlaneLetter() == '5') {
        UINT labels[3] = {IDS_AXY_LOWER, IDS_AYZ, IDS_AZX};
        if (f.axisCode == 'B') labels[0] = IDS_AXY, labels[1] = IDS_AYZ_LOWER;
        if (f.axisCode == 'C') labels[0] = IDS_AXY, labels[2] = IDS_AZX_LOWER;
        for (int i = 0; i < 3; ++i) {
            const int slot = 4 + i, bit = TagBitOfSlot(slot);
            b.Characteristic(f.method, labels[i], IDS_ANGLE, slot, true, bit).report = {3 + i, 3 + i, labels[i], bit,
                                                                                      mode, slot, 0};
        }
        return;
    }
    const char plane = f.plane;
    const int p = IsOneOf(plane, "2A") ? 0 : IsOneOf(plane, "6B") ? 1 : IsOneOf(plane, "4C") ? 2 : -1;
    // With no plane to measure in, the supplement is listed by itself and has no place in the
    // block.
    if (p < 0) {
        b.CharacteristicAt(f.method, IDS_SUPPLEMENT, 0, kSlotSupplement, -1, true, -1);
        return;
    }
    // The angle takes the second slot from a plane's second coordinate when the filter prints it.
    b.Characteristic(f.method, IDS_ANGLE, 0, 4 + p, true, 5 + p).report = {1, 1, kSpaceAngleLabels[p], 5 + p, mode,
                                                                           4 + p, 0};
    // Row -1 means the supplement is never held against a tolerance. Its print part borrows the
    // tag bit of the plane angle, so the two are chosen together.
    b.CharacteristicAt(f.method, IDS_SUPPLEMENT, 0, kSlotSupplement + p, -1, true, -1).report = {
        2, 2, IDS_PRINT_SUPPLEMENT, 5 + p, mode, -1, 0};
}

// A slot or web: the location across its axis and its width, read without the report offset.
void SlotOrWebList(Builder& b, const ent_tp& f) {
    const char side = f.block.slot.approach1;
    const int axis = IsOneOf(side, "19") ? 1 : IsOneOf(side, "28") ? 2 : 0;
    // This reference must be finished with before the width is added, because adding an entry may
    // move the list. Both values are read again without the offset, since the builder reads them
    // with it.
    ReportedCharacteristic& location = b.Characteristic(f.method, IDS_X + axis, 0, axis, false, axis);
    location.value = f.GetOutputValue(axis, false, false);
    // Sides other than the six axis codes fall back to X in the rows but are given no place in the
    // block.
    if (ProbedAxis(side) >= 0) location.report = {0, 0, IDS_X + axis, axis, 0, axis, 0};
    ReportedCharacteristic& width = b.CharacteristicAt(f.method, IDS_WIDTH, 0, kSlotWidth, kRowU, false, kTagSize);
    width.value = f.GetOutputValue(kSlotWidth, false, false);
    width.report = {1, 1, IDS_PRINT_WIDTH, kTagSize, 0, kSlotWidth, 0};
}

// An oval slot: width, length, then its centre polar or in its plane; all but the polar radius read
// without the report offset.
void OvalSlotList(Builder& b, const ent_tp& f) {
    auto plain = [&](UINT label, int slot, int row, bool angle, int spc, int print, int offset) -> auto& {
        // The entry is made with the print bit for all its tags, and Retag then reads the SPC,
        // print and offset words each by their own bit.
        ReportedCharacteristic& c = b.CharacteristicAt(f.method, label, 0, slot, row, angle, print);
        c.value = f.GetOutputValue(slot, false, false);
        Builder::Retag(c, f, spc, print, offset);
        return c;
    };
    plain(IDS_WIDTH, kSlotWidth, kRowU, false, kTagSize, kTagSize, kTagSize).report = {
        0, 0, IDS_PRINT_WIDTH, kTagSize, 0, kSlotWidth, 0};
    // The presence of the attribute, not its value, decides which of the two lengths the label
    // names.
    const UINT length =
        CDataArray::OrEmpty(f.attributes).HasAttrib(kKeySlotCentreDistance) ? IDS_CENTRE_DISTANCE : IDS_EXTENDED_LENGTH;
    plain(length, kSlotLength, kRowV, false, 0, kTagPolarRadius, 0).report = {1, 1, length, kTagPolarRadius, 0,
                                                                              kSlotLength, 0};
    const char letter = f.GetPlaneLetter();
    if (f.flags.TestBits(Bitflags::Polar)) {
        b.CharacteristicAt(f.method, IDS_POLAR_RADIUS, 0, kSlotPolarRadius, kRowE, false, kTagPolarRadius).report = {
            2, 2, IDS_POLAR_RADIUS, kTagPolarRadius, 0, kSlotPolarRadius, 0};
        plain(IDS_ANGLE, kSlotPolarAngle, kRowW, true, kTagPolarAngle, kTagPolarAngle, kTagPolarRadius).report = {
            3, 3, IDS_PRINT_POLAR_ANGLE, kTagPolarAngle, AngleMode(f), kSlotPolarAngle, 0};
        return;
    }
    int axes[2];
    // Letters other than 'B' and 'C' are read as 'A', so both axes are always set. The test below
    // still withholds the print slots when the letter was not one of the three.
    PlaneLetterAxes(IsOneOf(letter, "BC") ? letter : 'A', axes);
    const bool printed = IsOneOf(letter, "ABC");
    for (int i = 0; i < 2; ++i) {
        ReportedCharacteristic& c = plain(IDS_X + axes[i], axes[i], axes[i], false, 0, axes[i], 0);
        if (printed) c.report = {2 + i, 2 + i, IDS_X + axes[i], axes[i], 0, axes[i], 0};
    }
}

// Where the printed intersection block puts its values: the angle in its plane and its supplement, the
// centre polar or in its plane, and in place of the supplement the position and its angle.
void IntersectionReportSlots(Builder& b, const ent_tp& f, int p) {
    const int mode = AngleMode(f);
    auto place = [&](int slot, int output, UINT label, int tagBit, int angleMode, int tolRow) {
        ReportedCharacteristic* c = b.Find(output);
        if (!c) c = &b.ReportOnly(output, angleMode != 0);
        c->report = {slot, slot, label, tagBit, angleMode, tolRow, 0};
    };
    if (p >= 0) {
        place(2, 4 + p, kSpaceAngleLabels[p], 5 + p, mode, 4 + p);
        place(3, kSlotSupplement + p, IDS_PRINT_SUPPLEMENT, 5 + p, mode, -1);
    }
    if (f.flags.TestBits(Bitflags::Polar)) {
        place(0, kSlotPolarRadius, IDS_POLAR_RADIUS, kTagPolarRadius, 0, kSlotPolarRadius);
        place(1, kSlotPolarAngle, IDS_PRINT_POLAR_ANGLE, kTagPolarAngle, mode, kSlotPolarAngle);
        return;
    }
    if (p >= 0) {
        place(0, p, IDS_X + p, p, 0, p);
        place(1, (p + 1) % 3, IDS_X + (p + 1) % 3, (p + 1) % 3, 0, (p + 1) % 3);
    }
    if (f.flags.TestBits(Bitflags::Bilateral) || !f.IsTolActive(kRowA)) return;
    // The supplement was given slot 3 above, and the true position needs that slot. Its entry
    // stays in the list without a print place.
    if (ReportedCharacteristic* supplement = p >= 0 ? b.Find(kSlotSupplement + p) : nullptr)
        supplement->report.slot = supplement->report.conciseSlot = -1;
    place(3, kSlotTruePosition, IDS_PRINT_POS, kPrintTruePosition, 0, kRowF);
    place(4, kSlotDeviationAngle, IDS_PRINT_POS_ANGLE, kPrintPositionAngle, 0, kSlotDeviationAngle);
    // Runs after the last entry is placed and marks whatever now stands in slots 0 to 2, the plane
    // angle included.
    for (ReportedCharacteristic& c : b.Entries())
        if (c.report.slot >= 0 && c.report.slot <= 2) c.report.rowMode = 1;
}

// A four-point intersect: its centre as coordinates or a position, cartesian or polar, the angle in its
// plane and its supplement, and the true position when letter A is active.
void IntersectionList(Builder& b, const ent_tp& f) {
    const bool coordinates = f.flags.TestBits(Bitflags::Bilateral);
    const bool polar = f.flags.TestBits(Bitflags::Polar);
    const bool letterA = b.Active(kRowA) != 0.0;
    const char letter = f.GetPlaneLetter();
    const int p = IsOneOf(letter, "ABC") ? letter - 'A' : -1;
    auto characteristic = [&](UINT label, int slot, int row, bool angle, int bit) -> auto& {
        return b.CharacteristicAt(f.method, label, 0, slot, row, angle, bit);
    };
    // Valid only while p is 0 or more, because with -1 the sum would name a different output slot.
    // The cartesian branch ensures this through the axis lookup, which succeeds for the same three
    // letters.
    auto supplement = [&] { characteristic(IDS_SUPPLEMENT, kSlotSupplement + p, -1, true, -1); };
    auto positionTolerance = [&] {
        if (!letterA) return;
        b.TruePosition(f.GetTolNominalG(), kRowG);
        b.DeviationAngle();
    };
    if (!polar) {
        int axes[2];
        if (PlaneLetterAxes(letter, axes)) {
            for (int axis : axes) {
                if (coordinates)
                    characteristic(IDS_X + axis, axis, axis, false, axis);
                else
                    b.Position(IDS_X + axis, axis, axis, 3, axis);
            }
            // For letter 'C' p is 2, so this is output slot 6 against row 6 with tag bit 7.
            characteristic(kSpaceAngleLabels[p], 4 + p, kRowI + p, true, 5 + p);
            if (coordinates)
                supplement();
            else
                positionTolerance();
        }
    } else if (coordinates) {
        characteristic(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, false, kTagPolarRadius);
        characteristic(IDS_ANGLE, kSlotPolarAngle, kRowW, true, kTagPolarRadius);
        // Outside the three planes there is no plane angle, and so no supplement of it.
        if (p >= 0) {
            characteristic(kSpaceAngleLabels[p], 4 + p, kRowI, true, 5);
            supplement();
        }
    } else {
        b.Position(IDS_POLAR_RADIUS, kSlotPolarRadius, kRowE, 3, kTagPolarRadius);
        // The SPC word tags this angle by bit 5 and the print word by bit 9. The -1 clears the
        // offset mark.
        Builder::Retag(b.Position(IDS_ANGLE, kSlotPolarAngle, kRowW, 4, kTagPolarAngle), f, 5, kTagPolarAngle, -1);
        if (p >= 0) characteristic(IDS_AXY, 4, kRowI, true, 5);
        positionTolerance();
        if (p >= 0) supplement();
    }
    IntersectionReportSlots(b, f, p);
}

void ConeList(Builder& b, const ent_tp& f) {
    const ConeBlock& cone = f.block.cone;
    const double unit = f.GetUnitFactor();
    // Reads three slots in a row but holds them against rows 0, 1 and 2, the rows of X, Y and Z. X
    // is listed without a tag bit.
    auto point = [&](int firstSlot) {
        b.CharacteristicAt(f.method, IDS_X, 0, firstSlot, 0, false, -1);
        b.CharacteristicAt(f.method, IDS_X + 1, 0, firstSlot + 1, 1, false, 1);
        b.CharacteristicAt(f.method, IDS_X + 2, 0, firstSlot + 2, 2, false, 2);
    };
    switch (cone.coneMode) {
    case 0: {
        // An offset of 0 gives the size at the cone's reference end.
        b.Size(cone.sizeMode, ConeRadiusAtOffset(cone, 0.0));
        ReportedCharacteristic& included =
            b.CharacteristicAt(f.method, IDS_INCLUDED_ANGLE, 0, kSlotIncludedAngle, kSlotIncludedAngle, true, 4);
        // The included angle is tagged for print alone. With its SPC bit at -1 no recipe can match
        // it, so a study value of bit 4 gets a hidden entry.
        included.spcBit = -1;
        included.spcTagged = included.offset = false;
        b.Taper();
        // A cone's rows name its plane by the working plane alone.
        const char letter = f.plane == '2' ? 'A' : f.plane == '6' ? 'B' : f.plane == '4' ? 'C' : 0;
        PiercePointList(b, f, letter, IDS_AXY);
        AttitudeList(b, f, letter, -1, 7);
        // Has to follow the three lists above: it finds their entries and gives them the cone's
        // own places.
        PlainConeReportSlots(b, f);
        break;
    }
    // The printed blocks of the size at an offset and the depth at a size are forms of their own.
    case 1:
        // Clears the print place that Size has just assigned, so the plain block does not pick up
        // this size.
        b.Size(cone.sizeMode, ConeRadiusAtOffset(cone, cone.coneOffset)).report = {};
        b.Text(IDS_OFFSET, unit * cone.coneOffset);
        break;
    case 2: {
        double axisPoint[3];
        // In this mode the field named coneOffset holds a radius. It is passed as one here, and
        // twice its amount is shown as the diameter below.
        const double depth = ConeOffsetAtRadius(cone, cone.coneOffset, std::int16_t(f.pcsSlot), axisPoint);
        // Slot 0 is used for its number and its tolerance row. The value read from it is replaced
        // at once by the computed depth in display units.
        b.CharacteristicAt(0, IDS_EFFECTIVE_DEPTH, 0, 0, 0, false, 0).value = unit * depth;
        b.Text(IDS_DIAMETER, unit * 2.0 * cone.coneOffset);
        break;
    }
    case 3: {
        const bool polar = f.flags.TestBits(Bitflags::Polar);
        if (polar) {
            b.CharacteristicAt(f.method, IDS_POLAR_RADIUS, 0, kSlotPolarRadius, kSlotPolarRadius, false,
                               kTagPolarRadius)
                .report = {0, 0, IDS_POLAR_RADIUS, kTagPolarRadius, 0, kSlotPolarRadius, 0};
            for (int i = 0; i < 3; ++i)
                b.CharacteristicAt(f.method, kSpaceAngleLabels[i], 0, kSlotApexAngle + i, 4 + i, true, 5 + i)
                    .report = {1 + i, 1 + i, kSpaceAngleLabels[i], 5 + i, 0, kSlotApexAngle + i, 0};
        } else {
            point(kSlotApex);
            // Each entry is found again by its slot, since the three were added one after the
            // other and no reference to the first ones would still hold.
            for (int i = 0; i < 3; ++i)
                b.Find(kSlotApex + i)->report = {i, i, IDS_X + UINT(i), i, 0, kSlotApex + i, 0};
        }
        break;
    }
    case 4:
    case 5:
        b.CharacteristicAt(f.method, IDS_TANGENT_RADIUS, 0, kSlotTangentRadius, 3, false, kTagSize);
        // Modes 4 and 5 differ in which ball's centre they list. The rest, including the plain
        // cone's block, is shared.
        point(cone.coneMode == 4 ? kSlotBallPoint1 : kSlotBallPoint2);
        PlainConeReportSlots(b, f);
        break;
    default: break;
    }
}
}  // namespace

// Gives the output slot, the label and the factor from radius to size together, so they cannot
// disagree. Any mode but '2', '4' and '8' is taken as an outside diameter.
SizeLabel SizeLabelOf(char sizeMode) {
    switch (sizeMode) {
    case '2': return {18, IDS_ID, 2.0};
    case '4': return {3, IDS_IR, 1.0};
    case '8': return {3, IDS_OR, 1.0};
    default: return {18, IDS_OD, 2.0};
    }
}

void WrapAnglePair(double& nominal, double& actual) {
    // Acts only when the signs differ and the sizes add up to more than 180 degrees, which means
    // the short way between the angles crosses the ±180 seam. For -170 and 175 the nominal becomes
    // 190 and the deviation -15. For 90 and -80 the sum is 170 and both stay as they are.
    if (std::fabs(nominal) + std::fabs(actual) <= 180.0 || (nominal < 0.0) == (actual < 0.0)) return;
    if (actual > 0.0 && nominal < 0.0)
        nominal += 360.0;
    else if (actual < 0.0 && nominal > 0.0)
        actual += 360.0;
}

// The value comes in display units and the row in table units. The row may be null, and then
// nothing is toleranced. It is also an output: with an A band its plus and minus are overwritten,
// so pass a copy if the original is still needed.
CharacteristicState EvaluateCharacteristic(const ent_tp& feature, UINT labelId, double value, double* row,
                                           bool angle, double unitFactor) {
    CharacteristicState state;
    const bool active = row && row[kActive] != 0.0;
    if (!angle) {
        // Brings the value back to the units of the table and the bands, so the unit factor must
        // not be zero.
        const double v = value / unitFactor;
        const Bands bands = FindBands(feature, int(labelId));
        if (row && bands.a) {
            row[kPlus] = bands.zoneA[1];
            row[kMinus] = bands.zoneA[2];
            row[kFifth] = 1.0;
            if (std::fabs(v) < maxLimit) {
                const double nominal = row[kNominal];
                // Later tests overwrite earlier ones, so the outermost band passed gives the zone.
                // With a nominal of 1.0, an A band of ±0.01 and a B band of ±0.02, 1.015 is in
                // zone 1 and 1.025 in zone 2.
                if (Outside(v, nominal, bands.zoneA)) state.zone = 1;
                if (bands.b && Outside(v, nominal, bands.zoneB)) state.zone = 2;
                if (bands.c && Outside(v, nominal, bands.zoneC)) state.zone = 3;
                state.marker = ZoneMarker(state.zone);
            }
        } else if (active && (v > row[kNominal] + row[kPlus] || v < row[kNominal] + row[kMinus])) {
            state.outOfTolerance = true;
        }
    } else if (active) {
        double n = row[kNominal], a = value;
        // Both angles are brought to the same side of the ±180 seam first. Without this a reading
        // of -179 against a nominal of 179 would fail a tolerance of 3 degrees.
        WrapAnglePair(n, a);
        state.outOfTolerance = a > n + row[kPlus] || a < n + row[kMinus];
    }
    state.toleranced = active;
    return state;
}

// A form value has one upper limit, kept in the nominal column, and no lower one to fail. An A
// band replaces that limit in the caller's row.
CharacteristicState EvaluateFormValue(const ent_tp& feature, UINT labelId, double value, double* row, bool angle,
                                      double unitFactor) {
    CharacteristicState state;
    const double f = angle ? 1.0 : unitFactor;
    if (!angle && row) {
        const double v = value / f;
        const Bands bands = FindBands(feature, int(labelId));
        if (bands.a) {
            row[kNominal] = bands.zoneA[1];
            row[kMinus] = bands.zoneA[2];
            row[kFifth] = 1.0;
            if (std::fabs(v) < maxLimit) {
                if (bands.b && v > bands.zoneB[1]) state.zone = 2;
                if (bands.c && v > bands.zoneC[1]) state.zone = 3;
                state.marker = ZoneMarker(state.zone);
            }
        }
    }
    state.toleranced = row && row[kActive] != 0.0;
    // Unlike the other two evaluations, this one still reports out of tolerance when bands exist.
    // The limit compared is then the A band's, because the row was changed above.
    state.outOfTolerance = state.toleranced && value > f * row[kNominal];
    return state;
}

// The tolerance is both input and output: an A band puts its upper limit there, and the caller
// shows what comes back. The bands are one-sided, since a position error is a distance.
CharacteristicState EvaluateTruePosition(const ent_tp& feature, double value, double& tolerance, double active,
                                         double unitFactor) {
    CharacteristicState state;
    const double v = value / unitFactor;
    const Bands bands = FindBands(feature, kTruePositionKey);
    if (bands.a) {
        tolerance = bands.zoneA[1];
        if (std::fabs(v) < maxLimit) {
            // With an A band of 0.005 and a B band of 0.008, an error of 0.006 gives zone 1 and
            // one of 0.009 gives zone 2.
            if (v > bands.zoneA[1]) state.zone = 1;
            if (bands.b && v > bands.zoneB[1]) state.zone = 2;
            if (bands.c && v > bands.zoneC[1]) state.zone = 3;
            state.marker = ZoneMarker(state.zone);
        }
    }
    state.toleranced = active != 0.0;
    // Beyond a process-control band the zone tells, not the out-of-tolerance count.
    state.outOfTolerance = state.toleranced && v > tolerance && !bands.a;
    return state;
}

// Names the same kinds as the cases in ReportedCharacteristics, so a kind added to one must be
// added to the other. True does not promise entries: a slot of method 'R' with an unlisted method
// number gives none.
bool HasReportedCharacteristics(const ent_tp& f) {
    switch (f.kind) {
    case kKindCircle: case kKindThread: case kKindLine: case kKindPlane: case kKindCylinder: case kKindPoint:
    case kKindSphere: case kKindCone: case kKindAngle: case kKindDistance: case kKindSlot: case kKindBallBar:
        return true;
    default: return false;
    }
}

// The entry point. A builder serves one call, and the list it returns stands on its own, in the
// order the rows are shown, with entries for the block or the SPC study mixed in and marked as not
// in the rows.
std::vector<ReportedCharacteristic> ReportedCharacteristics(const ent_tp& f, const ReportedOptions& options) {
    Builder b(f);
    switch (f.kind) {
    case kKindCircle:
    case kKindThread: CircleList(b, f); break;
    case kKindLine: LineList(b, f); break;
    case kKindPlane: PlaneList(b, f); break;
    case kKindCylinder: CylinderList(b, f); break;
    case kKindPoint: PointList(b, f, options); break;
    case kKindSphere: SphereList(b, f, options); break;
    case kKindCone: ConeList(b, f); break;
    case kKindAngle: AngleList(b, f); break;
    case kKindDistance:
        DistanceRowsList(b, f);
        DistanceReportSlots(b, f);
        break;
    case kKindBallBar:
        // The distance of the two balls, plain: no tag bits, and the block prints no tolerance.
        b.CharacteristicAt(0, IDS_DIST, 0, 0, 0, false, -1).report = {0, 0, IDS_DIST, -1, 0, -1, 0};
        break;
    case kKindSlot:
        // Method 'R' is decided by its method number: 342 is treated as an intersection and 436 as
        // a slot or web. Methods other than 'I', 'O' and 'R' also go to the slot or web list.
        if (f.method == 'I' || (f.method == 'R' && f.methodId == kMethodIntersect))
            IntersectionList(b, f);
        else if (f.method == 'O')
            OvalSlotList(b, f);
        else if (f.method != 'R' || f.methodId == kMethodSlotWeb)
            SlotOrWebList(b, f);
        break;
    default:
        // Other kinds have no rows, but they can still carry SPC values, such as a step's text.
        // They go on with an empty list when those are asked for.
        if (!options.spcValues) return {};
        break;
    }
    // Comes after every row is listed, so that values can join their rows, and before Finish,
    // which empties the builder.
    if (options.spcValues) b.AddSpcValues(SpcRecipes(f, f.GetDisplayPrecision() + options.spcExtraDigits));
    return b.Finish();
}

// A result adds to at most one zone, since the state holds a single number. Zone and out of
// tolerance are counted independently of each other.
void CCharacteristicCounts::Count(const CharacteristicState& state) {
    ++total;
    if (state.outOfTolerance) ++outOfTolerance;
    if (state.zone == 1) ++zone1;
    if (state.zone == 2) ++zone2;
    if (state.zone == 3) ++zone3;
}

void CCharacteristicCounts::Count(const std::vector<ReportedCharacteristic>& characteristics) {
    for (const ReportedCharacteristic& c : characteristics) {
        if (!c.inRows) continue;
        // An ordinary characteristic counts towards the total even without a tolerance, unless its
        // row names an axis or a pierce point beyond reach in place of a value. A true position
        // counts only when toleranced. Position coordinates, headings, texts and the other forms
        // are not counted.
        const bool counted = c.form == CharacteristicForm::Characteristic ? !c.exceedsLimit && !c.parallel
                             : c.form == CharacteristicForm::TruePosition ? c.toleranced
                                                                          : false;
        // The marker text is left empty because the count reads just the verdict and the zone.
        if (counted) Count(CharacteristicState{c.toleranced, c.outOfTolerance, c.zone, CString()});
    }
}
