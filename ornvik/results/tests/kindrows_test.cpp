// The blocks of points, distances, angles, ball bars, slots, intersects, lines, cylinders and cones.
#include <BRepPrimAPI_MakeBox.hxx>
#include "platform/kernel/iwocc.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurehost.h"
#include "ornvik/model/profilehistogram.h"
#include "ornvik/model/reportedcharacteristics.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/textcells.h"
#include "ornvik/probe/records/stylus.h"
#include "resulttest.h"

namespace {
// The value after the "=" of a line, blanks removed.
CString Value(const CString& line) {
    // A line without "=" comes back whole: find gives npos, and npos + 1 wraps to 0, so substr
    // starts at the first character.
    CString value = line.substr(line.find('=') + 1);
    value.Trim();
    return value;
}

bool HasTagMark(const CString& line) {
    return line.find("\u2022") != CString::npos || line.find("\u00A7") != CString::npos;
}

// The main window's CAD state as the evaluator is handed it.
class CProfileHost : public CFakeResultHost {
public:
    // Null until a body is set, so a fixture starts without a CAD model and a test opts in by
    // filling model.body.
    const CProfileModel* GetProfileModel() const override { return model.body ? &model : nullptr; }
    CProfileModel model;
};
}  // namespace

// Shared by the table tests: each builds a feature, sets its method, plane character and flags,
// and compares the labels that come out. The plane character and the Polar and Bilateral bits
// between them decide most of the rows.
class KindRowsTest : public RowsTest {
protected:
    // The labels below the title line (the separator as "").
    std::vector<CString> Body(ent_tp* step) {
        std::vector<CString> labels = Labels(Output(step));
        // An empty output is left empty rather than erased from. Body therefore gives the same
        // empty list for no output and for a title alone; tests that need to tell these apart look
        // at the size of Output itself.
        if (!labels.empty()) labels.erase(labels.begin());
        return labels;
    }
};

// In the table the Bilateral bit is what separates "by coordinates" (set) from "by position"
// (clear), and Polar swaps X and Y for a radius and an angle. Plane characters come in letters and
// digits: 'D' and '5' are both 3-D, while '6' and '2' stand for the single axes X and Z. The
// trailing "" is the separator line.
TEST_F(KindRowsTest, PointsListTheLinesOfTheirShape) {
    const struct {
        const char* name;
        char method, plane, second;
        DWORD flags;
        bool letterA;
        std::vector<CString> labels;
    } cases[] = {
        {"XY by position", 'M', 'A', 0, 0, false, {"X", "Y", ""}},
        {"XY by position, letter A", 'M', 'A', 0, 0, true, {"X", "Y", "Tol", "Pos. Angle", ""}},
        {"YZ polar by position", 'M', 'B', 0, Bitflags::Polar, false, {"Pol-R", "AY/Z", "Tol", "Pos. Angle", ""}},
        {"XY polar by position", 'M', 'A', 0, Bitflags::Polar, false, {"Pol-R", "AX/Y", ""}},
        {"ZX polar by position", 'M', 'C', 0, Bitflags::Polar, false, {"Pol-R", "AZ/X", ""}},
        {"XY polar by coordinates", 'M', 'A', 0, Bitflags::Polar | Bitflags::Bilateral, false, {"Pol-R", "Angle", ""}},
        {"ZX by coordinates", 'M', 'C', 0, Bitflags::Bilateral, false, {"Z", "X", ""}},
        {"3-D polar by position", 'M', '5', 0, Bitflags::Polar, true, {"Pol-R", "AX/Y", "AY/Z", "AZ/X", ""}},
        {"3-D polar by coordinates", 'M', 'D', 0, Bitflags::Polar | Bitflags::Bilateral, false,
         {"Pol-R", "AX/Y", "AY/Z", "AZ/X", ""}},
        {"3-D by position, letter A", 'M', '5', 0, 0, true, {"X", "Y", "Z", "Tol", ""}},
        {"along +X", 'M', '6', 0, Bitflags::Bilateral, false, {"X", ""}},
        {"along -Z", 'M', '2', 0, Bitflags::Bilateral, false, {"Z", ""}},
        {"vector, normal", 'E', '5', '1', Bitflags::Bilateral, false, {"X", "Y", "Z", "N Dev.", "Pr. Dev", "i", ""}},
        {"vector, parallel", 'E', 'A', '2', Bitflags::Bilateral, false, {"X", "Y", "Z", "Par Dev", "Pr. Dev", "i", ""}},
        {"working plane 3", 'M', '3', 0, Bitflags::Bilateral, false, {""}},
        {"working plane 7", 'M', '7', 0, 0, true, {""}},
    };
    for (const auto& c : cases) {
        ent_tp* point = MakeFeature(4, kKindPoint, c.plane, 1.0, 2.0, 3.0);
        point->method = c.method;
        point->axisCode = c.second;
        // Letter A is given with a zero zone. In the XY plane by position its presence adds Tol
        // and Pos. Angle: {"X", "Y"} becomes {"X", "Y", "Tol", "Pos. Angle"}.
        if (c.letterA) point->SetTolerance('A', 0.0, 0.0, 0.0, 1, false);
        // SetWord replaces the whole word, so bits left by MakeFeature don't leak into a case.
        // Setting single bits here would let the defaults change which rows are expected.
        point->flags.SetWord(c.flags);
        EXPECT_EQ(Body(point), c.labels) << c.name;
    }
}

