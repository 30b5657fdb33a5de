// The part-program library's dialog, opened from "ORN-Plus" › "Libraries..." and by Ctrl+L as the operator
// opens it: its tabs, the sorted entry lists, the entry commands, the drags between tabs, Close and Cancel.
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTabBar>
#include <functional>
#include <memory>
#include "framework/core/paths.h"
#include "framework/gui/controls.h"
#include "framework/gui/modal.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/program/librarydialog.h"
#include "ornvik/program/offsetdialog.h"
#include "ornvik/program/selectrangedlg.h"
#include "ornvik/program/tests/libraryrecords.h"
#include "ornvik/ui/librarydragblock.h"
#include "apptest.h"
#include "operator.h"

namespace {
using D = CLibraryDialog;

// An entry of the name with a circle and a plane.
CObList* Entry(const CString& name) {
    // The header goes in first and the features after it, so an entry of two features is a list of
    // three records; the page reads name and description from that header.
    auto* entry = new CObList;
    entry->AddTail(Header(name, 1798400000.0));
    entry->AddTail(Feature(kKindCircle, 1, 1));
    entry->AddTail(Feature(kKindPlane, 2, 2));
    return entry;
}

// The names of a page's entries, and of its rows, in order.
std::vector<CString> EntryNames(const CLibraryPage& page) {
    // Read through the page's entries, not through its list control. Tests compare the result with
    // RowTexts, because the commands address an entry by its row number and both sequences must
    // stay in step.
    std::vector<CString> names;
    for (int row = 0; row < page.GetEntryCount(); ++row) names.push_back(page.GetEntryName(row));
    return names;
}
// Read from column 0 of the list control, so it shows what the operator sees even where that no
// longer matches the entries behind it.
std::vector<CString> RowTexts(CLibraryPage& page) {
    std::vector<CString> texts;
    for (int row = 0; row < page.GetList().GetItemCount(); ++row) texts.push_back(page.GetList().GetItemText(row, 0));
    return texts;
}

// isVisibleTo asks whether the control would show if the dialog itself were shown, so the answer
// does not depend on the dialog being on screen. A control that does not exist counts as not
// visible.
bool Visible(const CWnd& wnd, int id) {
    const CWnd* control = wnd.GetDlgItem(id);
    return control && control->GetSafeHwnd() && control->GetSafeHwnd()->isVisibleTo(wnd.GetSafeHwnd());
}
// Qt reports a widget as disabled when one of its parents is disabled, and a missing control gives
// false too, so a false here does not by itself prove that the button was greyed.
bool Enabled(const CWnd& wnd, int id) {
    const CWnd* control = wnd.GetDlgItem(id);
    return control && control->GetSafeHwnd() && control->GetSafeHwnd()->isEnabled();
}

// Replaces the selection instead of adding to it. The click handler is called by hand after the
// item states are set, since the tests look at the Delete and Insert buttons right afterwards.
void Select(CLibraryPage& page, std::initializer_list<int> rows) {
    page.DeselectAll();
    for (int row : rows) page.GetList().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    page.OnListClick(nullptr, nullptr);
}

// sendEvent delivers at once and does not take the event over, so the event may live on the stack
// and the effects can be checked on return. Only the press is sent, without a release.
void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

class LibraryDialogTest : public AppTest {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests may use m_frame
    // without checking it.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
    }
    // A library whose tabs hold entries of these names, written as Close writes it.
    void StoreLibrary(const std::vector<std::pair<CString, std::vector<CString>>>& tabs) {
        // The tabs are built in memory in the order given, each with a page of its own, and
        // nothing reaches the disk before SaveIndex.
        CLibraryIndex index;
        for (const auto& [caption, names] : tabs) {
            index.tabs.push_back({caption, std::make_unique<CLibraryPage>()});
            for (const CString& name : names) index.tabs.back().page->InsertEntryAt(name, Entry(name));
        }
        // This ASSERT leaves only the helper; the calling test carries on and would then see a
        // library that was not stored.
        ASSERT_TRUE(index.SaveIndex());
    }
    // The library as the next opening reads it: "tab: entry, entry" a line.
    static CString StoredLibrary() {
        // A fresh index is loaded from disk, so the text shows what was really saved and not what
        // a dialog still held. A tab without entries gives just its caption and colon, as in
        // "Bores:".
        CLibraryIndex index;
        index.LoadIndex();
        CString text;
        for (const CLibraryTab& tab : index.tabs) {
            text += tab.caption + ":";
            for (const CString& name : EntryNames(*tab.page)) text += " " + name;
            text += "\n";
        }
        return text;
    }
    // The dialog through the main window's command (or the key), handed to use; message boxes are noted and
    // answered in turn (OK when none is left), the range dialog goes to range. The dialog's own end code.
    void Open(const std::function<void(D&)>& use, std::vector<int> answers = {},
              const std::function<INT_PTR(CSelectRangeDlg&)>& range = nullptr, bool byKey = false) {
        // One responder serves every modal window that comes up while the scope lives, nested ones
        // included: View or Extract calls it again for the range dialog while use is still running
        // for the library dialog.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                m_messages.push_back(r.text);
                if (answers.empty()) return IDOK;
                const int answer = answers.front();
                // Each message box uses up one answer from the front, so {IDNO, IDYES} refuses the
                // first question and accepts the second. The lambda works on Open's own copy by
                // reference, which lets the check at the end see what is left.
                answers.erase(answers.begin());
                return answer;
            }
            // The offset question of an insertion is only counted and then cancelled, so pressing
            // Insert in these tests shows that the insertion was reached without going through
            // with it.
            if (dynamic_cast<COffsetDialog*>(r.window)) {
                ++m_offsetsAsked;
                return IDCANCEL;
            }
            // A range dialog in a test that passed no range handler is a failure, not something to
            // be dismissed silently.
            if (auto* select = dynamic_cast<CSelectRangeDlg*>(r.window)) {
                if (range) return range(*select);
                ADD_FAILURE() << "range dialog not expected";
                return IDCANCEL;
            }
            auto* dialog = dynamic_cast<D*>(r.window);
            if (!dialog) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            // use works on the open dialog. The pump afterwards lets messages still queued by its
            // button presses be handled before the responder returns.
            use(*dialog);
            AfxPumpUntilIdle();
            return IDCANCEL;
        });
        // Brings the menu items up to date first, because the grayed state is checked below before
        // the command is sent.
        m_frame->UpdateCmdUI();
        if (byKey) {
            // The key goes to the client widget, not to the frame, so the shortcut has to work
            // from where the operator's focus would be.
            PressKey(m_frame->GetClientWidget(), Qt::Key_L, Qt::ControlModifier);
        } else {
            // The command is found by its menu text and then compared with the expected id, so a
            // changed caption and a changed id both show up.
            const UINT id = MenuCommandByText(m_frame->GetMenu(), "&Libraries...");
            EXPECT_EQ(id, UINT(CProgramPart::ID_LIBRARIES));
            EXPECT_EQ(m_frame->GetMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u);
            m_frame->SendMessage(WM_COMMAND, id);
        }
        // Leftover answers mean that fewer message boxes appeared than the test counted on.
        EXPECT_TRUE(answers.empty()) << "questions not asked";
    }
    static CTabCtrl& Tabs(D& dlg) { return *dlg.GetTabs(); }
    // Looks the page up anew at each call, so after a tab is deleted a number means the tab now at
    // that place. A reference kept from before belongs to the old page.
    static CLibraryPage& Page(D& dlg, int tab) { return *dlg.GetIndex().tabs[size_t(tab)].page; }
    // Taken from the tab bar widget and not from the index, so it proves that a new name has
    // reached the screen.
    static CString Caption(D& dlg, int tab) {
        return CString(static_cast<QTabBar*>(Tabs(dlg).GetSafeHwnd())->tabText(tab).toUtf8().toStdString());
    }
    // Plays a whole naming: the button brings up the name field, the text is typed and Return goes
    // to the field itself. It serves New and Modify alike; the button decides whether a tab is
    // added or the current one renamed.
    static void Name(D& dlg, const char* button, const char* name) {
        ASSERT_TRUE(PressCaption(&dlg, button));
        Type(&dlg, D::IDC_TAB_NAME, name);
        PressKey(dlg.GetDlgItem(D::IDC_TAB_NAME)->GetSafeHwnd(), Qt::Key_Return);
    }

    std::vector<CString> m_messages;
    int m_offsetsAsked = 0;
};
}  // namespace

