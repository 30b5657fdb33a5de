/*
 * Checks the signed distance and the first contact that CSimScene works out, against numbers that
 * can be found by hand. Most tests parse a few lines of scene text and then query the scene;
 * others load the default or shifted scene from disk. Distances are negative inside material and
 * positive in free space, holes included. The last part of the chain is covered too: a parse error
 * must name its file and line and must also stop CSimulator from starting.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <sstream>
#include "framework/core/file.h"
#include "framework/core/paths.h"
#include "sim/simscene.h"
#include "sim/simulator.h"
#include "testhome.h"

TEST(SceneTest, TheDefaultSceneLoads) {
    CSimScene scene;
    CString error;
    ASSERT_TRUE(scene.Load(DefaultScenePath(), error)) << error;
    EXPECT_EQ(scene.ShapeCount(), 7u);
    // On the reference sphere, inside the block, in the bore, on the boss and on the cone.
    EXPECT_NEAR(scene.Distance({4, 4, 6.5}), 0, 1e-12);
    // The sign carries the meaning here: this point is in solid material, while the next one is
    // inside the block's outline but in the bore, so it has to come out positive.
    EXPECT_LT(scene.Distance({15, 13, 0.5}), 0);
    EXPECT_GT(scene.Distance({14, 12, 2}), 0);
    EXPECT_NEAR(scene.Distance({14, 12, 0.9}), -0.1, 1e-12);
    EXPECT_NEAR(scene.Distance({17.0, 14.5, 3.5}), 0, 1e-12);
    // Halfway up the cone its radius is 0.5, so this point lies on the slanted side.
    EXPECT_NEAR(scene.Distance({13.5 + 0.5, 14.5, 3.5}), 0, 1e-12);
    EXPECT_NEAR(scene.Distance({2, 28, 10}), 10, 1e-12);  // nearest is the table
}

// The scene passes over a shape whose ball lies beyond the nearest surface found, and its distance stays
// the one every shape's own distance gives, to the last bit: near, far, inside and in the holes.
TEST(SceneTest, TheDistanceIsEveryShapesOwnToTheLastBit) {
    const std::string text =
        "plane table 0 0 0 0 0 1\nsphere ball 4 4 6 1.0\ncylinder stem 4 4 0 0 0 1 0.3 5.6\n"
        "box block 12 10 0 18 16 3\nbox turned 2 12 0 5 14 2 30\nhole cylinder bore 14 12 1 0 0 1 1.5 2.5\n"
        "hole sphere pit 3 13 2 1.2\ncylinder boss 16.5 14.5 3 0 0 1 1.0 1.0\ncone cone 13.5 14.5 3 0 0 1 1.5 0.5 1.0\n";
    CSimScene scene;
    CString error;
    ASSERT_TRUE(scene.Parse(text.c_str(), "many", error)) << error;
    // Each shape alone, as a solid of a scene of its own.
    std::vector<CSimScene> solids, holes;
    // A hole line loses its first five characters, "hole ", and is parsed as a solid. Its own
    // distance is then positive outside the hole, and the sign is turned when the parts are
    // combined below.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const bool hole = line.rfind("hole ", 0) == 0;
        CSimScene& one = (hole ? holes : solids).emplace_back();
        ASSERT_TRUE(one.Parse((hole ? line.substr(5) : line).c_str(), "one", error)) << error;
    }
    // The fixed seed gives the engine the same sequence on each run, so a failing point can be met
    // again.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(-2, 22), z(-1, 9);
    for (int i = 0; i < 20000; ++i) {
        const CSimVec p{x(random), x(random), z(random)};
        double solid = INFINITY, cut = INFINITY;
        for (const CSimScene& one : solids) solid = std::min(solid, one.Distance(p));
        for (const CSimScene& one : holes) cut = std::min(cut, one.Distance(p));
        // Subtracting a hole is the larger of the solid's distance and the hole's negated one. At
        // the pit's centre (3, 13, 2) the turned box's top gives 0 and the pit gives -0.6, so the
        // result is max(0, 0.6) = 0.6. The comparison is exact because skipping a shape may not
        // change even the rounding.
        ASSERT_EQ(scene.Distance(p), std::max(solid, -cut)) << p.x << " " << p.y << " " << p.z;
    }
}

TEST(SceneTest, ShapesAndUnits) {
    CSimScene scene;
    CString error;
    ASSERT_TRUE(scene.Parse("units mm\nsphere s 25.4 0 0 50.8\n", "mm.scene", error)) << error;
    // In inches the centre is at x = 1 and the radius is 1, so from x = 3 there remains 3 - 1 - 1
    // = 1.
    EXPECT_NEAR(scene.Distance({3, 0, 0}), 1, 1e-12);
    // A new Parse starts afresh: the millimetres of the scene before no longer apply, and this box
    // is 2 inches high.
    ASSERT_TRUE(scene.Parse("box b 0 0 0 2 2 2\n", "b", error));
    EXPECT_NEAR(scene.Distance({1, 1, 3}), 1, 1e-12);
    // Off an edge the nearest point is the edge itself at (2, 2, 1), one away in both x and y.
    EXPECT_NEAR(scene.Distance({3, 3, 1}), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(scene.Distance({1, 1, 1.5}), -0.5, 1e-12);
    ASSERT_TRUE(scene.Parse("cone c 0 0 0 0 0 2 2 0 1\n", "c", error));  // axis need not be a unit vector
    EXPECT_NEAR(scene.Distance({0, 0, 1.5}), 0.5, 1e-12);
    // The base radius is 1 and the tip's is 0 over a length of 1, so at half height the side is
    // 0.5 from the axis.
    EXPECT_NEAR(scene.Distance({0.5, 0, 0.5}), 0, 1e-12);
    EXPECT_NEAR(scene.Distance({0, 0, -1}), 1, 1e-12);
    ASSERT_TRUE(scene.Parse("cylinder c 0 0 0 1 0 0 2 4\nhole sphere h 4 0 0 1\n", "h", error));
    EXPECT_NEAR(scene.Distance({2, 0, 1.5}), 0.5, 1e-12);
    EXPECT_GT(scene.Distance({3.9, 0, 0}), 0);  // cut away by the hole
}

TEST(SceneTest, ContactAlongAMove) {
    CSimScene scene;
    CString error;
    ASSERT_TRUE(scene.Parse("sphere s 0 0 0 2\nplane floor 0 0 -5 0 0 1\n", "t", error));
    auto c = scene.FirstContact({5, 0, 0}, {0, 0, 0}, 0.25);
    ASSERT_TRUE(c);
    // The result is the length travelled from the start, not a coordinate. The ball's centre stops
    // at the sphere's radius plus its own, 1 + 0.25, before the origin.
    EXPECT_NEAR(*c, 5 - 1.25, 1e-8);
    c = scene.FirstContact({5, 0.5, 0}, {-5, 0.5, 0}, 0);
    ASSERT_TRUE(c);
    // With no ball radius the path at y = 0.5 enters the unit sphere at x = sqrt(1 - 0.25).
    EXPECT_NEAR(*c, 5 - std::sqrt(0.75), 1e-8);
    EXPECT_FALSE(scene.FirstContact({5, 3, 0}, {-5, 3, 0}, 0.25));
    // A move that starts in contact finds only a later touch.
    c = scene.FirstContact({0.9, 0, 0}, {0.9, 0, -10}, 0);
    ASSERT_TRUE(c);
    // The start is inside the sphere, and leaving it does not count as a touch; the floor at z =
    // -5 does.
    EXPECT_NEAR(*c, 5, 1e-8);
    EXPECT_FALSE(CSimScene().FirstContact({0, 0, 0}, {1, 1, 1}, 0.1));
}

TEST(SceneTest, AMoveStartingAtTheSurfaceTouchesAtOnceOnlyWhenItHeadsIn) {
    CSimScene scene;
    CString error;
    ASSERT_TRUE(scene.Parse("box block 12 10 0 18 16 3\n", "t", error));
    // Short of the face by less than the contact tolerance, as a step of the machine can end.
    for (double gap : {0.0, 4e-10, -4e-10}) {
        // The ball's centre begins one radius above the top at z = 3, give or take the gap.
        // Heading down must give exactly 0, not a tiny positive or negative length.
        auto c = scene.FirstContact({15, 13, 3.05 + gap}, {15, 13, 2.95}, 0.05);
        ASSERT_TRUE(c) << gap;
        EXPECT_EQ(*c, 0.0);
        // The same gaps at the face x = 18, but moving away: a contact reported here would stop a
        // machine that is backing off.
        EXPECT_FALSE(scene.FirstContact({18.05 + gap, 12, 1}, {18.5, 12, 1}, 0.05)) << gap;
    }
}

TEST(SceneTest, AnErrorNamesItsLine) {
    struct Case {
        const char* text;
        int line;
        const char* words;
    } cases[] = {
        {"# part\nsphere s 0 0 0 1\nspere t 0 0 0 1\n", 3, "unknown shape \"spere\""},
        {"box b 0 0 0 1 1\n", 1, "takes a name and 6 numbers"},
        {"\n\ncylinder c 0 0 0 0 0 1 x 1\n", 3, "\"x\" is not a number"},
        {"plane p 0 0 0 0 0 0\n", 1, "normal has no length"},
        {"box b 0 0 0 1 1 0\n", 1, "flat"},
        {"sphere s 0 0 0 -1\n", 1, "diameter"},
        {"cone c 0 0 0 0 0 1 1 1 0\n", 1, "length"},
        {"units feet\n", 1, "inch or mm"},
        {"sphere s 0 0 0 1\nhole\n", 2, "needs a shape"},
        {"sphere s 0 0 0 nan\n", 1, "not a number"},
    };
    for (const Case& c : cases) {
        CSimScene scene;
        CString error;
        EXPECT_FALSE(scene.Parse(c.text, "part.scene", error)) << c.text;
        EXPECT_NE(error.Find(FormatString("part.scene, line %d:", c.line).c_str()), -1) << error;
        EXPECT_NE(error.Find(c.words), -1) << error;
        EXPECT_TRUE(scene.IsEmpty());
    }
    CSimScene scene;
    CString error;
    EXPECT_FALSE(scene.Load(PathJoin(TestHome(), "none.scene"), error));
    EXPECT_NE(error.Find("none.scene cannot be read"), -1) << error;
}

TEST(SceneTest, TheSimulatorRefusesABadScene) {
    const CString path = PathJoin(TestHome(), "bad.scene");
    const char text[] = "sphere s 4 4 6 1\nbox b 1 2 3\n";
    // The size leaves out the string's closing zero, which would otherwise land in the file.
    WriteFileAtomically(path.c_str(), text, sizeof text - 1);
    CSimulatorOptions options;
    options.settings.scene = path;
    CSimulator sim;
    CString error;
    EXPECT_FALSE(sim.Start(options, error));
    EXPECT_NE(error.Find("bad.scene, line 2:"), -1) << error;
    EXPECT_FALSE(sim.IsRunning());
}

TEST(SceneTest, ABoxMayBeTurnedAboutItsFirstCorner) {
    CSimScene scene;
    CString error;
    ASSERT_TRUE(scene.Parse("box b 1 1 0 3 2 1 90\n", "t", error)) << error;
    // Turned a quarter about (1, 1): it now spans x 0 .. 1 and y 1 .. 3.
    EXPECT_NEAR(scene.Distance({0.5, 2, 0.5}), -0.5, 1e-12);
    // The box without its turn would hold this point, so a positive distance shows that the angle
    // was applied.
    EXPECT_NEAR(scene.Distance({2, 1.5, 0.5}), 1, 1e-12);
    EXPECT_NEAR(scene.Distance({0.5, 3.25, 0.5}), 0.25, 1e-12);
    // The angle is the one optional number; another after it is refused with the same message as
    // too few.
    EXPECT_FALSE(scene.Parse("box b 1 1 0 3 2 1 90 4\n", "t", error));
    EXPECT_NE(error.Find("takes a name and 6 numbers"), -1) << error;
}

TEST(SceneTest, TheShiftedSceneCarriesTheBlocksFeaturesWithIt) {
    CSimScene scene;
    CString error;
    const CString path = PathJoin(PathFolder(DefaultScenePath()), "shifted.scene");
    ASSERT_TRUE(scene.Load(path, error)) << error;
    EXPECT_EQ(scene.ShapeCount(), 7u);
    const double turn = 2.0 * 3.14159265358979323846 / 180.0;
    // Takes a point in the block's own axes, turns it 2 degrees and moves it to the shifted corner
    // (12.15, 9.90). The height is left at 0 because the checks below put in their own z.
    auto onBlock = [&](double x, double y) {
        return CSimVec{12.15 + std::cos(turn) * x - std::sin(turn) * y, 9.90 + std::sin(turn) * x + std::cos(turn) * y, 0};
    };
    // The block's top and a side face, the bore's wall (0.755 from its axis) and the boss's side.
    CSimVec top = onBlock(3, 3);
    EXPECT_NEAR(scene.Distance({top.x, top.y, 3.2}), 0.2, 1e-9);
    CSimVec side = onBlock(-0.1, 1);
    EXPECT_NEAR(scene.Distance({side.x, side.y, 1.5}), 0.1, 1e-9);
    CSimVec bore = onBlock(2, 2);
    // The point is 0.5 from the bore's axis, which leaves 0.755 - 0.5 = 0.255 to the wall.
    EXPECT_NEAR(scene.Distance({bore.x + 0.5, bore.y, 2}), 0.255, 1e-6);
    CSimVec boss = onBlock(4.52, 4.5);
    EXPECT_NEAR(scene.Distance({boss.x, boss.y + 0.6, 3.5}), 0.1, 1e-6);
}