// Both letters matter at once: the Tol row prints letter A's nominal, 0.003, but is judged against
// letter F's 0.002. The excess, 0.003 - 0.002 = 0.001, has to appear in the same row as 0.00100.
TEST_F(KindRowsTest, AnIrPointInPlaneAShowsTheNominalOfLetterAAgainstLetterF) {
    systemState.tolerancingOn = 1;
    ent_tp* point = MakeFeature(4, kKindPoint, 'A', 1.0, 2.0, 0.0);
    point->methodId = 211;
    point->SetTolerance('A', 0.003, 0.0, 0.0, 0, false);
    point->SetTolerance('F', 0.002, 0.0, 0.0, 1, false);
    point->flags.SetWord(Bitflags::Polar);
    const std::vector<CString> lines = Output(point);
    // The title is compared with itself, which leaves just the rows below it under test.
    EXPECT_EQ(Labels(lines), (std::vector<CString>{Labels(lines)[0], "Pol-R", "AX/Y", "Tol", ""}));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(Value(lines[3]).substr(0, 7), "0.00300") << "letter A's nominal, out of letter F's zone";
    EXPECT_NE(lines[3].find("0.00100"), CString::npos) << lines[3];
    // Tolerancing must be off before the second point is put out. With it off the polar rows of
    // plane B remain and the Tol row goes.
    systemState.tolerancingOn = 0;
    ent_tp* untoleranced = MakeFeature(4, kKindPoint, 'B', 1.0, 2.0, 0.0);
    untoleranced->methodId = 212;
    untoleranced->flags.SetWord(Bitflags::Polar);
    EXPECT_EQ(Body(untoleranced), (std::vector<CString>{"Pol-R", "AY/Z", ""})) << "characteristics without tolerancing";
}

// Putting out the point changes the point itself, so a second output or a later save sees the new
// state. The flags go from MMC, LMC, RFS and Metric to Bilateral and Metric, and tolFormat goes
// from 1 to 0; the unit bit has to survive.
TEST_F(KindRowsTest, APointProbedAlongOneAxisIsSwitchedToCoordinatesForGood) {
    ent_tp* point = MakeFeature(4, kKindPoint, '1', 1.0, 2.0, 3.0);
    point->flags.SetWord(Bitflags::MMC | Bitflags::LMC | Bitflags::RFS | Bitflags::Metric);
    point->tolFormat = 1;
    // The output has to come before the two checks on the point, since it is what rewrites the
    // flags and the format.
    EXPECT_EQ(Body(point), (std::vector<CString>{"Y", ""}));
    EXPECT_EQ(point->flags.GetWord(), DWORD(Bitflags::Bilateral | Bitflags::Metric));
    EXPECT_EQ(point->tolFormat, 0);
}

TEST_F(KindRowsTest, ANoOriginPointListsItsTitleAloneAndTheMissLineOnlyWithItsFlag) {
    // Builds an intersection point that differs between calls just in the miss flag, extraByte;
    // the distance extraValue is set either way. This shows that the flag, not a non-zero
    // distance, brings the Miss line.
    auto intersection = [](bool missed) {
        ent_tp* point = MakeFeature(4, kKindPoint, 'A', 1.0, 2.0, 0.0);
        point->auxInt1 = 'T';
        point->block.point.extraByte = missed ? 1 : 0;
        point->block.point.extraValue = 0.0125;
        // All SPC and print bits are on, so a row that can be tagged will be. Without this an
        // untagged Miss line would prove nothing.
        point->spcFlags.SetWord(~DWORD(0));
        point->printFlags.SetWord(~DWORD(0));
        return point;
    };
    std::vector<CString> lines = Output(intersection(true));
    // Title, X, Y, Miss and separator make five. The ASSERT stops the test before lines[3] is read
    // from a shorter list.
    ASSERT_EQ(Labels(lines).size(), 5u);
    EXPECT_EQ(Labels(lines)[3], "Miss");
    EXPECT_FALSE(HasTagMark(lines[3])) << lines[3];
    EXPECT_EQ(Value(lines[3]), "0.0125\"");
    EXPECT_EQ(Body(intersection(false)), (std::vector<CString>{"\u2022 \u00A7 X", "\u2022 \u00A7 Y", ""}));

    ent_tp* taken = intersection(true);
    // With PcsStatus set the output shrinks to the title even though the miss flag is on, so this
    // bit takes precedence over the Miss line.
    taken->flags.SetBits(Bitflags::PcsStatus, true);
    EXPECT_EQ(Output(taken).size(), 1u) << "no Miss line, no separator";
}

TEST_F(KindRowsTest, TheVectorOfAVectorPointIsShownUnderEveryFilter) {
    // With out-of-tolerance rows alone asked for, the X, Y and Z rows of this untoleranced point
    // drop out, and the title with them. The vector line does not pass through that filter.
    systemState.reportOotOnly = 1;
    ent_tp* point = MakeFeature(4, kKindPoint, '5', 1.0, 2.0, 3.0);
    point->method = 'E';
    const std::vector<CString> lines = Output(point);
    ASSERT_EQ(lines.size(), 1u) << "the vector line alone: the title is not shown, so no separator";
    EXPECT_EQ(Labels(lines)[0], "i");
}

// The keys rank above the plane: with one of them set, a 3-D distance gives a single row instead
// of X, Y and Z. Among the keys 1034 (average) wins over 1033 (spread), though the case sets 1033
// first, and 1032 with 1031 gives Max Dist alone. Polar has no effect along one axis, so plane '2'
// still lists Z.
TEST_F(KindRowsTest, DistancesListTheirValuesByMethodKeysAndPlane) {
    const struct {
        const char* name;
        char method, plane;
        DWORD flags;
        std::vector<int> keys;
        std::vector<CString> labels;
    } cases[] = {
        {"plane C", 'M', 'C', Bitflags::Bilateral, {}, {"Z", "X", ""}},
        {"plane B", 'M', 'B', Bitflags::Bilateral, {}, {"Y", "Z", ""}},
        {"along Y", 'M', '9', Bitflags::Bilateral, {}, {"Y", ""}},
        {"3-D", 'M', '5', Bitflags::Bilateral, {}, {"X", "Y", "Z", ""}},
        {"one value", 'e', '5', Bitflags::Bilateral, {}, {"Dist", ""}},
        {"maximum and minimum", 'M', '5', Bitflags::Bilateral, {1032, 1031}, {"Max Dist", ""}},
        {"spread", 'M', '5', Bitflags::Bilateral, {1033}, {"Spread", ""}},
        {"average before spread", 'M', '5', Bitflags::Bilateral, {1033, 1034}, {"Ave Dist", ""}},
        {"polar in D", 'M', 'D', Bitflags::Polar, {}, {"Pol-R", "AX/Y", "AY/Z", "AZ/X", ""}},
        {"polar in A", 'M', 'A', Bitflags::Polar, {}, {"Pol-R", "Angle", ""}},
        {"polar along Z", 'M', '2', Bitflags::Polar, {}, {"Z", ""}},
    };
    for (const auto& c : cases) {
        ent_tp* distance = MakeFeature(5, kKindDistance, c.plane, 1.0, 2.0, 3.0);
        distance->method = c.method;
        distance->flags.SetWord(c.flags);
        // Cases without keys are run without creating a data array here, so the row code also has
        // to cope with a distance that was given none.
        if (!c.keys.empty()) distance->CreateDataArray();
        for (int key : c.keys) distance->attributes->SetBasicInt(key, 1);
        EXPECT_EQ(Body(distance), c.labels) << c.name;
    }
}

