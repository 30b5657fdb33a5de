// The rows of program steps as the operator sees them: coordinate-system steps, re-qualification, text
// and prompt steps, digital input and output, the GD&T evaluations, stylus changes, hit lines and the
// report order.
#include <cmath>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "ornvik/model/featrecords.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/ui/textformat.h"
#include "resulttest.h"

namespace {
ent_tp* MakeTextStep(int number, int code, const CString& text) {
    ent_tp* step = MakeStep(number, code);
    step->SetStepText(text);
    return step;
}

ent_tp* MakeMovedStep(int number, int code, const CString& text, double x, double y, double z) {
    ent_tp* step = MakeTextStep(number, code, text);
    step->location[0] = x, step->location[1] = y, step->location[2] = z;
    return step;
}

// A digital input or output step with its state and don't-care masks.
ent_tp* MakeIoStep(int number, int code, unsigned state, unsigned dontCare) {
    // Digital steps keep both masks in one 16-bit value.
    ent_tp* step = MakeStep(number, code);
    // The state fills the low byte and the don't-care mask the high byte, as the shift binds
    // before the "or". State 0x05 with mask 0x80 gives 0x8005, which the rows print with bit 0
    // first: 1 0 1 0 0 0 0 X.
    step->block.step.stepValue = std::int16_t(state | dontCare << 8);
    return step;
}

// A GD&T step of the toleranced kind, datum code and axis mask, with its value in output 0.
ent_tp* MakeGdtStep(int number, int code, int tolerancedKind, int datum, int mask, double value) {
    ent_tp* step = MakeStep(number, code);
    step->location[0] = value;
    StepBlock& s = step->block.step;
    s.subKind = std::int16_t(tolerancedKind);
    s.gdtInt[0] = datum;
    s.gdtInt[2] = mask;
    return step;
}

// The character column of the first decimal point in the line.
int PointColumn(const CString& line) { return int(line.find('.')); }
}  // namespace

// Adds nothing to RowsTest; it gives these tests a suite name of their own while they use the same
// helpers.
class StepRowsTest : public RowsTest {};

