// The fixture coordinate systems, the recall and the details of coordinate systems on the main window, with
// their dialogs driven as an operator drives them: rows clicked, fields typed, buttons pressed by their
// captions, questions answered; and the run's replay of the recall-fixture and update-fixture steps.
#include <cmath>
#include <deque>
#include <functional>
#include <vector>
#include <QTreeWidget>
#include "autorunfixture.h"
#include "framework/core/file.h"
#include "framework/gui/controls.h"
#include "framework/gui/listctrl.h"
#include "framework/gui/modal.h"
#include "ornvik/coordsys/coordsysdetails.h"
#include "ornvik/coordsys/fcsdb.h"
#include "ornvik/coordsys/fcsmanagerdlg.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/coordsys/pcsrecalldlg.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/geometry/wcs.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/report/quickview.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/ornmessagedlg.h"
#include "operator.h"

namespace {
using M = CFcsManagerDlg;
using R = CPcsRecallDlg;
using S = CCoordSysDetails;
// Axes for systems made by AddPcs, one axis per row: a quarter turn about the third axis. They
// differ from their own transpose, so a check such as matrix[1][0] == -1.0 catches rows and
// columns being swapped as well as a fixture left at the identity.
const double kAxes[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};

// The origin is worked out from the number, so a stored or recalled system can be traced to its
// fixture by its first coordinate: number 3 gives (30, 0.5, -1). The axes are the identity, unlike
// those of AddPcs, so an update from a PCS shows in the record.
CFcsData Fixture(std::int32_t number, const char* label, std::int32_t state = CFcsData::kActive) {
    const double origin[3] = {10.0 * number, 0.5, -1.0};
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    CFcsData d;
    d.Set(state, label, origin, identity, number);
    return d;
}

using Handler = std::function<INT_PTR(CWnd*)>;

// Drives modal dialogs without blocking: a test queues handlers and answers, then sends a command,
// and m_answer serves what opens from those queues while collecting the message texts. Checks
// after the command read the PCS table, the recorded steps or the fixture file.
class FcsTest : public AutoRunFixture {
protected:
    void SetUp() override {
        AutoRunFixture::SetUp();
        systemState.logFlags.SetWord(LOG_GENERAL);
        // displayPrecision is a global that some tests change, so its value is kept here for
        // TearDown to put back.
        m_savedPrecision = displayPrecision;
    }
    void TearDown() override {
        displayPrecision = m_savedPrecision;
        for (ent_tp* r : m_records) delete r;
        // A handler still queued means an expected dialog never opened, so the checks inside it
        // never ran. Without this line such a test could pass having tested nothing.
        EXPECT_TRUE(m_handlers.empty()) << m_handlers.size() << " dialogs never opened";
        AutoRunFixture::TearDown();
    }

    // A complete PCS with that number in the next slot, made current; its origin is (1, 2, 3) + shift.
    std::int16_t AddPcs(int number, double shift = 0.0) {
        // Slots are taken upward from the highest one in use; in a freshly set up test the first
        // call gives slot 9, the next 10. The slot is the index into PcsTable, while number is
        // what an operator types, and the two are not interchangeable.
        const std::int16_t slot = ++HighestPcsSlot;
        view_tp& cs = PcsTable[slot];
        cs.Reset();
        for (int k = 0; k < 3; ++k) cs.origin[k] = k + 1 + shift;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) cs.axes[row][column] = kAxes[row][column];
        // Marks the system usable. The details test leaves a slot without this mark and without a
        // number, and the viewer shows that one as ICS.
        cs.SetComplete();
        cs.number = std::int16_t(number);
        // The counter is only raised, so adding a second system with number 1 after a first leaves
        // it at 1 and a later recall still numbers from the highest.
        PcsNumberCounter = std::int16_t(std::max<int>(PcsNumberCounter, number));
        CurrentPcsSlot = LatestPcsSlot = slot;
        return slot;
    }
    void WriteFixtures(const std::vector<CFcsData>& records) {
        // The table starts empty and nothing is loaded, so the file afterwards holds just these
        // records. Tests that loop over cases rely on this to undo what the previous case saved.
        CFcsDb db;
        for (const CFcsData& r : records) db.Update(r);
        ASSERT_EQ(db.Save(), 1);
    }
    std::vector<CFcsData> ReadFixtures() {
        // A fresh table is loaded from disk, so the result shows what was really saved and not
        // what a dialog held in memory.
        CFcsDb db;
        db.Load();
        std::vector<CFcsData> records;
        for (int i = 0; i < db.GetSize(); ++i) records.push_back(db.GetAt(i));
        return records;
    }
    // Returns a copy, because the table it comes from ends with this call.
    CFcsData StoredFixture(std::int32_t number) {
        CFcsDb db;
        db.Load();
        return db.FindByNumber(number);
    }
    CString FixturePath() const { return SystemFolder() + "Ornvik.ocs"; }

    // The next dialog that opens runs the handler; a dialog left open ends with its result.
    void OnDialog(Handler handler) { m_handlers.push_back(std::move(handler)); }
    // SendMessage returns only after the command is handled, dialogs included, so handlers may
    // capture locals by reference and results can be checked on the next line.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // Asks the frame's own update handling for the command through a fresh CCmdUI, so no menu has
    // to be opened to see whether the item would be grayed.
    bool Grayed(UINT id) {
        CCmdUI state;
        state.m_nID = id;
        state.DoUpdate(m_frame, TRUE);
        return !state.m_bEnabled;
    }
    // Steps the commands record go to program object 1. Null is returned when that object, its
    // list or the list's content is missing, so the tail is never taken from an empty list.
    ent_tp* LastStep() {
        MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps && !program->steps->IsEmpty() ? static_cast<ent_tp*>(program->steps->GetTail())
                                                                        : nullptr;
    }
    // Counts a missing program or list as 0, so a test can take the count before its first step
    // exists and compare afterwards.
    int StepCount() {
        MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps ? program->steps->GetCount() : 0;
    }

