// Orient, Align and Origin on the main window: the table they build from features set up in code, the
// steps they record, their refusals and their enabling.
#include <cmath>
#include <vector>
#include "framework/gui/modal.h"
#include "ornvik/geometry/commands/pcscommandids.h"
#include "ornvik/geometry/math.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/model/featurefactory.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "apptest.h"

namespace {
class PcsCommandsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_NE(Start(), nullptr);
        m_frame->m_nLastCommand = 0;
    }
    ent_tp* AddPlane(double z, double nz) {
        const double point[3] = {0, 0, z}, normal[3] = {0, 0, nz};
        LinePlaneParams p;
        p.first = point;
        p.second = normal;
        p.location = point;
        p.plane = '5';
        return m_frame->AddFeature(NewPlaneFeature(*m_frame, p));
    }
    ent_tp* AddLine(const double* a, const double* b) {
        LinePlaneParams p;
        p.first = a;
        p.second = b;
        p.location = a;
        p.plane = 'A';
        return m_frame->AddFeature(NewLinePlaneFeature(*m_frame, kKindLine, p));
    }
    ent_tp* AddCircle(double x, double y) {
        CircleParams p;
        Set3(p.location, x, y, 0);
        Set3(p.centre, x, y, 0);
        Set3(p.normal, 0, 0, 1);
        p.radius = 0.5;
        p.sizeMode = '2';
        p.plane = '2';
        return m_frame->AddFeature(NewCircleFeature(*m_frame, p));
    }
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    int StepCount() { return m_frame->GetProgramObject(1)->steps->GetCount(); }
    CString LastStepText() {
        return static_cast<ent_tp*>(m_frame->GetProgramObject(1)->steps->GetTail())->GetStepText();
    }
    bool Enabled(UINT id) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, FALSE);
        return ui.m_bEnabled;
    }
    // Orient on a plane with a downward normal: the usual first step.
    void OrientOnXy() {
        AddPlane(0.25, -1.0);
        Command(ID_PCS_ORIENT);
    }
    std::vector<CString> m_texts;
    CModalResponderScope m_answer{[this](CModalRequest& r) -> INT_PTR {
        m_texts.push_back(r.text);
        return IDNO;
    }};
};
}  // namespace

TEST_F(PcsCommandsTest, OrientOnADownwardPlaneLevelsZUp) {
    OrientOnXy();
    EXPECT_TRUE(m_texts.empty());
    ASSERT_EQ(CurrentPcsSlot, kFirstNewPcsSlot);
    const view_tp& r = PcsTable[CurrentPcsSlot];
    EXPECT_NEAR(r.axes[2][2], 1.0, 1e-12);
    EXPECT_EQ(r.planeAxis, 2);
    EXPECT_EQ(r.number, -1);
    EXPECT_EQ(LastStepText(), "Z Axis Oriented");
    EXPECT_TRUE(systemState.generalFlags.TestBits(Bitflags::PcsStatus));
}

TEST_F(PcsCommandsTest, OrientTwiceIsRefused) {
    OrientOnXy();
    const int steps = StepCount();
    const std::int16_t highest = HighestPcsSlot;
    Command(ID_PCS_ORIENT);
    EXPECT_EQ(m_texts, std::vector<CString>{"You can not repeat the previous action!"});
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(HighestPcsSlot, highest);
}

TEST_F(PcsCommandsTest, AlignOnALineTurnsXAlongIt) {
    OrientOnXy();
    const double c = std::cos(0.3), s = std::sin(0.3);
    const double a[3] = {1, 1, 0}, b[3] = {1 + 10 * c, 1 + 10 * s, 0};
    AddLine(a, b);
    ASSERT_TRUE(Enabled(ID_PCS_ALIGN));
    Command(ID_PCS_ALIGN);
    EXPECT_TRUE(m_texts.empty());
    const view_tp& r = PcsTable[CurrentPcsSlot];
    EXPECT_EQ(CurrentPcsSlot, kFirstNewPcsSlot + 1);
    EXPECT_NEAR(r.axes[0][0], c, 1e-9);
    EXPECT_NEAR(r.axes[0][1], s, 1e-9);
    EXPECT_NEAR(r.axes[2][2], 1.0, 1e-12);
    EXPECT_TRUE(r.AxesEstablished());
    EXPECT_FALSE(r.IsComplete());
    EXPECT_EQ(r.number, -1);
    EXPECT_EQ(LastStepText(), "X / Y Axes Aligned");
}

