// The linear error data and the axis factor tools driven as an operator drives them, over a recorded main
// window: what the list and the read-outs show, what reaches "Lerror.DAT" and the settings, and which
// moves and mode changes the main window is asked for.
#include "framework/gui/tests/support/commandcensus.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include "comptoolstest.h"
#include "framework/core/stringtable.h"
#include "framework/gui/listctrl.h"
#include "ornvik/app/tests/operator.h"
#include "ornvik/machine/comp/graphresultsdlg.h"
#include "ornvik/machine/comp/linearcomp.h"
#include "ornvik/machine/comp/linearcompdlg.h"
#include "ornvik/machine/comp/linearcompsetupdlg.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/ornmessagedlg.h"

namespace {
// One list column from top to bottom, as shown. Column 0 is the DRO value, 1 the laser value and 2
// the second less the first: 1.5 and 1.5002 give 0.000200.
std::vector<CString> Column(CLinearCompDlg& dlg, int column) {
    std::vector<CString> texts;
    for (int i = 0; i < dlg.GetList().GetItemCount(); ++i) texts.push_back(dlg.GetList().GetCellText(i, column));
    return texts;
}

// The handler is called by hand in place of a mouse click. Its null arguments carry no row, so the
// selection has to be set first.
void SelectRow(CLinearCompDlg& dlg, int row) {
    dlg.GetList().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    dlg.OnClickList(nullptr, nullptr);
}

// A control that does not exist counts as not shown, so a false result says only that the operator
// cannot see it.
bool Shown(CWnd& dlg, int id) { return dlg.GetDlgItem(id) && dlg.GetDlgItem(id)->IsWindowVisible(); }

// Runs the dialog with the operator's script; the messages it showed are collected.
class LinearCompDlgTest : public CompToolsTest {
protected:
    // The script's return value counts only when the dialog has not ended itself: a script that
    // presses OK and then returns IDCANCEL still gives IDOK. messageAnswer answers the message
    // boxes, and a null tolerance cancels the prompt of the optimising command.
    INT_PTR Run(std::function<INT_PTR(CLinearCompDlg&)> operatorScript, INT_PTR messageAnswer = IDOK,
                const char* tolerance = "0") {
        CDialogScripts scripts;
        scripts.On<CLinearCompDlg>(operatorScript)
            .On<COrnMessageDlg>([&](COrnMessageDlg& box) -> INT_PTR {
                messages.push_back(box.GetMessage());
                return messageAnswer;
            })
            .On<CDataEntry>([&](CDataEntry& entry) -> INT_PTR {
                prompts.push_back(Read(&entry, CDataEntry::IDC_PROMPT));
                if (!tolerance) return IDCANCEL;
                Type(&entry, CDataEntry::IDC_VALUE, tolerance);
                entry.OnOK();
                return IDOK;
            });
        // The scope must exist before DoModal, because the responder is what runs the scripts in
        // place of an operator. It refers to scripts, which therefore has to outlive it.
        CModalResponderScope scope(scripts.Responder());
        CLinearCompDlg dlg(host);
        return dlg.DoModal();
    }
    std::vector<CString> messages;
    std::vector<CString> prompts;
};
}  // namespace

// The file starts with 1.5 above 0 and with short numbers. After the switch to Y the X rows stand
// in ascending order with six decimals, although nobody edited them.
TEST_F(LinearCompDlgTest, SwitchingAxesWritesTheShownRowsSortedFirstEvenUnchanged) {
    WriteTable({{{"1.5", "1.5002"}, {"0", "0"}}, {{"2", "2.001"}}});
    Run([](CLinearCompDlg& dlg) {
        EXPECT_EQ(Column(dlg, 0), (std::vector<CString>{"0.000000", "1.500000"}));
        EXPECT_EQ(Column(dlg, 2), (std::vector<CString>{"0.000000", "0.000200"}));
        EXPECT_TRUE(PressCaption(&dlg, "Y Axis"));
        EXPECT_EQ(dlg.GetShownAxis(), 1);
        EXPECT_EQ(Column(dlg, 1), std::vector<CString>{"2.001000"});
        return INT_PTR(IDCANCEL);
    });
    const std::string text = ReadText(TablePath());
    EXPECT_NE(text.find("[Nominal Data 0]\r\nvalue 0=0.000000\r\nvalue 1=1.500000\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Actual Data 0]\r\nvalue 0=0.000000\r\nvalue 1=1.500200\r\n"), std::string::npos) << text;
    // Writing the rows on a switch does not count as a change by the operator, so Cancel has no
    // reason to ask.
    EXPECT_TRUE(messages.empty()) << "nothing changed: Cancel closes without asking";
}

