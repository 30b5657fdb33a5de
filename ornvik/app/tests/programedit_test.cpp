// The Modify menu's edits of the recorded program on the main window: (un)delete, move, delete and
// renumber, and the edit-history window with its snapshots, as the operator meets them.
#include <fstream>
#include <QAction>
#include <initializer_list>
#include <vector>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "framework/core/stringtable.h"
#include "framework/gui/docids.h"
#include "framework/gui/modal.h"
#include "framework/gui/msgbox.h"
#include "ornvik/app/mainwndcommands.h"
#include "ornvik/construct/constructids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/file.h"
#include "ornvik/model/mainobject.h"
#include "framework/core/profile.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/records/stylus.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/program/edithistory.h"
#include "ornvik/program/programedit.h"
#include "ornvik/program/programrun.h"
#include "ornvik/ui/dataentry.h"
#include "ornvik/ui/genmsgbox.h"
#include "commandstate.h"
#include "operator.h"

namespace {
// Builds small programs through the main window and reads them back in two ways: by unique id,
// which shows the order, and by number, which shows whether the numbering has gaps.
class ProgramEditTest : public CommandStateTest {
protected:
    ent_tp* AddPoint(double x) { return AddPointOnX(x); }
    ent_tp* AddStep(int code) {
        return m_frame->AddFeature(NewStepRecord(m_frame->Document(), std::int16_t(code), "step", 0, 'C', nullptr));
    }
    // Constructs the distance as the menu would and relies on the construction being appended
    // last. Each source's use count goes up by it, which is what later blocks deleting or moving
    // them.
    ent_tp* AddDistance(ent_tp* a, ent_tp* b) {
        m_frame->Construct().RunSelectedConstruction(ID_CONSTRUCT_DISTANCE, {a->GetUniqueId(), b->GetUniqueId()});
        return static_cast<ent_tp*>(Program().steps->GetTail());
    }
    // Program object 1 is the recorded program; the run tests put the master being run into object
    // 2.
    MainObject& Program() const { return *m_frame->Document().GetProgramObject(1); }
    CProgramEdit& Edit() const { return m_frame->Program().Edit(); }
    // The unique ids of the numbered entries in program order.
    std::vector<int> Order() const {
        std::vector<int> ids;
        Program().ForEachStep([&](const ent_tp& s) {
            // Entries without a positive number, such as a line appended straight to the list, are
            // left out, so the vectors hold just what the operator can address by number.
            if (s.featureNumber > 0) ids.push_back(int(s.GetUniqueId()));
            return true;
        });
        return ids;
    }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        Program().ForEachStep([&](const ent_tp& s) {
            if (s.featureNumber > 0) numbers.push_back(int(s.featureNumber));
            return true;
        });
        return numbers;
    }
    // Runs the menu command typing the numbers into the entry dialogs in turn; the texts of the message
    // boxes it showed.
    std::vector<CString> FromMenu(const char* caption, std::vector<int> typed) {
        std::vector<CString> texts;
        size_t next = 0;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (auto* entry = dynamic_cast<CDataEntry*>(r.window)) {
                // When the typed numbers run out, a further entry dialog is cancelled, so a
                // command that asks too often ends instead of waiting.
                if (next >= typed.size()) return IDCANCEL;
                Type(entry, CDataEntry::IDC_VALUE, FormatString("%d", typed[next++]).c_str());
                entry->OnOK();
                return IDOK;
            }
            texts.push_back(r.text);
            return IDOK;
        });
        const UINT id = MenuCommandByText(m_frame->GetMenu(), caption);
        EXPECT_NE(id, 0u) << caption;
        // SendMessage would deliver the command even if the menu had it greyed, so the enabled
        // state is checked separately.
        EXPECT_TRUE(Update(id).enabled) << caption;
        m_frame->SendMessage(WM_COMMAND, id);
        AfxPumpUntilIdle();
        return texts;
    }
    // Returns null when the command did not open the window. The program editor keeps hold of the
    // window; tests only look at it.
    CEditHistory* OpenHistory() {
        m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "Show Edit History"));
        return Edit().GetEditHistory();
    }
    bool SnapshotExists(int number) const { return FileExists(PathJoin(SystemFolder(), HistoryFileName(number))); }
    // In the shape FromMenu returns, so one comparison covers both the text and that it was the
    // only message.
    std::vector<CString> Refused(UINT id) const { return {AfxLoadString(id)}; }
    // Qualified styli of these ids in the database, none current.
    static void AddStyli(std::initializer_list<int> ids) {
        for (int id : ids) {
            auto* stylus = new Stylus_tp;
            stylus->id = id;
            stylus->diameter = 0.1;
            // A failed ASSERT leaves this helper only, not the calling test.
            ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
        }
    }
};

