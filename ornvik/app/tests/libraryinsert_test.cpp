/*
 * Calls CLibraryPage::InsertEntry on an entry built in memory, answers the offset dialog it brings
 * up, and examines the records that appear at the end of program 1. Each test starts the
 * application and adds a test point first, because the entry is made from a copy of that point.
 * MakeEntry or MakeEntryWithStep fills m_entry, which Insert then uses; Insert returns only what
 * lies beyond the earlier step count. Besides these records, the tests look at state the insertion
 * shares with the program: numbers and ids, the coordinate system slot, the current stylus and the
 * library flags.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>
#include "apptest.h"
#include "operator.h"
#include "framework/core/cstring.h"
#include "framework/gui/modal.h"
#include "framework/gui/tests/support/guitest.h"
#include "ornvik/app/mainwndrunhost.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/probe/stylusdb.h"
#include "ornvik/program/librarypage.h"
#include "ornvik/program/offsetdialog.h"

namespace {
// An unchecked cast, fit only for lists known to hold ent_tp records, such as a program's steps or
// an entry.
ent_tp* Rec(CObject* o) { return static_cast<ent_tp*>(o); }

// The texts are typed into the dialog as they stand, so input it should refuse can be tried too.
// Only the X offset is set; Y and Z are left as the dialog shows them.
struct OffsetAnswer {
    const char* x;
    const char* pattern;
    bool autoUpdate;
    bool metric = false;  // the offsets typed in millimetres
};

class LibraryInsertTest : public AppTest {
protected:
    // An entry "Pin" of a copy of the program's last feature, numbered 1 with unique id 1.
    void MakeEntry(const ent_tp& feature) {
        // The name goes into both the description and the step text. Name and date are looked for
        // again in the start record of a linked copy, so they have to be set here.
        auto* header = new ent_tp;
        header->kind = kKindStep;
        header->block.step.stepCode = kCodeLibraryEntry;
        header->description = "Pin";
        header->SetStepText("Pin");
        header->block.step.SetLibraryDate(1234.5);
        m_entry.AddTail(header);
        // A copy is changed, not the program's own record. Its number and id belong to the entry,
        // and the insertion has to replace them with ones of the program.
        auto* body = new ent_tp(feature);
        body->featureNumber = 1;
        body->uniqueId = 1;
        m_entry.AddTail(body);
    }

    // The records the insertion added at the end of the program; the dialogs it showed by class.
    std::vector<const ent_tp*> Insert(const OffsetAnswer& a, std::vector<CString>* shown = nullptr) {
        MainObject* program = m_frame->Document().GetProgramObject(1);
        // Taken before the dialog opens; it is the only mark that separates old records from new,
        // so the result is right only while the insertion appends at the end.
        const int before = program->steps->GetCount();
        CMainWndRunHost host(*m_frame, m_frame->Document());
        double offset[3] = {0.0, 0.0, 0.0};
        {
            CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
                // Notes the class of each window in the order shown, before it is answered, so a
                // refused or unexpected dialog is recorded too.
                if (shown && r.window) shown->push_back(r.window->GetRuntimeClass()->m_lpszClassName);
                auto* dlg = dynamic_cast<COffsetDialog*>(r.window);
                // Other dialogs, such as a message, are closed with their default and do not stop
                // the insertion.
                if (!dlg) return r.defaultResult;
                dlg->SetDlgItemText(COffsetDialog::IDC_X, a.x);
                dlg->SetDlgItemText(COffsetDialog::IDC_PATTERN, a.pattern);
                dlg->CheckDlgButton(COffsetDialog::IDC_AUTO_UPDATE, a.autoUpdate ? BST_CHECKED : BST_UNCHECKED);
                dlg->CheckDlgButton(COffsetDialog::IDC_METRIC, a.metric ? BST_CHECKED : BST_UNCHECKED);
                PressButton(dlg, IDOK);
                return IDCANCEL;  // what a refused OK leaves
            });
            CLibraryPage::InsertEntry(host, nullptr, &m_entry, 0, 0, offset);
        }
        std::vector<const ent_tp*> added;
        POSITION pos = program->steps->GetHeadPosition();
        for (int i = 0; pos; ++i) {
            const ent_tp* r = Rec(program->steps->GetNext(pos));
            // With 4 steps before the insertion, positions 0 to 3 are passed over and the list
            // starts at position 4.
            if (i >= before) added.push_back(r);
        }
        return added;
    }

    // The same entry with the step before its feature, the step numbered 1 and the feature 2.
    void MakeEntryWithStep(const ent_tp& feature, ent_tp* step) {
        // The feature is taken off the end and put back behind the step, giving header, step,
        // feature. The step must come already numbered 1, as nothing here sets its number.
        MakeEntry(feature);
        ent_tp* body = static_cast<ent_tp*>(m_entry.RemoveTail());
        m_entry.AddTail(step);
        body->featureNumber = 2;
        body->uniqueId = 2;
        m_entry.AddTail(body);
    }

    CObList m_entry;
};
}  // namespace

TEST_F(LibraryInsertTest, PatternsAndLinkedCopiesGoInAtTheirOffsetsWithTheirOwnNumbersAndIds) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    const ent_tp* point = Rec(m_frame->Document().GetProgramObject(1)->steps->GetTail());
    const double x = point->location[0];
    MakeEntry(*point);

    // linked says whether a start and an end record are expected around the copies. The last row
    // types 25.4 in millimetres, which must move the point by 1 inch.
    const struct {
        OffsetAnswer answer;
        int copies;
        bool linked;
    } cases[] = {
        {{"1", "3", false}, 3, false},
        {{"1", "2", true}, 2, false},  // a pattern is never linked
        {{"2.5", "1", true}, 1, true},
        {{"25.4", "1", false, true}, 1, false},
    };
    const bool metricProgram = systemState.generalFlags.TestBits(Bitflags::Metric);
    // All cases insert into the same program, one after the other. That does no harm: Insert
    // returns only its own records, and every position is measured from the original point.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.pattern);
        const std::vector<const ent_tp*> added = Insert(c.answer);
        // A linked copy brings two more records, so the third case gives 1 + 2 = 3.
        ASSERT_EQ(int(added.size()), c.copies + (c.linked ? 2 : 0));
        std::set<int> numbers, ids;
        const double step = std::atof(c.answer.x) / (c.answer.metric ? 25.4 : 1.0);
        for (int i = 0; i < c.copies; ++i) {
            // In a linked insertion the start record comes first, so the copies begin one place
            // later.
            const ent_tp* copy = added[size_t(i + (c.linked ? 1 : 0))];
            EXPECT_EQ(copy->kind, kKindPoint);
            // The first copy is already one step away: an offset of 1 with a pattern of 3 gives
            // x+1, x+2 and x+3, and none at x. The tolerance grows with the size of the values, to
            // allow for rounding.
            EXPECT_NEAR(copy->location[0], x + (i + 1) * step, 1e-12 * (1 + std::abs(x) + c.copies * step)) << i;
            EXPECT_EQ(copy->locked, c.linked ? 1 : 0);
            numbers.insert(copy->featureNumber);
            ids.insert(copy->uniqueId);
        }
        EXPECT_EQ(int(numbers.size()), c.copies);
        EXPECT_EQ(int(ids.size()), c.copies);
        // The original point is still in the program, so a copy with its id would make that id
        // ambiguous.
        EXPECT_EQ(ids.count(point->uniqueId), 0u);
        if (c.linked) {
            const ent_tp* start = added.front();
            const ent_tp* end = added.back();
            EXPECT_EQ(start->GetStepCode(), 502);
            EXPECT_EQ(start->description, CString("Pin"));
            EXPECT_EQ(start->block.step.LibraryDate(), 1234.5);
            // The start record keeps the offset that was used, in inches, in its location.
            EXPECT_EQ(start->location[0], step);
            EXPECT_EQ(end->GetStepCode(), 503);
            EXPECT_EQ(start->locked, 1);
            EXPECT_EQ(end->locked, 1);
        }
        // Both must be back at 0 after every insertion, linked or not, before the next case
        // begins.
        EXPECT_EQ(m_frame->Document().libraryLock, 0);
        EXPECT_EQ(m_frame->Document().libraryReplay, 0);
        EXPECT_EQ(systemState.generalFlags.TestBits(Bitflags::Metric), metricProgram) << "the program keeps its unit";
    }
}

TEST_F(LibraryInsertTest, ANumberInPatternBelowOneKeepsTheDialogOpenAndAddsNothing) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    MakeEntry(*Rec(m_frame->Document().GetProgramObject(1)->steps->GetTail()));
    std::vector<CString> shown;
    // The refused OK leaves the dialog open, and the responder's IDCANCEL then ends it. A single
    // name in shown means that no second dialog appeared on the way.
    EXPECT_TRUE(Insert({"1", "0", false}, &shown).empty());
    EXPECT_EQ(shown, std::vector<CString>{CString("COffsetDialog")});
}

namespace {
// One number serves as both feature number and unique id, in the way MakeEntry numbers its
// feature.
ent_tp* EntryStep(int code, int value, int number) {
    auto* step = new ent_tp;
    step->kind = kKindStep;
    step->block.step.stepCode = std::int16_t(code);
    step->block.step.stepValue = std::int16_t(value);
    step->featureNumber = number;
    step->uniqueId = number;
    return step;
}
}  // namespace

TEST_F(LibraryInsertTest, AfterATranslateStepTheFeaturesKeepTheirGeometryAndTheProgramsSystemIsTranslated) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    MainObject* program = m_frame->Document().GetProgramObject(1);
    const ent_tp* point = Rec(program->steps->GetTail());
    ent_tp* translate = EntryStep(101, 0, 1);
    translate->location[0] = 5.0;
    MakeEntryWithStep(*point, translate);
    // The entry's own feature is kept for the comparison, since it holds the geometry before the
    // insertion.
    const ent_tp* body = Rec(m_entry.GetTail());

    const std::int16_t slotBefore = CurrentPcsSlot;
    ASSERT_FALSE(Insert({"1", "1", false}).empty());
    EXPECT_NE(CurrentPcsSlot, slotBefore) << "the translation made a new current system";
    const ent_tp* copy = Rec(program->steps->GetTail());
    ASSERT_EQ(copy->kind, kKindPoint);
    // Compared exactly: neither the 5 of the translation nor the offset of 1 may be added to the
    // feature. The change lies in the system it refers to, as the slot check below shows.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(copy->location[i], body->location[i]) << i;
    EXPECT_EQ(copy->pcsSlot, CurrentPcsSlot);
    // The translation recorded its own steps, so the discarded copy's numbers were not given back twice.
    std::set<int> ids;
    int withId = 0;
    for (POSITION pos = program->steps->GetHeadPosition(); pos;)
        if (const ent_tp* r = Rec(program->steps->GetNext(pos)); r->uniqueId != 0) {
            ids.insert(r->uniqueId);
            ++withId;
        }
    // Records with id 0 are left out above. Were an id used twice, the set would be smaller than
    // the count.
    EXPECT_EQ(int(ids.size()), withId) << "unique ids stay unique";
}

TEST_F(LibraryInsertTest, AFixtureSystemTheTableLacksIsReportedAndTheInsertionGoesOn) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    MainObject* program = m_frame->Document().GetProgramObject(1);
    const ent_tp* point = Rec(program->steps->GetTail());
    MakeEntryWithStep(*point, EntryStep(139, 77, 1));
    const int count = program->steps->GetCount();
    // Read before the insertion, to show afterwards whether the discarded step used up a number.
    const int lastNumber = m_frame->Document().lastFeatureNumber;

    std::vector<CString> shown;
    Insert({"0", "1", false}, &shown);
    EXPECT_EQ(shown, (std::vector<CString>{CString("COffsetDialog"), CString("COrnMessageDlg")}));
    ASSERT_EQ(program->steps->GetCount(), count + 1) << "only the point, no recall step";
    const ent_tp* copy = Rec(program->steps->GetTail());
    EXPECT_EQ(copy->kind, kKindPoint);
    // Had the step kept its number, the point would be lastNumber + 2.
    EXPECT_EQ(copy->featureNumber, lastNumber + 1) << "the discarded step gave its number back";
    EXPECT_EQ(copy->uniqueId, std::int32_t(uniqueIdCounter));
}

TEST_F(LibraryInsertTest, TheStylusOfTheEntryIsChangedToBeforeAnythingIsCopiedAndStampsEveryCopy) {
    ASSERT_NE(Start(), nullptr);
    for (int id : {1, 2}) {
        auto* stylus = new Stylus_tp;
        stylus->id = id;
        stylus->qualType = 0;
        stylus->diameter = 0.1 * id;
        ASSERT_TRUE(TheStylusDb().AddOrReplace(stylus));
    }
    // Made current before the point is added, so that the point carries stylus 1; the ASSERT below
    // makes sure of it.
    TheStylusDb().SetCurrent(TheStylusDb().FindStylus(1));
    AddTestPoint();
    MainObject* program = m_frame->Document().GetProgramObject(1);
    const ent_tp* point = Rec(program->steps->GetTail());
    ASSERT_EQ(point->stylusId, 1);
    MakeEntry(*point);
    // The entry now holds two features with different styli, 1 and 2, and it is the second that
    // the insertion has to end up with.
    auto* second = new ent_tp(*point);
    second->featureNumber = 2;
    second->uniqueId = 2;
    second->stylusId = 2;
    m_entry.AddTail(second);

    const std::vector<const ent_tp*> added = Insert({"1", "1", false});
    EXPECT_EQ(TheStylusDb().GetCurrentId(), 2);
    // Only points are collected, so any other record that the insertion adds does not upset the
    // count.
    std::vector<const ent_tp*> copies;
    for (const ent_tp* r : added)
        if (r->kind == kKindPoint) copies.push_back(r);
    ASSERT_EQ(copies.size(), 2u);
    // The first copy already carries the new stylus: the change came before it.
    for (const ent_tp* c : copies) EXPECT_EQ(c->stylusId, 2);
}

TEST_F(LibraryInsertTest, UndoTakesALinkedCopyAwayAsOneBlock) {
    ASSERT_NE(Start(), nullptr);
    AddTestPoint();
    MainObject* program = m_frame->Document().GetProgramObject(1);
    MakeEntry(*Rec(program->steps->GetTail()));
    const int count = program->steps->GetCount();
    // Start record, copy and end record: the three that a single Undo has to remove together.
    ASSERT_EQ(Insert({"1", "1", true}).size(), 3u);

    CModalResponderScope answer([](CModalRequest& r) -> INT_PTR { return r.defaultResult; });
    m_frame->UpdateCmdUI();
    const UINT undo = MenuCommandByText(m_frame->GetMenu(), "&Undo");
    ASSERT_NE(undo, 0u);
    m_frame->SendMessage(WM_COMMAND, undo);
    AfxPumpUntilIdle();
    EXPECT_EQ(program->steps->GetCount(), count);
    // Checks that the block is gone as a link too, and not just its records.
    EXPECT_EQ(program->GetLibraryBlockStart(0), nullptr);
}
