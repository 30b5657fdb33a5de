// The reported characteristics of generated circles, lines, slots, ball bars, planes, cylinders, points,
// spheres, cones, angles and distances: which values a feature lists in which order, with which labels,
// tags and tolerance state, and where the printed block puts them.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>
#include "modelfixture.h"
#include "ornvik/model/reportedcharacteristics.h"
#include "ornvik/model/systemstate.h"

namespace {
// Label ids the entries are compared with. The projected angles have two ids each, and the plane
// or axis decides between them: a measured plane along Z gets IDS_AXY_LOWER, one along Y gets
// IDS_AZX_LOWER.
constexpr UINT IDS_X = 1039, IDS_Y = 1040, IDS_Z = 1041, IDS_ID = 1314, IDS_OD = 1315, IDS_POLAR_RADIUS = 1316;
constexpr UINT IDS_ANGLE = 1093, IDS_PIERCE_POINT = 1096, IDS_ATTITUDE = 1216, IDS_TRUE_POSITION = 615;
constexpr UINT IDS_POS_ANGLE = 1392, IDS_AXY = 1202, IDS_AZX = 1203, IDS_AYZ = 1204, IDS_AXY_LOWER = 1217;
constexpr UINT IDS_AYZ_LOWER = 1218, IDS_SUPPLEMENT = 4717;
constexpr UINT IDS_AZX_LOWER = 1219, IDS_MISS = 4701, IDS_PARALLEL_DEVIATION = 4703, IDS_PERPENDICULAR = 4704;
using Form = CharacteristicForm;

// One expected entry: its form, output slot, results label, listed by the rows, and its printed slot.
struct Entry {
    // For a heading this is the one field that is compared; the others are placeholders there.
    Form form;
    int output;
    UINT label;
    // False marks an entry that exists for the printed block alone.
    bool inRows;
    // -1 means that the printed block leaves the entry out.
    int printedSlot;
};

struct Case {
    const char* name;
    // A plain function pointer, so the case lambdas must not capture anything. The feature it
    // returns belongs to the caller.
    ent_tp* (*make)();
    std::vector<Entry> entries;
};

// A measured feature of the kind in the plane.
ent_tp* NewFeature(std::int16_t kind, char plane) {
    // Sets method 'M' as a default that a caller may replace, as Slot does. The other fields are
    // left to the constructor of ent_tp.
    auto* f = new ent_tp;
    f->kind = kind;
    f->plane = plane;
    f->method = 'M';
    return f;
}

// The centre goes into both the location and the circle block. Radius 0.25 is listed as a diameter
// of 0.5, which matches the 'R' nominal exactly, so the size starts out in tolerance.
ent_tp* Circle(char plane, DWORD flags) {
    ent_tp* f = NewFeature(kKindCircle, plane);
    f->location[0] = 1.0, f->location[1] = 2.0;
    f->block.circle.centre[0] = 1.0, f->block.circle.centre[1] = 2.0;
    f->block.circle.normal[2] = 1.0;
    f->block.circle.radius = 0.25;
    f->block.circle.sizeMode = '2';
    f->flags.SetBits(flags, true);
    f->SetTolerance('R', 0.5, 0.001, -0.001, 1, false);
    return f;
}

// Nominal position (0.9, 2.0), position tolerance 0.01.
ent_tp* Positioned(ent_tp* f) {
    // Changes the feature it is given and returns the same pointer, so it can wrap any of the
    // builders. For the circle at (1.0, 2.0) the centre is then 0.1 off in X and exact in Y.
    f->SetTolerance('X', 0.9, 0.0, 0.0, 1, false);
    f->SetTolerance('Y', 2.0, 0.0, 0.0, 1, false);
    f->SetTolerance('A', 0.01, 0.0, 0.0, 1, false);
    return f;
}

// A line from start to end (machine coordinates), pierced by axis code in the plane.
ent_tp* Line(char plane, char axisCode, std::initializer_list<double> start, std::initializer_list<double> end) {
    // Both lists must hold three values: the copies take their length from the list, and the
    // targets hold one point. The start doubles as the location, which is where the tests look for
    // the pierce point. The axis code may be a letter, a digit character or a plain number such as
    // 1.
    ent_tp* f = NewFeature(kKindLine, plane);
    f->axisCode = axisCode;
    std::copy(start.begin(), start.end(), f->block.line.start);
    std::copy(end.begin(), end.end(), f->block.line.end);
    std::copy(start.begin(), start.end(), f->location);
    return f;
}

// The method decides which list comes out: 'M' gives a location and width, 'O' a width, length and
// centre, 'I' a centre with an angle. The three coordinates differ, so a value read from the wrong
// axis shows.
ent_tp* Slot(char method, char plane, DWORD flags) {
    ent_tp* f = NewFeature(kKindSlot, plane);
    f->method = method;
    f->location[0] = 1.0, f->location[1] = 2.0, f->location[2] = 3.0;
    f->flags.SetBits(flags, true);
    return f;
}

// The one code serves as plane and axis alike. The pierce value along Z is z, which a test can
// push beyond the reporting limit.
ent_tp* Plane(char axisCode, double z) {
    ent_tp* f = NewFeature(kKindPlane, axisCode);
    f->axisCode = axisCode;
    f->location[2] = f->block.plane.point[2] = z;
    f->block.plane.normal[2] = 1.0;
    return f;
}

// Radius 0.5, so the listed size is the diameter 1.0.
ent_tp* Cylinder(char plane) {
    ent_tp* f = NewFeature(kKindCylinder, plane);
    f->location[0] = 3.0, f->location[1] = 2.0;
    f->block.cylinder.radius = 0.5;
    f->block.cylinder.sizeMode = '6';
    return f;
}

// Writes 1, 2, 3 into the location, the point and the raw point alike, so the three agree
// whichever one a value is read from.
ent_tp* Point(char plane, DWORD flags) {
    ent_tp* f = NewFeature(kKindPoint, plane);
    for (int k = 0; k < 3; ++k) f->location[k] = f->block.point.point[k] = f->block.point.rawPoint[k] = 1.0 + k;
    f->flags.SetBits(flags, true);
    return f;
}

// The 'A' zone alone, without nominal X and Y, is enough to get a true position listed.
ent_tp* PositionedPoint(char plane) {
    ent_tp* f = Point(plane, 0);
    f->SetTolerance('A', 0.01, 0.0, 0.0, 1, false);
    return f;
}

ent_tp* Sphere(DWORD flags) {
    ent_tp* f = NewFeature(kKindSphere, '5');
    f->block.sphere.radius = 0.75;
    f->block.sphere.sizeMode = '6';
    f->flags.SetBits(flags, true);
    return f;
}

// The axis runs from z = 0 to z = 1 while the radius falls from 0.5 to 0.25. The mode picks the
// form that is listed: 0 the full cone, 1 a size at an offset, 3 the apex, 4 a test-ball form.
ent_tp* Cone(char plane, int mode) {
    ent_tp* f = NewFeature(kKindCone, plane);
    f->block.cone.axisEnd[2] = 1.0;
    f->block.cone.radius1 = 0.5;
    f->block.cone.radius2 = 0.25;
    f->block.cone.sizeMode = '6';
    f->block.cone.coneMode = std::int16_t(mode);
    return f;
}

// Sub-method 684 asks for all three projections; with 0 the plane decides between one projection
// and the angle between the features.
ent_tp* Angle(char plane, int subMethod) {
    ent_tp* f = NewFeature(kKindAngle, plane);
    f->subMethodId = subMethod;
    return f;
}

// The method id 2461 turns up again as the label of the averaged diameter.
ent_tp* Distance(char method, char plane, DWORD flags) {
    auto* f = new ent_tp;
    f->kind = kKindDistance;
    f->method = method;
    f->plane = plane;
    f->methodId = 2461;
    f->flags.SetBits(flags, true);
    return f;
}

// The size entry that opens every circle case, always in the first printed slot.
const Entry kId{Form::Characteristic, 18, IDS_ID, true, 0};
// Headings carry no output and no printed slot. The two constants are equal in content and differ
// just in name, to show which heading a case expects.
const Entry kPierce{Form::Heading, -1, 0, true, -1}, kAttitude{Form::Heading, -1, 0, true, -1};

class ReportedCharacteristicsTest : public ModelTest {
protected:
    static void ExpectEntries(const Case& c) {
        ent_tp* f = c.make();
        const std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
        // The sizes must agree before the loop, which uses the index of one list to read the
        // other. A failed assertion leaves this helper only, so the remaining cases of the calling
        // test still run.
        ASSERT_EQ(list.size(), c.entries.size()) << c.name;
        for (size_t i = 0; i < list.size(); ++i) {
            const Entry& e = c.entries[i];
            EXPECT_EQ(list[i].form, e.form) << c.name << " entry " << i;
            if (e.form == Form::Heading) continue;
            EXPECT_EQ(list[i].output, e.output) << c.name << " entry " << i;
            EXPECT_EQ(list[i].label, e.label) << c.name << " entry " << i;
            EXPECT_EQ(list[i].inRows, e.inRows) << c.name << " entry " << i;
            EXPECT_EQ(list[i].report.slot, e.printedSlot) << c.name << " entry " << i;
        }
        delete f;
    }
};
}  // namespace

