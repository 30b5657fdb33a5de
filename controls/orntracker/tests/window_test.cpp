// The tracker window driven as a user: its tree, counts, menus, files, filters and closing.
#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <filesystem>
#include <functional>
#include "controls/orntracker/trackerdlg.h"
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "trackerfixture.h"

namespace {
// The replies a test prepares for the modal calls, and the message texts collected while the
// window runs. Tests may change it between two calls of Open, or from inside act.
struct Answers {
    std::vector<CString> messages;
    // Paths the file dialogs choose, in turn; IDCANCEL when none is left.
    std::vector<CString> files;
    // Given to every message box until the test sets another answer.
    int messageAnswer = IDOK;
    // Takes the modal windows that are not the tracker window, a message box or a file dialog,
    // such as the entry, header and filter dialogs. Left empty, it has them cancelled.
    std::function<INT_PTR(CModalRequest&)> other;
};

class WindowTest : public TrackerTest {
protected:
    // Opens the window on the database; act runs while it is open, with the window's modal calls
    // answered from answers.
    INT_PTR Open(const char* name, const std::function<INT_PTR(CTrackerDlg&)>& act, bool editControls = false) {
        // Each call makes a new window, so two calls in one test share only the files on disk and
        // the answers.
        CTrackerDlg window;
        window.m_databaseName = name;
        window.m_editControls = editControls;
        // The scope has to live across DoModal, because the window itself arrives here as the
        // first modal request and act runs inside it. Modal calls made by act come back through
        // this same function, nested, and are told apart by window and kind.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.window == &window) return act(window);
            if (r.kind == ModalKind::MessageBox) {
                answers.messages.push_back(r.text);
                return answers.messageAnswer;
            }
            if (auto* file = dynamic_cast<CFileDialog*>(r.window)) {
                if (answers.files.empty()) return IDCANCEL;
                // Each path serves one dialog and is then removed, so a test that opens two files
                // lists them in the order of its commands.
                file->SetSelectedPaths({answers.files.front()});
                answers.files.erase(answers.files.begin());
                return IDOK;
            }
            return answers.other ? answers.other(r) : INT_PTR(IDCANCEL);
        });
        return window.DoModal();
    }
    static void Command(CTrackerDlg& w, UINT id) { w.SendMessage(WM_COMMAND, id, 0); }
    // Reads the count label, records shown before records held: "0/2" is two records of which the
    // filter passes none.
    static CString Count(CTrackerDlg& w) {
        CString text;
        w.GetDlgItemText(207, text);
        return text;
    }
    // Collects only the top level, one item for each shown record; the detail lines are children
    // and are left out.
    static std::vector<CString> TopTexts(CTrackerDlg& w) {
        std::vector<CString> texts;
        for (HTREEITEM i = w.Tree().GetRootItem(); i; i = w.Tree().GetNextSiblingItem(i))
            texts.push_back(w.Tree().GetItemText(i));
        return texts;
    }
    static bool Greyed(CTrackerDlg& w, int popup, UINT id) {
        // Announces the popup first, as opening a menu would, so the window can set its items
        // before the state is read.
        w.SendMessage(WM_INITMENUPOPUP, 0, popup);
        return (w.Menu().GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }

    Answers answers;
};
}  // namespace

TEST_F(WindowTest, AMissingDatabaseOpensEmptyAndIsWrittenOnlyOnceItHoldsARecord) {
    Open("NEW", [](CTrackerDlg& w) -> INT_PTR {
        EXPECT_EQ(Count(w), "0/0");
        // OK on an empty database must neither ask anything nor leave a file, which the two checks
        // after Open confirm.
        PressButton(&w, IDOK);
        return IDCANCEL;
    });
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_FALSE(FileExists(PathOf("NEW")));

    // Plays the user in the entry dialog: fills the controls by id and presses OK. The tracker
    // window is still open underneath while this runs.
    answers.other = [](CModalRequest& r) -> INT_PTR {
        auto* entry = dynamic_cast<CTrackerEntryDlg*>(r.window);
        if (!entry) return IDCANCEL;
        entry->SetDlgItemText(203, "S1");
        entry->SetDlgItemText(205, "ANN");
        entry->SetDlgItemText(207, "01/10/2001");
        entry->SetDlgItemText(208, "10:00:00");
        entry->SetDlgItemText(229, "10:20:00");
        entry->SetDlgItemText(211, "5");
        PressButton(entry, IDOK);
        return IDCANCEL;
    };
    Open("NEW", [](CTrackerDlg& w) -> INT_PTR {
        // Brings up the entry dialog, which is filled and closed by answers.other before
        // PressButton returns, so the count can be checked at once.
        PressButton(&w, 206);
        EXPECT_EQ(Count(w), "1/1");
        EXPECT_EQ(TopTexts(w), (std::vector<CString>{"S1 01/10/2001 10:00:00"}));
        PressButton(&w, IDOK);
        return IDCANCEL;
    }, true);
    ASSERT_TRUE(FileExists(PathOf("NEW")));
    // The 5 typed into control 211, with no zone count typed, comes back from the file as zone A.
    EXPECT_EQ(Read("NEW")->RecordAt(0)->m_zoneACount, 5);
}

