/*
 * Fills ent_tp records by hand and compares the text GetDescription builds from them, mostly as
 * whole strings, so spacing and punctuation count. The fixture gives the program steps 2 to 7 with
 * ids 102 to 107, and the texts must show the step number found through an id. Plain fixes one set
 * of arguments, while tests of the arguments themselves call GetDescription directly. The last
 * test takes the other route, asking the program object for a step by its number.
 */
#include "featurecases.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/probe/records/stylus.h"

namespace {
class DescriptionTest : public FeatureQueryTest {
protected:
    void SetUp() override {
        FeatureQueryTest::SetUp();
        // Ids lie 100 above the step numbers, so an expected text shows whether the lookup took
        // place: id 104 has to print as 4.
        for (int n = 2; n <= 7; ++n) AddProgramStep(n, 100 + n);
    }
};

// The final false leaves out the leading feature number, and the 0 sets no length limit.
CString Plain(const ent_tp& f) { return f.GetDescription(true, true, true, 0, true, false); }

void AddSources(ent_tp& f, std::initializer_list<int> ids) {
    for (int id : ids) Attribs(f).AddAttribValue(kKeySourceFeature, id);
}

ent_tp Step(int code) {
    ent_tp s;
    s.kind = kKindStep;
    // The step code is stored in 16 bits, so the cast would change a larger code; the highest one
    // used here is 4711.
    s.block.step.stepCode = std::int16_t(code);
    return s;
}
}  // namespace

TEST_F(DescriptionTest, FittedCircleWithNumberPointsAndReferences) {
    ent_tp c;
    c.kind = kKindCircle;
    c.method = 'F';
    c.plane = '2';
    c.featureNumber = 5;
    c.block.circle.sizeMode = '2';
    for (int i = 0; i < 9; ++i) AddHit(c, i, 0, 0);
    AddSources(c, {102, 103, 104});
    // The number is right-aligned in four columns, and the source ids 102, 103 and 104 come out as
    // 2,3,4.
    EXPECT_EQ(c.GetDescription(true, true, true, 0, true, true), "   5 ID XY Circle [9 pts](Fit 2,3,4)");
    EXPECT_EQ(c.GetDescription(true, true, false, 0, false, false), "ID XY Circle");
    // A limit of 10 cuts in the middle of a word, after "ID XY Circ". The limit of 1 below leaves
    // the text whole.
    EXPECT_EQ(c.GetDescription(true, true, false, 10, false, false), "ID XY Circ");
    EXPECT_EQ(c.GetDescription(true, true, false, 1, false, false), "ID XY Circle");
}

TEST_F(DescriptionTest, LinesPointsAndOffsets) {
    ent_tp line;
    line.kind = kKindLine;
    line.plane = '5';
    // Plane '5' has no axis letters, which leaves two spaces between "3D" and "Line".
    EXPECT_EQ(Plain(line), "3D  Line");
    line.plane = 'A';
    line.approachDirection = '6';
    EXPECT_EQ(Plain(line), "2D XY Line [+X]");

    // Four decimals make the offset 0.25 print as 0.2500.
    inchPrecision[0] = 4;
    Attribs(line).SetAttribValue(kKeyOffset, 0.25);
    AddSources(line, {103});
    // The offset text replaces the [+X] seen before, although approachDirection is still '6'.
    EXPECT_EQ(Plain(line), "2D XY Line (0.2500 offset from Feature #3)");

    ent_tp high;
    high.kind = kKindPoint;
    high.method = 'H';
    high.plane = '6';
    EXPECT_EQ(Plain(high), "X Point (Max)");
    AddSources(high, {102});
    EXPECT_EQ(Plain(high), "X Point (Max 2)");

    ent_tp origin;
    origin.kind = kKindPoint;
    origin.method = 'P';
    origin.plane = '9';
    // Here the reference is printed as it stands, as a PCS number; for a recalled feature it is an
    // id that has to be looked up.
    origin.reference = 2;
    EXPECT_EQ(Plain(origin), "+Y Point ( PCS 2 Origin )");

    ent_tp sphere;
    sphere.kind = kKindSphere;
    sphere.method = 'F';
    sphere.block.sphere.sizeMode = '6';
    EXPECT_EQ(Plain(sphere), "OD Sphere - Fit");
}

