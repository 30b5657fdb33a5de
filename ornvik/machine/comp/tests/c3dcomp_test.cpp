/*
 * Checks how C3dComp reads the three axis files and corrects a position with their tables. The
 * fixture writes each file to the test home and names it in the "File Locations" settings, from
 * which LoadTables works, while LoadAxisTable and ReadStartOffsets are given a path. The file
 * texts are built from a header with two start lines and from data lines in fixed columns.
 * Messages are gathered in m_messages, which a test empties before it counts those of a later
 * step.
 */
#include <gtest/gtest.h>
#include <array>
#include "comptestfiles.h"
#include "framework/core/profile.h"
#include "ornvik/machine/comp/c3dcomp.h"
#include "ornvik/model/systemstate.h"

namespace {
using Row = std::array<double, 4>;  // position, linear, first straightness, second straightness

// The first three columns are 14 characters wide with the value at the left edge. The reader goes
// by column, so a value that is moved to the right is not read the same way.
std::string DataLine(const Row& r) { return FormatString("%-14.4f%-14.6f%-14.6f%.6f", r[0], r[1], r[2], r[3]); }

std::string AxisFile(const std::string& numPoints, const std::vector<std::string>& dataLines,
                     const std::string& startLine = "STARTX= 1.5 STARTY=-2.0 STARTZ=0.25") {
    std::string text = "OptoDyne MCV-500\r\nSTARTX=9 STARTY=9 STARTZ=9\r\n  NUMPOINTS=" + numPoints +
                       "  \r\nPPP/NNN\r\n" + startLine + "\r\nUNIT=INCH\r\nMEANVALUEFORWARDPPN\r\n";
    for (const std::string& line : dataLines) text += line + "\r\n";
    return text;
}

std::vector<std::string> Lines(const std::vector<Row>& rows) {
    std::vector<std::string> lines;
    for (const Row& r : rows) lines.push_back(DataLine(r));
    return lines;
}

// Two points with the same errors: a constant error along the whole axis.
std::vector<std::string> Constant(double linear, double first, double second) {
    return Lines({{0.0, linear, first, second}, {10.0, linear, first, second}});
}

C3dCompPoint Point(double position, double linear, double first, double second) {
    C3dCompPoint p;
    p.position = position;
    p.linearError = linear;
    p.firstStraightness = first;
    p.secondStraightness = second;
    return p;
}

class C3dCompTest : public testing::Test {
protected:
    C3dComp m_comp;
    std::vector<CString> m_messages;

    // Stores the path under the settings key of the axis and also returns it, for tests that load
    // one file directly. The axis is 0 to 2, for X, Y and Z.
    std::string Put(int axis, const std::string& text) {
        static const char* names[3] = {"x.sdx", "y.sdy", "z.sdz"};
        static const char* keys[3] = {"OptoDyne sdx", "OptoDyne sdy", "OptoDyne sdz"};
        std::string path = TestFile(names[axis]);
        WriteText(path, text);
        AfxGetProfile().WriteProfileString("File Locations", keys[axis], path.c_str());
        return path;
    }
};
}  // namespace

// The readings 1, 4, 7 and so on give points, so the count is NUMPOINTS divided by 3 and rounded
// up: 30 gives 10, 31 gives 11, and 7 gives 3. Letters after the digits are ignored.
TEST_F(C3dCompTest, NumPointsCountsEveryThirdReading) {
    struct Case {
        const char* numPoints;
        int points;
    } cases[] = {{"31", 11}, {"4", 2}, {"7", 3}, {"30", 10}, {"32abc", 11}};
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // Two lines more than promised show that the count ends the table, not the end of the
        // file.
        for (int i = 0; i < c.points + 2; ++i) lines.push_back(DataLine({double(i), 0.001 * i, 0.0, 0.0}));
        std::string path = Put(1, AxisFile(c.numPoints, lines));
        ASSERT_TRUE(m_comp.LoadAxisTable(1, path, m_messages)) << c.numPoints;
        EXPECT_EQ(m_comp.GetPointCount(1), c.points) << "NUMPOINTS=" << c.numPoints << ", lines past it are ignored";
        EXPECT_TRUE(m_messages.empty());
    }
}

TEST_F(C3dCompTest, ReadsColumnsAndTheStartOffsetsOfTheXFile) {
    Put(0, AxisFile("4", {DataLine({0.5, 0.0001, 0.0002, 0.0003}), DataLine({4.0, -0.0011, 0.0012, -0.0013})}));
    // A data line that starts with a blank has position 0.
    Put(1, AxisFile("4", {" 7.0          0.000100      0.000200      0.000300", DataLine({3.0, 0.0, 0.0, 0.0})},
                    "STARTX= 100 STARTY= 100 STARTZ= 100"));
    Put(2, AxisFile("4", Constant(0.0, 0.0, 0.0)));
    m_comp.LoadTables(m_messages);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(m_comp.GetStartOffset(0), 1.5);
    EXPECT_EQ(m_comp.GetStartOffset(1), -2.0);
    EXPECT_EQ(m_comp.GetStartOffset(2), 0.25);
    const C3dCompPoint& x1 = m_comp.GetTable(0)[1];
    // The position 4.0 from the file plus the X start offset 1.5.
    EXPECT_DOUBLE_EQ(x1.position, 5.5);
    EXPECT_EQ(x1.linearError, -0.0011) << "offsets move positions only";
    EXPECT_EQ(x1.firstStraightness, 0.0012);
    EXPECT_EQ(x1.secondStraightness, -0.0013);
    // The blank first column reads as 0, and the offset -2.0 comes from the X file. The 100 in the
    // Y file's own start line plays no part.
    EXPECT_EQ(m_comp.GetTable(1)[0].position, -2.0);
    EXPECT_EQ(m_comp.GetTable(1)[0].linearError, 0.0001);
    EXPECT_EQ(m_comp.GetTable(2)[1].position, 10.25);
}

