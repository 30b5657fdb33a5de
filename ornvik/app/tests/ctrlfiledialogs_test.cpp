// The set-up and the history of the control files on the main window's loaded control-file database, as
// the fast-start menu and the file properties dialog hand it to them: the page tree and its boxes, the
// limit kinds and their status, the overwrite question, and the history's tree, deletions and removals.
#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <QKeyEvent>
#include <functional>
#include <memory>
#include "framework/core/clock.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/widgetclicks.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/program/ctrlfilehistory.h"
#include "ornvik/program/ctrlfiletools.h"
#include "ornvik/program/programpart.h"
#include "ornvik/program/records/ctrlfilerecords.h"
#include "ornvik/ui/progress.h"
#include "apptest.h"
#include "operator.h"

namespace {
using Tools = CCtrlFileTools;
using History = CCtrlFileHistory;
// The control's name is the key that ties its master record, file entries and run records
// together, so the tests pass it unchanged to every lookup.
constexpr const char* kMaster = "/ctrl/Gauge Check.ovk";

// Gives the Qt widget behind the tree control, as clicks have to be made on the widget itself;
// null if the window is of another type.
QTreeWidget* TreeWidget(CTreeCtrl& tree) { return dynamic_cast<QTreeWidget*>(tree.GetSafeHwnd()); }

// The tree's item with the text under the parent (the top level for none).
HTREEITEM Item(CTreeCtrl& tree, const char* text, HTREEITEM parent = nullptr) {
    // Looks through direct children and returns the first match, so a file shown on two pages has
    // to be looked up under its page.
    for (HTREEITEM i = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
        if (tree.GetItemText(i) == text) return i;
    // The failure is recorded here and the caller carries on. A null result passed on as a parent
    // stands for the top level.
    ADD_FAILURE() << "no item " << text;
    return nullptr;
}

// Texts of one level in display order, which lets a test compare order and completeness in a
// single check.
std::vector<CString> Texts(CTreeCtrl& tree, HTREEITEM parent = nullptr) {
    std::vector<CString> texts;
    for (HTREEITEM i = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
        texts.push_back(tree.GetItemText(i));
    return texts;
}

// A click on the item's check box as the mouse makes it, or on its text.
void Click(CTreeCtrl& tree, HTREEITEM item, bool onCheckBox = true) {
    // The tree's item handles are pointers to the Qt items, so the cast gives the item to click. A
    // click on the box changes the check, a click on the text selects the item.
    ClickTreeItem(TreeWidget(tree), reinterpret_cast<QTreeWidgetItem*>(item), onCheckBox);
}

COleDateTime Date(int y, int mo, int d, int h = 0, int mi = 0) { return COleDateTime(y, mo, d, h, mi, 0); }

// The records live in the header step of program object 3, which LoadCtrlFileDb fills. Tests store
// records there, run a dialog on them through Run and then look the records up again, rather than
// trusting references from before the dialog.
class CtrlFileDialogsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    }
    CDataArray& Records() {
        ent_tp* header = m_frame->Document().GetProgramObject(3)->GetHeaderStep();
        // A database without records has no data array yet, so the first access creates it.
        if (!header->attributes) header->CreateDataArray();
        return *header->attributes;
    }
    // Puts a file on a fast-start button. The dialogs number the buttons through all pages with 20
    // to a page: page 3, slot 2 is (3 - 1) * 20 + 2 = 42, and page 1, slot 1 is 1.
    static void Assign(int page, int slot, const char* file) {
        AfxGetProfile().WriteProfileString(FormatString("FastStart Page %d", page).c_str(),
                                           FormatString("File %d", slot).c_str(), file);
    }
    CCtrlFileMasterRecord& AddMaster(const char* name, int kind) {
        CCtrlFileMasterRecord master;
        master.active = 1;
        master.name = name;
        master.limitKind = kind;
        Records().SetMasterRecord(master);
        // Returns the record found in the database, not the local one, so a test can set further
        // fields through the reference.
        return *Records().FindMasterRecord(name);
    }
    // The stop time is 30 minutes after the start even for a run that was not completed; the flag
    // alone tells the two apart.
    void AddRun(const char* control, const char* file, int number, const COleDateTime& start, bool completed) {
        Records().SetRunRecord(control, file, number, start, start + COleDateTimeSpan(0, 0, 30, 0), "", "", "",
                               completed ? 1 : 0);
    }
    // The dialog run as its caller runs it; the message boxes answered in turn, their texts kept.
    template <class Dialog>
    INT_PTR Run(Dialog& dialog, const std::function<void(Dialog&)>& use, std::vector<int> answers = {}) {
        // The responder covers the whole DoModal call, so it answers both the dialog and the
        // message boxes raised from it.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                m_messages.push_back(r.text);
                // A box beyond the listed answers gets OK, so tests that care about the number of
                // questions check m_messages too.
                if (answers.empty()) return IDOK;
                const int answer = answers.front();
                answers.erase(answers.begin());
                return answer;
            }
            // A window other than the dialog under test is reported and cancelled, so that it
            // cannot block the run.
            if (r.window != &dialog) {
                ADD_FAILURE() << r.Describe();
                return IDCANCEL;
            }
            // The callback normally closes the dialog by a button, and that result stands: tests
            // that press OK get IDOK from Run in spite of the IDCANCEL returned below.
            use(dialog);
            return IDCANCEL;
        });
        const INT_PTR result = dialog.DoModal();
        // An answer left over means that an expected question never came, which the result alone
        // would not show.
        EXPECT_TRUE(answers.empty()) << "questions not asked";
        return result;
    }
    // The operator types the date into the picker and presses Enter.
    static void PickDate(History& history, const char* text) {
        auto* edit = history.GetDatePicker().GetSafeHwnd()->findChild<QLineEdit*>("date");
        // A failed assertion leaves this function only; the test itself continues.
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->setText(text);
        // Setting the text does not enter the date by itself, so Enter is sent to the edit as the
        // operator would press it.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
    }
    // Run does not clear this, so a test that runs several dialogs clears it in between.
    std::vector<CString> m_messages;
};
}  // namespace

