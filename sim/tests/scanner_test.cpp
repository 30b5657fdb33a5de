// The line-laser scanner's profiles cut from the default scene: planes, the sphere, the boss, the cone and
// the block's faces, at the probe's position and the head's angles.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "sim/simscanner.h"
#include "sim/simulator.h"

namespace {
constexpr double kNoise = 0.00004;
constexpr double kSlack = 1e-6;

struct Case {
    const char* what;
    CSimScanner::CPose pose;
    int lowValid, highValid;
    // The machine point of a record (x, z) at this pose.
    std::function<CSimVec(const CSimVec& at, double x, double z)> machine;
};

CSimVec Upright(const CSimVec& at, double x, double z) { return {at.x + x, at.y, at.z + z}; }
// A90 B90: the beam looks along -X and the line runs along Y.
CSimVec Sideways(const CSimVec& at, double x, double z) { return {at.x + z, at.y + x, at.z}; }
}  // namespace

TEST(SimScannerTest, EachReadingLiesOnThePartAndNoneOutsideTheRange) {
    CSimScene scene;
    CString error;
    ASSERT_TRUE(scene.Load(DefaultScenePath(), error)) << error;
    const Case cases[] = {
        // Only the sphere's cap reaches the range; beside it the ray runs out above the stem.
        {"the reference sphere's top", {{4, 4, 6.45}, 0, 0}, 316, 324, Upright},
        // The boss's top face; the block below lies beyond the range.
        {"the boss", {{16.5, 14.5, 3.6}, 0, 0}, 316, 324, Upright},
        // The cone's side and the block's face around it; its top lies too near the sensor.
        {"the cone and the block around it", {{13.5, 14.5, 3.45}, 0, 0}, 298, 310, Upright},
        {"the block's face at x = 18 with the head turned", {{18.3, 13, 1.5}, 90, 90}, 480, 480, Sideways},
        {"above the table, out of range", {{6, 25, 2}, 0, 0}, 0, 0, Upright},
    };
    CSimScanner scanner(7);
    ASSERT_EQ(scanner.Set(-1, 32, 3), 0);
    for (const Case& c : cases) {
        std::vector<CSimScanner::CPoint> profile;
        ASSERT_EQ(scanner.Read(0, scene, c.pose, kNoise, profile), 0) << c.what;
        ASSERT_EQ(profile.size(), 480u);
        int valid = 0;
        for (const CSimScanner::CPoint& p : profile) {
            if (p.x <= CSimScanner::kNoReading) continue;
            ++valid;
            EXPECT_LE(std::fabs(p.z), CSimScanner::kHalfRange + kNoise) << c.what;
            EXPECT_NEAR(scene.Distance(c.machine(c.pose.position, p.x, p.z)), 0.0, kNoise + kSlack)
                << c.what << " at x " << p.x;
        }
        EXPECT_GE(valid, c.lowValid) << c.what;
        EXPECT_LE(valid, c.highValid) << c.what;
    }
}

TEST(SimScannerTest, AReadNamesItsSensorOrTheOneSelectedLast) {
    CSimScene scene;
    CString error;
    ASSERT_TRUE(scene.Parse("plane floor 0 0 0 0 0 1\n", "test", error)) << error;
    CSimScanner scanner(1);
    ASSERT_EQ(scanner.Set(1, 32, 3), 0);
    ASSERT_EQ(scanner.Set(0, 8, 100), 0);
    std::vector<CSimScanner::CPoint> profile;
    const CSimScanner::CPose pose{{0, 0, 0.25}, 0, 0};
    EXPECT_EQ(scanner.Read(2, scene, pose, 0, profile), 0);
    EXPECT_EQ(profile.size(), 240u) << "sensor 0 was named last";
    EXPECT_EQ(scanner.Read(1, scene, pose, 0, profile), 0);
    EXPECT_EQ(profile.size(), 480u);
    EXPECT_NEAR(profile[0].z, -0.25, 1e-12);
    EXPECT_EQ(scanner.Read(3, scene, pose, 0, profile), 3);
    EXPECT_EQ(scanner.Set(0, 99, 1), 4);
    EXPECT_EQ(scanner.Sensor(0).exposure, 100);
}
