// The threaded hole opened by the main window's menu entry for command 187, typed in as an operator does,
// recorded with its helix, and the helix driven again by File/Run on the simulated machine.
#include <functional>
#include "framework/core/profile.h"
#include "framework/gui/cmdtarget.h"
#include "framework/gui/msgbox.h"
#include "ornvik/autofeature/autothread.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/mainobject.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
using T = CAutoThread;

// OpenWithLeadIn raises the tip, lays a one-point path and opens the dialog through the command.
// The case fills in the dialog, and LastThread then fetches the recorded step from the program for
// checking.
class SimAutoThreadTest : public SimMeasureTest {
protected:
    void SetUp() override {
        SimMeasureTest::SetUp();
        UseDccInMachineSystem();
    }
    // The answer comes from the frame's update handling, not from the drawn menu item, so a change
    // in the run status shows at the next call.
    bool Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, TRUE);
        return ui.m_bEnabled != FALSE;
    }
    // The walk overwrites its find at each match, so the latest thread step wins. The result is
    // null without program object 1 or a thread step, and it points into the program, so fetch it
    // again after a reopen or a run.
    const ent_tp* LastThread() const {
        const ent_tp* found = nullptr;
        if (MainObject* program = m_frame->Document().GetProgramObject(1)) program->ForEachStep([&](ent_tp& s) {
            if (s.kind == kKindThread) found = &s;
            return true;
        });
        return found;
    }
    // Command 187 over the bore, with the taught lead-in the helix follows; the dialog goes to answer.
    bool OpenWithLeadIn(const std::function<void(T*)>& answerDialog) {
        // Straight up first, with x and y kept, so the tip leaves its place without a sideways
        // move.
        const Vec at = SimPosition();
        if (!MoveTo({at.x, at.y, kSafeZ})) return false;
        // The document holds the path by raw pointer, so the old one is deleted before the new one
        // takes its place.
        delete m_frame->Document().pendingPath;
        m_frame->Document().pendingPath = new CPmacArray;
        m_frame->Document().pendingPath->AddIP(14.0, 12.0, kSafeZ, 0, 0, 1);
        bool opened = false;
        // The responder must stand before the command is sent, because the dialog is answered
        // while Command is still running.
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<T*>(r.window);
            if (!d) {
                // Another window fails the case but still gets IDOK, so the command is not left
                // waiting for an answer.
                ADD_FAILURE() << "asked: " << r.Describe();
                return IDOK;
            }
            opened = true;
            answerDialog(d);
            return 0;
        });
        Command(T::kCommand);
        return opened;
    }
};

// The bore of the default scene: 5 hits a thread over a whole turn, 2 threads of pitch 0.4 from mid depth.
TEST_F(SimAutoThreadTest, TheMenuEntryRecordsAThreadWhoseHelixFileRunDrives) {
    const UINT id = MenuCommandByText(m_frame->GetMenu(), "Automatic Motion Path for Thread Locations");
    ASSERT_EQ(id, UINT(T::kCommand));
    EXPECT_TRUE(Enabled(id));
    m_frame->Document().runStatus.Start(1);
    EXPECT_FALSE(Enabled(id)) << "greyed during a run";
    m_frame->Document().runStatus.Clear();

    ASSERT_TRUE(OpenWithLeadIn([&](T* d) {
        // The hit count and the angles stay as the dialog opens with them, and the 9 points
        // expected below depend on those values.
        Type(d, T::IDC_CENTRE_X, "14.0");
        Type(d, T::IDC_CENTRE_Y, "12.0");
        Type(d, T::IDC_CENTRE_Z, "2.5");
        Type(d, T::IDC_SIZE, "1.5");
        Type(d, T::IDC_PITCH, "0.4");
        EXPECT_TRUE(PressCaption(d, "OK"));
    }));
    const ent_tp* recorded = LastThread();
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->kind, kKindThread);
    // Five hits over a whole turn include both 0 and 360 degrees, which makes 4 steps a turn. Two
    // turns are 8 steps, and with the first hit 9 points.
    EXPECT_EQ(recorded->pointCount, 9);
    EXPECT_TRUE(recorded->flags.TestBits(Bitflags::TaughtPath));
    ASSERT_NE(recorded->motionPath, nullptr);
    EXPECT_EQ(recorded->motionPath->CountMP(), 9);
    EXPECT_TRUE(recorded->motionPath->GetFirstPt()->IsKind(CPmacPt::kIP)) << "the taught lead-in first";
    // Kept as a plain number, because the pointer belongs to the program as it was before the save
    // and reopen.
    const int number = recorded->featureNumber;

    ASSERT_TRUE(SaveAndReopen("Thread.OVK"));
    size_t runStart = 0;
    ASSERT_TRUE(RunToItsEnd(runStart)) << "the run started and ended";
    std::vector<double> depths;
    for (const CSimMachine::CLoggedMove& m : MoveLogFrom(runStart)) {
        // Moves without a positive tag belong to no feature and are passed over before the tag is
        // decoded.
        if (m.tag <= 0.0) continue;
        EXPECT_EQ(DecodeMoveTag(m.tag).feature, number);
        if (m.kind == CSimMachine::EMove::Measure) depths.push_back(m.target[2]);
    }
    ASSERT_EQ(depths.size(), 9u);
    // One turn drops 0.4 in 4 steps, so each hit lies 0.1 below the one before, 0.8 from first to
    // last. The sign also proves that the helix runs downwards.
    for (size_t k = 1; k < depths.size(); ++k) EXPECT_NEAR(depths[k - 1] - depths[k], 0.1, 1e-6) << k;
    const ent_tp* measured = LastThread();
    ASSERT_NE(measured, nullptr) << "the run's record is a thread location again";
    EXPECT_EQ(measured->featureNumber, number);
    EXPECT_EQ(measured->HitCount(), 9);
}