TEST_F(DescriptionTest, DeletedLabelledRecalledAndAveraged) {
    ent_tp c;
    c.kind = kKindCircle;
    c.plane = '2';
    c.flags = Bitflags::Deleted;
    c.description = "Bore A";
    c.featureNumber = 8;
    // With the first argument true the label wins over the Deleted flag; with false the label is
    // ignored and the flag decides.
    EXPECT_EQ(c.GetDescription(true, false, false, 0, false, true), "   8 Bore A");
    EXPECT_EQ(c.GetDescription(false, false, false, 0, false, true), "   8 Deleted");

    ent_tp recalled;
    recalled.kind = kKindCircle;
    recalled.method = 'R';
    recalled.plane = '4';
    recalled.reference = 104;
    recalled.block.circle.sizeMode = '6';
    EXPECT_EQ(recalled.GetDescription(true, true, false, 0, false, false), "OD ZX Circle (RCL 4)");
    // Switching averaging on is not enough: with one stored value the text stays plain, and the
    // second value brings the suffix with its count. Equal values, 0.5 twice, still count as two
    // runs.
    Attribs(recalled).SetAttribIndex(kKeyFeatureAveraging, 1);
    Attribs(recalled).AddAttribValue(kKeyAveragedDiameter, 0.5);
    EXPECT_EQ(recalled.GetDescription(true, false, false, 0, false, false), "OD ZX Circle");
    Attribs(recalled).AddAttribValue(kKeyAveragedDiameter, 0.5);
    EXPECT_EQ(recalled.GetDescription(true, false, false, 0, false, false), "OD ZX Circle ( 2 Run Ave. on Size )");
}

TEST_F(DescriptionTest, SpecialCirclesSlotsConesAndOthers) {
    ent_tp special;
    special.kind = kKindCircle;
    Attribs(special).SetBasicInt(kKeySpecialCircle, kSpecialMaxInscribed);
    // A result of 0 keeps the circle's title and appends the failure text to it.
    Attribs(special).SetBasicInt(kKeySpecialResult, 0);
    EXPECT_EQ(Plain(special), "Maximum Inscribed Circle***No Solution Found***");

    // With the system's first direction at 0, the [+X] has to come from the slot's own approach1.
    systemState.approachDir1 = 0;
    ent_tp four;
    four.kind = kKindSlot;
    four.method = 'I';
    four.block.slot.approach1 = '6';
    four.block.slot.approach2 = '1';
    EXPECT_EQ(Plain(four), "4 Point Intersect [+X] / [-Y]");
    ent_tp slot;
    slot.kind = kKindSlot;
    slot.method = 'W';
    // Without a stored slot kind the text names both possibilities.
    EXPECT_EQ(Plain(slot), "Slot / Web");
    Attribs(slot).SetBasicInt(kKeySlotKind, kSlotWeb);
    EXPECT_EQ(Plain(slot), "Web");

    ent_tp cone;
    cone.kind = kKindCone;
    cone.block.cone.coneMode = 4;
    Attribs(cone).SetAttribValue(kKeyBallDropRadius, 0.25);
    EXPECT_EQ(Plain(cone), "Cone Ball Drop Test (0.2500 Rad.) Center Position");

    // The feature holds a table slot, and the printed number is the one in that table entry.
    PcsTable[kRotatedSlot].number = 3;
    ent_tp six;
    six.kind = kKindSixPoint;
    six.pcsSlot = kRotatedSlot;
    EXPECT_EQ(Plain(six), "Established a 6-Point PCS (#3).");

    ent_tp print;
    print.kind = kKindCircleProfile;
    print.reference = 106;
    EXPECT_EQ(Plain(print), "Print Circle Profile of 6");
    // No step has the id 999, so the lookup yields 0, which is printed.
    print.reference = 999;
    EXPECT_EQ(Plain(print), "Print Circle Profile of 0");
}

TEST_F(DescriptionTest, StylusSteps) {
    Stylus_tp stylus;
    stylus.id = 3;
    stylus.diameter = 0.125;
    stylus.label = "T3";
    host.styli.push_back(&stylus);
    ent_tp s;
    s.kind = kKindStylus;
    s.methodId = 1120;
    EXPECT_EQ(Plain(s), "All Styli cleared");
    s.methodId = 1121;
    s.stylusId = 3;
    // Just the start and the diameter with its five decimals are compared; the wording between
    // them is left free.
    CString text = Plain(s);
    EXPECT_EQ(text.Find("Current stylus is T3: ["), 0) << text;
    EXPECT_NE(text.Find("0.12500\"]"), -1) << text;
    // An id missing from the host's list still gives the sentence, with an empty label and a dash.
    s.stylusId = 4;
    EXPECT_EQ(Plain(s), "Current stylus is : [ - ]");
}

