/*
 * Checks that profile values survive in an ini file: through reopening, through writes by another
 * object or process, and through damaged content. Tests either write through CProfile and read
 * back with a second object, or put raw text into the file with WriteText and look at what the
 * getters, TakeProblems and the rewritten file make of it. The tests share file names and the
 * section "S", so they rely on starting with a fresh profile folder; one of them expects an
 * unwritten key to read as 0.
 */
#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/core/file.h"
#include "framework/core/profile.h"

TEST(Profile, WrittenReopenedAndReadBack) {
    {
        CProfile p(kOrnvikRegistryRoot, "Ornvik");
        EXPECT_TRUE(p.WriteProfileInt("SYSTEM SETTINGS", "Min. Pts Line", 2));
        // This value holds backslashes, an equals sign, brackets, a semicolon, a line feed and a
        // trailing blank, all of which must come back unchanged from a format made of lines.
        EXPECT_TRUE(p.WriteProfileString("File Locations", "FileCtrl", "C:\\Ornvik\\ = [odd]; text\nline 2 "));
        BYTE blob[] = {0, 1, 0xFE, 0xFF};
        EXPECT_TRUE(p.WriteProfileBinary("Settings", "WindowPos", blob, sizeof blob));
        // Section and key names contain the format's own separators, so names need the same care
        // as values.
        EXPECT_TRUE(p.WriteProfileString("Odd=Key[;]", "k=[", "v"));
    }
    CProfile p(kOrnvikRegistryRoot, "Ornvik");
    EXPECT_EQ(p.GetPath(), AfxGetProfileRoot(kOrnvikRegistryRoot) + "/Ornvik.ini");
    EXPECT_EQ(p.GetProfileInt("SYSTEM SETTINGS", "Min. Pts Line", 0), 2);
    EXPECT_EQ(p.GetProfileInt("SYSTEM SETTINGS", "Missing", 7), 7);
    EXPECT_EQ(p.GetProfileString("File Locations", "FileCtrl"), "C:\\Ornvik\\ = [odd]; text\nline 2 ");
    std::vector<BYTE> blob;
    ASSERT_TRUE(p.GetProfileBinary("Settings", "WindowPos", blob));
    EXPECT_EQ(blob, (std::vector<BYTE>{0, 1, 0xFE, 0xFF}));
    // Text that was not written as binary is refused rather than converted.
    EXPECT_FALSE(p.GetProfileBinary("File Locations", "FileCtrl", blob));
    EXPECT_EQ(p.GetProfileString("Odd=Key[;]", "k=["), "v");
    EXPECT_TRUE(p.DeleteKey("SYSTEM SETTINGS", "Min. Pts Line"));
    EXPECT_FALSE(p.HasKey("SYSTEM SETTINGS", "Min. Pts Line"));
    EXPECT_TRUE(p.DeleteSection("Settings"));
    // The sections come back sorted by name, not in the order of writing, and the deleted one is
    // gone.
    EXPECT_EQ(p.GetSections(), (std::vector<CString>{"File Locations", "Odd=Key[;]", "SYSTEM SETTINGS"}));
}

TEST(Profile, ANumberFieldWithTextGivesTheDefault) {
    CProfile p(kOrnvikRegistryRoot, "Ornvik");
    p.WriteProfileString("S", "n", "twelve");
    EXPECT_EQ(p.GetProfileInt("S", "n", 4), 4);
    p.WriteProfileString("S", "n", "-12");
    EXPECT_EQ(p.GetProfileInt("S", "n", 4), -12);
}

TEST(Profile, SeesWritesOfAnotherProfileObject) {
    CProfile reader(kOrnvikRegistryRoot, "Ornvik");
    // This first read makes the reader load the profile before the other object writes, so the
    // last check fails if it keeps using old content.
    EXPECT_EQ(reader.GetProfileInt("S", "k", 0), 0);
    CProfile writer(kOrnvikRegistryRoot, "Ornvik");
    writer.WriteProfileInt("S", "k", 5);
    EXPECT_EQ(reader.GetProfileInt("S", "k", 0), 5);
}