TEST_F(LibraryDialogTest, TheMenuAndCtrlLOpenTheLibraryWithItsDefaultTabWhenThereIsNoIndex) {
    int opened = 0;
    // Runs once for the menu and once for the key. Both openings end in Cancel, so the second
    // again starts without an index and must see the same default tab.
    auto check = [&](D& dlg) {
        ++opened;
        // An ASSERT inside a lambda leaves only the lambda, so the count of openings is raised
        // before it.
        ASSERT_EQ(Tabs(dlg).GetItemCount(), 1);
        EXPECT_EQ(Caption(dlg, 0), "General");
        CLibraryPage& page = Page(dlg, 0);
        ASSERT_TRUE(page.IsWindow());
        EXPECT_TRUE(page.GetSafeHwnd()->isVisibleTo(dlg.GetSafeHwnd()));
        EXPECT_EQ(page.GetList().GetHeaderCtrl()->GetItemCount(), 2);
        EXPECT_FALSE(Enabled(dlg, D::IDC_DELETE)) << "nothing selected";
        EXPECT_FALSE(Enabled(dlg, D::IDC_INSERT));
        for (int id : {D::IDC_VIEW, D::IDC_MOVE, D::IDC_EXTRACT, D::IDC_NEW_TAB, D::IDC_DELETE_TAB, D::IDC_MODIFY_TAB,
                       D::IDC_CLOSE})
            EXPECT_TRUE(Enabled(dlg, id)) << id;
        EXPECT_FALSE(Visible(dlg, D::IDC_TAB_NAME));
        EXPECT_FALSE(Visible(dlg, D::IDC_TAB_PROMPT));
    };
    Open(check);
    Open(check, {}, nullptr, true);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(m_messages.empty()) << "a missing index is no error";
    EXPECT_FALSE(FileExists(CLibraryIndex::IndexPath())) << "Cancel wrote nothing";
}