TEST_F(ProgramEditTest, UnDeleteTogglesOnlyWhatMayBeLeftOut) {
    // Without this flag the trace lines looked for below might not be logged.
    systemState.logFlags.SetWord(LOG_GENERAL);
    ent_tp* source = AddPoint(0);
    ent_tp* other = AddPoint(1);
    ent_tp* distance = AddDistance(source, other);
    ent_tp* pcsStep = AddStep(101);
    ent_tp* clamp = AddStep(750);
    ent_tp* locked = AddPoint(2);
    locked->locked = 1;
    // The construction must already count as a user of the point, otherwise the first refusal
    // below would prove nothing.
    ASSERT_EQ(source->useCount, 1);

    // One entry for each reason to refuse: a point used by the distance, a step with code 101, and
    // a locked point.
    for (const ent_tp* refused : {source, pcsStep, locked}) {
        EXPECT_EQ(FromMenu("(Un)&Delete #", {int(refused->featureNumber)}), Refused(158)) << refused->featureNumber;
        EXPECT_FALSE(refused->flags.TestBits(Bitflags::Deleted));
    }

    const int clampNumber = clamp->featureNumber;
    // An empty result means that no message box came up; the same command and number then take the
    // flag off again.
    EXPECT_TRUE(FromMenu("(Un)&Delete #", {clampNumber}).empty());
    EXPECT_TRUE(clamp->flags.TestBits(Bitflags::Deleted));
    EXPECT_NE(ReadLog("OrnTrace.txt").Find(FormatString("Delete flag set TRUE on feature %d", clampNumber).c_str()), -1);
    EXPECT_TRUE(FromMenu("(Un)&Delete #", {clampNumber}).empty());
    EXPECT_FALSE(clamp->flags.TestBits(Bitflags::Deleted));
    EXPECT_NE(ReadLog("OrnTrace.txt").Find(FormatString("Delete flag set FALSE on feature %d", clampNumber).c_str()), -1);

    // Once its user is gone for good, the point is free.
    EXPECT_EQ(Edit().DeleteAndRenumber(distance->featureNumber), 1);
    EXPECT_EQ(source->useCount, 0);
    // The same point and command that were refused above; what has changed is the use count, now
    // 0.
    EXPECT_TRUE(FromMenu("(Un)&Delete #", {int(source->featureNumber)}).empty());
    EXPECT_TRUE(source->flags.TestBits(Bitflags::Deleted));
}

TEST_F(ProgramEditTest, AProgramWithoutFeaturesIsRefused) {
    std::vector<CString> texts;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        texts.push_back(r.text);
        return IDCANCEL;
    });
    // Called on the editor itself, since FromMenu expects an enabled command. Each of the three
    // calls must give one message, in this order.
    Edit().OnInsert();
    Edit().P_Move();
    EXPECT_EQ(Edit().OnUnDelete(CProgramEdit::ID_UNDELETE), 0);
    EXPECT_EQ(texts, (std::vector<CString>{AfxLoadString(1242), AfxLoadString(1242), AfxLoadString(1293)}));
    EXPECT_FALSE(m_frame->Document().IsInsertPositionActive());
}

TEST_F(ProgramEditTest, MoveReordersRenumbersAndKeepsConstructionsAfterTheirSources) {
    systemState.logFlags.SetWord(LOG_GENERAL);
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(AddPoint(i)->GetUniqueId());
    const CString recovery = PathJoin(SystemFolder(), kRecoveryFileName);

    // Removed first, so that finding the file afterwards proves this move wrote it.
    CFile::Remove(recovery.c_str());
    // Feature 4 goes behind feature 1: the ids at 0, 1, 2, 3, 4 become 0, 3, 1, 2, 4, while the
    // numbers run from 1 to 5 again.
    EXPECT_TRUE(FromMenu("&Move #", {4, 1}).empty());
    EXPECT_EQ(Order(), (std::vector<int>{ids[0], ids[3], ids[1], ids[2], ids[4]}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(FileExists(recovery)) << "the recovery copy is written";
    EXPECT_NE(ReadLog("OrnTrace.txt").Find("Move feature 4, insert after 1"), -1);

    CFile::Remove(recovery.c_str());
    const std::vector<int> before = Order();
    EXPECT_TRUE(FromMenu("&Move #", {3, 3}).empty());
    EXPECT_EQ(Order(), before);
    EXPECT_TRUE(FileExists(recovery)) << "a move after itself still writes the copy";

    // The distance of 1 and 2 is 6: neither it before its sources nor a source after it.
    ent_tp* distance = AddDistance(Program().FindFeatureByNumber(1), Program().FindFeatureByNumber(2));
    const std::vector<int> withDistance = Order();
    // Behind feature 1 the distance would stand before its second source, number 2.
    EXPECT_EQ(FromMenu("&Move #", {6, 1}), Refused(158));
    // The opposite direction: source 2 moved behind the distance would leave the construction
    // ahead of what it is built from.
    EXPECT_EQ(FromMenu("&Move #", {2, 6}), Refused(158));
    EXPECT_EQ(Order(), withDistance);
    // Position 3 is the earliest the distance may take, with sources 1 and 2 both still before it.
    EXPECT_TRUE(FromMenu("&Move #", {6, 2}).empty()) << "directly after its last source";
    EXPECT_EQ(Program().FindFeatureByNumber(3), distance);
    EXPECT_EQ(distance->GetUniqueId(), withDistance[5]) << "references are unique ids and survive the renumbering";
}

TEST_F(ProgramEditTest, MoveIntoALibraryBlockOnlyAfterItsEnd) {
    AddPoint(0);
    // Codes 502 and 503 open and close the block, so the program reads: point 1, the block as 2 to
    // 4, point 5. All three steps are locked, as a library block's are.
    for (int code : {502, 400, 503}) AddStep(code)->locked = 1;
    AddPoint(1);
    const std::vector<int> before = Order();
    // Behind 2 means between the opening step and the rest of the block.
    EXPECT_EQ(FromMenu("&Move #", {5, 2}), Refused(1242));
    EXPECT_EQ(FromMenu("&Move #", {2, 1}), Refused(1242)) << "a locked entry does not move";
    EXPECT_EQ(Order(), before);
    // Number 4 is locked as well, yet it is a valid target because the block ends there. The point
    // passes the whole block, which becomes 1 to 3.
    EXPECT_TRUE(FromMenu("&Move #", {1, 4}).empty()) << "after the block's closing step";
    EXPECT_EQ(Order(), (std::vector<int>{before[1], before[2], before[3], before[0], before[4]}));
}

TEST_F(ProgramEditTest, DeleteAndRenumberRefusesAUsedEntry) {
    ent_tp* a = AddPoint(0);
    ent_tp* b = AddPoint(1);
    AddDistance(a, b);
    ent_tp* last = AddPoint(2);
    // Stays installed for the whole test, so the second, successful deletion would also fail here
    // if it showed any other text.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        EXPECT_EQ(r.text, AfxLoadString(158));
        return IDOK;
    });
    EXPECT_EQ(Edit().DeleteAndRenumber(1), 0) << "the distance uses it";
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));
    // Taken before the deletion, so that the entry found under number 3 afterwards can be
    // recognised as the former number 4.
    const int lastId = last->GetUniqueId();
    EXPECT_EQ(Edit().DeleteAndRenumber(3), 1);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Program().FindFeatureByNumber(3)->GetUniqueId(), lastId);
    EXPECT_EQ(a->useCount, 0) << "the removed distance's sources are free";
    // The counter follows the renumbering; the next feature would otherwise leave a gap after 3.
    EXPECT_EQ(m_frame->Document().lastFeatureNumber, 3);
}