TEST_F(CtrlFileDialogsTest, ThePagesShowTheirTitlesAndANewControlStoresItsMasterAndAnEntryPerCheckedFile) {
    CProfile& profile = AfxGetProfile();
    profile.WriteProfileString("FastStart Page 3", "PageTitle", "Housings");
    // A title equal to the page's own name is not repeated in brackets: page 4 shows as "Page 4",
    // while page 3 shows as "Page 3 (Housings)".
    profile.WriteProfileString("FastStart Page 4", "PageTitle", "Page 4");
    Assign(1, 1, "/parts/Bracket.ovk");
    Assign(1, 2, "/parts/Cover.ovk");
    Assign(3, 2, "/parts/Housing.ovk");
    // The same file now sits on buttons 1 and 44, which later shows that an entry belongs to a
    // button and not just to a file.
    Assign(3, 4, "/parts/Bracket.ovk");
    Tools tools(m_frame->Document(), kMaster, m_frame);
    EXPECT_EQ(Run<Tools>(tools,
                         [&](Tools& t) {
                             CTreeCtrl& tree = t.GetTree();
                             const std::vector<CString> pages = Texts(tree);
                             // All ten pages are listed, including those without files.
                             ASSERT_EQ(pages.size(), 10u);
                             EXPECT_EQ(pages[0], "Page 1");
                             EXPECT_EQ(pages[2], "Page 3 (Housings)");
                             EXPECT_EQ(pages[3], "Page 4");
                             HTREEITEM housings = Item(tree, "Page 3 (Housings)");
                             // Empty slots are left out: slots 2 and 4 are listed next to each
                             // other, in slot order.
                             EXPECT_EQ(Texts(tree, housings),
                                       (std::vector<CString>{"/parts/Housing.ovk", "/parts/Bracket.ovk"}));
                             EXPECT_EQ(tree.GetItemData(tree.GetChildItem(housings)), 42u);
                             EXPECT_EQ(Read(&t, Tools::IDC_PROMPT), "Enter Total Allowed Run Count :");
                             EXPECT_TRUE(PressCaption(&t, "Expand All"));
                             // The handle is fetched again after the button rather than reused, so
                             // the check holds even if the items have been rebuilt.
                             EXPECT_TRUE(tree.GetItemState(housings = Item(tree, "Page 3 (Housings)"), TVIS_EXPANDED));
                             EXPECT_TRUE(PressCaption(&t, "Collapse All"));
                             housings = Item(tree, "Page 3 (Housings)");
                             EXPECT_FALSE(tree.GetItemState(housings, TVIS_EXPANDED));

                             // Checking a page checks its files. The reverse holds only when all
                             // are checked: with one of its two files checked, page 3 stays
                             // unchecked.
                             Click(tree, Item(tree, "Page 1"));
                             EXPECT_TRUE(tree.GetCheck(Item(tree, "/parts/Cover.ovk", Item(tree, "Page 1"))));
                             Click(tree, Item(tree, "/parts/Housing.ovk", housings));
                             EXPECT_FALSE(tree.GetCheck(housings)) << "one of its two files";
                             // GetSelection takes the button number and gives the file if its box
                             // is checked, otherwise an empty text.
                             EXPECT_EQ(t.GetSelection(42), "/parts/Housing.ovk");
                             EXPECT_EQ(t.GetSelection(44), "");
                             Type(&t, Tools::IDC_VALUE, "5");
                             Type(&t, Tools::IDC_MESSAGE, "Run the gauge check.");
                             // With the control already set active, OK has no activation to offer,
                             // which is why no message at all is expected below.
                             t.CheckDlgButton(Tools::IDC_ACTIVATE, BST_CHECKED);
                             EXPECT_TRUE(PressCaption(&t, "OK"));
                         }),
              IDOK);
    // front() is evaluated only when the check fails, and then there is at least one message.
    EXPECT_TRUE(m_messages.empty()) << m_messages.front();
    const CCtrlFileMasterRecord* master = Records().FindMasterRecord(kMaster);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->active, 1);
    EXPECT_EQ(master->limitKind, 0);
    EXPECT_EQ(master->maxRunCount, 5);
    EXPECT_EQ(master->runCount, 0);
    EXPECT_EQ(master->message, "Run the gauge check.");
    // Two files from page 1 and one from page 3. This must stop the test if wrong, because the
    // loop below assumes these three entries.
    ASSERT_EQ(Records().CountControlEntriesNamed(kMaster), 3);
    const std::pair<const char*, int> entries[] = {{"/parts/Bracket.ovk", 1}, {"/parts/Cover.ovk", 2},
                                                   {"/parts/Housing.ovk", 42}};
    for (const auto& [file, number] : entries) {
        // An entry is found by control, file and button number together.
        const CCtrlFileData* entry = Records().FindCtrlFileDataBy(kMaster, file, number);
        ASSERT_NE(entry, nullptr) << file;
        EXPECT_EQ(entry->active, 1);
        EXPECT_EQ(entry->totalRunCount, 0);
        EXPECT_EQ(entry->runCount, 0);
    }
    EXPECT_FALSE(Records().HasCtrlFileData(kMaster, "/parts/Bracket.ovk", 44)) << "its second button was not checked";
}