// The expected values are those of OptoDyneReadKeyValue called for X, Y and Z in turn: reading X
// leaves " STARTY=1", so Y is found and Z, which stood in front, is not.
TEST_F(C3dCompTest, StartKeysAreReadInTheirOrderOnly) {
    std::string path = Put(0, AxisFile("4", Constant(0, 0, 0), "STARTZ=3 STARTX=2 STARTY=1"));
    m_comp.ReadStartOffsets(path, m_messages);
    EXPECT_EQ(m_comp.GetStartOffset(0), 2.0);
    EXPECT_EQ(m_comp.GetStartOffset(1), 1.0);
    EXPECT_EQ(m_comp.GetStartOffset(2), 0.0) << "Z stood before X";
}

TEST_F(C3dCompTest, ErrorsFollowTheSegmentsAndTheirLines) {
    std::vector<C3dCompPoint> table = {Point(0.0, 0.0, 0.0, 0.0), Point(10.0, 0.001, -0.002, 0.004),
                                       Point(20.0, 0.003, 0.0, 0.0)};
    struct Case {
        double v;
        std::array<double, 3> errors;  // linear, first, second
    } cases[] = {
        {10.0, {0.001, -0.002, 0.004}},    // on a point
        {15.0, {0.002, -0.001, 0.002}},    // between points
        {-5.0, {-0.0005, 0.001, -0.002}},  // below: the line through the first two
        {25.0, {0.004, 0.001, -0.002}},    // above: the line through the last two
    };
    for (const Case& c : cases) {
        auto e = C3dComp::ErrorsAt(table, c.v);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(e[size_t(i)], c.errors[size_t(i)], 1e-15) << c.v << " term " << i;
    }
    std::vector<C3dCompPoint> stacked = {Point(0.0, 1, 1, 1), Point(0.0, 2, 2, 2)};
    EXPECT_EQ(C3dComp::ErrorsAt(stacked, -1.0)[0], 1.0) << "a segment of no length divides by nothing";
    // One point makes no segment, so the error is 0 even at the point itself.
    EXPECT_EQ(C3dComp::ErrorsAt({Point(1.0, 1, 1, 1)}, 1.0)[0], 0.0);
}

// The X file's errors are thousandths, the Y file's hundredths and the Z file's tenths, so a term
// taken from the wrong table shows in the sum. Both points of a table carry equal errors, so the
// position itself does not matter.
TEST_F(C3dCompTest, EachCoordinateTakesItsOwnAndTheCrossTerms) {
    auto unchanged = m_comp.Compensate(1.0, 2.0, 3.0, FALSE);
    EXPECT_EQ(unchanged, (std::array<double, 3>{1.0, 2.0, 3.0})) << "empty tables";
    Put(0, AxisFile("4", Constant(0.001, 0.002, 0.003)));
    Put(1, AxisFile("4", Constant(0.010, 0.020, 0.030)));
    Put(2, AxisFile("4", Constant(0.100, 0.200, 0.300)));
    m_comp.LoadTables(m_messages);
    ASSERT_TRUE(m_messages.empty());
    auto added = m_comp.Compensate(1.0, 2.0, 3.0, FALSE);
    EXPECT_NEAR(added[0], 1.0 + 0.001 + 0.020 + 0.200, 1e-15) << "Lx + Ay + Az";
    EXPECT_NEAR(added[1], 2.0 + 0.010 + 0.002 + 0.300, 1e-15) << "Ly + Ax + Bz";
    EXPECT_NEAR(added[2], 3.0 + 0.100 + 0.030 + 0.003, 1e-15) << "Lz + By + Bx";
    // TRUE takes away the sums that FALSE added: 0.001 + 0.020 + 0.200 = 0.221 for X and 0.100 +
    // 0.030 + 0.003 = 0.133 for Z.
    auto subtracted = m_comp.Compensate(1.0, 2.0, 3.0, TRUE);
    EXPECT_NEAR(subtracted[0], 1.0 - 0.221, 1e-15);
    EXPECT_NEAR(subtracted[2], 3.0 - 0.133, 1e-15);
}

