/*
 * Writes SPC files through WriteSpcFile and compares them with expected text. The steps' spcFlags
 * pick the values to write, and profile settings choose between a comma-delimited file (first line
 * M02), an extended one with a line per value (M01) and a running gauge study (M03). That choice
 * counts only for a new file: an existing one keeps the layout of its first line, so a test
 * removes the file when it wants another layout. Expected fields mostly come from the steps' own
 * formatting methods, while a few tests compare with literal or stored text.
 */
#include <unistd.h>
#include <regex>
#include "framework/core/calendarclock.h"
#include "outputtest.h"
#include "ornvik/report/gaugestudy.h"
#include "ornvik/report/spcfile.h"

namespace {
// Bits of a step's spcFlags: each set bit asks for one value, or for the step's text, to be
// written.
constexpr DWORD kX = 0x1, kY = 0x2, kSize = 0x8, kText = 0x8000;

class SpcFileTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        file = SpcFolder() + "Bracket.SPC";
        AfxEnsureFolder(SpcFolder());
    }
    ent_tp& Point(int number, double x, double y, DWORD tags) {
        ent_tp& p = Add(kKindPoint, number, 100 + number);
        p.plane = '2';
        p.location[0] = p.block.point.point[0] = x;
        p.location[1] = p.block.point.point[1] = y;
        p.spcFlags.SetWord(tags);
        return p;
    }
    int Write(const CString& programName = "Bracket.ovk") {
        return WriteSpcFile(program, programName, "Bracket.SPC", CurrentSpcHeader(host.header));
    }
    static CString L(const ent_tp& f) {
        // The expected description field: right-aligned to 16 characters, with commas turned into
        // semicolons as they would otherwise split the column. A longer description is not cut.
        CString d = f.GetDescription(true, true, false, 0, false, false);
        std::replace(d.begin(), d.end(), ',', ';');
        return FormatString("%16s", d.c_str());
    }
    static CString V(const ent_tp& f, int k, int extra = 0) {
        // Index 0 is X and 1 is Y. extra adds decimals to the display precision, for the option
        // that writes one more.
        return f.FormatOutputValue(k, f.GetDisplayPrecision() + extra, false, false, true);
    }
    // The file with the date and time of every write as "D".
    CString Text() const {
        // Matches month-first and day-first dates alike. The comma between date and time is
        // replaced too, so a D stands for two columns of the file.
        return std::regex_replace(ReadText(file), std::regex(R"(\d\d/\d\d/\d{4}, \d\d:\d\d:\d\d)"), "D");
    }
    static void Study(int operators) {
        CProfile& p = AfxGetProfile();
        // Two operators, two trials and ten parts make 2 * 2 * 10 = 40 runs. The comma in the
        // first operator's name is there to be turned into a semicolon.
        p.WriteProfileInt(kGaugeSection, "No Oper", operators);
        p.WriteProfileInt(kGaugeSection, "No Trials", 2);
        p.WriteProfileInt(kGaugeSection, "No Parts", 10);
        p.WriteProfileInt(kGaugeSection, "In Progress", 1);
        p.WriteProfileString(kGaugeSection, "Current File", "Bracket.ovk");
        p.WriteProfileString(kGaugeSection, "Study ID", "46095.4375000000000000");
        p.WriteProfileString(kGaugeSection, "Oper 1", "ANN, JR");
        p.WriteProfileString(kGaugeSection, "Oper 2", "BOB");
    }

    CString file;
};
}  // namespace

TEST_F(SpcFileTest, ANewFileWithTheDefaultOptionsGetsOneCommaDelimitedLinePerWrite) {
    ent_tp& a = Point(1, 1.25, 2.5, kX | kY);
    ent_tp& b = Point(2, 3.0, 4.0, kX | kY);
    ASSERT_EQ(Write(), 1);
    // One line holds the whole write: program name, date and serial number once, then number,
    // description and values for each feature. Option names in the first line record which of the
    // leading fields the file has.
    CString want = "M02:opt1:opt2:opt3:\r\nBracket.ovk,D,       17,0001," + L(a) + "," + V(a, 0) + "," + V(a, 1) + ", 0002," +
                   L(b) + "," + V(b, 0) + "," + V(b, 1) + ", \r\n";
    EXPECT_EQ(Text(), want);
}

