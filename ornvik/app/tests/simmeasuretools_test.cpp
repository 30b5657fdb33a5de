// The one-step coordinate system on the simulated machine's block, square to the machine and turned 10
// degrees, and the ball bar on a scene of two balls 10 inches apart, each started from its menu item with
// the hits by DCC measuring moves.
#include <vector>
#include "framework/core/paths.h"
#include "ornvik/construct/choosedirection.h"
#include "ornvik/geometry/pcs.h"
#include "ornvik/measure/outoftoldlg.h"
#include "ornvik/model/attribkeys.h"
#include "ornvik/model/dataarray.h"
#include "operator.h"
#include "simmeasuretest.h"

namespace {
// The block of the scenes: centre (15, 13), 6 by 6 by 3.
constexpr Vec kCentre{15.0, 13.0, 0.0};
constexpr double kHalf = 3.0, kTop = 3.0;
const double kTolerance = 3 * kNoise + kSlack;

Touch Into(Vec surface, Vec normal) { return {surface + 0.15 * normal, surface + -0.05 * normal}; }

class SimMeasureToolsTest : public SimMeasureTest {
protected:
    void UseTestScene(const char* name) {
        m_scene = PathJoin(ORNVIK_APP_TEST_DATA, name);
        ASSERT_TRUE(FileExists(m_scene)) << "missing test data " << m_scene;
    }
    void FromMenu(const char* caption) {
        m_frame->UpdateCmdUI();
        const UINT id = MenuCommandByText(m_frame->GetMenu(), caption);
        ASSERT_NE(id, 0u) << caption;
        Command(id);
    }
    void ProbeAll(const std::vector<Touch>& touches) {
        const double tag = 1.0 + 0.0001 + 0.000001;
        for (const Touch& t : touches) ASSERT_TRUE(Probe(t, tag));
    }
    CString Prompt() const { return m_frame->m_StatusWnd.GetStatusText(); }
    ent_tp* LastStep() const {
        const MainObject* program = m_frame->Document().GetProgramObject(1);
        return program && program->steps && !program->steps->IsEmpty() ? static_cast<ent_tp*>(program->steps->GetTail())
                                                                        : nullptr;
    }

    // Orient -Z on the top, align +X on the side at the block's u = -3, origin -Y on the side at v = 3: their
    // corner, corrected by the stylus radius, with X along the align face's normal and Y the origin face's.
    void MeasureOneStepPcs(double degrees) {
        const double turn = degrees * kPi / 180.0, c = std::cos(turn), s = std::sin(turn);
        const Vec side{c, s, 0}, next{-s, c, 0}, up{0, 0, 1};
        auto onBlock = [&](double u, double v, double z) {
            return Vec{kCentre.x + c * u - s * v, kCentre.y + s * u + c * v, z};
        };
        {
            CModalResponderScope answer([](CModalRequest& r) -> INT_PTR {
                auto* dlg = dynamic_cast<CChooseDirection*>(r.window);
                if (!dlg) return IDCANCEL;
                dlg->m_nOrient = 5;
                dlg->m_nAlign = 3;
                dlg->m_nOrigin = 4;
                return IDOK;
            });
            FromMenu("One-Step PCS");
        }
        ASSERT_EQ(m_frame->Document().session.command, ID_ONE_STEP_PCS);
        EXPECT_EQ(Prompt(), CString("Capture Orient -Z Data Points (0/3)"));
        int messages = 0;
        CModalResponderScope none([&](CModalRequest& r) {
            ++messages;
            ADD_FAILURE() << r.Describe();
            return INT_PTR(IDOK);
        });
        const Vec minusSide = -1.0 * side;
        // The top's hits clear of the bore, the boss and the cone of the default scene.
        ProbeAll({Into(onBlock(-2.2, -2.2, kTop), up), Into(onBlock(2.2, -2.2, kTop), up),
                  Into(onBlock(0.0, 2.5, kTop), up), Into(onBlock(-kHalf, -1.5, 1.5), minusSide),
                  Into(onBlock(-kHalf, 1.5, 1.5), minusSide), Into(onBlock(-1.5, kHalf, 1.5), next)});
        EXPECT_EQ(messages, 0);

        EXPECT_EQ(m_frame->Document().session.command, 0);
        EXPECT_EQ(m_frame->Document().session.HitCount(), 0);
        const view_tp& pcs = PcsTable[CurrentPcsSlot];
        ASSERT_TRUE(pcs.IsComplete());
        EXPECT_GT(pcs.number, 0);
        const Vec corner = onBlock(-kHalf, kHalf, kTop);
        const double origin[3] = {corner.x, corner.y, corner.z};
        const double x[3] = {side.x, side.y, side.z}, y[3] = {next.x, next.y, next.z};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(pcs.origin[k], origin[k], kTolerance) << k;
            EXPECT_NEAR(pcs.axes[0][k], x[k], kTolerance) << k;
            EXPECT_NEAR(pcs.axes[1][k], y[k], kTolerance) << k;
            EXPECT_NEAR(pcs.axes[2][k], k == 2 ? 1.0 : 0.0, kTolerance) << k;
        }
        ent_tp* step = LastStep();
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->kind, kKindSixPoint);
        EXPECT_EQ(step->pcsSlot, CurrentPcsSlot);
        ASSERT_NE(step->attributes, nullptr);
        EXPECT_EQ(step->attributes->GetAttribInt(kKeySixPoint1, -1), 5);
        EXPECT_EQ(step->attributes->GetAttribInt(kKeySixPoint2, -1), 3);
        EXPECT_EQ(step->attributes->GetAttribInt(kKeySixPoint3, -1), 4);
    }
};

