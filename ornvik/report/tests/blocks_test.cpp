// Step and feature blocks, symbols and row counts.
#include <cmath>
#include "ornvik/model/systemstate.h"
#include "reporttest.h"

namespace {
constexpr int kFull = CInspectionReport::kFullReport;
constexpr int kConcise = CInspectionReport::kConciseReport;

// An OD cone along Z, radius 0.5 narrowing to 0.25.
ent_tp* MakeTaperedCone(int number) {
    // Starts from a circle and turns it into a cone. The block is zeroed first, so fields not set
    // here, such as coneMode, are 0. The axis is 1 long, so the radius falls by 0.25 per unit.
    ent_tp* cone = MakeCircle(number, 1.0, 2.0, 0.0, 0.5);
    cone->kind = kKindCone;
    cone->block.cone = {};
    cone->block.cone.axisEnd[2] = 1.0;
    cone->block.cone.radius1 = 0.5;
    cone->block.cone.radius2 = 0.25;
    cone->block.cone.sizeMode = '6';
    return cone;
}
}  // namespace

// The tests call one print or count function at a time and read the records that the painting left
// on m_device. Begin() starts an empty recording, so a search after it cannot match text from an
// earlier print.
class BlockTest : public ReportTest {
protected:
    std::vector<QString> AllTexts() {
        std::vector<QString> all;
        for (const CPaintRecord* r : Texts()) all.push_back(r->text);
        return all;
    }
    // Matches part of a text, for values printed inside a longer string such as the X, Y and Z of
    // a translation.
    bool HasTextContaining(const QString& part) {
        for (const CPaintRecord* r : Texts())
            if (r->text.contains(part)) return true;
        return false;
    }
};

TEST_F(BlockTest, RotateAboutYPrintsTheNegatedAngle) {
    ent_tp* step = Add(MakeStep(1, 102));
    // The angle is held in radians: 0.5 is 28.6479 degrees, printed with its sign turned. A
    // nonzero entry 1 selects the Y axis; once it is back at 0 the text names the Z axis.
    step->location[1] = 0.5;
    EXPECT_EQ(m_report->PrintRotateStep(&m_dc, -100, *step, kW, kFull), 1);
    EXPECT_TRUE(HasTextContaining("Rotate about the Y Axis -28.6479"));
    Begin();
    step->location[1] = 0.0;
    m_report->PrintRotateStep(&m_dc, -100, *step, kW, kFull);
    EXPECT_TRUE(HasTextContaining("Rotate about the Z Axis 0.0000"));
}

TEST_F(BlockTest, TranslateStepPrintsOneMoreDecimalThanTheDisplay) {
    ent_tp* step = Add(MakeStep(1, 101));
    step->location[0] = 1.25;
    // A precision of 4 has to give five decimals, so 1.25 is printed as 1.25000.
    m_report->m_currentPrecision = 4;
    m_report->PrintTranslateStep(&m_dc, -100, *step, kW, kFull);
    EXPECT_TRUE(HasTextContaining("X: 1.25000,  Y: 0.00000,  Z: 0.00000"));
}

TEST_F(BlockTest, ToleranceSymbolsDrawInABoxExceptSphericityAndUnknownCodes) {
    for (int code : {301, 302, 303, 305, 323, 324, 325, 326, 969}) {
        Begin();
        m_report->DrawToleranceSymbol(&m_dc, kFull, code, kW, 14, -100);
        EXPECT_FALSE(m_device->records.empty()) << code;
    }
    for (int code : {304, 999}) {
        // Needed for each code, because the records left by the loop above would make the empty
        // check fail.
        Begin();
        m_report->DrawToleranceSymbol(&m_dc, kFull, code, kW, 14, -100);
        EXPECT_TRUE(m_device->records.empty()) << code;
    }
    Begin();
    // Code 301 drew its symbol in the full report above, so it is the report kind alone that
    // suppresses it here.
    m_report->DrawToleranceSymbol(&m_dc, kConcise, 301, kW, 14, -100);
    EXPECT_TRUE(m_device->records.empty()) << "the concise report";
}

TEST_F(BlockTest, CylinderWithPositionPrintsEightLinesAndThreeGridLines) {
    ent_tp* cylinder = Add(MakeCircle(1, 1.0, 2.0, 0.0, 0.25));
    cylinder->kind = kKindCylinder;
    cylinder->block.cylinder.radius = 0.25;
    cylinder->block.cylinder.sizeMode = '6';
    cylinder->block.cylinder.axisEnd[2] = 1.0;
    // With bit 0x80 clear and an 'A' tolerance the full block has eight lines. Setting the bit
    // further down brings it to six, with everything else unchanged.
    cylinder->flags.SetBits(0x80, false);
    cylinder->SetTolerance('A', 0.0, 0.01, 0.0, 1, false);
    EXPECT_EQ(m_report->PrintCylinderBlock(&m_dc, -100, 14, 1, *cylinder, kW, kH, kFull), 8);
    EXPECT_TRUE(HasTextContaining("Ax/y"));
    Begin();
    // The concise return value leaves out the first grid line, so three grid lines give 2.
    EXPECT_EQ(m_report->PrintCylinderBlock(&m_dc, -100, 14, 1, *cylinder, kW, kH, kConcise), 2);
    cylinder->flags.SetBits(0x80, true);
    Begin();
    EXPECT_EQ(m_report->PrintCylinderBlock(&m_dc, -100, 14, 1, *cylinder, kW, kH, kFull), 6);
}