// The file to the byte in the comma-delimited and the extended layout, dated by the calendar clock.
TEST_F(SpcFileTest, EachLayoutIsTheFileToTheByteDatedByTheCalendarClock) {
    struct ClockScope {
        // The destructor restores the real clock even when an ASSERT leaves the test early, so
        // later tests are not dated by this one.
        ClockScope() { SetCalendarClock([] { return CTime(2026, 3, 14, 9, 5, 7).GetTime(); }); }
        ~ClockScope() { SetCalendarClock(nullptr); }
    } clock;
    Point(1, 1.25, 2.5, kX | kY);
    Point(12, -3.0, 4.0625, kX);
    ASSERT_EQ(Write(), 1);
    // The description "%16s": a point on the XY plane probed along -Z.
    EXPECT_EQ(ReadText(file), "M02:opt1:opt2:opt3:\r\n"
                              "Bracket.ovk,03/14/2026, 09:05:07,       17,0001,       -Z Point ,1.2500,2.5000, "
                              "0012,       -Z Point ,-3.0000, \r\n");
    // Without this the next write would go on in the M02 layout of the existing file and ignore
    // the new setting.
    std::remove(file.c_str());
    SetSystem("SPC Output Format", 0);
    SetSystem("date format", 1);
    ASSERT_EQ(Write(), 1);
    EXPECT_EQ(ReadText(file), "M01:\r\n"
                              "0001,       -Z Point ,   X,14/03/2026, 09:05:07,Bracket.ovk,       17,1.2500\r\n"
                              "0001,       -Z Point ,   Y,14/03/2026, 09:05:07,Bracket.ovk,       17,2.5000\r\n"
                              "0012,       -Z Point ,   X,14/03/2026, 09:05:07,Bracket.ovk,       17,-3.0000\r\n");
}

TEST_F(SpcFileTest, ResultsOnlyWritesOneValuePerLine) {
    SetSystem("SPC Opt005", 1);
    ent_tp& a = Point(1, 1.25, 2.5, kX | kY);
    ent_tp& b = Point(2, 3.0, 4.0, kX);
    ASSERT_EQ(Write(), 1);
    // Results only drops the name, date and serial fields although their options are on by
    // default, and opt5 stands alone in the first line.
    EXPECT_EQ(Text(), "M02:opt5:\r\n" + V(a, 0) + "\r\n" + V(a, 1) + "\r\n" + V(b, 0) + "\r\n");
}

TEST_F(SpcFileTest, ARunningGaugeStudyWritesItsHeaderOnceAndTenColumnRecords) {
    Study(2);
    SetSystem("SPC Output Format", 0);
    ent_tp& a = Point(7, 1.25, 2.5, kX);
    ASSERT_EQ(Write(), 1);
    ASSERT_EQ(Write(), 1);
    CString stars('*', 50);
    // Both writes give the same record, operator 1, trial 1, part 1, because writing does not move
    // the study on; GaugeStudyNextRun does that. The starred header comes only when the file is
    // new.
    CString record = "0007," + L(a) + ",   X,D,       17,ANN; JR,1,1," + V(a, 0) + "\r\n";
    CString want = "M03:\r\n" + stars + "\r\n* File Name Bracket.ovk\r\n* Study ID  46095.4375\r\n* Dwg No.   \r\n"
                   "* Part Desc \r\n* Trials    2\r\n* Parts     10\r\n* Operators 2\r\n* Runs      40\r\n"
                   "* Oper 1    ANN; JR\r\n* Oper 2    BOB\r\n" + stars + "\r\n" + record + record;
    EXPECT_EQ(Text(), want);
    EXPECT_EQ(AfxGetProfile().GetProfileInt(kGaugeSection, "Completed Parts", 0), 0);
    int columns = 0;
    for (char c : record) columns += c == ',';
    // There is one column more than commas, and one more again for the comma inside D: 8 + 2 = 10.
    EXPECT_EQ(columns + 2, 10);  // D holds one comma of its own
}

TEST_F(SpcFileTest, AnExistingFileKeepsTheLayoutOfItsFirstLine) {
    ent_tp& a = Point(1, 1.25, 2.5, kX);
    WriteBytes(file, {'M', '0', '1', ':', '\r', '\n'});
    ASSERT_EQ(Write(), 1);
    EXPECT_EQ(Text(), "M01:\r\n0001," + L(a) + ",   X,D,Bracket.ovk,       17," + V(a, 0) + "\r\n");

    // Lower case and a trailing space are accepted, and the line is kept as it stands. Only opt3
    // is named, so the serial number is the sole leading field, whatever the profile says.
    WriteBytes(file, {'m', '0', '2', ':', 'o', 'p', 't', '3', ':', ' ', '\r', '\n'});
    SetSystem("SPC Output Format", 0);
    ASSERT_EQ(Write(), 1);
    EXPECT_EQ(Text(), "m02:opt3: \r\n       17,0001," + L(a) + "," + V(a, 0) + ", \r\n");
}

