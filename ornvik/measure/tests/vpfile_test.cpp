/*
 * Checks how a line of a vector-point file is read and how a whole file falls into blocks and
 * header values. The line checks put the same text through Rows and through the parse functions,
 * so the viewer's rows and the import's numbers are held against each other. The file checks load
 * fixtures from VPFILE_DATA_DIR or hand lines to SetLines. Flags passed by reference start at the
 * opposite of the expected value, so a call that leaves them untouched fails the check.
 */
#include <gtest/gtest.h>
#include <string>
#include "ornvik/measure/vpfile.h"

namespace {

std::string Data(const char* name) { return std::string(VPFILE_DATA_DIR) + "/" + name; }

// Each row as "Type|Description|X|Y|Z|I|J|K", the empty columns left out at the end.
std::vector<std::string> Rows(const char* line) {
    // The 4 is the number of decimals for tolerances, hence "0.0100" for "H: 0.01"; coordinates
    // keep the digits of the file, as in "10.0".
    std::vector<std::string> out;
    for (const VectorPointRow& r : VectorPointRows(line, 4)) {
        std::string s = r.type + "|" + r.description;
        // Index 0 is X and 5 is K. Blank columns are cut from the right; a row without values ends
        // at -1 and gets no column, as in "Text|CHECK BORE".
        int last = 5;
        while (last >= 0 && r.values[last].empty()) --last;
        for (int i = 0; i <= last; ++i) s += "|" + r.values[i];
        out.push_back(s);
    }
    return out;
}

TEST(VectorPointFileTest, EachLineReadsAsTheViewerAndTheImportSeeIt) {
    // A sign straight after a digit starts the next number, but after an E it belongs to the
    // exponent: "1e-5+2.5e+1-3 0 0 1" is 0.00001, 25, -3 and the direction 0, 0, 1. A keyed point
    // without its K gives neither a row nor a point.
    const struct {
        const char* line;
        std::vector<std::string> rows;
        bool point;  // a measure point for the import
        // X, Y, Z, I, J, K for a measure point; an intermediate point fills the first three and
        // leaves the rest 0.
        double values[6];
        bool intermediate;
    } cases[] = {
        {"10.0-5.0 3 0 0 1", {"MP||10.0|-5.0|3|0|0|1"}, true, {10, -5, 3, 0, 0, 1}, false},
        {"1.0-2.0-3.0 0 0 1", {"MP||1.0|-2.0|-3.0|0|0|1"}, true, {1, -2, -3, 0, 0, 1}, false},
        {"X = 1 Y = 2 Z = 3 I = 0 J = 0 K = 1", {"MP||1|2|3|0|0|1"}, true, {1, 2, 3, 0, 0, 1}, false},
        // "I:" inside a keyed point is its direction, not a position to drive to.
        {"X=1 Y=2 Z=3 I:0 J:0 K:1", {"MP||1|2|3|0|0|1"}, true, {1, 2, 3, 0, 0, 1}, false},
        {"IP: 1 2 5", {"IP||1|2|5"}, false, {1, 2, 5}, true},
        {"I: 1 -2 5", {"IP||1|-2|5"}, false, {1, -2, 5}, true},
        {"1.5E-3 2 3 0 0 1", {"MP||1.5E-3|2|3|0|0|1"}, true, {0.0015, 2, 3, 0, 0, 1}, false},
        {"1e-5+2.5e+1-3 0 0 1", {"MP||1E-5|+2.5E+1|-3|0|0|1"}, true, {1e-5, 25, -3, 0, 0, 1}, false},
        {"M: check bore", {"Text|CHECK BORE"}, false, {}, false},
        {"E:-0.0003", {"Pr Dev.||-0.0003"}, false, {}, false},
        {"H: 0.01 L: -0.01", {"+Tol||0.0100", "-Tol||-0.0100"}, false, {}, false},
        {"TEXT: REMOVE IT", {"Remarks|OVE IT"}, false, {}, false},
        {"PROBE: 3", {"Probe||3"}, false, {}, false},
        {"PROBE: 6.7e111", {"Probe||not a stylus number"}, false, {}, false},
        {"PROBE: -2", {"Probe||not a stylus number"}, false, {}, false},
        {"PROBESP: 0.5 TRAVSP: 4", {"Pr Sp||0.5", "Trav Sp||4"}, false, {}, false},
        {"N: top", {"Name|TOP"}, false, {}, false},
        {"X=1 Y=2 Z=3 I=0 J=0", {}, false, {}, false},
        {"garbage 1 2", {}, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Rows(c.line), c.rows);
        const CString upper = NormalizeVectorPointLine(VectorPointUpper(c.line));
        VectorPointRecord record;
        // The label is looked for in the line before it is normalized, while the point is parsed
        // from the normalized text. A labelled line must not count as a point even if numbers
        // follow the label.
        const bool point = ClassifyVectorPointLine(VectorPointUpper(c.line)) == VectorPointLine::Other &&
                           ParseMeasurePoint(upper, record);
        EXPECT_EQ(point, c.point);
        if (point) {
            // The record keeps its position as text and its direction as numbers, so the first
            // three go through VectorPointNumber and the last three are compared directly.
            for (int i = 0; i < 6; ++i)
                EXPECT_DOUBLE_EQ(i < 3 ? VectorPointNumber(record.xyz[i]) : record.ijk[i - 3], c.values[i]) << i;
        }
        CString ip[3];
        EXPECT_EQ(ParseIntermediatePoint(upper, ip), c.intermediate);
        if (c.intermediate) {
            for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(VectorPointNumber(ip[i]), c.values[i]) << i;
        }
    }
}

TEST(VectorPointFileTest, LabelsAndUnitsAreReadOnlyWhereTheyStand) {
    // START has to begin the line, so one leading blank makes it an ordinary line; blanks after
    // STOP do no harm.
    EXPECT_EQ(ClassifyVectorPointLine(VectorPointUpper("start")), VectorPointLine::Start);
    EXPECT_EQ(ClassifyVectorPointLine(VectorPointUpper(" START")), VectorPointLine::Other);
    EXPECT_EQ(ClassifyVectorPointLine(VectorPointUpper("STOP  ")), VectorPointLine::Stop);
    const struct {
        const char* line;
        // "U: M" still counts as a stated unit, but the blank after the colon keeps it from
        // reading as metric.
        bool metric;
    } units[] = {{"U: M", false}, {"U:M", true}, {"u:m", true}, {"U:I", false}};
    for (const auto& u : units) {
        CVectorPointFile file;
        file.SetLines({u.line});
        bool metric = !u.metric;
        ASSERT_TRUE(file.FindUnit(metric)) << u.line;
        EXPECT_EQ(metric, u.metric) << u.line;
    }
    // "PROBE:" holds "E:" but names a stylus, not a probe deviation.
    EXPECT_EQ(ValueAfterKey(VectorPointUpper("PROBE: 3"), "E:"), "");
}

TEST(VectorPointFileTest, TheFixtureFileHasTwoBlocksAndItsHeaderValues) {
    CVectorPointFile file;
    ASSERT_TRUE(file.Load(Data("blocks.txt").c_str()));
    bool mismatch = true;
    EXPECT_EQ(file.CountBlockLabels(&mismatch), 2);
    EXPECT_FALSE(mismatch);
    // A name keeps the blank that stands before it; a block without a name is listed by its
    // number.
    EXPECT_EQ(file.BlockName(1), " TOP FACE");
    EXPECT_EQ(file.BlockName(2), "2");
    EXPECT_EQ(file.CountBlockRecords(1), 2);
    VectorPointRecord last;
    EXPECT_EQ(file.CountBlockRecords(2, &last), 2);
    EXPECT_EQ(last.xyz[0], "1");
    // A block that does not exist counts as -1, which callers can tell from a block with 0
    // records.
    EXPECT_EQ(file.CountBlockRecords(3), -1);
    EXPECT_EQ(file.Lines()[file.SeekBlock(2)], " TEXT: REMOVE IT");
    // For a missing block SeekBlock gives 0, which is also the index of the first line, so the
    // result alone does not show that the block is absent.
    EXPECT_EQ(file.SeekBlock(3), 0u);
    bool metric = false;
    EXPECT_TRUE(file.FindUnit(metric));
    EXPECT_TRUE(metric);
    // The remark before the blocks holds "L:" but gives no lower tolerance.
    EXPECT_EQ(file.FindHeaderValue("L:"), "-0.01");
    EXPECT_EQ(file.FindHeaderValue("H:"), "0.01");
    EXPECT_EQ(file.FindHeaderValue("E:"), "-0.0003");
    EXPECT_EQ(file.FindHeaderValue("S:"), "");
    CVectorPointFile remarkOnly;
    // "TOL:" ends in "L:", so a plain search for the key would take 0.5 as the lower tolerance.
    remarkOnly.SetLines({"REM TOL: 0.5", "START", "STOP"});
    EXPECT_EQ(remarkOnly.FindHeaderValue("L:"), "");
}

// A number no int holds would be converted unchecked: the viewer shows the row without it.
TEST(VectorPointFileTest, AProbeNumberBeyondAnyStylusIsShownAsNone) {
    CVectorPointFile file;
    ASSERT_TRUE(file.Load(Data("huge-probe.txt").c_str()));
    std::vector<CString> probes;
    for (const CString& line : file.Lines())
        for (const VectorPointRow& r : VectorPointRows(line, 4))
            if (r.type == "Probe") probes.push_back(r.values[0]);
    // The row itself stays, with the text in place of the number, so the operator still sees that
    // the file has a probe line there.
    EXPECT_EQ(probes, (std::vector<CString>{"not a stylus number"}));
}

TEST(VectorPointFileTest, UnequalLabelsGiveNoBlockAndAMissingFileNoLines) {
    CVectorPointFile file;
    ASSERT_TRUE(file.Load(Data("unmatched.txt").c_str()));
    bool mismatch = false;
    // Labels that do not pair up give 0 blocks for the whole file, and the flag tells this from a
    // file without labels.
    EXPECT_EQ(file.CountBlockLabels(&mismatch), 0);
    EXPECT_TRUE(mismatch);
    CVectorPointFile missing;
    EXPECT_FALSE(missing.Load(Data("no such file.txt").c_str()));
    EXPECT_FALSE(missing.IsOpen());
}

}  // namespace