TEST_F(CtrlFileDialogsTest, AnExistingControlIsOverwrittenOnYesAndOnNoKeepsItsLimitsAndCountersGettingOnlyTheMessageAndFiles) {
    Assign(1, 1, "/parts/Bracket.ovk");
    Assign(1, 2, "/parts/Cover.ovk");
    // Both answers start from the same stored state, so the differences checked below come from
    // the answer alone.
    for (const int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
        // Drops what the previous answer left behind; the button assignments are kept in the
        // profile and need no renewal.
        Records().RemoveAllRecords();
        CCtrlFileMasterRecord& stored = AddMaster(kMaster, 0);
        stored.maxRunCount = 3;
        stored.runCount = 2;
        stored.message = "old";
        const COleDateTime ran = Date(2026, 11, 2, 9, 15);
        // The stored entry is for button 1, with 4 runs in total and 2 in the current period.
        Records().StoreCtrlFileData(1, ran, kMaster, "/parts/Bracket.ovk", 4, 2, 1, false);
        m_messages.clear();
        Tools tools(m_frame->Document(), kMaster, m_frame);
        EXPECT_EQ(Run<Tools>(
                      tools,
                      [&](Tools& t) {
                          CTreeCtrl& tree = t.GetTree();
                          HTREEITEM page = Item(tree, "Page 1");
                          EXPECT_TRUE(tree.GetCheck(Item(tree, "/parts/Bracket.ovk", page))) << "its stored entry";
                          // The limit comes from the stored maxRunCount and the second status from
                          // its runCount, so the dialog opens on the control's present state.
                          EXPECT_EQ(Read(&t, Tools::IDC_VALUE), "3");
                          EXPECT_EQ(Read(&t, Tools::IDC_STATUS2), "2");
                          Click(tree, Item(tree, "/parts/Cover.ovk", page));
                          EXPECT_TRUE(tree.GetCheck(page)) << "now both files";
                          Type(&t, Tools::IDC_VALUE, "9");
                          Type(&t, Tools::IDC_MESSAGE, "new");
                          EXPECT_TRUE(PressCaption(&t, "OK"));
                      },
                      {answer}),
                  IDOK);
        ASSERT_EQ(m_messages.size(), 1u);
        // The overwrite question is the only box: the stored control is already active, so its
        // activation is not offered.
        EXPECT_EQ(m_messages[0], AfxFormatStringId(2708, kMaster));
        const CCtrlFileMasterRecord* master = Records().FindMasterRecord(kMaster);
        EXPECT_EQ(master->message, "new");
        // No keeps the stored limit of 3, Yes takes the typed 9. The message is replaced either
        // way.
        EXPECT_EQ(master->maxRunCount, answer == IDNO ? 3 : 9);
        EXPECT_EQ(master->runCount, 2);
        const CCtrlFileData* kept = Records().FindCtrlFileDataBy(kMaster, "/parts/Bracket.ovk", 1);
        // The total survives both answers, while the period's count goes from 2 to 0 and the last
        // run date changes on Yes only.
        EXPECT_EQ(kept->totalRunCount, 4);
        EXPECT_EQ(kept->runCount, answer == IDNO ? 2 : 0);
        EXPECT_EQ(kept->lastRunDate == ran, answer == IDNO);
        // The newly checked file gets its entry on No as well, starting from no runs.
        const CCtrlFileData* added = Records().FindCtrlFileDataBy(kMaster, "/parts/Cover.ovk", 2);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->runCount, 0);
    }
}

