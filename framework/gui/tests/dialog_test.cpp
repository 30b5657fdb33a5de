/*
 * Opens dialogs from registered templates and checks their data exchange, message map, control
 * states and mnemonics. On opening, OnInitDialog fills the controls from the members through
 * DoDataExchange; pressing OK runs the same exchange the other way, and a rejected field raises a
 * message box and leaves the dialog open. Modal runs are played by a CModalResponderScope, which
 * must be in scope before DoModal and acts on the open window it is handed. Other tests call
 * Create instead, which needs no responder, and destroy the window themselves.
 */
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include "framework/gui/controls.h"
#include "framework/gui/controlstyles.h"
#include "framework/gui/dialog.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/menu.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "framework/gui/tests/support/guitest.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "framework/gui/winapp.h"

namespace {
constexpr UINT IDD_LENGTH = 9001;
// IDC_MODE_A and IDC_MODE_B must stay next to each other, because the radio button calls take them
// as the two ends of an id range.
enum { IDC_LENGTH = 1001, IDC_NAME, IDC_METRIC, IDC_UNIT, IDC_MODE_A, IDC_MODE_B, IDC_COUNT, IDC_HALF };

// A row gives kind, id, text, position, size and, where needed, styles. WS_GROUP on the first
// radio button starts the group that DDX_Radio walks from IDC_MODE_A.
const CDialogTemplateRegistration kLengthTemplate({IDD_LENGTH, "Length", 200, 130, {
    {DlgItemKind::LText, -1, "Length:", 7, 7, 40, 8},
    {DlgItemKind::Edit, IDC_LENGTH, "", 50, 7, 60, 12},
    {DlgItemKind::Edit, IDC_NAME, "", 50, 22, 60, 12},
    {DlgItemKind::CheckBox, IDC_METRIC, "Metric", 7, 40, 60, 10},
    {DlgItemKind::ComboBox, IDC_UNIT, "", 7, 55, 60, 50, CBS_DROPDOWNLIST},
    {DlgItemKind::RadioButton, IDC_MODE_A, "A", 7, 70, 30, 10, WS_GROUP},
    {DlgItemKind::RadioButton, IDC_MODE_B, "B", 40, 70, 30, 10},
    {DlgItemKind::Edit, IDC_COUNT, "", 50, 85, 30, 12},
    {DlgItemKind::PushButton, IDC_HALF, "Half", 120, 40, 50, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 120, 80, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 120, 98, 50, 14},
}});

// Binds one member to each input control. The starting values lie within the limits checked in
// DoDataExchange, so an untouched dialog can be closed with OK.
class CLengthDlg : public CDialog {
public:
    CLengthDlg() : CDialog(IDD_LENGTH) {}
    double m_length = 1.0;
    CString m_name = "probe";
    int m_metric = 0;
    int m_unit = 0;
    int m_mode = 0;
    int m_count = 3;
    // Counts how often the dialog was opened, since one object can run more than once.
    int m_inits = 0;

protected:
    BOOL OnInitDialog() override {
        // The strings go in before the base call, because that call runs the exchange which
        // selects entry m_unit; in an empty list there would be nothing to select.
        auto* unit = static_cast<CComboBox*>(GetDlgItem(IDC_UNIT));
        unit->AddString("inch");
        unit->AddString("mm");
        ++m_inits;
        return CDialog::OnInitDialog();
    }
    // Serves both directions, as pDX says. Each range check comes straight after the exchange of
    // its own field, so that a failure concerns the control just read. The check works on the
    // member, so a number out of range such as 150 is already in m_length when it is rejected.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_LENGTH, m_length);
        DDV_MinMaxDouble(pDX, m_length, 0.0, 100.0);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDX_Check(pDX, IDC_METRIC, m_metric);
        DDX_CBIndex(pDX, IDC_UNIT, m_unit);
        // The member is the position in the group, counted from 0: A is 0 and B is 1.
        DDX_Radio(pDX, IDC_MODE_A, m_mode);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDV_MinMaxInt(pDX, m_count, 1, 10);
    }
    void OnHalf() {
        // Reads the typed text first, so that the halving works on what the user sees. If a field
        // is rejected, nothing is halved; otherwise 8 becomes 4 and is written back to the
        // control.
        if (!UpdateData(TRUE)) return;
        m_length /= 2;
        UpdateData(FALSE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLengthDlg, CDialog)
    ON_BN_CLICKED(IDC_HALF, OnHalf)
END_MESSAGE_MAP()

CString Text(CWnd* wnd, int id) {
    CString text;
    wnd->GetDlgItemText(id, text);
    return text;
}

constexpr UINT IDD_STYLES = 9002;
enum { IDC_LETTER = 1101, IDC_LATCH };
const CDialogTemplateRegistration kStylesTemplate({IDD_STYLES, "Styles", 120, 60, {
    {DlgItemKind::Edit, IDC_LETTER, "", 7, 7, 60, 12, ES_UPPERCASE},
    {DlgItemKind::CheckBox, IDC_LATCH, "Latch", 7, 25, 60, 14, BS_PUSHLIKE},
}});

constexpr UINT IDD_PREFIXES = 9003;
// IDC_MADE is not in the template below; the test creates that control itself.
enum { IDC_FIRST = 1200, IDC_ROW, IDC_ROW_EDIT, IDC_STUDY, IDC_FILE, IDC_MADE };
// The order of the rows matters: the mnemonic of IDC_ROW leads to the control after it,
// IDC_ROW_EDIT. "&&" stands for one plain ampersand.
const CDialogTemplateRegistration kPrefixTemplate({IDD_PREFIXES, "Prefixes", 160, 80, {
    {DlgItemKind::Edit, IDC_FIRST, "", 100, 40, 50, 12},
    {DlgItemKind::LText, IDC_ROW, "&1 Rec. 0", 7, 7, 60, 10},
    {DlgItemKind::Edit, IDC_ROW_EDIT, "", 70, 7, 60, 12},
    {DlgItemKind::CText, IDC_STUDY, "R&&R", 7, 25, 60, 10},
    {DlgItemKind::LText, IDC_FILE, "Nuts & Bolts", 7, 40, 60, 10, SS_NOPREFIX},
}});

using DialogTest = GuiTest;
}  // namespace

TEST_F(DialogTest, OkTakesTheFieldTheResponderTypedAndCancelKeepsTheMember) {
    CLengthDlg dlg;
    CModalResponderScope ok([&](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(r.kind, ModalKind::Dialog);
        EXPECT_EQ(r.window, &dlg);
        EXPECT_EQ(Text(r.window, IDC_LENGTH), "1");
        r.window->SetDlgItemText(IDC_LENGTH, "12.5");
        PressButton(r.window, IDOK);
        // The press on OK has already settled the result, so DoModal returns IDOK and not this 0.
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_length, 12.5);
    // Only the window is gone; the object keeps its members and is run again below.
    EXPECT_FALSE(dlg.IsWindow());

    CModalResponderScope cancel([](CModalRequest& r) -> INT_PTR {
        // 99 is within the limits, so only the Cancel explains that m_length stays 12.5.
        r.window->SetDlgItemText(IDC_LENGTH, "99");
        PressButton(r.window, IDCANCEL);
        return 0;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dlg.m_length, 12.5);
    EXPECT_EQ(dlg.m_inits, 2);
}

TEST_F(DialogTest, EveryKindOfControlIsExchangedBothWays) {
    CLengthDlg dlg;
    // These values differ from the defaults, and the responder changes each of them again, so a
    // direction that did nothing would show.
    dlg.m_metric = 1;
    dlg.m_unit = 1;
    dlg.m_mode = 1;
    CModalResponderScope responder([](CModalRequest& r) -> INT_PTR {
        CWnd* w = r.window;
        EXPECT_EQ(w->IsDlgButtonChecked(IDC_METRIC), 1u);
        EXPECT_EQ(static_cast<CComboBox*>(w->GetDlgItem(IDC_UNIT))->GetCurSel(), 1);
        EXPECT_EQ(w->GetCheckedRadioButton(IDC_MODE_A, IDC_MODE_B), IDC_MODE_B);
        EXPECT_EQ(Text(w, IDC_NAME), "probe");
        w->SetDlgItemText(IDC_NAME, "stylus 2");
        w->CheckDlgButton(IDC_METRIC, 0);
        static_cast<CComboBox*>(w->GetDlgItem(IDC_UNIT))->SetCurSel(0);
        w->CheckRadioButton(IDC_MODE_A, IDC_MODE_B, IDC_MODE_A);
        w->SetDlgItemInt(IDC_COUNT, 7);
        PressButton(w, IDOK);
        return 0;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, "stylus 2");
    EXPECT_EQ(dlg.m_metric, 0);
    EXPECT_EQ(dlg.m_unit, 0);
    EXPECT_EQ(dlg.m_mode, 0);
    EXPECT_EQ(dlg.m_count, 7);
}

TEST_F(DialogTest, ABadFieldIsReportedFocusedAndKeepsTheDialogOpen) {
    // "abc" and "2.5" cannot be read as the type of their member and fail in DDX_Text; "150" and
    // "11" can be read but fail the range check after it.
    struct Case {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {IDC_LENGTH, "abc", "Please enter a number."},
        {IDC_LENGTH, "150", "Please enter a number between 0 and 100."},
        {IDC_COUNT, "2.5", "Please enter an integer."},
        {IDC_COUNT, "11", "Please enter an integer between 1 and 10."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CLengthDlg dlg;
        std::vector<CString> messages;
        int focused = 0;
        bool retried = false;
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            // The rejected OK raises its message box from inside PressButton, so this lambda is
            // entered a second time while the first call is still running. The kind tells the two
            // apart.
            if (r.kind == ModalKind::MessageBox) {
                messages.push_back(r.text);
                EXPECT_EQ(r.type & MB_ICONMASK, MB_ICONEXCLAMATION);
                return IDOK;
            }
            r.window->SetDlgItemText(c.id, c.text);
            PressButton(r.window, IDOK);
            EXPECT_TRUE(r.window->IsWindow());
            // The focus is read before the second press, while the dialog still stands on the
            // rejected field.
            if (CWnd* f = CWnd::GetFocus()) focused = f->GetDlgCtrlID();
            retried = true;
            // 5 suits both fields, being within 0 to 100 and within 1 to 10.
            r.window->SetDlgItemText(c.id, "5");
            PressButton(r.window, IDOK);
            return 0;
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(retried);
        // A single message means that the corrected value was accepted without another one.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], c.message);
        EXPECT_EQ(focused, c.id);
    }
}

TEST_F(DialogTest, AButtonReachesItsHandlerThroughTheMessageMap) {
    CLengthDlg dlg;
    dlg.m_length = 8;
    CModalResponderScope responder([](CModalRequest& r) -> INT_PTR {
        PressButton(r.window, IDC_HALF);
        EXPECT_EQ(Text(r.window, IDC_LENGTH), "4");
        // A disabled button does nothing.
        r.window->GetDlgItem(IDC_HALF)->EnableWindow(FALSE);
        // Had this press worked, 4 would have been halved again and the check after DoModal would
        // find 2.
        PressButton(r.window, IDC_HALF);
        return IDOK;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // A returned result ends the dialog without its OnOK.
    EXPECT_DOUBLE_EQ(dlg.m_length, 4.0);
}

TEST_F(DialogTest, ControlsAreFoundByIdAndKeepTheirStates) {
    CLengthDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_LENGTH));
    EXPECT_EQ(dlg.m_inits, 1);
    CWnd* edit = dlg.GetDlgItem(IDC_LENGTH);
    ASSERT_NE(edit, nullptr);
    // The control's id in decimal is also the name of its Qt widget.
    EXPECT_EQ(edit->GetSafeHwnd()->objectName(), "1001");
    EXPECT_EQ(edit->GetDlgCtrlID(), IDC_LENGTH);
    EXPECT_EQ(dlg.GetDlgItem(IDC_LENGTH), edit);
    EXPECT_EQ(dlg.GetDlgItem(4242), nullptr);
    EXPECT_EQ(Text(&dlg, IDC_COUNT), "3");

    // EnableWindow returns whether the window was disabled before the call, so the first call
    // gives FALSE and the later one TRUE.
    EXPECT_FALSE(edit->EnableWindow(FALSE));
    EXPECT_FALSE(edit->IsWindowEnabled());
    EXPECT_TRUE(edit->EnableWindow(TRUE));
    // A child counts as visible only while its parent is shown, so the dialog has to be shown
    // first.
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(edit->IsWindowVisible());
    edit->ShowWindow(SW_HIDE);
    EXPECT_FALSE(edit->IsWindowVisible());
    EXPECT_FALSE(dlg.GetStyle() & WS_DISABLED);

    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_NAME));
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_NAME);

    BOOL ok = FALSE;
    dlg.SetDlgItemText(IDC_COUNT, "-12");
    // The value comes back unsigned, and the cast restores the sign. The flag tells a real number
    // from text such as "12x" that cannot be read whole.
    EXPECT_EQ(int(dlg.GetDlgItemInt(IDC_COUNT, &ok)), -12);
    EXPECT_TRUE(ok);
    dlg.SetDlgItemText(IDC_COUNT, "12x");
    dlg.GetDlgItemInt(IDC_COUNT, &ok);
    EXPECT_FALSE(ok);

    // For a dialog opened with Create, EndDialog only hides the window; DestroyWindow is still
    // needed to end it.
    dlg.EndDialog(IDOK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(dlg.IsWindow());
}

TEST_F(DialogTest, AnUpperCaseEditTakesCapitalsAndAPushLikeCheckBoxStaysDownWhileChecked) {
    CDialog dlg(IDD_STYLES);
    ASSERT_TRUE(dlg.Create(IDD_STYLES));
    // Real key presses are sent because the style acts on typing; the digit passes unchanged.
    QTest::keyClicks(dlg.GetDlgItem(IDC_LETTER)->GetSafeHwnd(), "ab1");
    EXPECT_EQ(Text(&dlg, IDC_LETTER), "AB1");
    // The cast gives null for any other widget, such as an ordinary check box, so it proves how
    // the control is drawn.
    auto* latch = qobject_cast<QPushButton*>(dlg.GetDlgItem(IDC_LATCH)->GetSafeHwnd());
    ASSERT_NE(latch, nullptr) << "drawn as a push button";
    latch->click();
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LATCH), UINT(BST_CHECKED));
    EXPECT_TRUE(latch->isChecked());
    latch->click();
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_LATCH), UINT(BST_UNCHECKED));
    EXPECT_TRUE(dlg.DestroyWindow());
}