    // Looks up the manager's list id and dereferences the cast unchecked, so it must be given the
    // manager dialog only.
    static CListCtrl& List(CWnd* dlg) { return *dynamic_cast<CListCtrl*>(dlg->GetDlgItem(M::IDC_LIST)); }
    static std::vector<std::vector<CString>> Rows(CWnd* dlg) {
        std::vector<std::vector<CString>> rows;
        CListCtrl& list = List(dlg);
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.push_back({list.GetItemText(i, 0), list.GetItemText(i, 1), list.GetItemText(i, 2)});
        return rows;
    }
    // Acts as a mouse click on one row. Changing the item state only moves the selection; the
    // click signal has to be emitted as well, since Qt sends it for real mouse input and not for a
    // selection set by code.
    static void Click(CWnd* dlg, int row) {
        CListCtrl& list = List(dlg);
        // Index -1 addresses the whole list, so the old selection is dropped before the new row is
        // selected.
        list.SetItemState(-1, 0, LVIS_SELECTED);
        list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        auto* tree = dynamic_cast<QTreeWidget*>(list.GetSafeHwnd());
        ASSERT_NE(tree, nullptr);
        emit tree->itemClicked(tree->topLevelItem(row), 0);
    }
    // Visibility and enabling are read apart because the dialogs differ: the manager hides the
    // buttons that do not apply, while the recall dialog leaves its choices visible but disabled.
    static bool Shown(CWnd* dlg, int id) { return dlg->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static bool Enabled(CWnd* dlg, int id) { return dlg->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The record buttons the manager shows, in the order of their captions.
    static std::vector<CString> ShownButtons(CWnd* dlg) {
        std::vector<CString> shown;
        // The order of the ids fixes the order of the result, so tests compare it with a literal
        // list. With no row selected only &Append is shown; with a row selected the other five are
        // shown instead.
        for (int id : {M::IDC_ATTACH_STEP, M::IDC_UPDATE, M::IDC_DELETE, M::IDC_LOCK, M::IDC_DETAILS, M::IDC_APPEND})
            if (Shown(dlg, id)) shown.push_back(Read(dlg, id));
        return shown;
    }

    // A master record of the run, owned by the test.
    ent_tp* Step(int code, int value, const CString& text = "") {
        auto* r = new ent_tp;
        r->kind = kKindStep;
        r->method = 'C';
        // Code and value are stored in 16 bits, so a value above 32767 wraps to a negative one.
        // The replay of older update steps depends on this.
        r->block.step.stepCode = std::int16_t(code);
        r->block.step.stepValue = std::int16_t(value);
        r->SetStepText(text);
        // Keeps the record alive past the dispatch, which uses it by pointer; TearDown deletes it.
        m_records.push_back(r);
        return r;
    }
    // Replays one master step and tells whether the run counted it as complete. The run status
    // starts at a nonzero value, so a test can see a stopped run by its falling to 0.
    bool Dispatch(ent_tp* record) {
        m_frame->Document().EnsureProgramObject(2);
        m_frame->Document().runStatus.Start(5);
        // Cleared first, so the returned flag can only come from this step and not from an earlier
        // dispatch.
        m_frame->m_ProgramRun.m_bStepComplete = 0;
        // The record is handed over twice, in the global masterStep and as the argument, and both
        // must name the same step.
        masterStep = record;
        m_frame->m_ProgramRun.DispatchStep(record);
        return m_frame->m_ProgramRun.m_bStepComplete != 0;
    }

    int m_savedPrecision = 0;
    // Texts of message boxes and of COrnMessageDlg windows, in the order shown. Tests that run
    // several commands clear it between them, since counts and positions are compared.
    std::vector<CString> m_texts;
    // Answers for message boxes, used from the front. When none are left a box is answered with
    // IDOK, so a test queues answers only where the choice matters.
    std::deque<int> m_answers;
    // One handler per dialog, first queued, first used. A dialog opened from inside another takes
    // the next one, so its handler must be queued before the button that opens it is pressed.
    std::deque<Handler> m_handlers;
    std::vector<ent_tp*> m_records;
    // Declared after the queues it uses, so it is created after them and destroyed before them,
    // and no request can reach a queue that no longer exists.
    CModalResponderScope m_answer{[this](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::MessageBox) {
            m_texts.push_back(r.text);
            if (m_answers.empty()) return IDOK;
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        // This message window arrives as a dialog, not as a message box, so it is caught before
        // the handler queue. Its text is collected, but it gets IDOK and takes nothing from
        // m_answers.
        if (auto* box = dynamic_cast<COrnMessageDlg*>(r.window)) {
            m_texts.push_back(box->GetMessage());
            return IDOK;
        }
        if (m_handlers.empty()) {
            // A dialog nobody planned for fails the test and is cancelled, which keeps the run
            // from waiting for an operator.
            ADD_FAILURE() << "unexpected " << r.Describe();
            return IDCANCEL;
        }
        // The handler is taken off the queue before it runs. It may queue and open another dialog
        // itself, and that one would otherwise find this same handler still at the front.
        Handler handler = std::move(m_handlers.front());
        m_handlers.pop_front();
        return handler(r.window);
    }};
};

// The note the manager shows while no row is selected; it gives way to another text as soon as a
// fixture is clicked.
const CString kNote296 = "Enter the PCS number you would like to save as a Fixture Coordinate System.";
// Shared by several refusals: append and update in the manager, and a recall by PCS or fixture
// number.
const CString kMessage1574 = "You have requested a PCS by number\nthat does not exist.\nPlease re-enter your PCS number.";
}  // namespace

TEST_F(FcsTest, TheManagerListsTheFixturesWithTheirStatesButNotNumberZero) {
    // Number 0 comes first in the file but gets no row, so row indices run one behind the file:
    // row 1 is fixture 5.
    WriteFixtures({Fixture(0, ""), Fixture(3, "Vice", CFcsData::kDeleted), Fixture(5, "Plate", CFcsData::kLocked),
                   Fixture(7, "Jig")});
    AddPcs(1);
    m_frame->UpdateCmdUI();
    ASSERT_EQ(MenuCommandByText(m_frame->GetMenu(), "&FCS Manager"), UINT(ID_FCS_MANAGER));
    OnDialog([](CWnd* dlg) -> INT_PTR {
        EXPECT_EQ(Rows(dlg), (std::vector<std::vector<CString>>{
                                 {"3", "Vice", "<Deleted>"}, {"5", "Plate", "<LOCKED>"}, {"7", "Jig", ""}}));
        auto* tree = dynamic_cast<QTreeWidget*>(List(dlg).GetSafeHwnd());
        EXPECT_EQ(tree->headerItem()->text(0).toStdString(), "FCS No.");
        EXPECT_EQ(tree->headerItem()->text(1).toStdString(), "Description");
        EXPECT_EQ(tree->headerItem()->text(2).toStdString(), "Note");
        EXPECT_EQ(Read(dlg, M::IDC_PCS_CAPTION), "PCS Number ->");
        EXPECT_EQ(Read(dlg, M::IDC_PCS_NUMBER), "1");
        EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), kNote296);
        EXPECT_EQ(ShownButtons(dlg), std::vector<CString>{"&Append"});
        Click(dlg, 1);
        EXPECT_EQ(Read(dlg, M::IDC_LABEL), "Plate");
        EXPECT_EQ(ShownButtons(dlg),
                  (std::vector<CString>{"Attach Step", "&Update", "(Un)&Delete", "Lock Record", "&Details"}));
        EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE).Left(27), "Work with specific FCS usin");
        EXPECT_TRUE(PressCaption(dlg, "Cancel"));
        // The first Cancel only dropped the selection. The dialog is still open, with the label
        // emptied and the buttons back in the state for appending.
        EXPECT_EQ(ShownButtons(dlg), std::vector<CString>{"&Append"});
        EXPECT_EQ(Read(dlg, M::IDC_LABEL), "");
        EXPECT_EQ(List(dlg).GetSelectedCount(), 0);
        return IDCANCEL;
    });
    Command(ID_FCS_MANAGER);
    // The file still has four records: the hidden number 0 is left out of the list, not out of the
    // database.
    EXPECT_EQ(ReadFixtures().size(), 4u);
}