// File/New starts the open history empty: the history hears the new inspection from the document.
TEST_F(ProgramEditTest, ANewInspectionEmptiesTheOpenHistory) {
    AddPoint(0);
    AddStep(750);
    CEditHistory* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    // A change made while the window is open, so that there is something besides the starting
    // point to be emptied.
    FromMenu("(Un)&Delete #", {2});
    ASSERT_GT(history->GetEntries().size(), 1u);
    QAction* item = MenuBarItem(m_frame, {"&File", "&New"});
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    {
        // Declines the message boxes, such as a question about saving, and cancels any other
        // dialog.
        CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
            return r.kind == ModalKind::MessageBox ? INT_PTR(IDNO) : INT_PTR(IDCANCEL);
        });
        item->trigger();
        AfxPumpUntilIdle();
    }
    // The window must stay the same one; a closed and reopened window would also show a single
    // entry.
    ASSERT_EQ(Edit().GetEditHistory(), history);
    EXPECT_EQ(history->GetEntries(), std::vector<CString>{CEditHistory::kStartingPoint});
}

TEST_F(ProgramEditTest, TheHistoryListsOnlyWhileOpenAndReusesItsSnapshots) {
    AddPoint(0);
    AddStep(750);
    // Sets the delete flag before the window is open. The same command later takes it off, hence
    // the text "UnDelete Feature 2".
    FromMenu("(Un)&Delete #", {2});
    EXPECT_FALSE(SnapshotExists(0)) << "a closed window writes nothing";

    CEditHistory* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    // Opening the window writes the starting point at once as snapshot 0, and with it Restore
    // becomes available.
    EXPECT_EQ(history->GetEntries(), std::vector<CString>{CEditHistory::kStartingPoint});
    EXPECT_TRUE(SnapshotExists(0));
    EXPECT_TRUE(Update(CProgramEdit::ID_HISTORY_RESTORE).enabled);

    history->AddEntry("   ");
    EXPECT_EQ(history->GetEntries().size(), 1u) << "a text of blanks adds nothing";
    FromMenu("(Un)&Delete #", {2});
    EXPECT_EQ(history->GetEntries(),
              (std::vector<CString>{CEditHistory::kStartingPoint, "UnDelete Feature 2", AfxLoadString(815)}));
    // Three entries are there already; the seven numbered ones bring the list to its limit of ten,
    // using snapshots 0 to 9.
    for (int i = 3; i <= 9; ++i) history->AddNumberedEntry(i, "change");
    ASSERT_EQ(history->GetEntries().size(), 10u);
    history->AddNumberedEntry(10, "change");
    EXPECT_EQ(history->GetEntries().front(), CString("UnDelete Feature 2")) << "the starting point is dropped";
    // The newest entry sits at index 9 and has taken snapshot 0, freed by the dropped starting
    // point, so no eleventh file is needed.
    EXPECT_EQ(history->GetSnapshotNumber(9), 0) << "and its snapshot reused";

    m_frame->SendMessage(WM_COMMAND, CProgramEdit::ID_TOGGLE_EDIT_HISTORY);
    EXPECT_EQ(Edit().GetEditHistory(), nullptr);
    // The main window holds its own pointer to the history; closing has to clear it along with the
    // editor's.
    EXPECT_EQ(m_frame->m_pEditHistory, nullptr);
    EXPECT_FALSE(Update(CProgramEdit::ID_HISTORY_CLEAR).enabled);
}

TEST_F(ProgramEditTest, RestoreGoesBackAndTheNextChangeTakesAFreeSnapshot) {
    for (int i = 0; i < 6; ++i) AddPoint(i);
    CEditHistory* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    // Six points less one per change; with the starting point eleven entries, so numbers 1 to 9 and 0.
    for (int n = 6; n >= 2; --n) Edit().DeleteAndRenumber(n);
    for (int i = 0; i < 5; ++i) history->AddNumberedEntry(i, "note");
    ASSERT_EQ(history->GetEntries().size(), 10u);

    EXPECT_TRUE(PressCaption(history, "Restore"));
    EXPECT_EQ(history->GetEntries().size(), 10u) << "nothing selected: nothing happens";
    EXPECT_EQ(Numbers(), (std::vector<int>{1}));

    // Index 2 is the change that left three points.
    history->SelectEntry(2);
    ASSERT_EQ(history->GetSelectedIndex(), 2);
    ASSERT_TRUE(PressCaption(history, "Restore"));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_frame->Document().lastFeatureNumber, 3);
    // Restoring drops the entries after the chosen one: indexes 0 to 2 stay and the seven later
    // ones go.
    ASSERT_EQ(history->GetEntries().size(), 3u);
    const std::vector<int> held = {history->GetSnapshotNumber(0), history->GetSnapshotNumber(1),
                                   history->GetSnapshotNumber(2)};
    Edit().DeleteAndRenumber(3);
    ASSERT_EQ(history->GetEntries().size(), 4u);
    const int fresh = history->GetSnapshotNumber(3);
    // The snapshots of the three entries left can still be restored, so the new change may not
    // write over any of them.
    for (int number : held) EXPECT_NE(fresh, number);
    // A new change clears the selection, so pressing Restore straight after it has no target.
    EXPECT_EQ(history->GetSelectedIndex(), -1);
}

