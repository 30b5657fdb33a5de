// The automatic circle opened by the main window's command and its menu entry, typed in as an operator
// does, and measured on the simulated machine now (Execute, the dialog staying open) or recorded (OK) and
// measured again by File/Run; the results window opens the recorded circle again.
#include <algorithm>
#include "framework/core/profile.h"
#include "framework/gui/cmdtarget.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/app/progheader.h"
#include "ornvik/app/restartoptionsdlg.h"
#include "ornvik/autofeature/circleedit.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/machine/movetag.h"
#include "framework/gui/msgbox.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/results/resultwin.h"
#include "operator.h"
#include "resultrowclick.h"
#include "simmeasuretest.h"

namespace {
using C = CCircleEdit;

// The bore of the default scene at mid depth, four hits over 0 to 270 degrees.
void EnterBore(C& d, const char* hits = "4") {
    Type(&d, C::IDC_CENTRE_X, "14.0");
    Type(&d, C::IDC_CENTRE_Y, "12.0");
    Type(&d, C::IDC_CENTRE_Z, "2.0");
    EXPECT_TRUE(PressCaption(&d, "Inside (ID/IR)"));
    // The size is entered as a diameter, so the 1.5 typed next is the radius 0.75 that ExpectBore
    // looks for.
    EXPECT_TRUE(PressCaption(&d, "Diameter"));
    Type(&d, C::IDC_SIZE, "1.5");
    Type(&d, C::IDC_SWEEP_START, "0.0");
    Type(&d, C::IDC_SWEEP_STOP, "270.0");
    // The default 4 hits over 0 to 270 degrees stand 270 / 3 = 90 degrees apart, with a hit at
    // both ends of the sweep.
    Type(&d, C::IDC_HITS, hits);
    EXPECT_TRUE(PressCaption(&d, "&Create Path"));
}

// Adds to the measuring base a taught lead-in, the opening of the dialog, and the checks of one
// Execute's moves and of the resulting circle. The centre 14, 12 and the radius 0.75 in ExpectBore
// repeat what EnterBore types, so the two must change together.
class SimCircleEditTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        // Column 0 is the one in force, and its six limits all differ, so a limit that lands in
        // the wrong row or with the wrong sign shows up in the comparison of the tolerance table.
        toleranceColumn = 0;
        defaultTolerances[0].plusX = 0.002, defaultTolerances[0].minusX = -0.003;
        defaultTolerances[0].plusY = 0.004, defaultTolerances[0].minusY = -0.005;
        defaultTolerances[0].plusDiameter = 0.001, defaultTolerances[0].minusDiameter = -0.0015;
    }
    // Straight up to the safe height; the taught lead-in is one IP over the bore.
    void TeachLeadIn() {
        const Vec at = SimPosition();
        // Only z changes in this move, so the probe cannot run sideways into the part before it is
        // clear of it.
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
        // The document holds the pending path by a raw pointer, so the old one is deleted before
        // the pointer is replaced.
        delete m_frame->Document().pendingPath;
        m_frame->Document().pendingPath = new CPmacArray;
        m_frame->Document().pendingPath->AddIP(14.0, 12.0, kSafeZ, 0, 0, 1);
    }
    // Opens the dialog with command 176 and lets the case act on it.
    void Open(const std::function<void(C&)>& act) {
        TeachLeadIn();
        // An ASSERT inside TeachLeadIn returns from that helper alone; this check carries its
        // failure on, so the dialog is not opened with the machine in the wrong place.
        ASSERT_FALSE(HasFatalFailure());
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<C*>(r.window);
            // The low four bits of a message box type hold its button set, so masking them finds
            // Yes/No boxes whatever icon flags are added. Those get Yes and other requests OK,
            // while the circle dialog goes on to the case's own script.
            if (!d) return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
            opened = true;
            act(*d);
            // A script that leaves the dialog open has it cancelled here; otherwise the modal
            // dialog would have nothing to end it.
            if (d->IsWindow() && d->IsWindowVisible()) d->EndDialog(IDCANCEL);
            return 0;
        });
        Command(ID_CIRCLE_GENERATOR);
        // Without this flag a command that opened no dialog would skip the script and its
        // expectations, and the case would pass having tested nothing.
        EXPECT_TRUE(opened);
    }
    // Execute pressed: the state goes 1, then 2 when the circle is complete and 0 once the dialog's poll has
    // seen it (the poll may come in the same turn of the event loop as the completion, so 2 may pass
    // unseen; the tolerances the poll attaches show it).
    const ent_tp* ExecuteOnce(C& d) {
        const int before = FeatureCount();
        // Read before the press: the moves must carry the number of the feature about to be
        // measured, one past the present count.
        const int feature = m_frame->Document().featureCount + 1;
        const size_t logStart = MoveLogSize();
        std::vector<int> states;
        EXPECT_TRUE(PressCaption(&d, "E&xecute"));
        // The state right after the press is the first entry, so the list is never empty when the
        // condition below calls back().
        states.push_back(m_frame->Document().autoFeatureState);
        EXPECT_TRUE(RunUntil(
            [&] {
                if (states.back() != m_frame->Document().autoFeatureState)
                    states.push_back(m_frame->Document().autoFeatureState);
                // Both conditions are needed. The circle may be appended while the state is still
                // 2, and its tolerances are attached by the poll that sets the state to 0.
                return FeatureCount() == before + 1 && m_frame->Document().autoFeatureState == 0;
            },
            120000));
        EXPECT_EQ(states.front(), 1);
        EXPECT_EQ(states.back(), 0);
        // A state is stored only when it differs from the last one, so the longest accepted list
        // is 1, 2, 0 and the shorter 1, 0 passes as well.
        EXPECT_LE(states.size(), 3u);
        EXPECT_TRUE(d.IsWindowVisible()) << "the dialog stays open";
        int measuring = 0;
        unsigned element = 0;
        for (const CSimMachine::CLoggedMove& m : MoveLogFrom(logStart)) {
            // Moves without a positive tag name no feature and are left out of the checks and of
            // the count.
            if (m.tag <= 0.0) continue;
            const MoveTagParts parts = DecodeMoveTag(m.tag);
            EXPECT_EQ(parts.feature, feature);
            EXPECT_EQ(parts.stylus, 1);
            // The element may repeat from one move to the next but must not go back.
            EXPECT_GE(parts.step, element);
            element = parts.step;
            measuring += m.kind == CSimMachine::EMove::Measure;
        }
        // The count is compared with the dialog's own number of hits, so the same helper serves
        // the starts with 4 hits and the one with 5.
        EXPECT_EQ(measuring, d.m_nHits);
        return LastFeature();
    }
    void ExpectBore(const ent_tp* circle) {
        // This ASSERT ends only the helper, so a caller that goes on to dereference the circle has
        // to test the pointer itself.
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->kind, kKindCircle);
        EXPECT_NEAR(circle->block.circle.centre[0], 14.0, 4 * kNoise + kSlack);
        EXPECT_NEAR(circle->block.circle.centre[1], 12.0, 4 * kNoise + kSlack);
        EXPECT_NEAR(circle->block.circle.radius, 0.75, 2 * kNoise + kSlack);
    }
};