TEST_F(BlockTest, AngleSlotsUnwrapAndLengthsCompareAsTheyAre) {
    // A length with nominal -100 and actual 100 is 200 off, out of tolerance.
    ent_tp* point = Add(MakeSphere(1, 100.0, 0.0, 0.0, 0.0));
    point->kind = kKindPoint;
    point->plane = '5';
    // The point block gets the same coordinates as the location, so the actual X is 100 in both.
    for (int k = 0; k < 3; ++k) point->block.point.point[k] = point->location[k];
    point->SetTolerance('X', -100.0, 1.0, -1.0, 1, false);
    m_report->PrintPointBlock(&m_dc, -100, 14, 3, *point, kW, kH, kFull);
    // The deviation is 100 - (-100) = 200, and less the tolerance of 1 that leaves the 199 printed
    // as excess. Wrapped like an angle, the deviation would be 160 and the excess 159.
    EXPECT_EQ(m_report->m_counters[4], 1);
    EXPECT_TRUE(HasTextContaining("199.0000"));
}

TEST_F(BlockTest, RowCounts) {
    ent_tp* compact = Add(MakeStep(1, 103));
    // Bit 0x40 cuts a step down to one row: code 103 counts one row with it and two without it.
    compact->flags.SetBits(0x40, true);
    EXPECT_EQ(m_report->CountReportRows(kFull, *compact), 1);
    EXPECT_EQ(m_report->CountReportRows(kFull, *Add(MakeStep(2, 103))), 2);
    EXPECT_EQ(m_report->CountReportRows(kFull, *Add(MakeStep(3, 200))), 5);
    ent_tp* circle = Add(MakeCircle(4, 1.0, 2.0, 0.0, 0.25));
    EXPECT_EQ(m_report->CountReportRows(kFull, *circle), 4);
    // The four rows are the title and three values. Under the filter only the title and the value
    // tagged by bit 3 remain.
    circle->printFlags.SetWord(1u << 3);
    // This is global state, so it is put back to 0 for whatever runs later. Only EXPECT checks
    // stand in between, so a failing check still reaches the reset.
    systemState.reportTaggedOnly = 1;
    EXPECT_EQ(m_report->CountReportRows(kFull, *circle), 2);
    systemState.reportTaggedOnly = 0;
    ent_tp* line = Add(MakeStep(5, 0));
    line->kind = kKindLine;
    line->methodId = 521;
    EXPECT_EQ(m_report->CountReportRows(kFull, *line), 1);
    // Bit 0x1000 takes the feature out of the count altogether, title included, so it is cleared
    // again before the concise check.
    circle->flags.SetBits(0x1000, true);
    EXPECT_EQ(m_report->CountReportRows(kFull, *circle), 0);
    circle->flags.SetBits(0x1000, false);
    EXPECT_EQ(m_report->CountReportRows(kConcise, *circle), circle->GetReportLineCount(kConcise));
}

TEST_F(BlockTest, ConeTaperByUnitsAndNoTaperInTheConciseReportWithPosition) {
    ent_tp* cone = Add(MakeTaperedCone(1));
    // The expected text is worked out from the value the cone itself returns, times 12 for inches
    // per foot and times 1000 for millimetres per metre. The test therefore checks scaling, label
    // and inch mark, not the geometry of the taper.
    const double taper = cone->GetOutputValue(50, true, false);
    m_report->m_currentPrecision = 4;
    m_report->PrintConeBlock(&m_dc, -100, 14, 1, *cone, kW, kH, kFull);
    EXPECT_TRUE(HasTextContaining(QString::fromStdString(FormatString("%.4f\"", taper * 12))));
    EXPECT_NE(FindText("IN / FT"), nullptr);
    // Bit 0x1 switches to metric. The check below reads the taper from the cone again instead of
    // reusing the value taken before the switch.
    cone->flags.SetBits(0x1, true);
    Begin();
    m_report->PrintConeBlock(&m_dc, -100, 14, 1, *cone, kW, kH, kFull);
    EXPECT_NE(FindText("MM / M"), nullptr);
    EXPECT_NE(FindText(QString::fromStdString(FormatString("%.4f", cone->GetOutputValue(50, true, false) * 1000))),
              nullptr)
        << "a metric taper has no inch mark";
    // Clearing both bits returns the cone to inches and, with the 'A' tolerance, brings in the
    // position. The concise grid then shows Pos and drops Taper.
    cone->flags.SetBits(0x1 | 0x80, false);
    cone->SetTolerance('A', 0.0, 0.01, 0.0, 1, false);
    Begin();
    EXPECT_EQ(m_report->PrintConeBlock(&m_dc, -100, 14, 1, *cone, kW, kH, kConcise), 2);
    EXPECT_EQ(FindText("Taper"), nullptr);
    EXPECT_NE(FindText("Pos"), nullptr);
}

