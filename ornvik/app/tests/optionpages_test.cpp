// The machine pages of the system-options sheet, driven through the sheet of the real main window.
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QTest>
#include <functional>
#include <unistd.h>
#include "framework/core/paths.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/ddx.h"
#include "framework/gui/folderdialog.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/dlgtemplate.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/app/mainwndsystem.h"
#include "ornvik/app/mydefaultsheet.h"
#include "ornvik/app/ornvik.h"
#include "ornvik/app/systemoptionpages.h"
#include "ornvik/machine/setupdlgs.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/scr200rack.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "apptest.h"
#include "fakecontrols.h"
#include "operator.h"

namespace {
// Positions of the pages in the sheet, as SetActivePage counts them, so they must follow the order
// in which the sheet adds its pages. When a page moves, the cast in OnPage fails for a test that
// names a concrete page type; a test that asks for the base CSystemOptionsPage does not notice.
constexpr int kStatePage = 0, kFeaturePage = 1, kCmmPage = 2, kEnhPage = 3, kTolPage = 4, kProbePage = 5, kFileLocPage = 6, kGrPage = 7, kIoPage = 9, kColorPage = 11, kFormPage = 12, kSpcPage = 13;
using Cmm = DefaultCMMPage;
using Enh = DefaultEnhPage;
using Probe = DefaultProbePage;
using Feature = DefaultFeaturePage;
using Form = CDefFormCtrl;
using Tol = DefaultTolPage;
using FileLoc = FileLocPage;
using Spc = DefaultSPCPage;
using State = DefaultStatePage;
using Io = DefaultIOPage;
using Color = CDefaultColor;
using Gr = DefaultGrPage;

// Any non-zero button state counts as checked, not just the value 1.
bool Checked(CWnd* page, int id) { return page->IsDlgButtonChecked(id) != 0; }
// The id must belong to a control of the page, because the pointer from GetDlgItem is used without
// a check.
bool Enabled(CWnd* page, int id) { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
// The sheet is not the active window offscreen: its own focus child, with the whole text selected.
bool HasFocus(CWnd* sheet, CWnd* field) {
    // The handle is a Qt widget here. A control that is not a line edit gives null and so the
    // answer false. An empty field passes the selection test, since its selected text and its text
    // are both empty.
    auto* edit = qobject_cast<QLineEdit*>(field->GetSafeHwnd());
    return edit && sheet->GetSafeHwnd()->focusWidget() == edit && edit->selectedText() == edit->text();
}

// Gives the item data in the order the list shows it, so a comparison checks both content and
// order. A control that is missing or is no list box gives an empty vector, the same as an empty
// list.
std::vector<int> ItemValues(CWnd* page, int id) {
    std::vector<int> values;
    auto* list = dynamic_cast<CListBox*>(page->GetDlgItem(id));
    for (int i = 0; list && i < list->GetCount(); ++i) values.push_back(int(list->GetItemData(i)));
    return values;
}
// The operator picks the item of that value.
void Pick(CWnd* page, int id, int value) {
    // The row is set on the Qt widget itself, so the page hears of the choice through the widget's
    // signals. Choosing the row that is already current signals nothing. The ASSERT ends just this
    // helper; the calling test goes on.
    auto* list = dynamic_cast<CListBox*>(page->GetDlgItem(id));
    ASSERT_NE(list, nullptr);
    // The loop has no early exit: with two items of the same value the last one stays selected,
    // and with none the selection does not move.
    for (int i = 0; i < list->GetCount(); ++i)
        if (int(list->GetItemData(i)) == value) qobject_cast<QListWidget*>(list->GetSafeHwnd())->setCurrentRow(i);
}
}  // namespace

// Common ground of the page tests. A test prepares the profile and the global state, lets OnPage
// open the sheet and work on one page, and checks the profile, the settings and the globals after
// the sheet has closed. Requests that arise while the page is worked on are answered by the test's
// answer function, and the texts of the message boxes gather in messages.
class OptionPagesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A null result ends the set-up here. The test body is then skipped, but TearDown still
        // runs and finds m_savedFlags at its initial 0.
        ASSERT_NE(Start(), nullptr);
        // Taken after Start(), so the word holds the flags as the start of the program left them.
        // Tests also compare with it when a press is expected to flip a bit.
        m_savedFlags = systemState.machineFlags.GetWord();
    }
    // systemState is global and outlives the test. The machine flags go back as a whole word, but
    // of the general flags just the metric bit is cleared. A test that changes other globals has
    // to put them back itself, as the one for the Update button does with the date order and the
    // display switch.
    void TearDown() override {
        systemState.machineFlags.SetWord(m_savedFlags);
        systemState.generalFlags.SetBits(Bitflags::Metric, false);
        AppTest::TearDown();
    }

    // Opens the sheet on the page; act works on it and returns the button that ends the sheet (0: none,
    // the sheet is then cancelled after act). Dialogs and message boxes the page opens go to answer.
    template <class Page>
    void OnPage(int index, const std::function<int(CPropertySheet&, Page&)>& act) {
        // One responder serves the sheet and whatever opens above it. The sheet's request runs
        // act, and a box or dialog raised inside act comes back into this same lambda, nested, and
        // takes the lower branch. The scope must therefore be alive before OnSystemOptions is
        // called.
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            if (auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window)) {
                EXPECT_TRUE(sheet->SetActivePage(index));
                auto* page = dynamic_cast<Page*>(sheet->GetActivePage());
                EXPECT_NE(page, nullptr);
                // Without a page of the expected type there is nothing act could work on. The
                // failure is already recorded, and cancelling lets the modal call return.
                if (!page) return IDCANCEL;
                int button = act(*sheet, *page);
                if (!button) button = IDCANCEL;
                // act may have ended the sheet itself, for example by pressing OK on valid input.
                // The button is pressed only while the sheet still exists; otherwise its value
                // just becomes the answer to the request.
                if (sheet->IsWindow()) PressButton(sheet, button);
                return button;
            }
            // Recorded before the test's answer is asked, so a box is listed whatever the reply to
            // it. Dialogs of other kinds are not listed. Without an answer function everything is
            // confirmed with IDOK.
            if (r.kind == ModalKind::MessageBox) messages.push_back(r.text);
            return answer ? answer(r) : IDOK;
        });
        // Modal: the call comes back after the sheet has closed, so expectations written after
        // OnPage see the final state.
        m_frame->OnSystemOptions();
    }

    // Mostly a lambda that refers to local variables of the test. It stays in force for later
    // OnPage calls, so it has to be replaced or cleared before another request can arrive once
    // those variables are gone.
    std::function<INT_PTR(CModalRequest&)> answer;
    // Grows over the whole test, as OnPage does not empty it. A test that opens the sheet in a
    // loop and compares the full list clears it before each pass.
    std::vector<CString> messages;
    DWORD m_savedFlags = 0;
};

// The count is cut to a whole number and kept if it is above one: 7.9 gives 7 and 2 stays 2, while
// 1, 0 and -1 give 0. Cancelling the entry dialog also gives 0 rather than keeping the old value.
TEST_F(OptionPagesTest, ShowModeStoresCountsAboveOneAndZeroOtherwise) {
    const struct {
        const char* entry;  // nullptr: Cancel
        int stored;
    } cases[] = {{"1", 0}, {"-1", 0}, {"0", 0}, {nullptr, 0}, {"2", 2}, {"7.9", 7}};
    for (const auto& c : cases) {
        // 5 is none of the expected results, so a press that stored nothing would show up in each
        // case.
        AfxGetProfile().WriteProfileInt("Showcode", "Showmode", 5);
        // Plays the operator in the entry dialog that the button opens. A null entry cancels it
        // without typing.
        answer = [&](CModalRequest& r) -> INT_PTR {
            auto* entry = dynamic_cast<CDataEntry*>(r.window);
            EXPECT_NE(entry, nullptr);
            if (!entry || !c.entry) return IDCANCEL;
            Type(entry, CDataEntry::IDC_VALUE, c.entry);
            PressButton(entry, IDOK);
            return IDOK;
        };
        OnPage<Cmm>(kCmmPage, [&](CPropertySheet&, Cmm& page) {
            EXPECT_EQ(Read(&page, Cmm::IDC_SHOW_MODE_VALUE), CString("5"));
            PressButton(&page, Cmm::IDC_SHOW_MODE);
            EXPECT_EQ(Read(&page, Cmm::IDC_SHOW_MODE_VALUE), FormatString("%d", c.stored));
            EXPECT_TRUE(page.IsModified());
            // The sheet is cancelled on purpose: the count was written when the button was
            // pressed, and Cancel does not take it back.
            return IDCANCEL;
        });
        // The default of -5 tells a key that is absent from a stored 0.
        EXPECT_EQ(AfxGetProfile().GetProfileInt("Showcode", "Showmode", -5), c.stored) << (c.entry ? c.entry : "Cancel");
    }
    // The clear button also writes at once: from 9 to 0, with the sheet cancelled afterwards.
    AfxGetProfile().WriteProfileInt("Showcode", "Showmode", 9);
    OnPage<Cmm>(kCmmPage, [&](CPropertySheet&, Cmm& page) {
        PressButton(&page, Cmm::IDC_CLEAR);
        EXPECT_EQ(Read(&page, Cmm::IDC_SHOW_MODE_VALUE), CString("0"));
        return IDCANCEL;
    });
    EXPECT_EQ(AfxGetProfile().GetProfileInt("Showcode", "Showmode", -5), 0);
}

// Runs the interface dialog once with Cancel and once with OK. Cancel must leave the name, the
// profile and the list of boxes untouched; OK writes number 4 and raises one message, and the page
// then shows the name with "New (4)" in front, even though the sheet itself is cancelled.
TEST_F(OptionPagesTest, TheInterfaceButtonShowsTheNewInterfaceAfterOkOnly) {
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Interface", 16);
    const CString before = m_frame->Machine().GetInterfaceName(16);
    for (int button : {IDCANCEL, IDOK}) {
        CString caption;
        answer = [&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) return IDOK;
            auto* dlg = dynamic_cast<CCmmInterfaceDlg*>(r.window);
            EXPECT_NE(dlg, nullptr);
            if (!dlg) return IDCANCEL;
            dlg->GetWindowText(caption);
            // The box of an interface has the id IDC_FIRST plus its number. Setting one box from
            // code does not clear the other, so the old choice 16 is taken out by hand before 4 is
            // set.
            dlg->CheckDlgButton(CCmmInterfaceDlg::IDC_FIRST + 16, 0);
            dlg->CheckDlgButton(CCmmInterfaceDlg::IDC_FIRST + 4, 1);
            PressButton(dlg, button);
            return button;
        };
        messages.clear();
        OnPage<Cmm>(kCmmPage, [&](CPropertySheet&, Cmm& page) {
            EXPECT_EQ(Read(&page, Cmm::IDC_INTERFACE_NAME), before);
            PressButton(&page, Cmm::IDC_ROTARY_HELP);
            // The help text is filled first so that the next press has something to clear: opening
            // the interface dialog must empty it, with either button.
            EXPECT_EQ(Read(&page, Cmm::IDC_HELP_TEXT), AfxLoadString(2714));
            PressButton(&page, Cmm::IDC_INTERFACE);
            EXPECT_EQ(Read(&page, Cmm::IDC_HELP_TEXT), CString());
            EXPECT_EQ(Read(&page, Cmm::IDC_INTERFACE_NAME),
                      button == IDOK ? CString("New (4) " + m_frame->Machine().GetInterfaceName(4)) : before);
            return IDCANCEL;
        });
        EXPECT_EQ(caption, CString("CMM Interface"));
        EXPECT_EQ(messages, button == IDOK ? std::vector<CString>{AfxLoadString(216)} : std::vector<CString>{});
        EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Interface", -1), button == IDOK ? 4 : 16);
        // Arms the second pass with interface 16 again, so that it does not depend on the Cancel
        // pass having left the profile alone.
        if (button == IDCANCEL) AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Interface", 16);
    }
}