// The new row 1 goes between 0 and 2. The nominal and actual values sit in separate sections, so
// both must shift together: the old "value 1" becomes "value 2" in each.
TEST_F(LinearCompDlgTest, AnAppendedRowLandsBetweenItsNeighboursInTheListAndTheFile) {
    WriteTable({{{"0", "0"}, {"2", "2.002"}}});
    const INT_PTR result = Run([](CLinearCompDlg& dlg) {
        Type(&dlg, CLinearCompDlg::IDC_DRO_VALUE, "1");
        Type(&dlg, CLinearCompDlg::IDC_LASER_VALUE, "1.0015");
        EXPECT_TRUE(PressCaption(&dlg, "&Append"));
        EXPECT_EQ(Column(dlg, 0), (std::vector<CString>{"0.000000", "1.000000", "2.000000"}));
        EXPECT_EQ(Read(&dlg, CLinearCompDlg::IDC_DRO_VALUE), "");
        EXPECT_TRUE(PressCaption(&dlg, "OK"));
        return INT_PTR(IDCANCEL);
    });
    EXPECT_EQ(result, IDOK);
    const std::string text = ReadText(TablePath());
    EXPECT_NE(text.find("Number of Entries 0=3"), std::string::npos) << text;
    EXPECT_NE(text.find("[Nominal Data 0]\r\nvalue 0=0.000000\r\nvalue 1=1.000000\r\nvalue 2=2.000000"), std::string::npos)
        << text;
    EXPECT_NE(text.find("[Actual Data 0]\r\nvalue 0=0.000000\r\nvalue 1=1.001500\r\nvalue 2=2.002000"), std::string::npos)
        << text;
    // After the save the main window is asked once to load the tables.
    EXPECT_EQ(host.calls, std::vector<std::string>{"Load tables"});
}

// Choosing a row copies it to the edits and hides Append and OK, so the row in work has to be
// updated, deleted or left with Cancel first. Each of the ways out is tried on the same three
// rows.
TEST_F(LinearCompDlgTest, EditModeHidesAppendAndOkUntilUpdateOrCancel) {
    WriteTable({{{"0", "0"}, {"2", "2.002"}, {"4", "4.001"}}});
    Run([](CLinearCompDlg& dlg) {
        SelectRow(dlg, 1);
        EXPECT_EQ(Read(&dlg, CLinearCompDlg::IDC_DRO_VALUE), "2.000000");
        EXPECT_EQ(Read(&dlg, CLinearCompDlg::IDC_LASER_VALUE), "2.002000");
        EXPECT_FALSE(Shown(dlg, CLinearCompDlg::IDC_APPEND));
        EXPECT_FALSE(Shown(dlg, IDOK));
        // Cancel only leaves edit mode.
        EXPECT_TRUE(PressCaption(&dlg, "Cancel"));
        // -1 means that no result is set: the first Cancel left edit mode and the dialog is still
        // open.
        EXPECT_EQ(dlg.GetModalResult(), -1);
        EXPECT_TRUE(Shown(dlg, IDOK));
        EXPECT_EQ(Read(&dlg, CLinearCompDlg::IDC_DRO_VALUE), "");

        SelectRow(dlg, 2);
        Type(&dlg, CLinearCompDlg::IDC_DRO_VALUE, "1");
        EXPECT_TRUE(PressCaption(&dlg, "&Update"));
        EXPECT_EQ(Column(dlg, 0), (std::vector<CString>{"0.000000", "1.000000", "2.000000"}));
        // The edited row keeps its laser value 4.001 while its DRO value becomes 1, so the
        // difference is 3.001. Sorting has moved it from the last place to index 1.
        EXPECT_EQ(Column(dlg, 2)[1], "3.001000");
        EXPECT_TRUE(Shown(dlg, CLinearCompDlg::IDC_APPEND));
        SelectRow(dlg, 0);
        EXPECT_TRUE(PressCaption(&dlg, "&Delete"));
        EXPECT_EQ(Column(dlg, 0), (std::vector<CString>{"1.000000", "2.000000"}));
        EXPECT_TRUE(dlg.IsModified());
        return INT_PTR(IDCANCEL);
    }, IDNO);
}