TEST_F(WindowTest, TheTreeShowsEachRecordWithItsLines) {
    // The first record has 2 of 10 out of tolerance, which leaves 8 in zone A, and no serial or
    // second fixture. The second has counts in zones B and C but none out of tolerance.
    auto db = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00", 10, 0, 0, 0, 2, "", "ANN", "J1", "", "J3"},
                            {"01/11/2001 10:00:00", "01/11/2001 10:20:00", 10, 1, 2, 0, 0, "S2"}});
    Write("TREE", *db);
    Open("TREE", [](CTrackerDlg& w) -> INT_PTR {
        // A record without a serial number is titled by its start time alone, with no leading
        // space.
        EXPECT_EQ(TopTexts(w), (std::vector<CString>{"01/10/2001 10:00:00", "S2 01/11/2001 10:00:00"}));
        HTREEITEM first = w.Tree().GetRootItem(), second = w.Tree().GetNextSiblingItem(first);
        // Bold marks the record with out-of-tolerance counts; counts in zones B and C alone do not
        // make the second one bold.
        EXPECT_TRUE(w.Tree().GetItemState(first, TVIS_BOLD) & TVIS_BOLD);
        EXPECT_FALSE(w.Tree().GetItemState(second, TVIS_BOLD) & TVIS_BOLD);
        std::vector<CString> lines;
        for (HTREEITEM i = w.Tree().GetChildItem(first); i; i = w.Tree().GetNextSiblingItem(i))
            lines.push_back(w.Tree().GetItemText(i));
        // Zones with a count of 0 still get their line, but the empty second fixture gets none.
        EXPECT_EQ(lines, (std::vector<CString>{"Operator :ANN", "Total Attributes : 10", "Zone A : 8", "Zone B : 0",
                                               "Zone C : 0", "Zone D : 0", "Out-of-Tolerance : 2",
                                               "Start Time : 10:00:00", "Fixture 1     :J1", "Fixture 3     :J3"}));
        return IDCANCEL;
    });
}

TEST_F(WindowTest, AFilterNoRecordPassesGreysTheStatistics) {
    auto db = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00"},
                            {"01/11/2001 10:00:00", "01/11/2001 10:20:00"}});
    Write("FILT", *db);
    Open("FILT", [](CTrackerDlg& w) -> INT_PTR {
        EXPECT_FALSE(Greyed(w, 2, 142));
        // The filter is set directly on the window, so FillTree has to be called for the tree and
        // the count to follow it.
        w.m_filterOperator = "nobody";
        w.FillTree();
        EXPECT_EQ(Count(w), "0/2");
        EXPECT_EQ(w.Tree().GetCount(), 0u);
        EXPECT_TRUE(Greyed(w, 2, 142));
        // An item of another popup stays enabled, so an empty result does not grey everything.
        EXPECT_FALSE(Greyed(w, 1, 130));
        return IDCANCEL;
    });
}