TEST_F(BlockTest, ConeRowsCountItsSizeAngleTaperAxisAndCentre) {
    ent_tp* cone = Add(MakeCircle(1, 1.0, 2.0, 0.0, 0.5));
    cone->kind = kKindCone;
    cone->block.cone = {};
    cone->block.cone.sizeMode = '6';
    // Size, included angle, taper, three axis angles, X and Y, and the title.
    EXPECT_EQ(m_report->CountReportRows(kFull, *cone), 9);
    // In mode 1 the block has a single value, so together with the title there are two rows.
    cone->block.cone.coneMode = 1;
    EXPECT_EQ(m_report->CountReportRows(kFull, *cone), 2);
}

TEST_F(BlockTest, VectorPointPrintsSixLinesAndTwoInTheConciseGrid) {
    ent_tp* point = Add(MakeSphere(1, 1.0, 1.0, 1.0, 0.0));
    point->kind = kKindPoint;
    // Method 'E' makes the point print its direction as well, which the search for "I = "
    // confirms.
    point->method = 'E';
    for (int k = 0; k < 3; ++k) point->block.point.point[k] = 1.0;
    point->block.point.direction[2] = 1.0;
    EXPECT_EQ(m_report->PrintPointBlock(&m_dc, -100, 14, 1, *point, kW, kH, kFull), 6);
    EXPECT_TRUE(HasTextContaining("I = "));
    Begin();
    EXPECT_EQ(m_report->PrintPointBlock(&m_dc, -100, 14, 1, *point, kW, kH, kConcise), 2);
}

namespace {
// One row of the table test below. The fields from kind to subMethodId are copied onto the
// feature, and the rest is what the prints must return and show. The two defaults let a row stop
// after its labels.
struct OtherBlockCase {
    const char* name;
    int kind;
    char method;
    char plane;
    char axis;
    DWORD flags;
    int methodId;
    int subMethodId;
    int wideLines;
    // This cannot be worked out from wideLines: a point along Y with position has 2 and 1, a polar
    // distance in space 4 and 1, an angularity with its zone 5 and 0.
    int conciseResult;
    // Texts that must be found after the full print; those in absent must not be.
    std::vector<const char*> labels;
    std::vector<const char*> absent = {};
    // What the columns above do not set.
    void (*prepare)(ent_tp&) = nullptr;
};

// Turns f into a form result: code selects the tolerance, toleranced is the kind of feature it
// applies to, and location[0] is the measured value. Returns f so that a caller can go on to the
// gdt fields in the same expression.
ent_tp& FormStep(ent_tp& f, int code, int toleranced) {
    f.kind = kKindStep;
    f.block.step.stepCode = std::int16_t(code);
    f.block.step.subKind = std::int16_t(toleranced);
    f.location[0] = 0.0012;
    return f;
}

// A plane held to two reference angles: bits 0x8 and 0x20 of gdtInt[2] call for AX/Y and AZ/X. The
// zone has a length of 2.0 and the given width. Two angles, two zone lines and the result make 5
// lines; a width of 0 removes both zone lines, length included, and leaves 3.
void PlaneAngularity(ent_tp& f, double width) {
    FormStep(f, 324, kKindPlane);
    f.block.step.gdtInt[0] = 16;
    f.block.step.gdtInt[2] = 0x8 | 0x20;
    f.block.step.gdtValue[0] = 30.0;
    f.block.step.gdtValue[1] = 60.0;
    f.block.step.gdtValue[2] = 2.0;
    f.block.step.gdtValue[3] = width;
}

// Mode 1 is printed as a size at an offset and mode 2 as a depth at a diameter. The test loop
// picks the print function by this mode, so it has to be set before printing.
void Cone(ent_tp& f, int mode) {
    ConeBlock& b = f.block.cone;
    b.axisEnd[2] = 1.0;
    b.radius1 = 0.5, b.radius2 = 0.25;
    b.sizeMode = '6';
    b.coneAngle = 28.0;
    b.coneMode = mode;
    b.coneOffset = 0.4;
}

// An intersection whose lines pass each other by 0.0125. The table's point that meets sets auxInt1
// alone and has no Miss line, so 'T' by itself is not enough to get one.
void MissedIntersection(ent_tp& f) {
    f.auxInt1 = 'T';
    f.block.point.extraByte = 1;
    f.block.point.extraValue = 0.0125;
}
}  // namespace