class SimTurnedBlockTest : public SimMeasureToolsTest {
protected:
    void SetUp() override {
        UseTestScene("turnedblock.scene");
        if (!HasFatalFailure()) SimMeasureToolsTest::SetUp();
    }
};

class SimBallBarTest : public SimMeasureToolsTest {
protected:
    void SetUp() override {
        UseTestScene("ballbar.scene");
        if (!HasFatalFailure()) SimMeasureToolsTest::SetUp();
    }
    // The top of the ball and four round its equator from the angle on.
    static std::vector<Touch> BallTouches(Vec centre, double angle) {
        std::vector<Touch> touches = {{centre + Vec{0, 0, 0.7}, centre + Vec{0, 0, 0.4}}};
        for (int n = 0; n < 4; ++n) {
            const Vec u = Horizontal(angle + n * kPi / 2);
            touches.push_back({centre + 0.7 * u, centre + 0.4 * u});
        }
        return touches;
    }
};

constexpr Vec kBall1{6.0, 22.0, 3.0}, kBall2{16.0, 22.0, 3.0};
// The bump of the scene stands on ball 2 at this angle.
constexpr double kBumpAngle = 0.3 + kPi;
}  // namespace

TEST_F(SimMeasureToolsTest, TheOneStepPcsOfTheBlockIsItsCornerOnTheMachineAxes) { MeasureOneStepPcs(0.0); }

TEST_F(SimTurnedBlockTest, TheOneStepPcsOfATurnedBlockFollowsItsFaces) { MeasureOneStepPcs(10.0); }

TEST_F(SimBallBarTest, TheBallBarGivesTheDistanceAndAFormOverTheLimitReMeasuredTakesAllTenHitsAgain) {
    systemState.useOotError = 1;
    const CString first = "Measure data point 1 of 5 on Sphere 1";
    FromMenu("Ball Bar Macro");
    ASSERT_EQ(m_frame->Document().session.command, ID_BALL_BAR);
    EXPECT_EQ(Prompt(), first);
    const int steps = StepCount();

    // One hit of ball 2 on the bump: its form is over the limit and the operator measures again.
    int formDialogs = 0;
    {
        CModalResponderScope answer([&](CModalRequest& r) -> INT_PTR {
            if (!dynamic_cast<COutOfTolDlg*>(r.window)) {
                ADD_FAILURE() << r.Describe();
                return IDOK;
            }
            ++formDialogs;
            PressButton(r.window, COutOfTolDlg::IDC_REMEASURE);
            return IDCANCEL;
        });
        ProbeAll(BallTouches(kBall1, 0.3));
        ProbeAll(BallTouches(kBall2, kBumpAngle));
    }
    EXPECT_EQ(formDialogs, 1);
    EXPECT_EQ(StepCount(), steps) << "no record";
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
    EXPECT_EQ(m_frame->Document().session.requiredHits, 10);
    EXPECT_EQ(Prompt(), first);

    // All ten again, clear of the bump.
    CModalResponderScope none([](CModalRequest& r) {
        ADD_FAILURE() << r.Describe();
        return INT_PTR(IDOK);
    });
    ProbeAll(BallTouches(kBall1, 0.3));
    ProbeAll(BallTouches(kBall2, kBumpAngle + kPi / 4));
    ASSERT_EQ(StepCount(), steps + 1);
    ent_tp* bar = LastStep();
    ASSERT_EQ(bar->kind, kKindBallBar);
    EXPECT_NEAR(bar->location[0], 10.0, kTolerance);
    EXPECT_EQ(m_frame->Document().session.command, ID_BALL_BAR);
    EXPECT_EQ(m_frame->Document().session.hitsTaken, 0);
    EXPECT_EQ(Prompt(), first) << "the next hit starts ball 1 of a new bar";
    systemState.useOotError = 0;
}