// As on the platform the framework stands in for: "&" marks the mnemonic of a static text unless it has
// SS_NOPREFIX, while its window text stays as it was set.
TEST_F(DialogTest, AStaticTextShowsItsMnemonicUnlessItHasNoPrefix) {
    CDialog dlg(IDD_PREFIXES);
    ASSERT_TRUE(dlg.Create(IDD_PREFIXES));
    CStatic made;
    ASSERT_TRUE(made.Create("Made &by hand", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, CRect(7, 60, 200, 80), &dlg, IDC_MADE));
    dlg.ShowWindow(SW_SHOW);
    // The ampersand of "&1" vanishes and the 1 is underlined. "R&&R" shows one ampersand and no
    // underline, and with SS_NOPREFIX the text appears as written, whether the style came from the
    // template or from Create.
    const struct {
        int id;
        const char* shown;
        bool underlined;
    } cases[] = {{IDC_ROW, "1 Rec. 0", true}, {IDC_STUDY, "R&R", false}, {IDC_FILE, "Nuts & Bolts", false},
                 {IDC_MADE, "Made &by hand", false}};
    for (const auto& c : cases) {
        auto* label = qobject_cast<QLabel*>(dlg.GetDlgItem(c.id)->GetSafeHwnd());
        ASSERT_NE(label, nullptr) << c.id;
        bool underlined = false;
        EXPECT_TRUE(LabelShows(label, c.shown, &underlined)) << c.id;
        EXPECT_EQ(underlined, c.underlined) << c.shown;
    }
    EXPECT_EQ(Text(&dlg, IDC_ROW), "&1 Rec. 0");
    // A later text is searched for its mnemonic too, so the key changes from 1 to 2, the one
    // pressed below.
    dlg.SetDlgItemText(IDC_ROW, "&2 Rec. 1");
    EXPECT_TRUE(LabelShows(qobject_cast<QLabel*>(dlg.GetDlgItem(IDC_ROW)->GetSafeHwnd()), "2 Rec. 1"));

    // Its Alt+letter takes the focus to the control after it.
    QWidget* window = dlg.GetSafeHwnd();
    window->activateWindow();
    // The key press needs an active window to work as a shortcut, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Starts the focus away from IDC_ROW_EDIT, so that only the key can have taken it there.
    dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_FIRST));
    TypeKey(window, Qt::Key_2, Qt::AltModifier);
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_ROW_EDIT);
    EXPECT_TRUE(dlg.DestroyWindow());
}