TEST_F(ProgramEditTest, ADamagedSnapshotLeavesProgramAndHistoryAsTheyWere) {
    for (int i = 0; i < 3; ++i) AddPoint(i);
    CEditHistory* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    // Gives the history a second entry and the program two points, the state that must outlive the
    // failed restore.
    Edit().DeleteAndRenumber(3);
    {
        // The inner scope closes the stream, so the garbage is on disk before the restore opens
        // the file.
        std::ofstream damaged(PathJoin(SystemFolder(), HistoryFileName(history->GetSnapshotNumber(0))).c_str(),
                              std::ios::binary | std::ios::trunc);
        damaged << "garbage";
    }
    std::vector<CString> told;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        told.push_back(r.text);
        return IDOK;
    });
    history->SelectEntry(0);
    EXPECT_FALSE(history->RestoreSnapshot());
    EXPECT_FALSE(told.empty()) << "the operator is told";
    // Two points and two entries, as before the attempt: neither the program nor the list may be
    // changed by a snapshot that cannot be read.
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(history->GetEntries().size(), 2u);
}

TEST_F(ProgramEditTest, FileNewStartsAHistoryHoldingTheProgramBeforeIt) {
    for (int i = 0; i < 3; ++i) AddPoint(i);
    CEditHistory* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    Edit().DeleteAndRenumber(3);
    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
        // The low four bits of a message box type hold its button set. The question with Yes, No
        // and Cancel is answered with No; the rest gets OK.
        return r.kind == ModalKind::MessageBox && (r.type & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
    });
    m_frame->SendMessage(WM_COMMAND, ID_FILE_NEW);
    AfxPumpUntilIdle();
    ASSERT_EQ(history->GetEntries(), std::vector<CString>{CEditHistory::kStartingPoint});
    EXPECT_TRUE(Numbers().empty());
    history->SelectEntry(0);
    ASSERT_TRUE(history->RestoreSnapshot());
    // Two points, not three: the new starting point holds the program as it stood at File/New, not
    // as it was when the window was opened.
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
}

TEST_F(ProgramEditTest, UndoTakesTheWholeActionAndReleasesTheSourcesItNames) {
    ent_tp* a = AddPoint(0);
    ent_tp* b = AddPoint(1);
    ent_tp* c = AddPoint(2);
    ent_tp* d = AddPoint(3);
    // The distance uses the first two points while c and d stand directly before it, so an undo
    // that released the neighbours instead of the sources would show in the counts.
    AddDistance(a, b);
    ASSERT_EQ(m_frame->Document().lastFeatureNumber, 5);
    FromMenu("&Undo", {});
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(m_frame->Document().lastFeatureNumber, 4);
    // Its own sources lose the use, not the last two features.
    for (const ent_tp* f : {a, b, c, d}) EXPECT_EQ(f->useCount, 0) << f->featureNumber;

    // A block is undone whole, from its closing step back to its start.
    for (int code : {502, 400, 503}) AddStep(code);
    FromMenu("&Undo", {});
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(m_frame->Document().lastFeatureNumber, 4);

    // A closing step without its start is no block: it goes alone.
    AddStep(503);
    FromMenu("&Undo", {});
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4}));

    auto* line = new ent_tp;
    line->kind = kKindLine;
    line->method = 'P';
    // Appended to the list directly, so it has no number and does not show in Numbers. One undo
    // takes both the line and point 4.
    Program().steps->AddTail(line);
    FromMenu("&Undo", {});
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3})) << "a line of method 'P' goes with the entry before it";

    const CString recovery = PathJoin(SystemFolder(), kRecoveryFileName);
    CFile::Remove(recovery.c_str());
    // The file is removed just before, so its absence afterwards shows that this variant did not
    // write it.
    EXPECT_EQ(Edit().OnUndo(CProgramEdit::kUndoMinimal), 1);
    EXPECT_FALSE(FileExists(recovery)) << "the minimal variant leaves the copy to its caller";
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
}