TEST_F(WindowTest, ADateRangeEndsWithItsLastDay) {
    // The records sit on the edges of the range: the last second of 16 January, the first of 17
    // January and the last of 9 January.
    auto db = MakeDatabase({{"01/16/2001 23:59:59", "01/17/2001 00:10:00"},
                            {"01/17/2001 00:00:00", "01/17/2001 00:10:00"},
                            {"01/09/2001 23:59:59", "01/10/2001 00:10:00"}});
    Write("RANGE", *db);
    answers.other = [](CModalRequest& r) -> INT_PTR {
        auto* filter = dynamic_cast<CTrackerFilterDlg*>(r.window);
        if (!filter) return IDCANCEL;
        filter->SetDlgItemText(203, "01/10/2001");
        // "+7" is a length that includes the first day: from 10 January it ends with 16 January.
        // The record at 23:59:59 that day passes, and the one at midnight after it does not.
        filter->SetDlgItemText(205, "+7");
        PressButton(filter, IDOK);
        return IDCANCEL;
    };
    Open("RANGE", [](CTrackerDlg& w) -> INT_PTR {
        PressButton(&w, 237);
        EXPECT_EQ(TopTexts(w), (std::vector<CString>{"01/16/2001 23:59:59"}));
        EXPECT_EQ(Count(w), "1/3");
        return IDCANCEL;
    });
}

TEST_F(WindowTest, AppendAsksAboutDifferentDrawingNumbers) {
    auto ours = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00"}});
    Write("OURS", *ours);
    auto theirs = MakeDatabase({{"01/11/2001 10:00:00", "01/11/2001 10:20:00"}});
    auto* header = new CTrackerHeaderAttrib;
    header->m_drawingNumber = "DWG-9";
    // The header goes in after the record and belongs to the database from here on. Only THEIRS
    // gets one, so only its drawing number can differ from that of OURS.
    theirs->Add(header);
    Write("THEIRS", *theirs);
    auto plain = MakeDatabase({{"01/12/2001 10:00:00", "01/12/2001 10:20:00"}});
    Write("PLAIN", *plain);
    answers.files = {PathOf("THEIRS"), PathOf("PLAIN")};
    // No refuses the append when the drawing numbers differ.
    answers.messageAnswer = IDNO;
    Open("OURS", [](CTrackerDlg& w) -> INT_PTR {
        Command(w, 32768);
        // THEIRS was refused, so its record must not have been taken in.
        EXPECT_EQ(Count(w), "1/1");
        Command(w, 32768);
        // PLAIN has no drawing number either, so it is appended without a question; the single
        // message checked below belongs to THEIRS.
        EXPECT_EQ(Count(w), "2/2");
        EXPECT_TRUE(w.m_modified);
        return IDCANCEL;
    });
    ASSERT_EQ(answers.messages.size(), 1u);
    // The open database is named first, and a missing drawing number is shown as "< Undefined >".
    EXPECT_NE(answers.messages[0].Find("( < Undefined > and DWG-9 )"), -1) << answers.messages[0];
}

TEST_F(WindowTest, OpenTakesTheNameIntoTheTrackerFolder) {
    auto db = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00", 10, 0, 0, 0, 0, "HERE"}});
    Write("OTHER", *db);
    // No such folder is needed: only the name OTHER is taken from the path, and the file is read
    // from the tracker folder.
    answers.files = {"/somewhere/else/OTHER.OTR"};
    Open("", [](CTrackerDlg& w) -> INT_PTR {
        Command(w, 57601);
        EXPECT_EQ(w.m_databaseName, "OTHER");
        EXPECT_EQ(TopTexts(w), (std::vector<CString>{"HERE 01/10/2001 10:00:00"}));
        // The list of paths is used up by now, so this dialog is cancelled and the name must stay.
        Command(w, 57601);
        EXPECT_EQ(w.m_databaseName, "OTHER");
        return IDCANCEL;
    });
}