TEST_F(ReportedCharacteristicsTest, CirclesListSizeThenCentreThenPositionByTheirFormat) {
    // Without Bilateral the centre is listed in position form, followed by the true position and
    // its angle; with it the centre becomes plain coordinates and those two drop out. The plane
    // sets the order of the axes, so '4' gives Z before X. The slots follow the order of listing,
    // not the output number.
    const Case cases[] = {
        {"XY position", [] { return Positioned(Circle('2', 0)); },
         {kId, {Form::Position, 0, IDS_X, true, 1}, {Form::Position, 1, IDS_Y, true, 2},
          {Form::TruePosition, 8, IDS_TRUE_POSITION, true, 3}, {Form::DeviationAngle, 12, IDS_POS_ANGLE, true, 4}}},
        {"XY coordinates", [] { return Circle('2', Bitflags::Bilateral); },
         {kId, {Form::Characteristic, 0, IDS_X, true, 1}, {Form::Characteristic, 1, IDS_Y, true, 2}}},
        {"ZX coordinates", [] { return Circle('4', Bitflags::Bilateral); },
         {kId, {Form::Characteristic, 2, IDS_Z, true, 1}, {Form::Characteristic, 0, IDS_X, true, 2}}},
        // The rows label the polar angle AXY; the printed block has a polar angle of its own.
        {"XY polar", [] { return Circle('2', Bitflags::Polar); },
         {kId, {Form::Position, 13, IDS_POLAR_RADIUS, true, 1}, {Form::Position, 16, IDS_AXY, true, 2},
          {Form::TruePosition, 8, IDS_TRUE_POSITION, true, -1}, {Form::DeviationAngle, 12, IDS_POS_ANGLE, true, -1}}},
        {"polar coordinates", [] { return Circle('2', Bitflags::Polar | Bitflags::Bilateral); },
         {kId, {Form::Characteristic, 13, IDS_POLAR_RADIUS, true, 1}, {Form::Characteristic, 16, IDS_ANGLE, true, 2}}},
        // A 3-D circle lists its centre in the rows only; the block prints the position and its angle.
        {"3-D position", [] { return Positioned(Circle('5', 0)); },
         {kId, {Form::Characteristic, 0, IDS_X, true, -1}, {Form::Characteristic, 1, IDS_Y, true, -1},
          {Form::Characteristic, 2, IDS_Z, true, -1}, {Form::TruePosition, 8, IDS_TRUE_POSITION, true, 3},
          {Form::DeviationAngle, 12, IDS_POS_ANGLE, false, 4}}},
    };
    for (const Case& c : cases) ExpectEntries(c);
}