TEST(Profile, AWriterKilledMidWriteLeavesTheFileWhole) {
    CProfile p(kOrnvikRegistryRoot, "Ornvik");
    // A long value makes each write take longer, so that the kill is more likely to fall inside
    // one.
    std::string big(20000, 'x');
    // Written before the first fork, so the stamp must exist after every kill, however early it
    // comes.
    ASSERT_TRUE(p.WriteProfileString("S", "stamp", "0"));
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CProfile w(kOrnvikRegistryRoot, "Ornvik");
            // The child never leaves this loop; only the signal ends it.
            for (int i = 1;; ++i) {
                w.WriteProfileString("S", "big", big.c_str());
                w.WriteProfileString("S", "stamp", std::to_string(i).c_str());
            }
        }
        // The delay grows from 20 to 48 ms over the five rounds, so the kill falls at different
        // points of the writing.
        usleep(20000 + round * 7000);
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone before the file is examined.
        waitpid(child, &status, 0);
        CProfile after(kOrnvikRegistryRoot, "Ornvik");
        EXPECT_NE(after.GetProfileString("S", "stamp", "missing"), "missing") << round;
        // A child killed before its first write leaves no such key; once the key exists, its value
        // must be complete.
        if (after.HasKey("S", "big")) {
            EXPECT_EQ(after.GetProfileString("S", "big"), big) << round;
        }
    }
}

TEST(Profile, TheProgramProfileFollowsTheHomeFolder) {
    AfxGetProfile().WriteProfileInt("S", "k", 1);
    EXPECT_TRUE(FileExists(AfxGetProfileRoot(kOrnvikRegistryRoot) + "/Ornvik.ini"));
}