// With metric display the page shows inches times 25.4 and stores the typed value divided by it:
// 25.4 on the page is 1 inch, and 12.7 is stored as 0.5. The dwell has no length unit and is
// stored as typed. Profile and running settings must agree after OK.
TEST_F(OptionPagesTest, OkStoresTheCmmValuesInDisplayUnits) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    // Cleared first so that the single press below must turn the axis on.
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, false);
    OnPage<Cmm>(kCmmPage, [&](CPropertySheet&, Cmm& page) {
        EXPECT_EQ(Read(&page, Cmm::IDC_INPOSITION), CString("25.4"));
        Type(&page, Cmm::IDC_INPOSITION, "12.7");
        Type(&page, Cmm::IDC_DWELL, "250");
        PressButton(&page, Cmm::IDC_ROTARY);
        PressButton(&page, Cmm::IDC_VECTOR);
        return IDOK;
    });
    EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "In Position", 0.0), 0.5);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Point Dwell", 0), 250);
    EXPECT_EQ(m_frame->Settings().m_nPointDwell, 250);
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::RotaryAxis));
    // The flag word is kept in the profile as a floating-point number. A double holds any 32-bit
    // value exactly, so converting it back gives the same bits.
    EXPECT_EQ(DWORD(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "cflags", 0.0)), systemState.machineFlags.GetWord());
    EXPECT_TRUE(COrnvikApp::GetProfileBool("SYSTEM SETTINGS", "Vector", false));
    EXPECT_TRUE(m_frame->Settings().m_bVector);
}

TEST_F(OptionPagesTest, UnderDccTheDwellFieldIsHidden) {
    // Set before the sheet opens, so the page already comes up under DCC. The help button has to
    // disappear together with its field.
    m_frame->Settings().m_bDcc = 1;
    OnPage<Cmm>(kCmmPage, [&](CPropertySheet&, Cmm& page) {
        EXPECT_FALSE(page.GetDlgItem(Cmm::IDC_DWELL)->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(Cmm::IDC_DWELL_HELP)->IsWindowVisible());
        return IDCANCEL;
    });
}

// "1.2x" starts like a number but does not end as one, and must be refused as a whole rather than
// read as 1.2. The same is asked of three pages: one message, focus back in the field with its
// text selected, and nothing written even for the valid settings beside it.
TEST_F(OptionPagesTest, TextThatIsNoNumberKeepsThePageAndChangesNothing) {
    const DWORD flags = systemState.machineFlags.GetWord();
    const double zone = m_frame->Settings().m_dIpGeneration;
    const struct {
        int page, field;
    } cases[] = {{kCmmPage, Cmm::IDC_INPOSITION}, {kEnhPage, Enh::IDC_IP_ZONE}, {kProbePage, Probe::IDC_REF_SPHERE}};
    for (const auto& c : cases) {
        messages.clear();
        // The three pages have different types, so the page is taken as their common base class
        // and the field is reached by its id.
        OnPage<CSystemOptionsPage>(c.page, [&](CPropertySheet& sheet, CSystemOptionsPage& page) {
            Type(&page, c.field, "1.2x");
            // A second, valid change on the same page. If the page stored its check boxes before
            // it had read the number, the flag word compared below would differ.
            if (c.page == kEnhPage) PressButton(&page, Enh::IDC_SKIP_RECOVER);
            PressButton(&sheet, IDOK);
            EXPECT_TRUE(sheet.IsWindow());
            EXPECT_EQ(sheet.GetActiveIndex(), c.page);
            EXPECT_TRUE(HasFocus(&sheet, page.GetDlgItem(c.field))) << c.field;
            return IDCANCEL;
        });
        // One box for the refused OK and none for the Cancel that follows it.
        EXPECT_EQ(messages.size(), 1u) << c.field;
        EXPECT_EQ(systemState.machineFlags.GetWord(), flags);
        EXPECT_EQ(m_frame->Settings().m_dIpGeneration, zone);
        // These keys have never been written in this test, so the missing marker proves that not
        // even an old value was written again.
        EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "In Position"), CString("<missing>"));
        EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "IP Generation"), CString("<missing>"));
        EXPECT_EQ(ProfileText("PROBE SYSTEM", "Probe Model"), CString("<missing>"));
    }
}

// The state of a field is shown in its background, which Qt takes from the Base role of the
// palette.
QColor FieldColor(CWnd* page, int id) { return page->GetDlgItem(id)->GetSafeHwnd()->palette().color(QPalette::Base); }

// The cases run on one open page, so a field passes from one state to the next: the circle goes
// from green with 3 to red with 2 and back to unchanged with 4, the count it opened with. Lower
// bounds differ by feature; the upper bound is 32767, so 32768 is red. Text that is not a whole
// number, such as 3.5, is red as well.
TEST_F(OptionPagesTest, EachMinimumHitsFieldIsGreenInItsRangeAndRedOutside) {
    const struct {
        int field;
        const char* typed;
        int state;
    } cases[] = {{Feature::IDC_CIRCLE, "3", CSystemOptionsPage::kChanged},
                 {Feature::IDC_CIRCLE, "2", CSystemOptionsPage::kInvalid},
                 {Feature::IDC_CIRCLE, "4", CSystemOptionsPage::kUnchanged},
                 {Feature::IDC_CYLINDER, "5", CSystemOptionsPage::kInvalid},
                 {Feature::IDC_CYLINDER, "32767", CSystemOptionsPage::kChanged},
                 {Feature::IDC_CONE, "32768", CSystemOptionsPage::kInvalid},
                 {Feature::IDC_LINE, "2", CSystemOptionsPage::kUnchanged},
                 {Feature::IDC_LINE, "1", CSystemOptionsPage::kInvalid},
                 {Feature::IDC_SPHERE, "4", CSystemOptionsPage::kChanged},
                 {Feature::IDC_PLANE, "x3", CSystemOptionsPage::kInvalid},
                 {Feature::IDC_PLANE, "3.5", CSystemOptionsPage::kInvalid}};
    // Indexed by the field state. The first entry is a placeholder, since an unchanged field is
    // not compared with a fixed colour.
    const QColor colors[3] = {QColor(), QColor(0, 255, 0), QColor(255, 0, 0)};
    OnPage<Feature>(kFeaturePage, [&](CPropertySheet&, Feature& page) {
        for (const auto& c : cases) {
            Type(&page, c.field, c.typed);
            // ValidateField wants the position of the field counted from the line field, not its
            // control id, so the ids of these fields must be consecutive.
            page.ValidateField(c.field - Feature::IDC_LINE);
            EXPECT_EQ(page.GetFieldState(c.field), c.state) << c.field << " " << c.typed;
            if (c.state) {
                EXPECT_EQ(FieldColor(&page, c.field), colors[c.state]) << c.field << " " << c.typed;
            }
        }
        return IDCANCEL;
    });
}

TEST_F(OptionPagesTest, ResetDefaultsMarksTheFieldsItChanges) {
    // Two counts start away from their defaults, 9 and 12; the other four are left as they are.
    // Reset must then mark just these two as changed.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Min. Pts Circle", 9);
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "Min. Pts Cone", 12);
    OnPage<Feature>(kFeaturePage, [&](CPropertySheet&, Feature& page) {
        EXPECT_EQ(Read(&page, Feature::IDC_CIRCLE), CString("9"));
        PressButton(&page, Feature::IDC_RESET);
        const char* shown[] = {"2", "4", "4", "5", "6", "7"};
        for (int i = 0; i < Feature::kFields; ++i) {
            const int id = Feature::IDC_LINE + i;
            EXPECT_EQ(Read(&page, id), CString(shown[i]));
            // The state compares with the value the page opened with, not with the default. The
            // circle goes from 9 to 4 and the cone from 12 to 7; the others already show their
            // default and stay unmarked.
            const bool changed = id == Feature::IDC_CIRCLE || id == Feature::IDC_CONE;
            EXPECT_EQ(page.GetFieldState(id), changed ? CSystemOptionsPage::kChanged : CSystemOptionsPage::kUnchanged) << id;
        }
        return IDOK;
    });
    // Reset alone filled the fields; the OK that ended the sheet is what brings 4 and 7 into the
    // profile.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Pts Circle", 0), 4);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Pts Cone", 0), 7);
}

// The circle count 3 is valid and the cone count 2 is not. Turning to another page is allowed,
// with a message, but nothing is stored. OK, pressed from the other page, must then bring the
// sheet back to the page with the red field and put the focus there.
TEST_F(OptionPagesTest, LeavingWithARedFieldStoresNothingAndOkKeepsTheSheet) {
    OnPage<Feature>(kFeaturePage, [&](CPropertySheet& sheet, Feature& page) {
        Type(&page, Feature::IDC_CIRCLE, "3");
        Type(&page, Feature::IDC_CONE, "2");
        EXPECT_TRUE(sheet.SetActivePage(kCmmPage));
        // Compared before OK is pressed, so the list holds just the message from turning the page.
        EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(CSystemOptionsPage::IDS_FORM_ERRORS)});
        EXPECT_EQ(page.GetFieldState(Feature::IDC_CONE), CSystemOptionsPage::kInvalid);
        PressButton(&sheet, IDOK);
        EXPECT_TRUE(sheet.IsWindow());
        EXPECT_EQ(sheet.GetActiveIndex(), kFeaturePage);
        EXPECT_TRUE(HasFocus(&sheet, page.GetDlgItem(Feature::IDC_CONE)));
        return IDCANCEL;
    });
    // The valid circle count is missing too: one red field holds back the whole page.
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Min. Pts Circle"), CString("<missing>"));
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Min. Pts Cone"), CString("<missing>"));
}

// As the operator does it: F9, a wrong count, OK, the right count, OK, and F9 again.
TEST_F(OptionPagesTest, TheOperatorMendsARedFieldAndTheSheetReopensOnItsPage) {
    int opened = 0, startPage = -1;
    CString caption;
    std::vector<CString> boxes;
    // A responder of its own instead of OnPage, because the sheet is opened by key and by menu,
    // and because the page it opens on is part of what is tested.
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            boxes.push_back(r.text);
            return IDOK;
        }
        auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window);
        EXPECT_NE(sheet, nullptr);
        if (!sheet) return IDCANCEL;
        ++opened;
        sheet->GetWindowText(caption);
        // Read before any page is chosen, so it is the page the sheet picked by itself.
        startPage = sheet->GetActiveIndex();
        // The second opening just records its title and start page and is cancelled.
        if (opened > 1) {
            PressButton(sheet, IDCANCEL);
            return IDCANCEL;
        }
        EXPECT_TRUE(sheet->SetActivePage(kFeaturePage));
        auto* page = dynamic_cast<Feature*>(sheet->GetActivePage());
        CWnd* circle = page->GetDlgItem(Feature::IDC_CIRCLE);
        Type(page, Feature::IDC_CIRCLE, "2");
        // The notification the page gets when the operator leaves the field, sent directly: the
        // control id and the EN_KILLFOCUS code packed into the first parameter and the control's
        // handle in the second. It makes the page check the field, so the colour is compared only
        // after it.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(Feature::IDC_CIRCLE, EN_KILLFOCUS), LPARAM(circle->GetSafeHwnd()));
        EXPECT_EQ(FieldColor(page, Feature::IDC_CIRCLE), QColor(255, 0, 0));
        PressButton(sheet, IDOK);
        EXPECT_TRUE(sheet->IsWindow());
        // How many boxes come up is left open; at least one must, and each must carry the text
        // about the errors.
        EXPECT_FALSE(boxes.empty());
        for (const CString& box : boxes) EXPECT_EQ(box, AfxLoadString(2528));
        Type(page, Feature::IDC_CIRCLE, "3");
        page->SendMessage(WM_COMMAND, MAKEWPARAM(Feature::IDC_CIRCLE, EN_KILLFOCUS), LPARAM(circle->GetSafeHwnd()));
        EXPECT_EQ(FieldColor(page, Feature::IDC_CIRCLE), QColor(0, 255, 0));
        PressButton(sheet, IDOK);
        return IDOK;
    });
    // The key goes to the main window as a real key press. The pump then works off what it set in
    // motion, so the modal sheet has opened and ended before the checks below.
    QTest::keyClick(m_frame->GetSafeHwnd(), Qt::Key_F9);
    AfxPumpUntilIdle();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(caption, CString("System Options"));
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Min. Pts Circle", 0), 3);
    // The command is looked up by the words in the menu and then sent, so the menu entry is shown
    // to lead to the same sheet as the key.
    const UINT command = MenuCommandByText(m_frame->GetMenu(), "System Options");
    EXPECT_EQ(command, UINT(ID_SYSTEM_OPTIONS));
    m_frame->SendMessage(WM_COMMAND, command);
    EXPECT_EQ(opened, 2);
    // The page left with OK the first time is the start page of the second opening.
    EXPECT_EQ(startPage, kFeaturePage);
}

