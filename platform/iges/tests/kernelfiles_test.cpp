// The kernel on the tree's IGES parts: the point solver on the box and the tessellation of the cylinder.
#include <gtest/gtest.h>
#include <cmath>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <TopoDS.hxx>
#include "igestestfiles.h"
#include "platform/iges/hwiges.h"
#include "platform/kernel/iwocc.h"
#include "platform/kernel/iwsolver.h"
#include "platform/kernel/iwtess.h"

namespace {
// Load gives a null pointer when the file is missing or holds no B-rep, so each test asserts on
// the result before using it.
class KernelFilesTest : public ::testing::Test {
protected:
    // The file's B-reps as one model, in the file's units, sewn as an import sews it.
    IwBrep* Load(const char* name) {
        const std::string path = IgesTestFile(name);
        if (path.empty()) return nullptr;
        IwTArray<IwCurve*> curves;
        IwTArray<IwBrep*> breps;
        EXPECT_EQ(hwiges_ReadIges(m_context, path.c_str(), &curves, 1, nullptr, 1, &breps, 1, 1, nullptr), kHwSuccess);
        if (breps.GetSize() == 0) return nullptr;
        // Everything is gathered into the first B-rep and the others are deleted once merged,
        // which leaves one model to sew and return.
        for (std::size_t i = 1; i < breps.GetSize(); ++i) {
            EXPECT_EQ(breps[0]->MergeBrep(*breps[i], 0), IW_SUCCESS);
            delete breps[i];
        }
        IwExtent3d box;
        breps[0]->CalculateBoundingBox(box);
        // The sewing length follows the size of the part, so it suits files in any unit. The box
        // has a diagonal of sqrt(100 + 400 + 900), about 37.4, which gives about 0.0037.
        IwSew sewer([](double) { return true; }, box.GetDiagonalLength() * 1e-4, 1, 1);
        long a = 0, b = 0, c = 0, d = 0;
        EXPECT_EQ(sewer.DoSewing(*breps[0], nullptr, nullptr, a, b, c, d), IW_SUCCESS);
        breps[0]->UpdateAfterSewing();
        return breps[0];
    }

    // The pool is declared before the context because the context is built from it; members are
    // also destroyed in reverse order, so the pool outlives the context.
    std::unique_ptr<IwMemPool> m_pool = IwMemPool::CreateMemPool(0, 0, 0);
    IwContext m_context{*m_pool, 1000, 200, 200, 200};
};

// The distance of each corner and each centroid of the triangles from the surface of their face.
class SurfaceDistances : public IwPolygonOutputCallback {
public:
    SurfaceDistances() : IwPolygonOutputCallback(0, 1, 0, 0) {}
    // Corners should lie on the surface itself, while a flat triangle's centroid sinks below a
    // curved one. Keeping the two maxima apart lets a test hold corners to a tight bound and
    // centroids to the chord height.
    IwStatus OutputTriangle(const IwFace& face, const IwPoint3d points[3], const IwVector3d[3]) override {
        // This is the untrimmed surface behind the face, so the distance tells nothing about
        // whether a point lies within the face's boundary.
        const Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(face.Topo().shape));
        for (int i = 0; i < 3; ++i) worstCorner = std::max(worstCorner, Distance(surface, points[i]));
        worstCentroid = std::max(worstCentroid, Distance(surface, (points[0] + points[1] + points[2]) / 3.0));
        ++triangles;
        return IW_SUCCESS;
    }
    int triangles = 0;
    double worstCorner = 0.0;
    double worstCentroid = 0.0;

private:
    static double Distance(const Handle(Geom_Surface)& surface, const IwPoint3d& p) {
        GeomAPI_ProjectPointOnSurf projection(gp_Pnt(p.x(), p.y(), p.z()), surface);
        // When no projection is found the huge value makes the test's upper bounds fail, where 0
        // would let them pass.
        return projection.NbPoints() > 0 ? projection.LowerDistance() : 1e300;
    }
};
}  // namespace

