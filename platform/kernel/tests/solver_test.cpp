/*
 * Checks the nearest-point search of IwTopologySolver on boxes, a cylinder and a free curve. Solve
 * wraps BrepPointSolve with settings that suit most cases, while tests of the distance limit, a
 * bad option or several models call the solver directly. A solution carries the point found, its
 * distance, the object it lies on and that object's parameters there, and the tests compare these
 * with hand-worked feet.
 */
#include "kerneltest.h"
#include "platform/kernel/iwsolver.h"
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>

namespace {

using SolverTest = KernelTest;

IwSolutionArray Solve(const IwBrep& brep, const IwPoint3d& p, long requested = IW_SR_ALL) {
    IwSolutionArray solutions;
    // The 1e20 is the greatest distance searched, in effect no limit. EXPECT is used because
    // ASSERT cannot return from a function that yields a value.
    EXPECT_EQ(IwTopologySolver::BrepPointSolve(brep, p, IW_SO_MINIMIZE, requested, 1e-6, 1e20, nullptr, solutions),
              IW_SUCCESS);
    return solutions;
}

}  // namespace

TEST_F(SolverTest, NearestPointsNameTheFaceEdgeOrVertexTheyLieOn) {
    // The box at several scales: tolerances must follow the data, not fixed sizes.
    for (double scale : {1e-3, 1.0, 1e3}) {
        SCOPED_TRACE(scale);
        IwBrep* box = IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(10 * scale, 20 * scale, 30 * scale).Shape());
        // Figures are for the unscaled box and are multiplied by scale when used. The parameter
        // count follows the object: u and v on a face, one on an edge, none at a vertex.
        const struct {
            IwPoint3d point, foot;
            long kind;
            size_t parameters;
        } cases[] = {
            {{5, 10, 30.5}, {5, 10, 30}, IwFace_TYPE, 2},   // above the top face
            {{5, 10, 29}, {5, 10, 30}, IwFace_TYPE, 2},     // inside, nearest the top
            {{11, 21, 31}, {10, 20, 30}, IwVertex_TYPE, 0},  // beyond a corner
            {{5, -1, 31}, {5, 0, 30}, IwEdge_TYPE, 1},      // beside an edge
        };
        for (const auto& c : cases) {
            const IwSolutionArray solutions = Solve(*box, c.point * scale);
            // The nearest corner also belongs to faces and edges that are just as near, yet the
            // answer must be a single solution naming the vertex; likewise an edge goes before its
            // two faces.
            ASSERT_EQ(solutions.GetSize(), 1u);
            const IwSolution& s = solutions[0];
            ASSERT_EQ(s.objects.GetSize(), 1u);
            EXPECT_TRUE(s.objects[0]->IsKindOf(c.kind));
            EXPECT_EQ(s.parameters.GetSize(), c.parameters);
            ExpectNear(s.point, c.foot * scale, 1e-9 * scale);
            EXPECT_NEAR(s.distance, c.point.DistanceBetween(c.foot) * scale, 1e-9 * scale);
            if (c.kind == IwFace_TYPE) {
                IwPoint3d on;
                // The parameters must lead back to the same point when the face's own surface is
                // evaluated.
                ASSERT_EQ(static_cast<IwFace*>(s.objects[0])->GetSurface()->EvaluatePoint(
                              {s.parameters[0], s.parameters[1]}, on),
                          IW_SUCCESS);
                ExpectNear(on, s.point, 1e-9 * scale);
            }
            if (c.kind == IwEdge_TYPE) {
                IwPoint3d on;
                ASSERT_EQ(static_cast<IwEdge*>(s.objects[0])->GetCurve()->EvaluatePoint(s.parameters[0], on),
                          IW_SUCCESS);
                ExpectNear(on, s.point, 1e-9 * scale);
            }
            if (c.kind == IwVertex_TYPE) ExpectNear(static_cast<IwVertex*>(s.objects[0])->GetPoint(), s.point);
        }
    }
}

TEST_F(SolverTest, CurvedFacesFreeCurvesAndBounds) {
    IwBrep* cylinder = IwOcc::MakeBrep(context, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(1, 2, 0), gp::DZ()), 0.5, 1).Shape());
    IwSolutionArray solutions = Solve(*cylinder, {1, 4, 0.5});
    ASSERT_EQ(solutions.GetSize(), 1u);
    EXPECT_TRUE(solutions[0].objects[0]->IsKindOf(IwFace_TYPE));
    ExpectNear(solutions[0].point, {1, 2.5, 0.5}, 1e-9);

    IwLine* line = nullptr;
    ASSERT_EQ(IwLine::CreateCanonical(context, {10, 0, 0}, {0, 10, 0}, line), IW_SUCCESS);
    ASSERT_EQ(cylinder->CreateWireEdgeFromCurve(*line, line->GetNaturalInterval()), IW_SUCCESS);
    // The line stands 1 away and the cylinder more than 9, so the free curve wins. It is reported
    // as a curve, not as an edge.
    solutions = Solve(*cylinder, {11, 5, 0});
    ASSERT_EQ(solutions.GetSize(), 1u);
    EXPECT_TRUE(solutions[0].objects[0]->IsKindOf(IwCurve_TYPE));
    ExpectNear(solutions[0].point, {10, 5, 0}, 1e-9);

    // Equally near two faces of a box: both, or one when one is asked for.
    IwBrep* box = IwOcc::MakeBrep(context, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
    // The centre is 5 from each of the six faces.
    EXPECT_EQ(Solve(*box, {5, 5, 5}).GetSize(), 6u);
    EXPECT_EQ(Solve(*box, {5, 5, 5}, IW_SR_SINGLE).GetSize(), 1u);

    // The box is 40 away and the limit is 10. Finding nothing is still a success, and the solution
    // left from the earlier search must be gone.
    EXPECT_EQ(IwTopologySolver::BrepPointSolve(*box, {50, 5, 5}, IW_SO_MINIMIZE, IW_SR_ALL, 1e-6, 10, nullptr, solutions),
              IW_SUCCESS);
    EXPECT_EQ(solutions.GetSize(), 0u);
    EXPECT_EQ(IwTopologySolver::BrepPointSolve(*box, {50, 5, 5}, 1, IW_SR_ALL, 1e-6, 1e20, nullptr, solutions),
              IW_ERR_BAD_ARGUMENT);

    IwTArray<const IwBrep*> shape;
    shape.Add(box);
    shape.Add(cylinder);
    // The box is 1 away at (10, 4, 0.5). The line added to the cylinder's model comes close, at
    // sqrt(1 + 0.25), about 1.12.
    ASSERT_EQ(IwTopologySolver::ShapePointSolve(shape, {11, 4, 0.5}, IW_SO_MINIMIZE, IW_SR_SINGLE, 1e-6, 1e20, nullptr,
                                                solutions),
              IW_SUCCESS);
    ASSERT_EQ(solutions.GetSize(), 1u);
    ExpectNear(solutions[0].point, {10, 4, 0.5}, 1e-9);
}