TEST_F(PcsCommandsTest, AlignOnTwoCirclesFollowsTheLineOfTheirCentres) {
    OrientOnXy();
    AddCircle(0, 0);
    AddCircle(1, 6);
    Command(ID_PCS_ALIGN);
    const view_tp& r = PcsTable[CurrentPcsSlot];
    // Y is the axis nearest the line.
    const double n = std::sqrt(37.0);
    EXPECT_NEAR(r.axes[1][0], 1 / n, 1e-9);
    EXPECT_NEAR(r.axes[1][1], 6 / n, 1e-9);
}

TEST_F(PcsCommandsTest, FeaturesTooCloseGiveTheSlotBack) {
    OrientOnXy();
    AddCircle(0, 0);
    AddCircle(0.005, 0.005);
    const std::int16_t highest = HighestPcsSlot, current = CurrentPcsSlot;
    const int steps = StepCount();
    Command(ID_PCS_ALIGN);
    EXPECT_EQ(m_texts, std::vector<CString>{"These features are too close together to ensure an accurate "
                                            "Alignment.\n Please review the features used for this operation."});
    EXPECT_EQ(HighestPcsSlot, highest);
    EXPECT_EQ(CurrentPcsSlot, current);
    EXPECT_EQ(StepCount(), steps);
}

TEST_F(PcsCommandsTest, OriginRefusedForEveryAxisRecordsNothing) {
    AddCircle(2, 3);
    const int steps = StepCount();
    const std::int16_t highest = HighestPcsSlot;
    Command(ID_PCS_ORIGIN);
    EXPECT_EQ(m_texts, (std::vector<CString>{"Set Origin to X", "Set Origin to Y"}));
    EXPECT_EQ(StepCount(), steps);
    EXPECT_EQ(HighestPcsSlot, highest);
}

TEST_F(PcsCommandsTest, OrientAlignOriginEstablishPcs1) {
    OrientOnXy();
    Command(ID_PCS_ORIGIN);
    EXPECT_EQ(LastStepText(), "Z Origin Set");
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
    AddLine(a, b);
    Command(ID_PCS_ALIGN);
    AddCircle(2, 3);
    m_frame->OnPcsOrigin(3);
    EXPECT_TRUE(m_texts.empty());
    const view_tp& r = PcsTable[CurrentPcsSlot];
    EXPECT_TRUE(r.IsComplete());
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(LatestPcsSlot, CurrentPcsSlot);
    EXPECT_NEAR(r.origin[0], 2.0, 1e-12);
    EXPECT_NEAR(r.origin[1], 3.0, 1e-12);
    EXPECT_NEAR(r.origin[2], 0.25, 1e-12);
    EXPECT_EQ(LastStepText(), "PCS 1 Established");
    EXPECT_FALSE(systemState.generalFlags.TestBits(Bitflags::PcsStatus));
}

TEST_F(PcsCommandsTest, AnEmptyProgramDisablesTheCommands) {
    m_frame->GetProgramObject(1)->DeleteFeatures();
    for (UINT id : {ID_PCS_ORIENT, ID_PCS_ALIGN, ID_PCS_ORIGIN}) EXPECT_FALSE(Enabled(id)) << id;
    AddCircle(0, 0);
    EXPECT_FALSE(Enabled(ID_PCS_ORIENT));
    EXPECT_TRUE(Enabled(ID_PCS_ORIGIN));
}