TEST_F(StepRowsTest, ProgramStepsListTheirTitleAndValueLines) {
    // Built ahead of the table because it needs more than MakeGdtStep sets: gdtInt[1] = 8 selects
    // the AX/Y row, and gdtValue[0] is the angle printed there.
    ent_tp* lineAngle = MakeGdtStep(15, 324, kKindLine, 1, 0, 0.0004);
    lineAngle->block.step.gdtInt[1] = 8;
    lineAngle->block.step.gdtValue[0] = 12.5;
    // Translations print a row per nonzero axis. Rotations are stored in radians and print one
    // axis: 0.5 about Y becomes 0.5 x 180 / pi = 28.6479 with its sign turned, and X is taken
    // before Y when both are nonzero. Step texts must reach the row unformatted, hence the case
    // with percent signs. In the output case, 0x83 sets bits 0, 1 and 7, and mask 0x10 turns bit 4
    // into B.
    const struct {
        const char* name;
        ent_tp* step;
        std::vector<CString> lines;
    } cases[] = {
        {"translate along Z only", MakeMovedStep(5, 101, "PCS 2 Translated", 0.0, 0.0, 1.25),
         {" 5    PCS 2 Translated", "   Translate Z:=   1.2500\"", " "}},
        {"translate along X and Y", MakeMovedStep(5, 105, "Moved", -0.5, 2.0, 0.0),
         {" 5    Moved", "   Translate X:=  -0.5000\"", "   Translate Y:=   2.0000\"", " "}},
        {"rotate about Y: its sign inverted", MakeMovedStep(6, 102, "Rotated", 0.0, 0.5, 0.0),
         {" 6    Rotated ", "      Rotate about the Y Axis -28.6479\u00B0", " "}},
        {"rotate about X wins", MakeMovedStep(6, 102, "Rotated", 0.25, 0.5, 0.0),
         {" 6    Rotated ", "      Rotate about the X Axis 14.3239\u00B0", " "}},
        {"rotate about Z", MakeMovedStep(6, 102, "Rotated", 0.0, 0.0, -1.0),
         {" 6    Rotated ", "      Rotate about the Z Axis -57.2958\u00B0", " "}},
        {"library link 500", MakeTextStep(7, 500, "BORE"), {}},
        {"library link 501", MakeTextStep(7, 501, "BORE"), {}},
        {"library start", MakeTextStep(7, 502, "BORE"), {" 7    Link to Library entry < BORE > starting here. ", " "}},
        {"library end", MakeTextStep(7, 503, "BORE"), {" 7    Link to Library stops here. ", " "}},
        {"user prompt", MakeTextStep(8, 755, "Load the part"), {" 8    User Prompt : Load the part ", " "}},
        {"comment", MakeTextStep(8, 756, "Check clamps"), {" 8    Check clamps ", " "}},
        {"a percent sign stays text", MakeTextStep(8, 755, "50% %s %d"), {" 8    User Prompt : 50% %s %d ", " "}},
        {"an empty text step keeps its number", MakeTextStep(8, 2790, ""), {" 8    ", " "}},
        {"IGES import", MakeTextStep(9, 950, "/cad/bracket.igs"), {" 9    /cad/bracket.igs ", " "}},
        {"wait for input", MakeIoStep(10, 451, 0x05, 0x80),
         {" 10   Digital Input: Wait until input = ( 1 0 1 0 0 0 0 X)", " "}},
        {"wait for any input", MakeIoStep(10, 451, 0x00, 0xFF),
         {" 10   Digital Input: Wait until input = ( X X X X X X X X)", " "}},
        {"set outputs", MakeIoStep(11, 450, 0x83, 0x10), {" 11   Digital Output ( 1 1 0 0 B 0 0 1)", " "}},
        {"value step", MakeGdtStep(12, 323, 0, 0, 0, 0.0015),
         {" 12   Concentricity - PCS Origin", "          Value=   0.0015\"", " "}},
        {"line angularity", lineAngle,
         {" 15   Angularity - reference: X Axis", "           AX/Y=  12.5000", "    Zone Length=   0.0000\"",
          "          Value=   0.0004\"", " "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Output(c.step), c.lines);
    }
}

// A translation repeats its number on the value row, and the closing separator has 0. The digital
// step has number 10 but must give 1000000, the base value without a number.
TEST_F(StepRowsTest, LineItemValuesCarryTheStepNumberExceptOnDigitalSteps) {
    Output(MakeMovedStep(5, 101, "PCS 2 Translated", 0.0, 0.0, 1.25));
    EXPECT_EQ(Items(), (std::vector<int>{1000005, 1000005, 0}));
    Output(MakeTextStep(9, 950, "/cad/bracket.igs"));
    EXPECT_EQ(Items(), (std::vector<int>{1000009, 0}));
    Output(MakeIoStep(10, 451, 1, 0));
    EXPECT_EQ(Items(), (std::vector<int>{1000000, 0}));
}

// After the "=" at column 15 comes a field of nine characters with four decimals. That puts the
// point at column 20 for both 123.5000 and -0.2500.
TEST_F(StepRowsTest, ValuesAlignOnTheirDecimalPoint) {
    const std::vector<CString> lines = Output(MakeMovedStep(5, 101, "T", 123.5, -0.25, 0.0));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].find('='), 15u);
    EXPECT_EQ(PointColumn(lines[1]), 20);
    EXPECT_EQ(PointColumn(lines[2]), 20);
    ent_tp* metric = MakeMovedStep(5, 101, "T", 0.0, 0.0, 1.0);
    metric->flags.SetBits(Bitflags::Metric, true);
    EXPECT_EQ(Output(metric)[1], "   Translate Z:=  25.4000") << "millimetres, without the inch mark";
    // pi / 4 is 45 degrees. The expected text is built with FormatDMS, so the test fixes the
    // choice of format and not its details.
    ent_tp* dms = MakeMovedStep(6, 102, "R", 0.0, 0.0, M_PI / 4);
    dms->flags.SetBits(Bitflags::DMS, true);
    EXPECT_EQ(Output(dms)[1], "      Rotate about the Z Axis " + FormatDMS(45.0) + "\u00B0");
}