TEST_F(ReportedCharacteristicsTest, CircleValuesTagsAndToleranceState) {
    ent_tp* f = Circle('2', Bitflags::Bilateral);
    // The centre lies at X = 1.0, so the deviation is 0.01, twice the allowed 0.005. Y sits on its
    // nominal and stays in tolerance.
    f->SetTolerance('X', 0.99, 0.005, -0.005, 1, false);
    f->SetTolerance('Y', 2.0, 0.005, -0.005, 1, false);
    // One tag goes to the size for print and another to X for SPC, so the checks below would catch
    // a mask applied to the wrong entry or the two masks swapped.
    f->printFlags.SetBits(1u << 3, true);
    f->spcFlags.SetBits(1u << 0, true);
    const std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
    // Asserted first, because the references below index into the list.
    ASSERT_EQ(list.size(), 3u);
    const ReportedCharacteristic &size = list[0], &x = list[1], &y = list[2];
    EXPECT_DOUBLE_EQ(size.value, 0.5);
    EXPECT_DOUBLE_EQ(size.nominal, 0.5);
    EXPECT_TRUE(size.toleranced);
    EXPECT_FALSE(size.outOfTolerance);
    EXPECT_TRUE(size.printTagged);
    EXPECT_FALSE(size.spcTagged);
    EXPECT_EQ(size.report.tagBit, 3);
    EXPECT_DOUBLE_EQ(x.value, 1.0);
    EXPECT_NEAR(x.deviation, 0.01, 1e-12);
    EXPECT_TRUE(x.outOfTolerance) << "1.0 against 0.99 +- 0.005";
    EXPECT_TRUE(x.spcTagged);
    EXPECT_FALSE(x.printTagged);
    EXPECT_FALSE(y.outOfTolerance);
    EXPECT_EQ(y.precision, f->GetDisplayPrecision());
    delete f;

    // Metric: the value, nominal and limits in millimetres.
    ent_tp* mm = Circle('2', Bitflags::Bilateral | Bitflags::Metric);
    // The stored radius stays in inches: 0.25 gives a diameter of 0.5, times 25.4 is 12.7. The
    // tolerance row is already in millimetres, and its 0.0254 must come back unconverted.
    mm->SetTolerance('R', 12.7, 0.0254, -0.0254, 1, false);
    // The entry is copied out because the list it comes from is a temporary that ends with this
    // statement.
    const ReportedCharacteristic metricSize = ReportedCharacteristics(*mm, ReportedOptions{})[0];
    EXPECT_NEAR(metricSize.value, 12.7, 1e-9);
    EXPECT_NEAR(metricSize.plus, 0.0254, 1e-12);
    EXPECT_TRUE(metricSize.metric);
    EXPECT_FALSE(metricSize.outOfTolerance);
    delete mm;
}

TEST_F(ReportedCharacteristicsTest, TruePositionAgainstItsZone) {
    ent_tp* f = Positioned(Circle('2', 0));
    std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
    ASSERT_EQ(list[3].form, Form::TruePosition);
    EXPECT_FALSE(list[3].toleranced) << "the rows evaluate a circle's position against its G row";
    f->SetTolerance('G', 0.01, 0.0, 0.0, 1, false);
    // The list has to be built again after the tolerance change; its entries hold values worked
    // out at the time of the call.
    list = ReportedCharacteristics(*f, ReportedOptions{});
    EXPECT_NEAR(list[3].value, 0.2, 1e-9) << "0.1 off in X, twice that as a diameter";
    EXPECT_TRUE(list[3].toleranced);
    EXPECT_TRUE(list[3].outOfTolerance) << "0.2 against 0.01";
    // The position is printed by bit 13 but sent to SPC by bit 12, so its two masks cannot be read
    // with one shared bit number.
    EXPECT_EQ(list[3].printBit, 13);
    EXPECT_EQ(list[3].spcBit, 12);
    EXPECT_FALSE(list[4].toleranced) << "the deviation angle has no tolerance";
    delete f;
}

TEST_F(ReportedCharacteristicsTest, LinesListPiercePointThenAngleAndSupplementOrTheirAngles) {
    // The supplement of the angle follows it in the next printed slot.
    const Entry supplement{Form::Characteristic, 34, IDS_SUPPLEMENT, true, 2};
    // In a plane the pierce point is followed by the angle and its supplement. In space three
    // projected angles follow instead, at slots 3 to 5 whether one or two coordinates came before.
    // The one in the pierced plane takes the lower label: AZX for 'C', AYZ for 'B'.
    const Case cases[] = {
        {"XY along X", [] { return Line('2', '4', {0, 1, 0}, {1, 1.2, 0}); },
         {kPierce, {Form::Characteristic, 0, IDS_X, true, 0}, {Form::Characteristic, 4, IDS_ANGLE, true, 1},
          supplement}},
        // The angle takes the slot of the second coordinate.
        {"YZ in its plane", [] { return Line('B', 'B', {0, 1, 0}, {0, 2, 1}); },
         {kPierce, {Form::Characteristic, 1, IDS_Y, true, 0}, {Form::Characteristic, 2, IDS_Z, true, 1},
          {Form::Characteristic, 5, IDS_ANGLE, true, 1}, {Form::Characteristic, 35, IDS_SUPPLEMENT, true, 2}}},
        {"space through ZX", [] { return Line('5', 'C', {0, 0, 1}, {1, 1, 2}); },
         {kPierce, {Form::Characteristic, 2, IDS_Z, true, 0}, {Form::Characteristic, 0, IDS_X, true, 1},
          {Form::Characteristic, 4, IDS_AXY, true, 3}, {Form::Characteristic, 5, IDS_AYZ, true, 4},
          {Form::Characteristic, 6, IDS_AZX_LOWER, true, 5}}},
        {"space through YZ", [] { return Line('5', 'B', {0, 0, 1}, {1, 1, 2}); },
         {kPierce, {Form::Characteristic, 1, IDS_Y, true, 0}, {Form::Characteristic, 2, IDS_Z, true, 1},
          {Form::Characteristic, 4, IDS_AXY, true, 3}, {Form::Characteristic, 5, IDS_AYZ_LOWER, true, 4},
          {Form::Characteristic, 6, IDS_AZX, true, 5}}},
        // An axis given by number is listed in the rows only.
        {"numbered axis", [] { return Line('2', 1, {0, 1, 0}, {1, 1.2, 0}); },
         {kPierce, {Form::Characteristic, 1, IDS_Y, true, -1}, {Form::Characteristic, 4, IDS_ANGLE, true, 1},
          supplement}},
    };
    for (const Case& c : cases) ExpectEntries(c);

    // Along X the line never crosses the X axis: the rows name it parallel, the block prints the value.
    const double savedLimit = maxLimit;
    // Lowered so that a coordinate of 200 lies out of reach. The saved value goes back at the end
    // of the test.
    maxLimit = 100.0;
    // A rise of 0.01 over a length of 1 is about 0.57 degrees, inside the 0 +- 1 that row 'I'
    // allows for the angle.
    ent_tp* f = Line('2', '4', {0, 1, 0}, {1, 1.01, 0});
    f->SetTolerance('I', 0.0, 1.0, -1.0, 1, false);
    f->printFlags.SetBits(1u << 5, true);
    // Bit 5 is now set in both masks. It tags the angle, while the supplement stays untagged in
    // the rows although its printed entry refers to the same bit.
    f->spcFlags.SetBits(1u << 5, true);
    std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
    EXPECT_TRUE(list[1].parallel);
    EXPECT_EQ(list[1].report.slot, 0);
    const ReportedCharacteristic &angle = list[2], &supplementAngle = list[3];
    EXPECT_TRUE(angle.angle);
    EXPECT_TRUE(angle.toleranced);
    EXPECT_TRUE(angle.printTagged);
    EXPECT_TRUE(angle.spcTagged);
    EXPECT_FALSE(angle.outOfTolerance) << angle.value << " degrees against 0 +- 1";
    EXPECT_FALSE(supplementAngle.toleranced);
    EXPECT_FALSE(supplementAngle.printTagged || supplementAngle.spcTagged || supplementAngle.offset);
    EXPECT_EQ(supplementAngle.report.tagBit, 5) << "the printed supplement follows the angle's print tag";
    EXPECT_EQ(supplementAngle.report.tolRow, -1);
    f->block.line.end[1] = 1.1;
    EXPECT_TRUE(ReportedCharacteristics(*f, ReportedOptions{})[2].outOfTolerance) << "5.7 degrees";
    // The line now climbs 2 over a length of 1 and would meet y = 0 at x = -0.5, so it no longer
    // counts as parallel.
    f->block.line.end[1] = 3.0;
    EXPECT_FALSE(ReportedCharacteristics(*f, ReportedOptions{})[1].parallel);
    // A pierce point beyond reach: parallel along an axis, beyond the limit in a plane (YZ by its sign).
    f->location[0] = 200.0;
    EXPECT_TRUE(ReportedCharacteristics(*f, ReportedOptions{})[1].parallel);
    delete f;
    // The start lies at -200 on every axis against a limit of 100. For 'A' the magnitude 200
    // exceeds it; for 'B' the signed -200 is below 100 and passes.
    for (char axisCode : {'A', 'B'}) {
        f = Line('2', axisCode, {-200, -200, -200}, {1, 2, 0});
        list = ReportedCharacteristics(*f, ReportedOptions{});
        EXPECT_EQ(list[1].exceedsLimit, axisCode == 'A') << "XY compares the magnitude";
        delete f;
    }
    maxLimit = savedLimit;
}

