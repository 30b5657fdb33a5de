// The automatic cylinder opened by the main window's command, typed in as an operator does, and measured
// on the simulated machine now (Execute/Close) or recorded as a step (OK).
#include <algorithm>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/msgbox.h"
#include "controls/stagera/stageraids.h"
#include "ornvik/app/progheader.h"
#include "ornvik/app/restartoptionsdlg.h"
#include "ornvik/autofeature/cylinderedit.h"
#include "ornvik/coordsys/pcscommandids.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/machine/movetag.h"
#include "ornvik/machine/records/pmacarray.h"
#include "ornvik/machine/records/pmacpt.h"
#include "ornvik/model/bitflags.h"
#include "ornvik/model/dataarray.h"
#include "ornvik/model/featurehoststandin.h"
#include "ornvik/model/file.h"
#include "ornvik/results/resultwin.h"
#include "cylinderentry.h"
#include "resultrowclick.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
using C = CCylinderEdit;

// One cylinder of the default scene, given as the operator enters it. Both end points share x and
// y, so the axis is vertical, and the diameter is halved wherever a radius is compared.
struct CylinderCase {
    const char* name;
    double x, y, topZ, bottomZ;  // the end points, the first at the top
    double diameter;
    bool outside;
};
// The bore of the default scene runs from z 1 to the block top at 3, the boss from 3 to 4.
constexpr CylinderCase kBore{"bore", 14.0, 12.0, 2.6, 1.4, 1.5, false};
// Both cylinders keep their end points inside the real walls, the boss 0.2 from either end and the
// bore 0.4, so the outer slices still meet the surface.
constexpr CylinderCase kBoss{"boss", 16.5, 14.5, 3.8, 3.2, 1.0, true};