TEST_F(DescriptionTest, ProgramSteps) {
    // The last entry, 4711, stands for codes without a text: the result must be empty.
    struct Case {
        int code;
        const char* text;
    } cases[] = {{720, "Switched To Polar"},
                 {731, "Switched To IN"},
                 {928, "Print out Concise Report."},
                 {922, "Print out only Out of Tolerance Values."},
                 {303, "Flatness"},
                 {1017, "Print out the Ordered Report."},
                 {4711, ""}};
    for (const Case& k : cases) EXPECT_EQ(Plain(Step(k.code)), k.text) << k.code;

    ent_tp listed = Step(750);
    listed.SetStepText("Check the clamps");
    EXPECT_EQ(Plain(listed), "Check the clamps");
    ent_tp prompt = Step(755);
    prompt.SetStepText("Turn the part");
    EXPECT_EQ(Plain(prompt), "User Prompt : Turn the part");
    ent_tp cad = Step(950);
    // Both the folders and the extension are dropped, so "C:\\parts\\bracket.igs" leaves
    // "bracket".
    cad.SetStepText("C:\\parts\\bracket.igs");
    EXPECT_EQ(Plain(cad), "Imported CAD Model <File Name: bracket>");
    ent_tp field = Step(1061);
    field.description = "D-42";
    // The description serves as the drawing number even with the first argument false, and the
    // leading space belongs to the text.
    EXPECT_EQ(field.GetDescription(false, false, false, 0, false, false), " Drawing # D-42");

    PcsTable[kRotatedSlot].number = 3;
    ent_tp pivot = Step(103);
    pivot.pcsSlot = kRotatedSlot;
    // stepValue is a feature id, so 102 prints as feature 2, while the PCS number 3 comes from the
    // table slot.
    pivot.block.step.stepValue = 102;
    pivot.block.step.datumId = 49;
    EXPECT_EQ(Plain(pivot), "PCS 3 Created ( Pivot to feature 2 around Y axis ).");
}

TEST_F(DescriptionTest, ToleranceEvaluationsListNoReferences) {
    ent_tp perpendicular = Step(326);
    perpendicular.block.step.datumId = 107;
    // The source 102 must not appear in the text; the datum 107 alone is named, as feature 7.
    AddSources(perpendicular, {102});
    EXPECT_EQ(Plain(perpendicular), "Perpendicularity - Feature 7");
    // With no datum feature the text falls back on gdtInt[0], where 8 gives the XY plane and 2 the
    // Y axis.
    perpendicular.block.step.datumId = 0;
    perpendicular.block.step.gdtInt[0] = 8;
    EXPECT_EQ(Plain(perpendicular), "Perpendicularity - PCS XY Plane");
    perpendicular.block.step.gdtInt[0] = 2;
    EXPECT_EQ(Plain(perpendicular), "Perpendicularity - Y Axis");

    ent_tp angularity = Step(324);
    angularity.block.step.subKind = kKindLine;
    angularity.block.step.gdtInt[0] = 4;
    EXPECT_EQ(Plain(angularity), "Angularity - reference: Z Axis");

    ent_tp concentric = Step(323);
    EXPECT_EQ(Plain(concentric), "Concentricity - PCS Origin");
    concentric.block.step.datumId = 105;
    EXPECT_EQ(Plain(concentric), "Concentricity - to Feature 5");

    // Runout takes its two features from attributes instead of datumId, and both ids are turned
    // into step numbers.
    ent_tp runout = Step(969);
    Attribs(runout).SetBasicInt(kKeyRunoutPlane, 103);
    Attribs(runout).SetBasicInt(kKeyRunoutCylinder, 104);
    EXPECT_EQ(Plain(runout), "Runout #3 Plane to #4 Cylinder (Datum)");
}

TEST_F(DescriptionTest, ProgramDescribesAStepByNumber) {
    ent_tp* bore = AddProgramStep(9, 109, kKindCircle);
    bore->description = "Bore";
    bore->method = 'R';
    bore->reference = 102;
    // This source must stay out of the result: for the recalled bore the text lists the reference,
    // 102 as 2, and not 103.
    AddSources(*bore, {103});
    const MainObject* program = host.GetProgramObject(1);
    EXPECT_EQ(program->GetFeatureDescription(9), "   9 Bore (RCL 2)");
    // A number without a step gives an empty string.
    EXPECT_EQ(program->GetFeatureDescription(10), "");
}