TEST_F(CtrlFileDialogsTest, ALimitThatIsNoLimitIsRefusedWithItsMessageAndCancelAsksBeforeLeaving) {
    struct Case {
        const char* kind;
        const char* value;
        UINT message;
    };
    // Each row is wrong for its own kind: a count must be a whole number above zero, hours and
    // days must be above zero, and a due date must be readable as a date. The last row returns to
    // Run Count after the other kinds.
    const Case cases[] = {{"Run Count", "0", 2705}, {"Elapsed Hours", "0", 2706}, {"Elapsed Days", "-2", 2706},
                          {"Due Date", "next week", 2707}, {"Run Count", "1.5", 2705}};
    Tools tools(m_frame->Document(), kMaster, m_frame);
    EXPECT_EQ(Run<Tools>(
                  tools,
                  [&](Tools& t) {
                      for (const Case& c : cases) {
                          SCOPED_TRACE(c.value);
                          m_messages.clear();
                          // The kind is chosen before the value is typed, because OK judges the
                          // value by the chosen kind.
                          EXPECT_TRUE(PressCaption(&t, c.kind));
                          Type(&t, Tools::IDC_VALUE, c.value);
                          EXPECT_TRUE(PressCaption(&t, "OK"));
                          ASSERT_EQ(m_messages.size(), 1u);
                          EXPECT_EQ(m_messages[0], AfxLoadString(c.message));
                          EXPECT_TRUE(t.GetSafeHwnd()->isVisible()) << "the dialog stays";
                      }
                      m_messages.clear();
                      // The first Cancel is answered with Cancel, which keeps the dialog open; the
                      // second is answered with No, which leaves without storing.
                      EXPECT_TRUE(PressCaption(&t, "Cancel"));
                      ASSERT_EQ(m_messages.size(), 1u);
                      EXPECT_NE(m_messages[0].Find("There exists unsaved changes"), -1);
                      EXPECT_TRUE(PressCaption(&t, "Cancel"));
                  },
                  {IDOK, IDOK, IDOK, IDOK, IDOK, IDCANCEL, IDNO}),
              IDCANCEL);
    EXPECT_EQ(Records().CountMasterRecords(), 0) << "nothing stored";

    // Three days set up give one day more; an inactive control is offered its activation.
    m_messages.clear();
    Tools days(m_frame->Document(), kMaster, m_frame);
    EXPECT_EQ(Run<Tools>(days,
                         [&](Tools& t) {
                             EXPECT_TRUE(PressCaption(&t, "Elapsed Days"));
                             EXPECT_EQ(Read(&t, Tools::IDC_PROMPT), "Enter Total Elpsed Day Control :");
                             Type(&t, Tools::IDC_VALUE, "3");
                             EXPECT_TRUE(PressCaption(&t, "OK"));
                         },
                         {IDYES}),
              IDOK);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], AfxLoadString(2808));
    const CCtrlFileMasterRecord* master = Records().FindMasterRecord(kMaster);
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->active, 1);
    EXPECT_EQ(master->days, 3);
    // Three days set give four to the limit, 4 * 24 = 96 hours. The tolerance of 0.1 hour allows
    // for the time the test itself takes.
    EXPECT_NEAR((master->limitDate - COleDateTime::GetCurrentTime()).GetTotalHours(), 96.0, 0.1);

    // Without a loaded database there is nothing to work on and nothing to store.
    m_frame->Document().DeleteProgramObject(3);
    m_messages.clear();
    Tools unloaded(m_frame->Document(), kMaster, m_frame);
    // DoModal returns Cancel after the message alone; the callback fails the test if the dialog
    // comes up anyway.
    EXPECT_EQ(Run<Tools>(unloaded, [](Tools&) { ADD_FAILURE() << "the dialog opened"; }), IDCANCEL);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], AfxLoadString(2715));
}