// Opens the cylinder dialog with its entries typed and one button pressed, then checks what
// followed: moves at once for Execute/Close, a recorded step for OK, or a run of the saved
// program.
class SimCylinderEditTest : public SimMeasureTest {
protected:
    void TearDown() override {
        // The coordinate system table is global and outlives the case, so the slot is reset before
        // the base class takes the rest down.
        PcsTable[kCadPcsSlot].Reset();
        SimMeasureTest::TearDown();
    }
    // Straight up to the safe height; the taught lead-in is one IP over the cylinder.
    void TeachLeadIn(const CylinderCase& c) {
        const Vec at = SimPosition();
        ASSERT_TRUE(MoveTo({at.x, at.y, kSafeZ}));
        // The pending path is held by a raw pointer, so the previous one has to be deleted before
        // a new one takes its place.
        delete m_frame->Document().pendingPath;
        m_frame->Document().pendingPath = new CPmacArray;
        m_frame->Document().pendingPath->AddIP(c.x, c.y, kSafeZ, 0, 0, 1);
    }
    void Enter(C& d, const CylinderCase& c) {
        EnterCylinder(d, {{c.x, c.y, c.topZ}, {c.x, c.y, c.bottomZ}, c.diameter, c.outside});
    }
    // Opens the dialog with command 940 and presses the button after the entries.
    void OpenAndPress(const CylinderCase& c, const char* button, INT_PTR& result) {
        TeachLeadIn(c);
        // A failed ASSERT in TeachLeadIn leaves only that helper; without this check the dialog
        // would open although the machine never reached the safe height.
        ASSERT_FALSE(HasFatalFailure());
        // Taken after the lead-in's move up and before the dialog opens, so a case that expects no
        // motion can compare for equality.
        m_logAtOpen = MoveLogSize();
        bool opened = false;
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            auto* d = dynamic_cast<C*>(r.window);
            // Message boxes met on the way are answered Yes or OK, so that they do not hold up the
            // command; only the cylinder dialog receives the entries.
            if (!d) return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK;
            opened = true;
            Enter(*d, c);
            EXPECT_TRUE(PressCaption(d, button));
            // Read right after the press, while the dialog object still exists; the caller learns
            // from it how the button ended the dialog.
            result = d->GetModalResult();
            return 0;
        });
        Command(ID_CYLINDER_GENERATOR);
        EXPECT_TRUE(opened);
    }
    void ExpectCylinder(const ent_tp* y, const CylinderCase& c) {
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->kind, kKindCylinder);
        // Only x and y of the two axis ends are compared; where the ends lie along z is not part
        // of this check.
        for (const double* end : {y->block.cylinder.axisStart, y->block.cylinder.axisEnd}) {
            EXPECT_NEAR(end[0], c.x, 4 * kNoise + kSlack);
            EXPECT_NEAR(end[1], c.y, 4 * kNoise + kSlack);
        }
        const CDataArray& a = CDataArray::OrEmpty(y->attributes);
        // These are the values of the entries: 3 slices, and a sweep from 0 to 270 degrees.
        EXPECT_EQ(a.GetAttribInt(998, -1), 3);
        EXPECT_EQ(a.GetAttribValue(1001, -1.0), 0.0);
        EXPECT_EQ(a.GetAttribValue(1002, -1.0), 270.0);
        EXPECT_TRUE(a.HasAttrib(999));
    }
    // Kept apart from ExpectCylinder, so that ExecuteAndCheck can test the radius last, once the
    // machine has left DCC.
    void ExpectRadius(const ent_tp* y, const CylinderCase& c) {
        ASSERT_NE(y, nullptr);
        EXPECT_NEAR(y->block.cylinder.radius, c.diameter / 2, 2 * kNoise + kSlack);
    }
    // The moves of one Execute/Close, the cylinder it appended checked.
    void ExecuteAndCheck(const CylinderCase& c) {
        const int before = FeatureCount();
        // Read before the dialog opens, because the tags must name the feature about to be
        // measured, one past the present count.
        const int feature = m_frame->Document().featureCount + 1;
        const size_t logStart = MoveLogSize();
        INT_PTR result = 0;
        OpenAndPress(c, "E&xecute/Close", result);
        // Execute/Close ends the dialog with IDCANCEL, so this result does not mean that the
        // measuring was given up.
        EXPECT_EQ(result, IDCANCEL);
        // The dialog is already closed while the machine still measures, so the appended feature
        // is the sign of completion.
        ASSERT_TRUE(RunUntil([&] { return FeatureCount() == before + 1; }, 120000)) << Describe();
        const ent_tp* cylinder = LastFeature();
        ExpectCylinder(cylinder, c);
        // Every move carries the next feature, its element and the stylus.
        const std::vector<CSimMachine::CLoggedMove> moves = MoveLogFrom(logStart);
        int measuring = 0, element = 0;
        for (const CSimMachine::CLoggedMove& m : moves) {
            // A move without a positive tag belongs to no feature element and is left out.
            if (m.tag <= 0.0) continue;
            const MoveTagParts parts = DecodeMoveTag(m.tag);
            EXPECT_EQ(parts.feature, feature);
            EXPECT_EQ(parts.stylus, 1);
            // Each tagged move must have a higher element than the one before. The comparison
            // starts from 0, so the first element has to be at least 1.
            EXPECT_GT(parts.step, element);
            element = parts.step;
            measuring += m.kind == CSimMachine::EMove::Measure;
        }
        // 4 hits on each of 3 slices make 12 measuring moves; approach and retract moves are
        // logged but not counted.
        EXPECT_EQ(measuring, 12);
        // The machine leaves DCC some time after the last hit, so this is waited for rather than
        // read once.
        EXPECT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsDCC() == 0; }, 30000));
        ExpectRadius(cylinder, c);
    }
    // A text for failure messages. Streamed into an assertion it is built only when that assertion
    // fails, so it shows the state at the moment of the timeout.
    CString Describe() {
        const Vec at = SimPosition();
        // The simulator's error flags are read under the mutex of its core, which must be held as
        // long as the reference is used.
        std::lock_guard lock(m_sim.Core().mutex);
        const CSimMachine::CErrors& e = m_sim.Core().machine.Errors();
        return FormatString("hits %d of %d at %.4f %.4f %.4f, missed %d trip %d general %d, DCC error %d",
                            m_frame->Document().session.hitsTaken, m_frame->Document().session.requiredHits, at.x, at.y,
                            at.z, int(e.missed), int(e.trip), int(e.general),
                            int(m_frame->GetDccErrorDlg() != nullptr));
    }
    void ClickRow(const ent_tp& step, Qt::MouseButton button) { ClickResultRow(m_frame->m_ResultWin, step, button); }
    void RunRecordedBore(bool located);
    size_t m_logAtOpen = 0;
};