TEST_F(WindowTest, CancelOnAModifiedDatabaseAsksAndItsCancelKeepsTheWindow) {
    auto db = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00"}});
    Write("MOD", *db);
    answers.messageAnswer = IDCANCEL;
    const INT_PTR result = Open("MOD", [&](CTrackerDlg& w) -> INT_PTR {
        // Sorting marks the database modified even here, where a single record leaves SortRecords
        // nothing to move.
        Command(w, CTrackerDatabase::kSortByDate);
        PressButton(&w, IDCANCEL);
        EXPECT_EQ(answers.messages, std::vector<CString>{"Do you wish to save the changes to the database ?"});
        // A modal result of -1 means that the window has not been ended: cancelling the question
        // also cancels the closing.
        EXPECT_EQ(w.GetModalResult(), -1);
        // The second time No lets the window close without saving.
        answers.messageAnswer = IDNO;
        PressButton(&w, IDCANCEL);
        // Differs from IDCANCEL on purpose: the result checked below must come from the pressed
        // button and not from this return value.
        return IDOK;
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(answers.messages.size(), 2u);
}

TEST_F(WindowTest, ADamagedFileLeavesTheWindowsDatabaseAndTheFile) {
    auto db = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00"}});
    Write("GOOD", *db);
    for (const char* file : {"damaged.OTR", "truncated.OTR"}) {
        CopyTestData(file, "BAD");
        // Taken before the window touches the file, to show afterwards that a failed load did not
        // rewrite it.
        const std::vector<BYTE> before = Bytes("BAD");
        answers.files = {PathOf("BAD")};
        answers.messages.clear();
        Open("GOOD", [](CTrackerDlg& w) -> INT_PTR {
            // The load fails with one message, and the window goes on with the name and record it
            // had.
            Command(w, 57601);
            EXPECT_EQ(w.m_databaseName, "GOOD");
            EXPECT_EQ(Count(w), "1/1");
            return IDCANCEL;
        });
        EXPECT_EQ(answers.messages.size(), 1u) << file;
        EXPECT_EQ(Bytes("BAD"), before);
    }
}

namespace {
// What the progress window showed when it appeared: its text and its bar's end.
class ProgressWatch : public QObject {
public:
    // A filter on the application object sees the events of every widget, so the progress window
    // is caught although the test has no pointer to it.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        // Only a top-level window with this title counts; its labels and bar get Show events of
        // their own and are passed over.
        if (event->type() == QEvent::Show && widget && widget->isWindow() && widget->windowTitle() == "Progress") {
            // Read at the moment of showing, because the progress window may be gone before the
            // test can look.
            for (QLabel* label : widget->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
            if (auto* bar = widget->findChild<QProgressBar*>()) maximum = bar->maximum();
        }
        // False lets the event go on to its widget; the watch only looks.
        return false;
    }
    static bool AnyShown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Progress") return true;
        return false;
    }

    std::vector<std::string> texts;
    int maximum = -1;
};
}  // namespace

TEST_F(WindowTest, ATreeFillShowsItsProgressUntilTheTreeIsShown) {
    // The same row 3000 times, so that the bar's end can be compared with the number of records.
    std::vector<RecordRow> rows(3000, {"01/10/2001 10:00:00", "01/10/2001 10:20:00"});
    auto db = MakeDatabase(rows);
    Write("LARGE", *db);
    // Has to exist before Open, since the tree is already filled when act runs.
    ProgressWatch watch;
    Open("LARGE", [&](CTrackerDlg& w) -> INT_PTR {
        EXPECT_EQ(Count(w), "3000/3000");
        EXPECT_TRUE(w.Tree().IsWindowVisible());
        EXPECT_FALSE(ProgressWatch::AnyShown());
        return IDCANCEL;
    });
    // Exactly one text means that the progress window appeared once, with one label. A maximum
    // still at -1 would mean that no bar was seen.
    EXPECT_EQ(watch.texts, std::vector<std::string>{"Resetting List ........"});
    EXPECT_EQ(watch.maximum, 3000);
}

TEST_F(WindowTest, HeaderReviewAndDeleteChangeTheDatabase) {
    auto db = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00", 10, 0, 0, 0, 0, "S1", "ANN"},
                            {"01/11/2001 10:00:00", "01/11/2001 10:20:00", 10, 0, 0, 0, 0, "S2", "ANN"}});
    Write("EDIT", *db);
    // One responder serves both dialogs of this test and tells them apart by type.
    answers.other = [](CModalRequest& r) -> INT_PTR {
        if (auto* header = dynamic_cast<CTrackerHeaderDlg*>(r.window)) {
            header->SetDlgItemText(205, "DWG-1");
            header->SetDlgItemText(207, "Bracket");
            PressButton(header, IDOK);
        } else if (auto* entry = dynamic_cast<CTrackerEntryDlg*>(r.window)) {
            CString date;
            entry->GetDlgItemText(207, date);
            // The dialog must come up filled from the selected second record, not empty or from
            // the first.
            EXPECT_EQ(date, "01/11/2001");
            entry->SetDlgItemText(203, "S2b");
            PressButton(entry, IDOK);
        }
        return IDCANCEL;
    };
    Open("EDIT", [](CTrackerDlg& w) -> INT_PTR {
        // The delete button starts hidden and the review button disabled; command 178 shows the
        // one, a selection in the tree enables the other.
        EXPECT_FALSE(w.GetDlgItem(233)->IsWindowVisible());
        EXPECT_FALSE(w.GetDlgItem(235)->IsWindowEnabled());
        PressButton(&w, 145);
        CString part, drawing;
        w.GetDlgItemText(210, part);
        w.GetDlgItemText(217, drawing);
        EXPECT_EQ(part, "Bracket");
        EXPECT_EQ(drawing, "DWG-1");

        w.Tree().SelectItem(w.Tree().GetNextSiblingItem(w.Tree().GetRootItem()));
        EXPECT_EQ(w.m_selectedIndex, 1);
        EXPECT_TRUE(w.GetDlgItem(235)->IsWindowEnabled());
        PressButton(&w, 235);
        EXPECT_EQ(TopTexts(w)[1], "S2b 01/11/2001 10:00:00");

        Command(w, 178);
        EXPECT_TRUE(w.GetDlgItem(233)->IsWindowVisible());
        // Selects S1, so the deletion must leave the record just renamed to S2b.
        w.Tree().SelectItem(w.Tree().GetRootItem());
        PressButton(&w, 233);
        EXPECT_EQ(TopTexts(w), (std::vector<CString>{"S2b 01/11/2001 10:00:00"}));
        PressButton(&w, IDOK);
        return IDCANCEL;
    });
    auto saved = Read("EDIT");
    // The file holds the header as well, but CountRecords passes over it.
    EXPECT_EQ(saved->CountRecords(), 1);
    EXPECT_EQ(saved->GetDrawingNumber(), "DWG-1");
    // The index counts elements, header included, so this also needs the record to be stored ahead
    // of the header.
    EXPECT_EQ(saved->RecordAt(0)->m_serialNumber, "S2b");
}

