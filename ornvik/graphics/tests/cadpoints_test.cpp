/*
 * Tests the functions that turn CAD entities into points, directions and flags, in machine
 * coordinates and in a shifted coordinate system. The fixture fills two slots of the global
 * PcsTable and collects trace lines for the tests to count. Each test builds kernel objects in the
 * fixture's context and compares the resulting coordinates within 1e-12.
 */
#include "ornvik/graphics/cadpoints.h"
#include <BRepPrimAPI_MakeBox.hxx>
#include <functional>
#include <gtest/gtest.h>
#include "framework/core/trace.h"
#include "ornvik/geometry/pcs.h"
#include "platform/kernel/iwocc.h"

namespace {

constexpr std::int16_t kIdentity = 9, kShifted = 10;

void ExpectNear(const IwPoint3d& a, const IwPoint3d& b) {
    EXPECT_NEAR(a.x(), b.x(), 1e-12);
    EXPECT_NEAR(a.y(), b.y(), 1e-12);
    EXPECT_NEAR(a.z(), b.z(), 1e-12);
}

class CadPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPcsTable(false);
        for (std::int16_t slot : {kIdentity, kShifted}) {
            view_tp& r = PcsTable[slot];
            for (int i = 0; i < 3; ++i) {
                // Unit axes with origin (1, 1, 1) make each coordinate in the shifted slot the
                // machine value less 1: (2, 3, 5) becomes (1, 2, 4).
                r.origin[i] = slot == kShifted ? 1.0 : 0.0;
                for (int j = 0; j < 3; ++j) r.axes[i][j] = i == j ? 1.0 : 0.0;
            }
        }
        AfxSetTraceSink([this](const char*, int, const std::string& text) { traces.push_back(text); });
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it must go before the fixture does.
        AfxSetTraceSink(nullptr);
        ResetPcsTable(false);
    }
    IwContext context;
    std::vector<std::string> traces;
};

}  // namespace

