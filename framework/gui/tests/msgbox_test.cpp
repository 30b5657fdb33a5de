/*
 * Checks message boxes without showing any: which buttons each type has, which one is the default,
 * and what happens when nobody answers. A CModalResponderScope stands in for the user and receives
 * the request, so its text, caption and flags can be compared. Without a responder the box goes to
 * the unanswered-modal handler, and if that is empty too, the text goes to stderr and the default
 * button is returned.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include "framework/gui/messages.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/tests/support/guitest.h"

namespace {
using MessageBoxTest = GuiTest;

// The results are listed in button order, since the test compares the whole vector with that of
// AfxMessageBoxButtons.
struct ButtonSet {
    UINT type;
    std::vector<int> results;
};
const ButtonSet kSets[] = {
    {MB_OK, {IDOK}},
    {MB_OKCANCEL, {IDOK, IDCANCEL}},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, {IDYES, IDNO}},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}},
};
}  // namespace

TEST_F(MessageBoxTest, EachButtonSetReturnsTheResponderChoice) {
    // Fixes the numeric values of the answers, so that a renumbering is noticed even though the
    // rest of the test uses the names.
    EXPECT_EQ(IDOK, 1);
    EXPECT_EQ(IDCANCEL, 2);
    EXPECT_EQ(IDABORT, 3);
    EXPECT_EQ(IDRETRY, 4);
    EXPECT_EQ(IDIGNORE, 5);
    EXPECT_EQ(IDYES, 6);
    EXPECT_EQ(IDNO, 7);
    for (const ButtonSet& set : kSets) {
        EXPECT_EQ(AfxMessageBoxButtons(set.type), set.results) << "type " << set.type;
        for (int choice : set.results) {
            CModalRequest seen;
            CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
                // The request is copied because the checks run after the box has returned.
                seen = r;
                return choice;
            });
            // The icon flag shares the value with the button type. The two masks below show that
            // each part arrives unchanged.
            UINT type = set.type | MB_ICONQUESTION;
            EXPECT_EQ(AfxMessageBoxCaption("Save File Before Exit?", "OrnMessage [12]", type), choice);
            EXPECT_EQ(seen.kind, ModalKind::MessageBox);
            EXPECT_EQ(seen.text, "Save File Before Exit?");
            EXPECT_EQ(seen.caption, "OrnMessage [12]");
            EXPECT_EQ(seen.type & MB_TYPEMASK, set.type);
            EXPECT_EQ(seen.type & MB_ICONMASK, MB_ICONQUESTION);
        }
    }
}

TEST_F(MessageBoxTest, TheDefaultButtonFollowsTheDefButtonFlag) {
    EXPECT_EQ(AfxMessageBoxDefault(MB_YESNOCANCEL), IDYES);
    EXPECT_EQ(AfxMessageBoxDefault(MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBoxDefault(MB_ABORTRETRYIGNORE | MB_DEFBUTTON3), IDIGNORE);
    // A default past the set's buttons is its first.
    EXPECT_EQ(AfxMessageBoxDefault(MB_OKCANCEL | MB_DEFBUTTON3), IDOK);
}

TEST_F(MessageBoxTest, AMessageBoxWithoutAResponderFailsTheTest) {
    int result = 0;
    // The macro passes only if the call raises one non-fatal failure that contains this text. The
    // call still returns, with the second button of Yes and No as its default.
    EXPECT_NONFATAL_FAILURE(result = AfxMessageBox("Delete feature?", MB_YESNO | MB_DEFBUTTON2),
                            "Delete feature?");
    EXPECT_EQ(result, IDNO);
}

TEST_F(MessageBoxTest, WithoutADisplayTheBoxIsWrittenToStderrAndTakesItsDefault) {
    // The empty handler turns off the one that fails the test. The previous handler is put back
    // before the results are checked.
    UnansweredModalHandler previous = AfxSetUnansweredModalHandler({});
    testing::internal::CaptureStderr();
    int result = AfxMessageBoxCaption("The probe is disabled.", "OrnMessage", MB_RETRYCANCEL | MB_DEFBUTTON2);
    std::string err = testing::internal::GetCapturedStderr();
    AfxSetUnansweredModalHandler(previous);
    // The second button of Retry and Cancel is the default here.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_NE(err.find("The probe is disabled."), std::string::npos) << err;
}
