/*
 * Checks CLinearComp, which corrects X, Y and Z through tables of nominal and actual points joined
 * by straight segments. Tables go through a real error file: WriteAxis stores them and Load brings
 * them into the arrays that the fixture shares with m_comp. Compensate turns readings into true
 * positions with MapForward, after taking off the home offset when the flag is set, and
 * Uncompensate turns targets back with MapInverse. Slopes are worked out at loading, so a changed
 * file has no effect until the next Load.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "comptestfiles.h"
#include "ornvik/machine/comp/lerrorfile.h"
#include "ornvik/machine/comp/linearcomp.h"

namespace {
using Pairs = std::vector<std::pair<double, double>>;

// The arrays and the home flag belong to the fixture and m_comp works on them directly, so a test
// can inspect the loaded entries or flip m_homeTaken. They must stay declared before m_comp, which
// is constructed from them.
class LinearCompTest : public testing::Test {
protected:
    CLinearErrorFile m_file{TestFile("Lerror.DAT")};
    CObArray m_x, m_y, m_z;
    int m_homeTaken = 0;
    CLinearComp m_comp{m_x, m_y, m_z, m_homeTaken};

    // The file keeps six decimals, so test points need to fit in that many to come back unchanged.
    void WriteAxis(int axis, const Pairs& pairs) {
        std::vector<CLinearCompEntry> points;
        for (auto [n, a] : pairs) points.emplace_back(n, a);
        CString message;
        ASSERT_TRUE(m_file.WriteAxis(axis, points, message)) << message;
    }
    void Load() {
        CString message;
        ASSERT_TRUE(m_comp.LoadTables(m_file, message)) << message;
    }
    // The cast is unchecked: the table must hold CLinearCompEntry objects and i must be a valid
    // index.
    double Slope(const CObArray& table, int i) { return static_cast<const CLinearCompEntry*>(table.GetAt(i))->slope; }
};

const Pairs kX = {{1.0, 1.001}, {5.0, 5.003}, {10.0, 10.002}};
}  // namespace

// The rows put values inside, below and beyond the tables. The home flag stays 0 because
// Uncompensate does not add the offset back, and the trip would not close with it.
TEST_F(LinearCompTest, WrittenReadAndAppliedBothWaysGivesTheInputBack) {
    WriteAxis(0, kX);
    WriteAxis(1, {{-20.0, -20.004}, {-10.0, -9.9985}, {0.5, 0.5002}, {30.0, 30.0071}});
    WriteAxis(2, {{2.0, 1.9993}, {4.0, 4.0011}});
    Load();
    const double values[][3] = {
        {3.0, -15.0, 3.0}, {7.25, -4.75, 3.5}, {0.25, 12.5, 1.5}, {14.0, 45.0, 9.0}, {-1.0, -25.0, -3.0}};
    for (const auto& v : values) {
        double x = v[0], y = v[1], z = v[2];
        m_comp.Compensate(x, y, z);
        // Shows that a correction took place, since two calls that did nothing would also return
        // the input.
        EXPECT_NE(x, v[0]);
        m_comp.Uncompensate(x, y, z);
        EXPECT_NEAR(x, v[0], 1e-12);
        EXPECT_NEAR(y, v[1], 1e-12);
        EXPECT_NEAR(z, v[2], 1e-12);
    }
}

TEST_F(LinearCompTest, MapsFollowTheTableSegments) {
    WriteAxis(0, kX);
    Load();
    EXPECT_DOUBLE_EQ(Slope(m_x, 0), 1.001) << "the first slope runs from the origin";
    // Slope is the rise in actual over the rise in nominal from the point before: (5.003 - 1.001)
    // / 4 = 1.0005, then (10.002 - 5.003) / 5 = 0.9998.
    EXPECT_DOUBLE_EQ(Slope(m_x, 1), 1.0005);
    EXPECT_DOUBLE_EQ(Slope(m_x, 2), 0.9998);
    struct Case {
        double machine, truth;
    } cases[] = {
        {1.0, 1.001},     // on the first point
        {5.0, 5.003},     // on an inner point
        {10.0, 10.002},   // on the last point
        {3.0, 3.002},     // between points
        {12.0, 12.0016},  // beyond the last point along the last segment
        {0.5, 0.5005},    // below the table through the origin and the first point
    };
    // For example 3.0 gives 1.001 + 2 * 1.0005 = 3.002, and 12.0 gives 10.002 + 2 * 0.9998 =
    // 12.0016. The inverse must lead back from the same pairs.
    for (const Case& c : cases) {
        EXPECT_NEAR(CLinearComp::MapForward(m_x, c.machine), c.truth, 1e-12) << c.machine;
        EXPECT_NEAR(CLinearComp::MapInverse(m_x, c.truth), c.machine, 1e-12) << c.truth;
    }
}

// A single point stands for a line through the origin, so 3.0 gives 3.0 * 2.002 / 2 = 3.003. At
// nominal 0 that ratio does not exist, and the axis is left as it is.
TEST_F(LinearCompTest, ShortTablesAndEmptyAxes) {
    WriteAxis(0, {{2.0, 2.002}});
    WriteAxis(1, {{0.0, 0.5}});
    WriteAxis(2, {{0.0, 0.001}, {10.0, 10.003}});
    Load();
    EXPECT_NEAR(CLinearComp::MapForward(m_x, 3.0), 3.003, 1e-12) << "one point scales by a/n";
    EXPECT_NEAR(CLinearComp::MapInverse(m_x, 3.003), 3.0, 1e-12);
    EXPECT_EQ(CLinearComp::MapForward(m_y, 3.0), 3.0) << "one point at nominal 0 changes nothing";
    EXPECT_EQ(CLinearComp::MapInverse(m_y, 3.0), 3.0);
    EXPECT_NEAR(CLinearComp::MapForward(m_z, -1.0), -0.999, 1e-12) << "below a table from 0: a shift";

    // The Z table is still in the file from the first round, so the second Load brings it in
    // again. Y at 7 continues its last segment: 2.2 + 5 * 1.1 = 7.7.
    WriteAxis(0, {});
    WriteAxis(1, {{1.0, 1.1}, {2.0, 2.2}});
    Load();
    double x = 15.0, y = 7.0, z = 5.0;
    m_comp.Compensate(x, y, z);
    EXPECT_EQ(x, 15.0) << "an empty axis is left alone";
    EXPECT_NEAR(y, 7.7, 1e-12) << "beyond the Y table";
    EXPECT_NEAR(z, 5.002, 1e-12) << "and Z is still compensated";
}

TEST_F(LinearCompTest, TheHomeOffsetIsSubtractedFromReadingsOnly) {
    WriteAxis(0, kX);
    Load();
    const double home[3] = {4.0, -2.0, 1.5};
    m_comp.SetHomeOffset(home);
    double x = 4.0, y = -2.0, z = 1.5;
    m_comp.Compensate(x, y, z);
    EXPECT_EQ(x, CLinearComp::MapForward(m_x, 4.0)) << "the offset counts once the caller says it was taken";
    m_homeTaken = 1;
    x = 4.0, y = -2.0, z = 1.5;
    m_comp.Compensate(x, y, z);
    EXPECT_EQ(x, CLinearComp::MapForward(m_x, 0.0));
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    x = 3.002, y = 1.0, z = 1.0;
    m_comp.Uncompensate(x, y, z);
    EXPECT_NEAR(x, 3.0, 1e-12);
    EXPECT_EQ(y, 1.0);
}

// Refused are two points with the same nominal, whose segment has no slope, and values that are
// infinite or not numbers. In the second case points 2 and 3 both read as 0, and that pair is the
// one reported.
TEST_F(LinearCompTest, ATableWithoutAMapIsRefusedAndTheOldTablesStay) {
    WriteAxis(0, kX);
    Load();
    struct Case {
        const char* file;
        const char* expected;
    } cases[] = {
        {"[Number of Entries]\nNumber of Entries 1=3\n[Nominal Data 1]\nvalue 0=1\nvalue 1=2\nvalue 2=2\n"
         "[Actual Data 1]\nvalue 0=1\nvalue 1=2\nvalue 2=2.1\n",
         "Y axis of the error table"},
        // A count beyond the stored points: the missing points all read as 0.
        {"[Number of Entries]\nNumber of Entries 2=4\n[Nominal Data 2]\nvalue 0=1\nvalue 1=2\n"
         "[Actual Data 2]\nvalue 0=1\nvalue 1=2\n",
         "points 2 and 3"},
        {"[Number of Entries]\nNumber of Entries 0=2\n[Nominal Data 0]\nvalue 0=1\nvalue 1=1e999\n",
         "not a number at point 1"},
        {"[Number of Entries]\nNumber of Entries 0=1\n[Actual Data 0]\nvalue 0=nan\n", "not a number at point 0"},
    };
    for (const Case& c : cases) {
        WriteText(TestFile("bad.DAT"), c.file);
        CString message;
        EXPECT_FALSE(m_comp.LoadTables(CLinearErrorFile(TestFile("bad.DAT")), message));
        EXPECT_NE(message.Find(c.expected), -1) << message;
        EXPECT_NE(message.Find("bad.DAT"), -1) << message;
        // Two of the bad files are for X itself and one is for Y, so neither a replaced nor a
        // partly loaded table may show up here.
        EXPECT_EQ(m_x.GetSize(), 3) << c.expected;
        EXPECT_TRUE(m_y.IsEmpty());
    }
}

// A slope of 0 cannot be inverted. The last X segment alone would turn 1.5 into 2.5, yet the
// target is returned unchanged.
TEST_F(LinearCompTest, AFlatStretchSendsTargetsAsGiven) {
    WriteAxis(0, {{1.0, 1.0}, {2.0, 1.0}, {3.0, 2.0}});
    WriteAxis(1, {{1.0, 0.0}});
    Load();
    EXPECT_EQ(CLinearComp::MapForward(m_x, 1.5), 1.0);
    EXPECT_EQ(CLinearComp::MapInverse(m_x, 1.5), 1.5);
    EXPECT_EQ(CLinearComp::MapInverse(m_y, 0.25), 0.25);
    EXPECT_EQ(CLinearComp::MapInverse(m_y, 0.0), 0.0);
}

// linearComp is a program-wide object, so the test clears the flag and the tables at the end for
// whatever runs after it. The reading gives (3 - 1) * 3 / 2 = 3.
TEST(LinearCompProgram, WorksOnItsOwnTablesAndHomeFlag) {
    WriteText(TestFile("Lerror.DAT"),
              "[Number of Entries]\nNumber of Entries 0=1\n[Nominal Data 0]\nvalue 0=2\n[Actual Data 0]\nvalue 0=3\n");
    CString message;
    ASSERT_TRUE(linearComp.LoadTables(CLinearErrorFile(TestFile("Lerror.DAT")), message)) << message;
    ASSERT_EQ(linearComp.GetTable(0).GetSize(), 1);
    const double home[3] = {1.0, 0.0, 0.0};
    linearComp.SetHomeOffset(home);
    linearComp.SetHomeOffsetTaken(true);
    double x = 3.0, y = 0.0, z = 0.0;
    linearComp.Compensate(x, y, z);
    EXPECT_DOUBLE_EQ(x, 3.0);
    linearComp.SetHomeOffsetTaken(false);
    linearComp.DeleteTables();
    EXPECT_TRUE(linearComp.GetTable(0).IsEmpty());
}