TEST_F(BlockTest, BlocksOfOtherKindsPrintTheirLinesAndCountThem) {
    // Rows that differ in one field show what it does. Bit 0x2 asks for polar output, which needs
    // more than one axis: a distance in XY becomes Pol-R and Pol-A, while the one along X still
    // prints X.
    const OtherBlockCase cases[] = {
        {"line along X in XY", kKindLine, 'M', '2', '4', 0, 0, 0, 3, 0, {"X", "AX/Y", "Sup."}},
        {"3-D line piercing XY", kKindLine, 'M', '5', 'A', 0, 0, 0, 5, 1, {"X", "Y", "Ax/y", "AY/Z", "AZ/X"}},
        {"projected line", kKindLine, 'P', '2', '4', 0, 0, 0, 0, 0, {}},
        {"digitised line", kKindLine, 'M', '2', '4', 0, 521, 0, 0, 0, {}},
        {"angle in space", kKindAngle, 'C', '5', 0, 0, 0, 0, 1, 0, {"Theta"}},
        {"angle in YZ, degrees-minutes-seconds flag", kKindAngle, 'C', 'B', 0, 0x800, 0, 0, 1, 0, {"AY/Z"}},
        {"projection angles", kKindAngle, 'C', '5', 0, 0, 0, 684, 3, 0, {"AX/Y", "AY/Z", "AZ/X"}},
        {"distance between centres", kKindDistance, 'e', '5', 0, 0, 0, 0, 1, 0, {"Dist"}},
        {"distance by its description", kKindDistance, 'd', '5', 0, 0, 2461, 0, 3, 0, {"Ave Dia", "Min", "Max"}},
        {"polar distance in space", kKindDistance, 'C', '5', 0, 0x2, 0, 0, 4, 1, {"Pol-R", "AX/Y", "AY/Z", "AZ/X"}},
        {"polar distance in XY", kKindDistance, 'C', 'A', 0, 0x2, 0, 0, 2, 0, {"Pol-R", "Pol-A"}},
        {"polar distance along X", kKindDistance, 'C', '4', 0, 0x2, 0, 0, 1, 0, {"X"}},
        {"distance in ZX", kKindDistance, 'C', 'C', 0, 0, 0, 0, 2, 0, {"Z", "X"}},
        {"slot along Y", kKindSlot, 'M', '2', 0, 0, 0, 0, 2, 0, {"Y", "Width"}},
        {"oval slot in YZ", kKindSlot, 'O', 'B', 0, 0, 0, 0, 4, 1, {"Width", "Ext. Len.", "Y", "Z"}},
        {"polar oval slot", kKindSlot, 'O', '2', 0, 0x2, 0, 0, 4, 1, {"Pol-R", "Pol-A"}},
        {"intersection in XY", kKindSlot, 'I', '2', 0, 0, 0, 0, 4, 1, {"X", "Y", "AX/Y", "Sup."}},
        {"compact slot", kKindSlot, 'M', '2', 0, 0x40, 0, 0, 0, 0, {}},
        {"flatness", kKindStep, 0, 0, 0, 0, 0, 0, 1, 0, {}, {"Zone L."},
         [](ent_tp& f) { FormStep(f, 303, kKindPlane); }},
        {"angularity of a line in XY", kKindStep, 0, 0, 0, 0, 0, 0, 3, 0, {"AX/Y", "Zone L."}, {},
         [](ent_tp& f) {
             // A line takes its reference angle from gdtInt[1], where a plane uses gdtInt[2]. The
             // value 8 gives AX/Y, and angle, zone length and result make the three lines.
             FormStep(f, 324, kKindLine).block.step.gdtInt[1] = 8;
             f.block.step.gdtValue[2] = 1.5;
         }},
        {"angularity of a plane to YZ with its zone", kKindStep, 0, 0, 0, 0, 0, 0, 5, 0,
         {"AX/Y", "AZ/X", "Zone L.", "Zone W."}, {"AY/Z"}, [](ent_tp& f) { PlaneAngularity(f, 0.5); }},
        {"angularity of a plane with a zero zone width", kKindStep, 0, 0, 0, 0, 0, 0, 3, 0, {"AX/Y", "AZ/X"},
         {"Zone L.", "Zone W."}, [](ent_tp& f) { PlaneAngularity(f, 0.0); }},
        {"angularity of a cylinder to XY", kKindStep, 0, 0, 0, 0, 0, 0, 3, 0, {"AY/Z", "Zone L."}, {"AZ/X"},
         [](ent_tp& f) {
             // Only one angle is called for here, since bit 0x10 of gdtInt[2] stands for AY/Z.
             // With the zone length and the result that makes three lines.
             FormStep(f, 324, kKindCylinder).block.step.gdtInt[0] = 8;
             f.block.step.gdtInt[2] = 0x10;
         }},
        {"perpendicularity over a length", kKindStep, 0, 0, 0, 0, 0, 0, 2, 0, {"Zone L."}, {},
         [](ent_tp& f) { FormStep(f, 326, kKindPlane).block.step.gdtValue[2] = 0.75; }},
        {"parallelism", kKindStep, 0, 0, 0, 0, 0, 0, 1, 0, {}, {"Zone L."},
         [](ent_tp& f) { FormStep(f, 325, kKindPlane); }},
        {"cone size at an offset", kKindCone, 'M', '2', 0, 0, 0, 0, 1, 0, {"OD", "Offset"}, {"Inc-A", "Taper"},
         [](ent_tp& f) { Cone(f, 1); }},
        {"cone depth at a diameter", kKindCone, 'M', '2', 0, 0, 0, 0, 1, 0, {"Depth", "D"}, {"OD"},
         [](ent_tp& f) { Cone(f, 2); }},
        {"compact cone at an offset", kKindCone, 'M', '2', 0, 0x40, 0, 0, 0, 0, {}, {}, [](ent_tp& f) { Cone(f, 1); }},
        {"intersection point in XY that misses", kKindPoint, 'C', 'A', 0, 0, 0, 0, 3, 0, {"X", "Y", "Miss"}, {},
         MissedIntersection},
        {"intersection point in XY that meets", kKindPoint, 'C', 'A', 0, 0, 0, 0, 2, 0, {"X", "Y"}, {"Miss"},
         [](ent_tp& f) { f.auxInt1 = 'T'; }},
        {"3-D intersection point that misses", kKindPoint, 'C', '5', 0, 0, 0, 0, 4, 1, {"X", "Y", "Z", "Miss"}, {},
         MissedIntersection},
        {"polar 3-D intersection point that misses", kKindPoint, 'C', '5', 0, 0x2, 0, 0, 5, 1,
         {"Pol-R", "AX/Y", "AY/Z", "AZ/X", "Miss"}, {}, MissedIntersection},
        {"3-D intersection point with position that misses", kKindPoint, 'C', '5', 0, 0, 0, 0, 5, 1,
         {"X", "Y", "Z", "Pos", "Miss"}, {"Pos-A"},
         [](ent_tp& f) {
             // The angle of the position gives way to the miss: X, Y, Z, Pos and Miss make the
             // five lines, without Pos-A.
             MissedIntersection(f);
             f.SetTolerance('A', 0.0, 0.01, 0.0, 1, false);
             f.flags.SetBits(0x80, false);
         }},
        {"polar point in XY with position, coordinates flag set", kKindPoint, 'M', 'A', 0, 0x2, 0, 0, 4, 1,
         {"Pol-R", "Pol-A", "Pos", "Pos-A"}, {},
         [](ent_tp& f) {
             f.SetTolerance('A', 0.0, 0.01, 0.0, 1, false);
             // Even with this bit set, the point keeps its two polar coordinates next to the two
             // position lines, four in all.
             f.flags.SetBits(0x80, true);
         }},
        {"point along Y with position", kKindPoint, 'M', '9', 0, 0, 0, 0, 2, 1, {"Y", "Pos"}, {"Pos-A"},
         [](ent_tp& f) {
             // Along a single axis the position has no angle, so there are two lines. The concise
             // result is still 1, because Pos goes onto a second grid line.
             f.SetTolerance('A', 0.0, 0.01, 0.0, 1, false);
             f.flags.SetBits(0x80, false);
         }},
    };
    int number = 0;
    for (const OtherBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new feature with its own number, so nothing set by an earlier row
        // carries over.
        ent_tp* f = Add(MakeStep(++number, 0));
        f->kind = std::int16_t(c.kind);
        f->method = c.method;
        f->plane = c.plane;
        f->axisCode = c.axis;
        f->flags.SetBits(c.flags, true);
        f->methodId = c.methodId;
        f->subMethodId = c.subMethodId;
        if (c.kind == kKindSlot) f->block.slot = {'1', '9', {0.0, 0.5, 0.0}, {0.0, 0.0, 0.0}};
        if (c.prepare) c.prepare(*f);
        // Prints the feature on a new recording and returns what the print function returned.
        // Cones are told apart by coneMode and slots by method, where anything other than 'O' and
        // 'I' goes to PrintSlotBlock.
        auto print = [&](int kind) {
            Begin();
            switch (c.kind) {
            case kKindStep: return m_report->PrintFormToleranceBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind);
            case kKindPoint: return m_report->PrintPointBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind);
            case kKindCone:
                return f->block.cone.coneMode == 1
                           ? m_report->PrintConeSizeAtOffsetBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind)
                           : m_report->PrintConeDepthAtSizeBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind);
            case kKindLine: return m_report->PrintLineBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind);
            case kKindAngle: return m_report->PrintAngleBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind);
            case kKindDistance: return m_report->PrintDistanceBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind);
            default:
                return c.method == 'O'   ? m_report->PrintOvalSlotBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind)
                       : c.method == 'I' ? m_report->PrintIntersectionBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind)
                                         : m_report->PrintSlotBlock(&m_dc, -100, 14, 1, *f, kW, kH, kind);
            }
        };
        EXPECT_EQ(print(kFull), c.wideLines);
        // The labels have to be looked up before the concise print, because that call begins a new
        // recording and the texts of the full report would be gone.
        for (const char* label : c.labels) EXPECT_NE(FindText(label), nullptr) << label;
        for (const char* label : c.absent) EXPECT_EQ(FindText(label), nullptr) << label;
        if (c.wideLines > 0) {
            // The extra row is the title. Cases that print no lines are left out of this
            // comparison.
            EXPECT_EQ(m_report->CountReportRows(kFull, *f), c.wideLines + 1);
        }
        EXPECT_EQ(print(kConcise), c.conciseResult);
    }
}