TEST_F(SimCylinderEditTest, ExecuteCloseMeasuresTheBore) { ExecuteAndCheck(kBore); }

TEST_F(SimCylinderEditTest, ExecuteCloseMeasuresTheBoss) { ExecuteAndCheck(kBoss); }

TEST_F(SimCylinderEditTest, TheStatusWindowCountsDownAndAStopAbortsAtOnce) {
    const int before = FeatureCount();
    // A program object or a step list that does not exist yet counts as 0 steps, here and in the
    // matching count at the end.
    const int steps = m_frame->Document().GetProgramObject(1) && m_frame->Document().GetProgramObject(1)->steps
                          ? m_frame->Document().GetProgramObject(1)->steps->GetCount()
                          : 0;
    INT_PTR result = 0;
    OpenAndPress(kBore, "E&xecute/Close", result);
    // Stops well inside the 12 hits. The test is for at least 3, as more than one hit may be
    // counted between two looks.
    ASSERT_TRUE(RunUntil([&] { return m_frame->Document().session.hitsTaken >= 3; }, 60000));
    // The status window shows the hits still to come: after 3 of 12 it reads 9.
    EXPECT_EQ(m_frame->m_StatusWnd.GetCount(), 12 - m_frame->Document().session.hitsTaken);
    const size_t stoppedAt = MoveLogSize();
    {
        // Any question raised by the stop is answered No; the responder covers just this command.
        CModalResponderScope answer([](CModalRequest&) { return INT_PTR(IDNO); });
        Command(ID_STOP_AUTORUN);
    }
    const int taken = m_frame->Document().session.hitsTaken;
    // Keeps the event loop running for three seconds, so that a hit, move or feature arriving late
    // would be seen by the checks below.
    RunUntil([] { return false; }, 3000);
    EXPECT_EQ(FeatureCount(), before);
    // No hit after the stop (the stop may clear the count).
    EXPECT_LE(m_frame->Document().session.hitsTaken, taken);
    // One more logged move is tolerated after the stop; a second would mean that the path went on.
    EXPECT_LE(MoveLogSize(), stoppedAt + 1);
    const int after = m_frame->Document().GetProgramObject(1) && m_frame->Document().GetProgramObject(1)->steps
                          ? m_frame->Document().GetProgramObject(1)->steps->GetCount()
                          : 0;
    EXPECT_EQ(after, steps);
}

