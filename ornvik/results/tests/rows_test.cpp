// The blocks of circles, planes and spheres, and the rows the output of a single step chooses.
#include "framework/core/stringtable.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "resulttest.h"

// A no-origin feature gives a single row: the title and, for round kinds, the size. The circle's
// 0.5000 is twice the radius 0.25 passed to MakeCircle; the 0.3 in the attributes would give
// 0.6000. The sphere's 1.0000 is likewise 2 x 0.5. No blank separator row follows, so a feature
// with an origin is told apart by its row count as well.
TEST_F(RowsTest, ANoOriginFeatureShowsItsTitleAndForCirclesAndSpheresItsStoredSize) {
    ent_tp* circle = MakeCircle(3, 1.0, 2.0, 0.0, 0.25);
    circle->CreateDataArray();
    circle->attributes->SetBasicInt(kKeySpecialCircle, 1);
    circle->attributes->SetBasicDouble(kKeySpecialRadius, 0.3);
    circle->flags.SetBits(Bitflags::PcsStatus, true);
    EXPECT_EQ(Output(circle), std::vector<CString>{" 3    Maximum Inscribed Circle   ID=   0.5000\""})
        << "one line without a separator, the stored radius";
    // A row's item value is 1000000 plus the step number, here 3.
    EXPECT_EQ(Items(), std::vector<int>{1000003});

    ent_tp* sphere = MakeSphere(4, 1.0, 2.0, 3.0, 0.5);
    sphere->flags.SetBits(Bitflags::PcsStatus, true);
    EXPECT_EQ(Output(sphere), std::vector<CString>{" 4    OD Sphere  OD=   1.0000\""});

    const double point[3] = {1.0, 0.0, 0.0}, normal[3] = {1.0, 0.0, 0.0};
    ent_tp* plane = MakePlane(5, point, normal, '6');
    plane->flags.SetBits(Bitflags::PcsStatus, true);
    EXPECT_EQ(Output(plane), std::vector<CString>{" 5    +X Plane"});
}

// Same circle and attributes as in the test above, but without PcsStatus: now the size row takes
// the attribute radius, 2 x 0.3 = 0.6000, and the 0.25 of the circle itself is not shown.
TEST_F(RowsTest, AnAveragedSizeShowsInTheSizeRow) {
    ent_tp* circle = MakeCircle(3, 1.0, 2.0, 0.0, 0.25);
    circle->CreateDataArray();
    circle->attributes->SetBasicInt(kKeySpecialCircle, 1);
    circle->attributes->SetBasicDouble(kKeySpecialRadius, 0.3);
    const std::vector<CString> lines = Output(circle);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "             ID=   0.6000\"");
}

// The cases share one point and one normal, so the differences between their rows come from the
// axis code and the plane code alone. An axis plane lists a single pierce coordinate, on its own
// axis, and the 3D plane lists none. The attitude label written partly in lower case is the
// coordinate plane square to that axis, such as Ay/z for +X.
TEST_F(RowsTest, APlaneListsItsPiercePointOnTheAxisOfItsNormalAndItsAttitude) {
    const struct {
        char axisCode;
        char plane;
        std::vector<CString> labels;
    } cases[] = {
        {'6', '6', {"+X Plane", "Pierce Point", "X", "Attitude", "AX/Y Angle", "Ay/z Angle", "AZ/X Angle", ""}},
        {'9', '9', {"+Y Plane", "Pierce Point", "Y", "Attitude", "AX/Y Angle", "AY/Z Angle", "Az/x Angle", ""}},
        {'2', '2', {"-Z Plane", "Pierce Point", "Z", "Attitude", "Ax/y Angle", "AY/Z Angle", "AZ/X Angle", ""}},
        {'3', '5', {"3D Plane", "Pierce Point", "Attitude", "Ax/y Angle", "AY/Z Angle", "AZ/X Angle", ""}},
    };
    for (const auto& c : cases) {
        const double point[3] = {1.0, 2.0, 3.0}, normal[3] = {0.0, 0.0, 1.0};
        ent_tp* plane = MakePlane(5, point, normal, c.axisCode);
        plane->plane = c.plane;
        std::vector<CString> labels = Labels(Output(plane));
        // Cuts the number cell off the title row. The search starts at index 2 so that a blank in
        // front of the number is not taken for the end of the cell; TrimLeft then removes the
        // padding that is left.
        labels[0] = labels[0].substr(labels[0].find(' ', 2) + 1);
        labels[0].TrimLeft();
        EXPECT_EQ(labels, c.labels) << c.axisCode;
    }
}