TEST_F(CtrlFileDialogsTest, TheTimeLeftIsCountedToTheLimitDateOnTheTimerAndADueDateShowsInWords) {
    // A master run has moved the limit date on; the creation date is long past.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // Kind 1 is the limit in hours.
    CCtrlFileMasterRecord& stored = AddMaster(kMaster, 1);
    stored.hours = 8;
    stored.creationDate = now - COleDateTimeSpan(10, 0, 0, 0);
    // Half an hour beyond the full hour keeps the display at "2 days, 03:" however long the test
    // takes within reason. Counting 8 hours from the creation date instead would give a time long
    // past.
    stored.limitDate = now + COleDateTimeSpan(2, 3, 30, 0);
    // With the manual clock, timers move only through AdvanceClock, which makes the step from 499
    // to 500 ms exact.
    CClock::SetManual(true);
    Tools tools(m_frame->Document(), kMaster, m_frame);
    EXPECT_EQ(Run<Tools>(
                  tools,
                  [&](Tools& t) {
                      EXPECT_EQ(Read(&t, Tools::IDC_LABEL1), "Total Elapsed Hours :");
                      EXPECT_EQ(Read(&t, Tools::IDC_STATUS1).Left(11), "2 days, 03:") << Read(&t, Tools::IDC_STATUS1);
                      EXPECT_EQ(Read(&t, Tools::IDC_LABEL2), "Current Start Date :");
                      EXPECT_EQ(Read(&t, Tools::IDC_STATUS2), stored.creationDate.Format("%m/%d/%Y %H:%M:%S"));
                      // The status is blanked by hand so that its return can only come from the
                      // timer: nothing after 499 ms, the time left again after one more.
                      t.SetDlgItemText(Tools::IDC_STATUS1, "");
                      AdvanceClock(499, 499);
                      EXPECT_EQ(Read(&t, Tools::IDC_STATUS1), "");
                      AdvanceClock(1, 1);
                      EXPECT_EQ(Read(&t, Tools::IDC_STATUS1).Left(11), "2 days, 03:") << "timer 0 shows it again";
                      EXPECT_TRUE(PressCaption(&t, "Reset"));
                      // Reset gives a fresh period of 8 hours. Only the first digit of the hours
                      // is compared, since the display may already have dropped from 08 to 07.
                      EXPECT_EQ(Read(&t, Tools::IDC_STATUS1).Left(9), "0 days, 0") << Read(&t, Tools::IDC_STATUS1);
                      EXPECT_NE(Read(&t, Tools::IDC_STATUS2), stored.creationDate.Format("%m/%d/%Y %H:%M:%S"))
                          << "the period starts now";

                      EXPECT_TRUE(PressCaption(&t, "Due Date"));
                      EXPECT_EQ(Read(&t, Tools::IDC_LABEL1), "Elapsed Due Date :");
                      const CString shown = t.m_limitDate.Format("%B %d, %Y");
                      // The same date in words stands in the entry and in the status, so text
                      // shown by the dialog and text typed by the operator share one field.
                      EXPECT_EQ(Read(&t, Tools::IDC_VALUE), shown);
                      EXPECT_EQ(Read(&t, Tools::IDC_STATUS1), shown);
                      // A date in the past is readable but refused as a limit, and the status
                      // keeps the earlier date.
                      Type(&t, Tools::IDC_VALUE, "3/14/2001");
                      EXPECT_TRUE(PressCaption(&t, "Update"));
                      EXPECT_EQ(Read(&t, Tools::IDC_STATUS1), shown) << "a past date is no update";
                      Type(&t, Tools::IDC_VALUE, "3/14/2031");
                      EXPECT_TRUE(PressCaption(&t, "Update"));
                      EXPECT_EQ(Read(&t, Tools::IDC_STATUS1), "March 14, 2031");
                      // Going to another kind and back shows that each keeps its own value: hours
                      // return as 8, the due date as the one typed last.
                      EXPECT_TRUE(PressCaption(&t, "Elapsed Hours"));
                      EXPECT_EQ(Read(&t, Tools::IDC_VALUE), "8");
                      EXPECT_TRUE(PressCaption(&t, "Due Date"));
                      EXPECT_EQ(Read(&t, Tools::IDC_VALUE), "March 14, 2031") << "the date typed stays with its kind";
                      EXPECT_TRUE(PressCaption(&t, "OK"));
                  },
                  {IDYES}),
              IDOK);
    const CCtrlFileMasterRecord* master = Records().FindMasterRecord(kMaster);
    EXPECT_EQ(master->limitKind, 3);
    EXPECT_EQ(master->limitDate.Format("%m/%d/%Y"), "03/14/2031");
}