TEST_F(ProgramEditTest, UndoPutsBackTheModesTheStepChanged) {
    AddPoint(0);
    Bitflags& modes = systemState.generalFlags;
    struct Case {
        int code;
        bool metricAfter;
    };
    for (const Case& c : {Case{730, false}, Case{731, true}}) {
        // The step is only appended here, not carried out, so the mode it would have set is put in
        // by hand: metric on for 730, off for 731. Undo then has to turn it round.
        modes.SetBits(Bitflags::Metric, c.code == 730);
        AddStep(c.code);
        Edit().OnUndo(CProgramEdit::kUndoFull);
        EXPECT_EQ(modes.TestBits(Bitflags::Metric), c.metricAfter) << c.code;
    }
    // The setting that undoing step 911 has to put back lives in the profile, not in systemState.
    AfxGetProfile().WriteProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", 1);
    AddStep(911);
    Edit().OnUndo(CProgramEdit::kUndoFull);
    // The default of -1 tells a missing entry from one written as 0.
    EXPECT_EQ(AfxGetProfile().GetProfileInt("SYSTEM SETTINGS", "AutoCycle Mode", -1), 0);

    ent_tp* header = Program().GetHeaderStep();
    ASSERT_NE(header, nullptr);
    // Creates the attribute array first, as the next line writes through that pointer. The undo
    // must remove the key from the header, not from the step that goes away.
    header->CreateDataArray();
    header->attributes->SetAttribValue(kKeyReportOrder1, 1.0);
    AddStep(1017);
    Edit().OnUndo(CProgramEdit::kUndoFull);
    EXPECT_FALSE(header->attributes->HasAttrib(kKeyReportOrder1));
}

TEST_F(ProgramEditTest, UndoOfACoordinateSystemGivesThePreviousOneBack) {
    AddPoint(0)->pcsSlot = 1;
    AddPoint(1)->pcsSlot = 1;
    ent_tp* established = AddStep(100);
    established->pcsSlot = 2;
    // The step is appended, not executed, so the state it would have left is set by hand: slot 2
    // current, latest and highest, and one system counted.
    CurrentPcsSlot = LatestPcsSlot = 2;
    HighestPcsSlot = 2;
    PcsNumberCounter = 1;
    CEditHistory* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    Edit().OnUndo(CProgramEdit::kUndoFull);
    // One undo takes step 100 and point 2, its origin. Point 1 in slot 1 is left, and slot 1 is
    // what becomes current again.
    EXPECT_EQ(Numbers(), std::vector<int>{1}) << "the step and its origin";
    EXPECT_EQ(CurrentPcsSlot, 1);
    EXPECT_EQ(HighestPcsSlot, 1);
    EXPECT_EQ(PcsNumberCounter, 0);
    EXPECT_EQ(history->GetEntries().size(), 2u);

    // With no system counted the undo stops once the entries are gone.
    AddStep(101)->pcsSlot = 1;
    const CString recovery = PathJoin(SystemFolder(), kRecoveryFileName);
    CFile::Remove(recovery.c_str());
    EXPECT_EQ(Edit().OnUndo(CProgramEdit::kUndoFull), 0);
    EXPECT_EQ(Numbers(), std::vector<int>{1});
    EXPECT_FALSE(FileExists(recovery));
    EXPECT_EQ(history->GetEntries().size(), 2u);
    EXPECT_EQ(CurrentPcsSlot, 1);
    // These globals outlive the test, so they are put back to 0 for the next one.
    CurrentPcsSlot = LatestPcsSlot = 0;
}

TEST_F(ProgramEditTest, UndoIsGreyedWhereItsRuleSays) {
    AddPoint(0);
    // One point alone does not settle the answer, as the list may also hold entries without a
    // number; the rule goes by the count of all entries.
    EXPECT_EQ(Update(CProgramEdit::ID_UNDO).enabled, Program().steps->GetCount() > 1);
    AddPoint(1);
    EXPECT_TRUE(Update(CProgramEdit::ID_UNDO).enabled);
    // The first two arguments are DCC and the run; both are set here and cleared again before the
    // next rule is checked.
    SetState(true, true, false, false, 0);
    EXPECT_FALSE(Update(CProgramEdit::ID_UNDO).enabled) << "DCC on during a run";
    SetState(false, false, false, false, 0);
    AddStep(1061);
    EXPECT_FALSE(Update(CProgramEdit::ID_UNDO).enabled) << "a report-header step is last";
}

TEST_F(ProgramEditTest, TheRequalificationQuestionComesBeforeAnythingGoes) {
    StylusDb& db = TheStylusDb();
    auto* current = new Stylus_tp;
    current->id = 7;
    current->diameter = 0.2;
    current->label = "new";
    ASSERT_TRUE(db.AddOrReplace(current));
    // The earlier state of stylus 7, carried by step 200 as a record. It differs from the database
    // in diameter, label and offset, so each of them can be followed.
    Stylus_tp stored;
    stored.id = 7;
    stored.diameter = 0.1;
    stored.offset[0] = 1.5;
    stored.label = "old";

    AddPoint(0);
    for (int code : {502, 200, 503}) {
        ent_tp* step = AddStep(code);
        if (code == 200) {
            step->CreateDataArray();
            step->attributes->AddRecord(new Stylus_tp(stored));
        }
    }
    const std::vector<int> before = Order();
    struct Case {
        int answer;
        bool undone;
        double diameter;
    };
    // Cancel comes first because it must leave the block in place for the next pass. No undoes the
    // block but keeps the new diameter of 0.2.
    for (const Case& c : {Case{IDCANCEL, false, 0.2}, Case{IDNO, true, 0.2}}) {
        std::vector<CString> asked;
        {
            CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
                asked.push_back(r.text);
                return c.answer;
            });
            Edit().OnUndo(CProgramEdit::kUndoFull);
        }
        EXPECT_EQ(asked, std::vector<CString>{AfxLoadString(2881)}) << c.answer;
        EXPECT_EQ(Order() == before, !c.undone) << c.answer;
        EXPECT_DOUBLE_EQ(db.FindStylus(7)->diameter, c.diameter) << c.answer;
    }
    // The pass with No removed the block, so an equal one is built for the answer Yes.
    for (int code : {502, 200, 503}) {
        ent_tp* step = AddStep(code);
        if (code == 200) {
            step->CreateDataArray();
            step->attributes->AddRecord(new Stylus_tp(stored));
        }
    }
    const CString database = PathJoin(StylusDb::SystemFolder(), StylusDb::GetFileName());
    // A database file written earlier would make the check for saving below meaningless.
    if (FileExists(database)) CFile::Remove(database.c_str());
    CModalResponderScope yes([](CModalRequest&) -> INT_PTR { return IDYES; });
    Edit().OnUndo(CProgramEdit::kUndoFull);
    EXPECT_EQ(Numbers(), std::vector<int>{1});
    EXPECT_DOUBLE_EQ(db.FindStylus(7)->diameter, 0.1);
    EXPECT_EQ(db.FindStylus(7)->label, CString("old"));
    EXPECT_DOUBLE_EQ(db.FindStylus(7)->offset[0], 1.5) << "and its tip offset";
    EXPECT_TRUE(FileExists(database)) << "the database is saved";
}