TEST_F(SimCylinderEditTest, OkRecordsTheStepWithItsPathAndNominalHits) {
    INT_PTR result = 0;
    OpenAndPress(kBore, "OK", result);
    EXPECT_EQ(result, IDOK);
    // Equality holds here because the move up to the safe height was made before m_logAtOpen was
    // taken.
    EXPECT_EQ(MoveLogSize(), m_logAtOpen) << "OK moves nothing";
    ent_tp* step = LastFeature();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->kind, kKindCylinder);
    EXPECT_EQ(step->method, 'M');
    EXPECT_TRUE(step->flags.TestBits(Bitflags::TaughtPath));
    EXPECT_EQ(step->HitCount(), 12);
    // The step already holds as many points as hits, 4 x 3 = 12, although nothing has been
    // measured yet.
    EXPECT_EQ(step->pointCount, 12);
    ASSERT_NE(step->motionPath, nullptr);
    EXPECT_EQ(step->motionPath->CountMP(), 12);
    const CPmacPt* first = step->motionPath->GetFirstPt();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsKind(CPmacPt::kIP)) << "the taught lead-in first";
    // The path starts at the height given to AddIP in TeachLeadIn, so the taught point was taken
    // over and not recomputed.
    EXPECT_NEAR(first->position[2], kSafeZ, 1e-9);
    const CDataArray& a = CDataArray::OrEmpty(step->attributes);
    EXPECT_EQ(a.GetAttribInt(998, -1), 3);
}
TEST_F(SimCylinderEditTest, TheResultsWindowOpensTheRecordedCylinderAndItsOkUpdatesTheStep) {
    INT_PTR result = 0;
    OpenAndPress(kBore, "OK", result);
    ASSERT_EQ(result, IDOK);
    ent_tp* step = LastFeature();
    ASSERT_NE(step, nullptr);
    // Kept to show afterwards that the edit left the step its identity.
    const unsigned id = step->GetUniqueId();
    const int steps = StepCount();
    ClickRow(*step, Qt::LeftButton);
    ASSERT_EQ(m_frame->m_GraphicWin.m_Selection.GetCount(), 1);
    // The selection holds the step's unique id raised by 1000000, not the bare id.
    EXPECT_EQ(m_frame->m_GraphicWin.m_Selection.GetAt(0), int(id) + 1000000) << "the picked row is the selection";

    std::vector<UINT> offered;
    bool opened = false;
    // One responder serves both requests of the right click: the popup menu, where it chooses the
    // editor, and then the dialog which that choice opens.
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (r.kind == ModalKind::PopupMenu) {
            for (int i = 0; i < r.menu->GetMenuItemCount(); ++i) offered.push_back(r.menu->GetMenuItemID(i));
            return ResultWin::ID_EDIT_AUTO_CYLINDER;
        }
        auto* d = dynamic_cast<C*>(r.window);
        if (!d) return IDOK;
        opened = true;
        // The stored cylinder's values, then one more hit per slice.
        const double ends[6] = {kBore.x, kBore.y, kBore.topZ, kBore.x, kBore.y, kBore.bottomZ};
        // The six marked fields come in the order x, y, z of the first end and then of the second.
        // They are compared as numbers, so their number of decimals does not matter.
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(std::atof(Read(d, C::kMarkedFields[i]).c_str()), ends[i], 1e-4) << i;
        EXPECT_NEAR(std::atof(Read(d, C::IDC_SIZE).c_str()), kBore.diameter, 1e-4);
        EXPECT_EQ(Read(d, C::IDC_HITS), "4");
        EXPECT_EQ(Read(d, C::IDC_SLICES), "3");
        EXPECT_EQ(Read(d, C::IDC_SWEEP_STOP), "270.0");
        EXPECT_TRUE(d->IsDlgButtonChecked(C::IDC_INSIDE));
        TypeIntoField(d, C::IDC_HITS, "5");
        // The path is built again after the new hit count, since OK is to store 5 x 3 = 15
        // measuring points in place of 12.
        EXPECT_TRUE(PressCaption(d, "&Create Path"));
        EXPECT_TRUE(PressCaption(d, "OK"));
        return 0;
    });
    ClickRow(*step, Qt::RightButton);
    ASSERT_FALSE(offered.empty());
    EXPECT_NE(std::find(offered.begin(), offered.end(), ResultWin::ID_EDIT_AUTO_CYLINDER), offered.end()) << "the menu offers the editor";
    ASSERT_TRUE(opened);
    EXPECT_EQ(StepCount(), steps) << "the step is updated, not added";
    // The pointer itself must be the same: the step was changed in place and not replaced by a
    // copy.
    ASSERT_EQ(LastFeature(), step);
    EXPECT_EQ(step->GetUniqueId(), id);
    ASSERT_NE(step->motionPath, nullptr);
    EXPECT_EQ(step->motionPath->CountMP(), 15);
    EXPECT_EQ(step->pointCount, 15);
    EXPECT_EQ(CDataArray::OrEmpty(step->attributes).GetAttribInt(998, -1), 3);
    EXPECT_EQ(MoveLogSize(), m_logAtOpen) << "editing moves nothing";
}