// The actual 1.25 lies 0.05 above the nominal 1.2. The upper limit allows 0.01 of that, which
// leaves the excess of 0.04 in the first column.
TEST_F(StepRowsTest, ATranslationIsEvaluatedAgainstItsToleranceAndTaggedByAxis) {
    ent_tp* step = MakeMovedStep(5, 101, "T", 0.0, 0.0, 1.25);
    step->SetTolerance('Z', 1.2, 0.01, -0.01, 1, false);
    // Bit 2 belongs to Z. The print flag gives the bullet, the SPC flag the section sign, and the
    // title row counts as tagged along with the value row.
    step->printFlags.SetBits(0x4, true);
    step->spcFlags.SetBits(0x4, true);
    const std::vector<CString> lines = Output(step);
    ASSERT_EQ(lines.size(), 3u);
    // The marks push the label past its column: the actual value's column cuts its "=".
    EXPECT_EQ(lines[1], "\u2022 \u00A7 Translate Z:   1.2500\"    0.0400     0.0500     1.2000   0.0100    -0.0100")
        << "the excess over the limit, the deviation from the nominal, the nominal and the limits";
    EXPECT_TRUE(m_win.IsTagged(1) && m_win.IsSpcTagged(1) && m_win.IsTagged(0));
    // Read before further steps are put out, since another step out of tolerance could raise the
    // count.
    EXPECT_EQ(m_host.program.characteristicCounts.outOfTolerance, 1);

    // Under this filter the same translation disappears without a tolerance and gives its three
    // rows with one, so it is the evaluation that decides and not the kind of step.
    systemState.reportOotOnly = 1;
    EXPECT_EQ(Output(MakeMovedStep(5, 101, "T", 0.0, 0.0, 1.25)).size(), 0u) << "no tolerance, nothing out of it";
    ent_tp* out = MakeMovedStep(5, 101, "T", 0.0, 0.0, 1.25);
    out->SetTolerance('Z', 1.2, 0.01, -0.01, 1, false);
    EXPECT_EQ(Output(out).size(), 3u);
    EXPECT_TRUE(m_win.m_ootNumbers.empty()) << "a translation is committed without its number";
}

// Each filter is switched on alone and set back before the next check. Otherwise an empty result
// could come from the wrong filter.
TEST_F(StepRowsTest, TheReportFiltersDropStepsTheOperatorAskedNotToSee) {
    systemState.reportOotOnly = 1;
    EXPECT_TRUE(Output(MakeMovedStep(6, 102, "Rotated", 0.0, 0.5, 0.0)).empty());
    EXPECT_TRUE(Output(MakeGdtStep(12, 301, 0, 0, 0, 0.001)).empty()) << "a form step";
    systemState.reportOotOnly = 0;

    systemState.reportTaggedOnly = 1;
    EXPECT_TRUE(Output(MakeTextStep(8, 756, "Check clamps")).empty());
    ent_tp* tagged = MakeTextStep(8, 756, "Check clamps");
    tagged->printFlags.SetBits(PEflags::Text, true);
    EXPECT_EQ(Output(tagged), (std::vector<CString>{" 8    Check clamps ", " "})) << "no mark under the tag filter";
    systemState.reportTaggedOnly = 0;
    // Same step and tag as before, now without the filter: here the bullet appears, in front of
    // the text and behind the number cell.
    tagged = MakeTextStep(8, 756, "Check clamps");
    tagged->printFlags.SetBits(PEflags::Text, true);
    EXPECT_EQ(Output(tagged).front(), " 8    \u2022 Check clamps ");
    // Code 710 reads its tag from bit 0, unlike the comment step 756, which is tagged through
    // PEflags::Text.
    ent_tp* prompt = MakeTextStep(8, 710, "Free text");
    prompt->printFlags.SetBits(0x1, true);
    EXPECT_EQ(Output(prompt).front(), " 8    \u2022 Free text ") << "other text steps by tag bit 0";
}