// The three deltas hold radii in the order average, minimum, maximum. They are doubled for
// display: 0.5, 0.4 and 0.6 come out as 1.0000, 0.8000 and 1.2000.
TEST_F(KindRowsTest, AnAveragedDiameterShowsTwiceItsStoredValues) {
    ent_tp* distance = MakeFeature(5, kKindDistance, '5');
    distance->method = 'd';
    distance->methodId = 2461;
    distance->block.distance.delta[0] = 0.5, distance->block.distance.delta[1] = 0.4;
    distance->block.distance.delta[2] = 0.6;
    const std::vector<CString> lines = Output(distance);
    EXPECT_EQ(Labels(lines), (std::vector<CString>{Labels(lines)[0], "Ave Dia", "Min", "Max", ""}));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(Value(lines[1]), "1.0000\"");
    EXPECT_EQ(Value(lines[2]), "0.8000\"");
    EXPECT_EQ(Value(lines[3]), "1.2000\"");
}

// Counting doesn't depend on listing. Plane C has two coordinates, Z and X, and both enter the
// total of 2 although no line, not even the title, is put out.
TEST_F(KindRowsTest, ANoOriginDistanceListsNothingYetIsCounted) {
    ent_tp* distance = MakeFeature(5, kKindDistance, 'C', 1.0, 2.0, 3.0);
    distance->flags.SetBits(Bitflags::PcsStatus, true);
    EXPECT_TRUE(Output(distance).empty());
    EXPECT_EQ(m_host.program.characteristicCounts.total, 2);
}

// The tracker counts what the listed characteristics say: a characteristic row each, a true position
// where it is toleranced; a line's pierce point along the axis it runs on and a position's coordinates
// not at all.
TEST_F(KindRowsTest, TheTrackerCountsTheListedCharacteristics) {
    const double start[3] = {0.0, 1.0, 0.0}, end[3] = {1.0, 1.01, 0.0};
    ent_tp* line = MakeLine(9, start, end, 'A', '4');
    line->SetTolerance('I', 0.0, 0.1, -0.1, 1, false);
    ent_tp* intersect = MakeFeature(8, kKindSlot, 'A', 1.0, 2.0, 0.0);
    intersect->method = 'I';
    // Clearing Bilateral reports the intersect by position, which is what makes its true position
    // count. At (1, 2) that position is 2 * sqrt(1 + 4), about 4.47, against a zone of 0.01.
    intersect->flags.SetBits(Bitflags::Bilateral, false);
    intersect->SetTolerance('A', 0.01, 0.0, 0.0, 1, false);
    intersect->SetTolerance('G', 0.01, 0.0, 0.0, 1, false);
    CCharacteristicCounts listed;
    // Each feature is counted twice over, by different routes: listed adds up the characteristics
    // that ReportedCharacteristics returns, and Output drives the program's own counter. The
    // checks at the end hold the two together, so a change to either route alone shows up here.
    for (ent_tp* f : {line, intersect}) {
        const std::vector<ReportedCharacteristic> list = ReportedCharacteristics(*f, ReportedOptions{});
        listed.Count(list);
        Output(f);
    }
    const CCharacteristicCounts& counted = m_host.program.characteristicCounts;
    EXPECT_EQ(counted.total, 4) << "the line's angle and supplement, the intersect's angle and position";
    EXPECT_EQ(counted.outOfTolerance, 2) << "a 0.57 degree line against 0.1, a position 4.5 off against 0.01";
    EXPECT_EQ(counted.total, listed.total);
    EXPECT_EQ(counted.outOfTolerance, listed.outOfTolerance);
}

// The mode matters just in 3-D among these cases: with plane '5', 1093 gives the single Theta
// angle and 684 the three projections. In planes A and B there is one angle under either of the
// modes tried.
TEST_F(KindRowsTest, AnglesListOneAngleInAPlaneElseThetaOrTheThreeProjections) {
    const struct {
        char plane;
        int mode;
        std::vector<CString> labels;
    } cases[] = {
        {'B', 684, {"AY/Z Angle", ""}},
        {'A', 1093, {"AX/Y Angle", ""}},
        {'5', 1093, {"Theta Angle", ""}},
        {'5', 684, {"AX/Y Angle", "AY/Z Angle", "AZ/X Angle", ""}},
    };
    for (const auto& c : cases) {
        ent_tp* angle = MakeFeature(6, kKindAngle, c.plane, 30.0, 40.0, 50.0);
        angle->subMethodId = c.mode;
        EXPECT_EQ(Body(angle), c.labels) << c.plane << " " << c.mode;
    }
}

TEST_F(KindRowsTest, ABallBarIsListedWhateverTheFilter) {
    // An empty filter word means no feature kind is ticked, yet the bar still gets its title, Dist
    // row and separator.
    systemState.reportFilter.SetWord(0);
    ent_tp* bar = MakeFeature(7, kKindBallBar, '5', 9.5);
    EXPECT_EQ(Body(bar), (std::vector<CString>{"Dist", ""}));
}