TEST_F(WindowTest, ACancelledSaveDialogKeepsTheRecordsAndTheName) {
    auto db = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00"}});
    Write("KEEP", *db);
    // No paths are prepared, so each file dialog raised by these commands is cancelled. Records,
    // name and modified mark must survive all three.
    Open("KEEP", [](CTrackerDlg& w) -> INT_PTR {
        Command(w, CTrackerDatabase::kSortByDate);
        Command(w, 57600);
        EXPECT_EQ(w.m_databaseName, "KEEP");
        EXPECT_EQ(Count(w), "1/1");
        Command(w, 57601);
        EXPECT_EQ(Count(w), "1/1");
        Command(w, 57604);
        EXPECT_EQ(w.m_databaseName, "KEEP");
        EXPECT_TRUE(w.m_modified);
        return IDCANCEL;
    });
}

TEST_F(WindowTest, AFailedStoreKeepsTheWindowOpen) {
    auto db = MakeDatabase({{"01/10/2001 10:00:00", "01/10/2001 10:20:00"}});
    Write("LOCKED", *db);
    Open("LOCKED", [&](CTrackerDlg& w) -> INT_PTR {
        // Makes the database modified, so that OK has something to store.
        Command(w, CTrackerDatabase::kSortByDate);
        // A folder in the file's place: the new file cannot be renamed onto it.
        CFile::Remove(PathOf("LOCKED").c_str());
        EXPECT_TRUE(AfxEnsureFolder(PathOf("LOCKED") + "/inside"));
        PressButton(&w, IDOK);
        // The store failed: the window stays open with its records and has reported it in one
        // message.
        EXPECT_EQ(w.GetModalResult(), -1);
        EXPECT_EQ(answers.messages.size(), 1u);
        // The folder has content, so it is removed with all below it. With the way free, the
        // second OK must write the records still held in the window.
        std::filesystem::remove_all(PathOf("LOCKED").c_str());
        PressButton(&w, IDOK);
        return IDCANCEL;
    });
    EXPECT_EQ(Read("LOCKED")->CountRecords(), 1);
}
