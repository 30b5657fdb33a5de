/*
 * Checks how a folder path is resolved under the data root, which questions are asked on the way,
 * and what is returned when the answer is no. The callbacks record each question and supply the
 * answer, and an empty callback means going ahead without asking. The tests create real folders,
 * so their steps depend on what already exists on disk.
 */
#include <gtest/gtest.h>
#include <vector>
#include "framework/core/foldercheck.h"
#include "framework/core/paths.h"

namespace {
CString Root() {
    CString root = AfxGetDataRoot();
    return root.back() == '/' ? root : root + "/";
}
}  // namespace

TEST(FolderCheck, ADeclinedFolderIsToldApartFromAFolderThatCouldNotBeMade) {
    std::vector<CString> asked;
    bool answer = false;
    CFolderCheckQuestions questions{nullptr, [&](const CString& q) {
                                        asked.push_back(q);
                                        return answer;
                                    },
                                    nullptr};
    // Must come first, while "kept" does not exist yet. Refusing that outer folder ends the walk,
    // so "deeper" is never asked about and the path falls back to the root.
    CFolderCheckResult declined = AfxCheckFolderPath(Root() + "kept/deeper", questions);
    EXPECT_TRUE(declined.declined);
    EXPECT_EQ(declined.path, Root());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Failed to find " + Root() + "kept\nDo you want to create the directory kept");

    // The callback holds this variable by reference, so the same questions object now says yes.
    answer = true;
    CFolderCheckResult made = AfxCheckFolderPath(Root() + "kept\\deeper", questions);
    EXPECT_FALSE(made.declined);
    EXPECT_EQ(made.path, Root() + "kept/deeper/");
    EXPECT_TRUE(FolderExists(Root() + "kept/deeper"));

    CFolderCheckResult unasked = AfxCheckFolderPath(Root() + "quiet/one", {});
    EXPECT_EQ(unasked.path, Root() + "quiet/one/") << "no question creates without asking";
}

TEST(FolderCheck, TheDriveQuestionNamesTheRootOrTheTypedPart) {
    for (bool typed : {false, true}) {
        CString asked;
        CFolderCheckQuestions questions{[&](const CString& q) {
                                            asked = q;
                                            return true;
                                        },
                                        nullptr, nullptr, typed};
        // The missing drive is replaced by the data root, so e:\Data becomes Data/ beneath it. The
        // flag changes only the wording, "e:" when typed and "e:\" otherwise.
        EXPECT_EQ(AfxCheckFolderPath("e:\\Data", questions).path, Root() + "Data/");
        EXPECT_EQ(asked, CString(typed ? "Failed to find drive e:\nChange to current "
                                       : "Failed to find drive e:\\\nChange to current ") + Root() + "?");
    }
}
