/*
 * Turns and mirrors an imported box by command code and checks where its faces go, what gets
 * recorded and what an undo gives back. A face is known by its index: its direction is worked out
 * from bounding boxes before the change and read at the same index afterwards, so the checks
 * depend on the model keeping its face order. The fixture loads the box for each test and puts
 * back the current slot, the running step and the replay flag, which would otherwise affect later
 * work. Changes arrive by direct call, window command, refill replay, automatic run and undo.
 */
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include "apptest.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/results/cadreplay.h"
#include "platform/iges/hwiges.h"
#include "platform/iges/tests/igestestfiles.h"
#include "platform/kernel/iwocc.h"

namespace {
using Vec = std::array<double, 3>;

// Extents along the machine axes; a flat face square to an axis has equal low and high values
// there.
struct FaceBox {
    Vec low, high;
};

// The boxes come out in the order GetFaces gives, which lets callers compare a face with itself by
// index.
std::vector<FaceBox> FaceBoxes(const IwBrep& model) {
    IwTArray<IwFace*> faces;
    model.GetFaces(faces);
    std::vector<FaceBox> out;
    for (IwFace* f : faces) {
        Bnd_Box box;
        // A gap would push the corners outward and spoil comparisons at 1e-9. For the same reason
        // the box is computed below from the exact geometry, without triangulation or shape
        // tolerance.
        box.SetGap(0);
        BRepBndLib::AddOptimal(f->Topo().shape, box, false, false);
        const gp_Pnt lo = box.CornerMin(), hi = box.CornerMax();
        out.push_back({{lo.X(), lo.Y(), lo.Z()}, {hi.X(), hi.Y(), hi.Z()}});
    }
    return out;
}

// The outward normals of a box's faces: from the box's centre to each face's centre, as unit vectors.
std::vector<Vec> BoxFaceNormals(const IwBrep& model) {
    const std::vector<FaceBox> faces = FaceBoxes(model);
    Vec centre{0, 0, 0};
    // The mean of the face centres is the box's centre because opposite faces balance. For a side
    // from 0 to 10 the six centres are 0, 10 and four times 5, which gives 30 / 6 = 5.
    for (const FaceBox& f : faces)
        for (int i = 0; i < 3; ++i) centre[i] += (f.low[i] + f.high[i]) / 2 / double(faces.size());
    std::vector<Vec> normals;
    for (const FaceBox& f : faces) {
        Vec n;
        double length = 0;
        for (int i = 0; i < 3; ++i) {
            n[i] = (f.low[i] + f.high[i]) / 2 - centre[i];
            length += n[i] * n[i];
        }
        // The sum holds squares, so its root is the length. It is above zero for a real box, where
        // no face centre lies at the box's centre.
        for (double& c : n) c /= std::sqrt(length);
        normals.push_back(n);
    }
    return normals;
}

bool Near(const Vec& a, const Vec& b, double tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

// The index of the face whose normal is the direction; -1 when none is.
int FaceAlong(const std::vector<Vec>& normals, const Vec& direction) {
    for (std::size_t i = 0; i < normals.size(); ++i)
        if (Near(normals[i], direction, 1e-9)) return int(i);
    return -1;
}

constexpr Vec kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
}  // namespace

class CadRotateTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        const std::string box = IgesTestFile("box.igs");
        ASSERT_FALSE(box.empty());
        CString path = box.c_str();
        ASSERT_EQ(m_frame->Cad().ImportIgesModel(path), kHwSuccess);
        ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
        m_savedSlot = CurrentPcsSlot;
        // Slot 0 is the machine system, so the codes act about the machine axes until a test
        // selects another slot.
        CurrentPcsSlot = 0;
    }
    void TearDown() override {
        CurrentPcsSlot = m_savedSlot;
        if (m_frame) m_frame->Document().runStatus.Clear();
        // The run test points this at a step on its own stack, which no longer exists when
        // TearDown runs.
        masterStep = nullptr;
        if (m_frame) {
            m_frame->Cad().m_bCadReplay = false;
            m_frame->ClearCadData();
            Close();
        }
        AppTest::TearDown();
    }
    MainObject& Program() { return *m_frame->Document().EnsureProgramObject(1); }
    int StepCount() { return Program().steps ? int(Program().steps->GetCount()) : 0; }
    int LastStepCode() {
        return StepCount() ? static_cast<ent_tp*>(Program().steps->GetTail())->GetStepCode() : 0;
    }
    // Where the face that faced `from` faces after the code.
    Vec TurnedFrom(int code, const Vec& from) {
        // The face is looked up before the change, because afterwards only its index tells which
        // one it was. If none faces that way, the test fails and the result is a zero vector,
        // which matches no direction.
        const int face = FaceAlong(BoxFaceNormals(*m_frame->Cad().m_pCadModel), from);
        EXPECT_GE(face, 0);
        m_frame->Cad().RotateCadModel(code);
        return face < 0 ? Vec{} : BoxFaceNormals(*m_frame->Cad().m_pCadModel)[std::size_t(face)];
    }
    void ExpectModelAsBefore(const std::vector<FaceBox>& before) {
        const std::vector<FaceBox> after = FaceBoxes(*m_frame->Cad().m_pCadModel);
        // Stops here on a different face count, so the loop cannot index past the shorter list.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_TRUE(Near(after[i].low, before[i].low, 1e-9)) << "face " << i;
            EXPECT_TRUE(Near(after[i].high, before[i].high, 1e-9)) << "face " << i;
        }
    }

    std::int16_t m_savedSlot = 0;
};

