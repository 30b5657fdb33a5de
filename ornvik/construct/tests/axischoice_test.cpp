/*
 * Drives the two axis questions, CChooseAxis and CAxisSelect, through their real windows and
 * checks what they answer. A responder installed for the length of a test or loop pass stands in
 * for the operator: it notes the visible buttons and presses one. The answer is then compared with
 * the axis index, the key character or the "no answer" value. Where no question may appear, no
 * responder is installed.
 */
#include <vector>
#include "framework/core/stringtable.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/wnd.h"
#include "ornvik/construct/axisselect.h"
#include "ornvik/coordsys/dialogs/chooseaxis.h"

namespace {
using AxisChoiceDialog = GuiTest;

// Enter is the dialog's OK command; any other id is its button clicked.
void Press(CWnd* dialog, int id) {
    if (id == IDOK)
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    else
        PressButton(dialog, id);
}

// Filled while the dialog is open and read after it has closed, because the buttons can no longer
// be examined then.
struct Shown {
    std::vector<CString> captions;  // of the visible buttons, in order
    bool cancelVisible = false;
};

// Notes what the dialog shows, then presses the button.
ModalResponder NoteAndPress(Shown& shown, int button) {
    // The lambda keeps a reference to shown, so the caller must declare Shown before the responder
    // scope. The 0 returned is not the answer: pressing Y still has to give 1.
    return [&shown, button](CModalRequest& r) -> INT_PTR {
        for (int id : {CChooseAxis::IDC_AXIS_X, CChooseAxis::IDC_AXIS_Y, CChooseAxis::IDC_AXIS_Z})
            if (CWnd* b = r.window->GetDlgItem(id); b && b->IsWindowVisible()) {
                CString text;
                b->GetWindowText(text);
                shown.captions.push_back(text);
            }
        CWnd* cancel = r.window->GetDlgItem(IDCANCEL);
        shown.cancelVisible = cancel && cancel->IsWindowVisible();
        Press(r.window, button);
        return 0;
    };
}

TEST_F(AxisChoiceDialog, ASingleAllowedAxisIsTakenWithoutAsking) {
    // The mask has one bit per axis, 1 shifted left by the index: Z has index 2 and mask 4.
    struct Case {
        int x, y, z;
        int mask, axis;
    } cases[] = {{1, 0, 0, 1, 0}, {0, 1, 0, 2, 1}, {0, 0, 1, 4, 2}};
    for (const Case& c : cases) {
        CChooseAxis dlg;
        dlg.SetAllowedAxes(c.x, c.y, c.z);
        EXPECT_EQ(dlg.ResolveSingleAxis(), c.mask);
        EXPECT_EQ(dlg.GetAxis(), c.axis);
        // No dialog: an unanswered one would fail the test.
        EXPECT_EQ(dlg.Choose(), c.axis);
    }
}

TEST_F(AxisChoiceDialog, NoAllowedAxisShowsOnlyCancelAndAnswersNothing) {
    // Enter must not produce an axis either, since no axis button is there to have been meant.
    for (int button : {IDCANCEL, IDOK}) {
        CChooseAxis dlg;
        dlg.SetAllowedAxes(0, 0, 0);
        EXPECT_EQ(dlg.ResolveSingleAxis(), 0);
        Shown shown;
        CModalResponderScope answer(NoteAndPress(shown, button));
        EXPECT_EQ(dlg.Choose(), -1) << button;
        EXPECT_TRUE(shown.captions.empty());
        EXPECT_TRUE(shown.cancelVisible);
    }
}

TEST_F(AxisChoiceDialog, ButtonsAnswerTheirAxisWithTheCaptionsOfTheMode) {
    // In plane mode the index counts the captions and does not name a normal: the Y button answers
    // 1 and reads "PCS YZ Plane". No axes are restricted here, so three buttons show.
    struct Case {
        int mode, button, axis;
        std::vector<CString> captions;
    } cases[] = {
        {CChooseAxis::kPlanes, CChooseAxis::IDC_AXIS_Y, 1, {"PCS XY Plane", "PCS YZ Plane", "PCS ZX Plane"}},
        {CChooseAxis::kPlanes, CChooseAxis::IDC_AXIS_Z, 2, {"PCS XY Plane", "PCS YZ Plane", "PCS ZX Plane"}},
        {CChooseAxis::kAxes, CChooseAxis::IDC_AXIS_X, 0, {"PCS X Axis", "PCS Y Axis", "PCS Z Axis"}},
        {CChooseAxis::kAxes, IDOK, -1, {"PCS X Axis", "PCS Y Axis", "PCS Z Axis"}},  // Enter: no answer
    };
    for (const Case& c : cases) {
        CChooseAxis dlg;
        dlg.SetMode(c.mode);
        Shown shown;
        CModalResponderScope answer(NoteAndPress(shown, c.button));
        EXPECT_EQ(dlg.Choose(), c.axis) << c.button;
        EXPECT_EQ(shown.captions, c.captions);
    }
}

TEST_F(AxisChoiceDialog, TwoAllowedAxesAskWithOnlyTheirButtons) {
    CChooseAxis dlg;
    // With Y hidden, Z is the second visible button but must still answer 2, its axis index and
    // not its position.
    dlg.SetAllowedAxes(1, 0, 1);
    Shown shown;
    CModalResponderScope answer(NoteAndPress(shown, CChooseAxis::IDC_AXIS_Z));
    EXPECT_EQ(dlg.Choose(), 2);
    EXPECT_EQ(shown.captions, (std::vector<CString>{"PCS X Axis", "PCS Z Axis"}));
}

TEST_F(AxisChoiceDialog, AxisSelectClosedWithEnterGivesNoAnswer) {
    const char* const choices[3] = {"X", "Y", "Z"};
    // Enter gives 0 and Cancel -1, so a caller can tell them apart; a button gives a key
    // character, not an index.
    struct Case {
        int button;
        int answer;
    } cases[] = {{IDOK, 0}, {IDCANCEL, -1}, {CSelectAxisDlg::IDC_AXIS_Y, '9'}};
    for (const Case& c : cases) {
        CAxisSelect dlg(choices, 1654);
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            Press(r.window, c.button);
            return 0;
        });
        EXPECT_EQ(dlg.Select(), c.answer) << c.button;
    }
}
}  // namespace