// The limit itself is still printed: 10000.0 gives a normal X row and 10000.001 gives the message
// in its place, so the comparison has to be a strict "greater than".
TEST_F(RowsTest, APiercePointBeyondTenThousandInchesExceedsTheLimit) {
    for (double x : {10000.0, 10000.001}) {
        const double point[3] = {x, 0.0, 0.0}, normal[3] = {1.0, 0.0, 0.0};
        const std::vector<CString> lines = Output(MakePlane(5, point, normal, '6'));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2], x == 10000.0 ? CString("              X=10000.0000\"") : CString("      X EXCEEDS LIMIT"));
    }
    // 254000 / 25.4 + 1 is 10001 inches, or 254025.4 mm, which lies above the scaled limit of
    // 10000 x 25.4 = 254000 mm.
    const double point[3] = {254000.0 / 25.4 + 1.0, 0.0, 0.0}, normal[3] = {1.0, 0.0, 0.0};
    ent_tp* metric = MakePlane(5, point, normal, '6');
    metric->flags.SetBits(Bitflags::Metric, true);
    EXPECT_EQ(Output(metric)[2], "      X EXCEEDS LIMIT") << "the limit times the unit factor";
}

// With Bilateral set, planes '2', '4' and '6' leave out the axis normal to the plane, while 'A'
// lists three coordinates. Without it, the X/Y cases gain the Tol row only when a position
// tolerance is set, but the polar case shows Tol and Pos. Angle even with none. In 3-D the Tol row
// comes without a position angle.
TEST_F(RowsTest, CircleRowsFollowTheReportingFormatAndThePlane) {
    const struct {
        const char* name;
        char plane;
        DWORD flags;
        bool positionTolerance;
        std::vector<CString> labels;
    } cases[] = {
        {"coordinates in XY", '2', Bitflags::Bilateral, false, {"ID", "X", "Y", ""}},
        {"coordinates in ZX", '4', Bitflags::Bilateral, false, {"ID", "Z", "X", ""}},
        {"coordinates in YZ", '6', Bitflags::Bilateral, false, {"ID", "Y", "Z", ""}},
        {"coordinates in plane A", 'A', Bitflags::Bilateral, false, {"ID", "X", "Y", "Z", ""}},
        {"polar in plane A", 'A', Bitflags::Bilateral | Bitflags::Polar, false, {"ID", "Pol-R", "Angle", ""}},
        {"polar in 3-D", '5', Bitflags::Bilateral | Bitflags::Polar, false, {"ID", "Pol-R", ""}},
        {"polar by position, no tolerance", '2', Bitflags::Polar, false,
         {"ID", "Pol-R", "AX/Y", "Tol", "Pos. Angle", ""}},
        {"by position in XY", '2', 0, false, {"ID", "X", "Y", ""}},
        {"by position in XY, toleranced", '2', 0, true, {"ID", "X", "Y", "Tol", "Pos. Angle", ""}},
        {"by position in 3-D, toleranced", '5', 0, true, {"ID", "X", "Y", "Z", "Tol", ""}},
    };
    for (const auto& c : cases) {
        ent_tp* circle = MakeCircle(3, 1.0, 2.0, 0.5, 0.25, c.plane);
        if (c.positionTolerance) circle->SetTolerance('A', 0.0, 0.0, 0.0, 1, false);
        // The flag word is written after SetTolerance, so that the flags of the case are the ones
        // in force when the rows are made.
        circle->flags.SetWord(c.flags);
        std::vector<CString> labels = Labels(Output(circle));
        // Drops the title row; the expected lists start at the size.
        labels.erase(labels.begin());
        EXPECT_EQ(labels, c.labels) << c.name;
    }
}

// The actual 1.0 and the nominal 1.25 differ by 0.25, yet the row fills only the nominal column
// and leaves the deviation columns blank.
TEST_F(RowsTest, CoordinatesOfATrueToPositionCircleIn3DShowTheirNominals) {
    ent_tp* circle = MakeCircle(3, 1.0, 2.0, 0.5, 0.25, '5');
    circle->SetTolerance('X', 1.25, 0.0, 0.0, 0, false);
    circle->flags.SetWord(0);
    const std::vector<CString> lines = Output(circle);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "              X=   1.0000\"                          1.2500");
}

