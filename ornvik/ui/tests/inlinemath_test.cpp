/*
 * Exercises the small calculator that opens when an operator is typed after a number in a dialog
 * field. It works at three levels: the text rules that decide whether to open, the arithmetic
 * driven by direct calls, and the full path through a real dialog and its modal popup. In the last
 * two tests a responder callback plays the user while the popup is open, and the local variables
 * it fills are checked after the modal call returns. Expected result texts depend on the global
 * displayPrecision, which the fixture sets and restores.
 */
#include <QLineEdit>
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/messages.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/ui/inlinemathdlg.h"
#include "ornvik/ui/inlinemathpopup.h"
#include "uitest.h"

namespace {
constexpr UINT kFieldsDialog = 64101;
// An edit in the same template that the dialog must leave alone: an operator typed here opens
// nothing.
constexpr int kUnwatched = 2649;

// Registered during static initialization, so the template is known before a test creates the
// dialog by its id.
const CDialogTemplateRegistration kFields({kFieldsDialog,
                                           "Fields",
                                           120,
                                           60,
                                           {
                                               {DlgItemKind::Edit, CInlineMathDlg::IDC_EDIT_X, "", 7, 7, 60, 14},
                                               {DlgItemKind::Edit, kUnwatched, "", 7, 25, 60, 14},
                                           }});

class InlineMathTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        savedPrecision = displayPrecision;
        // With 4 here, results print with five decimals. The entry and memory texts keep six
        // decimals in these tests.
        displayPrecision = 4;
    }
    void TearDown() override {
        displayPrecision = savedPrecision;
        GuiTest::TearDown();
    }
    // Reads the running result from the window, so the test sees what is displayed and not just
    // what the object holds.
    CString Accumulator(CWnd* calculator) {
        CString text;
        calculator->GetDlgItemText(CInlineMathPopup::IDC_ACCUMULATOR, text);
        return text;
    }
    int savedPrecision = 0;
    RecordingMainWnd mainWnd;
};

