// The system folder check: every level made, Windows-form drives answered by the drive question, the
// current directory left alone.
#include <gtest/gtest.h>
#include <climits>
#include <unistd.h>
#include "framework/core/paths.h"
#include "orncalibration/systemfolder.h"
#include "testhome.h"

namespace {
// Gives an empty string when the directory cannot be read.
CString Cwd() {
    char buf[PATH_MAX];
    return ::getcwd(buf, sizeof buf) ? CString(buf) : CString();
}

// Answers the drive question with a preset reply and keeps each text in order. The callbacks hold
// a pointer to this object, so it must outlive the check that uses them.
struct Recorder {
    std::vector<CString> asked, told;
    bool answer = true;
    CSystemFolderQuestions Questions() {
        return {[this](const CString& q) {
                    asked.push_back(q);
                    return answer;
                },
                [this](const CString& m) { told.push_back(m); }};
    }
};

TEST(SystemFolder, EveryLevelIsMadeAndTheCurrentDirectoryStays) {
    const CString cwd = Cwd();
    const CString home = TestHome();
    Recorder r;
    // The doubled slash collapses and a closing slash is added. The second call, on existing
    // folders, must return the same text.
    EXPECT_EQ(CheckSystemFolder(home + "/a/b//c", r.Questions()), home + "/a/b/c/");
    EXPECT_TRUE(FolderExists(home + "/a/b/c"));
    EXPECT_EQ(CheckSystemFolder(home + "/a/b/c/", r.Questions()), home + "/a/b/c/") << "all there already";
    EXPECT_TRUE(r.asked.empty());
    EXPECT_TRUE(r.told.empty());
    EXPECT_EQ(Cwd(), cwd);
}

TEST(SystemFolder, AnEmptyPathMakesNothing) {
    Recorder r;
    EXPECT_EQ(CheckSystemFolder("", r.Questions()), "");
    EXPECT_TRUE(r.asked.empty() && r.told.empty());
}

TEST(SystemFolder, AWindowsDriveAnsweredYesIsWalkedUnderTheDataRoot) {
    Recorder r;
    const CString root = AfxGetDataRoot() + "/";
    // The default answer is yes: the drive is dropped, the backslashes become slashes and the rest
    // is made under the data root.
    EXPECT_EQ(CheckSystemFolder("Q:\\Ornvik\\System", r.Questions()), root + "Ornvik/System/");
    ASSERT_EQ(r.asked.size(), 1u);
    EXPECT_EQ(r.asked[0], "Failed to find drive Q:\\\nChange to current " + root + "?");
    EXPECT_TRUE(FolderExists(root + "Ornvik/System"));
}

TEST(SystemFolder, AFolderThatCannotBeMadeStopsTheWalkWithItsMessage) {
    Recorder r;
    r.answer = false;
    // No answers the drive question with the root itself, where a test may not make folders.
    const CString walked = CheckSystemFolder("C:\\proc\\ornvik-none", r.Questions());
    // The result is the part walked so far: "/proc/" exists, but no folder can be made in it.
    EXPECT_EQ(walked, "/proc/");
    ASSERT_EQ(r.told.size(), 1u);
    EXPECT_EQ(r.told[0], "Failed to created directory ornvik-none");
    // A name of 300 characters exceeds the 255 bytes usual for a file name on Linux, so even the
    // first level fails and the result is empty.
    EXPECT_EQ(CheckSystemFolder(CString(std::string(300, 'x')), r.Questions()), "");
    EXPECT_EQ(r.told.size(), 2u);
}
}  // namespace
