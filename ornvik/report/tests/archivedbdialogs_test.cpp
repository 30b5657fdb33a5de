// The historical database's window, its management sheet and the archive settings, offscreen, as the
// operator uses them: rows selected and buttons pressed, fields filled, the questions answered.
#include <QHeaderView>
#include <cstdio>
#include <QTreeWidget>
#include "framework/core/stringtable.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/enttp.h"
#include "ornvik/report/archivedbpages.h"
#include "ornvik/report/archivedbtools.h"
#include "ornvik/report/archivefilesupport.h"
#include "ornvik/report/editheader.h"
#include "ornvik/report/records/archivedbrecords.h"
#include "outputtest.h"

namespace {
// The tests tell snapshots apart by the description of the step with this code.
constexpr int kCodeSerial = 1072;

// Shared fixture: Make writes a database file, Open runs the window over it with scripted replies,
// and Load reads the file back, so that what the operator sees and what reaches the disk are
// checked apart.
class ArchiveDialogTest : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        // A snapshot needs a program with features: AddCurrentInspection returns 0 for one without
        // steps, and Make would stop at its first assertion.
        AddCircle(1, 101, '6', 1.0, 0.5);
        // Make looks this step up in the snapshot to write the serial number into it, so it has to
        // be in the program before the first snapshot is taken.
        program->InsertHeaderFieldStep(host, kCodeSerial, "S0");
        program->SetHeaderB("", 1);
        // The program starts as unchanged; the View test sets 1 itself to bring up the save
        // question.
        program->dirty = 0;
        host.programFileName = programPath;
        host.featureCount = 1;
        dbPath = PathJoin(AfxGetDefaultInspectionFolder(), "Bracket.odb");
        AfxEnsureFolder(AfxGetDefaultInspectionFolder());
    }

    // A database of the control records and of one snapshot per serial number.
    void Make(std::vector<CObject*> controls, const std::vector<CString>& serials, const std::vector<COleDateTime>& runTimes = {}) {
        CArchiveDbTools tools(program, programPath);
        for (size_t i = 0; i < serials.size(); ++i) {
            // A failed ASSERT leaves this helper alone; the test body that called it still goes
            // on.
            ASSERT_EQ(tools.AddCurrentInspection(), 1);
            // The snapshot just added is the tail, because the control records join the list only
            // after this loop and at its other end.
            auto* snapshot = static_cast<MainObject*>(tools.GetArchive()->GetTail());
            ASSERT_NE(snapshot->FindStep(kCodeSerial), nullptr);
            snapshot->FindStep(kCodeSerial)->description = serials[i];
            // runTimes may be shorter than serials; the runs past its end keep the date they were
            // stored with.
            if (i < runTimes.size())
                snapshot->GetHeaderStep()->attributes->SetBasicDouble(kKeyLastRunDate, runTimes[i].m_dt);
        }
        // Each AddHead goes before the last one, so the controls end up reversed: {header, column}
        // with A1 and B2 is stored as column, header, A1, B2.
        for (CObject* c : controls) tools.GetArchive()->AddHead(c);
        // The flag gives the direction: true writes the list to the path, false reads it, as in
        // Load.
        ASSERT_EQ(tools.OpenDatabase(dbPath, true), 1);
    }
    // A new object reads the file, so the checks see what was written and nothing that merely
    // stayed in the window's memory.
    std::unique_ptr<CArchiveDbTools> Load() {
        auto tools = std::make_unique<CArchiveDbTools>(program, programPath);
        EXPECT_EQ(tools->OpenDatabase(dbPath, false), 1);
        return tools;
    }

    // Runs dialog 3551; act drives it and returns how it ends. Message boxes take answer; the sheet, when
    // shown, goes to sheetAct.
    INT_PTR Open(const std::function<INT_PTR(CArchiveDbTools&)>& act,
                 const std::function<int(CPropertySheet&)>& sheetAct = nullptr) {
        // The scope has to exist before DoModal, since the dialogs are answered through it. It
        // captures by reference, so a test may change answer while a dialog is open and the next
        // box gets the new value.
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                boxes.push_back(r.text);
                return answer;
            }
            // A sheet that the test did not announce fails the test and is cancelled. For an
            // expected one, the result of sheetAct is pressed as a button, so the pages check and
            // store their values as they do for the operator; 0 presses nothing.
            if (auto* sheet = dynamic_cast<CPropertySheet*>(r.window)) {
                EXPECT_TRUE(sheetAct) << r.Describe();
                int end = sheetAct ? sheetAct(*sheet) : IDCANCEL;
                if (end) PressButton(sheet, end);
                return end;
            }
            if (auto* d = dynamic_cast<CArchiveDbTools*>(r.window)) return act(*d);
            ADD_FAILURE() << "unexpected " << r.Describe();
            return IDCANCEL;
        });
        CArchiveDbTools dialog(host, nullptr);
        // The button that closed the window decides this result, not what act returns: after View
        // it is IDOK although act gave IDCANCEL.
        return dialog.DoModal();
    }

    // Reads the rows in the order shown, which is what makes a sort visible to the tests.
    static std::vector<CString> Column(CArchiveDbTools& d, int column) {
        std::vector<CString> texts;
        for (int i = 0; i < d.GetList().GetItemCount(); ++i) texts.push_back(d.GetList().GetItemText(i, column));
        return texts;
    }
    // Drops the old selection first, so that just the given rows stay selected. rows must not be
    // empty, as the click goes to its first entry.
    static void Select(CArchiveDbTools& d, std::initializer_list<int> rows) {
        CListCtrl& list = d.GetList();
        for (int i = 0; i < list.GetItemCount(); ++i) list.SetItemState(i, 0, LVIS_SELECTED);
        for (int row : rows) list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        auto* tree = dynamic_cast<QTreeWidget*>(list.GetSafeHwnd());
        ASSERT_NE(tree, nullptr);
        // Qt sends itemClicked for mouse clicks and not for states set from code, so it is emitted
        // here to let the window react to the new selection.
        emit tree->itemClicked(tree->topLevelItem(*rows.begin()), 0);
    }
    static CString Text(CWnd* w, int id) {
        CString t;
        w->GetDlgItemText(id, t);
        return t;
    }
    // A control counts as visible only while its parents are shown too, so this is for use from
    // inside a running dialog. The id must belong to w.
    static bool Visible(CWnd* w, int id) { return w->GetDlgItem(id)->IsWindowVisible() != FALSE; }

    CString dbPath;
    INT_PTR answer = IDOK;
};
}  // namespace