// A run without DCC stands at a step: the full undo makes it repeat the step after the entry now last,
// the run's own step back (the quiet variant) only puts the state back and leaves the list and the run.
TEST_F(ProgramEditTest, DuringARunOnlyTheFullUndoRefillsAndRepeatsTheNextStep) {
    for (int i = 0; i < 3; ++i) AddPoint(i);
    CEditHistory* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    const CString recovery = PathJoin(SystemFolder(), kRecoveryFileName);
    struct Case {
        int caller;
        bool refilledAndRepeated;
    };
    // Both variants start from the same state: metric on, step 730 as number 4 and a fresh master.
    // The pass ends by removing what it set up.
    for (const Case& c : {Case{CProgramEdit::kUndoFull, true}, Case{CProgramEdit::kUndoQuiet, false}}) {
        SCOPED_TRACE(c.caller);
        systemState.generalFlags.SetBits(Bitflags::Metric, true);
        AddStep(730);
        // Outside a run the listing drops the master, so the list is filled first.
        m_frame->Program().FillResults(0, 1, 0);
        const int rows = m_frame->m_ResultWin.GetCount();
        // Any earlier master is dropped, then the recorded program is copied entry by entry. The
        // undo shortens program 1 while the master still holds step 4, the step a run can repeat.
        m_frame->Document().DeleteProgramObject(2);
        MainObject* master = m_frame->Document().EnsureProgramObject(2);
        Program().ForEachStep([&](ent_tp& s) {
            master->steps->AddTail(new ent_tp(s));
            return true;
        });
        const size_t lines = history->GetEntries().size();
        CFile::Remove(recovery.c_str());
        // After the undo feature 3 is last, so number 4 in the master is where the full undo must
        // send the run.
        const POSITION next = master->FindFeaturePosition(4);
        SetState(false, true, false, false, 0);
        // Cleared by hand, so that a position found afterwards must have been set by the undo.
        m_frame->ProgramRun().m_run.nextPos = nullptr;
        int asked = 0;
        {
            CModalResponderScope answer([&](CModalRequest&) -> INT_PTR {
                ++asked;
                return IDOK;
            });
            EXPECT_EQ(Edit().OnUndo(c.caller), 0);
        }
        EXPECT_EQ(asked, 0) << "no question and no message";
        EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
        EXPECT_FALSE(systemState.generalFlags.TestBits(Bitflags::Metric)) << "the step's millimetres are undone";
        EXPECT_TRUE(FileExists(recovery));
        EXPECT_EQ(history->GetEntries().size(), lines + 1);
        // The list was filled with step 4 in it. A refill changes the number of rows; the quiet
        // variant has to leave it alone.
        EXPECT_EQ(m_frame->m_ResultWin.GetCount() != rows, c.refilledAndRepeated);
        EXPECT_EQ(m_frame->ProgramRun().m_run.nextPos, c.refilledAndRepeated ? next : POSITION(nullptr));
        // The run state ends before the queued messages are pumped, and the master is deleted
        // last.
        SetState(false, false, false, false, 0);
        m_frame->ProgramRun().m_bStepComplete = 0;
        AfxPumpUntilIdle();
        m_frame->Document().DeleteProgramObject(2);
    }
}

// Stylus 2 measured the point, then the program changed to stylus 3.
TEST_F(ProgramEditTest, TheQuietUndoOfAStylusChangeSelectsTheEarlierStylusWithoutAsking) {
    StylusDb& db = TheStylusDb();
    AddStyli({2, 3});
    AddPoint(0)->stylusId = 2;
    // Built by hand with its number and unique id, since AddStep makes step records and not an
    // entry of the stylus kind.
    auto* change = new ent_tp;
    change->kind = kKindStylus;
    change->stylusId = 3;
    change->featureNumber = std::int16_t(++m_frame->Document().lastFeatureNumber);
    change->AssignUniqueId(m_frame->Document().runStatus.Active());
    m_frame->AddFeature(change);
    db.SetCurrent(db.FindStylus(3));
    int asked = 0;
    CModalResponderScope answer([&](CModalRequest&) -> INT_PTR {
        ++asked;
        return IDOK;
    });
    Edit().OnUndo(CProgramEdit::kUndoQuiet);
    EXPECT_EQ(asked, 0);
    // The number comes from the stylusId of the point, which is the last entry once the change is
    // gone.
    EXPECT_EQ(db.GetCurrentId(), 2);
    EXPECT_EQ(Numbers(), std::vector<int>{1});
    // The database is shared by the whole process; the two styli and the current one must not
    // reach other tests.
    db.Reset();
}