// The minimum applies in inches after conversion. 0.1 mm is about 0.0039 inch and is raised to
// 0.01; 1 mm is about 0.0394 inch and is kept. In inches, 0 is raised to 0.01 and 0.25 is kept. No
// message refuses the small values; they are just lifted.
TEST_F(OptionPagesTest, TheIpZoneIsKeptAtLeastAHundredthOfAnInch) {
    const struct {
        bool metric;
        const char* typed;
        double stored;
    } cases[] = {{false, "0", 0.01}, {true, "0.1", 0.01}, {true, "1", 1.0 / 25.4}, {false, "0.25", 0.25}};
    for (const auto& c : cases) {
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        OnPage<Enh>(kEnhPage, [&](CPropertySheet&, Enh& page) {
            Type(&page, Enh::IDC_IP_ZONE, c.typed);
            return IDOK;
        });
        EXPECT_DOUBLE_EQ(m_frame->Settings().m_dIpGeneration, c.stored) << c.typed;
        EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "IP Generation", 0.0), c.stored);
    }
}

// Recognition compares its fits with the limit in inches, whatever unit it was typed in.
TEST_F(OptionPagesTest, TheRecognitionLimitTypedInMillimetresIsKeptInInches) {
    // 0.127 mm divided by 25.4 is 0.005 inch; 0.002 typed in inches needs no conversion and is
    // kept as typed.
    const struct {
        bool metric;
        const char* typed;
        double stored;
    } cases[] = {{true, "0.127", 0.005}, {false, "0.002", 0.002}};
    for (const auto& c : cases) {
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        OnPage<Enh>(kEnhPage, [&](CPropertySheet&, Enh& page) {
            Type(&page, Enh::IDC_ORNMAGIC_LIMIT, c.typed);
            return IDOK;
        });
        // Compared with a tiny margin, since the quotient of two decimal fractions need not be the
        // same double as the literal 0.005.
        EXPECT_NEAR(ornMagicErrorLimit, c.stored, 1e-15) << c.typed;
        EXPECT_NEAR(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "OrnMagic Error Limit", 0.0), c.stored, 1e-15);
    }
    // A global that TearDown does not reset; left at 0.002 it would carry over into tests that run
    // later in the same process.
    ornMagicErrorLimit = 0.005;
}

// With interface type 4 and DCC on, IP generation is not available. Opening the page must clear
// the active flag at once, not first at OK, so it is checked while the sheet is open. Switching
// DCC off on the page makes the controls usable, and switching it on again locks them.
TEST_F(OptionPagesTest, APmacInterfaceUnderDccKeepsIpGenerationOff) {
    SetTableValue(kTableInterfaceType, 4);
    m_frame->Settings().m_bDcc = 1;
    systemState.machineFlags.SetBits(CMMflags::AutoIpActive, true);
    OnPage<Enh>(kEnhPage, [&](CPropertySheet&, Enh& page) {
        EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoIpActive));
        EXPECT_FALSE(Checked(&page, Enh::IDC_IP_GENERATION));
        EXPECT_FALSE(Enabled(&page, Enh::IDC_IP_GENERATION));
        EXPECT_FALSE(Enabled(&page, Enh::IDC_IP_ZONE));
        PressButton(&page, Enh::IDC_DCC);
        EXPECT_TRUE(Enabled(&page, Enh::IDC_IP_GENERATION));
        // Remembers that DCC was turned off by hand while the machine has it, apart from the DCC
        // setting itself.
        EXPECT_TRUE(m_frame->Settings().m_bDccOffWhileAvailable);
        PressButton(&page, Enh::IDC_DCC);
        EXPECT_FALSE(Enabled(&page, Enh::IDC_IP_ZONE));
        return IDOK;
    });
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::AutoIpActive));
    EXPECT_EQ(AfxGetProfile().GetProfileInt("DCC Settings", "DCC", 0), 1);
}

TEST_F(OptionPagesTest, NoToTheNonLinearQuestionKeepsTheCompensation) {
    // Mode 1 is the non-linear compensation. Profile and running settings are set alike, so either
    // of them changing would be seen.
    m_frame->Settings().m_nCompMode = 1;
    AfxGetProfile().WriteProfileInt("COMP SETTINGS", "Mode", 1);
    CString question;
    // The question is a dialog of the program and not a message box, so its text is taken from the
    // dialog and does not come through messages.
    answer = [&](CModalRequest& r) -> INT_PTR {
        auto* dlg = dynamic_cast<COrnMessageDlg*>(r.window);
        EXPECT_NE(dlg, nullptr);
        if (dlg) question = dlg->GetMessage();
        return IDNO;
    };
    OnPage<Enh>(kEnhPage, [&](CPropertySheet&, Enh& page) {
        EXPECT_TRUE(Checked(&page, Enh::IDC_NON_LINEAR));
        PressButton(&page, Enh::IDC_NON_LINEAR);
        // The press would clear the box; after No it has to be checked again.
        EXPECT_TRUE(Checked(&page, Enh::IDC_NON_LINEAR));
        return IDOK;
    });
    // Only the start of the question is compared; more text may follow it.
    EXPECT_TRUE(question.Find("You are turning off the Non-Linear Calibration.") == 0) << question;
    EXPECT_EQ(AfxGetProfile().GetProfileInt("COMP SETTINGS", "Mode", 0), 1);
    EXPECT_EQ(m_frame->Settings().m_nCompMode, 1);
}

// At most one compensation can be active. The presses go laser, non-linear, laser: each one clears
// the other box, so the laser box is left alone and mode 2 is stored.
TEST_F(OptionPagesTest, TheTwoCompensationBoxesClearEachOther) {
    OnPage<Enh>(kEnhPage, [&](CPropertySheet&, Enh& page) {
        PressButton(&page, Enh::IDC_LASER_CAL);
        PressButton(&page, Enh::IDC_NON_LINEAR);
        EXPECT_FALSE(Checked(&page, Enh::IDC_LASER_CAL));
        PressButton(&page, Enh::IDC_LASER_CAL);
        EXPECT_FALSE(Checked(&page, Enh::IDC_NON_LINEAR));
        return IDOK;
    });
    EXPECT_EQ(AfxGetProfile().GetProfileInt("COMP SETTINGS", "Mode", 0), 2);
    EXPECT_EQ(m_frame->Settings().m_nCompMode, 2);
}

// On interface type 2 the box still shows the stored flags when the page opens, but OK takes all
// three direction flags away, and a later press does not set the box. On type 10 the same press
// works and sets both the active and the available flag.
TEST_F(OptionPagesTest, AutoSensingGoesOffOnAnInterfaceWithoutDirections) {
    SetTableValue(kTableInterfaceType, 2);
    // Set all together so that OK has each of them to clear. The names are repeated below as one
    // mask for the checks.
    systemState.machineFlags.SetBits(CMMflags::AutoDirectionActive | CMMflags::OrnMagic | CMMflags::AutoDirectionAvailable,
                                     true);
    OnPage<Enh>(kEnhPage, [&](CPropertySheet&, Enh& page) {
        EXPECT_TRUE(Checked(&page, Enh::IDC_AUTO_SENSING));
        return IDOK;
    });
    const DWORD bits = CMMflags::AutoDirectionActive | CMMflags::OrnMagic | CMMflags::AutoDirectionAvailable;
    EXPECT_FALSE(systemState.machineFlags.TestBits(bits));
    OnPage<Enh>(kEnhPage, [&](CPropertySheet&, Enh& page) {
        PressButton(&page, Enh::IDC_AUTO_SENSING);
        EXPECT_FALSE(Checked(&page, Enh::IDC_AUTO_SENSING));
        return IDOK;
    });
    EXPECT_FALSE(systemState.machineFlags.TestBits(bits));
    // The stored word is masked and compared with 0, so each of the three bits must be off in the
    // profile as well.
    EXPECT_EQ(DWORD(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "cflags", 0.0)) & bits, 0u);

    // The flags are still off from the passes before, so the press starts from an unchecked box.
    SetTableValue(kTableInterfaceType, 10);
    OnPage<Enh>(kEnhPage, [&](CPropertySheet&, Enh& page) {
        PressButton(&page, Enh::IDC_AUTO_SENSING);
        EXPECT_TRUE(Checked(&page, Enh::IDC_AUTO_SENSING));
        return IDOK;
    });
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionActive));
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::AutoDirectionAvailable));
}

// The two read-outs exclude each other. The small one is switched on and shown first; choosing the
// full one must turn it off in the machine object and in the profile, and show the bar at once.
TEST_F(OptionPagesTest, FullDroPutsTheSmallReadOutAway) {
    m_frame->Machine().SetDroOn(true);
    m_frame->Machine().ShowDro();
    OnPage<Enh>(kEnhPage, [&](CPropertySheet&, Enh& page) {
        PressButton(&page, Enh::IDC_FULL_DRO);
        return IDOK;
    });
    EXPECT_FALSE(m_frame->Machine().DroOn());
    // The default passed in is the opposite of the expected value, here and in the next line, so a
    // key that was never written fails the test instead of passing by its default.
    EXPECT_FALSE(COrnvikApp::GetProfileBool("SYSTEM SETTINGS", "DRO On", true));
    EXPECT_TRUE(COrnvikApp::GetProfileBool("SYSTEM SETTINGS", "Full DRO", false));
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::FullDro));
    EXPECT_TRUE(m_frame->m_FullDroBar.IsWindowVisible());
}

// Turning to another page is enough to store this one; the Cancel that follows does not undo it.
// That makes leaving the page, not OK, the moment its settings take effect.
TEST_F(OptionPagesTest, TheEnhancedPageLeftAndCancelledStillStores) {
    OnPage<Enh>(kEnhPage, [&](CPropertySheet& sheet, Enh& page) {
        EXPECT_EQ(page.ToolTips().GetToolCount(), 10);
        EXPECT_EQ(page.ToolTips().GetToolText(page.GetDlgItem(Enh::IDC_TOOL_TIPS)),
                  CString("Enables the \"Pop-Up\" Help support within Ornvik."));
        PressButton(&page, Enh::IDC_SKIP_RECOVER);
        PressButton(&page, Enh::IDC_FULL_PRECISION);
        sheet.SetActivePage(0);
        return IDCANCEL;
    });
    EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::SkipRecoveryFile));
    // One press flips the bit, whichever way it stood, so the result is compared with the word
    // saved in SetUp and not with a fixed value.
    EXPECT_NE(systemState.machineFlags.TestBits(CMMflags::CalculationLimiter),
              DWORD(m_savedFlags & CMMflags::CalculationLimiter) != 0);
    // The sheet was on page 0 when it was cancelled, yet the page that was left with a store is
    // the one remembered.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "default page", -1), kEnhPage);
}