TEST_F(ArchiveDialogTest, ListsTheSnapshotsAndViewLoadsTheChosenOne) {
    auto* header = new CArchiveDbHeader;
    Make({header}, {"A1", "B2"});
    // Kept to prove at the end that viewing a run leaves the file byte for byte as it was.
    const std::vector<BYTE> before = ReadBytes(dbPath);
    program->dirty = 1;
    answer = IDNO;
    INT_PTR end = Open([&](CArchiveDbTools& d) -> INT_PTR {
        // The file holds three records, but the header at its head gets no row and is not counted
        // in the status text.
        EXPECT_EQ(Column(d, 0), (std::vector<CString>{"0", "1"}));
        EXPECT_EQ(Column(d, 2), (std::vector<CString>{"A1", "B2"}));
        EXPECT_EQ(Text(&d, CArchiveDbTools::IDC_PATH), dbPath);
        // A find result of 0 means that the text begins with this; the file size after it varies
        // and is left unchecked.
        EXPECT_EQ(Text(&d, CArchiveDbTools::IDC_STATUS).find("There are 2 records in database file size: ("), 0u);
        EXPECT_TRUE(Visible(&d, CArchiveDbTools::IDC_VIEW));
        EXPECT_FALSE(Visible(&d, CArchiveDbTools::IDC_TRACK));
        // Row 1 is B2. One selected row is what brings up the track button, hidden until now.
        Select(d, {1});
        EXPECT_TRUE(Visible(&d, CArchiveDbTools::IDC_TRACK));
        PressButton(&d, CArchiveDbTools::IDC_VIEW);
        return IDCANCEL;
    });
    EXPECT_EQ(end, IDOK);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Save File Before Exit?");
    // The host's program object 1 is now the stored run; when View is refused it stays the
    // fixture's program.
    MainObject* shown = host.GetProgramObject(1);
    ASSERT_NE(shown->FindStep(kCodeSerial), nullptr);
    EXPECT_EQ(shown->FindStep(kCodeSerial)->description, "B2");
    EXPECT_EQ(shown->dirty, 1);
    EXPECT_EQ(ReadBytes(dbPath), before) << "View writes nothing";
}