TEST_F(ProgramEditTest, RestoringASnapshotMeasuredWithAnotherStylusChangesToIt) {
    StylusDb& db = TheStylusDb();
    AddStyli({1, 2});
    db.SetCurrent(db.FindStylus(2));
    AddPoint(0)->stylusId = 2;
    // Opened with one point measured by stylus 2, so snapshot 0 holds exactly that program.
    CEditHistory* history = OpenHistory();
    ASSERT_NE(history, nullptr);
    db.SetCurrent(db.FindStylus(1));
    ent_tp* later = AddPoint(1);
    later->stylusId = 1;
    // Outputting the feature is part of finishing it; with the point added and output the history
    // has one entry more, the state with stylus 1.
    m_frame->Program().OutputFeature(later, 0, false);
    ASSERT_EQ(history->GetEntries().size(), 2u);

    CModalResponderScope answer([](CModalRequest&) -> INT_PTR { return IDOK; });
    history->SelectEntry(0);
    ASSERT_TRUE(PressCaption(history, "Restore"));
    EXPECT_EQ(Numbers(), std::vector<int>{1});
    EXPECT_EQ(db.GetCurrentId(), 2) << "the stylus the restored program ends with";

    // The probe of a path's last point counts before the feature's own stylus.
    ent_tp* point = Program().FindFeatureByNumber(1);
    point->motionPath = new CPmacArray;
    // The last argument is the probe, here 1, while the point itself still says stylus 2. Only the
    // order of the two sources decides the result.
    point->motionPath->AddMP(0, 0, 0, 0, 0, 1);
    history->AddEntry("path");
    // Stylus 2 is made current so that the change to 1 can be seen.
    db.SetCurrent(db.FindStylus(2));
    history->SelectEntry(1);
    ASSERT_TRUE(PressCaption(history, "Restore"));
    EXPECT_EQ(db.GetCurrentId(), 1);
    db.Reset();
}

// Six points, 1 to 5 in coordinate system 1 and 6 in system 2, with system 2 current.
class InsertModeTest : public ProgramEditTest {
protected:
    void SetUp() override {
        ProgramEditTest::SetUp();
        for (int i = 0; i < 6; ++i) {
            ent_tp* point = AddPoint(i);
            point->pcsSlot = i < 5 ? 1 : 2;
            ids.push_back(point->GetUniqueId());
        }
        CurrentPcsSlot = 2;
    }
    void TearDown() override {
        // The current slot is global and would otherwise decide the coordinate system of later
        // tests.
        CurrentPcsSlot = 0;
        ProgramEditTest::TearDown();
    }
    // Insert from the menu typing the number; whether the dialog took 6 and 5.
    std::pair<bool, bool> Insert(int after) {
        std::pair<bool, bool> accepted;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* entry = dynamic_cast<CDataEntry*>(r.window);
            if (!entry) return IDOK;
            // Validate returns 0 for a number it accepts. If no entry dialog appears, the pair
            // keeps its initial false values.
            accepted = {entry->Validate("6") == 0, entry->Validate("5") == 0};
            Type(entry, CDataEntry::IDC_VALUE, FormatString("%d", after).c_str());
            entry->OnOK();
            return IDOK;
        });
        const UINT id = MenuCommandByText(m_frame->GetMenu(), "&Insert");
        EXPECT_EQ(id, UINT(CProgramEdit::ID_INSERT));
        m_frame->SendMessage(WM_COMMAND, id);
        AfxPumpUntilIdle();
        return accepted;
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QString text;
        // Supplies the character a keyboard would send with the key: "I" with Shift, "i" without,
        // none with Ctrl. Accelerators can be bound to characters as well as to virtual keys.
        if (key == Qt::Key_I && !(modifiers & Qt::ControlModifier)) text = modifiers & Qt::ShiftModifier ? "I" : "i";
        if (key == Qt::Key_Escape) text = QString(QChar(0x1b));
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(m_frame->GetClientWidget(), &press);
        AfxPumpUntilIdle();
    }
    std::vector<int> ids;
};

TEST_F(InsertModeTest, ThePointGoesAfterTheChosenFeatureInItsCoordinateSystem) {
    const auto [six, five] = Insert(2);
    EXPECT_FALSE(six) << "the last feature is no insert point";
    EXPECT_TRUE(five);
    EXPECT_TRUE(m_frame->Document().IsInsertPositionActive());
    // Feature 2 lies in system 1, so new measurements must be taken in it although system 2 was
    // current.
    EXPECT_EQ(CurrentPcsSlot, 1);
    ASSERT_NE(GenMsgBox::Current(), nullptr) << "Insertion Mode Activated";

    ent_tp* inserted = AddPoint(9);
    // Ends the insertion: the point takes number 3, the message box goes, and system 2 is current
    // again. The former number 6 becomes 7.
    m_frame->Program().OutputFeature(inserted, 0, false);
    EXPECT_FALSE(m_frame->Document().IsInsertPositionActive());
    EXPECT_EQ(CurrentPcsSlot, 2);
    EXPECT_EQ(GenMsgBox::Current(), nullptr);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Program().FindFeatureByNumber(3), inserted);
    EXPECT_EQ(Program().FindFeatureByNumber(7)->GetUniqueId(), ids[5]);
}