// The labels depend on Polar alone. Whether the Pol-R row is a position line depends on two things
// together: Bilateral must be off and tolerancingOn must be set, as the last two cases show by
// changing the switch only.
TEST_F(RowsTest, SphereRowsFollowTheReportingFormatAndTheTolerancingSwitch) {
    const struct {
        DWORD flags;
        BYTE tolerancing;
        std::vector<CString> labels;
        bool positionLines;
    } cases[] = {
        {Bitflags::Bilateral, 1, {"OD", "X", "Y", "Z", ""}, false},
        {Bitflags::Bilateral | Bitflags::Polar, 1, {"OD", "Pol-R", "AX/Y", "AY/Z", "AZ/X", ""}, false},
        {Bitflags::Polar, 0, {"OD", "Pol-R", "AX/Y", "AY/Z", "AZ/X", ""}, false},
        {Bitflags::Polar, 1, {"OD", "Pol-R", "AX/Y", "AY/Z", "AZ/X", ""}, true},
    };
    for (const auto& c : cases) {
        systemState.tolerancingOn = c.tolerancing;
        ent_tp* sphere = MakeSphere(4, 1.0, 2.0, 3.0, 0.5);
        sphere->flags.SetWord(c.flags);
        sphere->SetTolerance('E', 3.0, 0.01, -0.01, 1, false);
        // Repeats the flag word after SetTolerance, so the case is tested with exactly its own
        // flags.
        sphere->flags.SetWord(c.flags);
        const std::vector<CString> lines = Output(sphere);
        std::vector<CString> labels = Labels(lines);
        labels.erase(labels.begin());
        EXPECT_EQ(labels, c.labels) << c.flags << " " << int(c.tolerancing);
        // A position line shows the nominal but no deviation or tolerances.
        if (c.labels[1] == "Pol-R") {
            // Row length stands in for the columns: a row that ends at its nominal stays below 60,
            // and one that goes on to the tolerance columns does not. Index 2 is the Pol-R row,
            // after the title and the size.
            EXPECT_EQ(lines[2].size() < 60, c.positionLines) << lines[2];
        }
    }
}

// A fitted circle passes under either of two filter bits, its kind or FitFeatures. The measured
// circle is the control: it passes under Circles only, so FitFeatures on its own must not let it
// through.
TEST_F(RowsTest, AFittedFeatureIsListedUnderItsKindOrTheFitFilter) {
    const struct {
        DWORD filter;
        bool listed;
    } cases[] = {{ReportFlags::Circles, true}, {ReportFlags::FitFeatures, true}, {ReportFlags::Points, false}};
    for (const auto& c : cases) {
        systemState.reportFilter.SetWord(c.filter);
        ent_tp* circle = MakeCircle(3, 1.0, 2.0, 0.0, 0.25);
        circle->method = 'F';
        EXPECT_EQ(Output(circle).empty(), !c.listed) << c.filter;
        ent_tp* measured = MakeCircle(3, 1.0, 2.0, 0.0, 0.25);
        EXPECT_EQ(Output(measured).empty(), c.filter != ReportFlags::Circles) << "a measured circle, " << c.filter;
    }
}

// OutputStep is called directly because its return value is part of the test: it is false although
// two rows were added. The separator row carries item value 0, not the step number.
TEST_F(RowsTest, ADeletedStepListsItsDeletedRowOnly) {
    ent_tp* circle = MakeCircle(12, 1.0, 2.0, 0.0, 0.25);
    circle->flags.SetBits(Bitflags::Deleted, true);
    circle->locked = 1;
    // m_step holds the step while the window works on it, and frees it later.
    m_step.reset(circle);
    EXPECT_FALSE(m_win.OutputStep(*circle, false));
    EXPECT_EQ(Lines(), (std::vector<CString>{" [12] Deleted", " "}));
    EXPECT_EQ(Items(), (std::vector<int>{1000012, 0}));
}

