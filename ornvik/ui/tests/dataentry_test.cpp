/*
 * Tests CDataEntry, a dialog that asks for one number within a range. The first two tests call
 * Validate and FormatNumber directly, without opening a window. The others run DoModal with a
 * responder that plays the user: it is called with the open window, fills in fields, presses
 * buttons and copies what is shown into locals that are checked afterwards.
 */
#include <climits>
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/inlinemathpopup.h"
#include "uitest.h"

namespace {
constexpr UINT kLabel = 624;

class DataEntryCheck : public GuiTest {};

TEST_F(DataEntryCheck, RangeAndOddChecks) {
    // Validate returns 0 for an accepted text and otherwise the id of a message; a refused text
    // leaves the integer result at 0. With oddOnly the value is first cut to an integer, so 3.7
    // counts as 3, and evenness is checked before the range: 12 gives 647 although it is also
    // above 10. Otherwise the integer result is rounded down, -1.5 to -2, and held within the
    // limits of int. Empty text counts as 0, so it fails in a range from 1 to 10.
    struct Case {
        double minimum, maximum;
        bool oddOnly;
        const char* text;
        UINT message;
        double value;
        int result;
    } cases[] = {
        {1, 10, false, "10", 0, 10, 10},
        {1, 10, false, "1", 0, 1, 1},
        {1, 10, false, "10.0001", 1175, 10.0001, 0},
        {1, 10, false, "0.9999", 1175, 0.9999, 0},
        {-10, 10, true, "4", 647, 4, 0},
        {-10, 10, true, "3", 0, 3, 3},
        {-10, 10, true, "-3", 0, -3, -3},
        {-10, 10, true, "3.7", 0, 3, 3},
        {-10, 10, true, "11", 1175, 11, 0},
        {-10, 10, true, "12", 647, 12, 0},
        {-10, 10, false, "2.7", 0, 2.7, 2},
        {-10, 10, false, "-1.5", 0, -1.5, -2},
        {-1, 1, false, "", 0, 0, 0},
        {1, 10, false, "", 1175, 0, 0},
        {-1, 1, false, "abc", CDataEntry::IDS_NOT_A_NUMBER, 0, 0},
        {-10, 10, false, "2x", CDataEntry::IDS_NOT_A_NUMBER, 2, 0},
        {-10, 10, true, "3,", CDataEntry::IDS_NOT_A_NUMBER, 3, 0},
        {-10, 10, false, " 2 ", 0, 2, 2},
        {-1e300, 1e300, false, "inf", 1175, HUGE_VAL, 0},
        {-1e300, 1e300, false, "1e400", 1175, HUGE_VAL, 0},
        {-1e12, 1e12, false, "5e11", 0, 5e11, INT_MAX},
        {-1e12, 1e12, false, "-5e11", 0, -5e11, INT_MIN},
        {-10, 1e12, true, "99999999999", 1175, INT_MAX, 0},
    };
    for (const Case& c : cases) {
        CDataEntry dlg;
        dlg.SetValueAndRange(c.minimum, 0, c.maximum, 4, 0, kLabel, c.oddOnly);
        EXPECT_EQ(dlg.Validate(c.text), c.message) << c.text;
        EXPECT_EQ(dlg.GetValue(), c.value) << c.text;
        EXPECT_EQ(dlg.GetIntegerResult(), c.result) << c.text;
    }
    // Kept out of the table because NaN is not equal to itself, so the comparison of values would
    // fail there.
    CDataEntry nan;
    nan.SetValueAndRange(-1, 0, 1, 4, 0, kLabel);
    EXPECT_EQ(nan.Validate("nan"), 1175u);
}

TEST_F(DataEntryCheck, NumbersShowWithTheGivenDecimals) {
    // With 0 or fewer decimals the number is cut towards zero, -3.9 to -3, unlike the integer
    // result, which rounds down. 1e12 does not fit an int and shows as the largest one.
    struct Case {
        int decimals;
        double value;
        const char* text;
    } cases[] = {
        {0, -1, "-1"}, {0, 50000, "50000"}, {0, 3.9, "3"}, {0, -3.9, "-3"}, {-2, 7.5, "7"},
        {4, 2.7, "2.7000"}, {20, 0.5, "0.50000000000000000000"}, {25, 2.54, "2.5"}, {0, 1e12, "2147483647"},
    };
    for (const Case& c : cases) {
        CDataEntry dlg;
        dlg.SetValueAndRange(0, 0, 0, c.decimals, 0, kLabel);
        EXPECT_EQ(dlg.FormatNumber(c.value), c.text) << c.decimals << " " << c.value;
    }
}

class DataEntryTest : public GuiTest {
protected:
    CString Text(CWnd* w, int id) {
        CString text;
        w->GetDlgItemText(id, text);
        return text;
    }
    RecordingMainWnd mainWnd;
};

TEST_F(DataEntryTest, ARefusedValueKeepsTheDialogOpenWithTheMessage) {
    std::vector<CString> shown;
    bool iconShown = false;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        CWnd* w = r.window;
        for (int id : {CDataEntry::IDC_MINIMUM, CDataEntry::IDC_MAXIMUM, CDataEntry::IDC_VALUE, CDataEntry::IDC_LABEL,
                       CDataEntry::IDC_PROMPT})
            shown.push_back(Text(w, id));
        iconShown = w->GetDlgItem(CDataEntry::IDC_ARITHMETIC_ICON)->IsWindowVisible();
        w->SetDlgItemText(CDataEntry::IDC_VALUE, "50001");
        // 50001 is one above the maximum, so OK must leave the window open and put the range
        // message in place of the prompt.
        PressButton(w, IDOK);
        EXPECT_TRUE(w->IsWindowVisible());
        shown.push_back(Text(w, CDataEntry::IDC_PROMPT));
        w->SetDlgItemText(CDataEntry::IDC_VALUE, "-1");
        PressButton(w, IDOK);
        // The second OK has already ended the dialog with -1, the lowest value allowed, so DoModal
        // returns IDOK and not this value.
        return IDCANCEL;
    });
    CDataEntry dlg;
    dlg.SetParams(-1, 12, 50000, 0, "How many cycles?", kLabel);
    dlg.SuspendEvaluation();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<CString>{"-1", "50000", "12", AfxLoadString(kLabel), "How many cycles?",
                                           AfxLoadString(CDataEntry::IDS_OUT_OF_RANGE)}));
    EXPECT_FALSE(iconShown);
    EXPECT_EQ(dlg.GetIntegerResult(), -1);
}