TEST_F(BlockTest, ARecalledSlotOfAnotherConstructionHasNoRows) {
    ent_tp* f = Add(MakeStep(1, 0));
    f->kind = kKindSlot;
    f->method = 'R';
    f->plane = '2';
    EXPECT_EQ(m_report->CountReportRows(kFull, *f), 0);
    // Method 'R' alone gives no rows. With methodId 436 the feature counts like an ordinary slot,
    // two values under the title.
    f->methodId = 436;
    f->block.slot.approach1 = '4';
    EXPECT_EQ(m_report->CountReportRows(kFull, *f), 3);
}

TEST_F(BlockTest, APlaneInWorkingPlaneZXPrintsItsOwnAngleInLowerCaseOnlyInTheFullReport) {
    // The normal runs along Y, square to the ZX plane. The full block has four lines with the
    // extra angle; the concise one leaves that angle out and stays on the first grid line, hence
    // 0.
    const double origin[3] = {0.0, 0.0, 0.0}, normal[3] = {0.0, 1.0, 0.0};
    ent_tp* plane = Add(MakePlane(1, origin, normal, '4'));
    EXPECT_EQ(m_report->PrintPlaneBlock(&m_dc, -100, 14, 1, *plane, kW, kH, kFull), 4);
    EXPECT_NE(FindText("Ay/z"), nullptr);
    Begin();
    EXPECT_EQ(m_report->PrintPlaneBlock(&m_dc, -100, 14, 1, *plane, kW, kH, kConcise), 0);
    EXPECT_EQ(FindText("Ay/z"), nullptr);
    EXPECT_NE(FindText("AZ/X"), nullptr);
}