namespace {
CString FileText(const CString& path) {
    const std::vector<BYTE> bytes = ReadWholeFile(path.c_str());
    // Passing the size keeps zero bytes, which the damaged file in a test below contains.
    return CString(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void WriteText(const CString& path, const std::string& text) {
    // On failure this leaves only the helper, not the calling test.
    ASSERT_TRUE(AfxEnsureFolder(PathFolder(path)));
    WriteFileAtomically(path.c_str(), text.data(), text.size());
}
}  // namespace

TEST(Profile, ValuesNoFieldCanUseTakeTheirDefaultsAndAreNotWrittenBack) {
    // The first ten rows, keys 0 to 9, cannot be used by the field that reads them; the other six
    // can. 2147483648 is one more than the largest LONG, and 12abc counts as 12 because it starts
    // with a number. The value 7 marks an unusable row in the loops below, so no sound row may
    // read as 7.
    const struct {
        const char* value;
        bool asInt;
        double read;  // what the field reads, its default 7 where the value cannot be used
    } cases[] = {
        {"banana", true, 7},  {"1e400", true, 7},   {"-99999999999999999999", true, 7},
        {"2147483648", true, 7}, {"-1e20", true, 7}, {"nan", false, 7},
        {"1e400", false, 7},  {"-1e20", false, 7},  {"inf", false, 7},
        {"abc", false, 7},    {"12abc", false, 12}, {"42", true, 42},     {" -3 ", true, -3},
        {"4.0000000000000000", true, 4}, {"0.25", false, 0.25}, {"-1e-3", false, -0.001},
    };
    CProfile p(kOrnvikRegistryRoot, "Ornvik Alder");
    std::string text = "[SYSTEM SETTINGS]\n";
    for (size_t i = 0; i < std::size(cases); ++i) text += FormatString("Key %zu=%s\n", i, cases[i].value);
    // The length of 14 is given because the text has a zero byte inside: 11 characters up to the
    // 1, then the zero, the 2 and the line feed. The literal is split so that the 2 is not taken
    // as part of the octal escape.
    text += std::string("Zero Byte=1\0" "2\n", 14) + "Kept=text\nOperator=Nan\n";
    WriteText(p.GetPath(), text);

    std::vector<CString> replaced;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CString key = FormatString("Key %zu", i);
        const double read = cases[i].asInt ? p.GetProfileInt("SYSTEM SETTINGS", key.c_str(), 7)
                                           : p.GetProfileDouble("SYSTEM SETTINGS", key.c_str(), 7.0);
        EXPECT_EQ(read, cases[i].read) << cases[i].value;
        // Problems are reported by section and key, in this form.
        if (cases[i].read == 7) replaced.push_back("[SYSTEM SETTINGS] " + key);
    }
    EXPECT_EQ(p.GetProfileInt("SYSTEM SETTINGS", "Zero Byte", 5), 5);
    EXPECT_EQ(p.GetProfileString("SYSTEM SETTINGS", "Kept"), "text");
    EXPECT_EQ(p.GetProfileString("SYSTEM SETTINGS", "Operator"), "Nan") << "a word that reads as a number is a name";

    // Said once, every key by name; the numbers too large for any field were found on reading the file.
    const CProfile::Problems problems = p.TakeProblems();
    for (const CString& key : replaced)
        EXPECT_NE(std::find(problems.replacedKeys.begin(), problems.replacedKeys.end(), key),
                  problems.replacedKeys.end()) << key;
    EXPECT_NE(std::find(problems.replacedKeys.begin(), problems.replacedKeys.end(), "[SYSTEM SETTINGS] Zero Byte"),
              problems.replacedKeys.end());
    // Ten rows and Zero Byte make eleven. An exact count also shows that Kept, Operator and the
    // sound rows were not reported.
    EXPECT_EQ(problems.replacedKeys.size(), replaced.size() + 1);
    EXPECT_TRUE(problems.brokenHeaders.empty());
    // Taking the problems clears them, so a second call reports nothing.
    EXPECT_FALSE(p.TakeProblems().Any());
    ASSERT_EQ(problems.copyPath, p.GetPath() + ".damaged");
    // The copy holds the file as it was, zero byte included.
    EXPECT_EQ(FileText(problems.copyPath), CString(text));

    // Writing any key rewrites the file, which is when the unusable values must disappear from it.
    ASSERT_TRUE(p.WriteProfileInt("SYSTEM SETTINGS", "Written", 1));
    const CString written = FileText(p.GetPath());
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].read == 7) {
            // The equals sign belongs to the search: "Key 1" alone would also match "Key
            // 10=12abc", which must stay.
            EXPECT_EQ(written.find(FormatString("Key %zu=", i)), CString::npos) << i << "\n" << written;
        }
    }
    EXPECT_EQ(written.find("Zero Byte"), CString::npos);
    // Sound values keep their original text; key 10 is still 12abc although it reads as 12.
    for (const char* sound : {"Key 10=12abc", "Key 11=42", "Key 14=0.25", "Kept=text", "Written=1"})
        EXPECT_NE(written.find(sound), CString::npos) << sound << "\n" << written;

    // A sound value written in place of one that could not be used is kept.
    ASSERT_TRUE(p.WriteProfileInt("SYSTEM SETTINGS", "Key 0", 3));
    EXPECT_EQ(p.GetProfileInt("SYSTEM SETTINGS", "Key 0", 7), 3);
}

TEST(Profile, KeysBelowABrokenSectionHeaderStayOutOfTheSectionBeforeIt) {
    CProfile p(kOrnvikRegistryRoot, "Ornvik Alder");
    // The second header lacks its closing bracket. If it were skipped as a plain line, Tol=0 would
    // replace the 1 of the section above and Speed would appear there.
    const std::string text = "[SYSTEM SETTINGS]\nTol=1\n[DCC Sett\nTol=0\nSpeed=5\n[PROBE SYSTEM]\nHead=2\n";
    WriteText(p.GetPath(), text);
    EXPECT_EQ(p.GetProfileInt("SYSTEM SETTINGS", "Tol", 9), 1);
    EXPECT_FALSE(p.HasKey("SYSTEM SETTINGS", "Speed"));
    EXPECT_EQ(p.GetProfileInt("PROBE SYSTEM", "Head", 9), 2);
    // The broken header does not count as a section, and reading goes on normally at the next good
    // one.
    EXPECT_EQ(p.GetSections(), (std::vector<CString>{"PROBE SYSTEM", "SYSTEM SETTINGS"}));
    const CProfile::Problems problems = p.TakeProblems();
    EXPECT_EQ(problems.brokenHeaders, std::vector<CString>{"[DCC Sett"});
    EXPECT_TRUE(problems.replacedKeys.empty());
    // Nothing is lost: the keys below the broken header are in the copy.
    EXPECT_EQ(FileText(problems.copyPath), CString(text));
}