TEST_F(LibraryDialogTest, ATabIsNamedByTypingAndEnterAndAnythingElseCancelsTheNaming) {
    Open([&](D& dlg) {
        Name(dlg, "&New", "Housings");
        ASSERT_EQ(Tabs(dlg).GetItemCount(), 2);
        EXPECT_EQ(Caption(dlg, 1), "Housings");
        EXPECT_EQ(Tabs(dlg).GetCurSel(), 1);
        // Compared by address: the page the commands will work on has to be the one of the
        // selected tab.
        EXPECT_EQ(dlg.GetCurrentPage(), &Page(dlg, 1));
        EXPECT_TRUE(Page(dlg, 1).GetSafeHwnd()->isVisibleTo(dlg.GetSafeHwnd()));
        EXPECT_FALSE(Page(dlg, 0).GetSafeHwnd()->isVisibleTo(dlg.GetSafeHwnd()));
        EXPECT_EQ(Page(dlg, 1).GetList().GetItemCount(), 0);
        EXPECT_FALSE(Visible(dlg, D::IDC_TAB_NAME));
        // OK can be pressed only while a tab is being named; once New is pressed again below, it
        // is enabled.
        EXPECT_FALSE(Enabled(dlg, IDOK));
        EXPECT_EQ(dlg.GetMode(), D::kNoNaming);

        // A click elsewhere takes the focus from the name: nothing is added.
        ASSERT_TRUE(PressCaption(&dlg, "&New"));
        EXPECT_TRUE(Visible(dlg, D::IDC_TAB_NAME));
        EXPECT_EQ(Read(&dlg, D::IDC_TAB_PROMPT), "Enter name for tab:");
        EXPECT_TRUE(Enabled(dlg, IDOK));
        Type(&dlg, D::IDC_TAB_NAME, "Pins");
        // The loss of focus is sent as an event of its own, after "Pins" has been typed but not
        // confirmed. Return then goes to the dialog, and the typed name must not turn into a tab.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(dlg.GetDlgItem(D::IDC_TAB_NAME)->GetSafeHwnd(), &out);
        EXPECT_EQ(dlg.GetMode(), D::kNoNaming);
        EXPECT_FALSE(Visible(dlg, D::IDC_TAB_NAME));
        PressKey(dlg.GetSafeHwnd(), Qt::Key_Return);
        EXPECT_EQ(Tabs(dlg).GetItemCount(), 2);

        // Escape while naming ends the naming, not the dialog; an empty name adds nothing.
        ASSERT_TRUE(PressCaption(&dlg, "&New"));
        dlg.OnCancel();
        EXPECT_EQ(dlg.GetMode(), D::kNoNaming);
        // -1 means that the dialog has not been ended, so this Cancel was spent on the naming
        // alone.
        EXPECT_EQ(dlg.GetModalResult(), -1);
        Name(dlg, "&New", "");
        EXPECT_EQ(Tabs(dlg).GetItemCount(), 2);

        // The current tab is still number 1, as none of the abandoned namings moved the selection,
        // so Modify turns "Housings" into "Bores".
        Name(dlg, "M&odify", "Bores");
        EXPECT_EQ(Caption(dlg, 1), "Bores");
        EXPECT_TRUE(PressCaption(&dlg, "&Close"));
    });
    EXPECT_EQ(StoredLibrary(), "General:\nBores:\n");
}