TEST_F(DialogTest, AModalCallWithoutAResponderFailsAtOnce) {
    CLengthDlg dlg;
    INT_PTR result = 0;
    // The call reports its failure and comes back with IDCANCEL instead of waiting for input, and
    // leaves no window behind.
    EXPECT_NONFATAL_FAILURE(result = dlg.DoModal(), "modal call without a responder");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(dlg.IsWindow());
}

TEST_F(DialogTest, AnItemOfASubmenuOfTheDialogsMenuReachesItsHandler) {
    // MF_POPUP opens a level and MF_END closes it, so "&Half" lies two levels down, under Edit and
    // then Tools. It shares its id with the Half button.
    const MENUITEMDEF table[] = {
        {MF_POPUP, 0, "&Edit"},
        {MF_POPUP, 0, "&Tools"},
        {MF_STRING, IDC_HALF, "&Half"},
        {MF_END, 0, nullptr},
        {MF_END, 0, nullptr},
    };
    // Declared before the dialog that uses it, so it is destroyed after it.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(table, int(std::size(table))));
    CLengthDlg dlg;
    dlg.m_length = 8;
    ASSERT_TRUE(dlg.Create(IDD_LENGTH));
    ASSERT_TRUE(dlg.SetMenu(&menu));
    QAction* half = nullptr;
    // findChildren also searches nested children, so it reaches the inner popup.
    for (QMenu* popup : menu.GetSafeHmenu()->findChildren<QMenu*>())
        for (QAction* a : popup->actions())
            if (a->text() == "&Half") half = a;
    ASSERT_NE(half, nullptr);
    half->trigger();
    // Handles whatever the trigger left in the queue before the text is read. A menu command
    // carries the same notification code as BN_CLICKED, 0, so the button's map entry serves the
    // item as well and halves 8 to 4.
    AfxPumpUntilIdle();
    EXPECT_EQ(Text(&dlg, IDC_LENGTH), "4");
    dlg.DestroyWindow();
}
