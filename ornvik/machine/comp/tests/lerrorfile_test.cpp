/*
 * Checks how CLinearErrorFile keeps its per-axis tables of nominal and actual points in an
 * ini-style text file. Points builds a table, WriteAxis stores it, and Read or ReadAxis brings it
 * back, while ReadText and WriteText look at or prepare the raw text. The tests cover the exact
 * layout, tolerant reading of counts and values, refusal of an absurd count, the default path, and
 * a path that cannot be read. Axis 1 is the one the messages call Y.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include "comptestfiles.h"
#include "framework/core/paths.h"
#include "framework/core/profile.h"
#include "ornvik/machine/comp/lerrorfile.h"

namespace {
// Takes each pair as nominal first, then actual, the order the CLinearCompEntry constructor is
// given them in.
std::vector<CLinearCompEntry> Points(std::initializer_list<std::pair<double, double>> pairs) {
    std::vector<CLinearCompEntry> points;
    for (auto [n, a] : pairs) points.emplace_back(n, a);
    return points;
}

// Uses EXPECT_TRUE because gtest's ASSERT macros need a void function. After a failed read the
// test therefore goes on with whatever is in points.
std::vector<CLinearCompEntry> Read(const CLinearErrorFile& file, int axis) {
    std::vector<CLinearCompEntry> points;
    CString message;
    EXPECT_TRUE(file.ReadAxis(axis, points, message)) << message;
    return points;
}
}  // namespace

// Axis 1 is never written here, so it gets no count key and no sections. The count for axis 2
// joins the existing count section instead of opening a second one at the end. Values are stored
// with six decimals, so 10.0012345 becomes 10.001235.
TEST(LinearErrorFile, WritesTheLayoutOfTheProfileFunctions) {
    CLinearErrorFile file(TestFile("Lerror.DAT"));
    CString message;
    ASSERT_TRUE(file.WriteAxis(0, Points({{0.0, 0.0}, {10.0, 10.0012345}}), message)) << message;
    ASSERT_TRUE(file.WriteAxis(2, Points({{-5.5, -5.49}}), message)) << message;
    EXPECT_EQ(ReadText(TestFile("Lerror.DAT")),
              "[Number of Entries]\r\n"
              "Number of Entries 0=2\r\n"
              "Number of Entries 2=1\r\n"
              "[Nominal Data 0]\r\n"
              "value 0=0.000000\r\n"
              "value 1=10.000000\r\n"
              "[Actual Data 0]\r\n"
              "value 0=0.000000\r\n"
              "value 1=10.001235\r\n"
              "[Nominal Data 2]\r\n"
              "value 0=-5.500000\r\n"
              "[Actual Data 2]\r\n"
              "value 0=-5.490000\r\n");
    // Exact comparison holds because -5.5 and -5.49 fit in six decimals, so the stored text parses
    // to the same doubles as the literals.
    auto z = Read(file, 2);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].nominal, -5.5);
    EXPECT_EQ(z[0].actual, -5.49);
    EXPECT_TRUE(Read(file, 1).empty());
}

// Writing five points and then three leaves value 4 of the longer table in the file. The count of
// 3 is what ends the table on reading, so leftovers do no harm as long as the count is rewritten
// too.
TEST(LinearErrorFile, AShorterTableLeavesOldKeysAndOtherSections) {
    WriteText(TestFile("Lerror.DAT"), "[Number of Test Entries 0]\r\nvalue=3\r\n");
    CLinearErrorFile file(TestFile("Lerror.DAT"));
    CString message;
    ASSERT_TRUE(file.WriteAxis(1, Points({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}), message));
    ASSERT_TRUE(file.WriteAxis(1, Points({{1, 1.1}, {2, 2.1}, {3, 3.1}}), message));
    std::string text = ReadText(TestFile("Lerror.DAT"));
    // rfind with position 0 tests for a prefix: the foreign section must still open the file
    // unchanged.
    EXPECT_EQ(text.rfind("[Number of Test Entries 0]\r\nvalue=3\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("value 4=5.000000"), std::string::npos) << text;
    auto y = Read(file, 1);
    ASSERT_EQ(y.size(), 3u);
    EXPECT_EQ(y[2].actual, 3.1);
}

TEST(LinearErrorFile, ReadsCountsAndValuesLikeAtoiAndAtof) {
    struct Case {
        const char* count;
        size_t expected;
    } cases[] = {{"3", 3}, {" 2 ", 2}, {"2abc", 2}, {"abc", 0}, {"-4", 0}, {"", 0}};
    // Leading digits count and the rest is ignored, so "2abc" gives 2. Text without digits, a
    // negative number and an empty value give an empty table, not an error.
    for (const Case& c : cases) {
        WriteText(TestFile("Lerror.DAT"), std::string("[Number of Entries]\nNumber of Entries 0=") + c.count +
                                              "\n[Nominal Data 0]\nvalue 0=1.5mm\nvalue 1=x\n"
                                              "[Actual Data 0]\nvalue 0=1.6\n");
        auto x = Read(CLinearErrorFile(TestFile("Lerror.DAT")), 0);
        ASSERT_EQ(x.size(), c.expected) << "count " << c.count;
        if (c.expected >= 2) {
            EXPECT_EQ(x[0].nominal, 1.5);
            EXPECT_EQ(x[0].actual, 1.6);
            EXPECT_EQ(x[1].nominal, 0.0) << "text that is not a number";
            EXPECT_EQ(x[1].actual, 0.0) << "a missing key";
        }
    }
    EXPECT_TRUE(Read(CLinearErrorFile(TestFile("missing.DAT")), 0).empty());
}

TEST(LinearErrorFile, ADamagedCountIsRefusedWithAMessage) {
    // Ten digits: the count buffer keeps nine of them.
    WriteText(TestFile("Lerror.DAT"), "[Number of Entries]\r\nNumber of Entries 1=9999999999\r\n");
    std::vector<CLinearCompEntry> points;
    CString message;
    EXPECT_FALSE(CLinearErrorFile(TestFile("Lerror.DAT")).ReadAxis(1, points, message));
    EXPECT_TRUE(points.empty());
    // The message quotes the cut count of nine nines, not the ten digits in the file.
    EXPECT_NE(message.Find("999999999 points"), -1) << message;
    EXPECT_NE(message.Find("The Y axis"), -1) << message;
}

// Without the profile setting the default system folder is used. Once the setting names a folder,
// an existing file whose name differs just in case wins over the standard spelling, so a
// case-sensitive disk does not end up with two tables.
TEST(LinearErrorFile, LivesInTheSystemFolderWhateverTheCaseOfItsName) {
    EXPECT_EQ(CLinearErrorFile::SystemPath(), PathJoin(AfxGetDefaultSystemFolder(), "Lerror.DAT"));
    std::string folder = TestFile("sys");
    std::filesystem::create_directories(folder);
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default System Dir", (folder + "/").c_str());
    EXPECT_EQ(CLinearErrorFile::SystemPath(), PathJoin(folder + "/", "Lerror.DAT"));
    WriteText(folder + "/LERROR.dat", "");
    EXPECT_EQ(CLinearErrorFile::SystemPath(), PathJoin(folder + "/", "LERROR.dat"));
    EXPECT_EQ(CLinearErrorFile().GetPath(), CLinearErrorFile::SystemPath());
}

// A folder standing at the file's path makes reading and writing fail whatever the user's rights
// are. WriteAxis reports the failure and leaves the folder alone, while ReadAxis succeeds with no
// points.
TEST(LinearErrorFile, AFileThatCannotBeReadIsNotOverwritten) {
    std::filesystem::create_directories(TestFile("Lerror.DAT") + "/kept");
    CString message;
    EXPECT_FALSE(CLinearErrorFile(TestFile("Lerror.DAT")).WriteAxis(1, Points({{1, 1}}), message));
    EXPECT_NE(message.Find("could not be written"), -1) << message;
    EXPECT_TRUE(std::filesystem::is_directory(TestFile("Lerror.DAT") + "/kept"));
    std::vector<CLinearCompEntry> points;
    EXPECT_TRUE(CLinearErrorFile(TestFile("Lerror.DAT")).ReadAxis(1, points, message)) << "reads as empty";
    EXPECT_TRUE(points.empty());
}