// Unlike the enhanced and the graphic page, this one does not make itself the start page: the 4
// written beforehand must survive even an OK.
TEST_F(OptionPagesTest, TheDigitalIoPageLeavesTheStartPageAlone) {
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "default page", 4);
    OnPage<CSystemOptionsPage>(kIoPage, [&](CPropertySheet&, CSystemOptionsPage&) { return IDOK; });
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "default page", -1), 4);
}

// A page with two validated fields, as the measuring pages use them.
class CValidatedTestPage : public CSystemOptionsPage {
public:
    // IDD links the class to the template registered below; both must use the same number, and the
    // field ids must match the edits in it.
    enum { IDD = 64990, IDC_A = 1000, IDC_B = 1001 };
    CValidatedTestPage() : CSystemOptionsPage(IDD) {}
    BOOL OnInitDialog() override {
        CSystemOptionsPage::OnInitDialog();
        SetValidatedFields({IDC_A, IDC_B});
        return TRUE;
    }
    // The check comes first and stops the chain: with a red field the base class is not called,
    // and the false result keeps the sheet on this page.
    BOOL OnKillActive() override { return CheckFields() && CSystemOptionsPage::OnKillActive(); }
    using CSystemOptionsPage::SetFieldState;
};
// An object at file level, so the template is registered before the first test runs and the page
// can be built from its IDD.
const CDialogTemplateRegistration kValidatedTemplate({CValidatedTestPage::IDD, "Validated", 200, 60, {
    {DlgItemKind::Edit, CValidatedTestPage::IDC_A, "", 10, 10, 60, 12},
    {DlgItemKind::Edit, CValidatedTestPage::IDC_B, "", 10, 30, 60, 12},
}});

// Shows the shared field checking without the rules of a real page. The states are set directly; a
// red field must stop OK, while a green one does not.
TEST_F(OptionPagesTest, AnInvalidFieldIsRedAndStopsTheStore) {
    // Declared before the sheet, so it is destroyed after it: the sheet holds a pointer to the
    // page.
    CValidatedTestPage page;
    MyDefaultSheet sheet("System Options", m_frame);
    sheet.AddPage(&page);
    // The sheet here is run by the test itself. A request that is no message box can only be this
    // sheet, and the work on the page is done inside it, while it is open.
    CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            messages.push_back(r.text);
            return IDOK;
        }
        auto base = [&](int id) {
            return page.GetDlgItem(id)->GetSafeHwnd()->palette().color(QPalette::Base);
        };
        // The background as the page comes up. Going back to the unchanged state must restore
        // exactly this colour, whatever the platform's palette gives.
        const QColor white = base(CValidatedTestPage::IDC_A);
        page.SetFieldState(CValidatedTestPage::IDC_A, CSystemOptionsPage::kChanged);
        page.SetFieldState(CValidatedTestPage::IDC_B, CSystemOptionsPage::kInvalid);
        EXPECT_EQ(base(CValidatedTestPage::IDC_A), QColor(0, 255, 0));
        EXPECT_EQ(base(CValidatedTestPage::IDC_B), QColor(255, 0, 0));
        PressButton(&sheet, IDOK);
        EXPECT_TRUE(sheet.IsWindow());
        EXPECT_TRUE(HasFocus(&sheet, page.GetDlgItem(CValidatedTestPage::IDC_B)));
        page.SetFieldState(CValidatedTestPage::IDC_B, CSystemOptionsPage::kUnchanged);
        EXPECT_EQ(base(CValidatedTestPage::IDC_B), white);
        // The first field is still green here. Only the red one stood in the way, so this OK ends
        // the sheet.
        PressButton(&sheet, IDOK);
        return IDOK;
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // One message in all, from the first OK; the second one passes without any.
    EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(CSystemOptionsPage::IDS_FORM_ERRORS)});
}

// The list depends on the head and on the rack in use. For head 8 the probes 0, 1, 2 and 8 come
// without a rack; the SCR200 adds 5 and the MCR20 adds 9. A click on a rack radio must rebuild the
// list at once: starting with the SCR200, the MCR20 radio swaps 5 for 9. Head 0 offers nothing.
TEST_F(OptionPagesTest, EachHeadOffersItsProbeModelsWithTheRackInUse) {
    const struct {
        int head;
        DWORD rack;
        int radio;  // clicked on the page, 0: none
        std::vector<int> offered;
    } cases[] = {
        {8, CMMflags::Scr200, 0, {0, 1, 2, 5, 8}},
        {8, 0, 0, {0, 1, 2, 8}},
        {8, CMMflags::Mcr20, 0, {0, 1, 2, 8, 9}},
        {8, CMMflags::Scr200, Probe::IDC_RACK_MCR20, {0, 1, 2, 8, 9}},
        {4, CMMflags::Scr200, 0, {0, 1, 2, 3, 5, 7}},
        {9, 0, 0, {0, 1, 2, 3, 4, 6, 8}},
        {0, CMMflags::Scr200, 0, {}},
    };
    for (const auto& c : cases) {
        AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Head Model", c.head);
        // Both rack bits are cleared first, because setting bits just adds to the word and the
        // rack of the case before would stay. A case with rack 0 then runs with neither.
        systemState.machineFlags.SetBits(CMMflags::Scr200 | CMMflags::Mcr20, false);
        systemState.machineFlags.SetBits(c.rack, true);
        OnPage<Probe>(kProbePage, [&](CPropertySheet&, Probe& page) {
            if (c.radio) PressButton(&page, c.radio);
            EXPECT_EQ(ItemValues(&page, Probe::IDC_PROBE_LIST), c.offered) << "head " << c.head;
            // Without any probe to offer, the rack radios are hidden too, and the choice behind
            // them must stand on no rack.
            EXPECT_EQ(page.GetDlgItem(Probe::IDC_RACK_NONE)->IsWindowVisible(), !c.offered.empty());
            EXPECT_EQ(page.GetDlgItem(Probe::IDC_HEAD_TEST)->IsWindowVisible(), Probe::IsMotorisedHead(c.head));
            if (c.offered.empty()) {
                EXPECT_TRUE(Checked(&page, Probe::IDC_RACK_NONE));
            }
            if (c.head == 4) {
                auto* list = qobject_cast<QListWidget*>(page.GetDlgItem(Probe::IDC_PROBE_LIST)->GetSafeHwnd());
                EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("TP2-5 Way\u00B9"));
                // Ten characters with the superscript counted as one. Its UTF-8 form takes two
                // bytes, so a label decoded byte by byte would have eleven.
                EXPECT_EQ(list->item(0)->text().size(), 10);
            }
            return IDCANCEL;
        });
    }
}

// The probe decides, not the radio: probe 2 is picked while the SCR200 radio is set, and both
// racks must end up off, in the flag word and in the profile.
TEST_F(OptionPagesTest, AProbeWithoutARackClearsTheRackWhateverTheRadios) {
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Head Model", 8);
    // Both racks start on line so that there is something to clear in each section.
    COrnvikApp::WriteProfileBool("SCR200", "Rack 0 OnLine", true);
    COrnvikApp::WriteProfileBool("MCR20", "Rack 0 OnLine", true);
    OnPage<Probe>(kProbePage, [&](CPropertySheet&, Probe& page) {
        PressButton(&page, Probe::IDC_RACK_SCR200);
        Pick(&page, Probe::IDC_PROBE_LIST, 2);
        return IDOK;
    });
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::Scr200 | CMMflags::Mcr20));
    EXPECT_FALSE(COrnvikApp::GetProfileBool("SCR200", "Rack 0 OnLine", true));
    EXPECT_FALSE(COrnvikApp::GetProfileBool("MCR20", "Rack 0 OnLine", true));
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Probe Model", -5), 2);
    EXPECT_EQ(DWORD(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "cflags", 0.0)), systemState.machineFlags.GetWord());
}

TEST_F(OptionPagesTest, TheHeadChoiceWritesItsAnglesHardProbesAndDcc) {
    // A motorised head: its limits and start angles, and the motorised bit.
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Head Model", 1);
    // The motorised bit must change as soon as head 8 is picked; the angles are checked after OK,
    // when they are in the profile.
    OnPage<Probe>(kProbePage, [&](CPropertySheet&, Probe& page) {
        Pick(&page, Probe::IDC_HEAD_LIST, 8);
        EXPECT_TRUE(systemState.machineFlags.TestBits(CMMflags::MotorizedHead));
        return IDOK;
    });
    const struct {
        const char* key;
        double value;
    } angles[] = {{"Angle A", 7.5}, {"Angle B", 7.5}, {"Max Angle A", 105}, {"Min Angle A", 0},
                  {"Max Angle B", 180}, {"Min Angle B", -180}};
    // The default of -99 is none of the expected angles, so a missing key is caught, also for the
    // limits that are 0.
    for (const auto& a : angles) EXPECT_EQ(COrnvikApp::GetProfileDouble("PROBE SYSTEM", a.key, -99.0), a.value) << a.key;
    EXPECT_EQ(AfxGetProfile().GetProfileInt("PROBE SYSTEM", "Probe Head Model", -5), 8);

    // Hard probes: no DCC, no motorised head, no rack, and the angles stay.
    COrnvikApp::WriteProfileDouble("PROBE SYSTEM", "Angle A", 33.0);
    // DCC, a rack and a start angle of 33 are set up beforehand: the first two must be switched
    // off by the choice of hard probes, and the angle must come through unchanged. A rewrite to
    // the usual 7.5 would be visible.
    m_frame->Settings().m_bDcc = 1;
    systemState.machineFlags.SetBits(CMMflags::Scr200, true);
    OnPage<Probe>(kProbePage, [&](CPropertySheet&, Probe& page) {
        Pick(&page, Probe::IDC_HEAD_LIST, Probe::kHardProbes);
        return IDOK;
    });
    EXPECT_EQ(AfxGetProfile().GetProfileInt("DCC Settings", "DCC", -5), 0);
    EXPECT_EQ(m_frame->Settings().m_bDcc, 0);
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::MotorizedHead | CMMflags::Scr200 | CMMflags::Mcr20));
    EXPECT_EQ(COrnvikApp::GetProfileDouble("PROBE SYSTEM", "Angle A", 0.0), 33.0);
    // Still the limit written for head 8 in the first part; hard probes leave the limits alone as
    // well.
    EXPECT_EQ(COrnvikApp::GetProfileDouble("PROBE SYSTEM", "Max Angle A", 0.0), 105.0);
    EXPECT_TRUE(COrnvikApp::GetProfileBool("PROBE SYSTEM", "Hard Probe Support", false));
    EXPECT_EQ(systemState.hardProbeSupport, 1);

    // Any other head: no angles and no hard probes.
    OnPage<Probe>(kProbePage, [&](CPropertySheet&, Probe& page) {
        // Neither motorised nor hard probes: the start angle becomes -1 and the limits 0. The
        // defaults in the reads below differ from these values, so they must really have been
        // written.
        Pick(&page, Probe::IDC_HEAD_LIST, 3);
        return IDOK;
    });
    EXPECT_EQ(COrnvikApp::GetProfileDouble("PROBE SYSTEM", "Angle A", 0.0), -1.0);
    EXPECT_EQ(COrnvikApp::GetProfileDouble("PROBE SYSTEM", "Max Angle B", 9.0), 0.0);
    EXPECT_EQ(systemState.hardProbeSupport, 0);
}