TEST_F(BlockTest, ABallBarRecordPrintsItsDistanceUnlessTheTagFilterLeavesItOut) {
    ent_tp* f = Add(MakeStep(1, 0));
    f->kind = kKindBallBar;
    EXPECT_EQ(m_report->PrintType1000Block(&m_dc, -100, *f, kW, kFull), 1);
    EXPECT_NE(FindText("Dist"), nullptr);
    // Nothing on this record is tagged, so the filter removes the whole block and the function
    // draws nothing at all.
    systemState.reportTaggedOnly = 1;
    Begin();
    EXPECT_EQ(m_report->PrintType1000Block(&m_dc, -100, *f, kW, kFull), 0);
    EXPECT_TRUE(Texts().empty());
    systemState.reportTaggedOnly = 0;
}

// The page break leaves room for the title and the distance the block prints.
TEST_F(BlockTest, ABallBarRecordCountsTheRowsItsBlockPrints) {
    ent_tp* f = Add(MakeStep(1, 0));
    f->kind = kKindBallBar;
    EXPECT_EQ(m_report->CountReportRows(kFull, *f), 1 + m_report->PrintType1000Block(&m_dc, -100, *f, kW, kFull));
    // The fixed number is checked as well, since the comparison above would also hold if count and
    // print were wrong by the same amount.
    EXPECT_EQ(m_report->CountReportRows(kFull, *f), 2);
    systemState.reportTaggedOnly = 1;
    // Zero and not one: an untagged record loses its title row too, whereas a feature with a
    // tagged value keeps it.
    EXPECT_EQ(m_report->CountReportRows(kFull, *f), 0);
    systemState.reportTaggedOnly = 0;
}