// The method character picks the kind: 'W' a slot, 'O' an oval slot, 'I' an intersect and 'R' a
// recalled feature. A slot lists the axis it is measured across, chosen by approach1 ('5' gives X,
// '9' gives Y), then its width. An intersect in 3-D has no rows of its own unless it is polar.
TEST_F(KindRowsTest, SlotsOvalSlotsAndIntersectsListTheirRows) {
    const struct {
        const char* name;
        char method, plane, side;
        DWORD flags;
        bool letterA;
        std::vector<CString> labels;
    } cases[] = {
        {"slot across 5", 'W', '5', '5', Bitflags::Bilateral, false, {"X", "W", ""}},
        {"slot across Y", 'W', '5', '9', Bitflags::Bilateral, false, {"Y", "W", ""}},
        {"oval in B", 'O', 'B', 0, Bitflags::Bilateral, false, {"W", "Ext. Len.", "Y", "Z", ""}},
        {"oval, polar", 'O', 'B', 0, Bitflags::Polar, false, {"W", "Ext. Len.", "Pol-R", "Angle", ""}},
        {"intersect in B, coordinates", 'I', 'B', 0, Bitflags::Bilateral, false, {"Y", "Z", "AY/Z", "Sup. Ang.", ""}},
        {"intersect in B, position", 'I', 'B', 0, 0, false, {"Y", "Z", "AY/Z", ""}},
        {"intersect in B, position, letter A", 'I', '6', 0, 0, true, {"Y", "Z", "AY/Z", "Tol", "Pos. Angle", ""}},
        {"intersect in 3-D", 'I', '5', 0, Bitflags::Bilateral, false, {""}},
        {"polar intersect in C", 'I', 'C', 0, Bitflags::Polar | Bitflags::Bilateral, false,
         {"Pol-R", "Angle", "AZ/X", "Sup. Ang.", ""}},
        {"polar intersect in C, position", 'I', 'C', 0, Bitflags::Polar, true,
         {"Pol-R", "Angle", "AX/Y", "Tol", "Pos. Angle", "Sup. Ang.", ""}},
        {"polar intersect in 3-D", 'I', '5', 0, Bitflags::Polar | Bitflags::Bilateral, false, {"Pol-R", "Angle", ""}},
        {"polar intersect in 3-D, position", 'I', '5', 0, Bitflags::Polar, false, {"Pol-R", "Angle", ""}},
        {"recalled intersect", 'R', 'A', 0, Bitflags::Bilateral, false, {"X", "Y", "AX/Y", "Sup. Ang.", ""}},
    };
    for (const auto& c : cases) {
        ent_tp* slot = MakeFeature(8, kKindSlot, c.plane, 1.0, 2.0, 3.0);
        slot->method = c.method;
        // A recalled slot needs to say what it recalls. With 342 it is listed with the rows of an
        // intersect; another test shows that 521 lists nothing.
        slot->methodId = c.method == 'R' ? 342 : 0;
        slot->block.slot.approach1 = c.side;
        if (c.letterA) slot->SetTolerance('A', 0.0, 0.0, 0.0, 1, false);
        slot->flags.SetWord(c.flags);
        EXPECT_EQ(Body(slot), c.labels) << c.name;
    }
}

// The same oval is put out twice, with and without the centre distance key. The centres are 2
// apart and the end radii 0.25 each, so the row shows 2.0000 with the key and 2 + 0.25 + 0.25 =
// 2.5000 without it.
TEST_F(KindRowsTest, AnOvalSlotWithKey202ShowsTheCentreDistanceWithoutTheEndRadii) {
    for (bool centres : {true, false}) {
        ent_tp* oval = MakeFeature(8, kKindSlot, 'A');
        oval->method = 'O';
        oval->CreateDataArray();
        const double c1[3] = {0.0, 0.0, 0.0}, c2[3] = {2.0, 0.0, 0.0};
        oval->attributes->SetAttribVector(kKeySlotCentre1, kKeySlotCentre1, c1);
        oval->attributes->SetAttribVector(kKeySlotCentre2, kKeySlotCentre2, c2);
        oval->attributes->SetAttribValue(kKeySlotRadius1, 0.25);
        oval->attributes->SetAttribValue(kKeySlotRadius2, 0.25);
        // The mere presence of the key with value 1 changes both label and value; the geometry
        // stored above is the same in both runs.
        if (centres) oval->attributes->SetBasicInt(kKeySlotCentreDistance, 1);
        const std::vector<CString> lines = Output(oval);
        ASSERT_GE(lines.size(), 3u);
        // Index 2 follows the title and the W row.
        EXPECT_EQ(Labels(lines)[2], centres ? "Distance" : "Ext. Len.");
        EXPECT_EQ(Value(lines[2]), centres ? "2.0000\"" : "2.5000\"");
    }
}

// The four hits form two sides of two hits each: (0, 0) to (1, 0), then (0, 0) to (0.5, 0.866).
// Their directions enclose 60 degrees, and the supplement is shown signed, 60 - 180 = -120, rather
// than as 120.
TEST_F(KindRowsTest, TheSupplementOfA60DegreeIntersectIsMinus120) {
    ent_tp* intersect = MakeFeature(8, kKindSlot, 'A');
    intersect->method = 'I';
    AddHit(*intersect, 0.0, 0.0, 0.0);
    AddHit(*intersect, 1.0, 0.0, 0.0);
    AddHit(*intersect, 0.0, 0.0, 0.0);
    AddHit(*intersect, 0.5, std::sqrt(0.75), 0.0);
    const std::vector<CString> lines = Output(intersect);
    // Title, X, Y, angle, supplement and separator, which puts the angle at index 3 and its
    // supplement at 4.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(Value(lines[3]), "60.0000");
    EXPECT_EQ(Value(lines[4]), "-120.0000");
}

