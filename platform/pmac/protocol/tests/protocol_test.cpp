/*
 * Checks the formats of controller words, status replies, serial reports and simulator frames
 * against fixed strings, often by formatting a value and parsing the text back. Numbers that a
 * word holds exactly are compared for equality, others within a tolerance. Damaged input must come
 * back as false or Bad. The loader and joystick tests count on no simulator running and check what
 * callers then get.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include "platform/pmac/protocol/pmacfloat.h"
#include "platform/pmac/protocol/pmacloader.h"
#include "platform/pmac/protocol/reportline.h"
#include "platform/pmac/protocol/serialframe.h"
#include "platform/pmac/protocol/simframe.h"
#include "platform/pmac/protocol/simjoystick.h"
#include "platform/pmac/protocol/statusreply.h"

TEST(PmacFloatTest, GoldenWords) {
    // The first nine digits are a signed 36-bit mantissa over 2^34, the last three an exponent
    // biased by 0x800. So 40000000080A is 2^34 / 2^34 * 2^10 = 1024, and C00000000 is -2^34 in
    // two's complement, giving -1. Exponent 000 is a case apart: the expected 0.5 is the mantissa
    // over 2^35.
    struct Case {
        const char* word;
        double value;
    } cases[] = {
        {"400000000800", 1.0},   {"C00000000800", -1.0},         {"40000000080A", 1024.0},
        {"800000000800", -2.0},  {"400000000000", 0.5},          {"000000000000", 0.0},
        {"FFFFFFFFF800", -std::ldexp(1.0, -34)}, {"c00000000800", -1.0},
    };
    for (const Case& c : cases) {
        double v = 99;
        ASSERT_TRUE(DecodePmacFloat(c.word, v)) << c.word;
        EXPECT_EQ(v, c.value) << c.word;
    }
    EXPECT_EQ(EncodePmacFloat(1.0), "400000000800");
    EXPECT_EQ(EncodePmacFloat(-1.0), "C00000000800");
    EXPECT_EQ(EncodePmacFloat(1024.0), "40000000080A");
    EXPECT_EQ(EncodePmacFloat(0.0), "000000000000");
    EXPECT_EQ(EncodePmacFloat(std::nan("")), "000000000000");
}

TEST(PmacFloatTest, RoundTripAndDamagedWords) {
    for (double v : {12.0001, -3.25e-5, 24.5, 0.001, -123456.789, 1e300, -1e-300, 2.0, -0.5}) {
        double back;
        ASSERT_TRUE(DecodePmacFloat(EncodePmacFloat(v).c_str(), back));
        // For magnitudes from 1 up to 2 a mantissa step is 2^-34, so the tolerance is about one
        // step, scaled to the value.
        EXPECT_NEAR(back, v, std::fabs(v) * std::ldexp(1.0, -34)) << v;
    }
    double v;
    // The G, the space and the minus sign each sit in a word of twelve characters, so a length
    // check alone would not refuse them.
    for (const char* bad : {"", "40000000080", "4000000008000", "40000000080G", "4000 0000800", "-40000000080"})
        EXPECT_FALSE(DecodePmacFloat(bad, v)) << bad;
}

TEST(StatusReplyTest, SeventyEightCharactersBothWays) {
    CPmacStatus s;
    s.status = (1u << PMAC_HOMED) | (1u << PMAC_MOTORS_ON) | (1u << PMAC_DCC_MODE) | (1u << PMAC_CLEAR_TO_SEND);
    s.x = 1;
    s.y = 2;
    s.z = 3;
    s.r = -90;
    s.tag = 12.0001;
    const CString reply = FormatStatusReply(s);
    // Six words of 12 digits, five separators and the closing return: 72 + 5 + 1 = 78.
    ASSERT_EQ(reply.size(), size_t(kPmacStatusReplyLength));
    // Bits 0, 3, 4 and 22 make 0x400019: the status is a plain hex integer, while the positions
    // are PMAC floats.
    EXPECT_EQ(reply.Left(12), "000000400019");
    EXPECT_EQ(reply.Mid(13, 12), "400000000800");
    EXPECT_EQ(reply.back(), '\r');
    // The parser has to accept a reply with or without a leading control character 0x18.
    for (const CString& text : {reply, CString(CString("\x18") + reply)}) {
        CPmacStatus back;
        ASSERT_TRUE(ParseStatusReply(text, back));
        EXPECT_EQ(back.status, s.status);
        EXPECT_TRUE(back.Bit(PMAC_DCC_MODE));
        EXPECT_FALSE(back.Bit(PMAC_LATCHED_POINT));
        EXPECT_EQ(back.x, 1.0);
        EXPECT_EQ(back.y, 2.0);
        EXPECT_EQ(back.z, 3.0);
        EXPECT_EQ(back.r, -90.0);
        EXPECT_NEAR(back.tag, 12.0001, 1e-9);
    }
    CPmacStatus back;
    EXPECT_FALSE(ParseStatusReply(reply.Left(60), back));
    EXPECT_FALSE(ParseStatusReply("0000004000X9 400000000800 400000000800 400000000800 400000000800 400000000800\r", back));
}

TEST(SerialFrameTest, ChecksumsOfTheLineAndTheReport) {
    // The character codes are summed modulo 256: this line adds up to 1012, and 1012 - 3 * 256 =
    // 244.
    EXPECT_EQ(PmacChecksum("Q21=12.0WL$1420,$40"), 244);
    EXPECT_EQ(PmacChecksum("0101\r"), 207);
    EXPECT_EQ(PmacChecksum(""), 0);
    EXPECT_EQ(PmacChecksum("\xff\x02"), 1);
}

TEST(ReportLineTest, FlagsAndFields) {
    CPmacReport r;
    // Four characters of report code, then eight hex digits of flags; 80000000 is bit 31 alone.
    ASSERT_TRUE(ParseReport("011180000000", r));
    EXPECT_EQ(r.code, kReportStatus);
    EXPECT_EQ(r.flags, 1u << QF_HOMING);
    EXPECT_TRUE(r.values.empty());

    const DWORD flags = (1u << QF_READY_FOR_MSG) | (1u << QF_MP_POINT) | (1u << QF_DCC_MODE) | (1u << QF_HOMED);
    const CString line = FormatReport(kReportStatus, flags, {1.0, -2.0, 3.5, 45.0, 7.0002});
    EXPECT_EQ(line.Left(12), "011110800003");
    ASSERT_TRUE(ParseReport(line, r));
    EXPECT_EQ(r.flags, flags);
    ASSERT_EQ(r.values.size(), 5u);
    EXPECT_EQ(r.values[1], -2.0);
    EXPECT_NEAR(r.values[4], 7.0002, 1e-9);

    ASSERT_TRUE(ParseReport(FormatReport(kReportSoftLimits, 0, {0, 0, 0, 24, 30, 20}), r));
    EXPECT_EQ(r.code, kReportSoftLimits);
    ASSERT_EQ(r.values.size(), 6u);
    EXPECT_EQ(r.values[4], 30.0);
    // r still holds six values from the report before, so the empty list below shows that parsing
    // replaces them.
    ASSERT_TRUE(ParseReport("0101", r));
    EXPECT_EQ(r.code, kReportNothing);
    EXPECT_TRUE(r.values.empty());

    EXPECT_FALSE(ParseReport("011", r));
    EXPECT_FALSE(ParseReport("01118000", r));
    EXPECT_FALSE(ParseReport("0111G0000000", r));
    EXPECT_FALSE(ParseReport("0131 4000000008Z0", r));
}

TEST(SimFrameTest, FramesSurviveSplittingAndGarbageIsRefused) {
    const CString stream = EncodeSimFrame(SIM_FRAME_CONTROLLER, "M752") + EncodeSimFrame(SIM_FRAME_COMMAND, "");
    CSimFrameDecoder decoder;
    std::vector<std::pair<char, CString>> frames;
    for (char c : stream) {
        // Feed takes what it uses off the front of the view, which is what ends the inner loop.
        std::string_view one(&c, 1);
        while (!one.empty())
            if (decoder.Feed(one) == CSimFrameDecoder::Frame) frames.emplace_back(decoder.Kind(), decoder.Payload());
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], std::make_pair(char(SIM_FRAME_CONTROLLER), CString("M752")));
    EXPECT_EQ(frames[1].second, "");

    // Explicit lengths keep the zero byte inside the string. The last literal is split because the
    // C would be read as a further hex digit of \xA5.
    for (const CString& bad : {CString("hello"), CString("\xA5Z\x01\x00x", 5), CString("\xA5" "C\xFF\xFF", 4)}) {
        CSimFrameDecoder d;
        std::string_view data = bad;
        EXPECT_EQ(d.Feed(data), CSimFrameDecoder::Bad);
        // Good frames do not bring a decoder back once it has met bad bytes; reading on takes a
        // new one.
        std::string_view more = stream;
        EXPECT_EQ(d.Feed(more), CSimFrameDecoder::Bad);
    }
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        CString noise;
        for (int i = 0; i < 64; ++i) noise += char(random());
        CSimFrameDecoder d;
        std::string_view data = noise;
        while (!data.empty() && d.Feed(data) == CSimFrameDecoder::Frame) {
        }
    }
}

TEST(PmacLoaderTest, FindsTheStandInByNameAndNamesWhatIsMissing) {
    CPmacLibrary library;
    CString error;
    ASSERT_TRUE(library.Load(error)) << error;
    EXPECT_TRUE(library.OpenPmacDevice && library.ClosePmacDevice && library.PmacConfigure && library.PmacFlush &&
                library.PmacGetResponseExA && library.PmacGetBufferA && library.PmacGetVariableDouble &&
                library.PmacSendCharA);
    // No simulator runs for this test: the device does not open and nothing is answered.
    EXPECT_FALSE(library.OpenPmacDevice(0));
    // Filled beforehand, so the empty string below shows that a failed call still clears the
    // buffer.
    char reply[255] = "x";
    EXPECT_EQ(library.PmacGetResponseExA(0, reply, sizeof reply, "P190"), 0);
    EXPECT_STREQ(reply, "");
    EXPECT_EQ(library.PmacGetVariableDouble(0, 'P', 190, -1.0), -1.0);

    // Load tells two failures apart: a library that cannot be opened leaves MissingFunction empty,
    // while one that opens but lacks an export has that function named.
    CPmacLibrary absent;
    EXPECT_FALSE(absent.Load(error, "libPmacAbsent.so"));
    EXPECT_NE(error.Find("libPmacAbsent.so"), -1);
    EXPECT_TRUE(absent.MissingFunction().empty());

    CPmacLibrary wrong;
    EXPECT_FALSE(wrong.Load(error, "libplatform_pmac_protocol.so"));
    EXPECT_EQ(wrong.MissingFunction(), "OpenPmacDevice");
    EXPECT_NE(error.Find("OpenPmacDevice"), -1);
    EXPECT_FALSE(wrong.IsLoaded());
}

TEST(SimJoystickTest, CentredWithoutASimulator) {
    CJoystickPosition p;
    // Zero is off centre, so the check below shows that a failed read still fills in the position.
    p.x = 0;
    EXPECT_FALSE(ReadSimJoystick(p));
    EXPECT_EQ(p.x, 32767u);
    EXPECT_EQ(p.buttons, 0u);
}