TEST_F(BlockTest, AFormResultIsTestedFromZeroToItsToleranceUnderItsSymbol) {
    ent_tp* step = Add(MakeStep(1, 303));
    step->location[0] = 0.0012;
    // For a form result the tolerance goes in the argument that holds the nominal elsewhere, and
    // both limits stay 0. The result of 0.0012 is over 0.001 by 0.0002.
    step->SetTolerance('X', 0.001, 0.0, 0.0, 1, false);
    m_report->m_currentPrecision = 4;
    EXPECT_EQ(m_report->PrintFormToleranceBlock(&m_dc, -100, 14, 1, *step, kW, kH, kFull), 1);
    EXPECT_EQ(m_report->m_counters[0], 1);
    EXPECT_EQ(m_report->m_counters[4], 1);
    EXPECT_NE(FindText("0.0012\""), nullptr);
    EXPECT_NE(FindText("0.0010"), nullptr) << "the tolerance";
    const CPaintRecord* excess = FindText("0.0002");
    ASSERT_NE(excess, nullptr) << "the result less the tolerance";
    EXPECT_EQ(excess->pen, QColor(192, 0, 0));
    // The symbol counts as present if some record other than text lies between 22 and 26 percent
    // of the page width and within the first line, from 100 to 114. The extra unit on each side
    // allows for rounding.
    bool boxed = false;
    for (const CPaintRecord& r : m_device->records)
        boxed = boxed || (r.kind != CPaintRecord::Text && r.rect.left() >= std::floor(0.22 * kW) - 1 &&
                          r.rect.right() <= std::floor(0.26 * kW) + 1 && r.rect.top() >= 99 && r.rect.top() <= 115);
    EXPECT_TRUE(boxed) << "the flatness symbol on the result's line";
    step->location[0] = 0.0008;
    Begin();
    m_report->PrintFormToleranceBlock(&m_dc, -100, 14, 1, *step, kW, kH, kFull);
    // Begin() clears the drawing but not the counters, so the second result raises the number
    // checked to 2 while the number out of tolerance stays at 1.
    EXPECT_EQ(m_report->m_counters[0], 2);
    EXPECT_EQ(m_report->m_counters[4], 1) << "within its tolerance";
}

TEST_F(BlockTest, TheAngleAndZoneOfAnAngularityResultComeAboveTheResult) {
    ent_tp* step = Add(MakeStep(1, 324));
    step->block.step.subKind = kKindLine;
    // For a line the value 16 selects AY/Z, where 8 selected AX/Y in the table above.
    step->block.step.gdtInt[1] = 16;
    step->block.step.gdtValue[0] = 30.0;
    step->block.step.gdtValue[2] = 1.5;
    step->location[0] = 0.0012;
    m_report->m_currentPrecision = 4;
    EXPECT_EQ(m_report->PrintFormToleranceBlock(&m_dc, -100, 14, 1, *step, kW, kH, kFull), 3);
    const CPaintRecord* angle = FindText("AY/Z");
    const CPaintRecord* zone = FindText("Zone L.");
    const CPaintRecord* result = FindText("0.0012\"");
    ASSERT_TRUE(angle && zone && result);
    // From top to bottom come angle, zone and result, each one line height of 14 apart, with one
    // unit allowed for rounding.
    EXPECT_NEAR(zone->rect.top() - angle->rect.top(), 14.0, 1.0);
    EXPECT_NEAR(result->rect.top() - zone->rect.top(), 14.0, 1.0);
    EXPECT_TRUE(HasTextContaining("°")) << "the angle in decimal degrees";
    EXPECT_NE(FindText("1.5000\""), nullptr);
    Begin();
    EXPECT_EQ(m_report->PrintFormToleranceBlock(&m_dc, -100, 14, 1, *step, kW, kH, kConcise), 0);
    EXPECT_EQ(FindText("Zone L."), nullptr) << "the concise report shows the result only";
}