TEST_F(SpcFileTest, FieldsHaveTheirWidthsAndCuts) {
    SetSystem("SPC Output Format", 0);
    SetSystem("date format", 1);
    host.header.serialNumber = "SN-1234567890";
    ent_tp& slot = Add(kKindSlot, 3, 103);
    slot.spcFlags.SetWord(kSize);
    ent_tp& inside = Add(kKindSlot, 4, 104);
    // A slot with this method has no size to write, so its number must not appear in the file.
    inside.method = 'I';
    inside.spcFlags.SetWord(kSize);
    // 36 letters and the extension make 40 characters, cut to 32 in the file. The serial number is
    // cut to 9 and the size code to 4, Widt.
    CString longName('p', 36);
    longName += ".ovk";
    ASSERT_EQ(Write(longName), 1);
    CString text = ReadText(file);
    EXPECT_NE(text.find("0003," + L(slot) + ",Widt,"), CString::npos) << text;
    EXPECT_EQ(text.find("0004,"), CString::npos);
    EXPECT_NE(text.find("," + longName.Left(32) + ",SN-123456,"), CString::npos) << text;
    COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_NE(text.find(now.Format("%d/%m/%Y, ")), CString::npos) << text;
}

TEST_F(SpcFileTest, OnePlusAddsADecimalToCommaDelimitedFilesOnly) {
    SetSystem("SPC Opt006", 1);
    SetSystem("SPC Opt001", 0);
    SetSystem("SPC Opt002", 0);
    SetSystem("SPC Opt003", 0);
    ent_tp& a = Point(1, 1.25, 2.5, kX);
    ASSERT_EQ(Write(), 1);
    // With four display decimals 1.25 becomes 1.25000 here, while the extended file below keeps
    // 1.2500.
    EXPECT_EQ(Text(), "M02:opt6:\r\n0001," + L(a) + "," + V(a, 0, 1) + ", \r\n");
    std::remove(file.c_str());
    SetSystem("SPC Output Format", 0);
    ASSERT_EQ(Write(), 1);
    EXPECT_EQ(Text(), "M01:\r\n0001," + L(a) + ",   X,D,Bracket.ovk,       17," + V(a, 0) + "\r\n");
}

TEST_F(SpcFileTest, CommasInTextsBecomeSemicolonsSoColumnsStay) {
    SetSystem("SPC Opt004", 1);
    host.header.serialNumber = "1,2";
    host.header.headerText1 = "A,B";
    ent_tp& a = Point(1, 1.25, 2.5, kX | kText);
    // A point turned into a step has both a coordinate and a text to write. The extended layout
    // gives the text a line of its own with a blank code; the comma-delimited one leaves it out.
    a.kind = kKindStep;
    a.SetStepText("note, with comma");
    ASSERT_EQ(Write("odd,name.ovk"), 1);
    EXPECT_EQ(Text(), "M02:opt1:opt2:opt3:opt4:\r\nodd;name.ovk,D,      1;2,A;B,F2,F3,0001," + L(a) + "," + V(a, 0) +
                          ", \r\n");
    std::remove(file.c_str());
    SetSystem("SPC Output Format", 0);
    ASSERT_EQ(Write("odd,name.ovk"), 1);
    EXPECT_EQ(Text(), "M01:\r\n0001," + L(a) + ",    ,D,odd;name.ovk,      1;2,note; with comma\r\n0001," + L(a) +
                          ",   X,D,odd;name.ovk,      1;2," + V(a, 0) + "\r\n");
}

TEST_F(SpcFileTest, AFinishedStudyAsksBeforeItsFileIsAppendedTo) {
    Study(2);
    // No longer in progress, but Current File still names this program, and that is enough to
    // bring up the question. Cancel keeps the entry, so the next write asks again.
    AfxGetProfile().WriteProfileInt(kGaugeSection, "In Progress", 0);
    Point(1, 1.25, 2.5, kX);
    AnswerBoxes(IDCANCEL);
    EXPECT_EQ(Write(), 0);
    EXPECT_FALSE(FileExists(file));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].find("The SPC file currently exists and may be a Gage R&&R Study\n"), 0u);
    EXPECT_EQ(AfxGetProfile().GetProfileString(kGaugeSection, "Current File", ""), "Bracket.ovk");
    AnswerBoxes(IDOK);
    EXPECT_EQ(Write(), 1);
    EXPECT_EQ(AfxGetProfile().GetProfileString(kGaugeSection, "Current File", "x"), "");
    // OK has cleared Current File, so this third write goes through without a box and the count
    // stays at two.
    EXPECT_EQ(Write(), 1);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(Text().find("M02:"), 0u);
}