TEST_F(ReportedCharacteristicsTest, SlotsWebsOvalsAndIntersectionsListTheirValues) {
    constexpr UINT IDS_WIDTH = 4714, IDS_EXTENDED_LENGTH = 4716;
    const Entry width{Form::Characteristic, 25, IDS_WIDTH, true, 0};
    const Entry length{Form::Characteristic, 22, IDS_EXTENDED_LENGTH, true, 1};
    // The printed block follows the rows except where it has no location to show or needs another
    // angle. Such entries have slot -1 on one side or are absent from the rows on the other, so
    // one list can serve both outputs.
    const Case cases[] = {
        {"slot across Y", [] {
             ent_tp* f = Slot('M', '2', 0);
             // The approach side picks the located axis: '9' gives Y. The next case leaves it
             // unset and falls back to X.
             f->block.slot.approach1 = '9';
             return f;
         },
         {{Form::Characteristic, 1, IDS_Y, true, 0}, {Form::Characteristic, 25, IDS_WIDTH, true, 1}}},
        // The rows name X for any other side; the block prints no location.
        {"slot of no axis", [] { return Slot('M', '2', 0); },
         {{Form::Characteristic, 0, IDS_X, true, -1}, {Form::Characteristic, 25, IDS_WIDTH, true, 1}}},
        {"oval in YZ", [] { return Slot('O', 'B', 0); },
         {width, length, {Form::Characteristic, 1, IDS_Y, true, 2}, {Form::Characteristic, 2, IDS_Z, true, 3}}},
        {"polar oval", [] { return Slot('O', '2', Bitflags::Polar); },
         {width, length, {Form::Characteristic, 13, IDS_POLAR_RADIUS, true, 2},
          {Form::Characteristic, 16, IDS_ANGLE, true, 3}}},
        {"intersection coordinates", [] { return Slot('I', 'A', Bitflags::Bilateral); },
         {{Form::Characteristic, 0, IDS_X, true, 0}, {Form::Characteristic, 1, IDS_Y, true, 1},
          {Form::Characteristic, 4, IDS_AXY, true, 2}, {Form::Characteristic, 34, IDS_SUPPLEMENT, true, 3}}},
        // The position takes the supplement's slot.
        {"intersection position", [] { return Positioned(Slot('I', 'A', 0)); },
         {{Form::Position, 0, IDS_X, true, 0}, {Form::Position, 1, IDS_Y, true, 1},
          {Form::Characteristic, 4, IDS_AXY, true, 2}, {Form::TruePosition, 8, IDS_TRUE_POSITION, true, 3},
          {Form::DeviationAngle, 12, IDS_POS_ANGLE, true, 4}, {Form::Characteristic, 34, 0, false, -1}}},
        // The rows give the angle in XY whatever the plane; the block the angle in the plane.
        {"polar intersection in YZ", [] { return Positioned(Slot('I', 'B', Bitflags::Polar)); },
         {{Form::Position, 13, IDS_POLAR_RADIUS, true, 0}, {Form::Position, 16, IDS_ANGLE, true, 1},
          {Form::Characteristic, 4, IDS_AXY, true, -1}, {Form::TruePosition, 8, IDS_TRUE_POSITION, true, -1},
          {Form::DeviationAngle, 12, IDS_POS_ANGLE, true, -1}, {Form::Characteristic, 35, IDS_SUPPLEMENT, true, 3},
          {Form::Characteristic, 5, 0, false, 2}}},
        {"recalled record", [] {
             ent_tp* f = Slot('R', 'A', 0);
             // A recalled slot with this method id lists nothing. The expected list is empty, so
             // the size check is the whole test for this case.
             f->methodId = 100;
             return f;
         },
         {}},
    };
    for (const Case& c : cases) ExpectEntries(c);

    // Slot values are read without the report offset, and the oval's centre by the SPC bit 0.
    ent_tp* f = Slot('O', 'B', 0);
    // Had the offset been applied, Y would read 2.5 or 1.5 instead of the 2.0 expected below.
    f->reportOffset[1] = 0.5;
    f->spcFlags.SetBits(1u << 0, true);
    // Print bit 2 stands for Z alone, so of the two centre entries only the second is
    // print-tagged. SPC bit 0 covers both of them.
    f->printFlags.SetBits(1u << 2, true);
    f->SetTolerance('Y', 2.1, 0.05, -0.05, 1, false);
    std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
    EXPECT_DOUBLE_EQ(list[2].value, 2.0);
    EXPECT_TRUE(list[2].outOfTolerance) << "2.0 against 2.1 +- 0.05";
    EXPECT_TRUE(list[2].spcTagged && list[3].spcTagged);
    EXPECT_FALSE(list[2].printTagged);
    EXPECT_TRUE(list[3].printTagged);
    EXPECT_EQ(list[1].report.tagBit, 8) << "the length prints by the polar-radius bit";
    delete f;
    // The polar angle of an intersect's position is SPC-tagged by bit 5 and printed by bit 9.
    f = Slot('I', 'B', Bitflags::Polar);
    f->spcFlags.SetBits(1u << 5, true);
    list = ReportedCharacteristics(*f, ReportedOptions{});
    EXPECT_TRUE(list[1].spcTagged);
    EXPECT_EQ(list[1].printBit, 9);
    delete f;
    // A position marks the centre and the angle as coordinates of a toleranced position.
    f = Positioned(Slot('I', 'A', 0));
    list = ReportedCharacteristics(*f, ReportedOptions{});
    // The first three entries are X, Y and the angle. The true position after them has row mode 0.
    for (int i : {0, 1, 2}) EXPECT_EQ(list[size_t(i)].report.rowMode, 1) << i;
    EXPECT_EQ(list[3].report.rowMode, 0);
    delete f;
}

