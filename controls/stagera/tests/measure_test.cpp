// Series of measuring moves onto the test block's flat faces through the control and the simulated
// machine: every touch gives one point where the ball meets the face, and no error.
#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <vector>
#include "stagerafixture.h"

namespace {
struct Touch {
    double from[3], to[3];
    int axis;        // the coordinate the face fixes
    double contact;  // the ball centre's coordinate on that axis at the touch
};

constexpr double kBall = 0.1;
constexpr double kSafeZ = 8.0;
constexpr double kNoise = 0.00004;

// Over the top face z = 3 probed in -Z, and the side face x = 18 probed in -X, one after the other.
std::vector<Touch> FaceTouches() {
    std::vector<Touch> touches;
    for (const auto& xy : {std::pair{13.0, 11.0}, {17.0, 11.0}, {17.0, 15.0}, {13.0, 15.5}, {15.0, 13.5}})
        touches.push_back({{xy.first, xy.second, 3.15}, {xy.first, xy.second, 2.95}, 2, 3 + kBall / 2});
    for (const auto& yz : {std::pair{10.5, 0.5}, {15.5, 0.5}, {15.5, 2.5}, {10.5, 2.5}, {13.0, 1.5}})
        touches.push_back({{18.15, yz.first, yz.second}, {17.95, yz.first, yz.second}, 0, 18 + kBall / 2});
    return touches;
}
}  // namespace

class StageraMeasureTest : public StageraTest {
protected:
    void SetUp() override {
        StageraTest::SetUp();
        if (HasFatalFailure()) return;
        std::lock_guard lock(m_sim.Core().mutex);
        CSimSettings s = m_sim.Core().machine.Settings();
        s.ballDiameter = kBall;
        s.preTravel = 0;
        s.noise = kNoise;
        m_sim.Core().machine.ChangeSettings(s);
    }
    void Prepare() {
        Ready();
        m_ctrl->SetProbingSpeed(2.0);
        m_ctrl->SetTraverseSpeed(15.0);
        m_ctrl->SetTraverseSpeed(-0.02);
    }
    bool MachineInPosition() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.InPosition();
    }
    CSimVec MachineAt() {
        std::lock_guard lock(m_sim.Core().mutex);
        return m_sim.Core().machine.TruePosition();
    }
    // Steps the clock by m_stepMs, turning the thread's cycle once a step, until the condition holds.
    template <class Done>
    bool StepUntil(Done done, int maxSteps = 0) {
        for (int i = 0; i < (maxSteps ? maxSteps : m_maxSteps); ++i) {
            if (done()) return true;
            CClock::Advance(m_stepMs());
            AfxPumpUntilIdle();
            Cycle();
        }
        return done();
    }
    bool At(const double* p) {
        const CSimVec at = MachineAt();
        return std::fabs(at.x - p[0]) + std::fabs(at.y - p[1]) + std::fabs(at.z - p[2]) < 1e-5;
    }
    bool MoveTo(double x, double y, double z) {
        m_ctrl->AbsoluteMove(x, y, z, 0.0);
        const double p[3] = {x, y, z};
        return StepUntil([&] { return At(p) && MachineInPosition() && m_ctrl->QueuedTexts().empty(); });
    }
    void MeasureAll(const std::vector<Touch>& touches) {
        const double tag = 1.000101;
        for (size_t n = 0; n < touches.size(); ++n) {
            const Touch& t = touches[n];
            const CSimVec at = MachineAt();
            ASSERT_TRUE(MoveTo(at.x, at.y, std::max(at.z, kSafeZ))) << n;
            ASSERT_TRUE(MoveTo(t.from[0], t.from[1], kSafeZ)) << n;
            ASSERT_TRUE(MoveTo(t.from[0], t.from[1], t.from[2])) << n;
            const size_t points = Events(eventidPoint).size(), errors = Events(eventidDCCError).size();
            m_ctrl->MeasurementMove(t.to[0], t.to[1], t.to[2], tag);
            m_measuring = true;
            ASSERT_TRUE(StepUntil([&] {
                return Events(eventidPoint).size() > points || Events(eventidDCCError).size() > errors ||
                       (MachineInPosition() && m_ctrl->QueuedTexts().empty() && At(t.to));
            })) << n;
            m_measuring = false;
            // Let any late second point or error show.
            StepUntil([] { return false; }, 1200 / m_stepMs());
            ASSERT_EQ(Events(eventidDCCError).size(), errors) << "touch " << n;
            const std::vector<CFiredEvent> fired = Events(eventidPoint);
            ASSERT_EQ(fired.size(), points + 1) << "touch " << n;
            const CFiredEvent& p = fired.back();
            EXPECT_NEAR(p.Arg(t.axis), t.contact, kNoise + 1e-6) << "touch " << n;
            for (int k = 0; k < 3; ++k)
                if (k != t.axis) {
                    EXPECT_NEAR(p.Arg(k), t.from[k], kNoise + 1e-6) << "touch " << n << " axis " << k;
                }
            EXPECT_NEAR(p.Arg(5), tag, 1e-9);
            if (m_checkDirection) {
                const double d[3] = {t.to[0] - t.from[0], t.to[1] - t.from[1], t.to[2] - t.from[2]};
                const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(p.Arg(6 + k), d[k] / length, 1e-9) << "touch " << n << " axis " << k;
            }
        }
    }

    std::function<int()> m_stepMs = [] { return 200; };
    int m_maxSteps = 400;
    bool m_measuring = false;
    bool m_checkDirection = false;
};

TEST_F(StageraMeasureTest, EveryTouchOnTheBlocksFacesGivesOnePointOnTheFace) {
    Create();
    Prepare();
    MeasureAll(FaceTouches());
}

TEST_F(StageraMeasureTest, EveryTouchGivesOnePointWithAStatusReadEveryMillisecond) {
    // A status read in the millisecond the ball meets the face, as a host's thread makes it.
    m_stepMs = [this] { return m_measuring ? 1 : 20; };
    m_maxSteps = 2000;
    Create();
    Prepare();
    MeasureAll(FaceTouches());
}

// A touch ends the short measuring move before the event timer has seen much of it, so the travel it
// keeps is mostly the traverse down to the start: the hit carries its measuring move's direction instead.
TEST_F(StageraMeasureTest, EveryDccTouchCarriesTheDirectionOfItsMeasuringMove) {
    m_checkDirection = true;
    Create();
    Prepare();
    MeasureAll(FaceTouches());
}