// In the machine system, each command turns one axis into another; a stored step code is its command.
TEST_F(CadRotateTest, QuarterAndHalfTurnsAndMirrorsMoveTheFacesTheirWay) {
    // The model is not reloaded between cases, so the changes add up; that works because quarter
    // turns, half turns and mirrors leave a box with a face along each machine axis. Codes 1930
    // and 1933 act like 2445 and 2448. The second 2592 case shows that the mirror leaves Y alone.
    struct Case {
        int code;
        Vec from, to;
    } cases[] = {
        {2445, kX, kY}, {2446, kX, {0, -1, 0}}, {2448, kZ, kX}, {2447, kX, kZ},  {2449, kY, {0, 0, -1}},
        {2450, kY, kZ}, {1930, kX, kY},         {1933, kZ, kX}, {2455, kX, {-1, 0, 0}}, {2453, kY, {0, -1, 0}},
        {2592, kX, {-1, 0, 0}}, {2592, kY, kY}, {2594, kZ, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(Near(TurnedFrom(c.code, c.from), c.to, 1e-9));
    }
}

TEST_F(CadRotateTest, AHalfTurnOrAMirrorTwiceGivesTheModelBack) {
    for (int code : {2453, 2454, 2455, 2592, 2593, 2594}) {
        SCOPED_TRACE(code);
        // Taken afresh for each code and compared face by face, so opposite faces that merely
        // changed places would fail.
        const std::vector<FaceBox> before = FaceBoxes(*m_frame->Cad().m_pCadModel);
        m_frame->Cad().RotateCadModel(code);
        m_frame->Cad().RotateCadModel(code);
        ExpectModelAsBefore(before);
    }
}

// A turn is about the current system's axis: a system whose Z is the machine's X turns the model about
// machine X, and the opposite command turns it back.
TEST_F(CadRotateTest, TurnsFollowTheCurrentSystemAndTheirOppositeUndoesThem) {
    view_tp& slot = PcsTable[kFirstNewPcsSlot];
    // Each row is one axis of the system in machine coordinates: its X is machine Y, its Y is
    // machine Z and its Z is machine X.
    const double axes[3][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    std::memcpy(slot.axes, axes, sizeof axes);
    CurrentPcsSlot = kFirstNewPcsSlot;
    const std::vector<FaceBox> before = FaceBoxes(*m_frame->Cad().m_pCadModel);
    // 2445 takes the system's X to its Y, which here means machine Y to machine Z. 2446 then has
    // to restore position as well as direction.
    EXPECT_TRUE(Near(TurnedFrom(2445, kY), kZ, 1e-9));
    m_frame->Cad().RotateCadModel(2446);
    ExpectModelAsBefore(before);
    EXPECT_TRUE(Near(TurnedFrom(2592, kY), {0, -1, 0}, 1e-9));  // mirrored in the system's Y-Z plane
}

TEST_F(CadRotateTest, EachChangeIsRecordedUnlessReplayedAndOtherCodesDoNothing) {
    const int start = StepCount();
    m_frame->Cad().RotateCadModel(2445);
    EXPECT_EQ(StepCount(), start + 1);
    // A turn is recorded under its step code, 1930 for command 2445, while a mirror is recorded
    // under the command's own number.
    EXPECT_EQ(LastStepCode(), 1930);
    m_frame->Cad().RotateCadModel(2594);
    EXPECT_EQ(LastStepCode(), 2594);

    // The refill's replay of a stored step turns the model again and records nothing.
    const int recorded = StepCount();
    EXPECT_TRUE(Near(TurnedFrom(2445, kX), kY, 1e-9));
    // Takes back the turn just made, so some face looks along X again. These two calls are
    // recorded, which accounts for the 2 added to the count below; the replay adds none.
    m_frame->Cad().RotateCadModel(2446);
    const int face = FaceAlong(BoxFaceNormals(*m_frame->Cad().m_pCadModel), kX);
    m_frame->Cad().GetCadReplay().RotateCadModel(1930);
    EXPECT_TRUE(Near(BoxFaceNormals(*m_frame->Cad().m_pCadModel)[std::size_t(face)], kY, 1e-9));
    EXPECT_FALSE(m_frame->Cad().m_bCadReplay);
    EXPECT_EQ(StepCount(), recorded + 2);

    // The flag covers a single change: this call records nothing and lowers it again.
    m_frame->Cad().m_bCadReplay = true;
    m_frame->Cad().RotateCadModel(2447);
    EXPECT_FALSE(m_frame->Cad().m_bCadReplay);
    EXPECT_EQ(StepCount(), recorded + 2);

    const std::vector<FaceBox> before = FaceBoxes(*m_frame->Cad().m_pCadModel);
    // Codes that stand for no change still report success, and neither the model nor the step list
    // moves.
    for (int code : {2451, 2452, 1936, 0}) {
        EXPECT_EQ(m_frame->Cad().RotateCadModel(code), IW_SUCCESS) << code;
        EXPECT_EQ(StepCount(), recorded + 2) << code;
    }
    ExpectModelAsBefore(before);

    // Without a model nothing moves and nothing is recorded.
    m_frame->ClearCadData();
    // Raised with no model loaded, the flag must still be lowered, or it would keep the next real
    // change from being recorded.
    m_frame->Cad().m_bCadReplay = true;
    EXPECT_EQ(m_frame->Cad().RotateCadModel(2445), IW_SUCCESS);
    EXPECT_FALSE(m_frame->Cad().m_bCadReplay);
    EXPECT_EQ(StepCount(), recorded + 2);
}

// The automatic run turns the model by the stored step, records it again and goes on.
TEST_F(CadRotateTest, TheRunTurnsTheModelByTheStoredStepAndRecordsIt) {
    const int face = FaceAlong(BoxFaceNormals(*m_frame->Cad().m_pCadModel), kX);
    ent_tp step;
    step.kind = kKindStep;
    step.method = 'C';
    step.block.step.stepCode = 1930;
    const int start = StepCount();
    m_frame->Document().runStatus.Start(5);
    masterStep = &step;
    // Cleared first, so a nonzero value afterwards shows that this dispatch finished the step.
    m_frame->m_ProgramRun.m_bStepComplete = 0;
    m_frame->m_ProgramRun.DispatchStep(&step);
    EXPECT_NE(m_frame->m_ProgramRun.m_bStepComplete, 0);
    EXPECT_TRUE(Near(BoxFaceNormals(*m_frame->Cad().m_pCadModel)[std::size_t(face)], kY, 1e-9));
    // The run adds a step to the program although the one it executes is a local object outside
    // the list.
    EXPECT_EQ(StepCount(), start + 1);
    EXPECT_EQ(LastStepCode(), 1930);
}

TEST_F(CadRotateTest, TheCommandsReachTheModelOnlyWhenOneIsLoaded) {
    const int face = FaceAlong(BoxFaceNormals(*m_frame->Cad().m_pCadModel), kX);
    m_frame->SendMessage(WM_COMMAND, 2445);
    EXPECT_TRUE(Near(BoxFaceNormals(*m_frame->Cad().m_pCadModel)[std::size_t(face)], kY, 1e-9));
    // Asks the frame for the state of one command, as a menu does before it is shown; TRUE
    // disables a command that has no handler.
    auto enabled = [this](UINT command) {
        CCmdUI probe;
        probe.m_nID = command;
        probe.DoUpdate(m_frame, TRUE);
        return probe.m_bEnabled != FALSE;
    };
    for (UINT command : {2445u, 2450u, 2453u, 2455u, 2592u, 2594u}) EXPECT_TRUE(enabled(command)) << command;
    m_frame->ClearCadData();
    for (UINT command : {2445u, 2455u, 2594u}) EXPECT_FALSE(enabled(command)) << command;
}

// Removing a recorded turn or mirror gives the model back and records nothing of its own, and the next
// change is recorded again.
TEST_F(CadRotateTest, UndoingARecordedChangeGivesTheModelBack) {
    for (int command : {2445, 2446, 2447, 2448, 2449, 2450, 2453, 2454, 2455, 2592, 2593, 2594}) {
        SCOPED_TRACE(command);
        // Each command starts from the model the last undo gave back, so an undo that fails here
        // also shows in later cases.
        const std::vector<FaceBox> before = FaceBoxes(*m_frame->Cad().m_pCadModel);
        const int start = StepCount();
        m_frame->Cad().RotateCadModel(command);
        ASSERT_EQ(StepCount(), start + 1);
        m_frame->Construct().OnUndo(CCadPart::kUndoClearLast);
        EXPECT_EQ(StepCount(), start);
        // Undo changes the model without recording it; a flag left up would swallow the operator's
        // next change, which the end of the test checks.
        EXPECT_FALSE(m_frame->Cad().m_bCadReplay);
        ExpectModelAsBefore(before);
    }
    const int start = StepCount();
    m_frame->Cad().RotateCadModel(2445);
    EXPECT_EQ(StepCount(), start + 1);
}