// The test move starts from the angle the head reports. From 90 it goes down to 82.5, and from 45
// up to 52.5; the second angle stays at 30.
TEST_F(OptionPagesTest, TheHeadTestIndexesSevenAndAHalfDegreesAwayFromNinety) {
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Head Model", 8);
    const struct {
        LONG a;
        const char* move;
    } cases[] = {{90, "pivotra 6(82.5,30)"}, {45, "pivotra 6(52.5,30)"}};
    for (const auto& c : cases) {
        // Tells the fake control what its two angle queries shall return, before the page asks for
        // them.
        m_frame->m_Pivotra.InvokeHelper(kFakeSetValueDispid, DISPATCH_METHOD, {LONG(CPivotra::dispidGetA), c.a}, nullptr);
        m_frame->m_Pivotra.InvokeHelper(kFakeSetValueDispid, DISPATCH_METHOD, {LONG(CPivotra::dispidGetB), LONG(30)}, nullptr);
        messages.clear();
        OnPage<Probe>(kProbePage, [&](CPropertySheet&, Probe& page) {
            // Cleared directly before the press, so the move found in the log comes from the press
            // and not from the opening of the page.
            ClearControlLog();
            PressButton(&page, Probe::IDC_HEAD_TEST);
            EXPECT_NE(ControlLog().Find(c.move), -1) << ControlLog();
            return IDCANCEL;
        });
        EXPECT_EQ(messages, std::vector<CString>{AfxLoadString(212)});
    }
}

// Head 8 is motorised and head 1 is not. The handler is called directly, without its button, so it
// has to check the kind of head itself.
TEST_F(OptionPagesTest, TheHeadSettingsOpenTheHeadControlsOwnPagesForAMotorisedHeadOnly) {
    for (int head : {8, 1}) {
        AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Head Model", head);
        OnPage<Probe>(kProbePage, [&](CPropertySheet&, Probe& page) {
            ClearControlLog();
            page.OnHeadSettings();
            // Position 0 means that this call is the first entry in the log; -1 means it was not
            // made.
            EXPECT_EQ(ControlLog().Find("pivotra -7("), head == 8 ? 0 : -1) << ControlLog();
            return IDCANCEL;
        });
    }
}

// Both racks are off line but marked as available, so either could be recovered. Only the one
// whose flag is set, the SCR200, may come back.
TEST_F(OptionPagesTest, RecoverRackBringsBackTheFirstRackOffLine) {
    for (const char* rack : {"SCR200", "MCR20"}) {
        COrnvikApp::WriteProfileBool(rack, "Rack 0 OnLine", false);
        COrnvikApp::WriteProfileBool(rack, "Is Available", true);
    }
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Head Model", 8);
    AfxGetProfile().WriteProfileInt("PROBE SYSTEM", "Probe Model", 5);
    // A recognisable number in the stored rack data. Finding 4.5 in the coordinate system of the
    // rack slot proves that recovery loads the rack and does not merely set its switch.
    AfxGetProfile().WriteProfileString("SCR200", "Rack 0 Orient0", "4.5");
    systemState.machineFlags.SetBits(CMMflags::Mcr20, false);
    systemState.machineFlags.SetBits(CMMflags::Scr200, true);
    OnPage<Probe>(kProbePage, [&](CPropertySheet&, Probe& page) {
        EXPECT_TRUE(page.GetDlgItem(Probe::IDC_RECOVER_RACK)->IsWindowVisible());
        PressButton(&page, Probe::IDC_RECOVER_RACK);
        // With the rack on line again there is nothing left to recover, so the button hides while
        // the page is still open.
        EXPECT_FALSE(page.GetDlgItem(Probe::IDC_RECOVER_RACK)->IsWindowVisible());
        return IDCANCEL;
    });
    EXPECT_EQ(messages, std::vector<CString>{"Recovered previous SCR200 configuration."});
    // Recovery is written at once; the page was cancelled.
    EXPECT_TRUE(COrnvikApp::GetProfileBool("SCR200", "Rack 0 OnLine", false));
    EXPECT_FALSE(COrnvikApp::GetProfileBool("MCR20", "Rack 0 OnLine", true));
    EXPECT_EQ(PcsTable[CScr200Rack::kRackSlot].origin[0], 4.5);
}

// Each entry is checked against limits in the unit in force. The cycle count must be a whole
// number from 2 to 25, so 1, 26 and 2.5 are refused. In inches the multipoint limit takes 1 but
// not 1.5, and nothing below 0.
TEST_F(OptionPagesTest, TheFormLimitsAreCheckedInTheSystemUnit) {
    const struct {
        bool metric;
        int field;
        const char* typed;
        bool valid;
    } cases[] = {
        {true, Form::kMultiPt, "600", true},   {true, Form::kMultiPt, "700", false},
        {false, Form::kMultiPt, "1.5", false}, {false, Form::kMultiPt, "1", true},
        {false, Form::kMultiPt, "-0.1", false}, {false, Form::kMultiPt, "abc", false},
        {false, Form::kCycles, "1", false},    {false, Form::kCycles, "26", false},
        {false, Form::kCycles, "2", true},     {false, Form::kCycles, "25", true},
        {false, Form::kCycles, "2.5", false},  {false, Form::kMaxLimit, "99999999", true},
        {true, Form::kEvalTol, "645", true},   {true, Form::kEvalTol, "646", false},
    };
    // Translates the field number of the page into its control id, so the order must follow the
    // field constants. ValidateField takes the number, and Type and GetFieldState take the id.
    constexpr int ids[] = {Form::IDC_MULTI_PT, Form::IDC_MAX_LIMIT, Form::IDC_CYCLES, Form::IDC_EVAL_TOL};
    for (const auto& c : cases) {
        systemState.generalFlags.SetBits(Bitflags::Metric, c.metric);
        OnPage<Form>(kFormPage, [&](CPropertySheet&, Form& page) {
            Type(&page, ids[c.field], c.typed);
            page.ValidateField(c.field);
            // An accepted entry is expected as changed, not as unchanged, so each valid text in
            // the table must differ from what the page shows on opening.
            EXPECT_EQ(page.GetFieldState(ids[c.field]), c.valid ? CSystemOptionsPage::kChanged : CSystemOptionsPage::kInvalid)
                << c.typed << (c.metric ? " mm" : " in");
            return IDCANCEL;
        });
    }
}

TEST_F(OptionPagesTest, OkStoresTheFormLimitsAndTheAveragingOnlyUnderDcc) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    // The pass without DCC has to come first. It expects the cycles and the evaluation tolerance
    // to be absent, and the other pass writes them.
    for (int dcc : {0, 1}) {
        m_frame->Settings().m_bDcc = dcc;
        OnPage<Form>(kFormPage, [&](CPropertySheet&, Form& page) {
            Type(&page, Form::IDC_MULTI_PT, "12.7");
            Type(&page, Form::IDC_CYCLES, "10");
            Type(&page, Form::IDC_EVAL_TOL, "0.254");
            return IDOK;
        });
        // 12.7 mm is 0.5 inch, stored in both passes. The evaluation tolerance of 0.254 mm becomes
        // 0.01 inch, and the -1 below stands for a key that was not written.
        EXPECT_DOUBLE_EQ(multipointErrorLimit, 0.5);
        EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "Multipoint Error Limit", 0.0), 0.5);
        EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "ReRun Cycles", -1), dcc ? 10 : -1);
        EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "Eval Tol", -1.0), dcc ? 0.01 : -1.0);
    }
}

// Here a red field blocks leaving, too: unlike on the page of the minimum hits, turning to another
// page fails. The valid multipoint limit typed beside it must not be stored either.
TEST_F(OptionPagesTest, ARedFormFieldKeepsThePageAndStoresNothing) {
    const double limit = multipointErrorLimit;
    OnPage<Form>(kFormPage, [&](CPropertySheet& sheet, Form& page) {
        Type(&page, Form::IDC_MULTI_PT, "0.5");
        Type(&page, Form::IDC_CYCLES, "x");
        EXPECT_FALSE(sheet.SetActivePage(0));
        PressButton(&sheet, IDOK);
        EXPECT_TRUE(sheet.IsWindow());
        EXPECT_EQ(page.GetFieldState(Form::IDC_CYCLES), CSystemOptionsPage::kInvalid);
        EXPECT_TRUE(HasFocus(&sheet, page.GetDlgItem(Form::IDC_CYCLES)));
        return IDCANCEL;
    });
    // One message for the refused change of page and one for the refused OK; the closing Cancel
    // adds none.
    EXPECT_EQ(messages, (std::vector<CString>{AfxLoadString(2528), AfxLoadString(2528)}));
    EXPECT_EQ(multipointErrorLimit, limit);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Multipoint Error Limit"), CString("<missing>"));
}

// Each upper limit is followed by its lower limit, one id further on. Typing the upper one fills
// the lower with its negative, which can then be overtyped. Edits are held per column while the
// operator moves between the radios, and Cancel drops them.
TEST_F(OptionPagesTest, TheToleranceUpperLimitMirrorsAndEachPageKeepsWhatWasTyped) {
    toleranceColumn = 0;
    displayPrecision = 4;
    OnPage<Tol>(kTolPage, [&](CPropertySheet&, Tol& page) {
        EXPECT_TRUE(Checked(&page, Tol::IDC_PAGE1));
        // Going to another column and back rewrites the fields from code. That must not count as a
        // change by the operator.
        PressButton(&page, Tol::IDC_PAGE1 + 1);
        PressButton(&page, Tol::IDC_PAGE1);
        EXPECT_FALSE(page.IsModified());
        EXPECT_EQ(Read(&page, Tol::IDC_PLUS_X), CString("0.004"));  // 0.003984063745 in at inch precision 3
        EXPECT_EQ(Read(&page, Tol::IDC_INCH_PREC), CString("3"));
        Type(&page, Tol::IDC_PLUS_X, "0.002");
        // The mirrored value is formatted with the display precision of 4 set above, while the
        // typed field keeps its own text, 0.002.
        EXPECT_EQ(Read(&page, Tol::IDC_PLUS_X + 1), CString("-0.0020"));
        EXPECT_TRUE(page.IsModified());
        Type(&page, Tol::IDC_PLUS_X + 2, "0.007");
        // Typing 0.007 has already put a mirrored value here; the operator's own lower limit
        // replaces it and must be the one found later.
        Type(&page, Tol::IDC_PLUS_X + 3, "-0.001");
        PressButton(&page, Tol::IDC_PAGE1 + 2);
        EXPECT_EQ(Read(&page, Tol::IDC_PLUS_X), CString("0.01"));
        EXPECT_EQ(Read(&page, Tol::IDC_INCH_PREC), CString("2"));
        PressButton(&page, Tol::IDC_PAGE1);
        // The text comes back as it was typed, not formatted anew, and the lower limits keep their
        // mirrored and their overtyped value.
        EXPECT_EQ(Read(&page, Tol::IDC_PLUS_X), CString("0.002"));
        EXPECT_EQ(Read(&page, Tol::IDC_PLUS_X + 1), CString("-0.0020"));
        EXPECT_EQ(Read(&page, Tol::IDC_PLUS_X + 3), CString("-0.001"));
        return IDCANCEL;
    });
    EXPECT_DOUBLE_EQ(defaultTolerances[0].plusX, 0.003984063745);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "+Tol X Axis 0"), CString("<missing>"));
}