TEST_F(CtrlFileDialogsTest, TheHistoryListsEachControlsFilesAndRunsAndDeletesAMasterFileOnDiskAtOnce) {
    AddMaster(kMaster, 0);
    AddMaster("/ctrl/Fixture.ovk", 3);
    Records().StoreCtrlFileData(1, Date(2026, 1, 1), kMaster, "/parts/Bracket.ovk", 0, 0, 1, false);
    // The same file on a second button gets its own row, told apart by the number in brackets.
    Records().StoreCtrlFileData(1, Date(2026, 1, 1), kMaster, "/parts/Bracket.ovk", 0, 0, 44, false);
    Records().StoreCtrlFileData(1, Date(2026, 1, 1), "/ctrl/Fixture.ovk", "/parts/Cover.ovk", 0, 0, 2, false);
    AddRun(kMaster, "/parts/Bracket.ovk", 1, Date(2025, 1, 2, 8, 0), true);
    AddRun(kMaster, "/parts/Bracket.ovk", 1, Date(2025, 1, 3, 14, 5), false);
    AddRun("/ctrl/Fixture.ovk", "/parts/Cover.ovk", 2, Date(2025, 1, 4, 10, 0), true);
    History history(m_frame->Document(), m_frame);
    history.m_bCaptureHistory = TRUE;
    EXPECT_EQ(Run<History>(
                  history,
                  [&](History& h) {
                      CTreeCtrl& tree = h.GetTree();
                      EXPECT_EQ(Texts(tree), (std::vector<CString>{kMaster, "/ctrl/Fixture.ovk"}));
                      HTREEITEM master = Item(tree, kMaster);
                      EXPECT_EQ(Texts(tree, master),
                                (std::vector<CString>{"/parts/Bracket.ovk (1)", "/parts/Bracket.ovk (44)"}));
                      // The unfinished run shows "Not Completed" although its record holds a stop
                      // time; the completed flag decides.
                      EXPECT_EQ(Texts(tree, Item(tree, "/parts/Bracket.ovk (1)", master)),
                                (std::vector<CString>{"Start: 01/02/2025 08:00:00 / Stop: 01/02/2025 08:30:00",
                                                      "Start: 01/03/2025 14:05:00 / Not Completed"}));
                      EXPECT_EQ(Read(&h, History::IDC_MASTERS), "2");
                      EXPECT_EQ(Read(&h, History::IDC_FILES), "3");
                      EXPECT_EQ(Read(&h, History::IDC_RUNS), "3");
                      EXPECT_EQ(h.IsDlgButtonChecked(History::IDC_CAPTURE), UINT(BST_CHECKED));
                      // Nothing is selected when the dialog opens, so there is no control to
                      // delete.
                      EXPECT_FALSE(h.GetDlgItem(History::IDC_DELETE_MASTER)->IsWindowEnabled());
                      EXPECT_FALSE(h.GetDlgItem(History::IDC_REMOVE_BEFORE)->IsWindowEnabled());

                      // A click on the text selects the row. A file row is not a control, so
                      // deletion stays disabled until the master itself is selected.
                      Click(tree, Item(tree, "/parts/Bracket.ovk (44)", master), false);
                      EXPECT_FALSE(h.GetDlgItem(History::IDC_DELETE_MASTER)->IsWindowEnabled()) << "no control";
                      Click(tree, master, false);
                      EXPECT_EQ(h.GetSelectedControl(), kMaster);
                      EXPECT_TRUE(PressCaption(&h, "Delete Master File"));
                      // The control goes together with its entries and its runs: of three runs,
                      // the one for the other control is left.
                      EXPECT_EQ(Texts(tree), (std::vector<CString>{"/ctrl/Fixture.ovk"}));
                      EXPECT_EQ(Read(&h, History::IDC_RUNS), "1");
                      // The deleted row was the selection, so the button is disabled again until
                      // another control is chosen.
                      EXPECT_FALSE(h.GetDlgItem(History::IDC_DELETE_MASTER)->IsWindowEnabled());
                      // Switches capturing off. The change is kept in m_bCaptureHistory even
                      // though the dialog is then left by Cancel.
                      EXPECT_TRUE(PressCaption(&h, "Capture History"));
                      EXPECT_TRUE(PressCaption(&h, "Cancel")) << "nothing left unsaved: no question";
                  },
                  {IDYES}),
              IDCANCEL);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], AfxLoadString(2807));
    EXPECT_FALSE(history.m_bCaptureHistory);
    // The caller saves nothing after Cancel: what the file holds is the dialog's own save.
    ASSERT_EQ(m_frame->Program().LoadCtrlFileDb(), 1);
    EXPECT_FALSE(Records().HasMasterRecord(kMaster));
    EXPECT_EQ(Records().CountControlEntries(), 1);
    EXPECT_EQ(Records().CountRunRecords(), 1);
}