TEST_F(LinearCompDlgTest, CancelAfterAChangeAsksWhetherToSave) {
    struct Case {
        INT_PTR answer;
        INT_PTR result;  // -1: the dialog stays open
        bool saved;
    };
    // The three answers to the question in turn: Yes saves and closes with IDOK, No closes without
    // saving, and Cancel goes back to the dialog.
    for (const Case& c : {Case{IDYES, IDOK, true}, Case{IDNO, IDCANCEL, false}, Case{IDCANCEL, -1, false}}) {
        WriteTable({{{"0", "0"}}});
        messages.clear();
        host.calls.clear();
        int stillOpen = 0;
        Run([&](CLinearCompDlg& dlg) {
            Type(&dlg, CLinearCompDlg::IDC_DRO_VALUE, "3");
            Type(&dlg, CLinearCompDlg::IDC_LASER_VALUE, "3.003");
            PressCaption(&dlg, "&Append");
            PressCaption(&dlg, "Cancel");
            // The outcome is read inside the script, before the IDABORT it returns can close a
            // dialog that is still open.
            stillOpen = dlg.GetModalResult();
            return INT_PTR(IDABORT);
        }, c.answer);
        EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(1469)}) << c.answer;
        EXPECT_EQ(stillOpen, c.result) << c.answer;
        // The file starts with one row and the append makes two, so a count of 2 in the file shows
        // that the save took place.
        EXPECT_EQ(ReadText(TablePath()).find("Number of Entries 0=2") != std::string::npos, c.saved) << c.answer;
        EXPECT_EQ(host.calls.size(), c.saved ? 1u : 0u) << c.answer;
    }
}

// A row goes when the error's slope hardly changes at it, and the two end rows stay. In the third
// case the error rises by 0.00105 and then by 0.00095 per unit, close enough for the row at 1 to
// go; it then falls by 0.002, so the row at 2 stays. A duplicate goes even when the prompt is
// cancelled, and two rows bring no prompt.
TEST_F(LinearCompDlgTest, OptimisingThinsTheListAndSaysHowManyRowsWent) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> rows;
        const char* tolerance;  // nullptr cancels the prompt
        std::vector<CString> left;
        std::vector<CString> messages;
        size_t prompts;
    };
    const Case cases[] = {
        {"collinear", {{"0", "0"}, {"1", "1.001"}, {"2", "2.002"}, {"3", "3.003"}}, "0", {"0.000000", "3.000000"},
         {"2 entries have been removed from the calibration data."}, 1},
        {"duplicate, prompt cancelled", {{"0", "0"}, {"1", "1.001"}, {"1", "1.001"}, {"2", "2.0"}}, nullptr,
         {"0.000000", "1.000000", "2.000000"}, {}, 1},
        {"one within tolerance", {{"0", "0"}, {"1", "1.00105"}, {"2", "2.002"}, {"3", "3.0"}}, "0.0001",
         {"0.000000", "2.000000", "3.000000"}, {"1 entry has been removed from the calibration data."}, 1},
        {"none", {{"0", "0"}, {"1", "1.003"}, {"2", "2.0"}}, "0", {"0.000000", "1.000000", "2.000000"},
         {"0 entries have been removed from the calibration data."}, 1},
        {"two rows", {{"0", "0"}, {"1", "1.001"}}, "0", {"0.000000", "1.000000"}, {}, 0},
    };
    for (const Case& c : cases) {
        WriteTable({c.rows});
        const std::string before = ReadText(TablePath());
        messages.clear();
        prompts.clear();
        Run([&](CLinearCompDlg& dlg) {
            // The command is looked up by its menu text and sent as WM_COMMAND, so the way from
            // the menu to the handler is tested too.
            dlg.SendMessage(WM_COMMAND, MenuCommandByText(dlg.GetMenu(), "Optimize Calibration"), 0);
            EXPECT_EQ(Column(dlg, 0), c.left) << c.name;
            // Thinning does not set the modified state, so Cancel closes without a question and
            // the expected messages hold nothing but the count.
            EXPECT_FALSE(dlg.IsModified()) << c.name;
            PressCaption(&dlg, "Cancel");
            return INT_PTR(IDCANCEL);
        }, IDOK, c.tolerance);
        EXPECT_EQ(messages, c.messages) << c.name;
        ASSERT_EQ(prompts.size(), c.prompts) << c.name;
        if (c.prompts) {
            EXPECT_EQ(prompts[0], "Enter the minimum change in slope") << c.name;
        }
        EXPECT_EQ(ReadText(TablePath()), before) << c.name << ": only a save writes the thinned list";
    }
}

