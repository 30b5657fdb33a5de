// The characteristic lines character for character, their columns, and what each characteristic adds
// to the five counters the inspection tracker receives.
#include <cmath>
#include <memory>
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "resulttest.h"
#include "ornvik/results/textcells.h"

namespace {
// These ids name the line ("X", "Y", "AX/Y") and also serve as the index under which a feature's
// bands are stored, so a band set for IDS_Y leaves the X line alone.
constexpr UINT IDS_X = 1039, IDS_Y = 1040, IDS_AXY = 1202, IDS_ANGLE = 1093, IDS_VALUE = 1095;
constexpr int kTruePositionKey = 615;

Bitflags Units(DWORD word) {
    Bitflags units;
    units.SetWord(word);
    return units;
}

// "=" in column 15 and every decimal point (or degree sign) in one of the value columns.
void ExpectColumns(const CString& line) {
    const CString prefix = line.substr(0, line.find('='));
    EXPECT_EQ(CharCount(prefix), 15) << line;
    int column = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them makes column count
        // characters: the two-byte degree sign advances it by one.
        if ((BYTE(line[i]) & 0xC0) == 0x80) continue;
        if (line[i] == '.' || line.compare(i, 2, "\u00B0") == 0) {
            // From left to right these hold the value (20), the amount beyond the limit (31), the
            // deviation from nominal (42), the nominal (53), the upper limit (62) and the lower
            // limit (73).
            EXPECT_TRUE(column == 20 || column == 31 || column == 42 || column == 53 || column == 62 || column == 73)
                << "a point in column " << column << " of " << line;
        }
        ++column;
    }
}

// count characters of the line from character first on.
CString Sub(const CString& line, int first, int count) {
    // The cut is made at the byte length of the first characters, so a mark of several bytes is
    // not split.
    const CString head = CharLeft(line, first);
    return CharLeft(line.substr(head.size()), count);
}

// Keys 591, 592 and 593 serve for three bands from narrow to wide. The tests call this repeatedly
// on one feature and rely on the earlier bands staying in place.
void SetBand(ent_tp& f, int key, int index, double upper, double lower) {
    f.CreateDataArray();
    const double band[3] = {0.0, upper, lower};
    f.attributes->SetAttribVector(key, index, band);
}
}  // namespace

// Adds rows for a single circle to m_win and reads back their text and the counters. A row vector
// holds nominal, upper limit, lower limit and an active flag; the fifth element stays 0
// throughout.
class CharacteristicTest : public ResultWinTest {
protected:
    void SetUp() override {
        ResultWinTest::SetUp();
        m_feature.reset(MakeCircle(3, 1.0, 2.0, 0.0, 0.5));
        // After the reset cell 0 is the title line and the first row added goes into cell 1.
        m_win.ResetRowCells();
    }
    // One characteristic through the counting writer; its line.
    CString Line(char kind, UINT label, UINT label2, double value, std::vector<double> row, bool angle, DWORD units,
                 bool spc = false, bool print = false, bool offset = false) {
        // The row is copied into the fixture so that the pointer passed on stays valid after the
        // call. An empty row is passed as null.
        m_row = row;
        m_win.AddCharacteristicRow(kind, label, label2, value, m_row.empty() ? nullptr : m_row.data(), angle,
                                   Units(units), spc, print, offset, false, *m_feature);
        return m_win.GetCell(m_win.GetCurrentCell());
    }
    const CCharacteristicCounts& Counts() const { return m_host.listedCounts; }

    std::unique_ptr<ent_tp> m_feature;
    std::vector<double> m_row;
};