TEST_F(LibraryDialogTest, TheLastTabCannotGoAndATabWithEntriesGoesOnlyWhenTheUserSaysYes) {
    StoreLibrary({{"General", {}}, {"Housings", {"Bore"}}, {"Pins", {}}});
    Open([&](D& dlg) {
        ASSERT_EQ(Tabs(dlg).GetItemCount(), 3);
        // SetCurSel only moves the selection of the control and sends no change notification, so
        // the handler is called by hand to make the dialog switch its page.
        Tabs(dlg).SetCurSel(1);
        dlg.OnTabSelChange(nullptr, nullptr);
        EXPECT_TRUE(PressCaption(&dlg, "De&lete"));  // No
        EXPECT_EQ(Tabs(dlg).GetItemCount(), 3);
        EXPECT_TRUE(PressCaption(&dlg, "De&lete"));  // Yes
        ASSERT_EQ(Tabs(dlg).GetItemCount(), 2);
        // "Pins" moves from place 2 to place 1 when "Housings" goes, while the selection falls
        // back to 0, "General".
        EXPECT_EQ(Caption(dlg, 1), "Pins");
        EXPECT_EQ(Tabs(dlg).GetCurSel(), 0) << "the tab before it";
        EXPECT_EQ(dlg.GetCurrentPage(), &Page(dlg, 0));
        EXPECT_TRUE(Page(dlg, 0).GetSafeHwnd()->isVisibleTo(dlg.GetSafeHwnd()));
        EXPECT_TRUE(PressCaption(&dlg, "De&lete"));  // an empty tab goes without a question
        // The two answers are used up by now, so this box gets the default OK. It is a refusal and
        // no question: the tab count stays 1.
        EXPECT_TRUE(PressCaption(&dlg, "De&lete"));  // the only one left
        EXPECT_EQ(Tabs(dlg).GetItemCount(), 1);
        EXPECT_EQ(Caption(dlg, 0), "Pins");
        EXPECT_TRUE(PressCaption(&dlg, "&Close"));
    }, {IDNO, IDYES});
    EXPECT_EQ(m_messages, (std::vector<CString>{"This tab still contains libraries.\nProceed with deletion?",
                                                "This tab still contains libraries.\nProceed with deletion?",
                                                "Warning! There are no features compatible with your request!"}));
    EXPECT_EQ(StoredLibrary(), "Pins:\n");
}