// The machine stands at 1, 2, 3 with Y selected. A relative 1.0 aims at 2 + 1 = 3, as does 25.4 in
// millimetres, while an absolute value is itself the target; X and Z are sent as they stand. A
// relative 0 asks for nothing, but an absolute 0 is a real target. A machine that was in DCC mode
// already is not given back to the joystick.
TEST_F(LinearCompDlgTest, TheMoveButtonsJogTheSelectedAxisOfTheRawPosition) {
    struct Case {
        const char* name;
        const char* button;
        const char* jog;
        bool canMove, inDcc, metric;
        std::vector<std::string> calls;  // until the machine arrives
        const char* joystick;            // once it has arrived; nullptr: none
    };
    const Case cases[] = {
        {"relative", "Rel. Move", "1.0", true, false, false, {"DCC 25", "Move 1.0000 3.0000 3.0000"}, "JOY 16"},
        {"relative 0", "Rel. Move", "0", true, false, false, {}, nullptr},
        {"absolute 0", "Abs. Move", "0", true, false, false, {"DCC 26", "Move 1.0000 0.0000 3.0000"}, "JOY 17"},
        {"absolute in DCC", "Abs. Move", "-2", true, true, false, {"DCC 26", "Move 1.0000 -2.0000 3.0000"}, nullptr},
        {"relative in mm", "Rel. Move", "25.4", true, false, true, {"DCC 25", "Move 1.0000 3.0000 3.0000"}, "JOY 16"},
        {"no DCC", "Rel. Move", "1.0", false, false, false, {}, nullptr},
        {"no DCC, absolute", "Abs. Move", "0", false, false, false, {}, nullptr},
    };
    // systemState is shared by the tests, so the whole flag word is kept here and put back after
    // the last case.
    const DWORD flags = systemState.generalFlags.GetWord();
    for (const Case& c : cases) {
        // A fresh host for each case, so that neither calls nor positions carry over.
        host = CRecordingCompHost();
        host.position[0] = 1.0;
        host.position[1] = 2.0;
        host.position[2] = 3.0;
        host.canMove = c.canMove;
        host.inDcc = c.inDcc;
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        Run([&](CLinearCompDlg& dlg) {
            PressCaption(&dlg, "Y Axis");
            Type(&dlg, CLinearCompDlg::IDC_JOG_VALUE, c.jog);
            EXPECT_TRUE(PressCaption(&dlg, c.button)) << c.name;
            dlg.UpdateLiveDro();
            EXPECT_EQ(host.calls, c.calls) << c.name << ": the joystick waits for the arrival";
            // In "Move 1.0000 3.0000 3.0000" the Y target starts at character 12: five for "Move "
            // and seven for "1.0000 ". Putting it into the host's position stands for the
            // machine's arrival, which the next tick notices.
            if (c.calls.size() == 2) host.position[1] = std::atof(c.calls[1].substr(12).c_str());
            dlg.UpdateLiveDro();
            std::vector<std::string> arrived = c.calls;
            if (c.joystick) arrived.push_back(c.joystick);
            EXPECT_EQ(host.calls, arrived) << c.name;
            return INT_PTR(IDCANCEL);
        });
    }
    systemState.generalFlags.SetWord(flags);
}

// From 1 the relative jog aims at 3 and the absolute one at 2. The host's position is left alone,
// so neither move arrives, and closing the dialog has to return the joystick instead of a tick.
TEST_F(LinearCompDlgTest, AJogStillOnItsWayGivesTheJoystickBackWhenTheDialogCloses) {
    host.position[0] = 1.0;
    Run([&](CLinearCompDlg& dlg) {
        Type(&dlg, CLinearCompDlg::IDC_JOG_VALUE, "2");
        EXPECT_TRUE(PressCaption(&dlg, "Rel. Move"));
        // A second jog before the first arrived: the machine was in joystick mode before either.
        EXPECT_TRUE(PressCaption(&dlg, "Abs. Move"));
        EXPECT_EQ(host.calls, (std::vector<std::string>{"DCC 25", "Move 3.0000 0.0000 0.0000", "DCC 26",
                                                        "Move 2.0000 0.0000 0.0000"}));
        EXPECT_TRUE(PressCaption(&dlg, "Cancel"));
        return INT_PTR(IDABORT);
    });
    // back() needs an element, so an empty list has to stop the test here.
    ASSERT_FALSE(host.calls.empty());
    // The call belongs to the last jog: "JOY 17" goes with "DCC 26", as "JOY 16" goes with "DCC
    // 25" in the test above.
    EXPECT_EQ(host.calls.back(), "JOY 17");
}