TEST_F(SimCircleEditTest, ExecuteMeasuresTheBoreTwiceWithTheAttributesOfEachStart) {
    const int steps = StepCount();
    Open([&](C& d) {
        EnterBore(d);
        // Ticked before the first Execute, since the tolerance rows read below are expected on the
        // very first circle.
        d.CheckDlgButton(C::IDC_APPLY_TOL, 1);
        const ent_tp* first = ExecuteOnce(d);
        ExpectBore(first);
        ASSERT_NE(first, nullptr);
        const CDataArray& a = CDataArray::OrEmpty(first->attributes);
        EXPECT_EQ(a.GetAttribValue(1002, -1.0), 270.0);
        EXPECT_EQ(a.GetAttribInt(999, -1), 1);
        double table[kTolTableSize];
        const_cast<ent_tp*>(first)->GetToleranceTable(table);
        auto limits = [&](char letter) {
            // The table is flat: a letter's row times the column count gives the offset of its
            // nominal, followed by the plus and the minus limit.
            const int row = ent_tp::ToleranceRow(letter) * kTolTableColumns;
            return std::tuple{table[row], table[row + 1], table[row + 2]};
        };
        // The nominals are compared exactly although the measured centre carries noise, because
        // they are the typed values. Row R holds the diameter 1.5 with the diameter limits, not
        // the radius 0.75.
        EXPECT_EQ(limits('X'), std::tuple(14.0, 0.002, -0.003));
        EXPECT_EQ(limits('Y'), std::tuple(12.0, 0.004, -0.005));
        EXPECT_EQ(limits('R'), std::tuple(1.5, 0.001, -0.0015));
        EXPECT_EQ(AfxGetProfile().GetProfileDouble("Auto Features", "Cir X", 0.0), 14.0);

        // All Around spreads the hits over the full circle without repeating the first one: with 4
        // hits the last stands at 360 - 360 / 4 = 270, the same stop as typed by hand.
        EXPECT_TRUE(PressCaption(&d, "&All Around"));
        const ent_tp* second = ExecuteOnce(d);
        ExpectBore(second);
        ASSERT_NE(second, first);
        EXPECT_EQ(CDataArray::OrEmpty(second->attributes).GetAttribValue(1002, -1.0), 270.0);
        Type(&d, C::IDC_HITS, "5");
        // Pressed again after the hit count changes, because the stop depends on it: 5 hits give
        // 360 - 360 / 5 = 288.
        EXPECT_TRUE(PressCaption(&d, "&All Around"));
        const ent_tp* third = ExecuteOnce(d);
        ExpectBore(third);
        EXPECT_EQ(CDataArray::OrEmpty(third->attributes).GetAttribValue(1002, -1.0), 288.0);
        // The first circle still has its own 270 after a start with 288, so the attributes are not
        // shared between the features.
        EXPECT_EQ(CDataArray::OrEmpty(first->attributes).GetAttribValue(1002, -1.0), 270.0);
        EXPECT_TRUE(PressCaption(&d, "Cancel"));
    });
    EXPECT_EQ(StepCount(), steps + 3);
    EXPECT_EQ(m_frame->Document().autoFeatureState, 0);
}

