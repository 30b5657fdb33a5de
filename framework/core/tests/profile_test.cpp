#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/core/profile.h"

TEST(Profile, WrittenReopenedAndReadBack) {
    {
        CProfile p(kOrnvikRegistryRoot, "Ornvik");
        EXPECT_TRUE(p.WriteProfileInt("SYSTEM SETTINGS", "Min. Pts Line", 2));
        EXPECT_TRUE(p.WriteProfileString("File Locations", "FileCtrl", "C:\\Ornvik\\ = [odd]; text\nline 2 "));
        BYTE blob[] = {0, 1, 0xFE, 0xFF};
        EXPECT_TRUE(p.WriteProfileBinary("Settings", "WindowPos", blob, sizeof blob));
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
    EXPECT_FALSE(p.GetProfileBinary("File Locations", "FileCtrl", blob));
    EXPECT_EQ(p.GetProfileString("Odd=Key[;]", "k=["), "v");
    EXPECT_TRUE(p.DeleteKey("SYSTEM SETTINGS", "Min. Pts Line"));
    EXPECT_FALSE(p.HasKey("SYSTEM SETTINGS", "Min. Pts Line"));
    EXPECT_TRUE(p.DeleteSection("Settings"));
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
    EXPECT_EQ(reader.GetProfileInt("S", "k", 0), 0);
    CProfile writer(kOrnvikRegistryRoot, "Ornvik");
    writer.WriteProfileInt("S", "k", 5);
    EXPECT_EQ(reader.GetProfileInt("S", "k", 0), 5);
}

TEST(Profile, AWriterKilledMidWriteLeavesTheFileWhole) {
    CProfile p(kOrnvikRegistryRoot, "Ornvik");
    std::string big(20000, 'x');
    ASSERT_TRUE(p.WriteProfileString("S", "stamp", "0"));
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CProfile w(kOrnvikRegistryRoot, "Ornvik");
            for (int i = 1;; ++i) {
                w.WriteProfileString("S", "big", big.c_str());
                w.WriteProfileString("S", "stamp", std::to_string(i).c_str());
            }
        }
        usleep(20000 + round * 7000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        CProfile after(kOrnvikRegistryRoot, "Ornvik");
        EXPECT_NE(after.GetProfileString("S", "stamp", "missing"), "missing") << round;
        if (after.HasKey("S", "big")) {
            EXPECT_EQ(after.GetProfileString("S", "big"), big) << round;
        }
    }
}

TEST(Profile, TheProgramProfileFollowsTheHomeFolder) {
    AfxGetProfile().WriteProfileInt("S", "k", 1);
    EXPECT_TRUE(FileExists(AfxGetProfileRoot(kOrnvikRegistryRoot) + "/Ornvik.ini"));
}