TEST_F(CtrlFileDialogsTest, RemoveRunsBeforeTakesAnyYearAndDeleteRunDataEmptiesTheHistoryUntilCancelAsks) {
    AddMaster(kMaster, 0);
    Records().StoreCtrlFileData(1, Date(2026, 1, 1), kMaster, "/parts/Bracket.ovk", 0, 0, 1, false);
    AddRun(kMaster, "/parts/Bracket.ovk", 1, Date(2024, 5, 1, 8, 0), true);
    // A run dated years ahead must be kept by a cut-off before it, whatever the current year is.
    AddRun(kMaster, "/parts/Bracket.ovk", 1, Date(2031, 6, 1, 8, 0), true);
    History history(m_frame->Document(), m_frame);
    EXPECT_EQ(Run<History>(history,
                           [&](History& h) {
                               // No run starts before this date, so the question is asked and then
                               // answered by "No Runs have been removed."
                               PickDate(h, "01/01/2024");
                               EXPECT_TRUE(PressCaption(&h, "Remove Runs Before"));
                               // The cut-off lies between the two runs: the one from 2024 goes,
                               // the one from June 2031 stays.
                               PickDate(h, "03/01/2031");
                               EXPECT_TRUE(PressCaption(&h, "Remove Runs Before"));
                               EXPECT_EQ(Read(&h, History::IDC_RUNS), "1");
                               // Two removals were confirmed, but only the second took a run away.
                               EXPECT_EQ(h.GetUnsavedChanges(), 1);
                               EXPECT_TRUE(PressCaption(&h, "Delete Run Data"));
                               EXPECT_EQ(Read(&h, History::IDC_RUNS), "0");
                               // Deleting the run data empties the runs and leaves the control's
                               // file entry in place.
                               EXPECT_EQ(Read(&h, History::IDC_FILES), "1");
                               EXPECT_TRUE(PressCaption(&h, "Cancel"));
                           },
                           {IDYES, IDOK, IDYES, IDOK, IDYES, IDYES}),
              IDOK);
    EXPECT_EQ(m_messages, (std::vector<CString>{
                              "Delete all Run Data before 1/1/2024?\n\n<YES> to remove files\n<NO> to Cancel",
                              "No Runs have been removed.",
                              "Delete all Run Data before 3/1/2031?\n\n<YES> to remove files\n<NO> to Cancel",
                              "1 Run has been removed.", AfxLoadString(2716), AfxLoadString(1469)}));
}