// The operator clicks the "Date / Time" header twice: latest first, then earliest first, by date and not by text.
TEST_F(ArchiveDialogTest, TheInspectionsSortByTheirDatesAtAHeaderClick) {
    // The dates are out of order in the list, and the year decides: written month first,
    // 12/31/2023 would sort as text between 1/2/2024 and 3/5/2024, while by date it is the
    // earliest.
    Make({}, {"A1", "B2", "C3"}, {COleDateTime(2024, 3, 5, 10, 0, 0), COleDateTime(2023, 12, 31, 23, 59, 0),
                                  COleDateTime(2024, 1, 2, 8, 0, 0)});
    Open([&](CArchiveDbTools& d) -> INT_PTR {
        auto* header = dynamic_cast<QTreeWidget*>(d.GetList().GetSafeHwnd())->header();
        // The signal stands for the operator's click on column 1; the second one reverses the
        // order.
        emit header->sectionClicked(1);
        EXPECT_EQ(Column(d, 2), (std::vector<CString>{"A1", "C3", "B2"}));
        emit header->sectionClicked(1);
        EXPECT_EQ(Column(d, 2), (std::vector<CString>{"B2", "C3", "A1"}));
        return IDCANCEL;
    });
}

TEST_F(ArchiveDialogTest, ViewWantsOneRowAndAddWantsFeatures) {
    Make({}, {"A1", "B2"});
    Open([&](CArchiveDbTools& d) -> INT_PTR {
        Select(d, {0, 1});
        EXPECT_FALSE(Visible(&d, CArchiveDbTools::IDC_TRACK));
        // With two rows selected View only shows a message and the window stays open, which is why
        // Add can still be pressed after it.
        PressButton(&d, CArchiveDbTools::IDC_VIEW);
        // Set while the window is open: the Add that follows has to look at the current count to
        // refuse.
        host.featureCount = 0;
        PressButton(&d, CArchiveDbTools::IDC_ADD);
        return IDCANCEL;
    });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "You currently have 2 files selected..\n\nPlease return to the file list and choose only 1.");
    EXPECT_EQ(boxes[1], "Warning! There are no features compatible with your request!");
    // Neither refusal has replaced the host's program.
    EXPECT_EQ(host.GetProgramObject(1), program);
}

TEST_F(ArchiveDialogTest, AddToDbAppendsOnOkOnly) {
    Make({}, {"A1"});
    // Opens the window, adds the current inspection and leaves by the given button.
    auto add = [&](INT_PTR end) {
        Open([&](CArchiveDbTools& d) -> INT_PTR {
            PressButton(&d, CArchiveDbTools::IDC_ADD);
            // The new row is listed at once, before anything is written. Both passes see two rows,
            // because the cancelled one left a single run in the file.
            EXPECT_EQ(Column(d, 0), (std::vector<CString>{"0", "1"}));
            PressButton(&d, end);
            return end;
        });
    };
    add(IDCANCEL);
    EXPECT_EQ(Load()->GetArchive()->GetRunCount(), 1);
    add(IDOK);
    auto tools = Load();
    EXPECT_EQ(tools->GetArchive()->GetRunCount(), 2);
    // The added run continues from the stored run 1, so the dropped addition has used up no
    // number.
    EXPECT_EQ(tools->GetArchive()->GetMaxRunNumber(), 2);
}

TEST_F(ArchiveDialogTest, EditHeaderChangesTheStoredRunButNotItsDate) {
    Make({}, {"A1"});
    Open([&](CArchiveDbTools& d) -> INT_PTR {
        Select(d, {0});
        // The editor opens while the window's own responder is active, so it gets a responder of
        // its own, in place before the button is pressed and alive until act returns.
        CModalResponderScope editor([&](CModalRequest& r) -> INT_PTR {
            EXPECT_EQ(Text(r.window, 2041), "A1");
            r.window->SetDlgItemText(2041, "Z9");
            PressButton(r.window, IDOK);
            return IDOK;
        });
        PressButton(&d, CArchiveDbTools::IDC_EDIT_HEADER);
        // The editor's OK is followed by the window's OK; the check below reads the file after
        // both.
        PressButton(&d, IDOK);
        return IDOK;
    });
    EXPECT_EQ(Load()->GetArchive()->GetSnapshot(0)->FindStep(kCodeSerial)->description, "Z9");
}

