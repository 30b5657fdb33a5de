/*
 * Runs the message box modally and checks its buttons, caption, text and results, and what it asks
 * of the main window. RunBox opens the box, records what is visible, and then lets the test's
 * action press a key or button, so the checks on the recorded state happen after the box has
 * closed. The recording main window collects the calls the box makes while it is open.
 */
#include <QDialog>
#include "framework/core/clock.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "uitest.h"

namespace {
class OrnMessageDlgTest : public GuiTest {
protected:
    // Each test gets a new fixture object, so the recorded calls start empty every time.
    RecordingMainWnd mainWnd;
};

// Visibility is kept apart from the text, because the tests make no claim about the text of a
// hidden middle or right button.
struct Shown {
    CString caption;
    CString left, middle, right;
    bool leftVisible = false, middleVisible = false, rightVisible = false, webHelpVisible = false;
    CString hint;
};

// Runs the box; the action answers it once it is shown, after what it shows is recorded.
INT_PTR RunBox(COrnMessageDlg& box, Shown& shown, const std::function<void(CWnd*)>& action) {
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        CWnd* w = r.window;
        w->GetWindowText(shown.caption);
        auto text = [&](int id, CString& out, bool& visible) {
            w->GetDlgItem(id)->GetWindowText(out);
            visible = w->GetDlgItem(id)->IsWindowVisible();
        };
        text(IDOK, shown.left, shown.leftVisible);
        text(1001, shown.middle, shown.middleVisible);
        text(IDCANCEL, shown.right, shown.rightVisible);
        shown.webHelpVisible = w->GetDlgItem(1000)->IsWindowVisible();
        w->GetDlgItemText(5282, shown.hint);
        action(w);
        // None of the tests expects this value, so a box that the action failed to close shows up
        // as a wrong result.
        return -99;
    });
    return box.DoModal();
}