TEST_F(CtrlFileDialogsTest, TheHistoryRebuildsUnderTheProgressWindowOnlyAboveFiveHundredRecords) {
    AddMaster(kMaster, 0);
    Records().StoreCtrlFileData(1, Date(2026, 1, 1), kMaster, "/parts/Bracket.ovk", 0, 0, 1, false);
    // One master, one entry and 498 runs make exactly 500 records. The starts are an hour apart,
    // so no two runs share a start time.
    for (int run = 0; run < 498; ++run)
        AddRun(kMaster, "/parts/Bracket.ovk", 1, Date(2025, 1, 1) + COleDateTimeSpan(0, run, 0, 0), true);
    // The order matters: the second pass adds one run to the records of the first.
    for (const int records : {500, 501}) {
        SCOPED_TRACE(records);
        if (records == 501) AddRun(kMaster, "/parts/Bracket.ovk", 1, Date(2026, 1, 1), false);
        // The open progress window is the one a long operation uses.
        auto progress = std::make_unique<CProgressDialog>(m_frame);
        // The history finds the progress window through this global, so it must be set before the
        // dialog runs.
        pCurrentProgress = progress.get();
        History history(m_frame->Document(), m_frame);
        Run<History>(history, [](History& h) { EXPECT_TRUE(PressCaption(&h, "OK")); });
        // Cleared before the window is destroyed at the end of the pass, so the global never
        // points to a deleted dialog.
        pCurrentProgress = nullptr;
        // With 500 records the window is untouched, without title and at position 0. With 501 it
        // has its title and has advanced to 499, the number of runs by then.
        EXPECT_EQ(progress->m_strTitle, records == 501 ? AfxLoadString(721) : CString());
        EXPECT_EQ(progress->m_nPos, records == 501 ? 499 : 0);
    }
}