TEST_F(SimCircleEditTest, OkRecordsTheCircleThatFileRunMeasuresAgain) {
    AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
    m_frame->Settings().LoadDccSettings();
    {
        // The responder lives only in this block, so it is gone before Open installs the one that
        // drives the dialog.
        CModalResponderScope answer([](CModalRequest& r) { return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK; });
        Command(ID_PCS_ICS_TO_PCS);
    }
    // Taken before Open, whose lead-in moves the machine up once; hence the one extra move allowed
    // after OK.
    const size_t openLog = MoveLogSize();
    Open([](C& d) {
        EnterBore(d);
        EXPECT_TRUE(PressCaption(&d, "OK"));
    });
    EXPECT_EQ(MoveLogSize(), openLog + 1) << "OK moves nothing (the lead-in's move up only)";
    const ent_tp* recorded = LastFeature();
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->kind, kKindCircle);
    EXPECT_TRUE(recorded->flags.TestBits(Bitflags::TaughtPath));
    EXPECT_EQ(recorded->HitCount(), 4);
    ASSERT_NE(recorded->motionPath, nullptr);
    EXPECT_EQ(recorded->motionPath->CountMP(), 4);
    EXPECT_TRUE(recorded->motionPath->GetFirstPt()->IsKind(CPmacPt::kIP)) << "the taught lead-in first";
    // Kept by value, since the program is saved and opened again before the number is compared
    // with the tags of the run.
    const int number = recorded->featureNumber;

    ASSERT_TRUE(SaveAndReopen("Circle.OVK"));
    size_t runStart = 0;
    ASSERT_TRUE(RunToItsEnd(runStart)) << "the run started and ended";
    int measuring = 0;
    for (const CSimMachine::CLoggedMove& m : MoveLogFrom(runStart)) {
        if (m.tag <= 0.0) continue;
        // The run's moves carry the number of the recorded step, unlike Execute, whose moves carry
        // the next free number.
        EXPECT_EQ(DecodeMoveTag(m.tag).feature, number);
        measuring += m.kind == CSimMachine::EMove::Measure;
    }
    EXPECT_EQ(measuring, 4);
    ExpectBore(LastFeature());
}