// The button is a switch under one caption: the first press sets mode 0 without loading tables,
// the second sets mode 1 and loads them.
TEST_F(LinearCompDlgTest, DisableCompSavesTheAxisAndSwitchesTheModeWithoutTheSettings) {
    WriteTable({{{"1", "1.001"}}});
    Run([&](CLinearCompDlg& dlg) {
        EXPECT_TRUE(PressCaption(&dlg, "Disable Comp"));
        EXPECT_EQ(host.mode, 0);
        EXPECT_TRUE(host.calls.empty());
        // Six decimals in the file show that the axis was written by the dialog, since the test's
        // own table holds a plain "1".
        EXPECT_NE(ReadText(TablePath()).find("value 0=1.000000"), std::string::npos);
        EXPECT_TRUE(PressCaption(&dlg, "Disable Comp"));
        EXPECT_EQ(host.mode, 1);
        EXPECT_EQ(host.calls, std::vector<std::string>{"Load tables"});
        return INT_PTR(IDCANCEL);
    });
    // The default of -1 comes back because the key was not written: the mode changed in the host
    // alone.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("COMP SETTINGS", "Mode", -1), -1);
}

// With the offset taken, X shows 5.25 - 0.25 = 5, Y -1.5 - 0.5 = -2 and Z 2 - (-1) = 3. Both
// rounds set the same offset, so it is the taken flag alone that decides whether it is subtracted.
TEST_F(LinearCompDlgTest, TheLiveReadOutIsTheRawPositionLessTheHomeOffsetOnceTaken) {
    host.position[0] = 5.25;
    host.position[1] = -1.5;
    host.position[2] = 2.0;
    const bool taken = linearComp.IsHomeOffsetTaken();
    const double home[3] = {0.25, 0.5, -1.0};
    for (bool withHome : {false, true}) {
        linearComp.SetHomeOffset(home);
        linearComp.SetHomeOffsetTaken(withHome);
        Run([&](CLinearCompDlg& dlg) {
            dlg.UpdateLiveDro();
            EXPECT_EQ(Read(&dlg, CLinearCompDlg::IDC_LIVE_X), withHome ? "5.000000" : "5.250000");
            EXPECT_EQ(Read(&dlg, CLinearCompDlg::IDC_LIVE_Y), withHome ? "-2.000000" : "-1.500000");
            EXPECT_EQ(Read(&dlg, CLinearCompDlg::IDC_LIVE_Z), withHome ? "3.000000" : "2.000000");
            PressCaption(&dlg, "Y Axis");
            // The transfer must give the figure the read-out shows, with the home offset handled
            // the same way, or rows would be entered from another origin than the one on display.
            EXPECT_TRUE(PressCaption(&dlg, "&Xfer DRO Val."));
            EXPECT_EQ(Read(&dlg, CLinearCompDlg::IDC_DRO_VALUE), withHome ? "-2.000000" : "-1.500000");
            return INT_PTR(IDCANCEL);
        });
    }
    // linearComp outlives the test, so the offset is cleared and the flag gets back its earlier
    // value.
    const double none[3] = {0.0, 0.0, 0.0};
    linearComp.SetHomeOffset(none);
    linearComp.SetHomeOffsetTaken(taken);
}

namespace {
using S = CLinearCompSetupDlg;

class LinearCompSetupDlgTest : public CompToolsTest {
protected:
    // LoadValues has to run before DoModal, since it fetches the lengths from the settings and the
    // factors in force that the edits then show. The question on Cancel is answered with No unless
    // a test says otherwise.
    INT_PTR Run(std::function<INT_PTR(S&)> operatorScript, INT_PTR messageAnswer = IDNO) {
        CDialogScripts scripts;
        scripts.On<S>(operatorScript).On<COrnMessageDlg>([&](COrnMessageDlg& box) -> INT_PTR {
            messages.push_back(box.GetMessage());
            return messageAnswer;
        });
        CModalResponderScope scope(scripts.Responder());
        S dlg(host);
        dlg.LoadValues();
        return dlg.DoModal();
    }
    // "(none)" tells a key that was not written from one that holds 0 or nothing. The key must be
    // given as stored, "Liner" included, or the default comes back.
    static CString Setting(const char* key) { return AfxGetProfile().GetProfileString("COMP SETTINGS", key, "(none)"); }
    std::vector<CString> messages;
};
}  // namespace