TEST_F(FcsTest, AConvertedFixtureOfNumberZeroStaysInTheFileButNotInTheManager) {
    CProfile& profile = AfxGetProfile();
    // The old layout in the profile: a count, then keys with the entry's index from 1 at the end.
    // The index is not the fixture number; entry 2 here is fixture 8.
    profile.WriteProfileInt("FCS", "Number of Entries", 2);
    profile.WriteProfileInt("FCS", "FCS Number 1", 0);
    profile.WriteProfileString("FCS", "FCS Label 1", "--- Not Assigned ---");
    profile.WriteProfileInt("FCS", "FCS Number 2", 8);
    profile.WriteProfileString("FCS", "FCS Label 2", "Vice");
    profile.WriteProfileString("FCS", "Origin Y 2", "2.5");
    // Agrees to the question about the two entries found in the profile, which comes up before the
    // manager opens.
    m_answers = {IDYES};
    OnDialog([](CWnd* dlg) -> INT_PTR {
        EXPECT_EQ(Rows(dlg), (std::vector<std::vector<CString>>{{"8", "Vice", ""}}));
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        // Used only if OK failed to close the dialog. Returning the opposite of the pressed button
        // keeps such a failure from looking like a successful OK; handlers that press Cancel
        // return IDOK for the same reason.
        return IDCANCEL;
    });
    Command(ID_FCS_MANAGER);
    ASSERT_EQ(m_texts.size(), 1u);
    EXPECT_EQ(m_texts[0].Left(20), "There are 2 Fixture ");
    // The count is removed once the entries are converted, so the next opening has nothing left to
    // convert.
    EXPECT_FALSE(profile.HasKey("FCS", "Number of Entries"));
    const std::vector<CFcsData> stored = ReadFixtures();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].number, 0);
    // The entry of number 0 is kept in its place, but marked as deleted.
    EXPECT_EQ(stored[0].state, CFcsData::kDeleted);
    EXPECT_EQ(stored[1].origin[1], 2.5);
}

TEST_F(FcsTest, CancelAtOnceClosesQuietlyAndAfterAChangeAsksFirst) {
    WriteFixtures({Fixture(3, "Vice")});
    AddPcs(1);
    // The whole file is compared byte by byte at the end, so even a save that writes equal records
    // in another form would be noticed.
    const std::vector<BYTE> before = ReadWholeFile(FixturePath().c_str());
    OnDialog([](CWnd* dlg) -> INT_PTR {
        EXPECT_TRUE(PressCaption(dlg, "Cancel"));
        return IDOK;
    });
    Command(ID_FCS_MANAGER);
    EXPECT_TRUE(m_texts.empty());

    // The click fills the label, which counts as a change; the first Cancel only clears the selection.
    m_answers = {IDCANCEL, IDNO};
    OnDialog([this](CWnd* dlg) -> INT_PTR {
        Click(dlg, 0);
        EXPECT_TRUE(PressCaption(dlg, "Cancel"));
        EXPECT_TRUE(m_texts.empty());
        // The selection is already cleared, so this Cancel asks. The queued IDCANCEL keeps the
        // dialog open; the next Cancel asks again, and IDNO closes it without saving.
        EXPECT_TRUE(PressCaption(dlg, "Cancel"));
        EXPECT_EQ(m_texts.size(), 1u);
        EXPECT_TRUE(PressCaption(dlg, "Cancel"));
        return IDOK;
    });
    Command(ID_FCS_MANAGER);
    ASSERT_EQ(m_texts.size(), 2u);
    EXPECT_EQ(m_texts[0].Left(38), "You have selected the <Cancel> button.");
    EXPECT_EQ(ReadWholeFile(FixturePath().c_str()), before);
}

TEST_F(FcsTest, AppendNumbersFromOneThenTheHighestPlusOne) {
    // The slot is kept because the stored fixture is later compared with the system it was made
    // from.
    const std::int16_t slot = AddPcs(1);
    OnDialog([this](CWnd* dlg) -> INT_PTR {
        Type(dlg, M::IDC_LABEL, "First");
        // With no fixture file the table is empty, and the first record gets number 1.
        EXPECT_TRUE(PressCaption(dlg, "&Append"));
        Type(dlg, M::IDC_PCS_NUMBER, "1");
        Type(dlg, M::IDC_LABEL, "Second");
        EXPECT_TRUE(PressCaption(dlg, "&Append"));
        EXPECT_EQ(Rows(dlg), (std::vector<std::vector<CString>>{{"1", "First", ""}, {"2", "Second", ""}}));
        // A PCS number no slot holds, and 0, are refused.
        for (const char* number : {"7", "0"}) {
            Type(dlg, M::IDC_PCS_NUMBER, number);
            Type(dlg, M::IDC_LABEL, "x");
            EXPECT_TRUE(PressCaption(dlg, "&Append"));
        }
        // One message for each refused number. The description was filled in, so no question about
        // a missing one mixes in.
        EXPECT_EQ(m_texts, (std::vector<CString>{kMessage1574, kMessage1574}));
        EXPECT_EQ(List(dlg).GetItemCount(), 2);
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return IDCANCEL;
    });
    Command(ID_FCS_MANAGER);
    const CFcsData second = StoredFixture(2);
    EXPECT_EQ(second.label, "Second");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(second.origin[k], PcsTable[slot].origin[k]);
    // Row 1, column 0 of kAxes: the axes were copied from the PCS along with the origin, and not
    // transposed.
    EXPECT_EQ(second.matrix[1][0], -1.0);

    // Written out of order on purpose: the next number must be 6, from the highest, and not 3,
    // which either the last record or the count of records would give.
    WriteFixtures({Fixture(5, "Five"), Fixture(2, "Two")});
    m_texts.clear();
    m_answers = {IDNO};
    OnDialog([](CWnd* dlg) -> INT_PTR {
        EXPECT_TRUE(PressCaption(dlg, "&Append"));  // no description: No goes on without one
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return IDCANCEL;
    });
    Command(ID_FCS_MANAGER);
    ASSERT_EQ(m_texts.size(), 1u);
    EXPECT_EQ(m_texts[0].Left(39), "There is no description assigned to thi");
    EXPECT_EQ(StoredFixture(6).number, 6);
    EXPECT_EQ(StoredFixture(6).label, "");
}