TEST_F(DataEntryTest, TheEntryTakesArithmeticUnlessSuspended) {
    // displayPrecision is a global, so it is put back at the end. The checks here are all EXPECT,
    // which do not leave the test early.
    int savedPrecision = displayPrecision;
    displayPrecision = 4;
    int calculators = 0;
    CString field, prompt;
    bool iconShown = false;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        // The calculator is modal too, so its request comes to this same responder while the outer
        // call is still busy with the entry field.
        if (dynamic_cast<CInlineMathPopup*>(r.window)) {
            ++calculators;
            r.window->SetDlgItemText(CInlineMathPopup::IDC_ENTRY, "4");
            PressButton(r.window, IDOK);
            return IDCANCEL;
        }
        prompt = Text(r.window, CDataEntry::IDC_PROMPT);
        iconShown = r.window->GetDlgItem(CDataEntry::IDC_ARITHMETIC_ICON)->IsWindowVisible();
        // The trailing operator opens the calculator before this call returns. The 4 entered there
        // gives 2.5 * 4, and the field already holds 10.00000 when the next statement reads it.
        r.window->SetDlgItemText(CDataEntry::IDC_VALUE, "2.5*");
        field = Text(r.window, CDataEntry::IDC_VALUE);
        return IDOK;
    });
    CDataEntry dlg;
    dlg.SetValueAndRange(0, 1, 100, 4, CDataEntry::IDS_NOT_ODD, kLabel);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(calculators, 1);
    EXPECT_EQ(field, "10.00000");
    EXPECT_TRUE(iconShown);
    EXPECT_EQ(prompt, AfxLoadString(CDataEntry::IDS_NOT_ODD));

    CDataEntry plain;
    plain.SetValueAndRange(0, 1, 100, 4, 0, kLabel);
    plain.SuspendEvaluation();
    plain.DoModal();
    // The count still stands at 1 from the first dialog: with evaluation suspended the text stays
    // as typed.
    EXPECT_EQ(calculators, 1);
    EXPECT_EQ(field, "2.5*");
    displayPrecision = savedPrecision;
}
}  // namespace