// Works through two columns under metric display. 0.127 mm in the column of index 1 is stored as
// 0.005 inch and 25.4 mm in that of index 2 as 1 inch. The angle 1.5 and the positional tolerance
// 0.003 are expected back as typed.
TEST_F(OptionPagesTest, OkStoresEveryToleranceColumnInTheSystemUnitAndMakesTheRadiosColumnCurrent) {
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    toleranceColumn = 1;
    OnPage<Tol>(kTolPage, [&](CPropertySheet&, Tol& page) {
        EXPECT_EQ(Read(&page, Tol::IDC_PLUS_X), CString("0.050"));  // 0.001968503937 in at metric precision 3
        Type(&page, Tol::IDC_PLUS_X, "0.127");
        // From here the edits go to the next column; the value just typed has to wait with its own
        // column until OK.
        PressButton(&page, Tol::IDC_PAGE1 + 2);
        Type(&page, Tol::IDC_PLUS_X, "25.4");
        Type(&page, Tol::IDC_PLUS_X + 10, "1.5");
        Type(&page, Tol::IDC_METRIC_PREC, "4");
        Type(&page, Tol::IDC_POS_TOL, "0.003");
        return IDOK;
    });
    EXPECT_DOUBLE_EQ(defaultTolerances[1].plusX, 0.005);
    EXPECT_DOUBLE_EQ(defaultTolerances[2].plusX, 1.0);
    // Nobody typed this one. It comes from the mirrored text of the upper limit, so it is compared
    // to a thousandth instead of exactly.
    EXPECT_NEAR(defaultTolerances[2].minusX, -1.0, 1e-3);
    EXPECT_DOUBLE_EQ(defaultTolerances[2].plusAngle, 1.5);
    // The column whose radio is set at OK becomes the current one, and its precision of 4 the
    // precision of the display.
    EXPECT_EQ(toleranceColumn, 2);
    EXPECT_EQ(displayPrecision, 4);
    EXPECT_DOUBLE_EQ(m_frame->Settings().m_dPositionalTolerance, 0.003);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Tol Col", -1), 2);
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Metric Precision 2", -1), 4);
    EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "+Tol X Axis 2", 0.0), 1.0);
    EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "+Tol X Axis 1", 0.0), 0.005);
    EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "Positional Tolerance", 0.0), 0.003);
}

// Reset works on the global tables at once, and Cancel does not bring the old values back. The
// profile is not written, so it still holds 0.25 afterwards.
TEST_F(OptionPagesTest, ResetDefaultsChangesTheColumnsInMemoryAndCancelLeavesTheProfile) {
    // A tolerance in one column and a precision in another are spoiled, which shows that reset
    // covers more than the column on view.
    defaultTolerances[0].plusX = 0.25;
    inchPrecision[3] = 1;
    toleranceColumn = 0;
    COrnvikApp::WriteProfileDouble("SYSTEM SETTINGS", "+Tol X Axis 0", 0.25);
    OnPage<Tol>(kTolPage, [&](CPropertySheet&, Tol& page) {
        EXPECT_EQ(Read(&page, Tol::IDC_PLUS_X), CString("0.250"));
        PressButton(&page, Tol::IDC_RESET);
        // Reset also turns to the fifth column, so the field now shows that column's 0.0050 with
        // four decimals.
        EXPECT_TRUE(Checked(&page, Tol::IDC_PAGE1 + 4));
        EXPECT_EQ(Read(&page, Tol::IDC_PLUS_X), CString("0.0050"));
        EXPECT_TRUE(page.IsModified());
        return IDCANCEL;
    });
    EXPECT_DOUBLE_EQ(defaultTolerances[0].plusX, 0.003984063745);
    EXPECT_DOUBLE_EQ(defaultTolerances[0].minusX, -0.003984063745);
    EXPECT_EQ(inchPrecision[3], 4);
    // Stays 4 after this test, since TearDown does not touch it. The tests of this page therefore
    // set the column before they open the sheet.
    EXPECT_EQ(toleranceColumn, 4);
    EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "+Tol X Axis 0", 0.0), 0.25);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Tol Col"), CString("<missing>"));
}

// The tolerance 0.125 is valid and the precision is not. Both belong to one store, so the valid
// number must reach neither the table nor the profile.
TEST_F(OptionPagesTest, APrecisionThatIsNoNumberKeepsTheTolerancePageAndStoresNothing) {
    toleranceColumn = 0;
    OnPage<Tol>(kTolPage, [&](CPropertySheet& sheet, Tol& page) {
        Type(&page, Tol::IDC_PLUS_X, "0.125");
        Type(&page, Tol::IDC_INCH_PREC, "x");
        PressButton(&sheet, IDOK);
        EXPECT_TRUE(sheet.IsWindow());
        EXPECT_EQ(sheet.GetActivePage(), &page);
        return IDCANCEL;
    });
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_DOUBLE_EQ(defaultTolerances[0].plusX, 0.003984063745);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "+Tol X Axis 0"), CString("<missing>"));
}

namespace {
// Gives an empty string when the path does not fit the buffer or the folder can no longer be
// found.
CString CurrentFolder() {
    char buffer[4096] = {};
    return getcwd(buffer, sizeof buffer) ? CString(buffer) : CString();
}
}  // namespace

TEST_F(OptionPagesTest, VerifyFolderKeepsWhatExistsOrIsCreatedAndLeavesTheCurrentFolder) {
    const CString t = PathJoin(AfxGetDataRoot(), "T");
    ASSERT_TRUE(AfxEnsureFolder(t));
    // Joining an empty name leaves a trailing slash, so names can be appended directly.
    const CString root = PathJoin(AfxGetDataRoot(), "");
    // A folder that does not exist is asked about level by level. Yes to the first level and No to
    // the second leaves the path at the level created. A drive letter brings a question first: Yes
    // moves the path below the data root, and No, No ends at "/". An empty text becomes "/"
    // without a question.
    const struct {
        CString text;
        std::vector<int> answers;  // to the questions in their order
        CString result;
    } cases[] = {
        {"", {}, "/"},
        {t + "/data/run", {IDYES, IDNO}, t + "/data/"},
        {"d:\\data\\run", {IDYES, IDYES, IDYES}, root + "data/run/"},
        {"d:\\data\\run", {IDNO, IDNO}, "/"},
    };
    const CString before = CurrentFolder();
    for (const auto& c : cases) {
        std::vector<CString> questions;
        answer = [&](CModalRequest& r) -> INT_PTR {
            questions.push_back(r.text);
            // Answers are handed out in order. A question beyond the script is cancelled, and the
            // comparison of the counts then reports it.
            return questions.size() <= c.answers.size() ? c.answers[questions.size() - 1] : IDCANCEL;
        };
        OnPage<FileLoc>(kFileLocPage, [&](CPropertySheet&, FileLoc& page) {
            // Opening the page can raise questions of its own. Clearing the list drops them and
            // also starts the script of answers anew, so that the first answer belongs to the
            // first question of VerifyFolder.
            questions.clear();
            EXPECT_EQ(page.VerifyFolder(c.text), c.result) << c.text;
            EXPECT_EQ(questions.size(), c.answers.size()) << c.text;
            // A colon marks the cases with a drive. Their first question must name the drive as
            // well as the root that is offered instead.
            if (c.text.find(':') != CString::npos) {
                EXPECT_EQ(questions.front(), FormatString("Failed to find drive d:\nChange to current %s?", root.c_str()));
            }
            return IDCANCEL;
        });
        // The lambda refers to the list of questions of this pass, which goes away here.
        answer = nullptr;
    }
    // Left behind by the case with three times Yes: the folders are really created, not just
    // accepted as text.
    EXPECT_TRUE(FolderExists(root + "data/run"));
    EXPECT_EQ(CurrentFolder(), before);
}

// Opening the page puts the stored folders in order: an empty one becomes "/" and the others end
// in a slash. A folder picked with the browse button is shown and stored as the dialog gave it,
// and gets its slash at the next opening.
TEST_F(OptionPagesTest, TheFoldersAreCheckedOnActivationAndABrowsedFolderIsStoredAsPicked) {
    const CString picked = PathJoin(AfxGetDataRoot(), "Picked");
    ASSERT_TRUE(AfxEnsureFolder(picked));
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default SPC Dir", "");
    CString title;
    // The folder dialog is given the prepared folder. Whatever else asks is answered with Yes, so
    // missing folders are created when the page checks them.
    answer = [&](CModalRequest& r) -> INT_PTR {
        if (auto* dlg = dynamic_cast<CFolderDialog*>(r.window)) {
            title = dlg->GetTitle();
            dlg->SetFolderPath(picked);
            return IDOK;
        }
        return IDYES;
    };
    const int cad = FileLoc::EditId(FileLoc::kCadImport);
    OnPage<FileLoc>(kFileLocPage, [&](CPropertySheet&, FileLoc& page) {
        EXPECT_EQ(Read(&page, FileLoc::IDC_SPC), CString("/"));
        EXPECT_EQ(Read(&page, FileLoc::EditId(FileLoc::kInspection)), AfxGetDefaultInspectionFolder());
        EXPECT_EQ(Read(&page, FileLoc::EditId(FileLoc::kSystem)), PathJoin(SystemFolder(), ""));
        EXPECT_FALSE(page.GetDlgItem(FileLoc::IDC_EXTENSION)->IsWindowVisible());
        // Typing alone does not mark the page as changed. The typed path is there to be
        // overwritten by the browsed one.
        Type(&page, cad, "/typed/");
        EXPECT_FALSE(page.IsModified());
        QTest::mouseClick(page.GetDlgItem(FileLoc::BrowseId(FileLoc::kCadImport))->GetSafeHwnd(), Qt::LeftButton);
        EXPECT_EQ(Read(&page, cad), picked);
        EXPECT_TRUE(page.IsModified());
        // The field is hidden, but its content is still stored on OK, turned into capitals.
        Type(&page, FileLoc::IDC_EXTENSION, "csv");
        return IDOK;
    });
    EXPECT_EQ(title, CString("Select a Starting Directory"));
    EXPECT_EQ(AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Default CAD Import Dir", ""), picked);
    EXPECT_EQ(AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Default OrnStat SPC Data Ext", ""), CString("CSV"));
    EXPECT_EQ(systemState.inspectionDir, AfxGetDefaultInspectionFolder());
    OnPage<FileLoc>(kFileLocPage, [&](CPropertySheet&, FileLoc& page) {
        EXPECT_EQ(Read(&page, cad), picked + "/");
        return IDCANCEL;
    });
}

// Reset writes the folders straight into the profile, so they stay although the sheet is
// cancelled. The data extension is not part of the reset and keeps its TXT.
TEST_F(OptionPagesTest, ResetDefaultsWritesTheDefaultFoldersAtOnce) {
    answer = [](CModalRequest&) -> INT_PTR { return IDYES; };
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default Library Dir", "/");
    AfxGetProfile().WriteProfileString("SYSTEM SETTINGS", "Default OrnStat SPC Data Ext", "TXT");
    OnPage<FileLoc>(kFileLocPage, [&](CPropertySheet&, FileLoc& page) {
        EXPECT_EQ(Read(&page, FileLoc::EditId(FileLoc::kLibrary)), CString("/"));
        PressButton(&page, FileLoc::IDC_RESET);
        EXPECT_EQ(Read(&page, FileLoc::EditId(FileLoc::kLibrary)), PathJoin(AfxGetDataRoot(), "Ornvik Libraries/"));
        return IDCANCEL;
    });
    EXPECT_EQ(AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Default Library Dir", ""),
              PathJoin(AfxGetDataRoot(), "Ornvik Libraries/"));
    EXPECT_EQ(AfxGetProfile().GetProfileString("SYSTEM SETTINGS", "Default OrnStat SPC Data Ext", ""), CString("TXT"));
}

// The stored formats are 0 for the extended and 1 for the comma form. Another number, here 7, is
// shown as extended, with the options of the comma form hidden. Showing this fallback is not a
// change; the first press is.
TEST_F(OptionPagesTest, AFormatOutsideTheTwoShowsTheExtendedFormatWithoutItsOptions) {
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "SPC Output Format", 7);
    OnPage<Spc>(kSpcPage, [&](CPropertySheet&, Spc& page) {
        EXPECT_TRUE(Checked(&page, Spc::IDC_EXTENDED));
        EXPECT_FALSE(Checked(&page, Spc::IDC_COMMA));
        EXPECT_FALSE(page.GetDlgItem(Spc::IDC_FILE_NAME)->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(Spc::IDC_RESULTS_ONLY)->IsWindowVisible());
        EXPECT_EQ(Read(&page, Spc::IDC_HELP), AfxLoadString(265));
        EXPECT_FALSE(page.IsModified());
        PressButton(&page, Spc::IDC_COMMA);
        EXPECT_TRUE(page.GetDlgItem(Spc::IDC_FILE_NAME)->IsWindowVisible());
        EXPECT_TRUE(Checked(&page, Spc::IDC_FILE_NAME));
        EXPECT_TRUE(page.IsModified());
        return IDCANCEL;
    });
}

// Options 1 to 4 are the include switches and option 5 is results only. Switching results only on
// clears and locks the four, and OK stores them as 0. When the page is left in the extended
// format, only the format is written and the five options keep their stored values.
TEST_F(OptionPagesTest, ResultsOnlyStoresTheIncludeSwitchesOffAndTheExtendedFormatLeavesThemAlone) {
    OnPage<Spc>(kSpcPage, [&](CPropertySheet&, Spc& page) {
        EXPECT_TRUE(Checked(&page, Spc::IDC_COMMA));
        PressButton(&page, Spc::IDC_RESULTS_ONLY);
        EXPECT_FALSE(Checked(&page, Spc::IDC_FILE_NAME));
        EXPECT_FALSE(Enabled(&page, Spc::IDC_SERIAL));
        return IDOK;
    });
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ProfileText("SYSTEM SETTINGS", FormatString("SPC Opt%03d", i).c_str()), CString("0")) << i;
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "SPC Opt005"), CString("1"));
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "SPC Output Format", -1), 1);

    OnPage<Spc>(kSpcPage, [&](CPropertySheet&, Spc& page) {
        // Still locked on reopening, since results only was stored as on.
        EXPECT_FALSE(Enabled(&page, Spc::IDC_FILE_NAME));
        PressButton(&page, Spc::IDC_RESULTS_ONLY);
        EXPECT_TRUE(Enabled(&page, Spc::IDC_FILE_NAME));
        // Turned on and then abandoned: with the extended format chosen next, this switch must not
        // reach the profile.
        PressButton(&page, Spc::IDC_FILE_NAME);
        PressButton(&page, Spc::IDC_EXTENDED);
        return IDOK;
    });
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "SPC Output Format", -1), 0);
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "SPC Opt001"), CString("0"));
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "SPC Opt005"), CString("1"));
}