TEST_F(LibraryDialogTest, RowsAreSortedAsTheirEntriesAndTwoAdjacentSelectedEntriesAreDeletedTogether) {
    // The mixed case is deliberate: an order by character code would put "Bore" and "Cone" before
    // "axle", while the expected order ignores case.
    StoreLibrary({{"General", {"pin", "Bore", "axle", "Cone"}}});
    Open([&](D& dlg) {
        CLibraryPage& page = Page(dlg, 0);
        EXPECT_EQ(RowTexts(page), (std::vector<CString>{"axle", "Bore", "Cone", "pin"}));
        EXPECT_EQ(EntryNames(page), RowTexts(page));
        PressKey(page.GetList().GetSafeHwnd(), Qt::Key_Escape);
        EXPECT_EQ(dlg.GetModalResult(), -1) << "Escape in a page does nothing";
        Select(page, {1});
        EXPECT_TRUE(Enabled(dlg, D::IDC_DELETE));
        EXPECT_TRUE(Enabled(dlg, D::IDC_INSERT));
        Select(page, {1, 2});
        EXPECT_TRUE(Enabled(dlg, D::IDC_DELETE));
        EXPECT_FALSE(Enabled(dlg, D::IDC_INSERT)) << "Insert takes one entry";
        // After row 1 is gone, the entry of row 2 has moved up to row 1. A deletion that kept
        // counting upwards would leave "Cone" or take "pin" instead.
        EXPECT_TRUE(PressCaption(&dlg, "&Delete"));
        EXPECT_EQ(RowTexts(page), (std::vector<CString>{"axle", "pin"}));
        EXPECT_EQ(EntryNames(page), RowTexts(page));
        EXPECT_FALSE(Enabled(dlg, D::IDC_DELETE));
        EXPECT_TRUE(PressCaption(&dlg, "&Close"));
    });
    EXPECT_TRUE(m_messages.empty()) << "deleting entries asks nothing";
    EXPECT_EQ(StoredLibrary(), "General: axle pin\n");
}

TEST_F(LibraryDialogTest, ViewRenamesTheEntryButNotItsLabelAndTheNextOpeningSortsByTheNewName) {
    StoreLibrary({{"General", {"Alpha", "Beta"}}});
    // Runs in place of the operator while View has the range dialog open, so it sees the name as
    // it was before the change.
    auto rename = [](CSelectRangeDlg& range) -> INT_PTR {
        EXPECT_EQ(Read(&range, IDOK), "&Update");
        EXPECT_EQ(Read(&range, CSelectRangeDlg::IDC_NAME), "Alpha");
        EXPECT_EQ(range.GetList().GetItemCount(), 2) << "the entry's numbered records";
        Type(&range, CSelectRangeDlg::IDC_NAME, "Zeta");
        range.OnOK();
        return IDOK;
    };
    Open([&](D& dlg) {
        CLibraryPage& page = Page(dlg, 0);
        Select(page, {0});
        EXPECT_TRUE(PressCaption(&dlg, "&View"));
        // The row is renamed where it stands; the list is not sorted again while the dialog is
        // open, so "Zeta" still comes before "Beta".
        EXPECT_EQ(RowTexts(page), (std::vector<CString>{"Zeta", "Beta"}));
        // The header carries two names: the step text, which View changes, and the description,
        // which has to stay.
        const ent_tp* header = page.GetEntryHeader(0);
        EXPECT_EQ(header->GetStepText(), "Zeta");
        EXPECT_EQ(header->description, "Alpha") << "links still find the entry";
        EXPECT_TRUE(PressCaption(&dlg, "&Close"));
    }, {}, rename);
    Open([&](D& dlg) {
        CLibraryPage& page = Page(dlg, 0);
        EXPECT_EQ(RowTexts(page), (std::vector<CString>{"Beta", "Zeta"}));
        EXPECT_EQ(EntryNames(page), RowTexts(page));
        // The renamed entry now comes second although its description is still "Alpha", which
        // would sort first; so the order follows the step text.
        EXPECT_EQ(page.GetEntryHeader(1)->description, "Alpha");
        EXPECT_EQ(page.GetEntryHeader(0)->description, "Beta");
        // Without a selected entry the range dialog closes at once.
        page.DeselectAll();
        EXPECT_TRUE(PressCaption(&dlg, "&View"));
        EXPECT_EQ(RowTexts(page), (std::vector<CString>{"Beta", "Zeta"}));
    }, {}, [](CSelectRangeDlg&) -> INT_PTR {
        ADD_FAILURE() << "the range dialog should have closed by itself";
        return IDCANCEL;
    });
}