// The factor is the reference length over the measured one: 10 / 9.99 gives 1.00100100, and a
// typed factor of 1.001 gives a measured length of 10 / 1.001 = 9.99000999. A computed value
// appears with its sign, whereas typed text stays as typed.
TEST_F(LinearCompSetupDlgTest, TheFactorAndTheMeasuredLengthRecomputeEachOther) {
    struct Case {
        bool factorEntry;
        const char* reference;  // typed first; nullptr keeps the stored 10
        bool typesFactor;
        const char* typed;
        CString measured, factor;
    };
    const Case cases[] = {
        {false, nullptr, false, "9.99", "9.99", "+1.00100100"},
        {true, nullptr, true, "1.001", FormatString("%+.8lf", 10.0 / 1.001), "1.001"},
        // A length or factor of 0 gives no other value: it stays as it was.
        {false, nullptr, false, "0", "0", "1.00000000"},
        {true, nullptr, true, "0", "1.00000000", "0"},
        {false, "0", false, "5", "5", "1.00000000"},
    };
    for (const Case& c : cases) {
        AfxGetProfile().WriteProfileInt("COMP SETTINGS", "Use Comp Entry", c.factorEntry);
        AfxGetProfile().WriteProfileString("COMP SETTINGS", "X Axis Reference Length", "10.0000000000000000");
        Run([&](S& dlg) {
            EXPECT_EQ(Read(&dlg, S::IDC_FACTOR_ENTRY), AfxLoadString(c.factorEntry ? 1434 : 1433));
            // The entry mode opens one of the two edits and locks the other, so the operator types
            // one value and the dialog works out its partner.
            EXPECT_EQ(dlg.GetDlgItem(S::kFactorIds[0])->IsWindowEnabled(), c.factorEntry);
            EXPECT_EQ(dlg.GetDlgItem(S::kMeasIds[0])->IsWindowEnabled(), !c.factorEntry);
            // The dialog fills its own edits on opening, and that must not count as a change.
            EXPECT_FALSE(dlg.IsModified());
            if (c.reference) Type(&dlg, S::kRefIds[0], c.reference);
            Type(&dlg, c.typesFactor ? S::kFactorIds[0] : S::kMeasIds[0], c.typed);
            EXPECT_EQ(Read(&dlg, S::kMeasIds[0]), c.measured) << c.typed;
            EXPECT_EQ(Read(&dlg, S::kFactorIds[0]), c.factor) << c.typed;
            EXPECT_TRUE(dlg.IsModified());
            return INT_PTR(IDABORT);
        });
    }
}

// A factor of 0 would turn readings of the axis into 0 and make CompensateMachineTarget divide by
// 0. The 1.0005 in force therefore has to survive a typed 0 as well as lengths that give no
// factor, both on the button press and after closing.
TEST_F(LinearCompSetupDlgTest, AZeroFactorNeverBecomesTheFactorInForce) {
    struct Case {
        const char* name;
        bool factorEntry;
        const char* reference;
        const char* factor;  // typed with factor entry on
        const char* button;
    };
    const Case cases[] = {
        {"typed 0, Ok", true, "10", "0", "Ok"},
        {"reference 0, Update Compensation", false, "0", nullptr, "Update Compensation"},
        {"reference 0, Ok", false, "0", nullptr, "Ok"},
    };
    for (const Case& c : cases) {
        host.factors[0] = 1.0005;
        AfxGetProfile().WriteProfileInt("COMP SETTINGS", "Use Comp Entry", c.factorEntry);
        Run([&](S& dlg) {
            Type(&dlg, S::kRefIds[0], c.reference);
            if (c.factor) Type(&dlg, S::kFactorIds[0], c.factor);
            EXPECT_TRUE(PressCaption(&dlg, c.button)) << c.name;
            EXPECT_EQ(host.factors[0], 1.0005) << c.name;
            return INT_PTR(IDABORT);
        });
        EXPECT_EQ(host.factors[0], 1.0005) << c.name;
        // Only Ok writes the settings; it stores the factor that stayed in force and not the 0.
        if (std::string(c.button) == "Ok") {
            EXPECT_EQ(Setting("X Axis Liner Error Comp"), FormatString("%.16lf", 1.0005)) << c.name;
        }
    }
}