// On OK the page writes its states to the profile for the next start and leaves the running
// program as it is. Metric is chosen here, yet the general flags are the same word afterwards.
TEST_F(OptionPagesTest, LeavingTheReportStatesWritesThemAndKeepsTheRunningModes) {
    // The metric bit is left out because the unit has a key of its own, so the word expected under
    // "default settings" is the running one without it.
    const DWORD modes = systemState.generalFlags.GetWord() & ~DWORD(Bitflags::Metric);
    systemState.generalFlags.SetWord(modes);
    OnPage<State>(kStatePage, [&](CPropertySheet&, State& page) {
        EXPECT_TRUE(Checked(&page, State::IDC_INCH));
        EXPECT_EQ(Read(&page, State::IDC_FONT_SIZE), CString("120"));
        PressButton(&page, State::IDC_METRIC);
        PressButton(&page, State::IDC_DRO_ON);
        EXPECT_TRUE(page.IsModified());
        return IDOK;
    });
    // The font size was left at its 120, so the note about a restart must not come up.
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "uom"), CString("1"));
    EXPECT_TRUE(COrnvikApp::GetProfileBool("SYSTEM SETTINGS", "DRO On", false));
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "default settings", -1), int(modes));
    EXPECT_EQ(systemState.generalFlags.GetWord(), modes);
}

// The counterpart of OK: the update button changes the running program and writes nothing, so
// after Cancel the states are in force while their keys are still missing. The new font size of
// 150 raises the restart note here, too.
TEST_F(OptionPagesTest, UpdateAppliesTheReportStatesInMemoryOnly) {
    // The three bits are cleared first, so that finding them set proves the work of the button.
    systemState.generalFlags.SetBits(Bitflags::Metric | Bitflags::DMS | Bitflags::Polar, false);
    OnPage<State>(kStatePage, [&](CPropertySheet&, State& page) {
        for (int id : {State::IDC_METRIC, State::IDC_DMS, State::IDC_POLAR, State::IDC_DDMMYY, State::IDC_CAD_OFF})
            PressButton(&page, id);
        Type(&page, State::IDC_FONT_SIZE, "150");
        PressButton(&page, State::IDC_UPDATE);
        return IDCANCEL;
    });
    EXPECT_EQ(messages, std::vector<CString>{CMainWndSystemCommands::kFontRestartText});
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Metric));
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::DMS));
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::Polar));
    EXPECT_EQ(dateOrder, 1);
    EXPECT_EQ(systemState.displayOn, 1);
    for (const char* key : {"uom", "dms", "pol", "date format", "Display", "Dspl font size", "default settings"})
        EXPECT_EQ(ProfileText("SYSTEM SETTINGS", key), CString("<missing>")) << key;
    // These are not reset by TearDown and would change the output of later tests. The metric bit
    // is left to TearDown, which clears it.
    systemState.generalFlags.SetBits(Bitflags::DMS | Bitflags::Polar, false);
    dateOrder = 0;
    systemState.displayOn = 0;
}

TEST_F(OptionPagesTest, AnotherFontSizeIsStoredWithTheRestartNote) {
    OnPage<State>(kStatePage, [&](CPropertySheet&, State& page) {
        Type(&page, State::IDC_FONT_SIZE, "180");
        // Typing a size does not mark the page as changed, yet OK stores it: the page compares the
        // size itself and does not go by the mark.
        EXPECT_FALSE(page.IsModified());
        return IDOK;
    });
    EXPECT_EQ(messages, std::vector<CString>{CMainWndSystemCommands::kFontRestartText});
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "Dspl font size", -1), 180);
}

TEST_F(OptionPagesTest, TheRobotHealthySwitchIsStoredOnOkOnly) {
    cmmHealthy = false;
    // Cancel comes first, so that its pass can still find the key missing; the OK pass writes it.
    for (int button : {IDCANCEL, IDOK}) {
        OnPage<Io>(kIoPage, [&](CPropertySheet&, Io& page) {
            // In the second pass this also shows that the cancelled press did not reach the
            // switch.
            EXPECT_FALSE(Checked(&page, Io::IDC_HEALTHY));
            PressButton(&page, Io::IDC_HEALTHY);
            EXPECT_TRUE(page.IsModified());
            return button;
        });
        EXPECT_EQ(cmmHealthy, button == IDOK);
        EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "CMM Healthy"), button == IDOK ? CString("1") : CString("<missing>"));
    }
    // Opened once more to see the stored switch read back into the box.
    OnPage<Io>(kIoPage, [&](CPropertySheet&, Io& page) {
        EXPECT_TRUE(Checked(&page, Io::IDC_HEALTHY));
        return IDCANCEL;
    });
    cmmHealthy = false;
}

// Each button has its own colour and its own set of custom colours. The dialog's OK stores both at
// once, while a cancelled dialog stores neither; the page itself is never marked as changed and is
// cancelled in each pass.
TEST_F(OptionPagesTest, EachColourButtonOpensOnItsColourAndItsOwnCustomColours) {
    CGraphicWin& graphics = m_frame->m_GraphicWin;
    // Colour parts are fractions of 255 and are cut, not rounded: 0.5 gives 127. Red 255 and green
    // 127 make 127 * 256 + 255 = 32767, the value the first case expects the dialog to open with.
    const float solid[3] = {1.0f, 0.5f, 0.0f};
    std::copy(solid, solid + 3, graphics.m_FeatureColor);
    // A copy, to show later that the cancelled dialog left the wire colour alone.
    const float wire[3] = {graphics.m_WireColor[0], graphics.m_WireColor[1], graphics.m_WireColor[2]};
    COrnvikApp::WriteProfileDouble("Graphic Settings", "CC 3", 255.0);
    COrnvikApp::WriteProfileDouble("Graphic Settings", "CC 7", -5.0);  // damaged: opens white
    const struct {
        int button;
        COLORREF opened;
        INT_PTR answer;
        COLORREF chosen;
        const char* section;
        const char* customKey;  // of slot 5
    } cases[] = {
        {Color::IDC_SOLID, 32767, IDOK, RGB(0, 255, 0), "Graphic Settings", "CC 5"},
        {Color::IDC_WIREFRAME, Color::ToColorRef(wire), IDCANCEL, RGB(9, 9, 9), "Graphic Settings", "WireFrameColor CC 5"},
        {Color::IDC_BACKGROUND, 0, IDOK, RGB(255, 0, 0), "Graphic Settings", "BkCC 5"},
        {Color::IDC_VP_TARGET, 65280, IDOK, RGB(0, 0, 255), "VP", "BkCC 5"},
    };
    for (const auto& c : cases) {
        // Filled in while the dialog is open and compared after the sheet has closed.
        COLORREF opened = 0, slot3 = 0, slot5 = 0, slot7 = 0;
        DWORD flags = 0;
        answer = [&](CModalRequest& r) -> INT_PTR {
            auto* dlg = dynamic_cast<CColorDialog*>(r.window);
            EXPECT_NE(dlg, nullptr);
            if (!dlg) return IDCANCEL;
            opened = dlg->GetColor();
            flags = dlg->m_cc.Flags;
            slot3 = dlg->m_cc.lpCustColors[3];
            slot5 = dlg->m_cc.lpCustColors[5];
            slot7 = dlg->m_cc.lpCustColors[7];
            dlg->m_cc.lpCustColors[5] = 0x7F000080;  // the dialog's high bits are not stored
            dlg->SetCurrentColor(c.chosen);
            return c.answer;
        };
        OnPage<Color>(kColorPage, [&](CPropertySheet&, Color& page) {
            PressButton(&page, c.button);
            EXPECT_FALSE(page.IsModified());
            return IDCANCEL;
        });
        EXPECT_EQ(opened, c.opened) << c.button;
        EXPECT_TRUE(flags & CC_FULLOPEN);
        // The 255 stored under "CC 3" belongs to the set of the solid colour alone; the other
        // buttons find this slot unset.
        EXPECT_EQ(slot3, c.button == Color::IDC_SOLID ? COLORREF(255) : Color::kUnsetCustomColor) << c.button;
        // Unset each time, although the dialogs before changed their own slot 5: the sets do not
        // share their keys.
        EXPECT_EQ(slot5, Color::kUnsetCustomColor) << c.button;
        EXPECT_EQ(slot7, Color::kUnsetCustomColor) << c.button;
        // 0x80 is 128, the part of the changed slot that is kept. After Cancel the key is absent,
        // so the default of -1 comes back.
        EXPECT_EQ(COrnvikApp::GetProfileDouble(c.section, c.customKey, -1.0), c.answer == IDOK ? 128.0 : -1.0) << c.button;
    }
    EXPECT_EQ(graphics.m_FeatureColor[0], 0.0f);
    EXPECT_EQ(graphics.m_FeatureColor[1], 1.0f);
    EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("Graphic Settings", "G", 0.0), 1.0);
    EXPECT_TRUE(std::equal(wire, wire + 3, graphics.m_WireColor));
    EXPECT_EQ(ProfileText("Graphic Settings", "Wireframe R"), CString("<missing>"));
    EXPECT_EQ(graphics.m_BackColor[0], 1.0f);
    // The fifth character of the key is the letter of the colour part. Pure red was chosen, so R
    // is 1 and the other two are 0.
    for (const char* key : {"BackR", "BackG", "BackB"})
        EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("Graphic Settings", key, -1.0), key[4] == 'R' ? 1.0 : 0.0) << key;
    // This colour is stored as one number instead of three fractions: blue alone is 255 * 65536 =
    // 16711680.
    EXPECT_DOUBLE_EQ(COrnvikApp::GetProfileDouble("VP", "VP On Target", 0.0), double(RGB(0, 0, 255)));
}