TEST_F(OrnMessageDlgTest, EscGivesTheRightButtonsResultOfEachSet) {
    // The sets without a right button, 0 and 4, give 0 on Esc. In set 2 the right button is Abort,
    // so Esc gives IDABORT. Type 9 shows the same buttons as type 1.
    struct Case {
        int type;
        int esc;
        const char *left, *middle, *right;
    } cases[] = {
        {0, 0, "Ok", "", ""},           {1, IDCANCEL, "Ok", "", "Cancel"},
        {2, IDABORT, "Retry", "Ignore", "Abort"}, {3, IDCANCEL, "Yes", "No", "Cancel"},
        {4, 0, "Yes", "No", ""},        {5, IDCANCEL, "Retry", "", "Cancel"},
        {9, IDCANCEL, "Ok", "", "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        COrnMessageDlg box;
        box.SetButtons(c.type);
        box.SetMessage("Delete the feature?");
        Shown shown;
        EXPECT_EQ(RunBox(box, shown, [](CWnd* w) { PressKey(w, Qt::Key_Escape); }), c.esc);
        EXPECT_EQ(shown.left, c.left);
        EXPECT_EQ(shown.leftVisible, *c.left != 0);
        EXPECT_EQ(shown.middleVisible, *c.middle != 0);
        if (*c.middle) {
            EXPECT_EQ(shown.middle, c.middle);
        }
        EXPECT_EQ(shown.rightVisible, *c.right != 0);
        if (*c.right) {
            EXPECT_EQ(shown.right, c.right);
        }
        EXPECT_FALSE(shown.webHelpVisible);
    }
}

TEST_F(OrnMessageDlgTest, CaptionCarriesTheMessageNumber) {
    // Number 0 means no number, and the brackets are then left out of the caption.
    for (UINT number : {2812u, 0u}) {
        COrnMessageDlg box;
        box.SetButtons(0).SetMessageNumber(number);
        Shown shown;
        EXPECT_EQ(RunBox(box, shown, [](CWnd* w) { PressButton(w, IDOK); }), IDOK);
        EXPECT_EQ(shown.caption, number ? "OrnMessage [2812]" : "OrnMessage");
    }
}

TEST_F(OrnMessageDlgTest, RenamedButtonsKeepTheirResults) {
    // The ids name positions, not meanings: in set 3 the left button has the id IDOK but gives
    // IDYES, and 1001 gives IDNO. New labels must not change that.
    for (auto [button, expected] : {std::pair{IDOK, IDYES}, {1001, IDNO}, {IDCANCEL, IDCANCEL}}) {
        COrnMessageDlg box;
        // This name is given before the button set is chosen and must not show up; the ones given
        // afterwards are expected.
        box.SetButtonText(IDOK, "lost");
        box.SetButtons(3);
        box.SetButtonText(IDOK, "&Point");
        box.SetButtonText(1001, "&Line");
        Shown shown;
        // The copy into b is needed because a structured binding cannot be captured directly
        // before C++20.
        EXPECT_EQ(RunBox(box, shown, [b = button](CWnd* w) { PressButton(w, b); }), expected);
        EXPECT_EQ(shown.left, "&Point");
        EXPECT_EQ(shown.middle, "&Line");
    }
}

TEST_F(OrnMessageDlgTest, MessageIsBuiltUpStepByStep) {
    COrnMessageDlg box;
    box.SetMessage("A");
    // TRUE puts an empty line before the added text, FALSE only a line break.
    box.AppendMessage(TRUE, "B");
    box.AppendMessage(FALSE, "C");
    EXPECT_EQ(box.GetMessage(), "A\n\nB\nC");
}

TEST_F(OrnMessageDlgTest, WebHelpButtonShowsOnlyWithATopicAndKeepsTheBoxOpen) {
    COrnMessageDlg box;
    box.SetButtons(0).SetWebHelpTopic(77);
    Shown shown;
    bool stillOpen = false;
    EXPECT_EQ(RunBox(box, shown,
                  [&](CWnd* w) {
                      PressButton(w, 1000);
                      // Checked between the two presses, since OK closes the box afterwards.
                      stillOpen = w->IsWindow() && w->GetSafeHwnd()->isVisible();
                      PressButton(w, IDOK);
                  }),
              IDOK);
    EXPECT_TRUE(shown.webHelpVisible);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(shown.hint, AfxLoadString(2554));
    EXPECT_EQ(mainWnd.topics, std::vector<short>{77});
}

TEST_F(OrnMessageDlgTest, OpeningStopsTheRunWatchdog) {
    COrnMessageDlg box;
    box.SetButtons(0);
    Shown shown;
    RunBox(box, shown, [&](CWnd* w) {
        // Checked while the box is open, which shows that the watchdog is stopped on opening and
        // not on closing.
        EXPECT_EQ(mainWnd.watchdogStops, 1);
        PressButton(w, IDOK);
    });
}

TEST_F(OrnMessageDlgTest, JoystickWaitRefusesOkUntilTheMachineLeavesDcc) {
    // With a manual clock, time passes only through AdvanceClock, so the wait does not depend on
    // the speed of the test machine.
    CClock::SetManual(true);
    mainWnd.dcc = true;
    COrnMessageDlg box;
    box.SetButtons(0);
    box.m_nMode = COrnMessageDlg::kJoystickWait;
    Shown shown;
    bool openAfterEnter = false, openWhileDcc = false;
    INT_PTR result = RunBox(box, shown, [&](CWnd* w) {
        // OK is sent as a command here, not through PressButton, and must be refused while the
        // machine is still in DCC.
        w->SendMessage(WM_COMMAND, IDOK);
        openAfterEnter = w->GetSafeHwnd()->isVisible();
        AdvanceClock(500, 250);
        w->SendMessage(WM_COMMAND, IDOK);
        openWhileDcc = w->GetSafeHwnd()->isVisible();
        mainWnd.dcc = false;
        // Clearing the flag is followed by a further step of the clock, which gives the waiting
        // box time to notice before OK is tried again.
        AdvanceClock(250, 250);
        w->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openWhileDcc);
    EXPECT_EQ(result, IDOK);
    // The whole wait, with its refused attempts, leads to a single joystick request.
    EXPECT_EQ(mainWnd.joyReasons, std::vector<int>{54});
}
}  // namespace