// Slots, oval slots and intersects have no box of their own in the filter; they follow the one for
// points.
TEST_F(KindRowsTest, NoSlotKindIsListedWithoutThePointsBoxOrWithAnUnknownRecall) {
    ent_tp* recalled = MakeFeature(8, kKindSlot, 'A');
    recalled->method = 'R';
    recalled->methodId = 521;
    // Checked before the filter is narrowed, so the empty output can come just from the recall id
    // 521 and not from a missing box.
    EXPECT_TRUE(Output(recalled).empty());
    systemState.reportFilter.SetWord(ReportFlags::AllKinds & ~DWORD(ReportFlags::Points));
    for (char method : {'W', 'O', 'I'}) {
        ent_tp* slot = MakeFeature(8, kKindSlot, 'A');
        slot->method = method;
        EXPECT_TRUE(Output(slot).empty()) << method;
    }
}

// The title stands without a separator here. A distance in the same state lists nothing at all.
TEST_F(KindRowsTest, ANoOriginSlotListsItsTitleAlone) {
    for (char method : {'W', 'O', 'I'}) {
        ent_tp* slot = MakeFeature(8, kKindSlot, 'A');
        slot->method = method;
        slot->flags.SetBits(Bitflags::PcsStatus, true);
        EXPECT_EQ(Output(slot).size(), 1u) << method;
    }
}


// Where three angles are listed, one label is in lower case: the projection that goes with the
// selector. Selector B gives "Ay/z", C gives "Az/x" and another value "Ax/y". The comparison is
// case-sensitive, so tidying the labels would break these rows.
TEST_F(KindRowsTest, LinesListTheirPiercePointsByTheSelectorAndTheirAngles) {
    // From s, slanted runs by (3, 4, 2), so it is parallel to no axis and has a pierce point with
    // every coordinate plane. alongX runs by (4, 0, 0), which with selector '4' gives the "(
    // Parallel )" row.
    const double s[3] = {1.0, 2.0, 3.0}, alongX[3] = {5.0, 2.0, 3.0}, slanted[3] = {4.0, 6.0, 5.0};
    const struct {
        const char* name;
        const double* end;
        char plane, selector;
        std::vector<CString> labels;
    } cases[] = {
        {"XY, pierce X", slanted, '2', 0, {"Pierce Point", "X", "Angle", "Sup. Ang.", ""}},
        {"XY, parallel to X", alongX, 'A', '4', {"Pierce Point", "X ( Parallel )", "Angle", "Sup. Ang.", ""}},
        {"ZX, pierce Z and X", slanted, '4', 'C', {"Pierce Point", "Z", "X", "Angle", "Sup. Ang.", ""}},
        {"3-D, selector B", slanted, '5', 'B',
         {"Pierce Point", "Y", "Z", "AX/Y Angle", "Ay/z Angle", "AZ/X Angle", ""}},
        {"3-D, selector C", slanted, 'D', 'C',
         {"Pierce Point", "Z", "X", "AX/Y Angle", "AY/Z Angle", "Az/x Angle", ""}},
        {"3-D, other selector", slanted, '5', '5', {"Pierce Point", "Ax/y Angle", "AY/Z Angle", "AZ/X Angle", ""}},
        {"no plane character", slanted, '3', '7', {"Pierce Point", "Sup. Ang.", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Body(MakeLine(9, s, c.end, c.plane, c.selector)), c.labels) << c.name;
}

// The line runs along (1, 1, 1) and crosses X = 0 at Y = -200 and Z = 0 at Y = -201. With the
// limit at 100, selector B still lists Y as an ordinary row because it compares the signed value,
// while selector A replaces the row by the text that the limit is exceeded.
TEST_F(KindRowsTest, APiercePointBeyondTheLimitIsARowOrExceedsTheLimitByTheSelector) {
    maxLimit = 100.0;
    const double s[3] = {0.0, -200.0, 1.0}, e[3] = {1.0, -199.0, 2.0};
    const std::vector<CString> b = Output(MakeLine(9, s, e, '6', 'B'));
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(Labels(b)[2], "Y") << "a negative value is not beyond it";
    const std::vector<CString> a = Output(MakeLine(9, s, e, '2', 'A'));
    // Here the Y entry is the fourth line, after title, Pierce Point and X, hence four lines at
    // the least. For selector B the Y comes one line earlier.
    ASSERT_GE(a.size(), 4u);
    EXPECT_EQ(a[3], "      Y EXCEEDS LIMIT");
}

// Method 'P' suppresses the whole output, title and separator included, even for a line with a
// valid plane and two distinct ends.
TEST_F(KindRowsTest, ALineOfTheProjectionMethodListsNothing) {
    const double s[3] = {1.0, 2.0, 3.0}, e[3] = {4.0, 6.0, 5.0};
    ent_tp* line = MakeLine(9, s, e, '2', 0);
    line->method = 'P';
    EXPECT_TRUE(Output(line).empty());
}

// Plane '3' is no plane the angle rows know, so the Angle row is missing but its supplement is
// still listed. The line lies at 45 degrees in XY, and the expected text is taken from
// GetOutputValue for the same feature instead of a fixed number, so row and output value must
// agree.
TEST_F(KindRowsTest, TheSupplementOfALineOfNoPlaneComesFromTheXYAngle) {
    const double s[3] = {0.0, 0.0, 0.0}, e[3] = {1.0, 1.0, 0.0};
    ent_tp* line = MakeLine(9, s, e, '3', 7);
    line->location[0] = 0.0;
    const std::vector<CString> lines = Output(line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Value(lines[2]), FixedText(line->GetOutputValue(34, true, false), 4));
}

// Eight cells cover the band and three more lie beyond each end, so cells 3 to 10 are in band and
// zero starts cell 7. A value exactly on an edge goes to the cell farther from zero: 1.0 step
// gives 7 + 1 = 8, -1.0 gives 5, while -0.5 gives 6. Values past the ends are held in the outer
// cells, so -9 lands in 0 and 40 in 13.
TEST(ProfileHistogramTest, TheCellOfAnExactDeviation) {
    const double w = (0.001 - -0.001) / 8.0;
    EXPECT_EQ(w, 0.00025);
    const struct {
        double steps;
        int cell;
    } cases[] = {{0.0, 7}, {-1.0, 5}, {-0.5, 6}, {-6.0, 0}, {-5.5, 1}, {-9.0, 0},
                 {6.0, 13}, {5.5, 12}, {0.5, 7}, {1.0, 8}, {40.0, 13}};
    for (const auto& c : cases) EXPECT_EQ(ProfileHistogramCell(c.steps * w, w, kProfileCells), c.cell) << c.steps;
}

// Runs the profile analysis against a real solid. The deviations are exact by construction: the
// hits are placed over a flat face, one stylus radius plus the wanted deviation away.
class ProfileRowsTest : public RowsTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and its main window then replaced, so that the
        // evaluator asks m_profileHost for the model. Reversed, the base setup could put its own
        // host back.
        RowsTest::SetUp();
        m_win.SetMainWnd(&m_profileHost);
        m_win.SetDocument(m_profileHost.program);
        m_profileHost.window = &m_win;
        // Id 0 is what MakeProfile stores as the line's stylusId. The diameter of 0.25 gives the
        // radius of 0.125 used in the heights of the hits, so the two must be changed together.
        m_stylus.id = 0;
        m_stylus.diameter = 0.25;
        m_profileHost.program.styli.push_back(&m_stylus);
        SetFeatureHost(&m_profileHost.program);
        // A cube from the origin to (10, 10, 10); the face touched is the top one at Z = 10. It is
        // not yet the host's model: that takes LoadBox.
        m_box = IwOcc::MakeBrep(m_kernel, BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape());
    }
    void TearDown() override {
        // The feature host is a global pointer to a member of this fixture. It is cleared before
        // the fixture goes away, otherwise later tests would reach a destroyed program.
        SetFeatureHost(nullptr);
        RowsTest::TearDown();
    }
    // A digitised line with the profile analysis, band +0.001 / -0.001, touching the box's top face with
    // the deviations given.
    ent_tp* MakeProfile(std::initializer_list<double> deviations, double control) {
        const double s[3] = {1.0, 5.0, 10.125}, e[3] = {9.0, 5.0, 10.125};
        ent_tp* line = MakeLine(11, s, e, '4', 0);
        line->methodId = 521;
        line->stylusId = 0;
        line->CreateDataArray();
        line->attributes->SetBasicInt(kKeyBandDisplayAnalysis, 1);
        // The order is upper, then lower limit. The width of a cell is an eighth of their
        // difference, here 0.00025.
        const double band[3] = {0.001, -0.001, 0.0};
        line->attributes->SetAttribVector(kKeyProfileBand, kKeyProfileBand, band);
        line->attributes->SetAttribValue(kKeyBandWarning, control);
        double x = 1.0;
        // x is advanced before it is used, so the hits start at 1.5 and go on by 0.5. Z is the
        // height of the ball's centre: for a deviation of 0.0011 it is 10.1261. A long list would
        // run off the face, which ends at X = 10.
        for (double d : deviations) AddHit(*line, x += 0.5, 5.0, 10.0 + 0.125 + d);
        return line;
    }
    void LoadBox() { m_profileHost.model.body = m_box; }

    CProfileHost m_profileHost;
    Stylus_tp m_stylus;
    IwContext m_kernel;
    IwBrep* m_box = nullptr;
};