TEST_F(FcsTest, AppendOffersTheNumberOfADeletedFixture) {
    // The shift moves the first coordinate of the origin to 1 + 4 = 5, a value none of the written
    // fixtures has, so a new record is told from an old one.
    AddPcs(1, 4.0);
    // Yes takes over number 2 from the deleted fixture, No goes to the highest plus one, 3 + 1 =
    // 4, and Cancel stores nothing.
    const struct {
        int answer;
        std::int32_t number;  // where the new fixture went, 0 for nowhere
    } cases[] = {{IDYES, 2}, {IDNO, 4}, {IDCANCEL, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        WriteFixtures({Fixture(1, "One"), Fixture(2, "Old", CFcsData::kDeleted), Fixture(3, "Three")});
        m_texts.clear();
        m_answers = {c.answer};
        OnDialog([](CWnd* dlg) -> INT_PTR {
            // The description has to be filled in, or the question about a missing one would come
            // up too and could use the single queued answer.
            Type(dlg, M::IDC_LABEL, "New");
            EXPECT_TRUE(PressCaption(dlg, "&Append"));
            EXPECT_TRUE(PressCaption(dlg, "OK"));
            return IDCANCEL;
        });
        Command(ID_FCS_MANAGER);
        ASSERT_EQ(m_texts.size(), 1u);
        EXPECT_EQ(m_texts[0], "Please select which method to save.\nYes - First available spot.\nNo - Append to bottom of list.");
        const std::vector<CFcsData> stored = ReadFixtures();
        // Only appending at the end makes the file grow; reusing the deleted record and cancelling
        // both leave three.
        EXPECT_EQ(stored.size(), c.number == 4 ? 4u : 3u);
        // Record 1 is fixture 2. It becomes active only when its number was reused, and stays
        // deleted in the other two cases.
        EXPECT_EQ(stored[1].state, c.number == 2 ? CFcsData::kActive : CFcsData::kDeleted);
        if (c.number) {
            const CFcsData added = StoredFixture(c.number);
            EXPECT_EQ(added.label, "New");
            EXPECT_EQ(added.state, CFcsData::kActive);
            EXPECT_EQ(added.origin[0], 5.0);
        }
    }
}

TEST_F(FcsTest, UpdateUndeletesAndIsRefusedOnALockedFixture) {
    WriteFixtures({Fixture(2, "Gone", CFcsData::kDeleted), Fixture(3, "Kept", CFcsData::kLocked)});
    AddPcs(1);
    OnDialog([this](CWnd* dlg) -> INT_PTR {
        Click(dlg, 0);
        Type(dlg, M::IDC_PCS_NUMBER, "1");
        Type(dlg, M::IDC_LABEL, "Back");
        EXPECT_TRUE(PressCaption(dlg, "&Update"));
        // The empty note shows that updating a deleted fixture also makes it active again.
        EXPECT_EQ(Rows(dlg)[0], (std::vector<CString>{"2", "Back", ""}));
        EXPECT_EQ(ShownButtons(dlg), std::vector<CString>{"&Append"});
        Click(dlg, 1);
        Type(dlg, M::IDC_PCS_NUMBER, "1");
        EXPECT_TRUE(PressCaption(dlg, "&Update"));
        // The refusal leaves row 1 selected, which is why the next update needs no new click.
        EXPECT_EQ(m_texts, std::vector<CString>{"The selected record is Locked. Editing and Updating operations will be aborted."});
        // The machine system is not a PCS to store.
        Type(dlg, M::IDC_PCS_NUMBER, "0");
        EXPECT_TRUE(PressCaption(dlg, "&Update"));
        // The selected record is still locked, yet the message is about the PCS number: the number
        // is checked before the lock, and only one message appears.
        EXPECT_EQ(m_texts.back(), kMessage1574);
        // The update left changes behind: after the selection is cleared, Cancel asks, and Yes saves.
        EXPECT_TRUE(PressCaption(dlg, "Cancel"));
        EXPECT_EQ(m_texts.size(), 2u);
        // Set only now, as this is the first question that needs an answer other than the default
        // IDOK.
        m_answers = {IDYES};
        EXPECT_TRUE(PressCaption(dlg, "Cancel"));
        EXPECT_EQ(m_texts.size(), 3u);
        return IDOK;
    });
    Command(ID_FCS_MANAGER);
    const CFcsData back = StoredFixture(2), kept = StoredFixture(3);
    EXPECT_EQ(back.state, CFcsData::kActive);
    EXPECT_EQ(back.label, "Back");
    // The third coordinate of the AddPcs origin. The written fixture had -1 there, so the value
    // must have come from the update.
    EXPECT_EQ(back.origin[2], 3.0);
    // The whole record is compared, as neither refused update may change any part of the locked
    // fixture.
    EXPECT_TRUE(kept == Fixture(3, "Kept", CFcsData::kLocked));
}

TEST_F(FcsTest, DeleteAndLockToggleButNeverEachOther) {
    AddPcs(1);
    // State before, button, state after, the note in the list and the message, null where none is
    // expected. Delete and lock each switch on and off, but a locked fixture refuses the delete
    // flag and a deleted one refuses the lock.
    const struct {
        std::int32_t state;
        const char* button;
        std::int32_t after;
        const char* note;
        const char* message;
    } cases[] = {
        {CFcsData::kActive, "(Un)&Delete", CFcsData::kDeleted, "<Deleted>", nullptr},
        {CFcsData::kDeleted, "(Un)&Delete", CFcsData::kActive, "", nullptr},
        {CFcsData::kLocked, "(Un)&Delete", CFcsData::kLocked, "<LOCKED>",
         "You can not change the Delete flag on records that have been Locked."},
        {CFcsData::kActive, "Lock Record", CFcsData::kLocked, "<LOCKED>", nullptr},
        {CFcsData::kLocked, "Lock Record", CFcsData::kActive, "", nullptr},
        {CFcsData::kDeleted, "Lock Record", CFcsData::kDeleted, "<Deleted>",
         "You can not attach a Lock on a record that has been Deleted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button + std::to_string(c.state));
        WriteFixtures({Fixture(4, "Four", c.state)});
        m_texts.clear();
        OnDialog([&c](CWnd* dlg) -> INT_PTR {
            Click(dlg, 0);
            EXPECT_TRUE(PressCaption(dlg, c.button));
            EXPECT_EQ(Rows(dlg)[0][2], c.note);
            // The selection is cleared after a refused change too, so a second press would need
            // another click.
            EXPECT_EQ(ShownButtons(dlg), std::vector<CString>{"&Append"});
            EXPECT_TRUE(PressCaption(dlg, "OK"));
            return IDCANCEL;
        });
        Command(ID_FCS_MANAGER);
        EXPECT_EQ(StoredFixture(4).state, c.after);
        EXPECT_EQ(m_texts, c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
    }
}

TEST_F(FcsTest, AttachStepStoresTheHigherOfTwoSlotsAndRecordsTheUpdateStep) {
    WriteFixtures({Fixture(3, "Vice")});
    AddPcs(1);
    // Two systems now share number 1: slot 9 with origin (1, 2, 3) and slot 10 with origin (11,
    // 12, 13). PCS 2 then takes slot 11, the highest.
    const std::int16_t higher = AddPcs(1, 10.0);
    AddPcs(2);
    const int before = StepCount();
    OnDialog([this, before](CWnd* dlg) -> INT_PTR {
        EXPECT_FALSE(PressCaption(dlg, "Attach Step"));  // hidden without a row
        Click(dlg, 0);
        // At or above the highest slot nothing happens and nothing is said.
        Type(dlg, M::IDC_PCS_NUMBER, FormatString("%d", HighestPcsSlot).c_str());
        EXPECT_TRUE(PressCaption(dlg, "Attach Step"));
        EXPECT_TRUE(m_texts.empty());
        EXPECT_EQ(StepCount(), before);
        Type(dlg, M::IDC_PCS_NUMBER, "1");
        // Number 1 is looked up from the top here, so the system in slot 10 is used.
        EXPECT_TRUE(PressCaption(dlg, "Attach Step"));
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return IDCANCEL;
    });
    Command(ID_FCS_MANAGER);
    ent_tp* step = LastStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetStepCode(), 143);
    EXPECT_EQ(step->block.step.stepValue, 3);
    EXPECT_EQ(step->GetStepText(), "Updating FCS 3 (Vice) with PCS 1");
    // The step carries the PCS number in attribute 1023 and the fixture number in 1024; the replay
    // of code 143 reads them back.
    ASSERT_NE(step->attributes, nullptr);
    EXPECT_EQ(step->attributes->GetAttribInt(1023, 0), 1);
    EXPECT_EQ(step->attributes->GetAttribInt(1024, 0), 3);
    // The step also carries the system itself: the origin in location and the three axis rows in
    // the fields checked below. 11 is 1 plus the shift of 10, which proves slot 10 was used.
    EXPECT_EQ(step->location[0], 11.0);
    EXPECT_EQ(step->reportOffset[1], 1.0);
    EXPECT_EQ(step->reportOffsetIJK[0], -1.0);
    EXPECT_EQ(step->reportOffsetPlane[2], 1.0);
    const CFcsData stored = StoredFixture(3);
    EXPECT_EQ(stored.origin[0], PcsTable[higher].origin[0]);
    // Attaching the step replaces the geometry of the fixture but keeps its description.
    EXPECT_EQ(stored.label, "Vice");

    // Append looks the number up in the lower slot.
    OnDialog([](CWnd* dlg) -> INT_PTR {
        Type(dlg, M::IDC_PCS_NUMBER, "1");
        Type(dlg, M::IDC_LABEL, "Low");
        EXPECT_TRUE(PressCaption(dlg, "&Append"));
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return IDCANCEL;
    });
    Command(ID_FCS_MANAGER);
    // Fixture 4 is the highest number, 3, plus one. Its origin starts with 1, from slot 9, where
    // the attached step took 11 from slot 10 for the same typed number.
    EXPECT_EQ(StoredFixture(4).origin[0], 1.0);
}

TEST_F(FcsTest, DetailsShowTheFixtureAndDeleteAllEmptiesTheTable) {
    WriteFixtures({Fixture(3, "Vice"), Fixture(4, "Plate")});
    AddPcs(1);
    // Origins are kept in inches and shown in millimetres under this flag: fixture 4 has 40 and
    // 0.5, shown as 1016.000 and 12.700. Axis values are not scaled.
    systemState.generalFlags.SetBits(Bitflags::Metric, true);
    displayPrecision = 3;
    OnDialog([this](CWnd* dlg) -> INT_PTR {
        Click(dlg, 1);
        // Queued from inside the manager's handler, just before the button that opens the details
        // dialog.
        OnDialog([](CWnd* details) -> INT_PTR {
            EXPECT_EQ(Read(details, S::IDC_CAPTION), "Plate");
            EXPECT_EQ(Read(details, S::IDC_GROUP), "Fixture Coordinate System");
            EXPECT_EQ(Read(details, S::IDC_FIRST_ORIGIN), "1016.000");
            EXPECT_EQ(Read(details, S::IDC_FIRST_ORIGIN + 1), "12.700");
            EXPECT_EQ(Read(details, S::IDC_FIRST_AXIS + 4), "1.000");
            // Browsing belongs to the PCS table; for a single fixture these controls are hidden.
            for (int id : {S::IDC_UP, S::IDC_DOWN, S::IDC_JUMP_TO, S::IDC_LIST}) EXPECT_FALSE(Shown(details, id));
            EXPECT_TRUE(PressCaption(details, "Close"));
            return IDCANCEL;
        });
        EXPECT_TRUE(PressCaption(dlg, "&Details"));
        EXPECT_EQ(ShownButtons(dlg), std::vector<CString>{"&Append"});
        // A PCS number of 1000 or more opens nothing.
        Click(dlg, 0);
        Type(dlg, M::IDC_PCS_NUMBER, "1000");
        EXPECT_TRUE(PressCaption(dlg, "&Details"));
        // No handler is queued, so an opened dialog would have failed the test. The five buttons
        // show that the row is still selected, whereas closing the details clears the selection.
        EXPECT_EQ(ShownButtons(dlg).size(), 5u);
        // The first Delete All is declined and leaves both rows; the second is confirmed.
        m_answers = {IDNO, IDYES};
        EXPECT_TRUE(PressCaption(dlg, "Delete All"));
        EXPECT_EQ(List(dlg).GetItemCount(), 2);
        EXPECT_TRUE(PressCaption(dlg, "Delete All"));
        EXPECT_EQ(List(dlg).GetItemCount(), 0);
        EXPECT_EQ(Read(dlg, M::IDC_LABEL), "");
        EXPECT_EQ(Read(dlg, M::IDC_PCS_NUMBER), "1");
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return IDCANCEL;
    });
    Command(ID_FCS_MANAGER);
    // The flag is global state, so it is switched off again before anything else is checked.
    systemState.generalFlags.SetBits(Bitflags::Metric, false);
    EXPECT_TRUE(ReadFixtures().empty());
    EXPECT_EQ(m_texts.size(), 2u);
}

TEST_F(FcsTest, AFixtureFileThatFailsToLoadIsNamedAndNeverSavedOver) {
    AddPcs(1);
    const std::vector<BYTE> damaged = {0xFF, 0xFF, 0, 0, 8, 0, 'C', 'D', 'b'};
    // Written once, before the loop: every case has to leave these bytes alone, and the next one
    // starts from them.
    WriteFileAtomically(FixturePath().c_str(), damaged.data(), damaged.size());
    const struct {
        UINT command;
        const char* button;
    } cases[] = {{ID_FCS_MANAGER, "OK"}, {ID_RECALL_PCS, "Cancel"}, {ID_RECALL_PCS, "OK"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        m_texts.clear();
        OnDialog([&c](CWnd* dlg) -> INT_PTR {
            if (c.command == ID_FCS_MANAGER) {
                Type(dlg, M::IDC_LABEL, "Over");
                EXPECT_TRUE(PressCaption(dlg, "&Append"));
                // Appending still works on the table in memory. What must not happen is that OK
                // writes this one record over a file that could not be read.
                EXPECT_EQ(List(dlg).GetItemCount(), 1);
            } else {
                EXPECT_FALSE(Enabled(dlg, R::IDC_FCS));
            }
            EXPECT_TRUE(PressCaption(dlg, c.button));
            return IDCANCEL;
        });
        Command(c.command);
        ASSERT_FALSE(m_texts.empty());
        // The first message has to contain the full path, so the operator knows which file is
        // meant.
        EXPECT_NE(m_texts[0].Find(FixturePath().c_str()), -1) << m_texts[0];
        EXPECT_EQ(ReadWholeFile(FixturePath().c_str()), damaged);
    }
}

TEST_F(FcsTest, TheCommandsAreClosedDuringARunAndUnderTheFileLock) {
    for (UINT id : {UINT(ID_FCS_MANAGER), UINT(ID_RECALL_PCS)}) {
        // Checked before anything is set, so the graying that follows can only come from the flag
        // or the run.
        EXPECT_FALSE(Grayed(id)) << id;
        systemState.machineFlags.SetBits(CMMflags::FileLock, true);
        EXPECT_TRUE(Grayed(id)) << id;
        // The lock is lifted before the run is started, so each of the two causes is tested alone.
        systemState.machineFlags.SetBits(CMMflags::FileLock, false);
        m_frame->Document().runStatus.Start(3);
        EXPECT_TRUE(Grayed(id)) << id;
        m_frame->Document().runStatus.Clear();
    }
}

TEST_F(FcsTest, WithOnePcsTheRecallProposesTheOtherSystem) {
    const std::int16_t slot = AddPcs(1);
    // With the only PCS current, the dialog proposes the machine system, slot 0; with slot 0
    // current it proposes PCS 1. Pressing OK at once therefore switches between the two.
    const struct {
        std::int16_t current;
        int checked;
        const char* number;
        const char* note;
        const char* range;
    } cases[] = {
        {slot, R::IDC_MCS, "0", "Press < OK > to recall the MCS.", "Recall PCS: Range < 0 to 0 > :"},
        {0, R::IDC_PCS, "1", "Press < OK > to recall PCS1.", "Recall PCS: Range < 1 to 1 > :"},
    };
    for (const auto& c : cases) {
        // Set for each case, because the recall in the case before has just changed it.
        CurrentPcsSlot = c.current;
        const int before = StepCount();
        OnDialog([&c](CWnd* dlg) -> INT_PTR {
            EXPECT_EQ(dlg->IsDlgButtonChecked(c.checked), 1u);
            EXPECT_EQ(Read(dlg, R::IDC_NUMBER), c.number);
            EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), c.note);
            EXPECT_EQ(Read(dlg, R::IDC_RANGE), c.range);
            // No fixture file: no fixture to choose; no rotary axis: no vector and no WCS.
            EXPECT_FALSE(Enabled(dlg, R::IDC_FCS));
            EXPECT_FALSE(Enabled(dlg, R::IDC_VECTOR));
            EXPECT_FALSE(Enabled(dlg, R::IDC_WCS));
            const std::pair<int, const char*> tips[] = {
                {R::IDC_PCS, "Select this to recall a Part Coordinate System by number."},
                {R::IDC_FCS, "Select this to recall a Fixture Coordinate System by number."},
                {R::IDC_MCS, "Select this to use the Machine Coordinate System."},
                {R::IDC_WCS, "Click this to activate a pre-established Wobble Coordinate System."}};
            for (const auto& [id, tip] : tips) EXPECT_EQ(dlg->GetDlgItem(id)->GetSafeHwnd()->toolTip().toStdString(), tip);
            EXPECT_TRUE(PressCaption(dlg, "OK"));
            return IDCANCEL;
        });
        Command(ID_RECALL_PCS);
        // The current slot has changed to the other of the two systems.
        EXPECT_EQ(CurrentPcsSlot, c.current == 0 ? slot : 0);
        ASSERT_EQ(StepCount(), before + 1);
        EXPECT_EQ(LastStep()->GetStepCode(), 140);
        EXPECT_EQ(LastStep()->GetStepText(), c.current == 0 ? "PCS 1 now being used." : "MCS now being used");
        EXPECT_EQ(m_frame->Document().session.command, 1213);
    }
}

TEST_F(FcsTest, RecallByNumber) {
    AddPcs(1);
    const std::int16_t second = AddPcs(2);
    // PCS 1 is in slot 9 and PCS 2 in slot 10; current is the expected slot, not the number. The
    // number 3, just above the counter of 2, is refused, while 401 is accepted and ends at slot 0,
    // so the counter is not a plain upper limit.
    const struct {
        const char* typed;
        std::int16_t current;  // -1: the recall is refused and the dialog stays
        bool step;
    } cases[] = {
        {"2", second, false},           // the current one: nothing recorded
        {"1", 9, true},                 //
        {"401", 0, true},               // no slot holds it: the machine system
        {"404", kCadPcsSlot, true},     // the CAD model's system, above the counter
        {"3", -1, false}, {"-1", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CurrentPcsSlot = second;
        m_texts.clear();
        const int before = StepCount();
        OnDialog([&c](CWnd* dlg) -> INT_PTR {
            // With more than one PCS the dialog proposes the number of the current system.
            EXPECT_EQ(Read(dlg, R::IDC_NUMBER), "2");
            Type(dlg, R::IDC_NUMBER, c.typed);
            // For a refused number the dialog stays open after OK, and the handler's IDCANCEL then
            // closes it.
            EXPECT_TRUE(PressCaption(dlg, "OK"));
            return IDCANCEL;
        });
        Command(ID_RECALL_PCS);
        EXPECT_EQ(CurrentPcsSlot, c.current < 0 ? second : c.current);
        EXPECT_EQ(StepCount(), before + (c.step ? 1 : 0));
        EXPECT_EQ(m_texts, c.current < 0 ? std::vector<CString>{kMessage1574} : std::vector<CString>{});
        if (c.step) {
            // The recorded value is the slot, not the typed number: recalling PCS 1 records 9.
            EXPECT_EQ(LastStep()->block.step.stepValue, c.current);
            EXPECT_TRUE(PcsTable[c.current].IsComplete());
        }
    }
}

TEST_F(FcsTest, AFixtureRecalledTwiceGivesTwoNewSystems) {
    WriteFixtures({Fixture(3, "Vice"), Fixture(6, "Plate")});
    AddPcs(1);
    for (int n = 0; n < 2; ++n) {
        OnDialog([](CWnd* dlg) -> INT_PTR {
            EXPECT_TRUE(PressCaption(dlg, "FCS"));
            // Choosing FCS proposes the highest fixture number and takes it as the upper end of
            // the range and the slider, though only 3 and 6 exist.
            EXPECT_EQ(Read(dlg, R::IDC_NUMBER), "6");
            EXPECT_EQ(Read(dlg, R::IDC_RANGE), "Recall PCS: Range < 1 to 6 > :");
            EXPECT_EQ(Read(dlg, R::IDC_INFO), "Plate");
            auto* slider = dynamic_cast<CSliderCtrl*>(dlg->GetDlgItem(CDialogDefault::IDC_SLIDER1));
            EXPECT_EQ(slider->GetRangeMin(), 1);
            EXPECT_EQ(slider->GetRangeMax(), 6);
            Type(dlg, R::IDC_NUMBER, "3");
            EXPECT_EQ(Read(dlg, R::IDC_INFO), "Vice");
            EXPECT_TRUE(PressCaption(dlg, "OK"));
            return IDCANCEL;
        });
        Command(ID_RECALL_PCS);
        const view_tp& cs = PcsTable[CurrentPcsSlot];
        // A second recall of the same fixture does not reuse the first result: with PCS 1 in slot
        // 9, the two recalls take slots 10 and 11 and numbers 2 and 3.
        EXPECT_EQ(CurrentPcsSlot, 10 + n);
        EXPECT_EQ(cs.number, 2 + n);
        EXPECT_EQ(cs.type, 'F');
        EXPECT_EQ(cs.primary, 2);
        EXPECT_TRUE(cs.IsComplete());
        // 10 times fixture number 3, so the typed fixture was used and not the proposed 6.
        EXPECT_EQ(cs.origin[0], 30.0);
        ASSERT_EQ(LastStep()->GetStepCode(), 139);
        EXPECT_EQ(LastStep()->GetStepText(), FormatString("Recalled FCS 3 and established as PCS %d.", 2 + n));
        EXPECT_EQ(LastStep()->location[0], 30.0);
    }
    EXPECT_EQ(PcsNumberCounter, 3);
    EXPECT_EQ(HighestPcsSlot, 11);
}

TEST_F(FcsTest, ADeletedOrMissingFixtureIsNotRecalled) {
    WriteFixtures({Fixture(3, "Vice", CFcsData::kDeleted), Fixture(6, "Plate")});
    AddPcs(1);
    const int before = StepCount();
    OnDialog([this](CWnd* dlg) -> INT_PTR {
        EXPECT_TRUE(PressCaption(dlg, "FCS"));
        Type(dlg, R::IDC_NUMBER, "3");
        EXPECT_EQ(Read(dlg, R::IDC_INFO), "Vice\n\nNot Available - Deleted");
        // OK on a deleted fixture does nothing and shows no message, as the info text already says
        // why. The dialog stays open, so the next number can be typed.
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        EXPECT_TRUE(m_texts.empty());
        // A number the table lacks: string 75, then 1574, and the dialog stays.
        Type(dlg, R::IDC_NUMBER, "5");
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        EXPECT_EQ(m_texts.size(), 2u);
        EXPECT_TRUE(PressCaption(dlg, "Cancel"));
        return IDOK;
    });
    Command(ID_RECALL_PCS);
    EXPECT_EQ(StepCount(), before);
    // Slot 9 is the one from AddPcs: the failed recalls took no slot.
    EXPECT_EQ(HighestPcsSlot, 9);
    ASSERT_EQ(m_texts.size(), 2u);
    EXPECT_EQ(m_texts[0].Left(50), "The FCS you are requesting, number 5, does not exi");
    EXPECT_EQ(m_texts[1], kMessage1574);
}

// Without any PCS the check acts at once: the rotary-axis system comes on from the profile and its step is recorded.
TEST_F(FcsTest, TheWcsCheckSwitchesTheRotarySystemOfTheMachine) {
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    RotaryWcs.active = 0;
    const int before = StepCount();
    OnDialog([](CWnd* dlg) -> INT_PTR {
        EXPECT_TRUE(Enabled(dlg, R::IDC_WCS));
        // The press itself switches the system on. OK is never pressed and the handler ends the
        // dialog with IDCANCEL, yet the system stays active and the step stays recorded.
        EXPECT_TRUE(PressCaption(dlg, "WCS"));
        return IDCANCEL;
    });
    Command(ID_RECALL_PCS);
    EXPECT_EQ(RotaryWcs.active, 1);
    ASSERT_EQ(StepCount(), before + 1);
    EXPECT_EQ(LastStep()->GetStepCode(), 141);
    // RotaryWcs is global, so it is switched off again for the tests that follow.
    RotaryWcs.active = 0;
}

TEST_F(FcsTest, TheVectorChoiceHandsTheAxesToTheTableControl) {
    systemState.machineFlags.SetBits(CMMflags::RotaryAxis, true);
    AddPcs(1);
    AddPcs(2);
    const int before = StepCount();
    // Emptied first, so the entry found at the end must come from this recall.
    ClearControlLog();
    OnDialog([](CWnd* dlg) -> INT_PTR {
        EXPECT_TRUE(Enabled(dlg, R::IDC_VECTOR));
        EXPECT_TRUE(Enabled(dlg, R::IDC_WCS)) << "a rotary axis offers its coordinate system";
        EXPECT_EQ(Read(dlg, R::IDC_INFO), "The Wobble Coordinate System is now deactivated.");
        EXPECT_TRUE(PressCaption(dlg, "Vector"));
        EXPECT_EQ(Read(dlg, CDialogDefault::IDC_NOTE), "Enter the PCS Number you wish to be moving in.");
        // The range starts at 0 here, so the machine system may be chosen too, while the proposal
        // for a recall by PCS number started at 1.
        EXPECT_EQ(Read(dlg, R::IDC_RANGE), "Recall PCS: Range < 0 to 2 > :");
        Type(dlg, R::IDC_NUMBER, "1");
        EXPECT_TRUE(PressCaption(dlg, "OK"));
        return IDCANCEL;
    });
    Command(ID_RECALL_PCS);
    // Slot 10 is PCS 2, which was current before. Choosing a vector moves the table control only:
    // the current system stays and no step is recorded.
    EXPECT_EQ(CurrentPcsSlot, 10);
    EXPECT_EQ(StepCount(), before);
    // The nine values are the axes of the chosen system, row after row, as in kAxes.
    EXPECT_NE(ControlLog().Find("12(0,1,0,-1,0,0,0,0,1)"), -1) << ControlLog();
}

TEST_F(FcsTest, TheDetailsBrowseTheTableAndWrapAtBothEnds) {
    const std::int16_t slot = AddPcs(1);
    // Slot 10 is cleared but counted as in use, so browsing up from slot 9 meets an entry without
    // a number.
    PcsTable[slot + 1].Reset();
    ++HighestPcsSlot;
    displayPrecision = 2;
    // One index past the end and one before the start. Both must be refused before a dialog opens,
    // since no handler is queued yet.
    for (int outside : {kPcsSlotCount, -1})
        EXPECT_FALSE(CCoordSysDetails(m_frame->CoordSys().Host(), m_frame->Document().pcs).ShowPcs(S::kBrowsing, outside));
    OnDialog([this](CWnd* dlg) -> INT_PTR {
        // The slot comes first and the PCS number follows in brackets.
        EXPECT_EQ(Read(dlg, S::IDC_CAPTION), "PCS No. : 9 (1) ");
        EXPECT_EQ(Read(dlg, S::IDC_GROUP), "PCS Vectors");
        // The axis fields run row by row, so offset 3 is row 1, column 0.
        EXPECT_EQ(Read(dlg, S::IDC_FIRST_AXIS + 3), "-1.00");
        EXPECT_EQ(Read(dlg, S::IDC_FIRST_ORIGIN + 2), "3.00");
        EXPECT_TRUE(PressCaption(dlg, "&Up"));
        EXPECT_EQ(Read(dlg, S::IDC_CAPTION), "PCS No. : 10 (ICS) ");
        OnDialog([](CWnd* entry) -> INT_PTR {
            // The entry proposes the slot being shown, so it asks for slots and not for PCS
            // numbers.
            EXPECT_EQ(Read(entry, CDataEntry::IDC_VALUE), "10");
            Type(entry, CDataEntry::IDC_VALUE, "404");
            PressButton(entry, IDOK);
            return IDCANCEL;
        });
        EXPECT_TRUE(PressCaption(dlg, "Jump To"));
        EXPECT_EQ(Read(dlg, S::IDC_CAPTION).Left(13), "PCS No. : 404");
        // 404 is the last slot, so going up leads to slot 0, and going down from there leads back
        // to 404.
        EXPECT_TRUE(PressCaption(dlg, "&Up"));
        EXPECT_EQ(Read(dlg, S::IDC_CAPTION), "PCS No. : 0 (0) ");
        EXPECT_TRUE(PressCaption(dlg, "&Down"));
        EXPECT_EQ(Read(dlg, S::IDC_CAPTION).Left(13), "PCS No. : 404");
        std::vector<CString> lines;
        OnDialog([&lines](CWnd* view) -> INT_PTR {
            auto* list = dynamic_cast<CListBox*>(view->GetDlgItem(CQuickView::IDC_LIST));
            // If the cast fails the loop is skipped and lines stays empty, so the count check
            // below fails instead of the test crashing.
            for (int i = 0; list && i < list->GetCount(); ++i) {
                CString line;
                list->GetText(i, line);
                lines.push_back(line);
            }
            return IDCANCEL;
        });
        EXPECT_TRUE(PressCaption(dlg, "&List"));
        // Two heading lines, then seven for each slot, used or not.
        EXPECT_EQ(lines.size(), 2u + 7u * kPcsSlotCount);
        if (lines.size() > 70) {
            EXPECT_EQ(lines[0], "Coordinate System Viewer");
            EXPECT_EQ(lines[2 + 7 * 9], "Position Number : 9");
            EXPECT_EQ(lines[3 + 7 * 9], "PCS #1");
            EXPECT_EQ(lines[4 + 7 * 9], "Origin    : 1.00, 2.00, 3.00");
            EXPECT_EQ(lines[6 + 7 * 9], "Matrix Y   : -1.00, 0.00, 0.00");
            EXPECT_EQ(lines[3 + 7 * 10], "ICS");
        }
        EXPECT_TRUE(PressCaption(dlg, "Close"));
        return IDCANCEL;
    });
    Command(ID_PCS_VIEWER);
}

TEST_F(FcsTest, TheRunStopsAtTheFirstFailureOfARecalledFixture) {
    AddPcs(1);
    // No fixture file: string 775, and the recall is not tried.
    EXPECT_FALSE(Dispatch(Step(139, 3)));
    EXPECT_EQ(m_texts, std::vector<CString>{"The FCS Database failed to open. Operations will abort."});
    // Dispatch had started the run, so 0 means the failed step stopped it.
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);

    WriteFixtures({Fixture(4, "Four")});
    m_texts.clear();
    // The file now opens but has no fixture 3, so the failure comes one stage later, with a
    // different message.
    EXPECT_FALSE(Dispatch(Step(139, 3)));
    ASSERT_EQ(m_texts.size(), 1u);
    EXPECT_EQ(m_texts[0].Left(50), "The FCS you are requesting, number 3, does not exi");
    EXPECT_EQ(m_frame->Document().runStatus.Value(), 0);
    // Still the slot of PCS 1: neither failure created a system.
    EXPECT_EQ(HighestPcsSlot, 9);

    m_texts.clear();
    EXPECT_TRUE(Dispatch(Step(139, 4)));
    EXPECT_TRUE(m_texts.empty());
    // 10 times fixture number 4. The new system is current after the replay, just as after a
    // recall from the dialog.
    EXPECT_EQ(PcsTable[CurrentPcsSlot].origin[0], 40.0);
    ASSERT_NE(LastStep(), nullptr);
    EXPECT_EQ(LastStep()->GetStepText(), "Recalled FCS 4 and established as PCS 2.");
}

TEST_F(FcsTest, TheRunUpdatesAFixtureFromItsAttributesOrFromAnOlderValue) {
    // A step with attributes names both numbers there. An older one packs them into its value as
    // fixture times 1000 plus PCS: 3012 is fixture 3 and PCS 12. 40012 is stored as 40012 - 65536
    // = -25524 and has to be read as unsigned to give 40 and 12.
    const struct {
        int value;
        int pcsAttribute, fcsAttribute;  // 0: none
        std::int32_t fcs;
        int pcs;
    } cases[] = {
        {3, 12, 3, 3, 12},
        {3012, 0, 0, 3, 12},
        {std::int16_t(40012), 0, 0, 40, 12},  // an older value past the sign of 16 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Without the reset each case would add twelve more systems with the same numbers, and a
        // lookup by number could meet those of an earlier case.
        ResetPcsTable(false);
        // The shift equals the number, so PCS n has an origin starting with 1 + n and PCS 12 is
        // known by its 13.
        for (int n = 1; n <= 12; ++n) AddPcs(n, n);
        WriteFixtures({Fixture(c.fcs, "Target")});
        ent_tp* step = Step(143, c.value, "Updating the fixture");
        // Only the first case has attributes. The others leave them out, so the numbers can come
        // from the value alone.
        if (c.fcsAttribute) {
            step->CreateDataArray();
            step->attributes->SetBasicInt(1023, c.pcsAttribute);
            step->attributes->SetBasicInt(1024, c.fcsAttribute);
        }
        EXPECT_TRUE(Dispatch(step));
        EXPECT_EQ(StoredFixture(c.fcs).origin[0], 1.0 + c.pcs);
        ASSERT_EQ(LastStep()->GetStepCode(), 143);
        // The recorded step keeps the text of the master step instead of composing a new one.
        EXPECT_EQ(LastStep()->GetStepText(), "Updating the fixture");
        // The recorded step has both attributes even when the master step had none, so a replayed
        // older step is recorded in the newer form.
        EXPECT_EQ(LastStep()->attributes->GetAttribInt(1024, 0), c.fcs);
        EXPECT_EQ(LastStep()->attributes->GetAttribInt(1023, 0), c.pcs);
    }
    EXPECT_TRUE(m_texts.empty());
}
