// The "Edit Value" dialog as the operator uses it: the triple at the dialog's precision, the precision typed,
// the read-out button, and the values read back after OK.
#include "framework/core/stringtable.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/wnd.h"
#include "ornvik/program/editvalue.h"

namespace {
class EditValueTest : public GuiTest {
protected:
    // The controls are read while the dialog is open, so the checks stand inside the responder and
    // go through r.window.
    CString Text(CWnd* wnd, int id) {
        CString text;
        wnd->GetDlgItemText(id, text);
        return text;
    }
    bool Visible(CWnd* wnd, int id) { return wnd->GetDlgItem(id)->IsWindowVisible(); }
};
}  // namespace

TEST_F(EditValueTest, TheValuesFollowThePrecisionAndComeBackAfterOk) {
    CEditValue dialog;
    dialog.m_dX = 1.23456;
    dialog.m_dY = -2.0;
    dialog.m_dZ = 0.5;
    dialog.SetPrompt(624);
    dialog.SetMessageId(2684);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // No precision has been set yet: the dialog starts with three decimals, so 1.23456 is
        // shown rounded as 1.235.
        EXPECT_EQ(Text(r.window, CInlineMathDlg::IDC_EDIT_X), CString("1.235"));
        EXPECT_EQ(Text(r.window, CDialogDefault::IDC_NOTE), AfxLoadString(2684));
        EXPECT_TRUE(Visible(r.window, CEditValue::IDC_PRECISION));
        EXPECT_FALSE(Visible(r.window, CEditValue::IDC_DRO_POS)) << "no read-out given";
        // Writing the precision field reformats the triple at once, without a button.
        r.window->SetDlgItemText(CEditValue::IDC_PRECISION, "5");
        EXPECT_EQ(Text(r.window, CInlineMathDlg::IDC_EDIT_Y), CString("-2.00000"));
        // 0 is raised to 1, which is also the precision given back after OK.
        r.window->SetDlgItemText(CEditValue::IDC_PRECISION, "0");
        EXPECT_EQ(Text(r.window, CInlineMathDlg::IDC_EDIT_Z), CString("0.5")) << "at least one decimal";
        // Typed after the last change of precision, so the text is not reformatted: 7.25 comes
        // back whole although the precision is 1.
        r.window->SetDlgItemText(CInlineMathDlg::IDC_EDIT_Z, "7.25");
        PressButton(r.window, IDOK);
        return IDOK;
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_dZ, 7.25);
    EXPECT_DOUBLE_EQ(dialog.m_dY, -2.0);
    EXPECT_EQ(dialog.GetPrecision(), 1);
}

TEST_F(EditValueTest, TheReadOutButtonShowsAndTakesThePosition) {
    const double position[3] = {10.5, -3.25, 1.0};
    CEditValue dialog;
    dialog.SetReadOut(position);
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        EXPECT_FALSE(Visible(r.window, CEditValue::IDC_PRECISION)) << "no label, no precision field";
        EXPECT_TRUE(Visible(r.window, CEditValue::IDC_DRO_POS));
        PressButton(r.window, CEditValue::IDC_DRO_POS);
        // The position appears at the dialog's three decimals, so -3.25 reads -3.250.
        EXPECT_EQ(Text(r.window, CInlineMathDlg::IDC_EDIT_Y), CString("-3.250"));
        PressButton(r.window, IDCANCEL);
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The button writes the members directly and Cancel does not take that back, so a caller has
    // to look at the result of DoModal before using them.
    EXPECT_DOUBLE_EQ(dialog.m_dX, 10.5) << "the button set the members";
}