TEST_F(LinearCompSetupDlgTest, OkStoresLengthsFactorsAndTheEntryModeWithSixteenDecimals) {
    // Index 3 is the A axis, which has a factor and lengths but no place in the position
    // comparison.
    host.factors[3] = 0.5;
    Run([&](S& dlg) {
        EXPECT_EQ(Read(&dlg, S::kRefIds[1]), "1.00000000");
        EXPECT_EQ(Read(&dlg, S::kFactorIds[3]), "0.50000000");
        Type(&dlg, S::kRefIds[1], "20");
        Type(&dlg, S::kMeasIds[1], "19.98");
        // Pressed after the lengths were typed: the change of entry mode must keep the factor that
        // they gave.
        EXPECT_TRUE(PressCaption(&dlg, "Enter Compensation Factors"));
        EXPECT_TRUE(PressCaption(&dlg, "Ok"));
        return INT_PTR(IDABORT);
    });
    EXPECT_EQ(Setting("Y Axis Reference Length"), "20.0000000000000000");
    EXPECT_EQ(Setting("Y Axis Measured Length"), FormatString("%.16lf", 19.98));
    // The stored factor is the one on display, with eight decimals. The full quotient 20 / 19.98
    // goes on as 1.001001001, so taking the lengths instead would store another number.
    EXPECT_EQ(Setting("Y Axis Liner Error Comp"), FormatString("%.16lf", 1.00100100));
    EXPECT_EQ(Setting("A Axis Liner Error Comp"), "0.5000000000000000");
    EXPECT_EQ(Setting("Use Comp Entry"), "1");
    EXPECT_DOUBLE_EQ(host.factors[1], 1.001001);
}

// The button hands the factor to the host at once, without Ok. Cancel and then No skip only the
// settings: the host keeps 1.001001, and the key is still absent.
TEST_F(LinearCompSetupDlgTest, UpdateCompensationActsAtOnceAndCancelThenNoKeepsIt) {
    INT_PTR result = Run([&](S& dlg) {
        PressCaption(&dlg, "Y Position");
        Type(&dlg, S::kRefIds[1], "10.0");
        Type(&dlg, S::kMeasIds[1], "9.99");
        EXPECT_TRUE(PressCaption(&dlg, "Update Compensation"));
        EXPECT_DOUBLE_EQ(host.factors[1], 1.001001);
        EXPECT_TRUE(PressCaption(&dlg, "Cancel"));
        return INT_PTR(IDABORT);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(1469)});
    EXPECT_DOUBLE_EQ(host.factors[1], 1.001001);
    EXPECT_EQ(Setting("Y Axis Liner Error Comp"), "(none)");
}

// The zero is taken at 3.25, so the positions 4.25, 1.25 and 5.25 stand for 1, -2 and 2 without
// the factor. With 1.001 they differ by 0.001, -0.002 and 0.002, which gives the minimum, the
// maximum and a spread of 0.004.
TEST_F(LinearCompSetupDlgTest, TheComparisonFollowsTheAxisFromItsZeroAndRecordsTheSpreadOfATest) {
    host.factors[0] = 1.001;
    host.position[0] = 3.25;
    Run([&](S& dlg) {
        EXPECT_TRUE(PressCaption(&dlg, "Zero Axis"));
        EXPECT_EQ(Read(&dlg, S::kZeroIds[0]), "Zero Set");
        // One timer tick, called by hand so that the test need not wait for the timer.
        dlg.ComparePosition();
        EXPECT_EQ(Read(&dlg, S::IDC_NO_COMP), "0.00000000");
        EXPECT_EQ(Read(&dlg, S::IDC_DIFFERENCE), "0.00000000");

        EXPECT_TRUE(PressCaption(&dlg, "Start / Stop Test"));
        EXPECT_EQ(dlg.GetNoteText(), AfxLoadString(853));
        // The lowest difference comes in the middle, so it must be remembered when the next
        // reading is higher.
        for (double x : {4.25, 1.25, 5.25}) {
            host.position[0] = x;
            dlg.ComparePosition();
        }
        EXPECT_EQ(Read(&dlg, S::IDC_WITH_COMP), "2.00200000");
        EXPECT_EQ(Read(&dlg, S::IDC_MINIMUM), "-0.00200000");
        EXPECT_EQ(Read(&dlg, S::IDC_MAXIMUM), "0.00200000");
        EXPECT_EQ(Read(&dlg, S::IDC_SPREAD), "0.00400000");

        // Another axis stops the test.
        EXPECT_TRUE(PressCaption(&dlg, "Y Position"));
        EXPECT_FALSE(dlg.IsTestRunning());
        EXPECT_EQ(Read(&dlg, S::IDC_SPREAD), "");
        EXPECT_EQ(dlg.GetNoteText(), AfxLoadString(852));
        PressCaption(&dlg, "X Position");
        EXPECT_TRUE(PressCaption(&dlg, "DRO Xfer"));
        // The transfer takes the position from the zero without the factor: 5.25 - 3.25 = 2, not
        // 2.002. The zero of X has therefore survived the visit to Y.
        EXPECT_EQ(Read(&dlg, S::kMeasIds[0]), "2.00000000");
        EXPECT_TRUE(PressCaption(&dlg, "Clear Zero"));
        EXPECT_EQ(Read(&dlg, S::kZeroIds[0]), "");
        EXPECT_EQ(dlg.GetZero(0), 0.0);
        return INT_PTR(IDABORT);
    });
}