// The operation is 1 for plus, 2 for minus, 4 for multiply and 8 for divide; 0 keeps the
// calculator closed. A leading sign belongs to the number, so "-5" gives 0 but "-5-" gives 2. A
// second operator gives 0, while digits after a single one do not matter: "5-3" still gives 2.
TEST(InlineMathOperator, OnlyOneOperatorAfterANumberOpensTheCalculator) {
    struct Case {
        const char* text;
        int operation;
    } cases[] = {
        {"5+", 1},  {"2.5*", 4}, {"12/", 8},  {"-5-", 2},   {"+5+", 1}, {"-5", 0},   {"+5", 0},  {"5", 0},
        {"", 0},    {"*5", 0},   {"5**", 0},  {"5*3/", 0},  {"5+3-", 0}, {"5-3-", 0}, {"-5*", 4}, {"5-3", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(CInlineMathDlg::RequestedOperation(c.text), c.operation) << c.text;
    EXPECT_EQ(CInlineMathDlg::StartText("12.5*"), "12.5");
    // A leading minus leaves the text whole, and an exponent letter ends the number, so "1e-3*"
    // starts from 1 and not from 0.001.
    EXPECT_EQ(CInlineMathDlg::StartText("-5-"), "-5-");
    EXPECT_EQ(CInlineMathDlg::StartText("1e-3*"), "1");
}

TEST_F(InlineMathTest, TheCalculatorWorksFromLeftToRight) {
    CInlineMathPopup calc;
    // The leading blanks and the trailing operator do not disturb the number that is read, 2.5.
    calc.SetStartValue("  2.5*");
    calc.SetOperation(CInlineMathPopup::kMultiply);
    EXPECT_EQ(calc.GetResult(), "2.50000");
    calc.EntryTyped("4");
    calc.PressEquals();
    EXPECT_EQ(calc.GetResult(), "10.00000");

    calc.SetStartValue("5");
    calc.SetOperation(CInlineMathPopup::kAdd);
    calc.EntryTyped("3");
    // An operator first completes the pending one, 5 + 3 = 8, then becomes pending itself and
    // empties the entry.
    calc.PressOperator(CInlineMathPopup::kMultiply);
    EXPECT_EQ(calc.GetResult(), "8.00000");
    EXPECT_EQ(calc.GetOperation(), CInlineMathPopup::kMultiply);
    EXPECT_EQ(calc.GetEntryText(), "");

    // A "+" typed into an empty entry applies the pending multiply with 0 at once.
    calc.EntryTyped("+");
    EXPECT_EQ(calc.GetResult(), "0.00000");
    EXPECT_EQ(calc.GetOperation(), CInlineMathPopup::kAdd);

    calc.SetStartValue("10");
    calc.SetOperation(CInlineMathPopup::kSubtract);
    // A minus after a signed number is not taken as an operator, so the entry stays and nothing is
    // computed. The "*" below is taken: 10 - (-3) = 13.
    calc.EntryTyped("-3-");
    EXPECT_EQ(calc.GetResult(), "10.00000");
    EXPECT_EQ(calc.GetEntryText(), "-3-");
    calc.EntryTyped("-3*");
    EXPECT_EQ(calc.GetResult(), "13.00000");
    EXPECT_EQ(calc.GetOperation(), CInlineMathPopup::kMultiply);

    calc.SetStartValue("1");
    calc.SetOperation(CInlineMathPopup::kAdd);
    calc.EntryTyped("2=");
    EXPECT_EQ(calc.GetResult(), "3.00000");
    // Pressing equals again does not repeat the addition; the 2 was used up by the "=" typed
    // above.
    calc.PressEquals();
    EXPECT_EQ(calc.GetResult(), "3.00000");

    // 3 / 0 follows floating-point division and is shown as infinity, not refused.
    calc.SetOperation(CInlineMathPopup::kDivide);
    calc.EntryTyped("0");
    calc.PressEquals();
    EXPECT_EQ(calc.GetResult(), "inf");
}

TEST_F(InlineMathTest, FunctionAndMemoryKeys) {
    CInlineMathPopup calc;
    calc.SetStartValue("2");
    // One inch is 25.4 mm, so 2 becomes 50.8 and converts back to 2.
    calc.ToMillimetres();
    EXPECT_EQ(calc.GetResult(), "50.80000");
    calc.ToInches();
    EXPECT_EQ(calc.GetResult(), "2.00000");
    calc.SetStartValue("16");
    calc.SquareRoot();
    EXPECT_EQ(calc.GetResult(), "4.00000");
    // Zero and negative values pass through the root key unchanged, so no NaN reaches the display.
    for (const char* start : {"-4", "0"}) {
        calc.SetStartValue(start);
        CString before = calc.GetResult();
        calc.SquareRoot();
        EXPECT_EQ(calc.GetResult(), before);
    }

    calc.MemoryRecall();
    EXPECT_EQ(calc.GetEntryText(), "0.000000");
    calc.SetStartValue("1.5");
    calc.MemoryStore();
    // Memory add takes the shown result again: 1.5 stored plus 1.5 gives 3.
    calc.MemoryAdd();
    EXPECT_DOUBLE_EQ(calc.GetMemory(), 3.0);
    calc.MemoryRecall();
    EXPECT_EQ(calc.GetEntryText(), "3.000000");
    calc.ToggleSign();
    EXPECT_EQ(calc.GetEntryText(), "-3.000000");
    calc.ToggleSign();
    EXPECT_EQ(calc.GetEntryText(), "3.000000");
    calc.MemoryClear();
    EXPECT_EQ(calc.GetMemory(), 0.0);

    calc.SetOperation(CInlineMathPopup::kSubtract);
    // Clear empties the result and the entry but keeps the pending operation.
    calc.Clear();
    EXPECT_EQ(calc.GetResult(), "");
    EXPECT_EQ(calc.GetEntryText(), "");
    EXPECT_EQ(calc.GetOperation(), CInlineMathPopup::kSubtract);
}

TEST_F(InlineMathTest, TheFieldReceivesTheCalculatorResult) {
    CInlineMathDlg dlg(kFieldsDialog);
    ASSERT_TRUE(dlg.Create(kFieldsDialog));
    std::vector<CString> starts, signs;
    INT_PTR answer = IDOK;
    // The popup is modal, so this runs inside SetDlgItemText, and the lists are already filled
    // when that call returns. Capturing answer by reference lets later steps switch from
    // calculating to cancelling.
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(r.kind, ModalKind::Dialog);
        starts.push_back(Accumulator(r.window));
        CString sign;
        r.window->GetDlgItemText(CInlineMathPopup::IDC_OPERATION, sign);
        signs.push_back(sign);
        if (answer != IDOK) return answer;
        r.window->SetDlgItemText(CInlineMathPopup::IDC_ENTRY, "4");
        PressKey(r.window, Qt::Key_Return);
        EXPECT_EQ(static_cast<CDialog*>(r.window)->GetModalResult(), IDOK);
        // Return has already closed the popup with IDOK. The value given here must not replace
        // that, or the field would not receive 2.5 * 4 = 10.
        return IDCANCEL;
    });
    CString text;
    dlg.SetDlgItemText(CInlineMathDlg::IDC_EDIT_X, "2.5*");
    dlg.GetDlgItemText(CInlineMathDlg::IDC_EDIT_X, text);
    EXPECT_EQ(text, "10.00000");
    EXPECT_EQ(starts, (std::vector<CString>{"2.50000"}));
    EXPECT_EQ(signs, (std::vector<CString>{"*"}));

    answer = IDCANCEL;
    // Cancelling leaves the typed text as it was, although the popup had started from -5.
    dlg.SetDlgItemText(CInlineMathDlg::IDC_EDIT_X, "-5-");
    EXPECT_EQ(starts.back(), "-5.00000");
    EXPECT_EQ(signs.back(), "-");
    dlg.GetDlgItemText(CInlineMathDlg::IDC_EDIT_X, text);
    EXPECT_EQ(text, "-5-");

    starts.clear();
    for (const char* typed : {"5-3-", "5*3/", "+5", "-5"}) dlg.SetDlgItemText(CInlineMathDlg::IDC_EDIT_X, typed);
    dlg.SetDlgItemText(kUnwatched, "5+");
    EXPECT_TRUE(starts.empty());

    // After Cancel one more digit opens it again.
    dlg.SetDlgItemText(CInlineMathDlg::IDC_EDIT_X, "5+");
    dlg.SetDlgItemText(CInlineMathDlg::IDC_EDIT_X, "5+3");
    EXPECT_EQ(starts, (std::vector<CString>{"5.00000", "5.00000"}));

    starts.clear();
    // While evaluation is suspended, text with an operator stays as typed and no popup appears.
    dlg.SuspendEvaluation();
    dlg.SetDlgItemText(CInlineMathDlg::IDC_EDIT_X, "5+");
    dlg.GetDlgItemText(CInlineMathDlg::IDC_EDIT_X, text);
    EXPECT_EQ(text, "5+");
    EXPECT_TRUE(starts.empty());
    dlg.DestroyWindow();
}