// Good tables with linear errors of 0.001, 0.002 and 0.003 are loaded first. Each axis then fails
// in its own way, and the old values must still be there afterwards.
TEST_F(C3dCompTest, FilesThatCannotServeLeaveTheirTablesAndSaySo) {
    Put(0, AxisFile("4", Constant(0.001, 0, 0)));
    Put(1, AxisFile("4", Constant(0.002, 0, 0)));
    Put(2, AxisFile("4", Constant(0.003, 0, 0)));
    m_comp.LoadTables(m_messages);
    ASSERT_TRUE(m_messages.empty());

    AfxGetProfile().WriteProfileString("File Locations", "OptoDyne sdx", TestFile("gone.sdx").c_str());
    Put(1, AxisFile("1", Constant(9, 9, 9)));        // one point: no segment
    Put(2, AxisFile("10", Constant(9, 9, 9)));       // four points promised, two there
    m_comp.LoadTables(m_messages);
    // Three messages for the missing X file, and two each for Y and Z: the reason and the line
    // that names the file type.
    ASSERT_EQ(m_messages.size(), 7u);
    EXPECT_EQ(m_messages[0], "This is not a valid file");
    EXPECT_EQ(m_messages[1], "This is not a valid file");
    EXPECT_EQ(m_messages[2], "The sdx file did load load");
    EXPECT_NE(m_messages[3].Find("fewer than two points"), -1) << m_messages[3];
    EXPECT_EQ(m_messages[4], "The sdy file did load load");
    EXPECT_NE(m_messages[5].Find("ends after 2 of its 4 points"), -1) << m_messages[5];
    EXPECT_EQ(m_messages[6], "The sdz file did load load");
    for (int a = 0; a < 3; ++a) {
        ASSERT_EQ(m_comp.GetPointCount(a), 2);
        EXPECT_EQ(m_comp.GetTable(a)[0].linearError, 0.001 * (a + 1));
    }

    m_messages.clear();
    for (const char* key : {"OptoDyne sdx", "OptoDyne sdy", "OptoDyne sdz"})
        AfxGetProfile().WriteProfileString("File Locations", key, "");
    m_comp.LoadTables(m_messages);
    EXPECT_TRUE(m_messages.empty()) << "no file named: nothing to load, nothing to say";
    EXPECT_EQ(m_comp.GetPointCount(0), 2);
}

// A line that ends early gives 0 for its missing columns, but a value that is not a number refuses
// the whole file.
TEST_F(C3dCompTest, ShortAndBadDataLines) {
    std::string path = Put(0, AxisFile("4", {"1.0", DataLine({2.0, 0.001, 0.002, 0.003}), ""}));
    ASSERT_TRUE(m_comp.LoadAxisTable(0, path, m_messages));
    const C3dCompPoint& first = m_comp.GetTable(0)[0];
    // LoadAxisTable on its own applies no start offset, so the position is the 1.0 of the line and
    // not 2.5.
    EXPECT_EQ(first.position, 1.0);
    EXPECT_EQ(first.linearError, 0.0);
    EXPECT_EQ(first.secondStraightness, 0.0);

    path = Put(0, AxisFile("4", {DataLine({1.0, 0, 0, 0}), "2.0           nan           0.0           0.0"}));
    EXPECT_FALSE(m_comp.LoadAxisTable(0, path, m_messages));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].Find("not a number on line 9"), -1) << m_messages[0];
    EXPECT_EQ(m_comp.GetTable(0)[1].position, 2.0) << "the table loaded before stays";

    m_messages.clear();
    // Without the line that ends the header no data is found, while 31 readings still promise 11
    // points.
    path = Put(0, "NUMPOINTS=31\r\nno end of the header\r\n");
    EXPECT_FALSE(m_comp.LoadAxisTable(0, path, m_messages));
    EXPECT_NE(m_messages[0].Find("ends after 0 of its 11 points"), -1) << m_messages[0];
}

// Position and linear error follow displayPrecision, so 0.000125 shows as 0.0001 at 4 decimals.
// The straightness texts keep six decimals at that setting.
TEST_F(C3dCompTest, CellTextsForTheTableViewer) {
    std::string path = Put(2, AxisFile("4", Lines({{1.25, 0.000125, -0.0000014, 0.5}, {2.0, 0, 0, 0}})));
    ASSERT_TRUE(m_comp.LoadAxisTable(2, path, m_messages));
    // displayPrecision is shared by the whole program, so it is put back for the tests that
    // follow.
    int saved = displayPrecision;
    displayPrecision = 4;
    EXPECT_EQ(m_comp.GetPositionText(2, 0), "1.2500");
    EXPECT_EQ(m_comp.GetLinearErrorText(2, 0), "0.0001");
    EXPECT_EQ(m_comp.GetFirstStraightnessText(2, 0), "-0.000001");
    EXPECT_EQ(m_comp.GetSecondStraightnessText(2, 0), "0.500000");
    displayPrecision = 25;
    EXPECT_EQ(m_comp.GetPositionText(2, 0), "1.2") << "out of range: one decimal";
    displayPrecision = saved;
    // Row 2 lies just past the end of a table of two points.
    EXPECT_EQ(m_comp.GetPositionText(2, 2), "");
    EXPECT_EQ(m_comp.GetLinearErrorText(0, 0), "") << "an empty table";
}