// A program that sets the machine's axes as its coordinate system and then holds the recorded cylinder:
// File/Run drives the cylinder's stored path and measures the bore again as it was recorded. The set-up
// step counts as locating the part, so the run asks nothing whether the part was located before or not.
void SimCylinderEditTest::RunRecordedBore(bool located) {
    AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
    m_frame->Settings().LoadDccSettings();
    {
        // The responder covers only this command; the block ends it before OpenAndPress installs
        // its own.
        CModalResponderScope answer([](CModalRequest& r) { return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK; });
        Command(ID_PCS_ICS_TO_PCS);
    }
    INT_PTR result = 0;
    OpenAndPress(kBore, "OK", result);
    ASSERT_EQ(result, IDOK);
    const ent_tp* recorded = LastFeature();
    ASSERT_NE(recorded, nullptr);
    // A copy, like the number below, because the recorded step belongs to a program that is closed
    // before the comparison is made.
    const CylinderBlock nominal = recorded->block.cylinder;
    const int number = recorded->featureNumber;
    const CString program = PathJoin(AfxGetDefaultInspectionFolder(), "Bore.OVK");
    ASSERT_TRUE(SaveAs(program));
    // The document is emptied before the program is opened again, so what the run measures comes
    // from the saved file and not from what was left in memory.
    Command(ID_FILE_NEW);
    Reopen(program);
    // Set after the reopening and just before the run, so that opening the program cannot change
    // which of the two cases is tested.
    m_frame->Document().partLocated = located ? 1 : 0;

    std::vector<CString> asked;
    CModalResponderScope answer(RunAnswers(asked));
    const size_t runStart = MoveLogSize();
    ASSERT_TRUE(StartRun()) << "the run started";
    ASSERT_TRUE(RunUntil([&] { return !m_frame->Document().runStatus.Active(); }, 120000)) << Describe();
    // The run is expected to ask nothing, so each recorded question becomes a failure carrying its
    // text.
    for (const CString& text : asked) ADD_FAILURE() << "the run asked: " << text;

    int measuring = 0;
    for (const CSimMachine::CLoggedMove& m : MoveLogFrom(runStart)) {
        if (m.tag <= 0.0) continue;
        // The moves carry the number of the recorded step, not the next free one as Execute/Close
        // does.
        EXPECT_EQ(DecodeMoveTag(m.tag).feature, number);
        measuring += m.kind == CSimMachine::EMove::Measure;
    }
    EXPECT_EQ(measuring, 12);
    const ent_tp* measured = LastFeature();
    ExpectCylinder(measured, kBore);
    ExpectRadius(measured, kBore);
    // The loop covers x and y only; the z of the two ends is not compared with the recorded
    // values.
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(measured->block.cylinder.axisStart[k], nominal.axisStart[k], 4 * kNoise + kSlack);
        EXPECT_NEAR(measured->block.cylinder.axisEnd[k], nominal.axisEnd[k], 4 * kNoise + kSlack);
    }
    EXPECT_NEAR(measured->block.cylinder.radius, nominal.radius, 2 * kNoise + kSlack);
}

TEST_F(SimCylinderEditTest, FileRunMeasuresTheRecordedCylinderAgainOnALocatedPart) { RunRecordedBore(true); }