TEST_F(ReportedCharacteristicsTest, ABallBarListsItsDistanceUntaggedAndPrintedWithoutTolerance) {
    ent_tp* f = NewFeature(kKindBallBar, '5');
    f->location[0] = 10.002;
    // With the low sixteen bits set in both masks, an entry tied to any of them would show up as
    // tagged.
    f->spcFlags.SetBits(0xFFFF, true);
    f->printFlags.SetBits(0xFFFF, true);
    // 10.002 against 10.0 +- 0.001 is 0.002 off, out of tolerance for the rows. The printed entry
    // has no tolerance row to compare with.
    f->SetTolerance('X', 10.0, 0.001, -0.001, 1, false);
    const std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
    ASSERT_EQ(list.size(), 1u);
    const ReportedCharacteristic& distance = list[0];
    EXPECT_EQ(distance.form, Form::Characteristic);
    EXPECT_EQ(distance.label, 4708u);
    EXPECT_DOUBLE_EQ(distance.value, 10.002);
    EXPECT_TRUE(distance.outOfTolerance) << "the rows compare it with row X";
    EXPECT_FALSE(distance.spcTagged || distance.printTagged || distance.offset);
    EXPECT_EQ(distance.report.slot, 0);
    EXPECT_EQ(distance.report.tagBit, -1);
    EXPECT_EQ(distance.report.tolRow, -1) << "the block prints the value alone";
    delete f;
}

TEST_F(ReportedCharacteristicsTest, PlanesListPiercePointAndAttitude) {
    // Axis code '2' pierces along Z, '1' along Y, and '5' has no axis and so no coordinate. Slot 0
    // then stays unused: the attitude angles keep slots 1 to 3 in all three cases.
    const Case cases[] = {
        {"along Z", [] { return Plane('2', 1.5); },
         {kPierce, {Form::Characteristic, 2, IDS_Z, true, 0}, kAttitude,
          {Form::Characteristic, 4, IDS_AXY_LOWER, true, 1}, {Form::Characteristic, 5, IDS_AYZ, true, 2},
          {Form::Characteristic, 6, IDS_AZX, true, 3}}},
        {"along Y", [] { return Plane('1', 1.5); },
         {kPierce, {Form::Characteristic, 1, IDS_Y, true, 0}, kAttitude,
          {Form::Characteristic, 4, IDS_AXY, true, 1}, {Form::Characteristic, 5, IDS_AYZ, true, 2},
          {Form::Characteristic, 6, IDS_AZX_LOWER, true, 3}}},
        {"no axis", [] { return Plane('5', 1.5); },
         {kPierce, kAttitude, {Form::Characteristic, 4, IDS_AXY_LOWER, true, 1},
          {Form::Characteristic, 5, IDS_AYZ, true, 2}, {Form::Characteristic, 6, IDS_AZX, true, 3}}},
    };
    for (const Case& c : cases) ExpectEntries(c);

    ent_tp* f = Plane('2', 1.5);
    std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
    // Checked here because the case comparison skips everything but the form of a heading.
    EXPECT_EQ(list[0].label2, IDS_PIERCE_POINT);
    EXPECT_EQ(list[2].label2, IDS_ATTITUDE);
    // The second label of the angle that the grid leaves out is the plain angle, not a projection
    // name.
    EXPECT_EQ(list[3].label2, IDS_ANGLE);
    EXPECT_TRUE(list[3].angle);
    EXPECT_EQ(list[3].report.conciseSlot, -1) << "the angle in the plane's own axes is left out of the grid";
    EXPECT_EQ(list[4].report.conciseSlot, 1);
    EXPECT_FALSE(list[1].exceedsLimit);
    delete f;
    // Same plane, far out: a pierce value of 20000 is marked as beyond the limit, where 1.5 was
    // not.
    f = Plane('2', 20000.0);
    EXPECT_TRUE(ReportedCharacteristics(*f, ReportedOptions{})[1].exceedsLimit);
    delete f;
}