TEST_F(SpcFileTest, NothingIsWrittenWithoutATaggedStep) {
    EXPECT_EQ(WriteSpcFile(nullptr, "Bracket.ovk", "Bracket.SPC", CurrentSpcHeader(host.header)), 0);
    Point(1, 1.0, 2.0, 0);
    EXPECT_EQ(Write(), 0);
    EXPECT_FALSE(FileExists(file));
    ent_tp& deleted = Point(2, 1.0, 2.0, kX);
    deleted.flags.SetBits(Bitflags::Deleted, true);
    EXPECT_EQ(Write(), 1);  // a deleted step counts as tagged, and writes nothing
    EXPECT_EQ(Text(), "M02:opt1:opt2:opt3:\r\n\r\n");
}

TEST_F(SpcFileTest, AFileThatCannotBeOpenedOrWrittenIsReported) {
    Point(1, 1.25, 2.5, kX);
    // A folder at the file's own path makes opening fail, even for a user whom file permissions
    // would not stop.
    AfxEnsureFolder(file);
    EXPECT_EQ(Write(), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Unable to save the SPC file.");
    // On Linux /dev/full can be opened but refuses the data with a disk-full error, which reaches
    // the failure after a successful open.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default SPC Dir", "/dev/");
    EXPECT_EQ(WriteSpcFile(program, "Bracket.ovk", "full", CurrentSpcHeader(host.header)), 0);
    EXPECT_EQ(boxes.size(), 2u);
}

// The gauge R&R program's import test reads this study, as the main program writes it over a whole study.
TEST_F(SpcFileTest, AWholeStudyIsTheFileTheGaugeProgramImports) {
    Study(2);
    AfxGetProfile().WriteProfileString(kGaugeSection, "Study ID", "38854.5625");
    AfxGetProfile().WriteProfileString(kGaugeSection, "Oper 1", "Anna");
    AfxGetProfile().WriteProfileString(kGaugeSection, "Oper 2", "Bert");
    host.header.drawingNumber = "DW-77";
    host.header.partName = "Bracket";
    ent_tp& bore = Point(5, 1.25, 2.5, kX | kY);
    bore.description = "Bore";
    // Each of the 40 runs writes an X and a Y record, 80 in all. GaugeStudyNextRun must follow
    // each write, or every record would carry the same operator, trial and part.
    for (int run = 0; run < GaugeStudyPlannedRuns(); ++run) {
        ASSERT_EQ(Write(), 1);
        CString oper;
        int trial = 0, part = 0;
        GaugeStudyNextRun(oper, trial, part, true);
    }
    host.header.drawingNumber.Empty();
    host.header.partName.Empty();
    const CString golden = CString(ORNVIK_STUDY_TESTDATA) + "/ornvik-study.SPC";
    const std::regex date(R"(\d\d/\d\d/\d{4}, \d\d:\d\d:\d\d)");
    // Real dates change from run to run, so each is set to the fixed one that the stored file
    // holds.
    CString written = std::regex_replace(ReadText(file), date, "03/14/2006, 10:00:00");
    WriteBytes(CString(ORNVIK_ARTEFACT_DIR) + "/ornvik-study.SPC", std::vector<BYTE>(written.begin(), written.end()));
    ASSERT_TRUE(FileExists(golden)) << "missing test data " << golden;
    EXPECT_EQ(written, ReadText(golden)) << "compare " << ORNVIK_ARTEFACT_DIR << "/ornvik-study.SPC";
}

// Every SPC bit of generated features of each kind, in the extended layout that names each value's code.
TEST_F(SpcFileTest, EveryTaggedValueOfEachKindKeepsItsCodeAndText) {
    SetSystem("SPC Output Format", 0);
    // 0x7FFF: the fifteen value bits, without the one for the step text.
    constexpr DWORD kAll = 0xFFFF & ~kText;
    int number = 0;
    auto add = [&](std::int16_t kind, char method, char plane, DWORD flags) -> ent_tp& {
        ++number;
        ent_tp& f = Add(kind, number, 200 + number);
        f.method = method;
        f.plane = plane;
        f.flags.SetBits(flags, true);
        // Number 1 gets 1.35, 2.6 and 3.85, and each later number lies 0.1 higher, so a value in
        // the file can be traced to its feature.
        for (int i = 0; i < 3; ++i) f.location[i] = 1.25 * (i + 1) + 0.1 * number;
        f.spcFlags.SetWord(kAll);
        return f;
    };
    ent_tp& point = add(kKindPoint, 'M', '2', 0);
    point.block.point.point[0] = 1.35, point.block.point.point[1] = 2.6, point.block.point.point[2] = 3.85;
    ent_tp& vector = add(kKindPoint, 'E', '5', 0);
    vector.block.point.direction[2] = 1.0;
    add(kKindPoint, 'M', 'A', Bitflags::Polar);
    // AddCircle bypasses the lambda, so the count is raised by hand to keep numbers unique.
    ++number;
    AddCircle(number, 200 + number, '2', 1.5, 0.25).spcFlags.SetWord(kAll);
    ++number;
    AddCircle(number, 200 + number, '4', 2.5, 0.5).spcFlags.SetWord(kAll);
    const double start[3] = {0.0, 1.0, 0.0}, end[3] = {1.0, 1.5, 0.0};
    ent_tp& line = add(kKindLine, 'M', '2', 0);
    std::copy(start, start + 3, line.block.line.start);
    std::copy(end, end + 3, line.block.line.end);
    line.axisCode = '4';
    ent_tp& plane = add(kKindPlane, 'M', '2', 0);
    plane.axisCode = '2';
    plane.block.plane.normal[2] = 1.0;
    ent_tp& sphere = add(kKindSphere, 'M', '5', Bitflags::Polar);
    sphere.block.sphere.radius = 0.75;
    sphere.block.sphere.sizeMode = '6';
    // Three cones that differ in coneMode, number and location, so the stored text shows what each
    // mode does to the values.
    for (int mode : {0, 1, 2}) {
        ent_tp& cone = add(kKindCone, 'M', '2', 0);
        cone.block.cone.axisEnd[2] = 1.0;
        cone.block.cone.radius1 = 0.5;
        cone.block.cone.radius2 = 0.25;
        cone.block.cone.sizeMode = '6';
        cone.block.cone.coneMode = std::int16_t(mode);
        cone.block.cone.coneOffset = 0.4;
    }
    ent_tp& angle = add(kKindAngle, 'M', 'A', 0);
    angle.block.angle.angle = 30.5;
    ent_tp& distance = add(kKindDistance, 'd', '5', 0);
    distance.methodId = 2459;
    distance.block.distance.delta[0] = 0.4;
    add(kKindSlot, 'M', '2', 0).block.slot.approach1 = '9';
    add(kKindSlot, 'O', 'B', 0);
    add(kKindSlot, 'I', 'A', 0);
    add(kKindBallBar, 'M', '5', 0);
    add(kKindStep, 'M', '5', 0);
    for (char sizeMode : {'2', '8'}) {
        ent_tp& cylinder = add(kKindCylinder, 'M', '2', 0);
        cylinder.block.cylinder.axisEnd[2] = 2.0;
        cylinder.block.cylinder.radius = 0.625;
        cylinder.block.cylinder.sizeMode = sizeMode;
    }
    // Add new kinds at the end: one put in earlier would shift the numbers and locations of all
    // features after it, and with them their lines in the stored file.
    ent_tp& thread = add(kKindThread, 'M', '2', 0);
    thread.block.circle.normal[2] = 1.0;
    thread.block.circle.radius = 0.1875;
    thread.block.circle.sizeMode = '6';
    ent_tp& across = add(kKindDistance, 'd', '2', 0);
    across.block.distance.delta[1] = 0.7;
    ent_tp& cone = add(kKindCone, 'M', '2', 0);
    cone.block.cone.axisEnd[2] = 1.0;
    cone.block.cone.radius1 = 0.5;
    cone.block.cone.radius2 = 0.25;
    cone.block.cone.sizeMode = '4';
    cone.block.cone.coneMode = 1;
    cone.block.cone.coneOffset = 0.3;
    ASSERT_EQ(Write(), 1);
    const CString written = Text();
    const CString name = "spc-every-kind.txt";
    // Written before the comparison, so the actual text is at hand when the check fails.
    WriteBytes(CString(ORNVIK_ARTEFACT_DIR) + "/" + name, std::vector<BYTE>(written.begin(), written.end()));
    const CString golden = CString(ORNVIK_REPORT_TESTDATA) + "/" + name;
    ASSERT_TRUE(FileExists(golden)) << "missing test data " << golden;
    EXPECT_EQ(written, ReadText(golden)) << "compare " << ORNVIK_ARTEFACT_DIR << "/" << name;
}