TEST_F(InlineMathTest, CalculatorKeysAndTypingInItsWindow) {
    CString memory, accumulator, entry;
    CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
        CWnd* w = r.window;
        w->SetDlgItemText(CInlineMathPopup::IDC_ENTRY, "3*");
        // Typing "3*" has just completed 5 + 3, so the stored value is the result 8 and not the
        // entry.
        PressButton(w, CInlineMathPopup::IDC_MEMORY_STORE);
        w->GetDlgItemText(CInlineMathPopup::IDC_MEMORY, memory);
        w->SetDlgItemText(CInlineMathPopup::IDC_ENTRY, "2");
        PressButton(w, CInlineMathPopup::IDC_SIGN);
        w->GetDlgItemText(CInlineMathPopup::IDC_ENTRY, entry);
        // The sign key's own rewrite is not taken for typing; the next keystroke is.
        w->SetDlgItemText(CInlineMathPopup::IDC_ENTRY, "-2+");
        accumulator = Accumulator(w);
        w->SetDlgItemText(CInlineMathPopup::IDC_ENTRY, "1");
        PressButton(w, CInlineMathPopup::IDC_EQUALS);
        return IDOK;
    });
    CInlineMathPopup calc;
    calc.SetStartValue("5");
    calc.SetOperation(CInlineMathPopup::kAdd);
    EXPECT_EQ(calc.DoModal(), IDOK);
    EXPECT_EQ(memory, "8.000000");
    EXPECT_EQ(entry, "-2");
    EXPECT_EQ(accumulator, "-16.00000");
    // The result can still be read from the object after its window has closed.
    EXPECT_EQ(calc.GetResult(), "-15.00000");
}
}  // namespace