TEST_F(ReportedCharacteristicsTest, CylindersListSizePiercePointAndAttitude) {
    // The attitude closes up behind whatever precedes it. Without a position it takes slots 3 to
    // 5; with one, the true position and its angle occupy 3 and 4 and the attitude moves to 5 to
    // 7.
    const Case cases[] = {
        {"XY", [] { return Cylinder('2'); },
         {{Form::Characteristic, 18, IDS_OD, true, 0}, kPierce, {Form::Position, 0, IDS_X, true, 1},
          {Form::Position, 1, IDS_Y, true, 2}, kAttitude, {Form::Characteristic, 4, IDS_AXY_LOWER, true, 3},
          {Form::Characteristic, 5, IDS_AYZ, true, 4}, {Form::Characteristic, 6, IDS_AZX, true, 5}}},
        // Out of a plane letter the rows list no attitude; the printed block does.
        {"3-D", [] { return Cylinder('5'); },
         {{Form::Characteristic, 18, IDS_OD, true, 0}, kPierce, kAttitude,
          {Form::Characteristic, 4, 0, false, 3}, {Form::Characteristic, 5, 0, false, 4},
          {Form::Characteristic, 6, 0, false, 5}}},
        {"XY position", [] { return Positioned(Cylinder('2')); },
         {{Form::Characteristic, 18, IDS_OD, true, 0}, kPierce, {Form::Position, 0, IDS_X, true, 1},
          {Form::Position, 1, IDS_Y, true, 2}, {Form::TruePosition, 8, IDS_TRUE_POSITION, true, 3},
          {Form::DeviationAngle, 12, IDS_POS_ANGLE, true, 4}, kAttitude,
          {Form::Characteristic, 4, IDS_AXY_LOWER, true, 5}, {Form::Characteristic, 5, IDS_AYZ, true, 6},
          {Form::Characteristic, 6, IDS_AZX, true, 7}}},
    };
    for (const Case& c : cases) ExpectEntries(c);

    ent_tp* f = Cylinder('5');
    // Bit 6 belongs to the AYZ angle, entry 4 after the size, two headings and AXY. The entry has
    // row label 0, so its name must come from the label kept for the report.
    f->printFlags.SetBits(1u << 6, true);
    const std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
    EXPECT_EQ(list[4].report.label, IDS_AYZ);
    EXPECT_EQ(list[4].report.tagBit, 6);
    EXPECT_DOUBLE_EQ(list[0].value, 1.0);
    delete f;
}

TEST_F(ReportedCharacteristicsTest, PointsListTheirValuesByPlaneAndFormat) {
    // For a point, plane '2' means a single value along Z, while the letter 'A' means the XY
    // plane. The true position keeps slot 3 even when two coordinates come before it, which leaves
    // slot 2 free in XY.
    const Case cases[] = {
        {"along Z", [] { return Point('2', Bitflags::Bilateral); }, {{Form::Characteristic, 2, IDS_Z, true, 0}}},
        {"XY coordinates", [] { return Point('A', Bitflags::Bilateral); },
         {{Form::Characteristic, 0, IDS_X, true, 0}, {Form::Characteristic, 1, IDS_Y, true, 1}}},
        {"XY position", [] { return PositionedPoint('A'); },
         {{Form::Position, 0, IDS_X, true, 0}, {Form::Position, 1, IDS_Y, true, 1},
          {Form::TruePosition, 8, IDS_TRUE_POSITION, true, 3}, {Form::DeviationAngle, 12, IDS_POS_ANGLE, true, 4}}},
        // In space the block prints the position without its angle.
        {"3-D position", [] { return PositionedPoint('5'); },
         {{Form::Position, 0, IDS_X, true, 0}, {Form::Position, 1, IDS_Y, true, 1},
          {Form::Position, 2, IDS_Z, true, 2}, {Form::TruePosition, 8, IDS_TRUE_POSITION, true, 3},
          {Form::DeviationAngle, 12, IDS_POS_ANGLE, false, -1}}},
        {"XY polar position", [] { return Point('A', Bitflags::Polar); },
         {{Form::Position, 13, IDS_POLAR_RADIUS, true, 0}, {Form::Position, 16, IDS_AXY, true, 1}}},
        {"vector point",
         [] {
             ent_tp* f = Point('5', Bitflags::Bilateral);
             // Method 'E' makes this a vector point: the coordinates are followed by the deviation
             // along the vector, the one perpendicular to it, and a direction line that is not
             // printed.
             f->method = 'E';
             return f;
         },
         {{Form::Characteristic, 0, IDS_X, true, 0}, {Form::Characteristic, 1, IDS_Y, true, 1},
          {Form::Characteristic, 2, IDS_Z, true, 2}, {Form::Characteristic, 38, IDS_PARALLEL_DEVIATION, true, 3},
          {Form::Characteristic, 39, IDS_PERPENDICULAR, true, 4}, {Form::Direction, 30, 4705, true, -1}}},
        // Plane code 3 lists nothing in the rows but the miss; the printed block takes the coordinates and
        // the position, and the miss takes over the slot of the position's angle.
        {"missed intersection",
         [] {
             ent_tp* f = PositionedPoint('3');
             // This code and the byte below together mark an intersection that missed, which
             // brings in the miss distance as the first entry.
             f->auxInt1 = 'T';
             f->block.point.extraByte = 1;
             return f;
         },
         {{Form::Characteristic, 37, IDS_MISS, true, 4}, {Form::Characteristic, 0, 0, false, 0},
          {Form::Characteristic, 1, 0, false, 1}, {Form::Characteristic, 2, 0, false, 2},
          {Form::TruePosition, 8, IDS_TRUE_POSITION, false, 3},
          {Form::DeviationAngle, 12, IDS_POS_ANGLE, false, 4}}},
    };
    for (const Case& c : cases) ExpectEntries(c);

    // Index 6 is the missed intersection, the last case. Inserting a case before it means changing
    // this number.
    ent_tp* f = cases[6].make();
    const ReportedCharacteristic miss = ReportedCharacteristics(*f, ReportedOptions{})[0];
    // The miss and the deviation angle both name slot 4; this flag settles which one is printed
    // there.
    EXPECT_TRUE(miss.report.takesOver);
    EXPECT_EQ(miss.report.tagBit, -1) << "never tagged";
    delete f;
}