// X claims 200000 entries and has no rows at all, while Y is in order with one. The X list is
// empty because its data could not be read, so writing it on an axis switch would wipe out what
// the file still says.
TEST_F(LinearCompDlgTest, ADamagedAxisIsToldAndStaysInTheFileUntilRowsAreEnteredForIt) {
    WriteText(TablePath(), "[Number of Entries]\r\nNumber of Entries 0=200000\r\nNumber of Entries 1=1\r\n"
                           "[Nominal Data 1]\r\nvalue 0=2\r\n[Actual Data 1]\r\nvalue 0=2.001\r\n");
    std::vector<CString> boxes;
    // The warning comes as a plain message box and not as a COrnMessageDlg, so this test answers
    // the modal requests itself. The text is kept for the checks below.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            boxes.push_back(r.text);
            return IDOK;
        }
        auto* dlg = dynamic_cast<CLinearCompDlg*>(r.window);
        if (!dlg) return IDCANCEL;
        EXPECT_EQ(dlg->GetList().GetItemCount(), 0);
        // Going to Y and back loads X a second time, which makes two warnings together with the
        // one on opening.
        EXPECT_TRUE(PressCaption(dlg, "Y Axis"));
        EXPECT_TRUE(PressCaption(dlg, "X Axis"));
        Type(dlg, CLinearCompDlg::IDC_DRO_VALUE, "1");
        Type(dlg, CLinearCompDlg::IDC_LASER_VALUE, "1.001");
        EXPECT_TRUE(PressCaption(dlg, "&Append"));
        // Append changes the list only; the file keeps the damaged count until OK saves the new
        // row.
        EXPECT_NE(ReadText(TablePath()).find("Number of Entries 0=200000"), std::string::npos) << "kept while unchanged";
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return IDCANCEL;
    });
    CLinearCompDlg dlg(host);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(boxes.size(), 2u) << "told at each loading of the axis";
    EXPECT_NE(boxes[0].find("200000"), std::string::npos) << boxes[0];
    const std::string text = ReadText(TablePath());
    EXPECT_NE(text.find("Number of Entries 0=1\r\n"), std::string::npos) << text;
    // The row of Y comes through the repair of X untouched.
    EXPECT_NE(text.find("Number of Entries 1=1\r\n"), std::string::npos) << text;
}

TEST_F(LinearCompDlgTest, GraphSavesTheAxisAndOpensTheGraphOfTheSelectedAxis) {
    WriteTable({{{"1", "1.001"}}, {{"1.5", "1.5"}}});
    // Stays -1 when the graph does not open, so the last check cannot pass by chance.
    int graphAxis = -1;
    // The graph opens while the first dialog's script is still running, so one set of scripts has
    // to serve both dialogs.
    CDialogScripts scripts;
    scripts.On<CLinearCompDlg>([](CLinearCompDlg& dlg) -> INT_PTR {
               PressCaption(&dlg, "Y Axis");
               EXPECT_TRUE(PressCaption(&dlg, "Graph"));
               return IDCANCEL;
           })
        .On<CGraphResultsDlg>([&](CGraphResultsDlg& graph) -> INT_PTR {
            graphAxis = graph.ShownAxis();
            // Checked while the graph is up: the Y rows must be in the file before it opens. The
            // test wrote "1.5", so the six decimals show that the dialog saved them.
            EXPECT_NE(ReadText(TablePath()).find("[Nominal Data 1]\r\nvalue 0=1.500000"), std::string::npos);
            return IDCANCEL;
        });
    CModalResponderScope scope(scripts.Responder());
    CLinearCompDlg dlg(host);
    dlg.DoModal();
    EXPECT_EQ(graphAxis, 1);
}

// Comparing with an empty list, rather than counting, makes a failure print the entries that
// MenuGaps returned.
TEST_F(LinearCompDlgTest, EveryMenuItemReachesAHandlerThatTakesIt) {
    Run([](CLinearCompDlg& d) -> INT_PTR {
        EXPECT_EQ(MenuGaps(d, d.GetMenu()), std::vector<std::string>{});
        return IDCANCEL;
    });
}
