// The test command's simulated hits: what each command current is fed, and when the completion runs.
#include <cmath>
#include <vector>
#include <gtest/gtest.h>
#include "controls/stagera/tablepoint.h"
#include "ornvik/measure/testhits.h"
#include "ornvik/model/commandids.h"
#include "ornvik/model/measuresession.h"

namespace {
class TestHitsTest : public ::testing::Test {
protected:
    // Uses of the command with the command current; the points fed since the last call.
    std::vector<CTablePoint> Use(int command, int uses) {
        session.command = command;
        points.clear();
        for (int n = 0; n < uses; ++n) hits.OnTest();
        return points;
    }
    static double Distance(const CTablePoint& p, double x, double y, double z) {
        return std::sqrt((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z));
    }

    CMeasureSession session;
    std::vector<CTablePoint> points;
    std::vector<double> positionsY;
    int completions = 0;
    CTestHits hits{session,
                   {[this](const CTablePoint& p) {
                        points.push_back(p);
                        return true;
                    },
                    [this](double x, double y, double z, double r) {
                        EXPECT_EQ(x, 1.0);
                        EXPECT_EQ(z, 0.0);
                        EXPECT_EQ(r, 0.0);
                        positionsY.push_back(y);
                    },
                    [this] { ++completions; }, [] { return 3; }}};
};
}  // namespace

TEST_F(TestHitsTest, EachCommandGetsItsHitsAndOnlyTheOthersRunTheCompletion) {
    const struct {
        int command, uses;
        size_t fed;
        int completions;
    } cases[] = {
        {0, 8, 8, 8},
        {ID_MEASURE_CIRCLE, 2, 8, 0},
        {ID_RADIAL_CONTOUR_CAPTURE, 3, 3, 0},
        {ID_MEASURE_CONE, 1, 7, 0},
        {ID_MEASURE_CYLINDER_MULTI, 1, 6, 0},
        {ID_DIGITIZE_POINTS, 1, 7, 1},
        {ID_BALL_BAR, 11, 11, 11},
        {ID_SURFACE_TRACER, 1, 0, 0},
        {ID_MEASURE_SPHERE, 1, 6, 0},
        {ID_QUALIFY_BALL_PAGE, 1, 6, 0},
        {ID_END_FEATURE, 2, 2, 2},
    };
    for (const auto& c : cases) {
        completions = 0;
        const std::vector<CTablePoint> fed = Use(c.command, c.uses);
        EXPECT_EQ(fed.size(), c.fed) << c.command;
        EXPECT_EQ(completions, c.completions) << c.command;
        for (const CTablePoint& p : fed) {
            EXPECT_EQ(p.type, 1) << c.command;
            EXPECT_DOUBLE_EQ(p.tag, 3 * 0.000001) << "the stylus in the record tag";
        }
    }
}

TEST_F(TestHitsTest, RepeatedUsesWalkThroughTheVariants) {
    // No command: the eight points of the cylinder of radius 1 about (5, 2), then the first again.
    const std::vector<CTablePoint> cylinder = Use(0, 9);
    ASSERT_EQ(cylinder.size(), 9u);
    for (const CTablePoint& p : cylinder) {
        EXPECT_NEAR(std::hypot(p.x - 5.0, p.y - 2.0), 1.0, 1e-12);
        EXPECT_EQ(p.k, 1.0);
    }
    EXPECT_EQ(Distance(cylinder[8], cylinder[0].x, cylinder[0].y, cylinder[0].z), 0.0);

    // The circle's second use is the first moved 0.01 along X.
    const std::vector<CTablePoint> circles = Use(ID_MEASURE_CIRCLE, 2);
    ASSERT_EQ(circles.size(), 8u);
    EXPECT_EQ(session.requiredHits, 4);
    for (int n = 0; n < 4; ++n) {
        EXPECT_NEAR(circles[n + 4].x - circles[n].x, 0.01, 1e-12);
        EXPECT_EQ(circles[n + 4].y, circles[n].y);
        EXPECT_NEAR(Distance(circles[n], 1.0, 1.0, 1.0), 1.0, 1e-12);
    }

    // Command 115 takes the same point every time.
    const std::vector<CTablePoint> boundary = Use(ID_RADIAL_CONTOUR_CAPTURE, 3);
    for (const CTablePoint& p : boundary) EXPECT_EQ(Distance(p, 0.5, 0.65, 0.25), 0.0);

    // The ball bar from its start: two spheres of radius 0.5, 10 apart, then the first 0.001 further on.
    session.macroStep = 0;
    const std::vector<CTablePoint> bar = Use(ID_BALL_BAR, 11);
    ASSERT_EQ(bar.size(), 11u);
    for (int n = 0; n < 5; ++n) {
        EXPECT_NEAR(Distance(bar[n], 0.0, 0.0, 0.0), 0.5, 1e-12) << n;
        EXPECT_NEAR(Distance(bar[n + 5], 10.0, 0.0, 0.0), 0.5, 1e-12) << n;
        EXPECT_EQ(bar[n].k, -1.0);
    }
    EXPECT_NEAR(bar[10].x - bar[0].x, 0.001, 1e-12);
    EXPECT_EQ(session.macroStep, 1);

    // Surface tracing: positions 0.25 apart and no hit.
    const std::vector<CTablePoint> traced = Use(ID_SURFACE_TRACER, 1);
    EXPECT_TRUE(traced.empty());
    ASSERT_EQ(positionsY.size(), 51u);
    for (size_t n = 1; n < positionsY.size(); ++n) EXPECT_NEAR(positionsY[n] - positionsY[n - 1], 0.25, 1e-12);
}

TEST_F(TestHitsTest, TheOneStepPcsFeedsSixHitsFromItsStartAndNothingAfter) {
    session.macroStep = 0;
    EXPECT_EQ(Use(ID_ONE_STEP_PCS, 8).size(), 6u);
    EXPECT_EQ(session.macroStep, 8);
}