TEST_F(ReportedCharacteristicsTest, PointTagsStateAndTheTolerancingOption) {
    ent_tp* f = Point('5', Bitflags::Bilateral);
    f->method = 'E';
    f->SetTolerance('G', 0.0, 0.001, -0.001, 1, false);
    // Bit 15 belongs to the deviation along the vector and bit 1 to Y. The direction line has no
    // bit set for itself and picks up its tag from Y.
    f->printFlags.SetBits(1u << 15 | 1u << 1, true);
    f->spcFlags.SetBits(1u << 14, true);
    std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
    EXPECT_TRUE(list[0].noToleranceColumns);
    EXPECT_TRUE(list[3].printTagged) << "the deviation along the vector prints by bit 15";
    EXPECT_TRUE(list[3].spcTagged) << "and goes to the SPC file by bit 14";
    EXPECT_EQ(list[3].report.tagBit, 15);
    EXPECT_TRUE(list[5].printTagged) << "a tagged coordinate tags the direction line";
    delete f;

    // A polar IR point lists its polar radius and angle as coordinates while tolerancing is off.
    f = Point('A', Bitflags::Polar);
    // The first option is position tolerancing. With it off, the same polar point changes from
    // position form to plain coordinates.
    f->methodId = 211;
    EXPECT_EQ(ReportedCharacteristics(*f, ReportedOptions{true})[0].form, Form::Position);
    EXPECT_EQ(ReportedCharacteristics(*f, ReportedOptions{false})[0].form, Form::Characteristic);
    delete f;
}

TEST_F(ReportedCharacteristicsTest, SpheresListSizeThenCentreOrPolarForm) {
    const Entry od{Form::Characteristic, 18, IDS_OD, true, 0};
    // The slots are fixed by role: the size in 0, the polar radius in 1, and three coordinates or
    // three angles in 3 to 5. Slot 2 stays empty in every form.
    const Case cases[] = {
        {"cartesian", [] { return Sphere(Bitflags::Bilateral); },
         {od, {Form::Characteristic, 0, IDS_X, true, 3}, {Form::Characteristic, 1, IDS_Y, true, 4},
          {Form::Characteristic, 2, IDS_Z, true, 5}}},
        {"polar position", [] { return Sphere(Bitflags::Polar); },
         {od, {Form::Position, 13, IDS_POLAR_RADIUS, true, 1}, {Form::Position, 4, IDS_AXY, true, 3},
          {Form::Position, 5, IDS_AYZ, true, 4}, {Form::Position, 6, IDS_AZX, true, 5}}},
        {"polar coordinates", [] { return Sphere(Bitflags::Polar | Bitflags::Bilateral); },
         {od, {Form::Characteristic, 13, IDS_POLAR_RADIUS, true, 1}, {Form::Characteristic, 4, IDS_AXY, true, 3},
          {Form::Characteristic, 5, IDS_AYZ, true, 4}, {Form::Characteristic, 6, IDS_AZX, true, 5}}},
    };
    for (const Case& c : cases) ExpectEntries(c);
    ent_tp* f = Sphere(Bitflags::Polar);
    EXPECT_EQ(ReportedCharacteristics(*f, ReportedOptions{false})[1].form, Form::Characteristic)
        << "without position tolerancing the polar form is listed as coordinates";
    // Radius 0.75 is listed as the diameter 1.5.
    EXPECT_DOUBLE_EQ(ReportedCharacteristics(*f, ReportedOptions{})[0].value, 1.5);
    delete f;
}

TEST_F(ReportedCharacteristicsTest, ConesListTheirFormByConeMode) {
    const Entry od{Form::Characteristic, 18, IDS_OD, true, 0};
    // Unlike the cylinder, the cone does not close the gap when no position is listed: X and Y
    // take 3 and 4, and the attitude starts at 7. The apex has outputs of its own, 40 to 42,
    // instead of the usual 0 to 2.
    const Case cases[] = {
        {"XY cone", [] { return Cone('2', 0); },
         {od, {Form::Characteristic, 7, 4720, true, 1}, {Form::Taper, 50, 994, true, 2}, kPierce,
          {Form::Position, 0, IDS_X, true, 3}, {Form::Position, 1, IDS_Y, true, 4}, kAttitude,
          {Form::Characteristic, 4, IDS_AXY_LOWER, true, 7}, {Form::Characteristic, 5, IDS_AYZ, true, 8},
          {Form::Characteristic, 6, IDS_AZX, true, 9}}},
        // The printed block of the size at an offset is a form of its own.
        {"size at an offset", [] { return Cone('2', 1); }, {{Form::Characteristic, 18, IDS_OD, true, -1},
                                                           {Form::Text, -1, 4721, true, -1}}},
        {"apex", [] { return Cone('2', 3); },
         {{Form::Characteristic, 40, IDS_X, true, 0}, {Form::Characteristic, 41, IDS_Y, true, 1},
          {Form::Characteristic, 42, IDS_Z, true, 2}}},
    };
    for (const Case& c : cases) ExpectEntries(c);

    // A test-ball form lists its tangent radius and ball point; the block prints the plain cone.
    ent_tp* f = Cone('2', 4);
    const std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
    EXPECT_EQ(list[0].output, 43);
    EXPECT_EQ(list[1].output, 44);
    EXPECT_EQ(list[1].spcBit, -1) << "the ball point's X is never tagged";
    int printed = 0;
    // Entries with a slot are the printed ones, and none of them may also be listed in the rows.
    // The eight are size, included angle, taper, X, Y and three attitude angles.
    for (const ReportedCharacteristic& c : list) {
        if (c.report.slot < 0) continue;
        ++printed;
        EXPECT_FALSE(c.inRows) << c.output;
    }
    EXPECT_EQ(printed, 8) << "size, included angle, taper, X, Y and the attitude";
    delete f;
}

TEST_F(ReportedCharacteristicsTest, AnglesListAProjectionTheProjectionsOrTheAngleBetween) {
    // A plane letter gives the one projection in that plane, here output 5 for YZ. Plane '5' gives
    // either all three projections or the single angle between, depending on the sub-method.
    const Case cases[] = {
        {"in YZ", [] { return Angle('B', 0); }, {{Form::Characteristic, 5, IDS_AYZ, true, 0}}},
        {"projections", [] { return Angle('5', 684); },
         {{Form::Characteristic, 4, IDS_AXY, true, 0}, {Form::Characteristic, 5, IDS_AYZ, true, 1},
          {Form::Characteristic, 6, IDS_AZX, true, 2}}},
        {"between", [] { return Angle('5', 0); }, {{Form::Characteristic, 23, 4713, true, 0}}},
    };
    for (const Case& c : cases) {
        ExpectEntries(c);
        // A second feature is needed because ExpectEntries deletes the one it makes.
        ent_tp* f = c.make();
        // Even with the DMS flag set, the printed block is expected to take the angle in decimal
        // degrees.
        f->flags.SetBits(Bitflags::DMS, true);
        EXPECT_EQ(ReportedCharacteristics(*f, ReportedOptions{})[0].report.angleMode, 1) << "decimal degrees";
        delete f;
    }
    // The angle between is tagged for print by bit 5 and for SPC by bit 9; the rows compare it with row W.
    ent_tp* f = Angle('5', 0);
    f->printFlags.SetBits(1u << 5, true);
    f->spcFlags.SetBits(1u << 9, true);
    f->SetTolerance('W', 0.0, 0.5, -0.5, 1, false);
    const ReportedCharacteristic theta = ReportedCharacteristics(*f, ReportedOptions{})[0];
    EXPECT_TRUE(theta.printTagged);
    EXPECT_TRUE(theta.spcTagged);
    // The same angle has two tolerance rows: the rows evaluate it against index 16, while the
    // printed block refers to index 23.
    EXPECT_EQ(theta.tolRow, 16);
    EXPECT_TRUE(theta.toleranced);
    EXPECT_EQ(theta.report.tolRow, 23);
    delete f;
}