TEST_F(BlockTest, ConeFormsPrintWhatTheirValueWasTakenAtOnTheHeaderLine) {
    ent_tp* cone = Add(MakeCone(1, '2', 1, 0.4));
    // The nominal is a diameter although the tolerance has the letter 'R': the printed 0.8 is 0.01
    // away from 0.79, ten times the limit of 0.001.
    cone->SetTolerance('R', 0.79, 0.001, -0.001, 1, false);
    m_report->m_currentPrecision = 4;
    EXPECT_EQ(m_report->PrintConeSizeAtOffsetBlock(&m_dc, -100, 14, 1, *cone, kW, kH, kFull), 1);
    const CPaintRecord* size = FindText("0.8000\"");
    const CPaintRecord* offset = FindText("Offset");
    ASSERT_TRUE(size && offset) << "the diameter where the radius has gone from 0.5 to 0.4";
    // The offset stands one line above the size, beside the title, which is why the full print
    // returns 1 although it shows two values.
    EXPECT_NEAR(size->rect.top() - offset->rect.top(), 14.0, 2.0);
    EXPECT_NE(FindText("0.4000\""), nullptr);
    EXPECT_EQ(m_report->m_counters[4], 1) << "0.8 against 0.79 +- 0.001";
    Begin();
    EXPECT_EQ(m_report->PrintConeSizeAtOffsetBlock(&m_dc, -100, 14, 1, *cone, kW, kH, kConcise), 0);
    ASSERT_NE(FindText("Offset"), nullptr);
    EXPECT_NEAR(FindText("Offset")->rect.top(), FindText("OD")->rect.top(), 2.0) << "on the same grid line";
    // The same relation read the other way round: here the diameter of 0.8 is given and the depth
    // of 0.4 is the result, so both numbers appear again with their roles swapped.
    ent_tp* depth = Add(MakeCone(2, '2', 2, 0.4));
    Begin();
    EXPECT_EQ(m_report->PrintConeDepthAtSizeBlock(&m_dc, -100, 14, 1, *depth, kW, kH, kFull), 1);
    EXPECT_NE(FindText("0.4000\""), nullptr) << "the radius is 0.4 at 0.4 along the axis";
    EXPECT_NE(FindText("0.8000\""), nullptr) << "the diameter";
    systemState.reportTaggedOnly = 1;
    Begin();
    EXPECT_EQ(m_report->PrintConeDepthAtSizeBlock(&m_dc, -100, 14, 1, *depth, kW, kH, kFull), 0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(m_report->CountReportRows(kFull, *depth), 0);
    systemState.reportTaggedOnly = 0;
}

TEST_F(BlockTest, TheMissOfAnIntersectionIsNeverPrintedUnderTheTagFilter) {
    ent_tp* point = Add(MakeFeature(1, kKindPoint, 'A', 1.0, 2.0, 0.0));
    point->method = 'C';
    MissedIntersection(*point);
    m_report->m_currentPrecision = 4;
    EXPECT_EQ(m_report->PrintPointBlock(&m_dc, -100, 14, 1, *point, kW, kH, kFull), 3);
    EXPECT_NE(FindText("0.0125\""), nullptr);
    // All sixteen low tag bits are set, so X and Y pass the filter. The miss is dropped even so,
    // which leaves two lines printed and three rows counted.
    point->printFlags.SetWord(0xFFFF);
    systemState.reportTaggedOnly = 1;
    Begin();
    EXPECT_EQ(m_report->PrintPointBlock(&m_dc, -100, 14, 1, *point, kW, kH, kFull), 2);
    EXPECT_EQ(FindText("Miss"), nullptr);
    EXPECT_EQ(m_report->CountReportRows(kFull, *point), 3);
    systemState.reportTaggedOnly = 0;
}

TEST_F(BlockTest, AMissThatTakesTheSlotOfAnAngleIsPrintedAsALength) {
    ent_tp* point = Add(MakeFeature(1, kKindPoint, '3', 1.0, 2.0, 3.0));
    point->method = 'C';
    MissedIntersection(*point);
    // With a position present, the miss uses the place that would otherwise hold Pos-A. It must
    // still be formatted as a length, 0.0125 with an inch mark, and not as an angle.
    point->SetTolerance('A', 0.0, 0.01, 0.0, 1, false);
    point->flags.SetBits(0x80, false);
    m_report->m_currentPrecision = 4;
    m_report->PrintPointBlock(&m_dc, -100, 14, 1, *point, kW, kH, kFull);
    EXPECT_NE(FindText("Pos"), nullptr);
    EXPECT_NE(FindText("Miss"), nullptr);
    EXPECT_EQ(FindText("Pos-A"), nullptr);
    EXPECT_NE(FindText("0.0125\""), nullptr);
}

// The page breaks reserve what the block prints: a cone's untagged taper under the print-tag filter, and
// an apex without the position the apex form never prints.
TEST_F(BlockTest, AConeCountsTheRowsItsBlockPrints) {
    ent_tp* cone = Add(MakeTaperedCone(1));
    // Only the size is tagged. The taper follows it without a tag of its own, so both the print
    // and the count have to include it.
    cone->printFlags.SetBits(1u << 3, true);
    systemState.reportTaggedOnly = 1;
    EXPECT_EQ(m_report->CountReportRows(kFull, *cone),
              m_report->PrintConeBlock(&m_dc, -100, 14, 1, *cone, kW, kH, kFull) + 1);
    EXPECT_EQ(m_report->CountReportRows(kFull, *cone), 3) << "the title, the tagged size and the taper";
    systemState.reportTaggedOnly = 0;
    // Mode 3 is the apex form. The position is enabled as in the other tests, with bit 0x80 clear
    // and an 'A' tolerance, and must still add nothing to the three printed lines.
    cone->block.cone.coneMode = 3;
    cone->flags.SetBits(0x80, false);
    cone->SetTolerance('A', 0.0, 0.01, 0.0, 1, false);
    Begin();
    const int printed = m_report->PrintConeBlock(&m_dc, -100, 14, 1, *cone, kW, kH, kFull);
    EXPECT_EQ(printed, 3);
    EXPECT_EQ(m_report->CountReportRows(kFull, *cone), printed + 1);
}