// In steps of 0.00025 the four deviations are 0.5, 4.4, -1.5 and -6.4, which gives cells 7, 11, 5
// and 0 with one hit each. Outside the band are 0.0011 above and -0.0016 below; the control limits
// at half the band, 0.0005, catch the same two.
TEST_F(ProfileRowsTest, TheHitsOfADigitisedLineLandInTheirCells) {
    LoadBox();
    const std::vector<CString> lines = Output(MakeProfile({0.000125, 0.0011, -0.000375, -0.0016}, 0.5));
    const CString title = lines.empty() ? CString() : lines[0];
    const std::vector<CString> expected = {
        title,
        " ",
        "                Cell Width: 0.0003     Qty.      %(Total)   Range",
        "                Cell # 0               1         25.00%     -0.0015",
        "                Cell # 1               0         0.00%      -0.0015    -0.0013",
        "                Cell # 2               0         0.00%      -0.0013    -0.0010",
        "                Cell # 3               0         0.00%      -0.0010    -0.0008",
        "                Cell # 4               0         0.00%      -0.0008    -0.0005",
        "                Cell # 5               1         25.00%     -0.0005    -0.0003",
        "                Cell # 6               0         0.00%      -0.0003    0.0000",
        "                Cell # 7               1         25.00%     0.0000     0.0003",
        "                Cell # 8               0         0.00%      0.0003     0.0005",
        "                Cell # 9               0         0.00%      0.0005     0.0008",
        "                Cell # 10              0         0.00%      0.0008     0.0010",
        "                Cell # 11              1         25.00%     0.0010     0.0012",
        "                Cell # 12              0         0.00%      0.0012     0.0015",
        "                Cell # 13              0         0.00%      0.0015",
        " ",
        "                1 (25.00%) Data Points Outside Upper Profile Band",
        "                1 (25.00%) Data Points Outside Lower Profile Band",
        "                1 (25.00%) Data Points Outside Upper Control Limits (50.00%)",
        "                1 (25.00%) Data Points Outside User Control Limits (50.00%)",
        " ",
    };
    // Ranges are compared as printed. Edges such as 0.00125 fall halfway between two four-decimal
    // texts, so the last digit hangs on the double itself: -0.00125 shows as -0.0013 but 0.00125
    // as 0.0012. Computing the edges another way can change these lines.
    EXPECT_EQ(lines, expected);
    // Every line, title and blank lines too, carries the same item number; just the closing
    // separator has 0.
    std::vector<int> items(expected.size(), 1000011);
    items.back() = 0;
    EXPECT_EQ(Items(), items);
}