// Teach: the bore measured by hand fills the dialog, and the moves of those hits are no part of the helix.
TEST_F(SimAutoThreadTest, TeachTakesTheBoreMeasuredByHandIntoTheDialog) {
    ASSERT_TRUE(OpenWithLeadIn([&](T* d) {
        EXPECT_TRUE(d->GetDlgItem(T::IDC_TEACH)->IsWindowEnabled());
        EXPECT_TRUE(PressCaption(d, "&Teach"));
        EXPECT_EQ(m_frame->Document().session.command, int(T::kCommand));
        EXPECT_EQ(m_frame->Document().session.requiredHits, 3);
        // Taken before the first touch, so that moves added by the hand hits would show as a
        // longer path.
        const int pathAtTeach = m_frame->Document().pendingPath->GetSize();
        const std::vector<Touch> bore = BoreTouches();
        // A failed touch leaves without pressing OK. The dialog already counts as opened, so the
        // checks on the record after it are what fail.
        for (size_t k = 0; k < 3; ++k)
            if (!Probe(bore[k], 1.0 + 0.0001 + 0.000001)) return;
        const ent_tp* taught = LastThread();
        if (!taught || !taught->motionPath) {
            ADD_FAILURE() << "the hand circle is recorded with the path";
            return;
        }
        EXPECT_EQ(taught->method, 'A');
        EXPECT_EQ(taught->motionPath->GetSize(), pathAtTeach) << "the moves of its hits left the path";
        CString text;
        const std::pair<UINT, const char*> shown[] = {
            {T::IDC_CENTRE_X, "14.0000"}, {T::IDC_CENTRE_Y, "12.0000"}, {T::IDC_SIZE_LABEL, "Diameter"},
            {T::IDC_HITS, "3"}};
        // These texts are compared exactly, four decimals included. The measured size and angles
        // below are compared as numbers with a tolerance.
        for (const auto& [control, expected] : shown) {
            d->GetDlgItemText(control, text);
            EXPECT_EQ(text, expected) << control;
        }
        d->GetDlgItemText(T::IDC_SIZE, text);
        EXPECT_NEAR(std::atof(text.c_str()), 1.5, 2e-4) << "the hole's diameter, the tip inside it";
        d->GetDlgItemText(T::IDC_START, text);
        // The expected angles are 0.3 radians, about 17.19 degrees, and half a turn further, about
        // 197.19 degrees.
        EXPECT_NEAR(std::atof(text.c_str()), 0.3 * 180.0 / kPi, 0.05);
        d->GetDlgItemText(T::IDC_STOP, text);
        EXPECT_NEAR(std::atof(text.c_str()), (0.3 + kPi) * 180.0 / kPi, 0.05);
        EXPECT_TRUE(d->IsDlgButtonChecked(T::IDC_PLANE_XY));
        // Teach left 3 hits over half a turn, so the whole turn with 5 hits is typed back to get
        // the 9 points again.
        Type(d, T::IDC_HITS, "5");
        Type(d, T::IDC_START, "0.0");
        Type(d, T::IDC_STOP, "360.0");
        Type(d, T::IDC_PITCH, "0.4");
        EXPECT_TRUE(PressCaption(d, "OK"));
    }));
    const ent_tp* recorded = LastThread();
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->pointCount, 9);
    ASSERT_NE(recorded->motionPath, nullptr);
    EXPECT_EQ(recorded->motionPath->CountMP(), 9);
    // The size is not typed in this case, so the radius of 0.75 can come only from the taught
    // diameter of about 1.5.
    EXPECT_NEAR(recorded->block.circle.radius, 0.75, 1e-4) << "the taught size of the hole";
}
}  // namespace