TEST_F(LibraryDialogTest, AnEntryDraggedOntoAnotherTabMovesThereButNotOntoItsOwnTabOrAsACopy) {
    StoreLibrary({{"General", {"Bore", "Pin", "Slot"}}, {"Housings", {}}});
    Open([&](D& dlg) {
        CLibraryPage& general = Page(dlg, 0);
        CLibraryPage& housings = Page(dlg, 1);
        QTabBar* bar = static_cast<QTabBar*>(Tabs(dlg).GetSafeHwnd());
        // Gives the middle of a tab in the tab bar's own coordinates, the point by which the drop
        // target finds out which tab is meant.
        auto on = [&](int tab) {
            const QPoint p = bar->tabRect(tab).center();
            return CPoint(p.x(), p.y());
        };
        QWidget* list = general.GetList().GetSafeHwnd();
        CTabOleDropTarget& target = dlg.GetDropTarget();

        // Rows 0 and 2 are not adjacent, so the move has to leave "Pin" between them untouched.
        Select(general, {0, 2});
        // Kept to compare by address after the move; it is never read through.
        const CObList* bore = general.GetEntry(0);
        // The test owns the data and hands out only a plain pointer, so the same drag can be
        // offered again after each refused drop.
        std::unique_ptr<QMimeData> data(MakeLibraryMimeData(general.SelectedDragBlock()));
        // Onto its own tab, and with Ctrl held, the drop is refused.
        EXPECT_EQ(target.OnDragEnter(&Tabs(dlg), data.get(), list, 0, on(0)), DROPEFFECT_NONE);
        EXPECT_FALSE(target.OnDrop(&Tabs(dlg), data.get(), list, DROPEFFECT_MOVE, on(0)));
        // Entering with Ctrl held still reports a copy; it is the drop that turns it down. The
        // counts below show that neither refused drop changed a page or the selected tab.
        EXPECT_EQ(target.OnDragEnter(&Tabs(dlg), data.get(), list, MK_CONTROL, on(1)), DROPEFFECT_COPY);
        EXPECT_FALSE(target.OnDrop(&Tabs(dlg), data.get(), list, DROPEFFECT_COPY, on(1)));
        EXPECT_EQ(general.GetEntryCount(), 3);
        EXPECT_EQ(housings.GetEntryCount(), 0);
        EXPECT_EQ(Tabs(dlg).GetCurSel(), 0);

        EXPECT_EQ(target.OnDragEnter(&Tabs(dlg), data.get(), list, 0, on(1)), DROPEFFECT_MOVE);
        EXPECT_TRUE(target.OnDrop(&Tabs(dlg), data.get(), list, DROPEFFECT_MOVE, on(1)));
        EXPECT_EQ(RowTexts(general), (std::vector<CString>{"Pin"}));
        EXPECT_EQ(EntryNames(general), RowTexts(general));
        EXPECT_EQ(Tabs(dlg).GetCurSel(), 1);
        ASSERT_TRUE(housings.IsWindow()) << "the tab dropped on is shown";
        EXPECT_EQ(RowTexts(housings), (std::vector<CString>{"Bore", "Slot"}));
        EXPECT_EQ(EntryNames(housings), RowTexts(housings));
        // The same list object is now in the other page, so the move hands the entry over and
        // neither copies nor deletes it.
        EXPECT_EQ(housings.GetEntry(0), bore) << "the records themselves moved";
        EXPECT_TRUE(PressCaption(&dlg, "&Close"));
    });
    EXPECT_EQ(StoredLibrary(), "General: Pin\nHousings: Bore Slot\n");
}