// The prefixes are compared by bytes. The mark "¹" takes two bytes in UTF-8, so 9 bytes of the
// first row are 8 characters: blank, 12, mark, two blanks, ID.
TEST_F(RowsTest, TheNumberCellMarksLockedAndReferredFeatures) {
    ent_tp* circle = MakeCircle(12, 1.0, 2.0, 0.0, 0.25);
    circle->useCount = 2;
    EXPECT_EQ(Output(circle).front().substr(0, 9), " 12\u00B9  ID") << "used by other features";
    ent_tp* locked = MakeCircle(12, 1.0, 2.0, 0.0, 0.25);
    locked->useCount = 2;
    locked->locked = 1;
    EXPECT_EQ(Output(locked).front().substr(0, 9), " [12] ID ") << "a locked feature shows no reference mark";
}

// Method 'R' is routed by its id, so 342 and 436 get different writers and 521 gets none; the
// other methods are routed here with id 0.
TEST_F(RowsTest, SlotsAndIntersectionsAreRoutedByMethodAndId) {
    const struct {
        char method;
        int methodId;
        ResultWin::RowWriter writer;
    } cases[] = {
        {'R', 342, &ResultWin::AddIntersectRows}, {'R', 436, &ResultWin::AddSlotRows}, {'R', 521, nullptr},
        {'I', 0, &ResultWin::AddIntersectRows},   {'O', 0, &ResultWin::AddOvalSlotRows}, {'W', 0, &ResultWin::AddSlotRows},
    };
    for (const auto& c : cases) {
        std::unique_ptr<ent_tp> slot(MakeStep(3, 0));
        slot->kind = kKindSlot;
        slot->method = c.method;
        slot->methodId = c.methodId;
        EXPECT_TRUE(ResultWin::KindRowWriter(*slot) == c.writer) << c.method << " " << c.methodId;
        // Clears just the Points bit. Slots and intersections are filtered as points, so no writer
        // may come back, whatever the method. The full filter has to be restored below, or the
        // next case would start without its writer.
        systemState.reportFilter.SetWord(ReportFlags::AllKinds & ~DWORD(ReportFlags::Points));
        EXPECT_TRUE(ResultWin::KindRowWriter(*slot) == nullptr) << "without the points filter";
        systemState.reportFilter.SetWord(ReportFlags::AllKinds);
    }
}

// The text of a header item starts at column 16, after its padded label, and an item without text
// gives no row at all.
TEST_F(RowsTest, HeaderItemsListTheirLabelAndTheFileNameTheColumnTitles) {
    EXPECT_EQ(Output(MakeStep(0, 2301, "")), std::vector<CString>{}) << "a fixture without a text";
    EXPECT_EQ(Output(MakeStep(0, 2302, "Vice 2")), (std::vector<CString>{"Fixture(s)      Vice 2", " "}));
    EXPECT_EQ(Output(MakeStep(0, 1073, "Ann")), (std::vector<CString>{"Operator        Ann", " "}));
    // The file name row uses the program's path without folder and extension, so "Bracket 7" is
    // shown and the step's own text "stale" is ignored. This item also brings the column titles,
    // and only its first row has a nonzero item value: 1000000 plus step number 0.
    m_host.program.programFileName = "/parts/Bracket 7.OVK";
    EXPECT_EQ(Output(MakeStep(0, 1648, "stale")),
              (std::vector<CString>{"File Name       Bracket 7", " ", AfxLoadString(1620),
                                    " No.| Feature  | ACTUALS   | Dev.Tol. | Dev.Nom. | NOMINALS  | +TOL.  | -TOL.  ",
                                    AfxLoadString(1060)}));
    EXPECT_EQ(Items(), (std::vector<int>{1000000, 0, 0, 0, 0}));
}

// A filter of 0 hides the row, but the step must still act on the shared state. The flag tested is
// the one in systemState; the step's own PcsStatus bit was set above.
TEST_F(RowsTest, ARecalledCoordinateSystemClearsTheNoOriginFlagWhateverTheFilter) {
    systemState.reportFilter.SetWord(0);
    ent_tp* recall = MakeStep(6, 139);
    recall->flags.SetBits(Bitflags::PcsStatus, true);
    EXPECT_TRUE(Output(recall).empty());
    EXPECT_FALSE(systemState.generalFlags.TestBits(Bitflags::PcsStatus));
}