TEST_F(ProfileRowsTest, AMetricLineShowsItsCellsInMillimetres) {
    LoadBox();
    ent_tp* line = MakeProfile({0.000125}, 0.0);
    line->flags.SetBits(Bitflags::Metric, true);
    const std::vector<CString> lines = Output(line);
    ASSERT_GE(lines.size(), 4u);
    const int d = line->GetDisplayPrecision();
    // The text before the number is 28 characters long and "0." takes two more, so 30 + d covers
    // the number to its last decimal. The width is 0.00025 * 25.4 = 0.00635, and the lowest edge
    // below is -0.0015 * 25.4 = -0.0381.
    EXPECT_EQ(lines[2].substr(0, 30 + d), "                Cell Width: " + FixedText(0.00635, d));
    EXPECT_NE(lines[3].find(FixedText(-0.0381, d)), CString::npos) << lines[3];
}

TEST_F(ProfileRowsTest, WithoutAModelOrWithAnEmptyBandOnlyTheHeaderAndTheSeparator) {
    ent_tp* line = MakeProfile({0.000125}, 0.5);
    // LoadBox has not run yet, so the host hands out no model and the analysis is skipped.
    std::vector<CString> lines = Output(line);
    ASSERT_EQ(lines.size(), 2u) << "no model";
    EXPECT_EQ(lines[1], " ");

    LoadBox();
    // An upper limit of 0.001 with a lower one of 0.001 leaves a band of zero width, and with
    // 0.002 an inverted one. Neither gives a usable cell width; the evaluation answers -1 and the
    // histogram lines are left out.
    for (double lower : {0.001, 0.002}) {
        ent_tp* inverted = MakeProfile({0.000125, -0.0005}, 0.5);
        const double band[3] = {0.001, lower, 0.0};
        inverted->attributes->SetAttribVector(kKeyProfileBand, kKeyProfileBand, band);
        int counts[kProfileCells], bands[kProfileBands];
        double edges[kProfileCells], lowest[3], highest[3];
        EXPECT_EQ(inverted->EvaluateProfileHistogram(&m_profileHost.model, lowest, highest, kProfileCells, counts,
                                                     bands, edges),
                  -1);
        EXPECT_EQ(Output(inverted).size(), 2u) << lower;
    }
}

TEST_F(ProfileRowsTest, ControlFractionZeroListsNoControlLimitLines) {
    LoadBox();
    // Both deviations lie outside half the band and would be counted if the fraction were 0.5, so
    // the missing lines are due to the zero alone. The band lines stay, and the lower one is the
    // last before the separator.
    const std::vector<CString> lines = Output(MakeProfile({0.0011, -0.0016}, 0.0));
    ASSERT_GE(lines.size(), 3u);
    for (const CString& line : lines) EXPECT_EQ(line.find("Control Limits"), CString::npos) << line;
    EXPECT_NE(lines[lines.size() - 2].find("Lower Profile Band"), CString::npos);
}

TEST_F(ProfileRowsTest, TheFilterLeavesOutPointsBeyondItsFactorTimesTheBand) {
    LoadBox();
    ent_tp* line = MakeProfile({0.000125, 0.0031, -0.0026}, 0.0);
    line->attributes->SetBasicInt(kKeyBandFiltering, 1);
    // The factor 2 times the limit 0.001 keeps deviations within 0.002. Of the three hits, 0.0031
    // and -0.0026 are dropped and counted in bands[4], and 0.000125 is left for cell 7.
    line->attributes->SetAttribValue(kKeyBandFilter, 2.0);
    int counts[kProfileCells], bands[kProfileBands];
    double edges[kProfileCells], lowest[3], highest[3];
    EXPECT_EQ(line->EvaluateProfileHistogram(&m_profileHost.model, lowest, highest, kProfileCells, counts, bands, edges),
              1);
    EXPECT_EQ(bands[4], 2);
    EXPECT_EQ(counts[7], 1);
    // The first two edges are equal on purpose: cell 0 has no lower end, so its entry holds its
    // upper one, which is also where cell 1 starts. From there on an entry is the lower edge of
    // its cell, up to 6 * 0.00025 = 0.0015 for cell 13.
    EXPECT_DOUBLE_EQ(edges[0], -0.0015);
    EXPECT_DOUBLE_EQ(edges[1], -0.0015);
    EXPECT_DOUBLE_EQ(edges[13], 0.0015);
}

// Pierce Point and Attitude are headings that stay even when nothing follows them: plane 5 has no
// coordinates or angles under them. Letter A adds Tol and Pos. Angle by position but not by
// coordinates, as the first two cases show. The lower-case angle label follows the plane: A gives
// "Ax/y", '6' "Ay/z" and C "Az/x".
TEST_F(KindRowsTest, CylindersListSizePiercePointAndAttitude) {
    const struct {
        const char* name;
        char plane;
        DWORD flags;
        bool letterA;
        std::vector<CString> labels;
    } cases[] = {
        {"plane 5 by position", '5', 0, true, {"OD", "Pierce Point", "Tol", "Pos. Angle", "Attitude", ""}},
        {"plane 5 by coordinates", '5', Bitflags::Bilateral, true, {"OD", "Pierce Point", "Attitude", ""}},
        {"polar in 5", '5', Bitflags::Polar | Bitflags::Bilateral, false, {"OD", "Pierce Point", "Pol-R", "Angle",
                                                                           "Attitude", ""}},
        {"polar in A", 'A', Bitflags::Polar | Bitflags::Bilateral, false,
         {"OD", "Pierce Point", "Pol-R", "Angle", "Attitude", "Ax/y Angle", "AY/Z Angle", "AZ/X Angle", ""}},
        {"polar by position in B", '6', Bitflags::Polar, true,
         {"OD", "Pierce Point", "Pol-R", "AY/Z", "Tol", "Pos. Angle", "Attitude", "AX/Y Angle", "Ay/z Angle",
          "AZ/X Angle", ""}},
        {"by position in C", 'C', 0, false,
         {"OD", "Pierce Point", "Z", "X", "Attitude", "AX/Y Angle", "AY/Z Angle", "Az/x Angle", ""}},
    };
    for (const auto& c : cases) {
        ent_tp* cylinder = MakeFeature(12, kKindCylinder, c.plane, 1.0, 2.0, 3.0);
        cylinder->block.cylinder.radius = 0.5;
        // This size mode is what yields the OD label with the diameter, twice the radius set
        // above.
        cylinder->block.cylinder.sizeMode = '6';
        cylinder->block.cylinder.axisEnd[2] = 1.0;
        if (c.letterA) cylinder->SetTolerance('A', 0.0, 0.0, 0.0, 1, false);
        cylinder->flags.SetWord(c.flags);
        std::vector<CString> labels = Body(cylinder);
        EXPECT_EQ(labels, c.labels) << c.name;
    }
}