TEST_F(ArchiveDialogTest, EditHeaderCancelKeepsTheRunAndOkWritesEveryFieldButTheDate) {
    Make({}, {"A1"});
    const ent_tp* dateStep = Load()->GetArchive()->GetSnapshot(0)->FindStep(CEditHeader::kCodeDate);
    const CString date = dateStep ? dateStep->description : CString();
    // Cancel has to come first: after the OK pass the file holds F2041, and the cancelled pass
    // could no longer find A1.
    for (const INT_PTR end : {INT_PTR(IDCANCEL), INT_PTR(IDOK)}) {
        SCOPED_TRACE(end);
        Open([&](CArchiveDbTools& d) -> INT_PTR {
            Select(d, {0});
            CModalResponderScope editor([&](CModalRequest& r) -> INT_PTR {
                // Each field gets a text made from its own id, for example F2041, so a value
                // stored in the wrong step would be noticed.
                for (int id = CEditHeader::IDC_DRAWING; id <= CEditHeader::IDC_NOTES; ++id)
                    r.window->SetDlgItemText(id, FormatString("F%d", id).c_str());
                PressButton(r.window, int(end));
                return end;
            });
            PressButton(&d, CArchiveDbTools::IDC_EDIT_HEADER);
            // The window is closed with OK in both passes, so in the first one it is the editor's
            // Cancel alone that keeps the run unchanged.
            PressButton(&d, IDOK);
            return IDOK;
        });
        auto tools = Load();
        const MainObject* run = tools->GetArchive()->GetSnapshot(0);
        EXPECT_EQ(run->FindStep(kCodeSerial)->description, end == IDOK ? "F2041" : "A1");
        if (const ent_tp* d = run->FindStep(CEditHeader::kCodeDate)) { EXPECT_EQ(d->description, date); }
        // The expected result turns with the button: after OK the step must equal the typed text,
        // after Cancel it must differ from it.
        for (const auto& [code, typed] : {std::pair{int(CEditHeader::kCodeDrawing), "F2039"}, {int(CEditHeader::kCodeNotes), "F2044"}})
            if (const ent_tp* step = run->FindStep(code)) { EXPECT_EQ(step->description == typed, end == IDOK) << code; }
    }
}

TEST_F(ArchiveDialogTest, DbMgmtOkWithoutVisitingThePagesPutsAHeaderAtTheHead) {
    Make({}, {"A1", "B2"});
    Open([&](CArchiveDbTools& d) -> INT_PTR {
        PressButton(&d, CArchiveDbTools::IDC_MGMT);
        // The window itself is cancelled, yet the file has the new header afterwards: the sheet's
        // OK writes on its own and does not wait for the window's.
        return IDCANCEL;
    }, [](CPropertySheet& sheet) {
        CString caption;
        sheet.GetWindowText(caption);
        EXPECT_EQ(caption, "System Options");
        EXPECT_EQ(sheet.GetPageCount(), 3);
        return IDOK;
    });
    auto tools = Load();
    // The database was made without a header, so this one comes from the sheet. Mode 0 sets no
    // limit here, and both runs are still there.
    auto* header = dynamic_cast<CArchiveDbHeader*>(tools->GetArchive()->GetHead());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->mode, 0);
    EXPECT_EQ(tools->GetArchive()->GetRunCount(), 2);
}