TEST_F(ReportedCharacteristicsTest, DistancesListComponentsPolarFormOrAveragedSize) {
    // The components follow the plane: two in XY, one along a single axis, three in space. Method
    // 'd' puts the averaged size, output 3, ahead of outputs 1 and 2 with labels of their own, and
    // method 'e' lists one value under the label the ball bar uses too.
    const Case cases[] = {
        {"in XY", [] { return Distance('M', 'A', 0); },
         {{Form::Characteristic, 0, IDS_X, true, 0}, {Form::Characteristic, 1, IDS_Y, true, 1}}},
        {"along Y", [] { return Distance('M', '1', 0); }, {{Form::Characteristic, 1, IDS_Y, true, 0}}},
        {"in space", [] { return Distance('M', '5', 0); },
         {{Form::Characteristic, 0, IDS_X, true, 0}, {Form::Characteristic, 1, IDS_Y, true, 1},
          {Form::Characteristic, 2, IDS_Z, true, 2}}},
        {"averaged diameter", [] { return Distance('d', '5', 0); },
         {{Form::Characteristic, 3, 2461, true, 0}, {Form::Characteristic, 1, 804, true, 1},
          {Form::Characteristic, 2, 805, true, 2}}},
        {"edge", [] { return Distance('e', '5', 0); }, {{Form::Characteristic, 0, 4708, true, 0}}},
        {"polar in XY", [] { return Distance('M', 'A', Bitflags::Polar); },
         {{Form::Characteristic, 13, IDS_POLAR_RADIUS, true, 0}, {Form::Characteristic, 16, IDS_ANGLE, true, 1}}},
        // The printed block gives the polar form of a distance in any plane; the rows of a spatial one only.
        {"polar, plane code 3", [] { return Distance('M', '3', Bitflags::Polar); },
         {{Form::Characteristic, 0, IDS_X, true, -1}, {Form::Characteristic, 1, IDS_Y, true, -1},
          {Form::Characteristic, 2, IDS_Z, true, -1}, {Form::Characteristic, 13, 0, false, 0},
          {Form::Characteristic, 19, 0, false, 3}, {Form::Characteristic, 20, 0, false, 4},
          {Form::Characteristic, 21, 0, false, 5}}},
    };
    for (const Case& c : cases) ExpectEntries(c);
}

// The SPC values ride on the entries the other outputs list where bit and slot agree; the rest get entries
// that neither the rows nor the block show, and only when the list is asked for them.
TEST_F(ReportedCharacteristicsTest, SpcValuesGoToTheListedEntryOfTheirBitOrToEntriesOfTheirOwn) {
    ent_tp* f = Circle('2', Bitflags::Bilateral);
    f->SetTolerance('X', 0.99, 0.005, -0.005, 1, false);
    // Tags X, Z and the size. The rows of an XY circle list the size and X but never Z, so one
    // tagged value has no entry to ride on.
    f->spcFlags.SetWord((1u << 0) | (1u << 2) | (1u << 3));
    // With default options the tags alone add nothing: three entries, and no SPC value on any of
    // them.
    const std::vector<ReportedCharacteristic> plain = ReportedCharacteristics(*f, ReportedOptions{});
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_TRUE(std::none_of(plain.begin(), plain.end(), [](const auto& c) { return c.spcValue; }));

    // The third option adds decimals to the SPC text, so the expected strings are formatted with
    // the display precision plus the same 2.
    const int p = f->GetDisplayPrecision() + 2;
    const std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{true, true, 2});
    // The three listed entries plus one made for Z. Size and X gain SPC values in place, so they
    // are not listed a second time.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].spcCode, "Dia");
    EXPECT_EQ(list[0].spcText, f->FormatOutputValue(18, p, false, false, true));
    EXPECT_EQ(list[1].output, 0);
    EXPECT_EQ(list[1].spcCode, "X");
    EXPECT_EQ(list[1].spcText, f->FormatOutputValue(0, p, false, false, true));
    EXPECT_TRUE(list[1].outOfTolerance) << "the entry keeps its own evaluation";
    EXPECT_FALSE(list[2].spcValue) << "Y is not SPC-tagged";
    // The added entry comes last and exists for SPC alone: not in the rows, without a printed slot
    // and without tolerance.
    const ReportedCharacteristic& z = list[3];
    EXPECT_EQ(z.spcCode, "Z");
    EXPECT_EQ(z.spcBit, 2);
    EXPECT_FALSE(z.inRows);
    EXPECT_EQ(z.report.slot, -1);
    EXPECT_FALSE(z.toleranced);
    delete f;

    // A program step lists nothing but its SPC values.
    ent_tp* step = NewFeature(kKindStep, '5');
    step->location[0] = 0.375;
    // Bit 3 gives code "Dia" for a step as well, although a step has no size; the value is its
    // first location coordinate, 0.375.
    step->spcFlags.SetWord(1u << 3);
    EXPECT_TRUE(ReportedCharacteristics(*step, ReportedOptions{}).empty());
    // Zero extra decimals here, so the text uses the display precision as it is.
    const std::vector<ReportedCharacteristic> values = ReportedCharacteristics(*step, ReportedOptions{true, true, 0});
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].spcCode, "Dia");
    EXPECT_EQ(values[0].spcText, FormatString("%.*lf", step->GetDisplayPrecision(), 0.375));
    delete step;
}