// The rows draw on three places of the step: the diameter on reportOffset[0], printed as it stands
// without doubling, the centre delta on location, and the circularity on gdtValue[0].
TEST_F(StepRowsTest, ARequalificationListsDiameterDeltaCentreAndCircularity) {
    ent_tp* step = MakeTextStep(14, 200, "");
    step->reportOffset[0] = 0.25;
    step->location[0] = 0.001;
    step->block.step.gdtValue[0] = 0.0002;
    // Bit 11 tags the circularity row alone; the other labels are expected without a bullet.
    step->printFlags.SetBits(DWORD(1) << 11, true);
    const std::vector<CString> lines = Output(step);
    // The title is compared with itself, so its wording is left open and only the rows below it
    // are fixed.
    EXPECT_EQ(Labels(lines), (std::vector<CString>{Labels({lines[0]})[0], "Diameter", "Pos. Delta", "X", "Y", "Z",
                                                   "\u2022 Circularity", ""}));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "       Diameter=   0.2500\"");
    EXPECT_EQ(lines[6], "  \u2022 Circularity=   0.0002\"") << "tagged by the GD&T bit";
    EXPECT_EQ(Items().front(), 1000014);
}

TEST_F(StepRowsTest, GdtStepsListTheirAnglesZonesAndValue) {
    // Removes the title row. The check for an empty list is needed because erasing from an empty
    // vector is undefined.
    auto labels = [this](ent_tp* step) {
        std::vector<CString> l = Labels(Output(step));
        if (!l.empty()) l.erase(l.begin());
        return l;
    };
    // Returns the step it was given, so that it can be nested inside the table entries.
    auto zoned = [](ent_tp* step, double length, double width) {
        step->block.step.gdtValue[2] = length;
        step->block.step.gdtValue[3] = width;
        return step;
    };
    // The mask selects the angle rows: 0x08 is AX/Y, 0x10 is AY/Z and 0x20 is AZ/X, so 0x30 lists
    // the last two. For a plane's angularity the zone rows need a width: length 1.0 with width 0.0
    // shows neither. A cylinder, cone or line shows its Zone Length even at zero, whereas
    // parallelism and perpendicularity show it only when it is nonzero.
    const struct {
        const char* name;
        ent_tp* step;
        std::vector<CString> labels;
    } cases[] = {
        {"plane to XY, both angles, a zone", zoned(MakeGdtStep(15, 324, kKindPlane, 8, 0x30, 0.001), 1.0, 0.5),
         {"AY/Z", "AZ/X", "Zone Length", "Zone Width", "Value", ""}},
        {"plane without a zone width", zoned(MakeGdtStep(15, 324, kKindPlane, 8, 0x10, 0.001), 1.0, 0.0),
         {"AY/Z", "Value", ""}},
        {"cylinder to YZ, X/Y only", MakeGdtStep(15, 324, kKindCylinder, 16, 0x08, 0.001),
         {"AX/Y", "Zone Length", "Value", ""}},
        {"cone to ZX, both", MakeGdtStep(15, 324, kKindCone, 32, 0x18, 0.001),
         {"AX/Y", "AY/Z", "Zone Length", "Value", ""}},
        {"a line without its datum plane", MakeGdtStep(15, 324, kKindLine, 1, 0, 0.001),
         {"Zone Length", "Value", ""}},
        {"a point: the title alone", MakeGdtStep(15, 324, kKindPoint, 8, 0x30, 0.001), {""}},
        {"parallelism with a zone", zoned(MakeGdtStep(16, 325, kKindPlane, 8, 0, 0.001), 2.0, 0.0),
         {"Zone Length", "Value", ""}},
        {"perpendicularity without", MakeGdtStep(16, 326, kKindPlane, 8, 0, 0.001), {"Value", ""}},
        {"straightness", MakeGdtStep(17, 302, kKindLine, 0, 0, 0.001), {"Straightness", ""}},
        {"runout", MakeGdtStep(18, 969, kKindCylinder, 0, 0, 0.001), {"Value", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(labels(c.step), c.labels);
    }
}

// The value 0.003 exceeds the tolerance 0.002 by 0.001, and that excess is what the row must
// contain. The first 26 characters are the label, the "=", the nine-character value and the inch
// mark.
TEST_F(StepRowsTest, AFormValueOverItsToleranceShowsTheExcess) {
    ent_tp* step = MakeGdtStep(17, 302, kKindLine, 0, 0, 0.003);
    step->SetTolerance('X', 0.002, 0.0, 0.0, 1, false);
    const std::vector<CString> lines = Output(step);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 26), "   Straightness=   0.0030\"");
    EXPECT_NE(lines[1].find("0.0010"), CString::npos) << lines[1];
    EXPECT_EQ(m_host.program.characteristicCounts.outOfTolerance, 1);
    EXPECT_EQ(Items().front(), 1000017);
}