TEST_F(ArchiveDialogTest, PurgeAllWithTheControlRecordsLeavesAnEmptyFile) {
    auto* header = new CArchiveDbHeader;
    Make({header, new CArchiveDbColumnCtrl}, {"A1", "B2"});
    Open([&](CArchiveDbTools& d) -> INT_PTR {
        PressButton(&d, CArchiveDbTools::IDC_MGMT);
        return IDCANCEL;
    }, [](CPropertySheet& sheet) {
        // The pages go by index: 0 is the automatic limit, 1 the manual purge, 2 the statistics.
        EXPECT_TRUE(sheet.SetActivePage(2));
        CPropertyPage* stats = sheet.GetActivePage();
        EXPECT_EQ(Text(stats, 5096), "Number of Inspections in Archive :");
        // Two inspections, then one of each kind of control record.
        EXPECT_EQ(Text(stats, 5022), "2");
        EXPECT_EQ(Text(stats, 5023), "1");
        EXPECT_EQ(Text(stats, 5024), "1");
        EXPECT_TRUE(sheet.SetActivePage(1));
        CPropertyPage* manual = sheet.GetActivePage();
        EXPECT_FALSE(Visible(manual, IDC_ARCHIVE_PURGE_CONTROLS));
        // The option to remove the control records too appears only once this mode is chosen.
        PressButton(manual, IDC_ARCHIVE_MODE0);
        EXPECT_TRUE(Visible(manual, IDC_ARCHIVE_PURGE_CONTROLS));
        EXPECT_EQ(Text(manual, IDC_ARCHIVE_TEXT), "Purge all records in the database [Bracket.odb].");
        PressButton(manual, IDC_ARCHIVE_PURGE_CONTROLS);
        return IDOK;
    });
    // The file begins with its record count in two bytes, low byte first, so an empty list is just
    // these two zeros.
    EXPECT_EQ(ReadBytes(dbPath), (std::vector<BYTE>{0x00, 0x00}));
}

TEST_F(ArchiveDialogTest, TheManualPageKeepsTheNewestAndRefusesABadNumber) {
    Make({}, {"A1", "B2", "C3"});
    Open([&](CArchiveDbTools& d) -> INT_PTR {
        PressButton(&d, CArchiveDbTools::IDC_MGMT);
        // The sheet runs inside the button press, so by now the purge is done and the list has
        // been filled again. Of three runs the last one stored, C3, is left.
        EXPECT_EQ(Column(d, 2), (std::vector<CString>{"C3"}));
        return IDCANCEL;
    }, [](CPropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(1));
        CPropertyPage* manual = sheet.GetActivePage();
        // The pages share button ids but not their meaning: here this one asks for a number of
        // records, on the automatic page for days, and IDC_ARCHIVE_MODE_COUNT here asks for a
        // date.
        PressButton(manual, IDC_ARCHIVE_MODE_DAYS);
        EXPECT_EQ(Text(manual, IDC_ARCHIVE_TEXT), "Enter the number of records to keep.");
        manual->SetDlgItemText(IDC_ARCHIVE_VALUE, "0");
        // Leaving the page checks its value, so a refusal shows as a failed page change.
        EXPECT_FALSE(sheet.SetActivePage(0)) << "a count of 0 keeps the page";
        manual->SetDlgItemText(IDC_ARCHIVE_VALUE, "1");
        return IDOK;
    });
    EXPECT_EQ(Load()->GetArchive()->GetRunCount(), 1);
}

TEST_F(ArchiveDialogTest, TheManualPageRemovesTheRunsBeforeATypedDate) {
    Make({}, {"A1", "B2", "C3"}, {COleDateTime(2026, 1, 5, 8, 0, 0), COleDateTime(2026, 2, 5, 8, 0, 0),
                                  COleDateTime(2026, 3, 5, 8, 0, 0)});
    Open([&](CArchiveDbTools& d) -> INT_PTR {
        PressButton(&d, CArchiveDbTools::IDC_MGMT);
        EXPECT_EQ(Column(d, 2), (std::vector<CString>{"B2", "C3"}));
        // The status line is counted anew after the purge as well.
        EXPECT_EQ(Text(&d, CArchiveDbTools::IDC_STATUS).find("There are 2 records"), 0u);
        return IDCANCEL;
    }, [](CPropertySheet& sheet) {
        EXPECT_TRUE(sheet.SetActivePage(1));
        CPropertyPage* manual = sheet.GetActivePage();
        PressButton(manual, IDC_ARCHIVE_MODE_COUNT);
        EXPECT_EQ(Text(manual, IDC_ARCHIVE_TEXT), "Enter a Date where all records before will be deleted.");
        manual->SetDlgItemText(IDC_ARCHIVE_VALUE, "not a date");
        // A text that is no date holds the page just as a count of 0 does.
        EXPECT_FALSE(sheet.SetActivePage(0));
        // Read month first, this is February 1: the run of January 5 goes and two stay. Read as
        // January 2 it would remove none.
        manual->SetDlgItemText(IDC_ARCHIVE_VALUE, "2/1/2026");
        return IDOK;
    });
    EXPECT_EQ(Load()->GetArchive()->GetRunCount(), 2);
}