TEST_F(CharacteristicTest, LinesCharacterForCharacter) {
    // Bands exist for Y alone. The Y case shows band A's 0.0040 instead of its row's 0.0050; 0.993
    // is 0.007 low, which is 0.003 beyond band A and also beyond band B's 0.006, hence the marker.
    SetBand(*m_feature, 591, IDS_Y, 0.004, -0.004);
    SetBand(*m_feature, 592, IDS_Y, 0.006, -0.006);
    const struct {
        const char* name;
        char kind;
        UINT label, label2;
        double value;
        std::vector<double> row;
        bool angle;
        DWORD units;
        const char* line;
    } cases[] = {
        {"in tolerance", 'M', IDS_X, 0, 1.001, {1.0, 0.005, -0.005, 1, 0}, false, 0,
         "              X=   1.0010\"  +            0.0010     1.0000   0.0050    -0.0050"},
        {"above the upper limit", 'M', IDS_X, 0, 1.008, {1.0, 0.005, -0.005, 1, 0}, false, 0,
         "              X=   1.0080\"    0.0030     0.0080     1.0000   0.0050    -0.0050"},
        {"below the lower limit, outside band B", 'M', IDS_Y, 0, 0.993, {1.0, 0.005, -0.005, 1, 0}, false, 0,
         "              Y=   0.9930\"   -0.0030\u2039   -0.0070     1.0000   0.0040    -0.0040"},
        {"inactive", 'M', IDS_X, 0, 1.008, {1.0, 0.005, -0.005, 0, 0}, false, 0, "              X=   1.0080\""},
        {"inactive of kind T", 'T', IDS_X, 0, 1.008, {1.0, 0.005, -0.005, 0, 0}, false, 0,
         "              X=   1.0080\"                          1.0000"},
        {"metric", 'M', IDS_X, 0, 25.4, {1.0, 0.005, -0.005, 1, 0}, false, Bitflags::Metric,
         "              X=  25.4000   +            0.0000    25.4000   0.1270    -0.1270"},
        {"degrees-minutes-seconds", 'M', IDS_AXY, IDS_ANGLE, 45.5, {45.0, 1.0, -1.0, 1, 0}, true, Bitflags::DMS,
         "    AX/Y Angle = +45\u00B0 30' 0\"++          +0\u00B0 30' 0 +45\u00B0 0' 0\"+1\u00B0 0' 0\"  -1\u00B0 0' 0\""},
    };
    // The value comes in output units but the row in inches: the metric case passes 25.4 against a
    // nominal of 1.0, shown as 25.4000, and its limit of 0.005 becomes 0.1270.
    for (const auto& c : cases) {
        const CString line = Line(c.kind, c.label, c.label2, c.value, c.row, c.angle, c.units);
        EXPECT_EQ(line, CString(c.line)) << c.name;
        ExpectColumns(line);
    }
}

// Inside the limits the deviation is drawn as bars. The expected texts fit one bar for each
// quarter of the limit begun, with at least one: 0.003 of 0.005 gives three, 0.00499 gives four.
TEST_F(CharacteristicTest, BarsDeviationAndLimits) {
    EXPECT_EQ(Line('M', IDS_X, 0, 1.0, {1.0, 0.005, -0.005, 1, 0}, false, 0).substr(28, 3), "+  ") << "on the nominal";
    EXPECT_EQ(Line('M', IDS_X, 0, 0.997, {1.0, 0.005, -0.005, 1, 0}, false, 0).substr(28, 4), "--- ")
        << "60 percent of the way to the minus limit";
    EXPECT_EQ(Line('M', IDS_X, 0, 1.00499, {1.0, 0.005, -0.005, 1, 0}, false, 0).substr(28, 5), "++++ ");

    // Across +-180 degrees the nominal is taken the short way round; the nominal shown stays as entered.
    const CString wrapped = Line('M', IDS_AXY, 0, 179.0, {-179.0, 3.0, -3.0, 1, 0}, true, 0);
    // The nominal -179 is taken as 181, so 179 is 2 low, two thirds of the 3 allowed, which gives
    // three bars.
    EXPECT_EQ(wrapped, "           AX/Y= 179.0000   ---         -2.0000  -179.0000   3.0000    -3.0000");
    ExpectColumns(wrapped);

    EXPECT_EQ(Line('M', IDS_X, 0, 2e8, {1.0, 0.005, -0.005, 1, 0}, false, 0), "              X=EXCEEDS LIMIT");
    EXPECT_EQ(Line('M', IDS_X, 0, 2e8 * 25.4, {1.0, 0.005, -0.005, 1, 0}, false, Bitflags::Metric),
              "              X=EXCEEDS LIMIT");
    EXPECT_EQ(Counts().total, 6) << "a value beyond the limit still counts";
}

TEST_F(CharacteristicTest, TagMarksFollowTheFilters) {
    const std::vector<double> row{1.0, 0.005, -0.005, 1, 0};
    EXPECT_EQ(Sub(Line('M', IDS_Y, 0, 1.0, row, false, 0, true, true, true), 0, 16), "         \u00BB\u2022 \u00A7 Y=");
    // Tagging a row also tags cell 0, the title line.
    EXPECT_TRUE(m_win.IsTagged(0) && m_win.IsSpcTagged(0) && m_win.IsTagged(1) && m_win.IsSpcTagged(1));
    systemState.reportTaggedOnly = 1;
    EXPECT_EQ(Sub(Line('M', IDS_Y, 0, 1.0, row, false, 0, true, true, true), 0, 16), "            \u00A7 Y=")
        << "under the tag filter: the SPC symbol but no PE symbol";
}