TEST_F(LibraryDialogTest, ExtractTakesARangeOfTheProgramAndCancelDropsEveryChange) {
    StoreLibrary({{"General", {"Bore"}}});
    MainObject* program = m_frame->Document().GetProgramObject(1);
    program->steps->AddTail(Feature(kKindPoint, 1, 11));
    program->steps->AddTail(Feature(kKindCircle, 2, 12));
    program->steps->AddTail(Feature(kKindPlane, 3, 13));
    // Counted after the three features are added, so the last check compares with the program
    // exactly as Extract found it.
    const int steps = program->steps->GetCount();
    // Picks features 2 to 3 of the three on offer, that is the circle and the plane, and names the
    // new entry.
    auto export2 = [](CSelectRangeDlg& range) -> INT_PTR {
        EXPECT_EQ(Read(&range, IDOK), "&Export");
        EXPECT_EQ(range.GetList().GetItemCount(), 3);
        Type(&range, CSelectRangeDlg::IDC_FROM, "2");
        Type(&range, CSelectRangeDlg::IDC_TO, "3");
        Type(&range, CSelectRangeDlg::IDC_NAME, "Cover");
        range.OnOK();
        return IDOK;
    };
    Open([&](D& dlg) {
        CLibraryPage& page = Page(dlg, 0);
        EXPECT_TRUE(PressCaption(&dlg, "&Extract"));
        EXPECT_EQ(RowTexts(page), (std::vector<CString>{"Bore", "Cover"}));
        const CObList* cover = page.GetEntry(1);
        // Three records: the header and the two extracted features.
        ASSERT_EQ(cover->GetCount(), 3);
        // Index 0 is the header, so index 1 is the first feature. The circle was number 2 in the
        // program and is number 1 here, because an entry counts from 1.
        const auto* first = static_cast<const ent_tp*>(cover->GetAt(cover->FindIndex(1)));
        EXPECT_EQ(first->kind, kKindCircle);
        EXPECT_EQ(first->featureNumber, 1) << "normalised";
        // Move marks the entry; Insert goes to the insertion, which first asks the offset.
        Select(page, {1});
        EXPECT_TRUE(PressCaption(&dlg, "&Move"));
        // Move only marks the row; the entry stays in its page, and the other row keeps its normal
        // look.
        EXPECT_TRUE(page.IsRowCut(1));
        EXPECT_FALSE(page.IsRowCut(0));
        EXPECT_TRUE(PressCaption(&dlg, "&Insert"));
        // A new tab is one more unsaved change beside the extracted "Cover", and both must be gone
        // from the stored library after Escape.
        Name(dlg, "&New", "Housings");
        // With no naming under way, Escape sent to the dialog ends it, unlike the Cancel during a
        // naming in the test above.
        PressKey(dlg.GetSafeHwnd(), Qt::Key_Escape);
        EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
    }, {}, export2);
    EXPECT_EQ(m_offsetsAsked, 1);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(StoredLibrary(), "General: Bore\n") << "Cancel wrote nothing";
    EXPECT_EQ(program->steps->GetCount(), steps) << "extracting leaves the program as it is";
}