// Mode 0 lists the whole cone, and the other modes a short report of their own without the Pierce
// Point and Attitude headings. In mode 3 the Polar bit swaps the apex coordinates for a radius and
// three angles. Mode 7 has no rows, so title and separator remain.
TEST_F(KindRowsTest, ConesListTheRowsOfTheirReportMode) {
    const struct {
        const char* name;
        char plane;
        int mode;
        DWORD flags;
        std::vector<CString> labels;
    } cases[] = {
        {"normal, plane A", 'A', 0, Bitflags::Bilateral, {"OD", "Incl Ang", "Cone Taper", "Pierce Point", "Attitude", ""}},
        {"normal, plane 2", '2', 0, Bitflags::Bilateral,
         {"OD", "Incl Ang", "Cone Taper", "Pierce Point", "X", "Y", "Attitude", "Ax/y Angle", "AY/Z Angle",
          "AZ/X Angle", ""}},
        {"normal, polar by position in ZX", '4', 0, Bitflags::Polar,
         {"OD", "Incl Ang", "Cone Taper", "Pierce Point", "Pol-R", "AX/Y", "Attitude", "AX/Y Angle", "AY/Z Angle",
          "Az/x Angle", ""}},
        {"diameter at an offset", '2', 1, Bitflags::Bilateral, {"OD", "@ Offset", ""}},
        {"depth at a diameter", '2', 2, Bitflags::Bilateral, {"Eff. Depth", "@ Diameter", ""}},
        {"apex", '2', 3, Bitflags::Bilateral, {"X", "Y", "Z", ""}},
        {"apex, polar", '2', 3, Bitflags::Polar, {"Pol-R", "AX/Y", "AY/Z", "AZ/X", ""}},
        {"test ball", '2', 5, Bitflags::Bilateral, {"Tan. Radius", "X", "Y", "Z", ""}},
        {"mode 7", '2', 7, Bitflags::Bilateral, {""}},
    };
    for (const auto& c : cases) {
        ent_tp* cone = MakeCone(13, c.plane, c.mode, 0.25);
        cone->flags.SetWord(c.flags);
        EXPECT_EQ(Body(cone), c.labels) << c.name;
    }
}

// The report radius 0.25 is stored in inches: the row shows 0.5, or 0.5 * 25.4 = 12.7 for a metric
// cone. The whole line is compared, so this row carries no unit mark.
TEST_F(KindRowsTest, TheDiameterOfADepthReportIsTwiceTheReportRadiusInTheDisplayUnit) {
    for (bool metric : {false, true}) {
        ent_tp* cone = MakeCone(13, '2', 2, 0.25);
        if (metric) cone->flags.SetBits(Bitflags::Metric, true);
        const std::vector<CString> lines = Output(cone);
        ASSERT_EQ(lines.size(), 4u);
        const int d = ClampPrecision(cone->GetDisplayPrecision());
        EXPECT_EQ(lines[2], "      @ Diameter= " + FixedText(metric ? 12.7 : 0.5, d));
    }
}

// All SPC and print bits are on, and the Y row beneath does get its marks, so the bare X row is
// particular to this report and not a matter of flags.
TEST_F(KindRowsTest, TheXRowOfATestBallReportIsNeverTagged) {
    ent_tp* cone = MakeCone(13, '2', 4, 0.0);
    cone->spcFlags.SetWord(~DWORD(0));
    cone->printFlags.SetWord(~DWORD(0));
    const std::vector<CString> lines = Output(cone);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(Labels(lines)[2], "X");
    EXPECT_FALSE(HasTagMark(lines[2])) << lines[2];
    EXPECT_TRUE(HasTagMark(lines[3])) << lines[3];
}

// The diameter in the title comes from the stored size and not from the report: the cone in mode 2
// has a report radius of 0.25, yet its title ends in 1.0000 like that of the normal one. A line
// has no size and ends in its name.
TEST_F(KindRowsTest, ANoOriginLineCylinderOrConeListsItsTitleWithTheStoredSize) {
    const double s[3] = {1.0, 2.0, 3.0}, e[3] = {4.0, 6.0, 5.0};
    ent_tp* cylinder = MakeFeature(12, kKindCylinder, '2');
    cylinder->block.cylinder.radius = 0.5;
    cylinder->block.cylinder.sizeMode = '6';
    const struct {
        ent_tp* feature;
        CString tail;
    } cases[] = {
        {MakeLine(9, s, e, '2', 0), "Line"},
        {cylinder, "OD=   1.0000\""},
        {MakeCone(13, '2', 0, 0.0), "OD=   1.0000\""},
        {MakeCone(13, '2', 2, 0.25), "OD=   1.0000\""},
    };
    for (const auto& c : cases) {
        c.feature->flags.SetBits(Bitflags::PcsStatus, true);
        const std::vector<CString> lines = Output(c.feature);
        ASSERT_EQ(lines.size(), 1u) << c.tail;
        EXPECT_EQ(lines[0].substr(lines[0].size() - c.tail.size()), c.tail) << lines[0];
    }
}