// AddSizeRow takes a radius in inches and converts it itself. Modes 2, 3 and 6 double it to a
// diameter: 5.0 in metric mode 2 becomes 5 * 2 * 25.4 = 254, while mode 4 gives 127.
TEST_F(CharacteristicTest, SizeModesScaleTheRadius) {
    const struct {
        char mode;
        DWORD units;
        const char* line;
    } cases[] = {
        {'2', Bitflags::Metric, "             ID= 254.0000"},
        {'4', Bitflags::Metric, "             IR= 127.0000"},
        {'8', 0, "             OR=   5.0000\""},
        {'6', 0, "             OD=  10.0000\""},
        {'3', 0, "             OD=  10.0000\""},
    };
    for (const auto& c : cases) {
        m_win.AddSizeRow(false, c.mode, 5.0, nullptr, Units(c.units), false, false, false, *m_feature);
        EXPECT_EQ(m_win.GetCell(m_win.GetCurrentCell()), CString(c.line)) << c.mode;
    }
    m_win.ResetRowCells();
    m_win.AddSizeRow(true, '2', 5.0, nullptr, Units(0), false, false, false, *m_feature);
    EXPECT_EQ(m_win.GetCurrentCell(), 0);
    EXPECT_EQ(m_win.GetCell(0), "  ID=  10.0000\"") << "the plain value goes onto the title line";
}

TEST_F(CharacteristicTest, BandsGiveTheZoneCounterTheMarkerAndTheLimitsShown) {
    // The bands lie inside the row's own limits of 0.01, so the values below exceed bands without
    // exceeding the row.
    const std::vector<double> row{1.0, 0.01, -0.01, 1, 0};
    SetBand(*m_feature, 591, IDS_X, 0.004, -0.004);
    SetBand(*m_feature, 592, IDS_X, 0.006, -0.006);
    SetBand(*m_feature, 593, IDS_X, 0.008, -0.008);
    EXPECT_EQ(Line('M', IDS_X, 0, 1.002, row, false, 0).substr(60), " 0.0040    -0.0040") << "band A shown";
    EXPECT_EQ(Counts().total, 1);
    // Band A has no counter of its own; its count is what the total leaves after the other four.
    EXPECT_EQ(Counts().zone1 + Counts().zone2 + Counts().zone3 + Counts().outOfTolerance, 0) << "inside band A";

    // 0.007 is 0.003 beyond band A, beyond band B (0.006) but inside the third (0.008). Sub is
    // used because the marker takes several bytes.
    EXPECT_EQ(Sub(Line('M', IDS_X, 0, 1.007, row, false, 0), 28, 11), "  0.0030\u2039  ");
    EXPECT_EQ(Counts().zone2, 1);
    EXPECT_EQ(Counts().total, 2);

    // -0.009 is beyond all three bands, yet the number shown is still measured from band A: -0.009
    // + 0.004 = -0.005.
    EXPECT_EQ(Sub(Line('M', IDS_X, 0, 0.991, row, false, 0), 28, 11), " -0.0050\u00AB  ");
    EXPECT_EQ(Counts().zone3, 1);
    EXPECT_EQ(Line('M', IDS_X, 0, 1.005, row, false, 0).substr(28, 10), "  0.0010  ");
    EXPECT_EQ(Counts().zone1, 1) << "outside band A only: no marker";
    EXPECT_EQ(Counts().outOfTolerance, 0) << "banded characteristics count by zone";
    EXPECT_EQ(Counts().total, 4);
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::OotExists));
}

TEST_F(CharacteristicTest, AnglesAreCountedWithThePairTheirLineShows) {
    // -179 against 179 is 2 degrees off, inside +-3: in tolerance, as the line shows.
    Line('M', IDS_AXY, 0, 179.0, {-179.0, 3.0, -3.0, 1, 0}, true, 0);
    EXPECT_EQ(Counts().outOfTolerance, 0);
    // Against 181, the short way round, 175 is 6 off and so beyond the 3 allowed.
    Line('M', IDS_AXY, 0, 175.0, {-179.0, 3.0, -3.0, 1, 0}, true, 0);
    EXPECT_EQ(Counts().outOfTolerance, 1);
    EXPECT_EQ(Counts().total, 2);
}