// Both ends of the ranges are allowed: 1 and 180 for the angle, and 10 as the largest point size.
// A value outside is refused with the range in the message, and a text with the message for a
// missing number. In either case the page and the old value stay.
TEST_F(OptionPagesTest, TheSnapAngleAndPointSizeAreKeptInTheirRanges) {
    const CString snapRange = AfxFormatStringId(AFX_IDP_PARSE_INT_RANGE, 1, 180);
    const struct {
        int field;
        const char* typed;
        CString refusal;  // empty: accepted
    } cases[] = {{Gr::IDC_SNAP_ANGLE, "0", snapRange},
                 {Gr::IDC_SNAP_ANGLE, "181", snapRange},
                 {Gr::IDC_SNAP_ANGLE, "x", AfxLoadString(AFX_IDP_PARSE_INT)},
                 {Gr::IDC_SNAP_ANGLE, "1", ""},
                 {Gr::IDC_SNAP_ANGLE, "180", ""},
                 {Gr::IDC_POINT_SIZE, "11", AfxFormatStringId(AFX_IDP_PARSE_INT_RANGE, 1, 10)},
                 {Gr::IDC_POINT_SIZE, "10", ""}};
    for (const auto& c : cases) {
        // Put back before each case, because an accepted one writes its value into the profile and
        // the graphics window.
        AfxGetProfile().WriteProfileInt("Graphic Settings", "Snap Angle", 15);
        AfxGetProfile().WriteProfileInt("Graphic Settings", "Point Size", 1);
        m_frame->m_GraphicWin.m_SnapAngle = 15.0;
        m_frame->m_GraphicWin.m_PointSize = 1;
        const bool accepted = c.refusal.IsEmpty();
        messages.clear();
        OnPage<Gr>(kGrPage, [&](CPropertySheet& sheet, Gr& page) {
            Type(&page, c.field, c.typed);
            // OK is pressed here instead of being returned, since its effect has to be looked at
            // while the sheet may still be open. If it was accepted the sheet is gone, and OnPage
            // then leaves out the Cancel.
            PressButton(&sheet, IDOK);
            if (!accepted) {
                EXPECT_EQ(sheet.GetActivePage(), &page) << c.typed;
                EXPECT_TRUE(HasFocus(&sheet, page.GetDlgItem(c.field))) << c.typed;
            }
            return IDCANCEL;
        });
        EXPECT_EQ(messages, accepted ? std::vector<CString>{} : std::vector<CString>{c.refusal}) << c.typed;
        const bool snap = c.field == Gr::IDC_SNAP_ANGLE;
        // An accepted value is stored with the digits that were typed; after a refusal the
        // starting value is still there.
        EXPECT_EQ(ProfileText("Graphic Settings", snap ? "Snap Angle" : "Point Size"),
                  accepted ? CString(c.typed) : CString(snap ? "15" : "1")) << c.typed;
        if (snap) EXPECT_EQ(m_frame->m_GraphicWin.m_SnapAngle, accepted ? atof(c.typed) : 15.0) << c.typed;
        else EXPECT_EQ(m_frame->m_GraphicWin.m_PointSize, accepted ? atoi(c.typed) : 1) << c.typed;
    }
}

// Leaving the page with quick zooms cleared switches both flags off in memory. The flag word in
// the profile still carries the enlarged-graphics bit, and just the quick-zoom bit is gone from
// it.
TEST_F(OptionPagesTest, ClearingQuickZoomsEndsTheEnlargedGraphicsInMemoryOnly) {
    systemState.machineFlags.SetBits(CMMflags::QuickZooms | CMMflags::OnGraphic, true);
    COrnvikApp::WriteProfileBool("SYSTEM SETTINGS", "Quick Zooms", true);
    OnPage<Gr>(kGrPage, [&](CPropertySheet& sheet, Gr& page) {
        EXPECT_EQ(page.ToolTips().GetToolText(page.GetDlgItem(Gr::IDC_QUICK_ZOOMS)),
                  CString("(de)Activates the Quick Zoom feature for the Graphic display."));
        EXPECT_EQ(Read(&page, Gr::IDC_WIRE), CString("Add Wire Frame to Solids"));
        EXPECT_TRUE(Checked(&page, Gr::IDC_QUICK_ZOOMS));
        PressButton(&page, Gr::IDC_QUICK_ZOOMS);
        EXPECT_TRUE(page.IsModified());
        sheet.SetActivePage(0);
        return IDCANCEL;
    });
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::QuickZooms));
    EXPECT_FALSE(systemState.machineFlags.TestBits(CMMflags::OnGraphic));
    const DWORD stored = DWORD(COrnvikApp::GetProfileDouble("SYSTEM SETTINGS", "cflags", 0.0));
    // The mask keeps the two bits in question. Equality with one of them states that it is set and
    // the other is not.
    EXPECT_EQ(stored & (CMMflags::QuickZooms | CMMflags::OnGraphic), DWORD(CMMflags::OnGraphic));
    EXPECT_EQ(ProfileText("SYSTEM SETTINGS", "Quick Zooms"), CString("0"));
}

// The controls take effect when the page is left, while the sheet is still open, and the Cancel
// afterwards does not take them back. The checks on the window therefore stand inside the callback
// and those on the profile after it.
TEST_F(OptionPagesTest, TheGraphicControlsReachTheGraphicsWindowWhenThePageIsLeft) {
    CGraphicWin& graphics = m_frame->m_GraphicWin;
    OnPage<Gr>(kGrPage, [&](CPropertySheet& sheet, Gr& page) {
        EXPECT_TRUE(Checked(&page, Gr::IDC_CURSOR_ARROW));
        EXPECT_FALSE(page.IsModified());
        PressButton(&page, Gr::IDC_CURSOR_HAND);
        // Choosing a cursor does not mark the page as changed, but the choice is stored all the
        // same, as 2.
        EXPECT_FALSE(page.IsModified());
        for (int id : {Gr::IDC_DATA_CLOUD, Gr::IDC_WIRE, Gr::IDC_AUTO_ZOOM}) PressButton(&page, id);
        Type(&page, Gr::IDC_POINT_SIZE, "4");
        sheet.SetActivePage(0);
        EXPECT_TRUE(graphics.m_bDataCloud);
        EXPECT_EQ(graphics.m_bWire, 1);
        EXPECT_EQ(graphics.m_bAutoZoom, 1);
        EXPECT_EQ(graphics.m_PointSize, 4);
        EXPECT_EQ(graphics.m_PickBox, 16);
        EXPECT_EQ(graphics.GetSafeHwnd()->cursor().shape(), Qt::PointingHandCursor);
        return IDCANCEL;
    });
    for (const char* key : {"Data Cloud", "wire", "AutoZoom"}) EXPECT_EQ(ProfileText("Graphic Settings", key), CString("1")) << key;
    EXPECT_EQ(ProfileText("Graphic Settings", "Cursor"), CString("2"));
    EXPECT_EQ(ProfileText("Graphic Settings", "Point Size"), CString("4"));
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "default page", -1), kGrPage);
}

// F9, the "Tolerance Codes" tab, the percentages as the operator types them, and OK.
TEST_F(OptionPagesTest, TheToleranceCodesKeepTheirOrderWithinAHundredPercent) {
    using Codes = CTolCodeOptions;
    // Each code may not be below the one before, and equal values are allowed: 70, 80, 80 passes.
    // Refused are a falling order (60 after 70), a value above 100, a value below 0, and text such
    // as "7o", which has a letter in place of the zero.
    const struct {
        const char *a, *b, *c;
        bool accepted;
    } cases[] = {{"70", "80", "80", true}, {"70", "60", "90", false}, {"70", "80", "101", false},
                 {"-1", "80", "90", false}, {"7o", "80", "90", false}};
    for (const auto& c : cases) {
        // 85 differs from each value typed for this code and from its default of 80, so a refused
        // case shows clearly that nothing was stored.
        AfxGetProfile().WriteProfileDouble("TOLERANCE", "Code B", 85.0);
        bool found = false;
        // Any request other than the sheet is a failure here: the page reports its errors in a
        // note of its own and must not open a message box.
        CModalResponderScope responder([&](CModalRequest& r) -> INT_PTR {
            auto* sheet = dynamic_cast<MyDefaultSheet*>(r.window);
            EXPECT_NE(sheet, nullptr) << r.Describe();
            if (!sheet) return IDOK;
            Codes* page = nullptr;
            // The page is looked up by its type, as its position is not among the constants above.
            // The loop stops at the first match.
            for (int i = 0; i < sheet->GetPageCount() && !page; ++i)
                if ((page = dynamic_cast<Codes*>(sheet->GetPage(i)))) { EXPECT_TRUE(sheet->SetActivePage(i)); }
            found = page != nullptr;
            if (!page) return IDCANCEL;
            EXPECT_EQ(page->GetCaption(), CString("Tolerance Codes"));
            EXPECT_EQ(Read(page, Codes::IDC_CODE_B), CString("85.0"));
            Type(page, Codes::IDC_CODE_A, c.a);
            Type(page, Codes::IDC_CODE_B, c.b);
            Type(page, Codes::IDC_CODE_C, c.c);
            PressButton(sheet, IDOK);
            // An accepted page lets the sheet end; its store is checked below.
            if (c.accepted) return IDOK;
            EXPECT_EQ(Read(page, Codes::IDC_NOTE), AfxLoadString(Codes::IDS_OUT_OF_RANGE)) << c.b << " " << c.c;
            EXPECT_EQ(sheet->GetActivePage(), page);
            // Reset fills in 70, 80 and 90 and is then cancelled, so the 85 in the profile must
            // outlive it as well.
            PressButton(page, Codes::IDC_RESET);
            EXPECT_EQ(Read(page, Codes::IDC_CODE_A), CString("70.0"));
            EXPECT_EQ(Read(page, Codes::IDC_CODE_B), CString("80.0"));
            EXPECT_EQ(Read(page, Codes::IDC_CODE_C), CString("90.0"));
            PressButton(sheet, IDCANCEL);
            return IDCANCEL;
        });
        QTest::keyClick(m_frame->GetSafeHwnd(), Qt::Key_F9);
        AfxPumpUntilIdle();
        // Set inside the responder. Without this check a sheet that never opened, or one without
        // the page, would leave the refused cases looking correct.
        EXPECT_TRUE(found);
        const double b = AfxGetProfile().GetProfileDouble("TOLERANCE", "Code B", 0.0);
        EXPECT_EQ(b, c.accepted ? 80.0 : 85.0) << c.b;
    }
}