TEST_F(ArchiveDialogTest, AutoSaveByDaysWantsAtLeastOneDay) {
    Make({}, {"A1"});
    Open([&](CArchiveDbTools& d) -> INT_PTR {
        PressButton(&d, CArchiveDbTools::IDC_MGMT);
        return IDCANCEL;
    }, [](CPropertySheet& sheet) {
        // The sheet opens on the automatic page, so no page has to be chosen.
        CPropertyPage* page = sheet.GetActivePage();
        PressButton(page, IDC_ARCHIVE_MODE_DAYS);
        EXPECT_TRUE(Visible(page, IDC_ARCHIVE_VALUE));
        EXPECT_EQ(Text(page, IDC_ARCHIVE_TEXT), "Enter the number of days to keep in the archive database [Bracket.odb].");
        page->SetDlgItemText(IDC_ARCHIVE_VALUE, "0");
        // An applied sheet clears the pages' modified marks; a refused one keeps them.
        page->SetModified(TRUE);
        sheet.PressButton(PSBTN_APPLYNOW);
        EXPECT_TRUE(page->IsModified()) << "Apply refuses 0 days";
        // OK is refused as well while the value is 0.
        PressButton(&sheet, IDOK);
        // Refused: the sheet is still open and reads the next value.
        page->SetDlgItemText(IDC_ARCHIVE_VALUE, "30");
        // Open presses OK once more for this result, now with 30 in the field.
        return IDOK;
    });
    auto tools = Load();
    auto* header = dynamic_cast<CArchiveDbHeader*>(tools->GetArchive()->GetHead());
    ASSERT_NE(header, nullptr);
    // Mode 2 is the limit by age, with the days kept in the header for later appends.
    EXPECT_EQ(header->mode, 2);
    EXPECT_EQ(header->GetAgeDays(), 30);
}