TEST_F(CadPointsTest, EachEntityGivesItsFivePointsAndDirection) {
    // The line is given a direction of length 10. Its expected end is start plus direction, (10,
    // 1, 1), and the direction is expected back at full length.
    IwLine* line = nullptr;
    IwLine::CreateCanonical(context, {0, 1, 1}, {10, 0, 0}, line);
    IwPlane* plane = nullptr;
    IwPlane::CreateCanonical(context, IwAxis2Placement({2, 3, 5}, {1, 0, 0}, {0, 1, 0}), plane);
    IwCylinder* cylinder = nullptr;
    IwCylinder::CreateCanonical(context, IwAxis2Placement({1, 2, -3}, {1, 0, 0}, {0, 1, 0}), 1.0, 2.0, cylinder);
    IwCircle* circle = nullptr;
    IwCircle::CreateCanonical(context, IwAxis2Placement({3, 4, 5}, {1, 0, 0}, {0, 1, 0}), 2.0, circle);

    using Fill = std::function<int(std::int16_t, IwTArray<IwPoint3d>&, IwTArray<long>&, IwVector3d&, bool)>;
    // The third point lies on the line at x = 0 of the slot in use: (0, 0, 0) in the shifted slot,
    // not the moved machine point (-1, 0, 0).
    const Fill ofLine = [&](std::int16_t n, auto& p, auto& f, IwVector3d& d, bool t) {
        return CadLineFeaturePoints(*line, n, p, f, d, t);
    };
    // The plane z = 5 meets only the Z axis, which gives the fifth point. In the shifted slot this
    // is (0, 0, 4), on that slot's own axis; moving (0, 0, 5) would give (-1, -1, 4).
    const Fill ofPlane = [&](std::int16_t n, auto& p, auto& f, IwVector3d& d, bool t) {
        return CadPlaneFeaturePoints(*plane, n, d, p, f, t);
    };
    // The third point is where the cylinder's axis meets z = 0 of the slot in use: (1, 2, 0), or
    // (0, 1, 0) when shifted.
    const Fill ofCylinder = [&](std::int16_t n, auto& p, auto& f, IwVector3d& d, bool t) {
        return CadCylinderFeaturePoints(*cylinder, n, p, f, d, t);
    };
    // The second point is the centre dropped to z = 0 of the slot, with its flag expected to be 0.
    // The radius is checked in here because Fill has no argument for it.
    const Fill ofCircle = [&](std::int16_t n, auto& p, auto& f, IwVector3d& d, bool t) {
        double radius = 0;
        const int result = CadCircleFeaturePoints(*circle, n, p, f, d, radius, t);
        EXPECT_EQ(radius, 2.0);
        return result;
    };
    // Entries an entity has no point for are expected as the machine zero point, which reads (-1,
    // -1, -1) in the shifted slot.
    const struct {
        const char* name;
        const Fill& fill;
        std::int16_t slot;
        bool transform;
        IwPoint3d points[5];
        long flags[5];
        IwVector3d direction;
    } cases[] = {
        {"line", ofLine, kIdentity, false, {{0, 1, 1}, {10, 1, 1}, {0, 1, 1}, {}, {}}, {1, 1, 1, 0, 0}, {10, 0, 0}},
        {"line in the shifted slot", ofLine, kShifted, true,
         {{-1, 0, 0}, {9, 0, 0}, {0, 0, 0}, {-1, -1, -1}, {-1, -1, -1}}, {1, 1, 1, 0, 0}, {10, 0, 0}},
        {"plane", ofPlane, kIdentity, false, {{2, 3, 5}, {}, {}, {}, {0, 0, 5}}, {1, 0, 0, 0, 1}, {0, 0, 1}},
        {"plane in the shifted slot", ofPlane, kShifted, true,
         {{1, 2, 4}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {0, 0, 4}}, {1, 0, 0, 0, 1}, {0, 0, 1}},
        {"cylinder", ofCylinder, kIdentity, false, {{1, 2, -3}, {}, {1, 2, 0}, {}, {}}, {1, 0, 1, 0, 0}, {0, 0, 1}},
        {"cylinder in the shifted slot", ofCylinder, kShifted, true,
         {{0, 1, -4}, {-1, -1, -1}, {0, 1, 0}, {-1, -1, -1}, {-1, -1, -1}}, {1, 0, 1, 0, 0}, {0, 0, 1}},
        {"circle", ofCircle, kIdentity, false, {{3, 4, 5}, {3, 4, 0}, {}, {}, {}}, {1, 0, 0, 0, 0}, {0, 0, 1}},
        {"circle in the shifted slot", ofCircle, kShifted, true,
         {{2, 3, 4}, {2, 3, 0}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}, {1, 0, 0, 0, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IwTArray<IwPoint3d> points;
        IwTArray<long> flags;
        // No expected value is 7, so an entry left unwritten would show.
        points.ReSet(5, IwPoint3d(7, 7, 7));
        flags.ReSet(5, 7);
        IwVector3d direction;
        EXPECT_EQ(c.fill(c.slot, points, flags, direction, c.transform), 1);
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            ExpectNear(points[i], c.points[i]);
            EXPECT_EQ(flags[i], c.flags[i]);
        }
        ExpectNear(direction, c.direction);
    }
}

TEST_F(CadPointsTest, CentresAndAxisPoints) {
    IwCircle* circle = nullptr;
    // X axis (0, 1, 0) and Y axis (0, 0, 1) give the normal (1, 0, 0). The slot's shift moves the
    // centre but not the axis.
    IwCircle::CreateCanonical(context, IwAxis2Placement({3, 4, 5}, {0, 1, 0}, {0, 0, 1}), 2.0, circle);
    IwPoint3d centre;
    IwVector3d axis;
    double radius = 0;
    EXPECT_EQ(CadCircleCentre(*circle, kShifted, centre, axis, radius, true), 1);
    ExpectNear(centre, {2, 3, 4});
    ExpectNear(axis, {1, 0, 0});
    EXPECT_EQ(radius, 2.0);
    EXPECT_EQ(CadCircleCentre(*circle, kShifted, centre, axis, radius, false), 1);
    ExpectNear(centre, {3, 4, 5});

    IwPlane* plane = nullptr;
    // The axes (1, 0, 0) and (0, 1, 1) have the cross product (0, -1, 1), so the plane is z - y =
    // 5. It runs parallel to X, hence 0 and an unchanged point; it meets Z at 5 and Y at -5.
    IwPlane::CreateCanonical(context, IwAxis2Placement({0, 0, 5}, {1, 0, 0}, {0, 1, 1}), plane);
    IwPoint3d point(9, 9, 9);
    EXPECT_EQ(CadPlaneAxisPoint(*plane, kIdentity, point, 0), 0);
    ExpectNear(point, {9, 9, 9});
    EXPECT_EQ(CadPlaneAxisPoint(*plane, kIdentity, point, 2), 1);
    ExpectNear(point, {0, 0, 5});
    EXPECT_EQ(CadPlaneAxisPoint(*plane, kIdentity, point, 1), 1);
    ExpectNear(point, {0, -5, 0});
}

TEST_F(CadPointsTest, ASolutionPointComesFromItsObjectAndParameters) {
    IwBrep* box = IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    IwTArray<IwFace*> faces;
    IwTArray<IwEdge*> edges;
    IwTArray<IwVertex*> vertices;
    box->GetFaces(faces);
    box->GetEdges(edges);
    box->GetVertices(vertices);
    IwSolution solution;
    solution.objects.Add(faces[0]);
    solution.objects.Add(edges[0]);
    solution.objects.Add(vertices[0]);
    // A face takes two parameters, an edge one and a vertex none: 2 and 3 belong to the face, 4 to
    // the edge.
    solution.parameters.Add(2.0);
    solution.parameters.Add(3.0);
    solution.parameters.Add(4.0);
    IwPoint3d point, expected;
    CadSolutionPoint(point, solution, 2);
    ExpectNear(point, vertices[0]->GetPoint());
    CadSolutionPoint(point, solution, 1);
    edges[0]->GetCurve()->EvaluatePoint(4.0, expected);
    ExpectNear(point, expected);
    CadSolutionPoint(point, solution, 0);
    faces[0]->GetSurface()->EvaluatePoint({2.0, 3.0}, expected);
    ExpectNear(point, expected);
    EXPECT_TRUE(traces.empty());

    // Outside the list, or short of parameters: nothing, and a trace line.
    CadSolutionPoint(point, solution, 3);
    ExpectNear(point, {});
    EXPECT_EQ(traces.size(), 1u);
    // Two parameters remain, both the face's, so the edge has none left.
    solution.parameters.RemoveAt(2);
    CadSolutionPoint(point, solution, 1);
    ExpectNear(point, {});
    EXPECT_EQ(traces.size(), 2u);
}