TEST_F(StepRowsTest, AStylusStepMakesItsStylusCurrentExceptInACadReplay) {
    StylusDb& db = TheStylusDb();
    // The database is shared by the whole process, so it is emptied before the test and again at
    // its end.
    db.Reset();
    for (int id : {3, 4}) {
        auto* stylus = new Stylus_tp;
        stylus->id = id;
        db.AddOrReplace(stylus);
    }
    ent_tp* change = MakeStep(20, 0);
    change->kind = kKindStylus;
    change->stylusId = 3;
    // One step serves three OutputStep calls, so m_step has to keep it alive throughout.
    m_step.reset(change);
    m_win.OutputStep(*change, false);
    // Stops the test here if no stylus is current, because the next line dereferences the pointer.
    ASSERT_NE(db.GetCurrent(), nullptr);
    EXPECT_EQ(db.GetCurrent()->id, 3);
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines().front().substr(0, 6), " 20   ");

    change->stylusId = 4;
    // The second argument marks a CAD replay. The step now asks for stylus 4, so a current id of 3
    // proves that the call changed nothing.
    m_win.OutputStep(*change, true);
    EXPECT_EQ(db.GetCurrent()->id, 3) << "a replay leaves the stylus alone";
    systemState.reportOotOnly = 1;
    // Clears the rows of the earlier calls; the count of 0 below then speaks for the last call
    // alone.
    m_win.ResetContent();
    m_win.OutputStep(*change, false);
    EXPECT_EQ(m_win.GetCount(), 0);
    EXPECT_EQ(db.GetCurrent()->id, 3) << "nothing at all under the out-of-tolerance filter";
    db.Reset();
}

// Hit lines come at the very end, with no separator after them, which is why the checks index from
// the back.
TEST_F(StepRowsTest, HitLinesFollowTheRowsWithTheirNumberAndStylus) {
    ent_tp* circle = MakeCircle(3, 1.0, 2.0, 0.0, 0.25);
    AddHit(*circle, 1.25, -2.5, 0.0);
    AddHit(*circle, 0.75, 2.0, 3.0);
    AfxGetProfile().WriteProfileInt("Showcode", "Printhits", 1);
    const std::vector<CString> lines = Output(circle);
    // The profile setting outlives this test, so it is set back before the first assertion that
    // could end the test early.
    AfxGetProfile().WriteProfileInt("Showcode", "Printhits", 0);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "        Hit #1.=   1.25000    -2.50000    0.00000   0.0");
    EXPECT_EQ(lines.back().substr(0, 16), "        Hit #2.=");
    const std::vector<int> items = Items();
    // Successive hit lines have item values that rise by one, unlike value rows, which repeat
    // their step number.
    EXPECT_EQ(items.back() - items[items.size() - 2], 1) << "the line counter";
}