TEST_F(ArchiveDialogTest, ADamagedDatabaseIsNeverWrittenFromWhatWasRead) {
    Make({}, {"A1", "B2"});
    std::vector<BYTE> damaged = ReadBytes(dbPath);
    // Half of the file is cut away, so the load fails partway through the records.
    damaged.resize(damaged.size() / 2);
    WriteBytes(dbPath, damaged);
    Open([&](CArchiveDbTools& d) -> INT_PTR {
        // A failed load lists no run, not even those that could be read; this one row takes their
        // place.
        EXPECT_EQ(Column(d, 1), (std::vector<CString>{"No Db Selected"}));
        // These three buttons could each lead to a write. No sheetAct is given, so a management
        // sheet that opened would fail the test.
        PressButton(&d, CArchiveDbTools::IDC_ADD);
        PressButton(&d, CArchiveDbTools::IDC_MGMT);
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    // One box in all: the buttons pressed after the failed load raise none.
    EXPECT_EQ(boxes.size(), 1u) << "the load's error";
    EXPECT_EQ(ReadBytes(dbPath), damaged);
}

namespace {
// Adds a folder for the numbered copies and runs the settings dialog instead of the database
// window.
class ArchiveSettingsTest : public ArchiveDialogTest {
protected:
    void SetUp() override {
        ArchiveDialogTest::SetUp();
        folder = PathJoin(AfxGetDataRoot(), "copies");
        AfxEnsureFolder(folder);
        // The 1 turns the copies on; the counter is then kept in this folder under the program's
        // name, as Bracket.txt.
        program->SetHeaderA(folder, 1);
    }
    // The counterpart of Open for the settings dialog. No sheet is expected here, so a window of
    // another type is a failure.
    INT_PTR Run(const std::function<INT_PTR(CArchiveFileSupport&)>& act) {
        CModalResponderScope scope([&](CModalRequest& r) -> INT_PTR {
            if (r.kind == ModalKind::MessageBox) {
                boxes.push_back(r.text);
                return answer;
            }
            if (auto* d = dynamic_cast<CArchiveFileSupport*>(r.window)) return act(*d);
            ADD_FAILURE() << "unexpected " << r.Describe();
            return IDCANCEL;
        });
        CArchiveFileSupport dialog(host, nullptr);
        return dialog.DoModal();
    }
    CString folder;
};
}  // namespace

TEST_F(ArchiveSettingsTest, ResetToZeroRewritesTheCounter) {
    CString counter = PathJoin(folder, "Bracket.txt");
    // The stored line end must not reach the field, which shows a plain 15.
    WriteBytes(counter, {'1', '5', '\r', '\n'});
    Run([&](CArchiveFileSupport& d) -> INT_PTR {
        EXPECT_EQ(Text(&d, CArchiveFileSupport::IDC_COUNTER), "15");
        EXPECT_EQ(Text(&d, CArchiveFileSupport::IDC_COPY_FOLDER), folder);
        EXPECT_EQ(d.IsDlgButtonChecked(CArchiveFileSupport::IDC_COPY_ENABLE), 1u);
        PressButton(&d, CArchiveFileSupport::IDC_RESET);
        EXPECT_EQ(Text(&d, CArchiveFileSupport::IDC_COUNTER), "0");
        // Cancel does not bring the 15 back: the reset button has already written the file.
        return IDCANCEL;
    });
    EXPECT_EQ(ReadText(counter), "0");
}

TEST_F(ArchiveSettingsTest, OpeningWithCopiesOnCreatesAMissingCounterAndKeepsAnExistingOne) {
    const CString counter = PathJoin(folder, "Bracket.txt");
    Run([](CArchiveFileSupport&) -> INT_PTR { return IDCANCEL; });
    // Opening the dialog is enough to create the counter, even though it was cancelled.
    ASSERT_TRUE(FileExists(counter));
    EXPECT_EQ(ReadText(counter), "");
    WriteBytes(counter, {'7', '\n'});
    Run([](CArchiveFileSupport& d) -> INT_PTR {
        EXPECT_EQ(Text(&d, CArchiveFileSupport::IDC_COUNTER), "7");
        return IDCANCEL;
    });
    // The line end is still there, which shows that the file was left alone: the dialog writes its
    // numbers without one, as the bare 0 after a reset shows.
    EXPECT_EQ(ReadText(counter), "7\n");
    // Removed first, so that its absence below proves that nothing created it again with the
    // copies off.
    std::remove(counter.c_str());
    program->SetHeaderA(folder, 0);
    Run([](CArchiveFileSupport&) -> INT_PTR { return IDCANCEL; });
    EXPECT_FALSE(FileExists(counter)) << "copies off";
}

TEST_F(ArchiveSettingsTest, AMissingDatabaseFolderIsCreatedOnlyOnYes) {
    CString missing = PathJoin(AfxGetDataRoot(), "history");
    INT_PTR end = Run([&](CArchiveFileSupport& d) -> INT_PTR {
        d.SetDlgItemText(CArchiveFileSupport::IDC_DB_FOLDER, missing.c_str());
        d.SetDlgItemText(CArchiveFileSupport::IDC_COUNTER, "4");
        // Changed while the dialog is open; the first OK is answered No, the second Yes.
        answer = IDNO;
        PressButton(&d, IDOK);
        EXPECT_FALSE(FolderExists(missing));
        EXPECT_EQ(program->GetHeaderTextB(), "") << "No keeps the dialog open and stores nothing";
        answer = IDYES;
        PressButton(&d, IDOK);
        return IDCANCEL;
    });
    // The second OK closed the dialog, so its result counts and not the IDCANCEL returned above.
    EXPECT_EQ(end, IDOK);
    ASSERT_EQ(boxes.size(), 2u);
    // The question gives the whole path first and then just the name of the folder to create.
    EXPECT_EQ(boxes[0], "Failed to find " + missing + "\nDo you want to create the directory history");
    EXPECT_TRUE(FolderExists(missing));
    EXPECT_EQ(program->GetHeaderTextB(), missing);
    EXPECT_EQ(program->GetHeaderValueB(), 1);
    // The accepted OK also stores the typed counter, in the copy folder and not in the new
    // database folder.
    EXPECT_EQ(ReadText(PathJoin(folder, "Bracket.txt")), "4");
}