TEST_F(SimCircleEditTest, TheMenuEntryOpensTheDialogAndTheResultsWindowOpensTheRecordedCircle) {
    const UINT id = MenuCommandByText(m_frame->GetMenu(), "Circle Generator");
    // The entry is found by its text and must carry the same command as the one the other cases
    // send directly.
    ASSERT_EQ(id, UINT(ID_CIRCLE_GENERATOR));
    auto enabled = [&] {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, TRUE);
        return ui.m_bEnabled != FALSE;
    };
    EXPECT_TRUE(enabled());
    m_frame->Document().runStatus.Start(1);
    EXPECT_FALSE(enabled()) << "greyed during a run";
    m_frame->Document().runStatus.Clear();
    // The table is global, so the slot's number is put back after the check; the dialog opened
    // below needs a current coordinate system again.
    const int number = PcsTable[CurrentPcsSlot].number;
    PcsTable[CurrentPcsSlot].number = -1;
    EXPECT_FALSE(enabled()) << "no coordinate system current";
    PcsTable[CurrentPcsSlot].number = number;

    TeachLeadIn();
    bool opened = false;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<C*>(r.window);
            if (!d) return IDOK;
            opened = true;
            EnterBore(*d);
            EXPECT_TRUE(PressCaption(d, "OK"));
            return 0;
        });
        m_frame->SendMessage(WM_COMMAND, id, 0);
    }
    ASSERT_TRUE(opened);
    ent_tp* circle = LastFeature();
    ASSERT_NE(circle, nullptr);
    const int steps = StepCount();

    // The left click picks the row first; the right click further down then asks for the menu of
    // that same circle.
    ClickResultRow(m_frame->m_ResultWin, *circle, Qt::LeftButton);
    std::vector<UINT> offered;
    bool edited = false;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        // The popup menu arrives as a modal request too: its commands are collected, and the
        // returned id acts as the operator's choice.
        if (r.kind == ModalKind::PopupMenu) {
            for (int i = 0; i < r.menu->GetMenuItemCount(); ++i) offered.push_back(r.menu->GetMenuItemID(i));
            return ResultWin::ID_EDIT_CIRCLE_POINTS;
        }
        auto* d = dynamic_cast<C*>(r.window);
        if (!d) return IDOK;
        edited = true;
        // The fields show four decimals whatever was typed, so 14.0 reads back as 14.0000 and the
        // diameter 1.5 as 1.5000.
        EXPECT_EQ(Read(d, C::IDC_CENTRE_X), "14.0000");
        EXPECT_EQ(Read(d, C::IDC_SIZE), "1.5000");
        EXPECT_EQ(Read(d, C::IDC_HITS), "4");
        Type(d, C::IDC_HITS, "6");
        EXPECT_TRUE(PressCaption(d, "OK"));
        return 0;
    });
    ClickResultRow(m_frame->m_ResultWin, *circle, Qt::RightButton);
    ASSERT_FALSE(offered.empty());
    EXPECT_NE(std::find(offered.begin(), offered.end(), ResultWin::ID_EDIT_CIRCLE_POINTS), offered.end()) << "the menu offers the editor";
    ASSERT_TRUE(edited);
    // The edit goes into the recorded step itself: the step count stays, and the same circle's
    // path grows from 4 measuring points to 6.
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(circle->motionPath->CountMP(), 6);
}
}  // namespace