// In a form row the first element is the tolerance, not a nominal. 0.001 of 0.002 is half and
// gives two bars; 0.003 is 0.001 over.
TEST_F(CharacteristicTest, AFormLineCountsOnceInTheTotal) {
    std::vector<double> row{0.002, 0.0, 0.0, 1, 0};
    const Bitflags inch = Units(0);
    m_win.AddFormRow('M', IDS_VALUE, 0, 0.001, row.data(), false, inch, false, false, false, *m_feature);
    // The value, 0 and the tolerance, each aligned directly after the one before.
    EXPECT_EQ(m_win.GetCell(1), "          Value=   0.0010\"  ++            0.0010    0.0000   0.0020");
    m_win.AddFormRow('M', IDS_VALUE, 0, 0.003, row.data(), false, inch, false, false, false, *m_feature);
    EXPECT_EQ(m_win.GetCell(2).substr(28, 8), "  0.0010");
    EXPECT_EQ(Counts().total, 2);
    EXPECT_EQ(Counts().outOfTolerance, 1);
    const CCharacteristicCounts& c = Counts();
    // An out-of-tolerance form line left out of the total would drag this remainder down; here 2 -
    // 1 leaves 1.
    EXPECT_GE(c.total - c.zone1 - c.zone2 - c.zone3 - c.outOfTolerance, 0) << "zone A never negative";
}

TEST_F(CharacteristicTest, ATruePositionBeyondItsToleranceIsCountedAndMarksTheProgram) {
    const Bitflags inch = Units(0);
    m_win.AddTruePositionRow(kTruePositionKey, 0.0030, 0.0020, 1.0, 1, inch, false, false, *m_feature);
    EXPECT_EQ(m_win.GetCell(1), "            Tol=   0.00300     0.00100              0.00200");
    EXPECT_EQ(Counts().total, 1);
    EXPECT_EQ(Counts().outOfTolerance, 1);
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::OotExists));

    m_win.AddTruePositionRow(kTruePositionKey, 0.0010, 0.0020, 1.0, 1, inch, false, false, *m_feature);
    // With the active flag at 0 neither counter moves, although the value is too large.
    m_win.AddTruePositionRow(kTruePositionKey, 0.0030, 0.0020, 0.0, 1, inch, false, false, *m_feature);
    EXPECT_EQ(Counts().total, 2) << "without an active tolerance a true position is not a characteristic";
    EXPECT_EQ(Counts().outOfTolerance, 1);

    SetBand(*m_feature, 591, kTruePositionKey, 0.002, 0.0);
    SetBand(*m_feature, 592, kTruePositionKey, 0.0025, 0.0);
    // The tolerance passed, 0.0100, would accept 0.0030, but the bands take over: it is 0.001
    // beyond band A and also beyond band B's 0.0025.
    m_win.AddTruePositionRow(kTruePositionKey, 0.0030, 0.0100, 1.0, 1, inch, false, false, *m_feature);
    EXPECT_EQ(m_win.GetCell(m_win.GetCurrentCell()), "            Tol=   0.00300     0.00100\u2039             0.00200")
        << "band A is the tolerance";
    EXPECT_EQ(Counts().zone2, 1) << "banded: counted in its zone";
    EXPECT_EQ(Counts().outOfTolerance, 1);
    EXPECT_EQ(Counts().total, 3);
}

TEST_F(CharacteristicTest, TheConeTaperIsPerFootOrPerMetre) {
    std::unique_ptr<ent_tp> cone(MakeStep(8, 0));
    cone->kind = kKindCone;
    // The stored angle is the full cone angle in degrees. The taper is the tangent of its half,
    // 0.05, times 12 for inches per foot (0.6) or times 1000 for millimetres per metre (50).
    cone->block.cone.coneAngle = 2.0 * std::atan(0.05) * 180.0 / 3.14159265358979323846;
    m_win.ResetRowCells();
    m_win.AddTaperRow(false, true, *cone);
    EXPECT_EQ(m_win.GetCell(1), "   \u2022 Cone Taper=   0.6000\" IN / FT");
    EXPECT_TRUE(m_win.IsTagged(1) && m_win.IsTagged(0));
    // The taper's units come from the cone's own flags, not from an argument as in the other rows.
    cone->flags.SetBits(Bitflags::Metric, true);
    m_win.AddTaperRow(false, false, *cone);
    EXPECT_EQ(m_win.GetCell(2), "     Cone Taper=  50.0000 MM / M");
}