TEST_F(KernelFilesTest, OnTheBoxAPointAboveTheTopSolvesToTheFaceAndBeyondACornerToTheVertex) {
    IwBrep* box = Load("box.igs");
    ASSERT_NE(box, nullptr);
    IwSolutionArray solutions;
    // The point is 0.5 above the middle of the top face at z = 30, so its foot (5, 10, 30) is
    // inside that face and the solver should answer with a face and two surface parameters.
    ASSERT_EQ(IwTopologySolver::BrepPointSolve(*box, {5, 10, 30.5}, IW_SO_MINIMIZE, IW_SR_SINGLE, 1e-6, 1e20, nullptr,
                                               solutions),
              IW_SUCCESS);
    ASSERT_EQ(solutions.GetSize(), 1u);
    ASSERT_EQ(solutions[0].objects.GetSize(), 1u);
    auto* face = dynamic_cast<IwFace*>(solutions[0].objects[0]);
    ASSERT_NE(face, nullptr);
    EXPECT_LT(solutions[0].point.DistanceBetween({5, 10, 30}), 1e-9);
    EXPECT_NEAR(solutions[0].distance, 0.5, 1e-9);
    ASSERT_EQ(solutions[0].parameters.GetSize(), 2u);
    IwPoint3d foot;
    // Evaluating the surface at the returned parameters must lead back to the same foot, which
    // ties the parameters to the point.
    ASSERT_EQ(face->GetSurface()->EvaluatePoint({solutions[0].parameters[0], solutions[0].parameters[1]}, foot),
              IW_SUCCESS);
    EXPECT_LT(foot.DistanceBetween({5, 10, 30}), 1e-9);

    // The array is used again, so it is emptied first; the size check below then counts the second
    // solve alone.
    solutions.RemoveAll();
    // The point is 1 beyond the corner (10, 20, 30) along each axis. The nearest point belongs to
    // three faces and three edges at once, and the vertex is the expected answer, at a distance of
    // sqrt(3).
    ASSERT_EQ(IwTopologySolver::BrepPointSolve(*box, {11, 21, 31}, IW_SO_MINIMIZE, IW_SR_SINGLE, 1e-6, 1e20, nullptr,
                                               solutions),
              IW_SUCCESS);
    ASSERT_EQ(solutions.GetSize(), 1u);
    ASSERT_EQ(solutions[0].objects.GetSize(), 1u);
    auto* vertex = dynamic_cast<IwVertex*>(solutions[0].objects[0]);
    ASSERT_NE(vertex, nullptr);
    EXPECT_LT(vertex->GetPoint().DistanceBetween({10, 20, 30}), 1e-9);
    EXPECT_NEAR(solutions[0].distance, std::sqrt(3.0), 1e-9);
}

TEST_F(KernelFilesTest, TheTessellatedCylinderKeepsToItsSurfaceAndChord) {
    IwBrep* cylinder = Load("cylinder.igs");
    ASSERT_NE(cylinder, nullptr);
    // On the radius of 0.5 a chord across 7.2 degrees departs from the arc by 0.5 * (1 - cos
    // 3.6°), just under 0.001, so this bound calls for about 50 facets around the side.
    const double chord = 0.001;
    IwTess tess(m_context, IwCurveTessDriver(0, chord, 15.0, 0, 0, 0), IwSurfaceTessDriver(chord, 15.0, 0, 0, 0, 0));
    ASSERT_EQ(tess.SetupBrep(*cylinder), IW_SUCCESS);
    IwTArray<IwFace*> faces;
    cylinder->GetFaces(faces);
    // A cylinder has a side and two ends; a side split into several faces is accepted too.
    ASSERT_GE(faces.GetSize(), 3u);
    SurfaceDistances out;
    for (IwFace* f : faces) {
        ASSERT_EQ(tess.CreatePolygons(*f), IW_SUCCESS);
        ASSERT_EQ(tess.OutputPolygons(*f, out), IW_SUCCESS);
        ASSERT_EQ(tess.DeletePolygons(*f), IW_SUCCESS);
    }
    // Both maxima start at 0, so without any triangles the two bounds below would pass on nothing.
    EXPECT_GT(out.triangles, 0);
    EXPECT_LT(out.worstCorner, 1e-7);
    EXPECT_LE(out.worstCentroid, chord);
}

TEST_F(KernelFilesTest, ThePlateHasItsSizeAndItsBore) {
    IwBrep* plate = Load("plate.igs");
    ASSERT_NE(plate, nullptr);
    IwExtent3d box;
    ASSERT_EQ(plate->CalculateBoundingBox(box), IW_SUCCESS);
    const double size[3] = {4, 3, 1};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(box.GetSize()[i], size[i], 1e-6) << i;
    IwSolutionArray solutions;
    // The point is on the bore's axis at half the plate's thickness. The wall is 0.5 away in every
    // direction around it, so no single foot can be expected and only the distance is checked; the
    // rims are farther, at sqrt(0.5), about 0.707.
    ASSERT_EQ(IwTopologySolver::BrepPointSolve(*plate, {1, 2, 0.5}, IW_SO_MINIMIZE, IW_SR_SINGLE, 1e-6, 1e20, nullptr,
                                               solutions),
              IW_SUCCESS);
    ASSERT_EQ(solutions.GetSize(), 1u);
    EXPECT_NEAR(solutions[0].distance, 0.5, 1e-7) << "the bore's axis is 0.5 from its wall";
}
