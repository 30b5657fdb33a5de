/*
 * Pins the exact texts of the formatting functions, mostly through tables of input and expected
 * output. Several functions read the global systemState when no flag word is passed, so a test
 * that depends on it sets the fields first; they are not put back afterwards.
 */
#include <gtest/gtest.h>
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/textformat.h"

namespace {
// A flag word with degrees-minutes-seconds on, for passing to a call or storing in systemState.
Bitflags Dms() {
    Bitflags f;
    f = DWORD(Bitflags::Bilateral | Bitflags::DMS);
    return f;
}
}  // namespace

// Only zeros are stripped, so -0.00001 prints as \"-0.0000\" and ends as \"-0.\" with sign and
// point kept. Zero decimals mean four, hence 1.2346.
TEST(TextFormat, Trimmed) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {-0.00001, 4, "-0."}, {100, 2, "100."}, {2.5, 4, "2.5"}, {3.0, 2, "3."}, {1.23456, 0, "1.2346"},
        {1e25, 2, "10000000000000000905969664."},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatTrimmed(c.value, c.decimals), c.text) << c.value;
}

// Rounding to whole seconds carries upward: 0.999999 degrees is 3599.9964 seconds, which becomes a
// full degree. There is no wrap at 360.
TEST(TextFormat, DegreesMinutesSeconds) {
    struct Case {
        double degrees;
        const char* text;
    } cases[] = {
        {0, "+0° 0' 0\""},          {12.5, "+12° 30' 0\""},     {-0.25, "-0° 15' 0\""},
        {0.999999, "+1° 0' 0\""},   {45.50833, "+45° 30' 30\""}, {359.99999, "+360° 0' 0\""},
        {400000.5, "+400000° 30' 0\""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDMS(c.degrees), c.text) << c.degrees;
}

TEST(TextFormat, AngleFollowsTheFlagWord) {
    Bitflags decimal;
    Bitflags dms = Dms();
    EXPECT_EQ(FormatAngle(12.5, 0, &decimal), "+12.5000");
    EXPECT_EQ(FormatAngle(-3.25, 2, &decimal), "-3.25");
    EXPECT_EQ(FormatAngle(12.5, 2, &dms), "+12° 30' 0\"");
    // From here no flag word is passed, so the global one decides.
    systemState.generalFlags = Dms();
    EXPECT_EQ(FormatAngle(12.5), "+12° 30' 0\"");
    systemState.generalFlags = DWORD(Bitflags::Bilateral);
    EXPECT_EQ(FormatAngle(12.5), "+12.5000");
}

TEST(TextFormat, DmsNumbers) {
    Bitflags dms = Dms();
    Bitflags decimal;
    struct Case {
        const char* in;
        // -12.5125 is 30.75 minutes past 12, so 30 minutes and 45 seconds give -12.30450. Rounding
        // happens only in the printed number, so 12.9999999 gives 12.59600. Text that is no number
        // counts as 0.
        const char* out;
    } cases[] = {{"12.5", "12.30000"}, {"-12.5125", "-12.30450"}, {"12.9999999", "12.59600"}, {"abc", "0.00000"}};
    for (const Case& c : cases) EXPECT_EQ(DegreesToDMSNumber(c.in, &dms), c.out) << c.in;
    EXPECT_EQ(DegreesToDMSNumber("12.5", &decimal), "12.5");
}

TEST(TextFormat, Codes) {
    // Codes and labels pair up by position and the loop ends with the string, so extend both
    // together; '5' and 'D' share a label.
    const char* codes = "12346789ABCE5D";
    const char* labels[] = {"-Y", "-Z", "IR", "-X", "+X", "OR", "+Z", "+Y", "XY", "YZ", "ZX", "Auto-Dir", "3D", "3D"};
    for (int i = 0; codes[i]; ++i) EXPECT_EQ(DirectionCodeLabel(codes[i]), labels[i]) << codes[i];
    EXPECT_EQ(SizeModeLabel('2'), "ID");
    EXPECT_EQ(SizeModeLabel('8'), "OR");
    EXPECT_EQ(SizeModeLabel('x'), "D");
}

TEST(TextFormat, SizeReportMode) {
    for (char code : {'2', '4', '6', '8'}) {
        SetSizeReportMode(code);
        EXPECT_EQ(GetSizeReportMode(), code);
    }
    SetSizeReportMode('4');
    // An unknown code changes nothing, so both flags still hold what '4' set.
    SetSizeReportMode('X');
    EXPECT_EQ(systemState.insideSize, 1);
    EXPECT_EQ(systemState.radiusSize, 1);
}

TEST(TextFormat, UnitsLabel) {
    systemState.generalFlags = DWORD(Bitflags::Metric);
    EXPECT_EQ(UnitsLabel(), "MM");
    systemState.generalFlags = 0u;
    EXPECT_EQ(UnitsLabel(), "IN");
}

TEST(TextFormat, Coordinates) {
    EXPECT_EQ(FormatXYZ(1, 2, 3, 0), "1.0, 2.0, 3.0");
    // 0 and 21 lie just outside the accepted precisions and fall back to one decimal.
    EXPECT_EQ(FormatXYZ(1, 2, 3, 21), "1.0, 2.0, 3.0");
    EXPECT_EQ(FormatXYZ(1, 2, 3, 2), "1.00, 2.00, 3.00");
    EXPECT_EQ(FormatXYZW(1, 2, 3, 4, 1), "1.0, 2.0, 3.0 4.0");
    EXPECT_EQ(FormatScaledXYZ("", 1, 2, 3, 1, 25.4), "25.4, 50.8, 76.2");
    EXPECT_EQ(FormatScaledXYZ("At", 1, 0, 0, 2, 1.0), "At 1.00, 0.00, 0.00");
}

TEST(TextFormat, LabelledValues) {
    EXPECT_EQ(LoadResString(0), "");
    EXPECT_EQ(LoadResString(1226), "MM");
    EXPECT_EQ(LoadResStringSpaced(1226), " MM");
    EXPECT_EQ(LoadResStringPadded(1226), " MM ");
    // Id 0 gives an empty text, not two blanks.
    EXPECT_EQ(LoadResStringPadded(0), "");
    EXPECT_EQ(FormatTwoStrings(1226, 1239), "MM IN");
    EXPECT_EQ(FormatLabelNumber(1226, -4, 1), "MM : -4");
    EXPECT_EQ(FormatLabelNumber(1226, 4, 0), "MM 4");
    EXPECT_EQ(FormatLabelValue(1239, 0.5, 0, 1), "IN : 0.5");
    EXPECT_EQ(FormatLabelText(1239, "x", 0), "IN x");
}

TEST(TextFormat, ByteSizes) {
    // The cases sit on both sides of each change of unit: 999 and 1000, 100000 and 100001, then
    // the largest DWORD.
    struct Case {
        DWORD bytes;
        const char* text;
    } cases[] = {{0, "0 bytes"},         {999, "999 bytes"},     {1000, "1.000 Kb"},
                 {100000, "100.000 Kb"}, {100001, "0.100 Mb"},   {4294967295u, "4294.967 Mb"}};
    for (const Case& c : cases) EXPECT_EQ(FormatByteSize(c.bytes), c.text) << c.bytes;
}