TEST_F(SimCylinderEditTest, FileRunMeasuresTheRecordedCylinderAgainOnAPartNotYetLocated) { RunRecordedBore(false); }
// The machine lost in the middle of a run: Esc stops the run at once and keeps the steps it completed,
// which Save As keeps; the machine that answers again is taken as not homed, says so, and gets no DCC
// move before it is homed.
TEST_F(SimCylinderEditTest, ARunThatLosesItsMachineStopsOnEscapeKeepsItsStepsAndMovesAgainOnlyAfterHome) {
    AfxGetProfile().WriteProfileInt("DCC Settings", "DCC", 1);
    m_frame->Settings().LoadDccSettings();
    {
        CModalResponderScope answer([](CModalRequest& r) { return (r.type & 0xF) == MB_YESNO ? IDYES : IDOK; });
        Command(ID_PCS_ICS_TO_PCS);
    }
    // The same bore is recorded twice, so the run has one step to complete and a second in which
    // the machine can be lost.
    for (const CylinderCase& c : {kBore, kBore}) {
        INT_PTR result = 0;
        OpenAndPress(c, "OK", result);
        ASSERT_EQ(result, IDOK) << c.name;
    }
    ASSERT_TRUE(SaveAndReopen("Lost.OVK"));

    std::vector<CString> said;
    CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
        if (dynamic_cast<CProgHeader*>(r.window)) return IDOK;
        // The program header is accepted and the restart options are cancelled; neither is
        // recorded, so the list holds only what the program says in its other requests.
        if (dynamic_cast<CRestartOptionsDlg*>(r.window)) return IDCANCEL;
        said.push_back(r.text);
        return (r.type & 0xF) == MB_YESNO ? IDNO : IDOK;
    });
    auto enabled = [&](UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, FALSE);
        return ui.m_bEnabled != FALSE;
    };
    // Posted, not sent, so the command returns at once and the run goes on inside the waits below,
    // where the case can step in.
    m_frame->PostMessage(WM_COMMAND, ID_FILE_RUN, 0);
    ASSERT_TRUE(RunUntil([&] { return m_frame->Document().runStatus.Active(); }, 10000)) << "the run started";
    // The first bore measured, the machine goes in the middle of the second.
    ASSERT_TRUE(RunUntil([&] { return FeatureCount() == 1 && m_frame->Document().session.hitsTaken >= 2; }, 120000))
        << Describe();
    m_sim.Stop();
    ASSERT_TRUE(RunUntil([&] { return m_frame->m_StatusWnd.GetLinkNotice() == kLinkLostText; }, 10000));
    ASSERT_GT(m_frame->Document().runStatus.Value(), 0) << "the run waits for its machine";
    // Saving is greyed while the run still counts as active; the loop after Esc expects it back
    // together with Open, Save As and Print.
    EXPECT_FALSE(enabled(ID_FILE_SAVE));

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Delivered directly and not queued, so the check on the next line sees what the key did
    // before the event loop turns again.
    QApplication::sendEvent(m_frame->GetSafeHwnd(), &press);
    EXPECT_LE(m_frame->Document().runStatus.Value(), 0) << "Esc stops the run at once";
    AfxPumpUntilIdle();
    EXPECT_EQ(FeatureCount(), 1) << "the bore measured before the loss is kept";
    for (UINT id : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT}) EXPECT_TRUE(enabled(id)) << id;
    const CString kept = PathJoin(AfxGetDefaultInspectionFolder(), "Kept.OVK");
    ASSERT_TRUE(SaveAs(kept));
    CFeatureHostStandIn reader;
    ASSERT_TRUE(LoadProgram(reader, kept, false));
    // The file is loaded into a separate host, and its first program is compared with the one in
    // memory, so a step lost in saving would show.
    EXPECT_EQ(Signature(reader.GetProgramObject(1)), Signature(m_frame->Document().GetProgramObject(1)));

    // The machine started again: motors off and not homed.
    said.clear();
    CString error;
    ASSERT_TRUE(m_sim.Start(MachineOptions(), error)) << error;
    ASSERT_TRUE(RunUntil([&] { return !said.empty(); }, 10000)) << "the program says what the machine needs";
    EXPECT_NE(said.front().Find("no DCC move is sent until the machine is homed"), -1) << said.front();
    EXPECT_TRUE(m_frame->m_StatusWnd.GetLinkNotice().IsEmpty());
    EXPECT_FALSE(m_frame->Machine().IsMachineHomed());
    const size_t before = MoveLogSize();
    // Both kinds of move, 2 and 1, must be refused with -1, and the log must show that nothing
    // reached the machine.
    EXPECT_EQ(m_frame->Machine().PerformMove(2, kBore.x, kBore.y, kSafeZ, 0.0, 0.0, 0.0), -1);
    EXPECT_EQ(m_frame->Machine().PerformMove(1, kBore.x, kBore.y, 2.0, 0.0, 0.0, 1.000101), -1);
    AfxPumpUntilIdle();
    EXPECT_EQ(MoveLogSize(), before) << "no DCC move before the machine is homed";

    // The order matters: the restarted machine has its motors off, homing needs them on, and DCC
    // moves need the homing.
    Command(ID_TOGGLE_MOTORS);
    ASSERT_TRUE(RunUntil([&] { return m_frame->m_Stagera.IsMotorOn() != FALSE; }, 10000));
    Command(ID_HOME_MACHINE);
    ASSERT_TRUE(RunUntil([&] { return m_frame->Machine().IsMachineHomed(); })) << "homed again";
    // DCC mode is chosen again only after the homing, so the last move shows that the refusal
    // ended with it.
    m_frame->Machine().ActivateModeDCC(0);
    EXPECT_TRUE(MoveTo({kBore.x, kBore.y, kSafeZ})) << "homed, the machine moves again";
}
}  // namespace