TEST_F(InsertModeTest, ItsKeysLeaveTheModifyMenuOutAndEscapeEndsIt) {
    const std::vector<ACCEL>* keys = AfxFindAccelerators(CProgramEdit::kInsertModeKeys);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->size(), 80u);
    // Needs both the flags and the key to match and gives 0 when the table has no such entry.
    auto commandOf = [&](BYTE virt, WORD key) {
        for (const ACCEL& a : *keys)
            if (a.fVirt == virt && a.key == key) return UINT(a.cmd);
        return 0u;
    };
    EXPECT_EQ(commandOf(FVIRTKEY, VK_F10), UINT(ID_FILE_NEW));
    EXPECT_EQ(commandOf(FVIRTKEY, VK_ESCAPE), UINT(ID_STOP_AUTORUN));
    for (const ACCEL& a : *keys)
        for (UINT modify : {10117u, 10118u, 10119u, 10121u, 10207u, 40232u}) EXPECT_NE(a.cmd, modify);

    Insert(3);
    ASSERT_TRUE(m_frame->Document().IsInsertPositionActive());
    const std::vector<int> before = Order();
    int asked = 0;
    {
        CModalResponderScope answer([&](CModalRequest&) -> INT_PTR {
            ++asked;
            return IDCANCEL;
        });
        // These are pressed while inserting. Any that still reached a Modify command would open a
        // dialog, counted in asked, or change the order.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> modifyKeys[] = {
            {Qt::Key_U, Qt::ControlModifier}, {Qt::Key_I, Qt::ShiftModifier}, {Qt::Key_I, Qt::ControlModifier},
            {Qt::Key_I, Qt::NoModifier}};
        for (const auto& [key, modifiers] : modifyKeys) Press(key, modifiers);
    }
    EXPECT_EQ(asked, 0) << "neither Insert, (Un)Delete nor Move asks for a number";
    EXPECT_EQ(Order(), before) << "Ctrl+U undoes nothing while inserting";
    Press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(m_frame->Document().IsInsertPositionActive());
    EXPECT_EQ(CurrentPcsSlot, 2);
    // Ctrl+U did nothing a moment ago; now it takes one of the six entries, which shows that the
    // normal table is in force.
    PressCtrl(Qt::Key_U);
    EXPECT_EQ(Order().size(), before.size() - 1) << "the normal keys are back";

    // The first new entry gives them back too.
    Insert(3);
    ent_tp* inserted = AddPoint(9);
    m_frame->Program().OutputFeature(inserted, 0, false);
    ASSERT_FALSE(m_frame->Document().IsInsertPositionActive());
    PressCtrl(Qt::Key_U);
    // Five entries were left, the inserted one made six, and this undo brings them back to five.
    EXPECT_EQ(Order().size(), before.size() - 1);
}

TEST_F(InsertModeTest, ALibraryBlockIsNoInsertPoint) {
    // The lock alone marks the feature as part of a library block; no block steps are needed for
    // the refusal.
    Program().FindFeatureByNumber(2)->locked = 1;
    std::vector<CString> texts;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (auto* entry = dynamic_cast<CDataEntry*>(r.window)) {
            Type(entry, CDataEntry::IDC_VALUE, "2");
            entry->OnOK();
            return IDOK;
        }
        texts.push_back(r.text);
        return IDOK;
    });
    m_frame->SendMessage(WM_COMMAND, CProgramEdit::ID_INSERT);
    EXPECT_EQ(texts, std::vector<CString>{AfxLoadString(68)});
    EXPECT_FALSE(m_frame->Document().IsInsertPositionActive());
    // The arguments mean a run without DCC, so the run by itself has to grey the command.
    SetState(false, true, false, false, 0);
    EXPECT_FALSE(Update(CProgramEdit::ID_INSERT).enabled) << "not during a run";
}

TEST_F(InsertModeTest, UnderDccTheTaughtPathLeadsIntoTheNextPath) {
    // Gives a step a path of three points in the order IP, SO, MP, coming down from height 2 to 0
    // at its own X. Only features 1 and 4 get one.
    auto givePath = [](ent_tp* step, double x) {
        step->motionPath = new CPmacArray;
        step->motionPath->AddIP(x, 0, 2, 0, 1, 1);
        step->motionPath->AddSO(x, 0, 1, 0, 1, 1);
        step->motionPath->AddMP(x, 0, 0, 0, 1, 1);
    };
    givePath(Program().FindFeatureByNumber(1), 1.0);
    ent_tp* next = Program().FindFeatureByNumber(4);
    givePath(next, 4.0);
    // Switched on before Insert, so that the insertion starts under DCC.
    m_frame->Settings().m_bDcc = 1;
    Insert(2);
    CInsertPosition& insert = Edit().InsertPosition();
    // Feature 2 has no path, so the search goes back to 1. Feature 3 has none either, so the next
    // one is 4.
    EXPECT_EQ(insert.GetPrevMotionFeature(), Program().FindFeatureByNumber(1));
    EXPECT_EQ(insert.GetNextMotionFeature(), next);

    // Stands for the path the operator taught by hand: a single IP at 9, 9, 9, handed over by the
    // message below.
    m_frame->Document().pendingPath = new CPmacArray;
    m_frame->Document().pendingPath->AddIP(9, 9, 9, 0, 1, 1);
    m_frame->SendMessage(CProgramRun::WM_HAND_TAUGHT_PATH);
    // One taught point plus three of its own less the leading IP makes three again, so the size
    // alone would not show the change; the two checks below do.
    ASSERT_EQ(next->motionPath->GetSize(), 3);
    EXPECT_DOUBLE_EQ(next->motionPath->GetFirstPt()->position[0], 9.0) << "the taught path first";
    EXPECT_EQ(next->motionPath->CountPts(true), 1) << "the next path's own leading IP is gone";
    // The command that Escape is bound to in the insert table; it ends the insertion before DCC is
    // switched off.
    m_frame->SendMessage(WM_COMMAND, ID_STOP_AUTORUN);
    m_frame->Settings().m_bDcc = 0;
}
}  // namespace
