// The laser link without a port: records cut from the received bytes, ATC updates, values, averaging.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include "orncalibration/laserlink.h"

namespace {
// Both sample records are 24 characters long without a line ending. A test that alters one must
// keep that length, or the record is dropped for its length alone.
const std::string kReading = "  +0001.234567   12  345";
const std::string kAtc = "  865  410  000  410    ";

class LaserLinkTest : public testing::Test {
protected:
    void SetUp() override {
        // Each command is copied into sent, in order, because the view does not own its
        // characters.
        link.SetSender([this](std::string_view text) {
            sent.emplace_back(text);
            return true;
        });
    }
    CLaserLink link;
    std::vector<std::string> sent;
};

TEST_F(LaserLinkTest, AReadingRecordGivesTheReadingAndItsTwoFields) {
    EXPECT_EQ(link.Receive(kReading), 0) << "a record needs one character behind it";
    EXPECT_EQ(link.m_dRawLaser, 0.0);
    // The carriage return completes the record and is consumed with it. The line feed that follows
    // is not counted as dropped either.
    EXPECT_EQ(link.Receive("\r"), 1);
    EXPECT_DOUBLE_EQ(link.m_dRawLaser, 1.234567);
    EXPECT_EQ(link.m_strSecondField, "12");
    EXPECT_EQ(link.m_strThirdField, "345");
    EXPECT_EQ(link.m_strLastRecord, kReading);
    EXPECT_TRUE(link.m_strReceive.empty());
    link.Receive("\n");
    EXPECT_EQ(link.DroppedCharacters(), 0);
}

TEST_F(LaserLinkTest, AShortFirstFieldLeavesTheReadingUnchanged) {
    link.Receive(kReading + "\r\n");
    // This record also has 24 characters, so its second field is stored; only the seven-character
    // first field, where a reading has twelve, keeps the old value.
    link.Receive("  +001.23        77  888\r\n");
    EXPECT_DOUBLE_EQ(link.m_dRawLaser, 1.234567);
    EXPECT_EQ(link.m_strSecondField, "77");
}

TEST_F(LaserLinkTest, MarkedShortAndRandomRunsAreDroppedAndTheLinkGoesOn) {
    const std::vector<std::string> bad = {
        "  A0001.234567   12  345\r\n",           // a reading taken out of alignment
        "  +0002.0\r\n",                         // short
        "  +0002.000000   12  345 99999\r\n",    // long
        std::string(5000, '7') + "\r\n",         // very long, arriving whole
    };
    for (const std::string& b : bad) link.Receive(b);
    // The fixed seed gives the same noise in every run, and pieces of 97 bytes cut it at places
    // unrelated to the record length.
    std::mt19937 random(7);
    std::string noise;
    for (int i = 0; i < 3000; ++i) noise += char(random() & 0xFF);
    for (size_t i = 0; i < noise.size(); i += 97) link.Receive(std::string_view(noise).substr(i, 97));
    EXPECT_GT(link.DroppedCharacters(), 0);
    EXPECT_FALSE(link.LineProblem().empty());
    // The leading line ending closes whatever run the noise left open, so the record behind it
    // starts on its own.
    link.Receive("\r\n  +0003.000000   12  345\r\n");
    EXPECT_DOUBLE_EQ(link.m_dRawLaser, 3.0);
    EXPECT_LT(link.m_strReceive.size(), 25u);
}

TEST_F(LaserLinkTest, ARunTooLongIsDroppedWhileItArrivesInPieces) {
    for (int i = 0; i < 100; ++i) link.Receive("1234567890");
    EXPECT_LE(link.m_strReceive.size(), 25u) << "the buffer does not grow with a run that never ends";
    // Its tail must not be taken for a record when the terminator comes.
    link.Receive("  +0009.000000   12  \r\n");
    EXPECT_EQ(link.m_dRawLaser, 0.0);
    link.Receive("  +0004.000000   12  345\r\n");
    EXPECT_DOUBLE_EQ(link.m_dRawLaser, 4.0);
}

TEST_F(LaserLinkTest, EveryCompleteRecordOfOneReceiveIsTaken) {
    std::string burst;
    for (int i = 1; i <= 50; ++i) {
        char r[32];
        // The number is padded to 11 characters, so with its sign the first field is twelve long;
        // i = 50 gives +0000.050000, the last value taken.
        std::snprintf(r, sizeof r, "  +%011.6f   12  345\r\n", i / 1000.0);
        burst += r;
    }
    EXPECT_EQ(link.Receive(burst), 50);
    EXPECT_DOUBLE_EQ(link.m_dRawLaser, 0.05);
    EXPECT_TRUE(link.m_strReceive.empty());
}

TEST_F(LaserLinkTest, TwentyAtcRecordsGiveTheEnvironmentAndSendLy) {
    struct Case {
        std::string record;
        const char *pressure, *air, *material;
    };
    // Fields of 410 give 68.04 and 68.037, one temperature at two and three decimals; a field of
    // 000 gives 32.
    for (const Case& c : {Case{kAtc, "29.91", "68.04", "68.037"},
                          Case{"  000  000  000  000    ", "0.00", "32.00", "32.000"}}) {
        // The same link serves both cases, so the earlier commands are cleared and StartATCUpdate
        // has to begin a new count.
        sent.clear();
        link.StartATCUpdate();
        EXPECT_EQ(sent, std::vector<std::string>{"CRRTF"});
        EXPECT_EQ(link.m_nLastLaserCommand, kLaserCRRTF);
        for (int i = 0; i < 19; ++i) link.Receive(c.record + "\r\n");
        // A first field of another length is no ATC record.
        link.Receive("  8650 410  000  410    \r\n  86  410  000  410     \r\n");
        // Both odd records are 24 characters long, so only their four-digit and two-digit first
        // fields keep them out of the count.
        EXPECT_TRUE(link.m_bATCUpdate);
        EXPECT_EQ(link.m_nATCCounter, 19);
        link.Receive(c.record + "\r\n");
        EXPECT_FALSE(link.m_bATCUpdate);
        EXPECT_EQ(link.m_strAirPressure, c.pressure);
        EXPECT_EQ(link.m_strAirTemp, c.air);
        EXPECT_EQ(link.m_strMaterialTemp, c.material);
        EXPECT_EQ(sent, (std::vector<std::string>{"CRRTF", "LY"}));
        EXPECT_EQ(link.m_nLastLaserCommand, kLaserLY);
    }
    link.Receive(kReading + "\r\n");
    EXPECT_DOUBLE_EQ(link.m_dRawLaser, 1.234567);
}

TEST_F(LaserLinkTest, TheLaserValueFollowsScaleSignAndOffset) {
    link.m_bReverse = true;
    link.m_dLaserOffset = 0.5;
    EXPECT_DOUBLE_EQ(link.LaserValueOf(false, 2.5), -2.5);
    // The first argument chooses whether the offset is added, and the sign is turned first: -2.5 +
    // 0.5 = -2.0, where adding first would give -3.0.
    EXPECT_DOUBLE_EQ(link.LaserValueOf(true, 2.5), -2.0);
    link.m_bReverse = false;
    link.m_dLaserScale = 0.5;
    EXPECT_DOUBLE_EQ(link.LaserValueOf(false, 2.5), 1.25);
    EXPECT_EQ(CLaserLink::FormatValue(-2.5), "-2.500000");
}

TEST_F(LaserLinkTest, AnAverageIsReadyAtTheWindowsLastReadingAndNothingIsCollectedWhileItWaits) {
    link.SetAverageCount(5);
    link.m_bAveraging = link.m_bCollect = true;
    for (int i = 1; i <= 4; ++i) {
        link.Receive("  +000" + std::to_string(i) + ".000000   12  345\r\n");
        EXPECT_FALSE(link.m_bAverageReady);
    }
    // The fifth reading fills the window, (1 + 2 + 3 + 4 + 5) / 5 = 3.0, and the link itself ends
    // the collecting.
    link.Receive("  +0005.000000   12  345\r\n");
    EXPECT_TRUE(link.m_bAverageReady);
    EXPECT_FALSE(link.m_bCollect);
    EXPECT_DOUBLE_EQ(link.m_dAverage, 3.0);
    // Collecting is on again while the finished average still waits, so 9.0 must neither enter the
    // emptied averager nor change the 3.0.
    link.m_bCollect = true;
    link.Receive("  +0009.000000   12  345\r\n");
    EXPECT_EQ(link.Averager().GetCount(), 0);
    EXPECT_DOUBLE_EQ(link.m_dAverage, 3.0);
}

TEST(LaserAverager, TheWindowDropsItsOldestSample) {
    CLaserAverager averager;
    EXPECT_EQ(averager.Average(), 0.0);
    averager.SetMaxCount(0);
    EXPECT_EQ(averager.GetMaxCount(), 1);
    averager.SetMaxCount(3);
    for (double v : {1.0, 2.0, 3.0}) averager.Add(v);
    // The window of three is full, so 10.0 pushes out 1.0: (2 + 3 + 10) / 3 = 5.0.
    EXPECT_EQ(averager.Add(10.0), 2);
    EXPECT_DOUBLE_EQ(averager.Average(), 5.0);
}
}  // namespace
